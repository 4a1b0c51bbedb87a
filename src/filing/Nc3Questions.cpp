/*
 * Supplies the fixed wording of the NC-3 amount questions as a read-only table, one row holding a
 * prompt and the confirmation that belongs to it. The code here does no asking and no checking of
 * amounts: a caller takes the table by reference and works with its rows by position. Because
 * position is the key, the order of the rows matters as much as their text.
 */
#include "Nc3Questions.h"

namespace tw::filing {

const std::array<Nc3Question, 22>& nc3Questions() {
    // The size is written here and in the header, and both must follow a change in the rows. One
    // row too many does not compile, but one too few does, leaving a last row of null pointers.
    static const std::array<Nc3Question, 22> questions = {{
    {"Enter the NC-3 Line 1 January Amount of NC tax withheld. If zero, enter 0.00", "Is Form NC-3 Line 1 January correct?"},
    {"Enter the NC-3 Line 2 February Amount of NC tax withheld. If zero, enter 0.00", "Is Form NC-3 Line 2 February correct?"},
    {"Enter the NC-3 Line 3 March Amount of NC tax withheld. If zero, enter 0.00", "Is Form NC-3 Line 3 March correct?"},
    {"Enter the NC-3 Line 4 April Amount of NC tax withheld. If zero, enter 0.00", "Is Form NC-3 Line 4 April correct?"},
    {"Enter the NC-3 Line 5 May Amount of NC tax withheld. If zero, enter 0.00", "Is Form NC-3 Line 5 May correct?"},
    {"Enter the NC-3 Line 6 June Amount of NC tax withheld. If zero, enter 0.00", "Is Form NC-3 Line 6 June correct?"},
    {"Enter the NC-3 Line 7 July Amount of NC tax withheld. If zero, enter 0.00", "Is Form NC-3 Line 7 July correct?"},
    {"Enter the NC-3 Line 8 August Amount of NC tax withheld. If zero, enter 0.00", "Is Form NC-3 Line 8 August correct?"},
    {"Enter the NC-3 Line 9 September Amount of NC tax withheld. If zero, enter 0.00",
     "Is Form NC-3 Line 9 September correct?"},
    {"Enter the NC-3 Line 10 October Amount of NC tax withheld. If zero, enter 0.00", "Is Form NC-3 Line 10 October correct?"},
    {"Enter the NC-3 Line 11 November Amount of NC tax withheld. If zero, enter 0.00",
     "Is Form NC-3 Line 11 November correct?"},
    {"Enter the NC-3 Line 12 December Amount of NC tax withheld. If zero, enter 0.00",
     "Is Form NC-3 Line 12 December correct?"},
    {"Enter the NC-3 Line 13 Total Amount of NC tax withheld as reported to the Department. If zero, enter 0.00",
     "Is Form NC-3 Line 13 Total Tax Withheld as Reported to the Department correct?"},
    {"Enter the NC-3 Line 16 Total Amount of NC tax withheld as reported to the Department. If zero, enter 0.00",
     "Is Form NC-3 Line 16 Total Tax Withheld as Reported to the Department correct?"},
    {"Enter the NC-3 Line 18 Overpayment Amount of NC tax withheld. If zero, enter 0.00",
     "Is Form NC-3 Line 18 Overpayment correct?"},
    {"Enter the NC-3 Line 19 Additional NC Tax Due Amount, if any. If zero, enter 0.00",
     "Is Form NC-3 Line 19 Additional Tax Due correct?"},
    {"Enter the NC-3 Line 20 Interest Amount. If zero, enter 0.00", "Is Form NC-3 Line 20 Interest correct?"},
    {"Enter the NC-3 Line 21a Failure to File by Due Date Amount. If zero, enter 0.00",
     "Is Form NC-3 Line 21a Failure to File by Due Date Penalty correct?"},
    {"Enter the NC-3 Line 21b Failure to file in Prescribed Format Amount, if any. If zero, enter 0.00",
     "Is Form NC-3 Line 21b Failure to File in Prescribed Format Penalty correct?"},
    {"Enter the NC-3 Line 21c Total Penalties Amount, if any. If zero, enter 0.00",
     "Is Form NC-3 Line 21c Total Penalties correct?"},
    {"Enter the NC-3 Line 22 Amount of Refund Requested. If zero, enter 0.00",
     "Is Form NC-3 Line 22 Amount of Refund Requested correct?"},
    {"Enter the NC-3 Line 23 Total Amount Due on Form NC-3. If zero, enter 0.00",
     "Is Form NC-3 Line 23 Total Amount Due correct?"},
}};
    // The table is static, so the reference stays valid after the call.
    return questions;
}

}  // namespace tw::filing
