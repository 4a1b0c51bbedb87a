/*
 * Tests the date check first by itself, with plain strings and no window, and then through the
 * screen that uses it. The screen tests open one configuration for a payee, put text into fields,
 * press Enter or Save, and look at where the focus went and what the Dollars table then holds. An
 * expected message is registered in dlg before the key or button that raises it. The same date can
 * be refused on Enter and still be stored by Save, so the two ways are tested apart.
 */
#include "f1099/forms/1098/Form1098.h"

#include <gtest/gtest.h>

using namespace tw::f1099;

namespace {

// One input of the check and its result. The title stays empty unless the outcome is Refused: an
// incomplete date is held back without any title.
struct DateCase {
    const char* digits;
    AcquisitionDateCheck::Outcome outcome;
    const char* title;  // of the refusal
};

TEST(AcquisitionDate, EdgesOfTheTaxYear) {
    using C = AcquisitionDateCheck;
    // The rows pin which test answers. 20220431 and 20220132 both have a day that does not exist,
    // but 31 is a possible day and gets the title on the number of days, while 32 is out of range
    // for any month. Eight zeros pass as a whole, yet 00000101 is refused for its year. 2022 is no
    // leap year, so 0228 passes and 0229 does not.
    const DateCase cases[] = {
        {"", C::SetToZeros, ""},
        {"202206", C::Incomplete, ""},
        {"00000000", C::Accepted, ""},
        {"20220630", C::Accepted, ""},
        {"20221231", C::Accepted, ""},
        {"20220228", C::Accepted, ""},
        {"20220101", C::Accepted, ""},
        {"20220229", C::Refused, "Review number of days."},
        {"20220431", C::Refused, "Review number of days."},
        {"20221131", C::Refused, "Review number of days."},
        {"20220131", C::Accepted, ""},
        {"20221301", C::Refused, "Date not in current year"},
        {"20220010", C::Refused, "Date not in current year"},
        {"20220132", C::Refused, "Date not in valid."},
        {"20220100", C::Refused, "Date not in valid."},
        {"20230115", C::Refused, "Invalid Date."},
        {"20211231", C::Refused, "Invalid Date."},
        {"00000101", C::Refused, "Invalid Date."},
    };
    for (const DateCase& c : cases) {
        const AcquisitionDateCheck r = checkAcquisitionDate(QString::fromLatin1(c.digits));
        EXPECT_EQ(r.outcome, c.outcome) << c.digits;
        EXPECT_EQ(r.title, QString::fromLatin1(c.title)) << c.digits;
    }
}

// February and the months of 30 days share one title in the table above, so it takes the message
// text to tell 20220229 from 20220631.
TEST(AcquisitionDate, MessagesNameWhatIsWrong) {
    EXPECT_EQ(checkAcquisitionDate("20230115").message,
              QStringLiteral("Date of must be within the current year. Please review."));
    EXPECT_EQ(checkAcquisitionDate("20221301").message,
              QStringLiteral("Invalid Month. Month must be between 01 and 12. Please review."));
    EXPECT_EQ(checkAcquisitionDate("20220132").message,
              QStringLiteral("Invalid Day. The day must be between 01 and 31. Please review."));
    EXPECT_EQ(checkAcquisitionDate("20220229").message,
              QStringLiteral("Please review the number of days entered for February."));
    EXPECT_EQ(checkAcquisitionDate("20220631").message,
              QStringLiteral("Please review the number of days entered for the month. April, June, September and "
                             "November have only 30 days in them."));
}

}  // namespace

// ---- The screen ----

#include "f1099/entry/forms/EntryRoad.h"
#include "support/FormTypeConfigs.h"

namespace tw::f1099::entrytest {

namespace {

using Form1098 = AddingTest<test::entryConfig<form1098::place>>;

// What a "Y" in box 7 leaves in MaskEdBox3 and MaskEdBox5, and what is then stored. It is ten
// spaces and not an empty text, so a comparison with "" would fail.
const QString TenBlanks(10, QLatin1Char(' '));

// The later tests lean on these starting values: the "Y" decides what Save does with the address,
// and the account number is stored without being typed.
TEST_F(Form1098, AddStartsWithTheAnswersOfAUsualMortgage) {
    AmountScreen& s = adding();
    EXPECT_EQ(valueOf(s, "MaskEdBox2"), "Y");
    EXPECT_EQ(s.fieldValue("NumberOfShares").toLong(), 1);
    EXPECT_EQ(valueOf(s, "MaskEdBox4"), "ACCT-7");
    EXPECT_EQ(s.Check1.Value(), 0);
    EXPECT_EQ(s.txtFormNo.text(), "3");
    EXPECT_TRUE(focusIsOn(s, "mskAmt1"));
}

// "N" leads into box 8, "Y" jumps past it to NumberOfShares, and anything else, empty included,
// holds the focus.
TEST_F(Form1098, Box7AnswersWhereTheChainGoes) {
    struct Case {
        const char* answer;
        const char* focus;
        bool blanksBox8;
    } cases[] = {{"N", "MaskEdBox3", false}, {"Y", "NumberOfShares", true}, {"", "MaskEdBox2", false},
                 {"Q", "MaskEdBox2", false}};
    AmountScreen& s = adding();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Both texts are put back for every case, since the "Y" case blanks them and the cases
        // after it expect to find them untouched.
        s.setFieldText("MaskEdBox3", "MAIN ST");
        s.setFieldText("MaskEdBox5", "LOT 4");
        // An empty answer is not a null pointer, so enterIn really empties the field here instead
        // of leaving the "Y" that Add put in.
        enterIn(s, "MaskEdBox2", c.answer);
        EXPECT_TRUE(focusIsOn(s, c.focus));
        EXPECT_EQ(valueOf(s, "MaskEdBox3"), c.blanksBox8 ? TenBlanks : "MAIN ST");
        EXPECT_EQ(valueOf(s, "MaskEdBox5"), c.blanksBox8 ? TenBlanks : "LOT 4");
        EXPECT_TRUE(s.field("MaskEdBox3")->widget()->isEnabled()) << "only the chain passes box 8 by";
    }
}

// Three results on Enter: the date passes, it is refused with a message, or it is held silently,
// as the six digits of 202206 are. An empty box is filled with eight zeros and passes. A refused
// date stays in the box for the user to correct.
TEST_F(Form1098, Box11IsCheckedOnEnter) {
    struct Case {
        const char* typed;
        const char* title;  // of the message; nullptr: none
        const char* focus;
        const char* value;  // afterwards
    } cases[] = {
        {"", nullptr, "MaskEdBox4", "00000000"},
        {"00000000", nullptr, "MaskEdBox4", "00000000"},
        {"20221231", nullptr, "MaskEdBox4", "20221231"},
        {"202206", nullptr, "MaskEdBox7", "202206"},
        {"20220229", "Review number of days.", "MaskEdBox7", "20220229"},
        {"20230115", "Invalid Date.", "MaskEdBox7", "20230115"},
        {"20220010", "Date not in current year", "MaskEdBox7", "20220010"},
    };
    AmountScreen& s = adding();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Registered before Enter, because the message comes up while the key is being handled.
        // The cases without a title register none.
        if (c.title) dlg.message(QString(), mb::OK, c.title);
        s.setFieldText("MaskEdBox7", {});
        enterIn(s, "MaskEdBox7", c.typed);
        EXPECT_TRUE(focusIsOn(s, c.focus));
        EXPECT_EQ(valueOf(s, "MaskEdBox7"), c.value);
        EXPECT_TRUE(dlg.done());
    }
}

// One pending row is saved twice: first stopped by an origination date of six digits, then stored
// after the fields are filled in.
TEST_F(Form1098, SaveAsksForTheOriginationDateBeforeTheQuestion) {
    AmountScreen& s = adding();
    s.setFieldText("MaskEdBox6", "202103");
    saveStoppedBy(s, "Please provide the origination date of the mortgage.", "Mortgage Origination Date Required");
    EXPECT_EQ(dlg.lastMessage.icon(), mb::Critical);
    EXPECT_TRUE(focusIsOn(s, "MaskEdBox6"));
    EXPECT_TRUE(s.cmdSaveRecord.isEnabled());
    EXPECT_EQ(rowsOf(EmptyPayee, "3")->RecordCount(), 0);

    // Only the length counts; box 7 "Y" blanks an address typed in spite of
    // it; box 11 is checked on Enter only, never by Save.
    s.setFieldText("MaskEdBox6", "20211345");
    // Box 7 still holds the "Y" from Add, so this address is expected to come out of the table as
    // ten blanks.
    s.setFieldText("MaskEdBox3", "12 ELM ST");
    s.setFieldText("MaskEdBox7", "20230115");
    saveWithOk(s);
    // A completed save unloads the screen, so the checks from here on read the table and no longer
    // use s.
    EXPECT_FALSE(ui::Forms::isLoaded("frm1098DE"));
    auto rs = rowsOf(EmptyPayee, "3");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->value("Acquired_Date").toString(), "20211345");
    EXPECT_EQ(rs->value("Cusip_No").toString(), "20230115");
    EXPECT_EQ(rs->value("Property_Address").toString(), TenBlanks);
    EXPECT_EQ(rs->value("Property_Desc").toString(), TenBlanks);
}

// The question is asked of a row its checks pass; Cancel there discards the
// row and goes back to the payee screen.
TEST_F(Form1098, CancelAtTheQuestionDiscardsTheRow) {
    AmountScreen& s = adding();
    // Eight digits get the row past the origination date check; without them Save would stop there
    // and the question would not come.
    s.setFieldText("MaskEdBox6", "20200115");
    dlg.message("Save this Record?", mb::Cancel, "Save Record");
    s.cmdSaveRecord.Press();
    settle();
    EXPECT_FALSE(ui::Forms::isLoaded("frm1098DE"));
    EXPECT_EQ(rowsOf(EmptyPayee, "3")->RecordCount(), 0);
}

// Opened without Add, so there is no row to enter. Enter still runs the box's own rule, turning an
// empty box 11 into zeros, but the focus stays because the next control of the chain cannot take
// it.
TEST_F(Form1098, TheEmptyStateLeavesTheDescriptionAndBox11) {
    AmountScreen& s = open(test::entryConfig<form1098::place>(), EmptyPayee);
    expectEnabled(s, {"MaskEdBox5", "MaskEdBox7"});
    enterIn(s, "MaskEdBox7", "");
    EXPECT_EQ(valueOf(s, "MaskEdBox7"), "00000000");
    EXPECT_TRUE(focusIsOn(s, "MaskEdBox7")) << "the account number is disabled";
    enterIn(s, "MaskEdBox5", "LOT 4");
    EXPECT_TRUE(focusIsOn(s, "MaskEdBox5"));
}

TEST_F(Form1098, WithRowsTheFocusIsOnClose) {
    // The row must exist before the screen opens, as the starting focus depends on what is found
    // at load.
    insertRow(EmptyPayee, "3", 100);
    AmountScreen& s = open(test::entryConfig<form1098::place>(), EmptyPayee);
    EXPECT_TRUE(s.cmdClose.hasScreenFocus());
}

// A 1098 entered along the Enter chain.
TEST_F(Form1098, EntryRoadStoresTheRow) {
    AmountScreen& s = adding();
    // The order of the pairs is part of the test: each control must already have the focus when
    // its turn comes. The empty texts leave MaskEdBox5 as it is and MaskEdBox4 with the account
    // number from Add, which is expected in PayerAcct below.
    const TextPairs road = {
        {"mskAmt1", "8200.55"}, {"mskAmt6", "240000"},  {"MaskEdBox6", "20190614"}, {"mskAmt3", "0"},
        {"mskAmt4", "900"},     {"mskAmt2", "1200"},    {"MaskEdBox2", "N"},        {"MaskEdBox3", "12 ELM ST"},
        {"MaskEdBox5", ""},     {"NumberOfShares", "2"}, {"MaskEdBox1", "ESCROW TAXES 3100"},
        {"MaskEdBox7", "20220301"}, {"MaskEdBox4", ""},
    };
    // A fatal failure inside the helper returns from the helper alone; this wrapper ends the test
    // too, before a half-entered row is saved.
    ASSERT_NO_FATAL_FAILURE(enterAlongTheChain(s, road));
    saveWithOk(s);
    auto rs = rowsOf(EmptyPayee, "3");
    ASSERT_EQ(rs->RecordCount(), 1);
    const TextPairs row = {
        {"FormNo", "3"},     {"Amt_1", "8200.55"}, {"Amt_6", "240000"}, {"Acquired_Date", "20190614"},
        {"Amt_4", "900"},    {"Amt_2", "1200"},    {"DSC_1", "N"},      {"Property_Address", "12 ELM ST"},
        {"NumberOfShares", "2"}, {"Trans_Desc", "ESCROW TAXES 3100"}, {"Cusip_No", "20220301"},
        {"PayerAcct", "ACCT-7"},
    };
    expectColumns(*rs, row);
    // The road was entered without the corrected argument, so the box was left by Enter and not
    // ticked by Space.
    EXPECT_FALSE(rs->value("Cor_RetInd").toBool());
}

}  // namespace

}  // namespace tw::f1099::entrytest
