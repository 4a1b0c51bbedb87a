// The 1099-OID copies, the recipients' Copy B and Copy 2 pages, the Payer's
// Report Totals page and Form 1096, per payer and per payee, as the print
// jobs record them.
#include "OidPrintFixture.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

using f1099::PrintRoutine;

// Field 32 is the year, which is why a recipient page has one field fewer. A totals page also
// draws field 0, its title, so it holds 33 items after these copies and 32 after the recipient
// run.
constexpr int FormFields = 32;       // fields 1 to 32 a form of Copies A, C and 1
constexpr int RecipientFields = 31;  // fields 1 to 31 a Copy B or Copy 2 page

// Every item of form `form` lies at its row's place plus `dy`.
void expectPlaced(const print::PrintPage& page, PrintRoutine r, int copy, int form, double dy, int perForm) {
    // The qualified name is needed: inside this function a plain expectPlaced would find this
    // wrapper first, which hides the shared helper of the same name. The wrapper fixes the
    // 1099-OID place table and passes perForm on as the number of items that make up one form.
    test::expectPlaced(printConfig<f1099::form1099oid::place>(), page, r, copy, form, dy, {.count = perForm});
}

// Adds nothing to the fixture; it names the suite and is the base from which OidCases builds its
// own instance.
class OidPrint : public OidPrintFixture {};

TEST_F(OidPrint, CopiesACAnd1PrintTwoFormsASheetAndTheTotalsPage) {
    // upper and lower are the vertical offsets of the two forms on a sheet. The lower form stands
    // at 5.64 on Copy A and at 5.61 on the other two, so the copies cannot share one offset.
    // Titles and file names are compared exactly, with their mixed case and the double space in
    // Copy 1's title.
    const struct {
        int copy;
        const char* title;
        const char* picture;
        const char* totalsPicture;
        double upper, lower;
    } cases[] = {
        {1, "Print Federal Copy A of Form 1099-OID", "", "DIVA22.wmf", 0.12, 5.5 + 0.14},
        {3, "Print Filer's Copy C of Form 1099-OID", "99OIDC22.wmf", "99oidC22.wmf", 0.12, 5.5 + 0.11},
        {4, "Print the State Copy 1 or  Extra File Copy of Form 1099-OID", "99OID122.wmf", "99oid122.wmf", 0.12,
         5.5 + 0.11},
    };
    auto& screen = payerScreen();
    // Indexed by copy number less one. Copy 2's slot is null because the recipient run has its own
    // test; a row for copy 2 added to cases would dereference that null.
    print::DMWin* buttons[] = {&screen.DMWin1, nullptr, &screen.DMWin3, &screen.DMWin4};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginals(d);
            // The answer true asks for the two-digit year, which the checks on field 32 below
            // expect.
            if (c.copy == 1) yearDigits(d, true);
            if (c.copy == 4) allStates(d);
            buttons[c.copy - 1]->click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        // job and the page references taken from it point into jobs, so they hold only until the
        // next jobs.clear().
        const print::PrintJob& job = jobs[0];
        EXPECT_EQ(job.title, c.title);
        // Three originals: two on page 1, one on page 2, the totals on page 3.
        ASSERT_EQ(job.pages.size(), 3u);
        for (size_t p = 0; p < 3; ++p) EXPECT_EQ(job.pages[p].name, "Page " + QString::number(p + 1));
        for (size_t p = 0; p < 2; ++p) {
            EXPECT_EQ(job.pages[p].templateFile, "1099divc.TFL");
            EXPECT_EQ(job.pages[p].picture, c.picture);
        }
        EXPECT_EQ(job.pages[2].templateFile, "1099divC.TFL");
        EXPECT_EQ(job.pages[2].picture, c.totalsPicture);
        // The first sheet carries 2 * 32 = 64 items. The second carries 32: its empty lower half
        // adds no items, not even blank ones.
        ASSERT_EQ(job.pages[0].items.size(), size_t(2 * FormFields));
        ASSERT_EQ(job.pages[1].items.size(), size_t(FormFields));
        expectPlaced(job.pages[0], PrintRoutine::PerPayer, c.copy, 0, c.upper, FormFields);
        expectPlaced(job.pages[0], PrintRoutine::PerPayer, c.copy, 1, c.lower, FormFields);
        expectPlaced(job.pages[1], PrintRoutine::PerPayer, c.copy, 0, c.upper, FormFields);
        const print::PrintPage& totals = job.pages[2];
        ASSERT_EQ(totals.items.size(), 33u);
        // The totals page uses the same table of places as the forms but an offset of 0.1 instead
        // of 0.12. It starts with field 0, so here the item index equals the field number, while
        // on a form page field n is item n - 1.
        for (int field = 0; field <= 32; ++field) {
            const auto p =
                f1099::fieldPosition(test::rowOf(printConfig<f1099::form1099oid::place>(), PrintRoutine::PerPayer, field, c.copy), c.copy);
            EXPECT_DOUBLE_EQ(totals.items[size_t(field)].left, p.x) << field;
            EXPECT_NEAR(totals.items[size_t(field)].top, p.y + 0.1, 1e-12) << field;
        }
        // The year: on Copy A only, as text in field 32.
        const print::PrintItem& year = job.pages[0].items[31];
        // The short year is two blanks and two digits. On the copies without a year the field
        // still prints, as a single blank, which keeps the item count at 32.
        EXPECT_EQ(year.text, c.copy == 1 ? "  22" : " ");
        EXPECT_EQ(totalAt(totals, 32), c.copy == 1 ? "  22" : " ");
        if (c.copy == 1) {
            // The top includes the sheet offset: the row's own 1.68 plus 0.12 gives 1.80.
            EXPECT_DOUBLE_EQ(year.left, 5.6);
            EXPECT_NEAR(year.top, 1.80, 1e-12);
        }
    }
    // The four-digit year and its totals picture.
    jobs.clear();
    {
        ScriptedDialogs d;
        departmentAndOriginals(d);
        yearDigits(d, false);
        screen.DMWin1.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages[0].picture, "");
    // The longer year changes the picture of the totals page only, from DIVA22.wmf to
    // 99DivA22.wmf; the form pages still have none.
    EXPECT_EQ(jobs[0].pages.back().picture, "99DivA22.wmf");
    EXPECT_EQ(textAt(jobs[0].pages[0], 32), "2022");
    EXPECT_EQ(totalAt(jobs[0].pages.back(), 32), "2022");
}

TEST_F(OidPrint, FormFieldsCarryTheRecordsTexts) {
    auto& screen = payerScreen();
    // The two copies differ in one expected text, the second TIN notice in field 25, so they share
    // the table below and copyC decides that entry.
    const struct {
        print::DMWin* button;
        int copy;
    } runs[] = {{&screen.DMWin3, 3}, {&screen.DMWin4, 4}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.copy);
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginals(d);
            if (run.copy == 4) allStates(d);
            run.button->click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        // Records print in the order ALPHA ONE, then ZED ZULU's two forms, so p1 holds the first
        // two and p2 only ZED ZULU's second, always as form 0.
        const print::PrintPage& p1 = jobs[0].pages[0];
        const print::PrintPage& p2 = jobs[0].pages[1];
        const bool copyC = run.copy == 3;
        // ALPHA ONE (upper), ZED ZULU's two forms (lower, then page 2).
        const std::vector<std::tuple<const print::PrintPage*, int, int, QString>> expected = {
            {&p1, 0, 1, " "},
            {&p1, 0, 2, "ACME SUPPLY"},
            {&p1, 0, 3, "1000.00"},
            {&p1, 0, 4, " "},
            {&p1, 0, 5, "1 MAIN ST"},
            {&p1, 0, 6, "50.00"},
            {&p1, 0, 7, "HARTFORD CT 06103"},  // the payer ZIP's first five digits
            {&p1, 0, 8, "860 555-1234"},
            {&p1, 0, 9, "7.00"},
            {&p1, 0, 10, "12-3456789"},
            {&p1, 0, 11, "22-2334444"},
            {&p1, 0, 12, " "},
            {&p1, 0, 14, "ALPHA ONE"},
            {&p1, 0, 15, " "},
            {&p1, 0, 17, " "},
            {&p1, 0, 18, "9 OAK AVE"},
            {&p1, 0, 19, "234.50"},
            {&p1, 0, 20, "8.00"},
            {&p1, 0, 21, "BOSTON MA 12345-6789"},
            {&p1, 0, 23, "9.00"},
            {&p1, 0, 24, " "},
            {&p1, 0, 26, "MA"},
            {&p1, 0, 27, "1"},
            {&p1, 0, 28, "1.00"},
            {&p1, 0, 29, "X"},
            {&p1, 1, 3, "100.00"},
            {&p1, 1, 11, "111-22-3333"},  // never truncated on these copies
            {&p1, 1, 12, "10.00"},
            {&p1, 1, 15, "CUSIP 912828XY1 NOTE"},
            {&p1, 1, 16, "SERIES A 2022 BOND"},
            {&p1, 1, 21, "ALBANY NY 1234"},  // a 4-digit ZIP keeps its city line
            {&p1, 1, 24, "AC-1"},
            {&p1, 1, 25, copyC ? "X" : " "},  // the 2nd TIN notice on Copies A and C only
            {&p1, 1, 26, "NY"},
            {&p1, 1, 27, "987654321"},
            {&p1, 1, 28, "5.00"},
            {&p2, 0, 22, "1234567.80"},
            {&p2, 0, 30, ".50"},
            {&p2, 0, 31, "-12.00"},
            {&p2, 0, 26, "CT"},
            {&p2, 0, 27, "123456789012"},
            {&p2, 0, 16, " "},
        };
        // Each row is page, form on the page, field and text; form 1 is the lower half of the
        // sheet.
        for (const auto& [page, form, field, text] : expected)
            EXPECT_EQ(textAt(*page, field, form), text) << "form " << form << " field " << field;

        // The totals page: each box total in its box, the record count in the city line.
        const print::PrintPage& t = jobs[0].pages[2];
        // Amounts are summed over the three forms: field 3 is 1000.00 + 100.00 = 1100.00 and field
        // 28 is 1.00 + 5.00 = 6.00. The payer's name, city and TIN are repeated, while texts that
        // belong to one recipient, such as the TIN in field 11 and the mark in field 29, turn
        // blank.
        const std::vector<std::pair<int, QString>> totals = {
            {0, "Payer's Report Totals"}, {1, " "}, {2, "ACME SUPPLY"}, {3, "1100.00"}, {6, "50.00"},
            {7, "HARTFORD CT 06103"}, {8, " "}, {9, "7.00"}, {10, "12-3456789"}, {11, " "}, {12, "10.00"},
            {14, " "}, {19, "234.50"}, {20, "8.00"}, {21, "Total No. of Records 3"}, {22, "1234567.80"},
            {23, "9.00"}, {25, " "}, {28, "6.00"}, {29, " "}, {30, ".50"}, {31, "-12.00"}, {32, " "},
        };
        for (const auto& [field, text] : totals) EXPECT_EQ(totalAt(t, field), text) << "totals field " << field;
    }
}

TEST_F(OidPrint, FiltersChooseTheFormsByDepartmentCorrectionAndState) {
    auto& screen = payerScreen();
    // Each row gives a label, the department asked for, originals (true) or corrected forms
    // (false), the copy, the state ids typed in, and the names expected in print order.
    // ADMINISTRATION is cut to ADMI, which matches nobody, while admn finds ADMN. The state id of
    // 18 characters is refused and asked for again; the second, in lower case, finds ALPHA ONE.
    expectFilters(screen,
                  {
                      {"a department asked in lower case", "admn", true, 3, {}, {"ZED ZULU", "ZED ZULU"}},
                      {"a department cut to four characters", "ADMINISTRATION", true, 3, {}, {}},
                      {"corrected forms only", "", false, 3, {}, {"MID PERSON"}},
                      {"either state id, after a refused entry", "", true, 4, {"CT1234567890123456", "ct123456789"},
                       {"ALPHA ONE"}},
                  },
                  21, "Total No. of Records ");
    // The corrected form: its mark, its foreign city line and its box 3 total.
    printPayerCopy(screen, 3, true, QString(), false);
    // The blank after TORONTO is the separator before the rest of a foreign address, which is
    // empty here.
    EXPECT_EQ(textAt(jobs[0].pages[0], 1), "X");
    EXPECT_EQ(textAt(jobs[0].pages[0], 21), "TORONTO ");
    // One corrected form fills one sheet, so the totals page is already pages[1].
    EXPECT_EQ(totalAt(jobs[0].pages[1], 9), "100.00");
}

TEST_F(OidPrint, RecipientCopiesPrintACopyBAndACopy2PageARecordThenTheTotals) {
    auto& screen = payerScreen();
    // Three records: seven pages.
    const print::PrintJob& job =
        expectRecipientRun(screen, {"Print Recipient's Copy B of Form 1099-OID", "1099divc.TFL",
                                    {"99oidb22.wmf", "99oid222.wmf"}, 3, {.count = RecipientFields}, 0.12});
    // Pages come in pairs, Copy B then Copy 2: 0 and 1 are ALPHA ONE's, 2 and 3 ZED ZULU's first
    // form, 4 and 5 his second, and 6 is the totals page.
    ASSERT_EQ(job.pages.size(), 7u);
    // The recipient's own places.
    const std::vector<std::tuple<int, double, double>> places = {
        {3, 4.1, 0.82}, {6, 4.1, 1.51}, {9, 4.1, 2.0}, {10, 0.6, 2.33}, {11, 2.4, 2.33}, {12, 5.55, 2.0},
        {18, 0.6, 3.17}, {20, 5.55, 3.84}, {25, 3.62, 4.73}, {26, 4.05, 4.68}, {27, 4.45, 4.68}, {28, 5.75, 4.68},
        {29, 3.59, 4.33}, {31, 5.5, 4.36}};
    // Each row is field, left and top before the sheet offset of 0.12. These pages begin with
    // field 1, hence the index field - 1.
    for (const auto& [field, x, y] : places) {
        EXPECT_DOUBLE_EQ(job.pages[0].items[size_t(field - 1)].left, x) << field;
        EXPECT_NEAR(job.pages[0].items[size_t(field - 1)].top, y + 0.12, 1e-12) << field;
    }
    // Both pages of a record carry the same texts.
    for (int field = 1; field <= RecipientFields; ++field)
        EXPECT_EQ(textAt(job.pages[2], field), textAt(job.pages[3], field));
    EXPECT_EQ(textAt(job.pages[0], 14), "ALPHA ONE");
    EXPECT_EQ(textAt(job.pages[0], 11), "22-2334444");  // an EIN is never truncated
    // The truncation answer hides the first five digits of an SSN and keeps the last four; the EIN
    // checked just above goes through the same run unchanged.
    EXPECT_EQ(textAt(job.pages[2], 11), "XXX-XX-3333");
    EXPECT_EQ(textAt(job.pages[2], 25), " ");  // no 2nd TIN notice on Copy B
    EXPECT_EQ(textAt(job.pages[2], 16), "SERIES A 2022 BOND");
    EXPECT_EQ(textAt(job.pages[4], 27), "123456789012");

    const print::PrintPage& totals = job.pages[6];
    EXPECT_EQ(totals.name, "Page 7");
    EXPECT_EQ(totals.templateFile, "1099divC.TFL");
    EXPECT_EQ(totals.picture, "99OIDB22.wmf");
    // Fields 0 to 31: with no year on the recipient copies, their totals page has none either.
    ASSERT_EQ(totals.items.size(), 32u);
    EXPECT_EQ(totalAt(totals, 0), "Payer's Report Totals");
    EXPECT_EQ(totalAt(totals, 21), "Total No. of Records 3");
    EXPECT_EQ(totalAt(totals, 3), "1100.00");
    // Field 3 keeps the recipient pages' own height of 0.82, but under the totals page's offset of
    // 0.1.
    EXPECT_NEAR(totals.items[3].top, 0.82 + 0.1, 1e-12);

    // Without truncation the whole SSN prints.
    jobs.clear();
    {
        ScriptedDialogs d;
        departmentAndOriginals(d);
        truncation(d, false);
        screen.DMWin2.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    // pages[2] is again the Copy B page of ZED ZULU's first form, the same place that showed
    // XXX-XX-3333 after the other answer.
    EXPECT_EQ(textAt(jobs[0].pages.at(2), 11), "111-22-3333");
}

TEST_F(OidPrint, RecipientCopiesOfNoRecordPrintTheTotalsPageAlone) {
    auto& screen = payerScreen();
    {
        ScriptedDialogs d;
        // No payee belongs to this department, so the run finds nothing to put on a form.
        departmentAndOriginals(d, "NONE");
        truncation(d, false);
        screen.DMWin2.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    // With no form pages before it the totals page is numbered from 1. The record count still
    // prints as 0, whereas an amount that sums to nothing prints as a blank.
    EXPECT_EQ(jobs[0].pages[0].name, "Page 1");
    EXPECT_EQ(totalAt(jobs[0].pages[0], 21), "Total No. of Records 0");
    EXPECT_EQ(totalAt(jobs[0].pages[0], 3), " ");
}

TEST_F(OidPrint, PerPayeeRecipientCopiesPrintTwoPages) {
    // Done before the screen opens, so that the screen loads the longer id. The condition on
    // Amt_10 limits the change to one kind of payee 101's rows; the record shown has to be among
    // them for the box 13 check below to hold.
    exec("UPDATE Dollars SET St_Idnum = 'CT123456789012345' WHERE PayeeNo = 101 AND Amt_10 <> 0");
    auto& screen = payeeScreen(101, 1);
    {
        ScriptedDialogs d;
        truncation(d, true);
        screen.DMWin2.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintJob& job = jobs[0];
    EXPECT_EQ(job.title, "Print Recipient's Copy B of Form 1099-OID");
    ASSERT_EQ(job.pages.size(), 2u);
    // The same record prints twice, first over the Copy B picture and then over that of Copy 2,
    // with identical places and texts.
    for (size_t i = 0; i < 2; ++i) {
        const print::PrintPage& p = job.pages[i];
        EXPECT_EQ(p.name, "Page " + QString::number(i + 1));
        EXPECT_EQ(p.templateFile, "1099divC.TFL");
        EXPECT_EQ(p.picture, i == 0 ? "99oidb22.wmf" : "99oid222.wmf");
        ASSERT_EQ(p.items.size(), size_t(RecipientFields));
        expectPlaced(p, PrintRoutine::PerPayee, 2, 0, 0.1, RecipientFields);
        // The per-payee places are rows of their own: field 31 stands at 5.55 here but at 5.5 in
        // the payer's run, and field 18 at 3.15 + 0.1 = 3.25 rather than 3.17 + 0.12. Changing one
        // routine's row does not move the other's.
        EXPECT_NEAR(p.items[17].top, 3.25, 1e-12);
        EXPECT_DOUBLE_EQ(p.items[30].left, 5.55);
        EXPECT_NEAR(p.items[5].top, 1.61, 1e-12);
        EXPECT_EQ(textAt(p, 11), "XXX-XX-3333");
        // Box 13: characters 3 to 14 of the state id.
        EXPECT_EQ(textAt(p, 27), "123456789012");
        EXPECT_EQ(textAt(p, 31), "-12.00");
    }
}

TEST_F(OidPrint, PerPayeeForm1096CountsTheShownRecordEvenWhenCorrected) {
    auto& screen = payeeScreen(103);
    screen.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintPage& p = jobs[0].pages.at(0);
    ASSERT_EQ(p.items.size(), 18u);
    // Item 9 is the number of forms and item 11 the total reported. The record's only amount is in
    // box 3, which that total leaves out, so the form is counted while its total stays blank.
    EXPECT_EQ(p.items[9].text, "1");
    EXPECT_EQ(p.items[11].text, " ");
    EXPECT_EQ(p.items[6].text, " ");
    // The mark's own height of 4.72 plus Form 1096's offset of 0.13.
    EXPECT_NEAR(p.items[12].top, 4.85, 1e-12);
    EXPECT_DOUBLE_EQ(p.items[12].left, 1.93);
}

TEST_F(OidPrint, RecordSourcesEmptiedWhileTheScreenIsOpenPrintZeroRecordsOnce) {
    auto& screen = payerScreen();
    // Payer 99 has no rows, so after Refresh both data controls are empty although the screen
    // opened with records. That reaches the print code with empty record sets after opening, which
    // a screen opened for such a payer would not show in the same way.
    screen.Data1.setRecordSource(QStringLiteral("SELECT * FROM Payees WHERE PayerNo = 99"));
    screen.Data1.Refresh();
    screen.Data2.setRecordSource(QStringLiteral("SELECT * FROM Dollars WHERE PayerNo = 99"));
    screen.Data2.Refresh();
    {
        ScriptedDialogs d;
        departmentAndOriginals(d);
        screen.DMWin3.click();
    }
    {
        ScriptedDialogs d;
        departmentAndOriginals(d);
        screen.DMWin5.click();
    }
    // jobs is not cleared between the two clicks: jobs[0] is the Copy C run and jobs[1] is Form
    // 1096. Exactly one job each shows that an empty run neither repeats nor drops out.
    ASSERT_EQ(jobs.size(), 2u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_EQ(totalAt(jobs[0].pages[0], 21), "Total No. of Records 0");
    ASSERT_EQ(jobs[1].pages.size(), 1u);
    EXPECT_EQ(jobs[1].pages[0].items.at(9).text, "0");
    EXPECT_EQ(jobs[1].pages[0].items.at(11).text, " ");
}

// ---- Mended faults ----

// ---- The cases of the tests over every form type ----

struct OidCases final : OidPrint {
    // GoogleTest declares TestBody pure virtual, and outside a TEST_F macro nothing supplies it.
    // The empty body makes the struct concrete, so the shared tests can create it as a fixture.
    void TestBody() override {}
    static FormTypeCases cases();
};

FormTypeCases OidCases::cases() {
    FormTypeCases c;
    c.fixture = fixtureOf<OidCases>();
    c.noRecord = {{1, 2, 5}, "Print Form 1099-OID for this Payee"};
    c.givenPayer = {{},
                    {{.copy = 2, .yes = false, .forms = {{0, 0, 2, "ACME SUPPLY"}}, .items = {{-1, 10, "12-3456789"}}}}};
    // A null amount stops with an error instead of printing blank. The 9 after Case is also the
    // number of the field that the amount prints in.
    c.nullAmount = NullAmountCase{"UPDATE Dollars SET Amt_9 = NULL WHERE PayeeNo = 102",
                                  {{3, true, "Error # 94 Invalid use of Null at Amt_9 Case = 9"}}};
    // Box 5: boxes 1, 2, 5, 6 and 8. The blank contact telephone prints
    // blank. Then the corrected forms only: one record whose only amount is
    // box 3, which box 5 leaves out.
    c.form1096 = Form1096Case{
        {},
        {"Print Transmittal Form 1096 for Form 1099-OID", "1099divc.tfl",
         {" ", "ACME SUPPLY", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", " ", "12-3456789", " ", "3", "10.00",
          "1235961.30", "XX", "PAT JONES", "OWNER", "jo@acme.test", " ", " "},
         0.13,
         {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.75, 6.2, 1.93, 1.3, 5.3, 0.63, 3.4, 7.48},
         {0.3, 1.32, 1.48, 1.83, 2.33, 2.66, 2.66, 3.33, 3.33, 3.33, 3.33, 3.33, 4.72, 5.97, 5.97, 2.99, 2.99, 3.44}},
        {{{}, {}, false, {{9, "1"}, {10, " "}, {11, " "}}}}};
    // ZED ZULU's first form on Copies A, C and 1: the year of Copy A, the
    // description's per-payee line not trimmed.
    std::vector<FieldPlace> places;
    // Each row is copy, field, left, top and tolerance, where NAN leaves a coordinate unchecked.
    // Copy A needs its own values: field 18 stands at 3.37 instead of 3.25, and field 27 begins at
    // 4.31 instead of 4.45.
    for (int copy : {1, 3, 4})
        places.insert(places.end(), {{copy, 18, NAN, copy == 1 ? 3.37 : 3.25, 1e-12},
                                     {copy, 27, copy == 1 ? 4.31 : 4.45, NAN},
                                     {copy, 3, NAN, 0.92, 1e-12}});
    // texts starts with field 1 and holds 32 entries; copyTexts replaces single entries for one
    // copy, here Copy A's year and Copy 1's blank second TIN notice. Copy 2 is absent because its
    // run prints two pages and has a test of its own.
    c.payeeCopies = PayeeCopiesCase{
        .payeeNo = 101,
        .copies = {{1, "Print Federal Copy A of Form 1099-OID", "", 0.1},
                   {3, "Print Payer's Copy C of Form 1099-OID", "99oidc22.wmf", 0.1},
                   {4, "Print State Copy 1 or Extra File Copy of Form 1099-OID", "99oid122.wmf", 0.1}},
        .templateFile = "1099divC.TFL",
        .how = {.count = FormFields},
        .texts = {" ", "ACME SUPPLY", "100.00", " ", "1 MAIN ST", " ", "HARTFORD CT 06103", "860 555-1234", " ",
                  "12-3456789", "111-22-3333", "10.00", " ", "ZED ZULU", "CUSIP 912828XY1 NOTE",
                  " SERIES A 2022 BOND", " ", "9 OAK AVE", " ", " ", "ALBANY NY 1234", " ", " ", "AC-1", "X", "NY",
                  "987654321", "5.00", "X", " ", " ", " "},
        .copyTexts = {{1, 32, "2022"}, {4, 25, " "}},
        .places = places,
    };
    return c;
}

// The variable exists for its initializer, which runs during static initialization, before main,
// and so adds these cases under the key D ahead of the test run.
const bool registered = registerFormTypeCases("D", &OidCases::cases);

}  // namespace
}  // namespace tw::test
