// 1099-PATR: the chain through box 13 and its way to Close, and the one box
// that takes a negative amount.
#include "FormTestSupport.h"
#include "f1099/forms/1099-patr/Form1099Patr.h"
#include "support/FormTypeConfigs.h"

namespace tw::f1099::entrytest {

namespace {

using Form1099Patr = FormTest;

TEST_F(Form1099Patr, FifteenEntersAfterAddGoThroughEveryBoxToSave) {
    AmountScreen& s = adding(test::entryConfig<form1099patr::place>());
    // The fifteen Enters are counted from mskAmt1, which is itself the first name in the list.
    // Check2 is a stop of its own between mskAmt12 and MaskEdBox1.
    const QStringList visited = enterVisits(s, 15);
    EXPECT_EQ(visited, QStringList({"mskAmt1", "mskAmt2", "mskAmt3", "mskAmt4", "mskAmt5", "mskAmt6", "mskAmt7",
                                    "mskAmt8", "mskAmt9", "mskAmt10", "mskAmt11", "mskAmt12", "Check2", "MaskEdBox1",
                                    "Check1", "cmdSaveRecord"}));
}

TEST_F(Form1099Patr, InTheEmptyStateEnterFromBoxElevenEndsOnClose) {
    AmountScreen& s = open(test::entryConfig<form1099patr::place>(), EmptyPayee);
    // This disabled box is the reason for the way to Close. After Add, Enter goes from Check2 to
    // MaskEdBox1; here it cannot, and it ends on the command button instead of staying in Check2.
    EXPECT_FALSE(s.field("MaskEdBox1")->widget()->isEnabled());
    EXPECT_TRUE(s.field("mskAmt11")->widget()->isEnabled());
    EXPECT_EQ(enterIn(s, "mskAmt11"), "mskAmt12");
    EXPECT_EQ(pressEnter(s), "Check2");
    EXPECT_EQ(pressEnter(s), "cmdClose");
}

TEST_F(Form1099Patr, OnlyBoxTwelveTakesANegativeAmount) {
    AmountScreen& s = adding(test::entryConfig<form1099patr::place>());
    struct Case {
        const char* box;
        // Both limits are tested for each box. The lower one is 0 except for mskAmt12, which runs
        // from -9000000000 to 9000000000; the upper one is 9999999999.99 for mskAmt1 and mskAmt9
        // but 9000000000 for mskAmt10 to mskAmt12.
        double min, max;
    } cases[] = {{"mskAmt1", 0, 9999999999.99}, {"mskAmt9", 0, 9999999999.99}, {"mskAmt10", 0, 9000000000},
                 {"mskAmt11", 0, 9000000000},   {"mskAmt12", -9000000000, 9000000000}};
    for (const Case& c : cases) {
        auto* e = s.fieldAs<ui::CurrencyEdit>(c.box);
        // The pointer is null if the control is missing or of another type, and both limits are
        // read through it.
        ASSERT_NE(e, nullptr) << c.box;
        EXPECT_EQ(e->MinValue().toDouble(), c.min) << c.box;
        EXPECT_EQ(e->MaxValue().toDouble(), c.max) << c.box;
    }
}

TEST_F(Form1099Patr, BoxThirteenTakesTheFocusColourAndReturnsToTheScreenColour) {
    AmountScreen& s = open(test::entryConfig<form1099patr::place>(), EmptyPayee);
    ui::Control& box13 = *s.field("Check2");
    s.focusField("Check2");
    settle();
    EXPECT_EQ(box13.BackColor(), ui::color::FocusHighlight);
    // The focus needs somewhere to go before the colour can return. mskAmt11 is enabled even
    // without a record, so it can take the focus in this state.
    s.focusField("mskAmt11");
    settle();
    // The box goes back to the colour of the screen behind it, not to the window colour that the
    // corrected box of the 1099-NEC screen returns to.
    EXPECT_EQ(box13.BackColor(), s.screenColor());
    EXPECT_EQ(s.field("mskAmt11")->BackColor(), ui::color::FocusHighlight);
}

}  // namespace

}  // namespace tw::f1099::entrytest
