// The 1099-PATR copies, the Payer's Report Totals page and Form 1096, per
// payer and per payee, as the print jobs record them.
#include "CoopTuitionPrintFixture.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

using f1099::PrintRoutine;

// The place table of this form, passed explicitly when a screen is opened, since the fixture is
// not tied to one table.
const f1099::FormPrintConfig& patr() { return printConfig<f1099::form1099patr::place>(); }

// A form draws fields 1 to 29, the totals page fields 0 to 28.
constexpr int FormFields = 29;

class PatrPrint : public CoopTuitionPrintFixture {
protected:
    // The base fixture is handed the 1099-PATR form here, so the tests below can open a payer
    // screen without naming it.
    PatrPrint() : CoopTuitionPrintFixture(patrForm()) {}
};

TEST_F(PatrPrint, EveryCopyPlacesItsFormsThreeASheetAndCopyBOneASheetDrawnTwice) {
    // Three originals: one sheet of three forms (Copy B three sheets), then
    // the totals page of fields 0 to 28.
    auto& screen = payerScreen();
    // Each copy's three slots: the sheet's offset and the copy's together.
    const std::vector<SheetCopy> copies{
        {1, "Print Federal Copy A of Form 1099-PATR", "99NECA22.wmf", {0.12, 3.63 + 0.145, 7.26 + 0.196}, 2},
        {2, "Print Recipient's Copy B of Form 1099-PATR", "99Patb22.wmf", {0.12, 0, 0}, 4},
        {3, "Print Payer's Copy C of Form 1099-PATR", "99Patc22.wmf", {0.12, 3.63 + 0.1, 7.26 + 0.1}, 2},
        {4, "Print State Copy 1 or Extra File Copy of Form 1099-PATR", "99Pat122.wmf", {0.12, 3.63 + 0.1, 7.26 + 0.1}, 2}};
    // Each SheetCopy row ends with its page count: three forms share one sheet, plus the totals
    // page, which makes 2, while Copy B needs three sheets and so 4. Copy B uses only the first of
    // its three slots. FormFields appears twice because both a form and the totals page hold 29
    // items, the first from field 1 and the second from field 0. The tolerance absorbs rounding in
    // sums such as 3.63 + 0.145.
    expectSheetCopies(
        screen, copies,
        {"1099PATC.TFL", "1099PATC.TFL", {.count = FormFields, .tolerance = 1e-9}, FormFields, false},
        [&](const SheetCopy& c, const print::PrintJob& job) {
            if (c.copy == 1) {
                // Box 1 of the bottom form; the payee's lines stand higher on the red Copy A.
                EXPECT_DOUBLE_EQ(itemOf(job.pages[0], 3, 2).left, 4.1);
                // The row's own 0.66 plus the third slot's 7.26 + 0.196 gives 8.116.
                EXPECT_NEAR(itemOf(job.pages[0], 3, 2).top, 8.116, 1e-9);
                // Pairs of field number and height before the offset of 0.12. The field is stored
                // as a double to share the array with the height, hence the cast where it is used.
                const double payeeLines[][2] = {{14, 1.94}, {17, 2.1}, {18, 2.47}, {21, 2.82}};
                for (const auto& [field, y] : payeeLines) EXPECT_NEAR(itemOf(job.pages[0], int(field)).top, y + 0.12, 1e-9);
            }
            if (c.copy == 3) {
                // Fields 14 and 17 stand 0.21 and 0.26 lower than on Copy A, so the two copies
                // need separate rows in the place table.
                const double payeeLines[][2] = {{14, 2.15}, {17, 2.36}, {18, 2.54}, {21, 2.72}};
                for (const auto& [field, y] : payeeLines) EXPECT_NEAR(itemOf(job.pages[0], int(field)).top, y + 0.12, 1e-9);
            }
        });
}

TEST_F(PatrPrint, FiltersChooseTheFormsByDepartmentAndCorrection) {
    auto& screen = payerScreen();
    // SALES is cut to SALE, which finds ALPHA ONE. The false in the last row selects corrected
    // forms instead of originals. The 21 and the text after it say where the totals page gives the
    // record count, which must agree with the number of names.
    expectFilters(screen,
                  {
                      {"a department asked in lower case", "admn", true, 4, {}, {"ZED ZULU", "ZED ZULU"}},
                      {"a department cut to four characters", "SALES", true, 4, {}, {"ALPHA ONE"}},
                      {"a department no payee has", "NONE", true, 4, {}, {}},
                      {"corrected forms only", "", false, 4, {}, {"MID PERSON"}},
                  },
                  21, "Total No. of Records ");
    // The corrected form carries its mark and its foreign city line.
    jobs.clear();
    {
        ScriptedDialogs d;
        // An empty department leaves all departments in; false asks for the corrected forms.
        departmentAndOriginalsOf(d, "1099-PATR", QString(), false);
        screen.DMWin3.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(textOf(jobs[0].pages[0], 1), "X");
    EXPECT_EQ(textOf(jobs[0].pages[0], 21), "TORONTO ");
    // The single corrected form takes one sheet, so pages[1] is the totals page and its sum is
    // that form's own 50.00.
    EXPECT_EQ(totalAt(jobs[0].pages[1], 3), "50.00");
}

TEST_F(PatrPrint, PerPayeeForm1096ReportsTheShownRecordAlone) {
    auto& screen = payeeScreen(patr(), 101);
    screen.DMWin5.click();  // no question
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Print Transmittal Form 1096 for Form 1099-PATR");
    const print::PrintPage& p = jobs[0].pages.at(0);
    ASSERT_EQ(p.items.size(), 18u);
    // One form, its 12.00 withheld, and box 1, 2 and 5 amounts of 100.00 + 20.50 + 3.25 = 123.75.
    // ZED ZULU's second form is left out, although it belongs to the same payee.
    expect1096Sums(p, "1", "12.00", "123.75");
    // Item 17 begins 0.04 further left than on the payer's Form 1096, where it stands at 7.48; its
    // height is the same, 3.44 + 0.13 = 3.57.
    EXPECT_DOUBLE_EQ(p.items[17].left, 7.44);
    EXPECT_NEAR(p.items[17].top, 3.57, 1e-9);
    EXPECT_NEAR(p.items[12].top, 4.85, 1e-9);
}

TEST_F(PatrPrint, ThePerPayeeFormPrintsACorrectedRecordWithItsMark) {
    auto& screen = payeeScreen(patr(), 103);
    screen.DMWin3.click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(textOf(jobs[0].pages.at(0), 1), "X");
    // The corrected amount prints on the form and, further down, is also the total of the Form
    // 1096 made from the same screen: the per-payee run does not filter corrected records out.
    EXPECT_EQ(textOf(jobs[0].pages.at(0), 3), "50.00");
    EXPECT_EQ(textOf(jobs[0].pages.at(0), 21), "TORONTO ");
    jobs.clear();
    screen.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages.at(0).items.at(9).text, "1");
    EXPECT_EQ(jobs[0].pages.at(0).items.at(11).text, "50.00");
}

TEST_F(PatrPrint, CopyAPrintsOverTheThreeUpYearPicture) {
    auto& screen = payerScreen(patr());
    {
        ScriptedDialogs d;  // no year question
        // These are the only answers scripted. A year question would find none, unlike on Copy A
        // of the 1099-OID, where the digits are asked for.
        departmentAndOriginalsOf(d, "1099-PATR");
        screen.DMWin1.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    // The form page and the totals page lie over the same picture.
    EXPECT_EQ(jobs[0].pages.front().picture, "99NECA22.wmf");
    EXPECT_EQ(jobs[0].pages.back().picture, "99NECA22.wmf");
}

// ---- Mended faults ----

TEST_F(PatrPrint, EmptiedRecordSourcesPrintTheTotalsPageAndForm1096OnceWithNoForms) {
    auto& screen = payerScreen(patr());
    // Payer 99 has no rows; the refreshes empty both record sets behind a screen that opened with
    // data.
    screen.Data1.setRecordSource(QStringLiteral("SELECT * FROM Payees WHERE PayerNo = 99"));
    screen.Data1.Refresh();
    screen.Data2.setRecordSource(QStringLiteral("SELECT * FROM Dollars WHERE PayerNo = 99"));
    screen.Data2.Refresh();
    // Each click gets a fresh script, because both runs ask for the department and the kind of
    // forms. The jobs pile up in click order: Copy 1 first, then Form 1096.
    for (print::DMWin* b : {&screen.DMWin4, &screen.DMWin5}) {
        ScriptedDialogs d;
        departmentAndOriginalsOf(d, "1099-PATR");
        b->click();
    }
    ASSERT_EQ(jobs.size(), 2u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    // The count prints as 0, but an amount without records prints as a blank; the same holds for
    // items 9 and 11 of Form 1096 below.
    EXPECT_EQ(totalAt(jobs[0].pages[0], 21), "Total No. of Records 0");
    EXPECT_EQ(totalAt(jobs[0].pages[0], 3), " ");
    ASSERT_EQ(jobs[1].pages.size(), 1u);
    EXPECT_EQ(jobs[1].pages[0].items.at(9).text, "0");
    EXPECT_EQ(jobs[1].pages[0].items.at(11).text, " ");
}

TEST_F(PatrPrint, PayeeTextsWithoutAValuePrintBlank) {
    // Both updates run before the screen opens, so that it loads the nulls. Only text columns are
    // emptied: a null amount is an error, which the nullAmount case covers, while a null text has
    // to print as a blank.
    exec("UPDATE Payees SET PayeeName2 = NULL, PayeeStr = NULL, PayeeCity = NULL, PayeeState = NULL, "
         "PayeeZip = NULL, Ctry_Code = NULL, PayeeTaxId = NULL WHERE PayeeNo = 102");
    exec("UPDATE Dollars SET PayerAcct = NULL WHERE PayeeNo = 102");
    auto& screen = payerScreen(patr());
    {
        ScriptedDialogs d;
        // Department SALE brings up payee 102 as the first form on the sheet, which is where
        // textOf looks by default.
        departmentAndOriginalsOf(d, "1099-PATR", "SALE");
        screen.DMWin3.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintPage& p = jobs[0].pages[0];
    // In order: the recipient's TIN, the two lines below the name, and the account number.
    for (int field : {11, 17, 18, 24}) EXPECT_EQ(textOf(p, field), " ") << field;
    EXPECT_EQ(textOf(p, 21), " ");  // a foreign address of nothing: the blank before the (empty) rest
}

// ---- The cases of the tests over every form type ----

struct PatrCases final : PatrPrint {
    // Makes the struct concrete, since GoogleTest leaves TestBody pure virtual; fixtureOf can then
    // create it without a TEST_F.
    void TestBody() override {}
    static FormTypeCases cases();
};

// Expected values for the tests shared by the form types. Form texts are given as page, form on
// the page, field and text, and page -1 means the last page. The payer's Form 1096 total is boxes
// 1, 2, 3 and 5: 1234667.89 + 20.50 + .75 + 3.25 = 1234692.39.
FormTypeCases PatrCases::cases() {
    FormTypeCases c;
    c.fixture = fixtureOf<PatrCases>();
    c.noRecord = {{1, 2, 5}, "Print Form 1099-PATR for this Payee"};
    c.screens = ScreensCase{"Print Form 1099-PATR for this Payer",
                            {{1, {}, "Print Federal Copy A of Form 1099-PATR for this Payer"}},
                            "Print Form 1099-PATR for this Payee",
                            {{6, {}, "Close this screen and return to Payee's dollar data entry screen."}}};
    // Copy 5 is Form 1096, whose items are numbered from 0: item 1 is the payer's name and item 7
    // its TIN.
    c.givenPayer = {{},
                    {{.copy = 3, .forms = {{0, 0, 2, "ACME COOP"}}, .items = {{-1, 21, "Total No. of Records 3"}}},
                     {.copy = 5, .items = {{0, 1, "ACME COOP"}, {0, 7, "12-3456789"}}}}};
    // Copy B, each item drawn twice: ALPHA ONE, ZED ZULU's two forms.
    const std::vector<FormText> copyB = {
        {0, 0, 1, " "},           {0, 0, 2, "ACME COOP"},     {0, 0, 3, "1234567.89"},
        {0, 0, 4, " "},           {0, 0, 5, "1 MAIN ST"},     {0, 0, 7, "HARTFORD CT 06103"},
        {0, 0, 8, "860 555-1234"}, {0, 0, 10, "12-3456789"},  {0, 0, 11, "22-2334444"},
        {0, 0, 14, "ALPHA ONE"},  {0, 0, 17, " "},            {0, 0, 18, "9 OAK AVE"},
        {0, 0, 21, "BOSTON MA 12345-6789"}, {0, 0, 24, " "},  {0, 0, 29, " "},
        {1, 0, 3, "100.00"},      {1, 0, 6, "20.50"},         {1, 0, 11, "XXX-XX-3333"},
        {1, 0, 12, "12.00"},      {1, 0, 15, "3.25"},         {1, 0, 21, "ALBANY NY 12345"},
        {1, 0, 24, "AC-1"},       {1, 0, 25, " "},  // the second TIN notice never on Copy B
        {1, 0, 26, "-7.50"},      {1, 0, 29, "X"},            {1, 0, 13, " "},
        {1, 0, 27, " "},
        {2, 0, 3, " "},           {2, 0, 9, ".75"},           {2, 0, 16, "11.00"},
        {2, 0, 19, "1000.00"},    {2, 0, 20, "5.00"},         {2, 0, 22, "6.00"},
        {2, 0, 23, "7.00"},       {2, 0, 28, "12.00"},        {2, 0, 29, " "},
    };
    // Copy B puts one form on a sheet, so its rows change the page and keep form 0; Copy C puts
    // the forms on one sheet, so its rows keep page 0 and change the form.
    c.copyTexts = std::vector<PayerRun>{
        {.copy = 2, .pages = 4, .drawings = 2, .forms = copyB,
         // The second recipient copy carries the same texts.
         .more = [](FormPrintFixture& f, const print::PrintJob& job) {
             // The shared test passes the base type. The cast holds because c.fixture above
             // creates a PatrCases, and itemOf is reached through that type.
             const auto& p = static_cast<PatrCases&>(f);
             // Page 1 is ZED ZULU's first form, which has more filled fields to compare than a
             // mostly blank one.
             const print::PrintPage& zed = job.pages.at(1);
             // The last argument of itemOf selects the second drawing, so each field is compared
             // between the two recipient copies on the sheet.
             for (int field = 1; field <= FormFields; ++field)
                 EXPECT_EQ(p.itemOf(zed, field, 0, true, true).text, p.itemOf(zed, field, 0, true).text) << field;
         }},
        // Copy C: the second TIN notice, the whole SSN, no truncation question.
        {.copy = 3, .forms = {{0, 1, 11, "111-22-3333"}, {0, 1, 25, "X"}, {0, 2, 25, "X"}, {0, 0, 25, " "}}},
    };
    // FormNo '7' limits the change to payee 102's 1099-PATR row. The expected message names the
    // column, Amt_5, and the number 15, which is also the field that box 5 prints in.
    c.nullAmount = NullAmountCase{"UPDATE Dollars SET Amt_5 = NULL WHERE PayeeNo = 102 AND FormNo = '7'",
                                  {{3, true, "Error # 94 Invalid use of Null at Amt_5 Case = 15"}}};
    // Copy C's totals page.
    c.totals = TotalsCase{{}, FormFields, {{3, true, {
        {0, "Payer's Report Totals"}, {2, "ACME COOP"}, {3, "1234667.89"}, {5, "1 MAIN ST"},
        {6, "20.50"}, {7, "HARTFORD CT 06103"}, {9, ".75"}, {10, "12-3456789"},
        {12, "12.00"}, {15, "3.25"}, {16, "11.00"}, {19, "1000.00"}, {20, "5.00"},
        {21, "Total No. of Records 3"}, {22, "6.00"}, {23, "7.00"}, {26, "-7.50"},
        {28, "12.00"}}}}};
    // Box 5: boxes 1, 2, 3 and 5 of the three originals. Then the corrected
    // forms of a department: none, so 0 forms and blank boxes.
    c.form1096 = Form1096Case{
        {},
        {"Print Transmittal Form 1096 for Form 1099-PATR", "1099divc.tfl",
         {" ", "ACME COOP", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", "860 555-0000", "12-3456789", " ", "3",
          "12.00", "1234692.39", "X", "PAT JONES", "OWNER", "jo@acme.test", "860 555-9999", " "},
         0.13,
         {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.75, 6.2, 2.37, 1.3, 5.3, 0.63, 3.4, 7.48},
         {0.3, 1.32, 1.48, 1.83, 2.3, 2.63, 2.63, 3.3, 3.3, 3.3, 3.3, 3.3, 4.72, 5.97, 5.97, 2.97, 2.97, 3.44},
         1e-9},
        {{{}, "SALE", false, {{9, "0"}, {10, " "}, {11, " "}}}}};
    // ZED ZULU's first form; Copy B drawn twice. Boxes 2, 3, 6 and 7 stand
    // lower than on the per-payer copies.
    c.payeeCopies = PayeeCopiesCase{
        .payeeNo = 101,
        .copies = {{1, "Print Federal Copy A of Form 1099-PATR", "99NECA22.wmf", 0.1},
                   {2, "Print Recipient's Copy B of Form 1099-PATR", "99Patb22.wmf", 0.1},
                   {3, "Print Payer's Copy C of Form 1099-PATR", "99Patc22.wmf", 0.1},
                   {4, "Print State Copy 1 or Extra File Copy of Form 1099-PATR", "99Pat122.wmf", 0.1}},
        .templateFile = "1099PATC.TFL",
        .how = {.count = FormFields, .tolerance = 1e-9},
        .runs = {.secondDy = 7.2 + 0.166, .templateCase = false},
        .texts = {" ", "ACME COOP", "100.00", " ", "1 MAIN ST", "20.50", "HARTFORD CT 06103", "860 555-1234", " ",
                  "12-3456789", "111-22-3333", "12.00", " ", "ZED ZULU", "3.25", " ", " ", "9 OAK AVE", " ", " ",
                  "ALBANY NY 12345", " ", " ", "AC-1", "X", "-7.50", " ", " ", "X"},
        .copyTexts = {{2, 11, "XXX-XX-3333"}, {2, 25, " "}},
        .places = {{0, 6, NAN, 1.01 + 0.1, 1e-9}, {0, 9, NAN, 1.34 + 0.1, 1e-9}, {0, 16, NAN, 2.19 + 0.1, 1e-9},
                   {0, 19, NAN, 2.19 + 0.1, 1e-9}},
    };
    // ZED ZULU's ZIP of four digits, on both of his forms of department ADMN and on his own Copy 1.
    c.zip = ZipCase{{"UPDATE Payees SET PayeeZip = '1234' WHERE PayeeNo = 101"},
                    {{.copy = 3, .department = "ADMN", .forms = {{0, 0, 21, "ALBANY NY 1234"}, {0, 1, 21, "ALBANY NY 1234"}}}},
                    {{.payeeNo = 101, .copy = 4, .forms = {{0, 0, 21, "ALBANY NY 1234"}}}}};
    return c;
}

// The initializer does the work: it runs before main and adds the cases under the key 7, the
// FormNo that this form's Dollars rows carry. The name is local to this file, so the other test
// files can use it too.
const bool registered = registerFormTypeCases("7", &PatrCases::cases);

}  // namespace
}  // namespace tw::test
