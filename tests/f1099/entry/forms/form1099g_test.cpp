// 1099-G: the box 8 mark, the state field shown after " / ", the year of
// box 3 and boxes 10 and 11 enabled in the empty state.
#include "FormTestSupport.h"
#include "f1099/forms/1099-g/Form1099G.h"
#include "support/FormTypeConfigs.h"

namespace tw::f1099::entrytest {

namespace {

using Form1099G = FormTest;

TEST_F(Form1099G, BoxEightPassesAMarkOrABlankAndBlanksAnEmptyBox) {
    AmountScreen& s = adding(test::entryConfig<form1099g::place>());
    struct Case {
        const char* typed;
        const char* after;
        const char* next;
    } cases[] = {{"X", "X", "mskAmt9"}, {"", " ", "mskAmt9"}, {" ", " ", "mskAmt9"}, {"Y", "Y", "MaskEdBox2"}};
    // X and a blank move on unchanged, an empty box becomes one blank and moves on, and Y stays
    // with its text. The value is read after Enter because it is Enter that turns "" into " ".
    for (const Case& c : cases) {
        s.setFieldText("MaskEdBox2", c.typed);
        EXPECT_EQ(enterIn(s, "MaskEdBox2"), c.next) << "'" << c.typed << "'";
        EXPECT_EQ(s.fieldValue("MaskEdBox2").toString(), c.after) << "'" << c.typed << "'";
    }
}

TEST_F(Form1099G, AnEmptyBoxEightLeftByEnterIsStoredAsOneBlank) {
    AmountScreen& s = adding(test::entryConfig<form1099g::place>());
    EXPECT_EQ(enterIn(s, "MaskEdBox2"), "mskAmt9");
    saveWithOk(s);
    // The blank comes from leaving the box by Enter, not from Save. In the next test the box is
    // never left that way, and DSC_1 is stored empty.
    EXPECT_EQ(rowsOf(EmptyPayee, "F")->value("DSC_1").toString(), " ");
}

TEST_F(Form1099G, AddPutsThePayerStateIdBehindTheSeparatorAndLeavesTheMarkEmpty) {
    AmountScreen& s = adding(test::entryConfig<form1099g::place>());
    auto* state = s.fieldAs<ui::MaskedEdit>("MaskEdBox3");
    ASSERT_NE(state, nullptr);
    // The control's text includes the separator and an underscore for each unfilled place of the
    // mask. Neither reaches the table: the same field is stored below as CT123456789.
    EXPECT_EQ(state->Text(), "CT / 123456789______");
    EXPECT_EQ(s.fieldValue("MaskEdBox2").toString(), "");
    EXPECT_EQ(s.Check1.Value(), 0);
    s.setFieldText("fpMask_year", "2018");
    EXPECT_EQ(enterIn(s, "fpMask_year"), "mskAmt4") << "any year passes";
    saveWithOk(s);
    auto rs = rowsOf(EmptyPayee, "F");
    EXPECT_EQ(rs->value("St_Idnum").toString(), "CT123456789");
    EXPECT_EQ(rs->value("Year").toString(), "2018");
    EXPECT_EQ(rs->value("DSC_1").toString(), "") << "never left by Enter";
}

TEST_F(Form1099G, TheEmptyStateLeavesBoxesTenAndElevenAndEnterStopsInEleven) {
    AmountScreen& s = open(test::entryConfig<form1099g::place>(), EmptyPayee);
    EXPECT_TRUE(s.field("MaskEdBox3")->widget()->isEnabled());
    EXPECT_TRUE(s.field("mskAmt11")->widget()->isEnabled());
    // Both boxes are enabled although the payee has no record, so the first Enter moves on. The
    // second has only a disabled field ahead and leaves the focus where it is.
    EXPECT_EQ(enterIn(s, "MaskEdBox3"), "mskAmt11");
    EXPECT_EQ(pressEnter(s), "mskAmt11") << "the account number is disabled";
}

TEST_F(Form1099G, EnterInTheCorrectedBoxGoesToSaveOrElseToClose) {
    insertRow(EmptyPayee, "F", 1);
    AmountScreen& s = open(test::entryConfig<form1099g::place>(), EmptyPayee);
    EXPECT_EQ(focused(s), "cmdClose");
    EXPECT_EQ(enterIn(s, "Check1"), "cmdClose");
    // The same key has two targets. While a record is only shown, Enter in the corrected box goes
    // to Close; Edit makes Save available, and Enter then goes there.
    s.cmdEditRecord.Press();
    EXPECT_EQ(enterIn(s, "Check1"), "cmdSaveRecord");
}

}  // namespace

}  // namespace tw::f1099::entrytest
