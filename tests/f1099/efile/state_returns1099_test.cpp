// The questions that only the 1099 state filing asks of a payer: the
// Connecticut Tax Registration ID before the quarters, and the Vermont
// amounts.
#include "f1099/efile/StateReturns1099.h"
#include "filing/Prompts.h"
#include "support/RecordText.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::f1099::efile;
using tw::test::money;
namespace mb = tw::ui::mb;

namespace {

// The tests script the user's answers in the order the questions come, then check the values that
// the ask functions return. An unreadable answer repeats its own question, a No to the Connecticut
// confirmation goes back to the first message, and Cancel leaves by throwing PromptStop. The order
// of the script therefore matters as much as its texts.
TEST(ConnecticutReturn1099, TheRegistrationIdIsDigitsConfirmedThenTheQuartersOfTheCt1096) {
    test::ScriptedDialogs d;
    const QString info = "CONN CO's CT Tax Reg. ID is a maximum of 13 digits - no hyphens, no spaces.";
    d.message(info, mb::OK, "Please get CONN CO's CT Tax Reg ID.")
        .input("Enter up to a 13 digit CT Tax Reg. ID for CONN CO Ex: 1234567890123", "12-34",
               "Enter CONN CO's CT Tax Registration ID")  // a hyphen: asked again
        .input("13 digit CT Tax Reg. ID", "12345678901234")  // fourteen digits: asked again
        .input("13 digit CT Tax Reg. ID", " 1234 ")
        .message("CONN CO's CTRegID = 1234         . Is this correct?", mb::No, "Is the CT Tax Reg. ID correct?")
        .message(info, mb::OK)  // No: from the first message again
        .input("13 digit CT Tax Reg. ID", "4321")
        .message("CTRegID = 4321", mb::Yes)
        .message("The quarterly amounts of CT SIT WH entered on the quarterly CT-1096", mb::OK,
                 "Quarterly CT-1096 SIT WH Amounts Need To Be Entered For CONN CO.")
        .input("CT-1096 for Q1 CONN CO", "600", "CT-1096 Quarter 1")
        .input("Q2", "400.01")
        .input("Q3", "0")
        .input("CT-1096 for Q4 for CONN CO", "0", "CT-1096 Quarter 4");
    // The name is passed with trailing blanks, but the messages show it without them. The four
    // quarters, 600, 400.01, 0 and 0, add up to the 1000.01 passed in.
    const CtAnswers a = askCtReturn("CONN CO  ", money("1000.01"));
    // The id is padded to its full 13 places: four digits and nine blanks.
    EXPECT_EQ(a.registrationId, "4321         ");
    EXPECT_EQ(a.quarters[0], money("600"));
    EXPECT_EQ(a.quarters[1], money("400.01"));

    // Cancel at the confirmation ends the questions at once, so this script holds no quarters.
    test::ScriptedDialogs c;
    c.message(info, mb::OK).input("13 digit CT Tax Reg. ID", "1234").message("CTRegID = 1234", mb::Cancel);
    try {
        askCtReturn("CONN CO", money("1"));
        ADD_FAILURE() << "Cancel must stop the run";
    } catch (const filing::PromptStop& s) {
        EXPECT_EQ(s.text, "Aborting process as requested");
        EXPECT_EQ(s.title, "Aborting.");
    }
}

TEST(VermontAmounts1099, ThreeAmountsEachAskedAgainUntilItReads) {
    // The name goes into the questions with its padding to 40 places, so the expected texts are
    // built from the padded field.
    const QString field = QString("GREEN CO").leftJustified(40);
    const QString tail = "  Example: 1250.00  If zero, enter 0.00 ";
    test::ScriptedDialogs d;
    // The first answer has a thousands comma and is read as 1250 without being asked again, while
    // abc in the second question is refused and that question repeated.
    d.input("Enter total amount of Federal/Vermont payments subject to Vermont withholding tax this year for " + field + tail,
            "1,250", "Total Vermont Payments Subject To Withholding")
        .input("Enter total amount of withholding tax paid this year by " + field + tail, "abc",
               "Vermont Total Withholding Payments Made")
        .input("withholding tax paid this year by", "150.5")
        .input("Enter amount of withholding tax balance due, if any, by  " + field + tail, "0",
               "Vermont Withholding Tax Balance Due");
    const VtAnswers a = askVtAmounts(field);
    EXPECT_EQ(a.paymentsSubjectToWithholding, money("1250"));
    EXPECT_EQ(a.withholdingPaid, money("150.50"));
    EXPECT_EQ(a.balanceDue, Currency());

    test::ScriptedDialogs c;
    // An empty answer is not treated like abc: it stops the run at the first question.
    c.input("payments subject to Vermont withholding", "");  // Cancel
    EXPECT_THROW(askVtAmounts(field), filing::PromptStop);
}

}  // namespace
