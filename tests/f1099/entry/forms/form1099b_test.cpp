/*
 * Tests the comparison of the two dates by itself, then the screen from opening through entry to
 * the stored row. The screen checks its fields at different moments, and the tests follow that
 * split: code boxes on Enter, the date sold on Enter and on leaving it, boxes 6 and 7 on Save. A
 * stopped Save keeps the row pending with the focus on the field to correct, while a completed one
 * unloads the screen, after which the results are read from the Dollars table. Expected messages
 * are registered in dlg before the action that raises them.
 */
#include "f1099/forms/1099-b/Form1099B.h"

#include <gtest/gtest.h>

using namespace tw::f1099;

namespace {

// The warning needs a strictly later day: 20220502 against 20220501 warns, the same day does not.
// The pairs across a year's end show that the whole date counts and not just month and day. An
// acquired date that is empty or partly typed is not compared.
TEST(DateOrder, WarnsOnlyWhenAcquiredAfterSold) {
    struct Case {
        const char* acquired;
        const char* sold;
        bool warns;
    } cases[] = {
        {"20220601", "20220501", true},
        {"20220502", "20220501", true},
        {"20220501", "20220501", false},
        {"20220430", "20220501", false},
        {"20191231", "20220101", false},
        {"20230101", "20221231", true},
        {"", "20220501", false},        // not typed
        {"202206", "20220501", false},  // partly typed
    };
    for (const Case& c : cases)
        EXPECT_EQ(dateAcquiredAfterSold(QString::fromLatin1(c.acquired),
                                        QDate::fromString(QString::fromLatin1(c.sold), QStringLiteral("yyyyMMdd"))),
                  c.warns)
            << c.acquired << " / " << c.sold;
    // A null date sold gives nothing to compare with, so even a complete acquired date does not
    // warn.
    EXPECT_FALSE(dateAcquiredAfterSold(QStringLiteral("20220601"), QDate()));
}

}  // namespace

// ---- The screen ----

#include "f1099/entry/forms/EntryRoad.h"
#include "platform/ui/EntryFields.h"
#include "support/FormTypeConfigs.h"

namespace tw::f1099::entrytest {

namespace {

// Adds typed access to the date sold, whose validity and date are asked of the control itself and
// not read as text.
class Form1099B : public AddingTest<test::entryConfig<form1099b::place>> {
protected:
    // The result is dereferenced at once, so the control must exist on the screen and be a
    // DateEdit.
    ui::DateEdit& dateSold(AmountScreen& s) { return *s.fieldAs<ui::DateEdit>("fpDateTime1"); }
};

// Follows the screen from the empty state, where a few fields can be typed in but Enter leads
// nowhere, to the new row with its starting values.
TEST_F(Form1099B, APayeeWithoutRowsIsToldSoAndAddStartsTheRow) {
    AmountScreen& s = open(test::entryConfig<form1099b::place>(), EmptyPayee);
    // The entries of dlg.shown join title and text with a bar, so both are compared in one string.
    EXPECT_TRUE(dlg.shown.contains(
        "Payee's 1099-B Dollar Form|There are no 1099-B dollar records for this Payee. Select Add or Close."));
    expectEnabled(s, {"mskDateAcquired", "mskAmt1f", "mskClassOfStock", "MaskEdBox4", "mskStateTaxWH"});
    enterIn(s, "mskAmt1f", "5");
    EXPECT_TRUE(focusIsOn(s, "mskAmt1f")) << "box 1g is disabled";

    s.cmdAddRecord.Press();
    settle();
    EXPECT_EQ(valueOf(s, "mskCode1F"), "N");
    EXPECT_EQ(valueOf(s, "MaskEdBox2"), "");
    EXPECT_EQ(valueOf(s, "mskDSC_1"), "");
    EXPECT_EQ(valueOf(s, "MaskEdBox1"), "ACCT-7");
    // This number is not typed in any test here; the road at the end expects it in St_Idnum just
    // as Add put it in.
    EXPECT_EQ(valueOf(s, "MaskEdBox4"), "CT123456789");
    EXPECT_TRUE(focusIsOn(s, "MaskEdBox2"));
    // While a row is being added Close is off; while one is edited it stays on, as the next test
    // shows.
    EXPECT_FALSE(s.cmdClose.isEnabled());
}

// Edit begins at a different field than Add does, fpDateTime1 instead of MaskEdBox2.
TEST_F(Form1099B, EditStartsAtTheDateSoldAndLeavesClose) {
    insertRow(EmptyPayee, "B", 0);
    AmountScreen& s = open(test::entryConfig<form1099b::place>(), EmptyPayee);
    s.cmdEditRecord.Press();
    settle();
    EXPECT_TRUE(focusIsOn(s, "fpDateTime1"));
    EXPECT_TRUE(s.cmdClose.isEnabled());
    EXPECT_TRUE(dateSold(s).IsValid()) << "an empty date sold starts at 1 January";
    EXPECT_EQ(dateSold(s).Value(), QDate(2022, 1, 1));
}

// Besides passing or holding the focus, Enter may fill in an empty box: mskClassOfStock gets a
// blank and mskCode1F gets "N", while mskDSC_4 and mskDSC_2 pass and stay empty. A blank is not
// the same as empty: mskCode1F holds the focus on " ". mskClassOfStock refuses "A" but lets "Q"
// through.
TEST_F(Form1099B, CodeBoxesAreTestedOnEnterWithoutAMessage) {
    struct Case {
        const char* control;
        const char* typed;
        const char* focus;
        const char* value;  // afterwards
    } cases[] = {
        {"mskDSC_4", "O", "mskClassOfStock", "O"},   {"mskDSC_4", "S", "mskClassOfStock", "S"},
        {"mskDSC_4", "L", "mskClassOfStock", "L"},   {"mskDSC_4", " ", "mskClassOfStock", " "},
        {"mskDSC_4", "", "mskClassOfStock", ""},     {"mskDSC_4", "X", "mskDSC_4", "X"},
        {"mskClassOfStock", "", "mskAmt4", " "},     {"mskClassOfStock", "C", "mskAmt4", "C"},
        {"mskClassOfStock", "Q", "mskAmt4", "Q"},    {"mskClassOfStock", "A", "mskClassOfStock", "A"},
        {"mskDSC_2", "X", "mskAmt6", "X"},           {"mskDSC_2", " ", "mskAmt6", " "},
        {"mskDSC_2", "", "mskAmt6", ""},             {"mskDSC_2", "Y", "mskDSC_2", "Y"},
        {"mskCode1F", "", "mskAmt3", "N"},           {"mskCode1F", "Y", "mskAmt3", "Y"},
        {"mskCode1F", "N", "mskAmt3", "N"},          {"mskCode1F", " ", "mskCode1F", " "},
    };
    AmountScreen& s = adding();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " '" + c.typed + "'");
        // Emptied first, as several cases in a row use the same box and must not build on what the
        // last one left.
        s.setFieldText(c.control, {});
        enterIn(s, c.control, c.typed);
        EXPECT_TRUE(focusIsOn(s, c.focus));
        EXPECT_EQ(valueOf(s, c.control), c.value);
    }
    // Typed as a small letter from the keyboard: the mask makes it "L" before Enter tests it, and
    // a small letter therefore passes.
    type(s, "mskDSC_4", "l");
    enterIn(s, "mskDSC_4");
    EXPECT_EQ(valueOf(s, "mskDSC_4"), "L");
    EXPECT_TRUE(focusIsOn(s, "mskClassOfStock"));
}

// The warning moves the focus back to the acquired date but changes neither date, and it does not
// keep the row from being stored.
TEST_F(Form1099B, ADateAcquiredAfterTheDateSoldIsWorthAWarningOnly) {
    AmountScreen& s = adding();
    s.setFieldText("mskDateAcquired", "20220601");
    // Registered before Enter in the date sold, since it is that Enter which compares the two
    // dates.
    dlg.message("Warning - Date Acquired is after the Date Sold. Please Review", mb::OK);
    enterIn(s, "fpDateTime1", "20220501");
    EXPECT_TRUE(focusIsOn(s, "mskDateAcquired"));
    EXPECT_EQ(valueOf(s, "mskDateAcquired"), "20220601");
    EXPECT_EQ(dateSold(s).Value(), QDate(2022, 5, 1));

    s.setFieldText("mskDateAcquired", "20220501");
    // No text is given, so the field keeps 1 May 2022 and Enter compares it with the new acquired
    // date.
    enterIn(s, "fpDateTime1");
    EXPECT_TRUE(focusIsOn(s, "mskAmt2")) << "the same day is no warning";

    // Stored as typed.
    s.setFieldText("mskDateAcquired", "20220601");
    // The acquired date is later than the date sold again, but the row goes through Save with the
    // dates in that order.
    saveWithOk(s);
    auto rs = rowsOf(EmptyPayee, "B");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->value("Acquired_Date").toString(), "20220601");
    // Trans_Date is read as a date, whereas Acquired_Date above is compared as the eight digits
    // typed.
    EXPECT_EQ(rs->value("Trans_Date").toDateTime().date(), QDate(2022, 5, 1));
}

// The two dates are the days just before and just after 2022. Either one leaves the control
// invalid, and it then keeps the focus on both ways out, Enter and a move to another field.
TEST_F(Form1099B, TheDateSoldKeepsTheFocusOutsideTheTaxYear) {
    AmountScreen& s = adding();
    for (const char* outside : {"20211231", "20230101"}) {
        SCOPED_TRACE(outside);
        enterIn(s, "fpDateTime1", outside);
        EXPECT_FALSE(dateSold(s).IsValid());
        EXPECT_TRUE(focusIsOn(s, "fpDateTime1")) << "Enter";
        s.focusField("mskAmt2");
        // The pending events have to run before the focus is looked at, so that the field can take
        // it back.
        settle();
        EXPECT_TRUE(focusIsOn(s, "fpDateTime1")) << "leaving it";
    }
    // The last day of the year is still inside. The acquired date is empty here, so no warning
    // interrupts the way to mskAmt2.
    enterIn(s, "fpDateTime1", "20221231");
    EXPECT_TRUE(focusIsOn(s, "mskAmt2"));
}

// The amounts of contracts may be losses; the other amounts may not.
TEST_F(Form1099B, AmountBoxesTakeTheirOwnLimits) {
    // The lower limits differ among the boxes that take losses: mskAmt6 goes down to nine digits
    // before the point, and mskAmt8, mskAmt7 and mskAmt9 to eight.
    struct Case {
        const char* control;  // box
        const char* minimum;
        const char* maximum;
    } cases[] = {
        {"mskAmt2", "0", "9999999999.99"},                 // 1d
        {"mskAmt10", "0", "9999999999.99"},                // 1e
        {"mskAmt1f", "0", "9000000000"},                   // 1f: accrued market discount, never a loss
        {"mskAmt11", "0", "9999999999.99"},                // 1g
        {"mskAmt4", "0", "9999999999.99"},                 // 4
        {"mskAmt6", "-999999999.99", "9999999999.99"},     // 8
        {"mskAmt8", "-99999999.99", "9999999999.99"},      // 9
        {"mskAmt7", "-99999999.99", "9999999999.99"},      // 10
        {"mskAmt9", "-99999999.99", "9999999999.99"},      // 11
        {"mskAmt3", "0", "9000000000"},                    // 13
        {"mskStateTaxWH", "0", "9000000000"},              // 16
    };
    // Opened without Add: the limits must be in place as soon as the screen is loaded.
    AmountScreen& s = open(test::entryConfig<form1099b::place>(), EmptyPayee);
    for (const Case& c : cases) {
        auto* amount = s.fieldAs<ui::CurrencyEdit>(c.control);
        // A missing control, or one of another type, ends the test here before the pointer is
        // used.
        ASSERT_NE(amount, nullptr) << c.control;
        EXPECT_EQ(amount->MinValue(), Currency::parse(c.minimum)) << c.control;
        EXPECT_EQ(amount->MaxValue(), Currency::parse(c.maximum)) << c.control;
    }
}

// Boxes 6 and 7 matter when there are proceeds. With 0 nothing is asked and an X in box 7 is
// stored as a blank. With 100, box 6 must hold Y or N, and box 7 may be X or empty; an empty one
// is stored as " " and Z stops the save.
TEST_F(Form1099B, SaveTestsBoxes6And7BeforeTheQuestion) {
    struct Case {
        const char* name;
        const char* proceeds;
        const char* grossProceeds;  // box 6
        const char* lossNotAllowed;  // box 7
        const char* message;  // the title of the message that stops Save; nullptr: stored
        const char* focus;
        // Null for the cases that stop, which leave the loop body before it is compared.
        const char* stored7;
    } cases[] = {
        {"no proceeds, box 7 X", "0", "", "X", nullptr, nullptr, " "},
        {"no proceeds, box 6 empty", "0", "", "", nullptr, nullptr, " "},
        {"proceeds, box 6 empty", "100", "", "", "Gross Proceeds Y or N", "mskDSC_1", nullptr},
        {"proceeds, box 6 blank", "100", " ", "", "Gross Proceeds Y or N", "mskDSC_1", nullptr},
        {"proceeds, box 7 empty", "100", "N", "", nullptr, nullptr, " "},
        {"proceeds, box 7 X", "100", "Y", "X", nullptr, nullptr, "X"},
        {"proceeds, box 7 Z", "100", "Y", "Z", "Can Payee take loss or not?", "mskDSC_2", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting with an empty table keeps the count of one row below true for every case that
        // stores.
        AmountScreen& s = addingAfresh();
        s.setFieldText("mskAmt2", c.proceeds);
        s.setFieldText("mskDSC_1", c.grossProceeds);
        s.setFieldText("mskDSC_2", c.lossNotAllowed);
        // The checks come before the question, which only a row they pass is asked.
        if (c.message) dlg.message(QString(), mb::OK, c.message);
        else dlg.message("Save this Record?", mb::OK, "Save Record");
        s.cmdSaveRecord.Press();
        settle();
        EXPECT_TRUE(dlg.done());
        if (c.message) {
            // This also unloads the screen with its pending row, so the next case can open it
            // anew.
            expectSaveStoppedAt(s, c.focus);
            continue;
        }
        auto rs = rowsOf(EmptyPayee, "B");
        ASSERT_EQ(rs->RecordCount(), 1);
        EXPECT_EQ(rs->value("DSC_2").toString(), c.stored7);
    }
}

// A stopped save must leave nothing behind that makes the next one skip the question or the
// storing. Box 7 is left empty on purpose of the path: that alone does not stop Save.
TEST_F(Form1099B, AfterTheGrossProceedsMessageTheNextSaveAsksAgainAndStores) {
    AmountScreen& s = adding();
    s.setFieldText("mskAmt2", "100");
    saveStoppedBy(s, "Please indicate whether or not Payee received Gross Proceeds.", "Gross Proceeds Y or N");
    s.setFieldText("mskDSC_1", "Y");
    saveWithOk(s);
    EXPECT_FALSE(ui::Forms::isLoaded("frm1099BDE"));
    EXPECT_EQ(rowsOf(EmptyPayee, "B")->RecordCount(), 1);
}

// Add and Save handle database errors as every amount screen does: a
// cancelled save is told and the screen goes back to browsing; any other
// error keeps the row pending and the program running.
TEST_F(Form1099B, SaveErrorsAreHandled) {
    // Edit needs a row to work on, and both errors below are raised while this same row is being
    // edited.
    insertRow(EmptyPayee, "B", 5);
    AmountScreen& s = open(test::entryConfig<form1099b::place>(), EmptyPayee);
    s.cmdEditRecord.Press();
    settle();
    auto& rs = s.datDollars.Recordset();
    // The hook raises the error before the update is made, in place of a real clash in the table.
    rs.onBeforeUpdate = [] { VbError::raise(err::DuplicateKey, "datDollars"); };
    saveWithOk(s);
    EXPECT_TRUE(dlg.done()) << "no message";
    EXPECT_TRUE(s.cmdSaveRecord.isEnabled()) << "still editing";

    // The row is still pending after the first error, so Save can be pressed again without another
    // Edit.
    rs.onBeforeUpdate = [] { VbError::raise(err::ActionCancelled, "datDollars"); };
    saveWithOkThen(s, "Unable to save the record. Add or Edit process being cancelled.", "Save Record Error");
    // Taken off before the remaining checks, so that no later update of this recordset raises the
    // error again.
    rs.onBeforeUpdate = nullptr;
    // Fatal on failure, because the two lines after it use s, which must still be loaded.
    ASSERT_TRUE(ui::Forms::isLoaded("frm1099BDE"));
    EXPECT_FALSE(s.cmdSaveRecord.isEnabled());
    EXPECT_TRUE(s.cmdClose.hasScreenFocus());
}

// A 1099-B entered along the Enter chain.
TEST_F(Form1099B, EntryRoadStoresTheRow) {
    AmountScreen& s = adding();
    // The acquired date lies before the date sold, so no warning breaks the chain. The two largest
    // losses sit exactly on the lower limits of their boxes and must be accepted. Empty texts
    // leave a field as it stands, which keeps the state number and the account number from Add.
    const TextPairs road = {
        {"MaskEdBox2", "100 SH XYZ CORP"}, {"mskDateAcquired", "20200115"}, {"fpDateTime1", "20220620"},
        {"mskAmt2", "15000"},    {"mskAmt10", "9000"},    {"mskAmt1f", "-25"},  {"mskAmt11", "0"},
        {"mskDSC_4", "L"},       {"mskClassOfStock", ""}, {"mskAmt4", "150"},   {"mskDSC_3", ""},
        {"mskDSC_1", "Y"},       {"mskDSC_2", ""},        {"mskAmt6", "-999999999.99"}, {"mskAmt8", "-99999999.99"},
        {"mskAmt7", "10"},       {"mskAmt9", "-5"},       {"mskCode1F", "Y"},   {"mskAmt3", "0"},
        {"mskCusipNo", "123456AB7"}, {"MaskEdBox4", ""}, {"mskStateTaxWH", "45"}, {"MaskEdBox1", ""},
    };
    // Stops the test when the chain breaks, so that a row entered in part is not saved and
    // compared.
    ASSERT_NO_FATAL_FAILURE(enterAlongTheChain(s, road));
    saveWithOk(s);
    auto rs = rowsOf(EmptyPayee, "B");
    ASSERT_EQ(rs->RecordCount(), 1);
    // Controls and columns do not share their numbers: mskAmt10 is stored in Amt_3, mskAmt6 in
    // Amt_9 and mskAmt8 in Amt_10. Two blanks were not typed: the one in ClassOfStock comes from
    // Enter, and the one in DSC_2 from Save, since Enter leaves that box empty.
    const TextPairs row = {
        {"FormNo", "B"},       {"Trans_Desc", "100 SH XYZ CORP"}, {"Acquired_Date", "20200115"},
        {"Amt_2", "15000"},    {"Amt_3", "9000"},     {"Amt_6", "-25"},      {"DSC_4", "L"},
        {"ClassOfStock", " "}, {"Amt_4", "150"},      {"DSC_1", "Y"},        {"DSC_2", " "},
        {"Amt_9", "-999999999.99"}, {"Amt_10", "-99999999.99"}, {"Amt_11", "10"}, {"Amt_12", "-5"},
        {"DSC_5", "Y"},        {"Cusip_No", "123456AB7"}, {"St_Idnum", "CT123456789"}, {"StateTaxWH", "45"},
        {"PayerAcct", "ACCT-7"},
    };
    expectColumns(*rs, row);
    // Compared apart from the list, because this column is a date and the list compares texts.
    EXPECT_EQ(rs->value("Trans_Date").toDateTime().date(), QDate(2022, 6, 20));
}

}  // namespace

}  // namespace tw::f1099::entrytest
