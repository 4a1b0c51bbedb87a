// The 1099-S copies, the Payer's Report Totals page and Form 1096, per payer
// and per payee, as the print jobs record them; the 1099-S pictures, with
// every printed item in its box.
#include "ThreeUpPrintFixture.h"
#include "f1099/forms/1099-s/Form1099S.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

using f1099::PrintRoutine;

// The form's name as the print helpers take it. The FormNo column and the registration at the end
// use the bare letter instead, so the two are not interchangeable.
const QString S = QStringLiteral("1099-S");

// Gives the screen helpers the config itself, while the fixture's constructor below takes the
// address of the function that supplies it.
const f1099::FormPrintConfig& s1099() { return printConfig<f1099::form1099s::place>(); }

// A legal description of 40 characters: box 3 prints 20 and 19 of them.
constexpr const char* LongDescription = "12 HARBOR VIEW ROAD  LOT 7 BLOCK 12 N/ZQ";

class SPrint : public ThreeUpPrintFixture {
protected:
    SPrint() : ThreeUpPrintFixture(&printConfig<f1099::form1099s::place>, "1099-S") {}
    // The base set-up has to come first, because the inserts name payers and payees that this
    // class never creates.
    void SetUp() override {
        ThreeUpPrintFixture::SetUp();
        // In print order: ALPHA ONE, MID PERSON (corrected), ZED ZULU twice.
        exec(QStringLiteral("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Trans_Date, Amt_2, Trans_Desc, DSC_1, "
                            "DSC_2, Amt_5, PayerAcct) VALUES (1, 101, 'S', '2022-03-05', 250000, '%1', 'Y', 'N', "
                            "1234.5, 'ESC-9')")
                 .arg(QLatin1String(LongDescription)));
        // A form of edge cases: no date and a zero in Amt_2 print blank, the lower-case y leaves
        // box 4 unmarked, and the negative amount prints as -12.00 and lowers the total of box 5.
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_2, Trans_Desc, DSC_1, DSC_2, Amt_5) "
             "VALUES (1, 101, 'S', 0, 'LOT 9', 'y', 'Y', -12)");
        // The zero in Amt_5 must print blank. The description has exactly 20 characters, so it
        // fills the first line of box 3 and leaves the second one blank.
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Trans_Date, Amt_2, Trans_Desc, Amt_5) "
             "VALUES (1, 102, 'S', '2022-12-31', 100000.5, '1 DOCK STREET BOSTON', 0)");
        // The corrected form is left out of a run of originals. Were it let in, the total of Amt_2
        // would be 355000.50 instead of 350000.50.
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Trans_Date, Amt_2, Amt_5, Cor_RetInd) "
             "VALUES (1, 103, 'S', '2022-06-30', 5000, 7, 1)");
        // A form of another payer: its 9 would show in payer 1's totals if the choice by payer
        // failed.
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_2) VALUES (2, 201, 'S', 9)");
        // A row of another form type for a payee who also has 1099-S forms. If FormNo were
        // ignored, the record count would be 4 instead of 3.
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 101, 'E', 1000)");
    }
};

// ---- Per-payer copies ----

TEST_F(SPrint, EveryPayerCopyPlacesItsFieldsByTheTableSlotAndCopyOffsets) {
    // Three originals: one sheet (Copy B one a record), then the totals page.
    auto& screen = payerScreen();
    // The three offsets are those of the slots from top to bottom. Copies A, C and 1 put the three
    // originals on one sheet and add the totals, two pages; Copy B gives each record its own page,
    // so four, and the offsets of its unused slots are 0.
    expectSheetCopies(
        screen,
        {{1, "Print Federal Copy A of Form 1099-S", "NECA22.wmf", {0.13, 3.81, 7.50}, 2},
         {2, "Print Transferors' Copy B of Form 1099-S", "1099SB22.wmf", {0.13, 0, 0}, 4},
         {3, "Print Filer's Copy C of Form 1099-S", "1099SC22.wmf", {0.13, 3.76, 7.39}, 2},
         {4, "Print the State Copy 1 or  Extra File Copy of Form 1099-S", "1099S122.wmf", {0.13, 3.76, 7.39}, 2}},
        {"1099SC.TFL", "1099SC.TFL", {.count = FormFields, .tolerance = 1e-9}, FormFields + 1});
    // Box 2 in Copy A's middle slot, and on both drawings of Copy B.
    const print::PrintJob& a = printPayerCopy(screen, S, 1);
    // The field's row is 1.30, and the middle slot of Copy A adds 3.81, which gives 5.11.
    EXPECT_DOUBLE_EQ(itemAt(a.pages[0], 6, 1).left, 4.2);
    EXPECT_NEAR(itemAt(a.pages[0], 6, 1).top, 5.11, 1e-9);
    const print::PrintJob& b = printPayerCopy(screen, S, 2, false);
    // Copy B holds two items for a field, one after the other, so field 6 is at indexes 10 and 11.
    // The first drawing is at 1.30 + 0.13 = 1.43, the second at 1.30 + 7.366 = 8.666.
    EXPECT_NEAR(b.pages[0].items.at(size_t((6 - 1) * 2)).top, 1.43, 1e-9);
    EXPECT_NEAR(b.pages[0].items.at(size_t((6 - 1) * 2 + 1)).top, 8.666, 1e-9);
    // The false asks for four-digit years, which need a different Copy A picture. The totals page
    // must change to it together with the form page.
    const print::PrintJob& fourDigits = printPayerCopy(screen, S, 1, false);
    EXPECT_EQ(fourDigits.pages.front().picture, "99NECA22.wmf");
    EXPECT_EQ(fourDigits.pages.back().picture, "99NECA22.wmf");
}

TEST_F(SPrint, FiltersAndTheTotalsPage) {
    auto& screen = payerScreen(s1099());
    const print::PrintJob& all = printPayerCopy(screen, S, 3);
    const print::PrintPage& t = all.pages.back();
    EXPECT_EQ(totalAt(t, 0), "Payer's Report Totals");
    EXPECT_EQ(totalAt(t, 2), "ACME SUPPLY");
    EXPECT_EQ(totalAt(t, 4), " ");
    EXPECT_EQ(totalAt(t, 5), "1 MAIN ST");
    // The gross proceeds are 250000 + 0 + 100000.50; the corrected 5000 is not in them.
    EXPECT_EQ(totalAt(t, 6), "350000.50");
    EXPECT_EQ(totalAt(t, 7), "HARTFORD CT 06103");
    EXPECT_EQ(totalAt(t, 10), "12-3456789");
    // On a form field 21 is the payee's city line; the totals page has no payee and uses the place
    // for the count.
    EXPECT_EQ(totalAt(t, 21), "Total No. of Records 3");
    // The negative amount counts with its sign: 1234.50 - 12.00 + 0 = 1222.50.
    EXPECT_EQ(totalAt(t, 26), "1222.50");
    for (int field : {1, 3, 8, 9, 11, 14, 15, 16, 17, 18, 20, 23, 24, 25, 27}) EXPECT_EQ(totalAt(t, field), " ") << field;

    // The null QString means no department, and the last false chooses the corrected forms. One
    // record matches, so a sheet with a single form and the totals page are expected.
    const print::PrintJob& corrected = printPayerCopy(screen, S, 3, true, QString(), false);
    ASSERT_EQ(corrected.pages.size(), 2u);
    ASSERT_EQ(corrected.pages[0].items.size(), size_t(FormFields));
    EXPECT_EQ(textAt(corrected.pages[0], 1), "X");
    EXPECT_EQ(textAt(corrected.pages[0], 3), "06302022");
    EXPECT_EQ(textAt(corrected.pages[0], 21), "TORONTO M5V 2T6");
    EXPECT_EQ(totalAt(corrected.pages.back(), 21), "Total No. of Records 1");

    // The department is typed in lower case and still finds ZED ZULU's two forms. Their gross
    // proceeds are 250000 and 0, so the total equals the first form's amount.
    const print::PrintJob& admn = printPayerCopy(screen, S, 1, true, QStringLiteral("admn"));
    ASSERT_EQ(admn.pages[0].items.size(), size_t(2 * FormFields));
    EXPECT_EQ(totalAt(admn.pages.back(), 21), "Total No. of Records 2");
    EXPECT_EQ(totalAt(admn.pages.back(), 6), "250000.00");
}

// ---- Form 1096 ----

// One payee's record, corrected or not, without a question.
TEST_F(SPrint, PerPayeeForm1096CountsTheShownRecordCorrectedOrNot) {
    auto& payee = payeeScreen(s1099(), 103);
    payee.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintPage& p = jobs[0].pages.at(0);
    EXPECT_EQ(p.items[9].text, "1");
    EXPECT_EQ(p.items[11].text, "5000.00");
    // The record has 7 in Amt_5, but that is not withheld tax and must not appear as such, so the
    // item stays blank.
    EXPECT_EQ(p.items[10].text, " ");
}

// ---- Per-payee copies ----

// ---- Mended faults and decisions ----

TEST_F(SPrint, RecordSourcesEmptiedWhileOpenPrintTheTotalsPageAndForm1096OnceWithNoRecords) {
    auto& screen = payerScreen(s1099());
    // Payer 99 has no rows, so both sources become empty while the screen stays open. A new record
    // source takes effect with Refresh(), which is why each one is followed by it.
    screen.Data1.setRecordSource(QStringLiteral("SELECT * FROM Payees WHERE PayerNo = 99"));
    screen.Data1.Refresh();
    screen.Data2.setRecordSource(QStringLiteral("SELECT * FROM Dollars WHERE PayerNo = 99"));
    screen.Data2.Refresh();
    const print::PrintJob& copies = printPayerCopy(screen, S, 3);
    ASSERT_EQ(copies.pages.size(), 1u);
    EXPECT_EQ(totalAt(copies.pages[0], 21), "Total No. of Records 0");
    EXPECT_EQ(totalAt(copies.pages[0], 6), " ");
    // The single job expected below means that the copy printed above has left the list, so
    // `copies` must not be read after this call.
    printPayer1096Of(screen, S);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    // The number of forms prints a zero, while a zero amount prints blank.
    EXPECT_EQ(jobs[0].pages[0].items[9].text, "0");
    EXPECT_EQ(jobs[0].pages[0].items[11].text, " ");
}

TEST_F(SPrint, PayeeTextsWithoutAValueAndABlankContactPhonePrintBlank) {
    exec("UPDATE Payees SET PayeeName2 = NULL, PayeeStr = NULL WHERE PayeeNo = 102");
    exec("UPDATE Dollars SET Trans_Desc = NULL, PayerAcct = NULL WHERE PayeeNo = 102");
    auto& screen = payerScreen(s1099());
    const print::PrintJob& job = printPayerCopy(screen, S, 3);
    // ALPHA ONE comes first in print order, so the default form 0 is the changed record. Both
    // lines of box 3, 15 and 16, come from Trans_Desc; 17 is the second name, 18 the street and 24
    // the account.
    for (int field : {15, 16, 17, 18, 24}) EXPECT_EQ(textAt(job.pages[0], field), " ") << field;
    printPayer1096Of(screen, S);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages[0].items[6].text, " ");   // the contact phone
    EXPECT_EQ(jobs[0].pages[0].items[16].text, " ");  // the fax
}

// The two ways of closing differ on purpose of the test: the window's close box leaves the
// selection hidden, while the Close button shows it. On the 1099-R screen both ways show it.
TEST_F(SPrint, TheScreensTakeTheirCaptionsAndOnlyCloseShowsThePrintSelection) {
    auto& screen = payerScreen(s1099());
    EXPECT_EQ(screen.Caption(), "Print Form 1099-S for this Payer");
    EXPECT_EQ(screen.DMWin2.Caption(), "Copy B for Transferor(s)");
    ui::Form* selection = ui::Forms::findByName(screens::frm1099PrintSelect);
    ASSERT_NE(selection, nullptr);
    screen.close();  // the window's close box
    settleEvents();
    EXPECT_EQ(ui::Forms::findByName(screens::frmPrint1099S), nullptr);
    EXPECT_FALSE(selection->isVisible());
    auto& again = payerScreen(s1099());
    again.cmdClose.Press();
    settleEvents();
    EXPECT_TRUE(selection->isVisible());
    auto& payee = payeeScreen(s1099(), 101);
    EXPECT_EQ(payee.Caption(), "Print Form 1099-S for this Payee");
    EXPECT_EQ(payee.DMWin4.Caption(), "Copy 1 for State Tax Dept");
}

// ---- Pictures ----

const std::vector<QString> SBoxes{"void", "corrected", "heading", "payer", "payer-tin", "recipient-tin",
                                  "recipient", "account", "box1", "box2", "box3", "box4", "box5", "box6",
                                  "omb", "title", "legend", "form"};
// The apostrophes are the typographic U+2019; a plain one would be a different text.
const std::vector<QString> SCaptions{
    "FILER\u2019S TIN", "TRANSFEROR\u2019S TIN", "Account or escrow number", "Date of closing", "Gross proceeds",
    "legal description", "Check here if the transferor received", "foreign person",
    "Buyer\u2019s part of real estate tax", "OMB No. 1545-0997", "Form 1099-S", "Proceeds From", "CORRECTED",
    "2022"};

// The position in the list is the field number, starting at 0, the heading of the totals page:
// entry 6 is box2 and entry 26 is box6. The order is that of the fields, not of the boxes, so box4
// appears at 19 and again at 23.
const auto sBoxOf = boxesByField({"heading", "corrected", "payer", "box1", "payer", "payer", "box2",
                                    "payer", "payer", "box2", "payer-tin", "recipient-tin", "box3", "box3",
                                    "recipient", "box3", "box3", "recipient", "recipient", "box4", "box5",
                                    "recipient", "box5", "box4", "account", "account", "box6", "box6"});

// A plain TEST is enough, as the drawings need no database or screen. Copy B is checked as a
// recipient sheet and the other two as three forms on a page, with a CORRECTED or a VOID box to
// match.
TEST(SPictures, EveryCopyIsAWholeFormWithItsBoxes) {
    const std::vector<CopyDrawing> copies{
        {"1099SB22", RecipientSheet, {"Copy B", "For Transferor", "CORRECTED (if checked)"}},
        {"1099SC22", printing::ThreeUp, {"Copy C", "For Filer", "VOID"}},
        {"1099S122", printing::ThreeUp, {"Copy 1", "For State Tax Department", "VOID"}},
    };
    expectCopyDrawings(copies, SBoxes, SCaptions);
}

TEST_F(SPrint, EveryPrintedItemLiesInItsBoxOnThePicture) {
    // The red Copy A's bottom form prints the account line and box 6
    // lower on its stock than the sheet's regular thirds.
    expectThreeUpItemsInBoxes({sBoxOf, "type-1099-s", {}, {24, 26}, 8, 10});
}

// ---- The cases of the tests over every form type ----

struct SCases final : SPrint {
    // The empty body makes the class concrete, so that the shared tests can create it without
    // TEST_F.
    void TestBody() override {}
    static FormTypeCases cases();
};

// What copy `copy` prints of payer 1's forms.
std::vector<FormText> sCopyTexts(int copy) {
    // Builds the expected text of form n on the sheet. For form 1 the 40-character description is
    // cut into its first 20 characters and the next 19, then trimmed: "12 HARBOR VIEW ROAD" and
    // "LOT 7 BLOCK 12 N/Z". The final Q falls outside both.
    const auto at = [copy](int n, int field, const char* text) { return threeUpText(copy, n, field, text); };
    std::vector<FormText> t = {
        // ALPHA ONE: an EIN, a description of 20 characters.
        at(0, 1, " "), at(0, 2, "ACME SUPPLY"), at(0, 3, "12312022"), at(0, 6, "100000.50"),
        at(0, 7, "HARTFORD CT 06103"), at(0, 8, "860 555-1234"), at(0, 10, "12-3456789"),
        at(0, 11, "22-2334444"), at(0, 14, "ALPHA ONE"), at(0, 15, "1 DOCK STREET BOSTON"), at(0, 16, " "),
        at(0, 21, "BOSTON MA 12345-6789"), at(0, 26, " "),
        // ZED ZULU: the date of closing as MMDDYYYY, box 3 in two lines, box 4.
        at(1, 3, "03052022"), at(1, 11, copy == 2 ? "XXX-XX-3333" : "111-22-3333"),
        at(1, 15, "12 HARBOR VIEW ROAD"), at(1, 16, "LOT 7 BLOCK 12 N/Z"), at(1, 20, " "), at(1, 23, "X"),
        at(1, 24, "ESC-9"), at(1, 26, "1234.50"),
        // No date, no gross proceeds, box 5 but not box 4 (a lower-case y).
        at(2, 3, " "), at(2, 6, " "), at(2, 15, "LOT 9"), at(2, 20, "X"), at(2, 23, " "), at(2, 26, "-12.00"),
    };
    // ZED ZULU's first form has a value for nearly all its boxes, so the fields left here must be
    // blank even on a well-filled record.
    for (int field : {9, 12, 13, 19, 22, 25, 27}) t.push_back(at(1, field, " "));
    return t;
}

// Fills in the 1099-S expectations for the tests shared by the form types. Their per-payee second
// drawing of Copy B is lowered by 7.2 + 0.166 = 7.366, the same distance as in the payer's run.
FormTypeCases SCases::cases() {
    FormTypeCases c;
    c.fixture = fixtureOf<SCases>();
    c.noRecord = {{1, 2, 3, 4, 5}, "Print Form 1099-S for this Payee", {}, {},
                  // A printed copy moves the payee screen no more than a refused one.
                  [](FormPrintFixture& f, f1099::FormPrintScreen& screen, f1099::AmountScreen& amounts) {
                      auto& s = static_cast<SCases&>(f);
                      auto& payees = ui::Forms::get<f1099::entrytest::PayeeStandIn>();
                      // The row is noted before printing because the test is about the payee
                      // screen's position, not about the printed copy.
                      const int payeeRow = payees.datPayees.Recordset().AbsolutePosition();
                      // With a current amount record again, the copy is printed instead of being
                      // refused for want of a record.
                      amounts.datDollars.Recordset().MoveFirst();
                      s.printPayeeCopy(screen, 3);
                      EXPECT_EQ(payees.datPayees.Recordset().AbsolutePosition(), payeeRow);
                  }};
    // Copy 5 stands for Form 1096, whose items are counted from 0, so item 7 is the payer's TIN.
    c.givenPayer = {{},
                    {{.copy = 3, .forms = {{0, 0, 2, "ACME SUPPLY"}}, .items = {{-1, 21, "Total No. of Records 3"}}},
                     {.copy = 5, .items = {{0, 7, "12-3456789"}}}}};
    // The function is handed over so that it can be asked for each copy's texts; the one that
    // depends on the copy is the SSN, truncated on Copy B.
    c.copyTexts = everyThreeUpCopy(&sCopyTexts);
    // Box 5 the gross proceeds; then the corrected forms, and the corrected
    // forms of a department that has none.
    c.form1096 = Form1096Case{{},
                              {"Print Transmittal Form 1096 for Form 1099-S", "1099divc.tfl",
                               {" ", "ACME SUPPLY", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", " ",
                                "12-3456789", " ", "3", " ", "350000.50", "X", "PAT JONES", "OWNER", "jo@acme.test",
                                " ", " "},
                               0.13,
                               {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.75, 6.2, 4.12, 1.3, 5.3,
                                0.63, 3.4, 7.49},
                               {0.3, 1.33, 1.49, 1.85, 2.33, 2.66, 2.66, 3.34, 3.34, 3.34, 3.34, 3.34, 4.72, 5.97,
                                5.97, 3.01, 3.01, 3.49},
                               1e-9},
                              {{{}, {}, false, {{9, "1"}, {10, " "}, {11, "5000.00"}}},
                               {{}, "SALE", false, {{9, "0"}, {10, " "}, {11, " "}}}}};
    // ZED ZULU's first form: two-digit years, truncated SSNs; Copy B drawn
    // twice. Copy C's boxes 6 and 5 stand where the per-payee table puts them.
    c.payeeCopies = PayeeCopiesCase{
        .payeeNo = 101,
        .copies = {{1, "Print Federal Copy A of Form 1099-S", "NECA22.wmf", 0.1},
                   {2, "Print Transferor's Copy B of Form 1099-S", "1099SB22.wmf", 0.1},
                   {3, "Print Filer's Copy C of Form 1099-S", "1099SC22.wmf", 0.1},
                   {4, "Print State Copy 1 or  Extra File Copy of Form 1099-S", "1099S122.wmf", 0.1}},
        .templateFile = "1099SC.TFL",
        .how = {.count = FormFields, .tolerance = 1e-9},
        .runs = {.twoDigitYear = true, .secondDy = 7.2 + 0.166},
        .texts = {" ", "ACME SUPPLY", "03052022", " ", "1 MAIN ST", "250000.00", "HARTFORD CT 06103", "860 555-1234",
                  " ", "12-3456789", "111-22-3333", " ", " ", "ZED ZULU", "12 HARBOR VIEW ROAD",
                  "LOT 7 BLOCK 12 N/Z", "C/O BOOKS", "9 OAK AVE", " ", " ", "ALBANY NY 12345", " ", "X", "ESC-9",
                  " ", "1234.50", " "},
        .copyTexts = {{2, 11, "XXX-XX-3333"}},
        .places = {{3, 26, NAN, 3.24, 1e-9}, {3, 20, NAN, 2.8, 1e-9}},
        // The per-payee Copy A of four-digit years: box 6 at Y 3.18 + 0.1, box 4 at X 6.49.
        .more =
            [](FormPrintFixture& f, f1099::FormPrintScreen& screen) {
                auto& s = static_cast<SCases&>(f);
                const print::PrintJob& a = s.printPayeeCopy(screen, 1, false);
                // Stops the lambda before pages[0] is read if nothing was printed. ASSERT macros
                // return without a value, so the lambda must stay void.
                ASSERT_FALSE(a.pages.empty());
                EXPECT_EQ(a.pages[0].picture, "99NECA22.wmf");
                EXPECT_NEAR(s.itemAt(a.pages[0], 26).top, 3.28, 1e-9);
                EXPECT_DOUBLE_EQ(s.itemAt(a.pages[0], 23).left, 6.49);
                // Box 4's row is 2.36 in this table, plus the per-payee offset 0.1.
                EXPECT_NEAR(s.itemAt(a.pages[0], 23).top, 2.46, 1e-9);
            },
    };
    // ALPHA ONE without a ZIP, ZED ZULU's of seven digits: Copy C, and ZED ZULU's own Copy 1.
    c.zip = ZipCase{{"UPDATE Payees SET PayeeZip = '' WHERE PayeeNo = 102",
                     "UPDATE Payees SET PayeeZip = '1234567' WHERE PayeeNo = 101"},
                    {{.copy = 3, .forms = {{0, 0, 21, "BOSTON MA "}, {0, 1, 21, "ALBANY NY 1234567"}}}},
                    {{.payeeNo = 101, .copy = 4, .forms = {{0, 0, 21, "ALBANY NY 1234567"}}}}};
    return c;
}

// Registered under the value that the FormNo column holds for this form. It happens during static
// initialisation, so only the function's address is passed and no case is built yet.
const bool registered = registerFormTypeCases("S", &SCases::cases);

}  // namespace
}  // namespace tw::test
