// 1099-C: the borrower-liable and event-code gates, the event code checked
// again at Save, the date of the tax year and what Add sets.
#include "FormTestSupport.h"
#include "f1099/entry/AmountRules.h"
#include "f1099/forms/1099-c/Form1099C.h"
#include "support/FormTypeConfigs.h"

namespace tw::f1099::entrytest {

namespace {

using Form1099C = FormTest;

// The codes are tested directly, without a screen. Only the single capitals A to H pass: the empty
// string, a blank, the small letter a and the two-letter AB are refused just like I. The screen
// tests below expect the same set on Enter and at Save.
TEST(IdentifiableEventCode, TheCodesOfTheFormAndNothingElse) {
    for (const char* ok : {"A", "B", "C", "D", "E", "F", "G", "H"}) EXPECT_TRUE(isIdentifiableEventCode(ok)) << ok;
    for (const char* no : {"I", "", " ", "a", "1", "AB", "J"}) EXPECT_FALSE(isIdentifiableEventCode(no)) << no;
}

TEST_F(Form1099C, AddSetsTheDefaultsClearsTheCorrectedBoxAndStartsOnTheDate) {
    insertRow(EmptyPayee, "5", 1);
    // The row is marked as corrected before the screen opens, and the assertion after opening
    // makes sure that the mark is shown. The 0 expected after Add then proves that Add cleared the
    // box, not that it was clear from the start.
    payDb()->Execute("UPDATE Dollars SET Cor_RetInd = 1");
    AmountScreen& s = open(test::entryConfig<form1099c::place>(), EmptyPayee);
    ASSERT_EQ(s.Check1.Value(), 1);
    s.cmdAddRecord.Press();
    settle();
    EXPECT_EQ(s.fieldValue("MaskEdBox1").toString(), "N");
    EXPECT_EQ(s.fieldValue("MaskEdBox3").toString(), "A");
    EXPECT_EQ(s.fieldValue("MaskEdBox4").toString(), "ACCT-7");
    EXPECT_EQ(s.Check1.Value(), 0);
    EXPECT_EQ(focused(s), "fpDateTime1");
    EXPECT_FALSE(s.cmdClose.isEnabled()) << "a new row leaves only through Save";
}

TEST_F(Form1099C, EnterInBoxesFiveAndSixLetsOnlyTheirCodesPass) {
    AmountScreen& s = adding(test::entryConfig<form1099c::place>());
    struct Case {
        const char* box;
        const char* typed;
        const char* focusAfter;
    } cases[] = {
        {"MaskEdBox1", "Y", "MaskEdBox3"}, {"MaskEdBox1", "N", "MaskEdBox3"},  {"MaskEdBox1", "", "MaskEdBox1"},
        {"MaskEdBox1", "X", "MaskEdBox1"}, {"MaskEdBox3", "A", "mskAmt7"},     {"MaskEdBox3", "H", "mskAmt7"},
        {"MaskEdBox3", "I", "MaskEdBox3"}, {"MaskEdBox3", "", "MaskEdBox3"},   {"MaskEdBox3", "1", "MaskEdBox3"},
    };
    // One pending row serves all the cases, because each sets its own box before Enter. An
    // accepted value moves on, from MaskEdBox1 to MaskEdBox3 or from MaskEdBox3 to mskAmt7, while
    // a refused one keeps both the focus and its text.
    for (const Case& c : cases) {
        s.setFieldText(c.box, c.typed);
        EXPECT_EQ(enterIn(s, c.box), c.focusAfter) << c.box << " " << c.typed;
        EXPECT_EQ(s.fieldValue(c.box).toString(), c.typed) << "the value stays";
    }
    // A typed lower-case letter arrives as a capital.
    s.setFieldText("MaskEdBox1", "");
    s.focusField("MaskEdBox1");
    // The letter goes through the widget as a key press here, unlike the setFieldText calls above.
    // The box is emptied first so that "y" can only give "Y", which then passes the gate on Enter.
    QTest::keyClicks(s.field("MaskEdBox1")->widget(), "y");
    EXPECT_EQ(s.fieldValue("MaskEdBox1").toString(), "Y");
    EXPECT_EQ(pressEnter(s), "MaskEdBox3");
}

TEST_F(Form1099C, SaveRefusesAnEventCodeTheFormDoesNotKnow) {
    AmountScreen& s = adding(test::entryConfig<form1099c::place>());
    // The three codes share one Add. Each refused Save leaves the row pending and Save enabled, so
    // the next code can be set in the same row.
    for (const char* code : {"I", "", "Z"}) {
        s.setFieldText("MaskEdBox3", code);
        saveStoppedBy(s, "Enter a valid code in box 6. Please review.", "Invalid code in Box 6");
        // This must be an assertion: s is a reference to the loaded form, and the checks after it
        // need that form to be there still.
        ASSERT_TRUE(ui::Forms::isLoaded("frm1099CDE")) << code;
        EXPECT_EQ(focused(s), "MaskEdBox3") << code;
        EXPECT_TRUE(s.cmdSaveRecord.isEnabled()) << "the row stays pending";
        EXPECT_EQ(s.datDollars.Recordset().editMode(), db::EditMode::Add);
    }
    // Read before the valid save, so that the count shows whether a refused attempt wrote
    // anything. The same pending row is then stored once its code is E.
    EXPECT_EQ(rowsOf(EmptyPayee, "5")->RecordCount(), 0);

    s.setFieldText("MaskEdBox3", "E");
    saveWithOk(s);
    EXPECT_EQ(rowsOf(EmptyPayee, "5")->value("DSC_1").toString(), "E");
}

TEST_F(Form1099C, AnEditedRecordIsCheckedAtSaveToo) {
    insertRow(EmptyPayee, "5", 1);
    AmountScreen& s = open(test::entryConfig<form1099c::place>(), EmptyPayee);
    s.cmdEditRecord.Press();
    s.setFieldText("MaskEdBox3", "I");
    saveStoppedBy(s, "Enter a valid code in box 6. Please review.", "Invalid code in Box 6");
    EXPECT_EQ(rowsOf(EmptyPayee, "5")->value("DSC_1").toString(), "A");
}

TEST_F(Form1099C, TheDateOfTheEventLiesIn2022) {
    AmountScreen& s = adding(test::entryConfig<form1099c::place>());
    struct Case {
        const char* typed;
        // Both ends of the year are kept and the days next to them are not. 02/30/2022 names the
        // right year but no calendar day, and it is turned back like a date of another year.
        bool kept;
    } cases[] = {{"01/01/2022", true}, {"12/31/2022", true}, {"12/31/2021", false}, {"01/01/2023", false},
                 {"02/30/2022", false}};
    for (const Case& c : cases) {
        s.setFieldText("fpDateTime1", c.typed);
        // Enter moves on; a date outside the year brings the focus back.
        EXPECT_EQ(pressEnter(s), c.kept ? "mskAmt2" : "fpDateTime1") << c.typed;
        // pressEnter names no box and works on the one with the focus. A kept date has moved the
        // focus to mskAmt2, so it is put back on the date before the next case.
        s.focusField("fpDateTime1");
        settle();
    }
}

TEST_F(Form1099C, EnterFromTheDateVisitsEveryBoxAndEndsOnSave) {
    AmountScreen& s = adding(test::entryConfig<form1099c::place>());
    // Without a date of the year, Enter would bring the focus back here and the walk could not
    // begin. The two code boxes need no typing, since Add has set them to N and A.
    s.setFieldText("fpDateTime1", "06/30/2022");
    // Nine Enters give ten names, because the list begins with the box that has the focus before
    // the first Enter.
    const QStringList visited = enterVisits(s, 9);
    EXPECT_EQ(visited, QStringList({"fpDateTime1", "mskAmt2", "mskAmt3", "MaskEdBox2", "MaskEdBox1", "MaskEdBox3",
                                    "mskAmt7", "MaskEdBox4", "Check1", "cmdSaveRecord"}));
}

TEST_F(Form1099C, TabRunsTheBoxesThenTheCommandBarFromAddToClose) {
    insertRow(EmptyPayee, "5", 1);
    AmountScreen& s = open(test::entryConfig<form1099c::place>(), EmptyPayee);
    // Save is off in the browse state; Print is off until its print form comes.
    QStringList order{"fpDateTime1", "mskAmt2",      "mskAmt3",  "MaskEdBox2", "MaskEdBox1",
                      "MaskEdBox3",  "mskAmt7",      "MaskEdBox4", "Check1",   "cmdAddRecord",
                      "cmdDeleteRecord", "cmdEditRecord", "cmdPrint1099", "cmdClose", "fpDateTime1"};
    // The name is removed before the size is taken, so the walk is as long as the expected list
    // with or without Print. The date stands at both ends of the list because Tab wraps round
    // after Close.
    if (!s.printFormAvailable()) order.removeAll("cmdPrint1099");
    const QStringList visited = tabVisits(s, order.size());
    EXPECT_EQ(visited, order);
}

TEST_F(Form1099C, BoxThreeKeepsItsColourWithTheFocus) {
    AmountScreen& s = adding(test::entryConfig<form1099c::place>());
    // The colour is read while the focus is still on the date and serves as the reference, so the
    // test does not depend on which colour the box has. mskAmt2 is the counter-check: it does take
    // the highlight, so the unchanged colour belongs to mskAmt3 and does not come from a focus
    // that failed to move.
    const ui::VbColor before = s.field("mskAmt3")->BackColor();
    s.focusField("mskAmt3");
    settle();
    EXPECT_EQ(s.field("mskAmt3")->BackColor(), before);
    s.focusField("mskAmt2");
    settle();
    EXPECT_EQ(s.field("mskAmt2")->BackColor(), ui::color::FocusHighlight);
}

}  // namespace

}  // namespace tw::f1099::entrytest
