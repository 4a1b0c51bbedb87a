// 1099-OID: the chain in box order across the screen's rows, boxes 5 and 6
// left enabled in the empty state, and Enter in the corrected box.
#include "FormTestSupport.h"
#include "f1099/forms/1099-oid/Form1099Oid.h"
#include "support/FormTypeConfigs.h"

namespace tw::f1099::entrytest {

namespace {

using Form1099Oid = FormTest;

TEST_F(Form1099Oid, EnterFromBoxOneFollowsTheBoxNumbersToSave) {
    AmountScreen& s = adding(test::entryConfig<form1099oid::place>());
    EXPECT_EQ(s.Check1.Value(), 0);
    // Fifteen Enters give sixteen names, the first being the box where Add puts the focus. The
    // control numbers are no guide to the order: mskAmt10 comes straight after mskAmt5, and
    // MaskEdBox1 before mskAmt6.
    const QStringList visited = enterVisits(s, 15);
    EXPECT_EQ(visited, QStringList({"mskAmt1", "mskAmt2", "mskAmt3", "mskAmt4", "mskAmt5", "mskAmt10", "MaskEdBox1",
                                    "mskAmt6", "mskAmt7", "mskAmt12", "mskAmt13", "MaskEdBox3", "mskStateTaxWH",
                                    "MaskEdBox2", "Check1", "cmdSaveRecord"}));
}

TEST_F(Form1099Oid, TheEmptyStateLeavesBoxesFiveAndSixAndEnterStopsInSix) {
    AmountScreen& s = open(test::entryConfig<form1099oid::place>(), EmptyPayee);
    EXPECT_TRUE(s.field("mskAmt5")->widget()->isEnabled());
    EXPECT_TRUE(s.field("mskAmt10")->widget()->isEnabled());
    // The payee has no record, yet these two boxes can be entered, so Enter moves between them. It
    // stops in mskAmt10 because the next one cannot take the focus.
    EXPECT_EQ(enterIn(s, "mskAmt5"), "mskAmt10");
    EXPECT_EQ(pressEnter(s), "mskAmt10") << "box 7 is disabled";
}

TEST_F(Form1099Oid, WithRecordsTheFocusIsOnCloseAndEnterInTheCorrectedBoxStays) {
    insertRow(EmptyPayee, "D", 1);
    AmountScreen& s = open(test::entryConfig<form1099oid::place>(), EmptyPayee);
    EXPECT_EQ(focused(s), "cmdClose");
    // No edit is in progress, and Enter has no second target here. On the 1099-G screen the same
    // key goes to Close in this state.
    EXPECT_EQ(enterIn(s, "Check1"), "Check1");
}

TEST_F(Form1099Oid, OnlyBoxElevenTakesANegativeAmount) {
    AmountScreen& s = open(test::entryConfig<form1099oid::place>(), EmptyPayee);
    for (ui::Control* c : s.entryFields())
        if (auto* e = dynamic_cast<ui::CurrencyEdit*>(c)) {
            // Comparing the two truth values tests both directions at once: mskAmt13 must have a
            // minimum below zero, and an amount field with another name must not. A box that
            // wrongly allows a negative amount fails just as mskAmt13 would without one.
            EXPECT_EQ(e->MinValue().toDouble() < 0, c->name() == "mskAmt13") << c->name().toStdString();
        }
}

}  // namespace

}  // namespace tw::f1099::entrytest
