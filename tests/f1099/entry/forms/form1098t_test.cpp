// 1098-T: the reserved boxes 2 and 3 (passed over by Enter and Tab, box 2
// disabled until Add), the yes-or-no gate of box 3 and the X-or-blank marks
// of boxes 7 to 9.
#include "FormTestSupport.h"
#include "f1099/forms/1098-t/Form1098T.h"
#include "support/FormTypeConfigs.h"

namespace tw::f1099::entrytest {

namespace {

using Form1098T = FormTest;

// Box 2 is enabled after Add and still passed over, so the skipping lies in the chain and not in a
// disabled field.
TEST_F(Form1098T, EnterInBoxOnePassesOverTheReservedBoxes) {
    AmountScreen& s = adding(test::entryConfig<form1098t::place>());
    EXPECT_TRUE(s.field("mskAmt2")->widget()->isEnabled()) << "Add enables box 2";
    // Ten presses give eleven names, since the list begins with the control that has the focus
    // before the first press.
    const QStringList visited = enterVisits(s, 10);
    EXPECT_EQ(visited, QStringList({"mskAmt1", "mskAmt3", "mskAmt4", "mskAmt5", "MaskEdBox2", "MaskEdBox3",
                                    "MaskEdBox4", "mskAmt7", "MaskEdBox1", "Check1", "cmdSaveRecord"}));
    // Click focus keeps both boxes reachable with the mouse while Tab goes past them.
    for (const char* reserved : {"mskAmt2", "mskDSC_4"})
        EXPECT_EQ(s.field(reserved)->widget()->focusPolicy(), Qt::ClickFocus) << reserved << " is no Tab stop";
    // Once the user is inside box 2, Enter goes on to the other reserved box and does not jump to
    // mskAmt3.
    EXPECT_EQ(enterIn(s, "mskAmt2"), "mskDSC_4");
}

// The box holds the focus until it contains Y or N; empty, a blank and any other letter tried here
// all stay put.
TEST_F(Form1098T, BoxThreeLetsOnlyYesOrNoPass) {
    AmountScreen& s = adding(test::entryConfig<form1098t::place>());
    for (const auto& [typed, next] : std::vector<std::pair<const char*, const char*>>{
             {"", "mskDSC_4"}, {"X", "mskDSC_4"}, {" ", "mskDSC_4"}, {"Y", "mskAmt3"}, {"N", "mskAmt3"}}) {
        // This fixture's enterIn takes no text: it moves the focus, presses Enter and returns the
        // name of the control focused next. The text has to be in the field beforehand.
        s.setFieldText("mskDSC_4", typed);
        EXPECT_EQ(enterIn(s, "mskDSC_4"), next) << "'" << typed << "'";
    }
}

// Unlike box 3, these boxes let Enter pass whatever they hold and correct the content instead: X
// stays, while Q, 1 and an empty box become one blank.
TEST_F(Form1098T, MarksBecomeXOrABlankOnEnter) {
    AmountScreen& s = adding(test::entryConfig<form1098t::place>());
    struct Case {
        const char* box;
        const char* typed;
        const char* after;
        const char* next;
    } cases[] = {
        {"MaskEdBox2", "", " ", "MaskEdBox3"},  {"MaskEdBox2", "X", "X", "MaskEdBox3"},
        {"MaskEdBox2", "Q", " ", "MaskEdBox3"}, {"MaskEdBox3", "1", " ", "MaskEdBox4"},
        {"MaskEdBox4", "X", "X", "mskAmt7"},
    };
    for (const Case& c : cases) {
        s.setFieldText(c.box, c.typed);
        EXPECT_EQ(enterIn(s, c.box), c.next) << c.box << " '" << c.typed << "'";
        EXPECT_EQ(s.fieldValue(c.box).toString(), c.after) << c.box << " '" << c.typed << "'";
    }
    // A typed small x is a mark.
    s.setFieldText("MaskEdBox3", "");
    s.focusField("MaskEdBox3");
    // Sent as a key press so that the field's own input handling makes the capital, which Enter
    // then keeps as a mark.
    QTest::keyClicks(s.field("MaskEdBox3")->widget(), "x");
    EXPECT_EQ(pressEnter(s), "MaskEdBox4");
    EXPECT_EQ(s.fieldValue("MaskEdBox3").toString(), "X");
}

// The change to a blank happens on Enter in a box. A row saved straight after Add has had no such
// Enter, so its marks are stored as empty texts and not as " ".
TEST_F(Form1098T, ANewRecordKeepsUnvisitedMarksEmptyAndEditLeavesBoxTwoDisabled) {
    // A pointer, because the screen is opened a second time after the save and the variable must
    // then follow the new one.
    AmountScreen* s = &open(test::entryConfig<form1098t::place>(), EmptyPayee);
    EXPECT_FALSE(s->field("mskAmt2")->widget()->isEnabled());
    s->cmdAddRecord.Press();
    settle();
    saveWithOk(*s);
    {
        auto rs = rowsOf(EmptyPayee, "8");
        ASSERT_EQ(rs->RecordCount(), 1);
        for (const char* c : {"DSC_1", "DSC_2", "DSC_3", "DSC_4"}) EXPECT_EQ(rs->value(c).toString(), "") << c;
    }
    // The row just stored is what gives Edit something to work on.
    s = &open(test::entryConfig<form1098t::place>(), EmptyPayee);
    EXPECT_FALSE(s->field("mskAmt2")->widget()->isEnabled());
    s->cmdEditRecord.Press();
    EXPECT_FALSE(s->field("mskAmt2")->widget()->isEnabled()) << "Edit does not enable box 2";
    EXPECT_EQ(focused(*s), "mskAmt1");
}

TEST_F(Form1098T, WithRecordsTheScreenOpensOnCloseAndTabRunsTheButtonsThenTheBoxes) {
    insertRow(EmptyPayee, "8", 3);
    AmountScreen& s = open(test::entryConfig<form1098t::place>(), EmptyPayee);
    EXPECT_EQ(focused(s), "cmdClose");
    // Save is off in the browse state; Print is off until its print form comes.
    QStringList order{"cmdClose", "cmdAddRecord", "cmdDeleteRecord", "cmdEditRecord", "cmdPrint1099", "mskAmt1",
                      "mskAmt3",  "mskAmt4",      "mskAmt5",         "MaskEdBox2",    "MaskEdBox3",   "MaskEdBox4",
                      "mskAmt7",  "MaskEdBox1",   "Check1",          "cmdClose"};
    // The print button is a stop only when its form is available, so the expected order follows
    // the screen's own answer.
    if (!s.printFormAvailable()) order.removeAll("cmdPrint1099");
    // The count comes from the list after the removal, 16 names with Print or 15 without. The last
    // name is cmdClose again, which shows that Tab runs in a ring.
    const QStringList visited = tabVisits(s, order.size());
    EXPECT_EQ(visited, order);
}

// Guards against displayed values being written back: opening and closing the screen for one payee
// must leave another payee's row as it was.
TEST_F(Form1098T, TheReservedBoxesShownAtLoadReachNoStoredRow) {
    // Another payee's row is the first the whole table shows at load.
    insertRow(NullPayee, "8", 3);
    // There is no WHERE clause, so this changes every row in the table; the test relies on the row
    // inserted above.
    payDb()->Execute("UPDATE Dollars SET Amt_2 = ?, DSC_4 = 'Y'", {Value(Currency::fromLong(5))});
    AmountScreen* s = &open(test::entryConfig<form1098t::place>(), EmptyPayee);
    s->cmdClose.Press();
    settle();
    // Read after Close, so that a write made while the screen shuts down would be noticed too.
    auto rs = rowsOf(NullPayee, "8");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->value("Amt_2").toDouble(), 5.0);
    EXPECT_EQ(rs->value("DSC_4").toString(), "Y");
}

}  // namespace

}  // namespace tw::f1099::entrytest
