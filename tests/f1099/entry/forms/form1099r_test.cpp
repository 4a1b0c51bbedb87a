// The 1099-R amount screen's own rules: the passes of the Enter chain, the
// distribution codes on Enter and at Save, the checks before the save
// question, and a 1099-R entered from the keyboard.
#include "f1099/forms/1099-r/DistributionCodes.h"
#include "f1099/entry/forms/EntryRoad.h"
#include "f1099/forms/1099-r/Form1099R.h"
#include "support/FormTypeConfigs.h"

namespace tw::f1099::entrytest {

namespace {

using Form1099R = AddingTest<test::entryConfig<form1099r::place>>;

// The title is kept as UTF-8 text and converted once, for comparison with the titles of the
// message boxes.
const QString CodeError = QString::fromUtf8(DistributionCodeErrorTitle);

// One press of Enter: the fields in before are set, Enter is pressed in control, and then the
// focus, the fields in after and the message are compared.
struct EnterCase {
    const char* name;
    // The cases share one screen and nothing is reset between them. A case must therefore set here
    // each field its result depends on, such as the first code before a second code is tried.
    std::vector<std::pair<const char*, const char*>> before;  // field values first
    const char* control;
    // nullptr is for a case that gives the box no text of its own; "" stands for a box left empty,
    // which is a case to test in itself.
    const char* text;
    const char* focus;  // where the focus ends
    std::vector<std::pair<const char*, const char*>> after;  // field values then
    // A part of the text is enough, as in "Valid codes are 1, 2, 3".
    const char* message = nullptr;  // the message shown, or none
};

TEST_F(Form1099R, EnterPassesBoxesByAndChecksTheCodes) {
    // An amount of 100 in 2a blanks 2b and goes past it to MaskEdBox2, while 0 stops at 2b and
    // keeps its X. The percentage in MaskEdBox7 survives only beside an X in MaskEdBox2; otherwise
    // 50 becomes two blanks. A wrong second code has two outcomes: after 7, a 1 is refused with a
    // message and stays, but after E, or with no first code, a 4 is blanked without a message and
    // Enter moves on.
    const EnterCase cases[] = {
        {"2a with an amount passes 2b by", {}, "mskAmt2", "100", "MaskEdBox2", {{"MaskEdBox1", " "}}},
        {"2a zero goes to 2b", {{"MaskEdBox1", "X"}}, "mskAmt2", "0", "MaskEdBox1", {{"MaskEdBox1", "X"}}},
        {"percentage, no total distribution", {{"MaskEdBox2", " "}, {"MaskEdBox7", "50"}}, "MaskEdBox6", "087",
         "mskT_Emcontrb", {{"MaskEdBox7", "  "}, {"MaskEdBox6", "087"}}},
        {"percentage, total distribution empty", {{"MaskEdBox2", ""}}, "MaskEdBox6", nullptr, "mskT_Emcontrb",
         {{"MaskEdBox7", "  "}}},
        {"percentage, total distribution", {{"MaskEdBox2", "X"}, {"MaskEdBox7", "50"}}, "MaskEdBox6", nullptr,
         "MaskEdBox7", {{"MaskEdBox7", "50"}}},
        {"first code allowed", {}, "MaskEdBox3", "M", "MaskEdBox4", {{"MaskEdBox3", "M"}}},
        {"first code I refused", {}, "MaskEdBox3", "I", "MaskEdBox3", {{"MaskEdBox3", "I"}},
         "Please enter a valid distribution in the first part of box 7."},
        {"blank first code refused", {}, "MaskEdBox3", " ", "MaskEdBox3", {}, "Valid codes are 1, 2, 3"},
        {"pair allowed", {{"MaskEdBox3", "7"}}, "MaskEdBox4", "A", "MaskEdBox5", {{"MaskEdBox4", "A"}}},
        {"pair refused", {{"MaskEdBox3", "7"}}, "MaskEdBox4", "1", "MaskEdBox4", {{"MaskEdBox4", "1"}},
         "Distribution code A, B, D, K, L or M can be used with Code 7. Enter a valid code or blank."},
        {"second left empty", {{"MaskEdBox3", "7"}}, "MaskEdBox4", "", "MaskEdBox5", {{"MaskEdBox4", " "}}},
        {"8 with J", {{"MaskEdBox3", "8"}}, "MaskEdBox4", "J", "MaskEdBox5", {{"MaskEdBox4", "J"}}},
        {"J with 8", {{"MaskEdBox3", "J"}}, "MaskEdBox4", "8", "MaskEdBox5", {{"MaskEdBox4", "8"}}},
        {"E allows no second code", {{"MaskEdBox3", "E"}}, "MaskEdBox4", "4", "MaskEdBox5", {{"MaskEdBox4", " "}}},
        {"no first code", {{"MaskEdBox3", ""}}, "MaskEdBox4", "4", "MaskEdBox5", {{"MaskEdBox4", " "}}},
    };
    AmountScreen& s = adding();
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [control, text] : c.before) s.setFieldText(control, text);
        // The message has to be announced before Enter is pressed, because it appears while the
        // key is being handled. done() at the end of the case then tells whether it came.
        if (c.message) dlg.message(QString::fromUtf8(c.message), mb::OK, CodeError);
        enterIn(s, c.control, c.text);
        EXPECT_TRUE(focusIsOn(s, c.focus));
        for (const auto& [control, text] : c.after) EXPECT_EQ(valueOf(s, control), text) << control;
        EXPECT_TRUE(dlg.done());
    }
}

TEST_F(Form1099R, ATypedLetterIsTestedAsACapital) {
    AmountScreen& s = adding();
    type(s, "MaskEdBox3", "a");
    // No text is passed, so Enter tests the letter typed just above and does not put in a new one.
    enterIn(s, "MaskEdBox3");
    EXPECT_EQ(valueOf(s, "MaskEdBox3"), "A");
    EXPECT_TRUE(focusIsOn(s, "MaskEdBox4"));
}

// stopsAt decides how a case ends. With a field name, Save must stop there and stored stays
// unused; with nullptr, the row must be in the table and its columns are compared with stored.
struct SaveCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> fields;
    // They are expected in this order. A message does not mean that Save stops: an empty 2b beside
    // an amount is reported, blanked and still stored. The save question is not listed, since the
    // loop adds it.
    std::vector<std::pair<const char*, const char*>> messages;  // text part, title
    const char* stopsAt;  // the field Save sends the focus to; nullptr: stored
    std::vector<std::pair<const char*, const char*>> stored;  // columns of the row
};

// The checks run in their order before the question, which is asked once,
// only of a row they pass; a check that blanks a box and goes on leaves the
// question to confirm the row as it will be stored.
TEST_F(Form1099R, SaveChecksRunBeforeTheQuestionInTheirOrder) {
    // The title belongs to the check: this one goes with boxes 2a, 2b and total distribution, the
    // next with the distribution codes. The IRA/SEP/SIMPLE check has a title of its own.
    const char* E = "Form 1099-R data entry error";
    const char* C = DistributionCodeErrorTitle;
    // With 0.01 in 2a, an X in 2b stops Save, while an empty 2b or a Q is reported, turned into a
    // blank and stored. Without an amount the same Q is stored as it is. The cases about other
    // boxes set a valid first code, mostly 7, because a missing one would itself stop Save. In the
    // last three cases the pair decides: 3 with D is stored, E blanks the D silently, and 7 with 1
    // is refused at the second box.
    const SaveCase cases[] = {
        {"2b X beside a taxable amount",
         {{"mskAmt2", "0.01"}, {"MaskEdBox1", "X"}, {"MaskEdBox3", "7"}},
         {{"Box 2b Taxable amount not determined cannot be X if box 2a is greater than 0.00. Please check your data.", E}},
         "MaskEdBox1"},
        {"2b empty beside a taxable amount",
         {{"mskAmt2", "0.01"}, {"MaskEdBox1", ""}, {"MaskEdBox3", "7"}},
         {{"Box 2a contains an amount. Box 2b must be blank.", E}},
         nullptr,
         {{"DSC_4", " "}, {"Amt_2", "0.01"}}},
        {"2b Q beside a taxable amount",
         {{"mskAmt2", "5"}, {"MaskEdBox1", "Q"}, {"MaskEdBox3", "7"}},
         {{"Box 2a contains an amount. Box 2b must be blank.", E}},
         nullptr,
         {{"DSC_4", " "}}},
        {"2b Q without a taxable amount", {{"MaskEdBox1", "Q"}, {"MaskEdBox3", "7"}}, {}, nullptr, {{"DSC_4", "Q"}}},
        {"total distribution Y",
         {{"MaskEdBox2", "Y"}, {"MaskEdBox3", "7"}},
         {{"Total distribution box must be blank or X. Please re-enter.", E}},
         "MaskEdBox2"},
        {"total distribution empty", {{"MaskEdBox2", ""}, {"MaskEdBox3", "7"}}, {}, nullptr, {{"DSC_5", " "}}},
        {"first code O", {{"MaskEdBox3", "O"}}, {{"Please enter a valid distribution in the first part", C}}, "MaskEdBox3"},
        {"no first code", {{"MaskEdBox3", ""}}, {{"Please enter a valid distribution in the first part", C}}, "MaskEdBox3"},
        {"IRA/SEP/SIMPLE 1",
         {{"MaskEdBox3", "7"}, {"MaskEdBox5", "1"}},
         {{"IRA/SEP/SIMPLE box must be blank or X. Please re-enter.", "Form 1099-R Box 7 data error"}},
         "MaskEdBox5"},
        {"codes and marks stored",
         {{"MaskEdBox3", "4"}, {"MaskEdBox4", "G"}, {"MaskEdBox5", "X"}, {"MaskEdBox2", "X"}},
         {},
         nullptr,
         {{"DSC_1", "4"}, {"DSC_2", "G"}, {"DSC_3", "X"}, {"DSC_5", "X"}}},
        {"empty second and IRA boxes", {{"MaskEdBox3", "7"}}, {}, nullptr, {{"DSC_2", " "}, {"DSC_3", " "}}},
        // The pair is checked again at Save: the first code may have been
        // changed after the second was entered.
        {"first changed to one the pair allows", {{"MaskEdBox3", "3"}, {"MaskEdBox4", "D"}}, {}, nullptr,
         {{"DSC_1", "3"}, {"DSC_2", "D"}}},
        {"first changed to one that allows no second", {{"MaskEdBox3", "E"}, {"MaskEdBox4", "D"}}, {}, nullptr,
         {{"DSC_1", "E"}, {"DSC_2", " "}}},
        {"first changed to one the pair refuses",
         {{"MaskEdBox3", "7"}, {"MaskEdBox4", "1"}},
         {{"Distribution code A, B, D, K, L or M can be used with Code 7. Enter a valid code or blank.", C}},
         "MaskEdBox4"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A stored case ends its Add and a stopped one leaves it pending, so each case begins with
        // a new one. The check below expects one row in the table, so rows of earlier cases must
        // not be counted.
        AmountScreen& s = addingAfresh();
        for (const auto& [control, text] : c.fields) s.setFieldText(control, text);
        for (const auto& [text, title] : c.messages) dlg.message(QString::fromUtf8(text), mb::OK, title);
        // The question comes last, after the messages of the checks, and is expected only where
        // the row will be stored. In a stopped case it is not announced, so Save must end before
        // asking.
        if (!c.stopsAt) dlg.message("Save this Record?", mb::OK, "Save Record");
        s.cmdSaveRecord.Press();
        settle();
        EXPECT_TRUE(dlg.done());
        if (c.stopsAt) {
            expectSaveStoppedAt(s, c.stopsAt);
            // Nothing was stored, so there is no row to compare.
            continue;
        }
        auto rs = rowsOf(EmptyPayee, "9");
        ASSERT_EQ(rs->RecordCount(), 1);
        expectColumns(*rs, c.stored);
    }
}

TEST_F(Form1099R, AnEmptyPayeeLeavesOnlyTheStateAndLocalityBoxesToEnter) {
    AmountScreen& s = open(test::entryConfig<form1099r::place>(), EmptyPayee);
    // mskT_Emcontrb is enabled too, besides the four boxes that the test is named for.
    expectEnabled(s, {"mskT_Emcontrb", "MaskEdBox8", "MaskEdBox9", "MaskEdBox10", "MaskEdBox11"});
    enterIn(s, "MaskEdBox8", "NY123");
    EXPECT_TRUE(focusIsOn(s, "MaskEdBox8")) << "box 16a is disabled";
}

TEST_F(Form1099R, AddClearsTheCorrectedBoxAndSetsNoCodes) {
    AmountScreen& s = adding();
    EXPECT_EQ(s.Check1.Value(), 0);
    // The boxes must be empty, not blank. The single blanks that other tests find in DSC_2 to
    // DSC_5 come later, from Enter or from Save.
    for (const char* c : {"MaskEdBox1", "MaskEdBox2", "MaskEdBox3", "MaskEdBox4", "MaskEdBox5", "MaskEdBox6",
                          "MaskEdBox7", "mskYear", "mskDate"})
        EXPECT_EQ(valueOf(s, c), "") << c;
    // This is the one text field checked here that Add fills in. A user who only passes through it
    // stores this value.
    EXPECT_EQ(valueOf(s, "MaskEdBox8"), "CT123456789");
}

// A 1099-R entered from the keyboard along the Enter chain.
TEST_F(Form1099R, EntryRoadStoresTheRow) {
    AmountScreen& s = adding();
    // The pairs follow the chain, so their order matters. An empty text means that nothing is
    // typed, not that the box is cleared: MaskEdBox8 and mskPayerAcct keep what Add put there.
    // MaskEdBox1 is left out because the 20000 in mskAmt2 makes Enter go past it, and MaskEdBox7
    // can take its 50 only because MaskEdBox2 was marked before.
    const TextPairs road = {
        {"mskAmt1", "25000"},    {"mskAmt2", "20000"}, {"MaskEdBox2", "x"},      {"mskAmt3", "0"},
        {"mskAmt4", "4000"},     {"mskAmt5", "1500"},  {"mskAmt6", "0"},         {"MaskEdBox3", "7"},
        {"MaskEdBox4", ""},      {"MaskEdBox5", "x"},  {"mskAmt8", "0"},         {"MaskEdBox6", ""},
        {"MaskEdBox7", "50"},    {"mskT_Emcontrb", ""}, {"mskYear", "2015"},     {"mskAmt13", ""},
        {"mskAmt9", "800"},      {"MaskEdBox8", ""},   {"mskAmt12", "20000"},    {"mskAmt10", "100"},
        {"MaskEdBox9", "hartford"}, {"mskAmt11", "20000"}, {"mskAmt9B", ""},     {"MaskEdBox10", ""},
        {"mskAmt12B", ""},       {"mskAmt10B", ""},    {"MaskEdBox11", ""},      {"mskAmt11B", ""},
        {"mskPayerAcct", ""},    {"mskDate", "20220315"},
    };
    // Small letters are typed from the keyboard; the corrected box is checked.
    ASSERT_NO_FATAL_FAILURE(enterAlongTheChain(s, road, /*corrected=*/true));
    // Checked before saving, so that a chain ending on another control stops the test here and is
    // not hidden by a save that works.
    ASSERT_TRUE(s.cmdSaveRecord.hasScreenFocus());
    saveWithOk(s);

    auto rs = rowsOf(EmptyPayee, "9");
    ASSERT_EQ(rs->RecordCount(), 1);
    // Several values differ from what was typed. DSC_4 is a blank although its box was never
    // visited, because Enter in mskAmt2 blanked it. The empty second code is stored as a blank in
    // DSC_2, each x as X, and hartford as HARTFORD in For_Ctry. PayerAcct and St_Idnum hold what
    // Add filled in.
    const TextPairs row = {
        {"FormNo", "9"},       {"PayerAcct", "ACCT-7"}, {"Amt_1", "25000"},   {"Amt_2", "20000"},
        {"DSC_4", " "},        {"DSC_5", "X"},          {"Amt_4", "4000"},    {"Amt_5", "1500"},
        {"DSC_1", "7"},        {"DSC_2", " "},          {"DSC_3", "X"},       {"Yr_Percnt", "50"},
        {"Year", "2015"},      {"Amt_9", "800"},        {"St_Idnum", "CT123456789"}, {"Amt_12", "20000"},
        {"Amt_10", "100"},     {"For_Ctry", "HARTFORD"}, {"Amt_11", "20000"}, {"Acquired_Date", "20220315"},
    };
    expectColumns(*rs, row);
    // The mark was set on the way, by the corrected argument of the walk; Add itself leaves the
    // box clear.
    EXPECT_TRUE(rs->value("Cor_RetInd").toBool());
    EXPECT_EQ(rs->value("PayeeNo").toLong(), EmptyPayee);
    EXPECT_EQ(rs->value("Amt_9B").toDouble(), 0.0);
}

}  // namespace

}  // namespace tw::f1099::entrytest
