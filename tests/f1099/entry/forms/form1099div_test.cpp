// The 1099-DIV screen's own rules: box 4 is kept in Amt_10, and a new record
// is not a corrected return.
#include "../AmountScreenFixture.h"
#include "f1099/forms/1099-div/Form1099Div.h"
#include "support/FormTypeConfigs.h"

namespace tw::f1099::entrytest {
namespace {

using Form1099Div = AmountScreenTest;

TEST_F(Form1099Div, Box4IsKeptInAmt10AndANewRecordIsNotCorrected) {
    // The payee starts with a corrected row, so that Add has a checked box to clear.
    payDb()->Execute("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Cor_RetInd) VALUES (1, 10, '1', True)");
    AmountScreen& s = open(test::entryConfig<form1099div::place>(), EmptyPayee);
    ASSERT_TRUE(s.Check1.isChecked()) << "the row shown is a corrected return";
    s.cmdAddRecord.Press();
    EXPECT_FALSE(s.Check1.isChecked());
    // The digits in a control's name need not match its column. The 45.67 typed in mskAmt10 goes
    // to Amt_10, but the 3 typed in mskAmt4 goes to Amt_17 and leaves Amt_4 at 0.
    type(s, "mskAmt10", "45.67");
    type(s, "mskAmt4", "3");
    saveWithOk(s);
    // The payee now has two rows of this form. The condition on Cor_RetInd leaves out the inserted
    // one and finds the row that was added.
    auto rs = payDb()->OpenRecordset("SELECT * FROM Dollars WHERE FormNo = '1' AND Cor_RetInd = False");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->value("Amt_10").toDouble(), 45.67);
    EXPECT_EQ(rs->value("Amt_4").toDouble(), 0.0);
    EXPECT_EQ(rs->value("Amt_17").toDouble(), 3.0) << "box 2e";
}

TEST_F(Form1099Div, TheChainGoesDownTheLeftColumnThenTheRight) {
    AmountScreen& s = adding(test::entryConfig<form1099div::place>());
    struct Case {
        const char *from, *to;
    } cases[] = {{"mskAmt8", "mskAmt4"}, {"mskAmt17", "mskAmt9"}, {"mskAmt9", "mskAmt10"}, {"mskAmt14", "mskAmt15"},
                 {"mskStateTaxWH", "mskPayerAcct"}};
    // Each case sets its own starting box, so one wrong link does not upset the cases after it.
    for (const Case& c : cases) {
        s.focusField(c.from);
        EXPECT_EQ(enter(s), c.to) << c.from;
    }
}

}  // namespace
}  // namespace tw::f1099::entrytest
