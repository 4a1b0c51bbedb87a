// Form 1099-DIV in the filing file: what its amount codes carry and the tail of
// its payee record.
#include "f1099/efile/FireForm.h"
#include "f1099/forms/1099-div/Form1099Div.h"

namespace tw::f1099 {

namespace {

using namespace efile;
using namespace efile::tail;

using form1099div::box;

BLayout divTail() {
    BLayout l = {secondTinNotice(),
                 {547, 40, K::Text, "Foreign Country or U.S. Possession",
                  [](const BCtx& c) -> FieldValue { return c.d()[Amt_12] > Currency() ? c.d().forCtry : QString(); }},
                 fatcaAt(587), specialEntries(), cfsf()};
    return layout::joined(l, taxWithheld());
}

BLayout tailOf(bool stateFiling) { return divTail(); }

}  // namespace

const FireForm form1099div::filing = {
    // The amount codes it has; every other code is not the form type's.
    amountCodes(box,
                {
                    {'1', carries(box("1a"))},
                    {'2', carries(box("1b"))},
                    {'3', carries(box("2a"))},
                    {'5', carries(box("5"))},
                    {'6', carries(box("2b"))},
                    {'7', carries(box("2c"))},
                    {'8', carries(box("2d"))},
                    {'9', carries(box("3"))},
                    {'A', carries(box("4"))},
                    {'B', carries(box("6"))},
                    {'C', carries(box("7"))},
                    {'D', carries(box("9"))},
                    {'E', carries(box("10"))},
                    {'F', carries(box("12"))},
                    {'G', carries(box("13"))},
                    {'H', carries(box("2e"))},
                    {'J', carries(box("2f"))},
                },
                "4"),  // not the form type's either, their columns not read
    &tailOf,
    "For_Ctry",  // read by the tail
    nullptr,
    nullptr,  // no amount may be negative
    nullptr,  // no direct sales indicator
    // A state takes the records its state id names, with the state's entries.
    FireState{.lines = FireState::Lines::NamedByStateId, .specialEntries = true},
};

}  // namespace tw::f1099
