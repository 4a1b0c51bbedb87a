// The 5498 copies, the Payer's Report Totals page and Form 1096, per payer
// and per payee, as the print jobs record them.
#include "F5498PrintFixture.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

using f1099::PrintRoutine;

constexpr int FormFields = 36;  // fields 1 to 36 a form, 0 to 36 the totals page

// Every item of form `form` but the box 7 mark lies at its row's place plus `dy`.
void expectPlaced(const print::PrintPage& page, PrintRoutine r, int copy, int form, double dy) {
    // The test:: prefix reaches the shared helper, which this function's own name would otherwise
    // hide. Field 19 is left out because its X follows the account type and not its row; the tests
    // below check it by number.
    test::expectPlaced(printConfig<f1099::form5498::place>(), page, r, copy, form, dy,
                       {.count = FormFields, .fontSize = false, .except = 19});
}

class F5498Print : public F5498PrintFixture {};

TEST_F(F5498Print, EveryCopyPlacesItsFormsByTheTableAndTheSlotAndCopyOffsets) {
    // `lower` is the whole offset of the second form, slot and copy together. It is read only for
    // copies with two forms a sheet, so Copy B's 0 is a filler.
    const struct {
        int copy;
        const char* title;
        const char* picture;
        double lower;
        int pages;  // three originals: two sheets (Copy B three), then the totals page
    } cases[] = {
        {1, "Print Federal Copy A of Form 5498", "", 5.5 + 0.15, 3},
        {2, "Print Recipient's Copy B of Form 5498", "5498b22.wmf", 0, 4},
        {3, "Print Payer's Copy C of Form 5498", "5498c22.wmf", 5.5 + 0.13, 3},
        {4, "Print State Copy 1 or Extra File Copy of Form 5498", "5498122.wmf", 5.5 + 0.13, 3},
    };
    auto& screen = payerScreen();
    print::DMWin* buttons[] = {&screen.DMWin1, &screen.DMWin2, &screen.DMWin3, &screen.DMWin4};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginals(d);
            // Queued after the department and originals answers, in the order the screen asks.
            if (c.copy == 2) truncation(d, false);  // no year and no state question on this form
            buttons[c.copy - 1]->click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const print::PrintJob& job = jobs[0];
        EXPECT_EQ(job.title, c.title);
        // An ASSERT, as the page indexes below rely on this count.
        ASSERT_EQ(int(job.pages.size()), c.pages);
        for (size_t p = 0; p < job.pages.size(); ++p) {
            EXPECT_EQ(job.pages[p].name, "Page " + QString::number(p + 1));
            // The last page is the totals page. Its template differs from the others in letter
            // case alone, and the comparison is case-sensitive.
            EXPECT_EQ(job.pages[p].templateFile, p + 1 < job.pages.size() ? "1099DIVC.TFL" : "1099Divc.TFL");
            EXPECT_EQ(job.pages[p].picture, c.picture);
        }
        expectPlaced(job.pages[0], PrintRoutine::PerPayer, c.copy, 0, 0.12);
        // Box 1's row stands at 0.9, and 0.9 + 0.12 = 1.02. The plain number would catch a changed
        // table, which expectPlaced, reading the same table, would not.
        EXPECT_NEAR(itemAt(job.pages[0], 3).top, 1.02, 1e-12);
        if (c.copy == 2) {
            // Exactly one form's items a sheet: a second form or a stray item would raise the
            // count above 36.
            for (int p = 0; p < 3; ++p) ASSERT_EQ(job.pages[size_t(p)].items.size(), size_t(FormFields));
            expectPlaced(job.pages[1], PrintRoutine::PerPayer, c.copy, 0, 0.12);
        } else {
            // Two forms give 72 items on the first sheet, and the third original leaves 36 on the
            // second. The lower form's box 1 is 0.9 + 5.65 = 6.55 on Copy A and 0.9 + 5.63 = 6.53
            // on the others.
            ASSERT_EQ(job.pages[0].items.size(), size_t(2 * FormFields));
            expectPlaced(job.pages[0], PrintRoutine::PerPayer, c.copy, 1, c.lower);
            // Box 1 of the lower form: 6.55 on Copy A, 6.53 on Copies C and 1.
            EXPECT_NEAR(itemAt(job.pages[0], 3, 1).top, c.copy == 1 ? 6.55 : 6.53, 1e-12);
            EXPECT_EQ(job.pages[1].items.size(), size_t(FormFields));
        }
        const print::PrintPage& totals = job.pages.back();
        ASSERT_EQ(totals.items.size(), 37u);
        // On this page the item index equals the field number, as field 0 is drawn too. The offset
        // is 0.1 here against 0.12 for the forms, and field 19 is not left out, because its item
        // is blank and stays at its row's place.
        for (int field = 0; field <= FormFields; ++field) {
            const auto p =
                f1099::fieldPosition(test::rowOf(printConfig<f1099::form5498::place>(), PrintRoutine::PerPayer, field, c.copy), c.copy);
            EXPECT_DOUBLE_EQ(totals.items[size_t(field)].left, p.x) << field;
            EXPECT_NEAR(totals.items[size_t(field)].top, p.y + 0.1, 1e-12) << field;
        }
        // Rows 10, 11, 14 and 17 stand elsewhere on Copy A, on its forms and totals page.
        EXPECT_NEAR(itemAt(job.pages[0], 14).top, (c.copy == 1 ? 2.7 : 2.85) + 0.12, 1e-12);
        EXPECT_NEAR(totals.items[10].top, (c.copy == 1 ? 2.3 : 2.26) + 0.1, 1e-12);
    }
}

TEST_F(F5498Print, BoxRulesFollowTheAccountTypeTheRmdAndThePostponedContribution) {
    auto& screen = payerScreen();
    // The mark's X is 4.35 plus a step for the account type, and the steps differ by copy: a Roth
    // IRA is at 6.55 on Copy A and at 6.52 on Copy C.
    const struct {
        print::DMWin* button;
        int copy;
        double ira, simple, roth;  // X of the box 7 mark
    } runs[] = {
        {&screen.DMWin1, 1, 4.35 + 0.09, 4.35 + 1.38, 4.35 + 2.2},
        {&screen.DMWin3, 3, 4.35, 4.35 + 1.393, 4.35 + 2.17},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.copy);
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginals(d);
            run.button->click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        // The three forms come in the order ALPHA ONE and ZED ZULU's first on page 0, then ZED
        // ZULU's second on page 1. That leaves page 2 for the totals.
        const print::PrintPage& p1 = jobs[0].pages[0];
        const print::PrintPage& p2 = jobs[0].pages[1];
        // ALPHA ONE: SIMPLE, an RMD for next year, a postponed contribution of no given year.
        EXPECT_EQ(textAt(p1, 19), "X");
        EXPECT_DOUBLE_EQ(itemAt(p1, 19).left, run.simple);
        EXPECT_NEAR(itemAt(p1, 19).top, 2.52 + 0.12, 1e-12);
        const std::vector<std::pair<int, QString>> alpha = {
            {2, "ACME SUPPLY"}, {3, "5000.00"}, {7, "HARTFORD CT 06103"}, {8, "860 555-1234"},
            {10, "12-3456789"}, {11, "22-2334444"}, {14, "ALPHA ONE"}, {15, "12345.67"}, {17, " "},
            {21, "BOSTON MA 12345-6789"}, {24, "IRA-7"}, {27, "X"}, {28, "12312023"}, {29, "1500.00"},
            {30, "100.00"}, {31, " "}, {32, "PO"}, {33, " "}, {34, "BA"}, {35, "2500.00"}, {36, "AB"}};
        // Fields 30 to 32 belong together: 100.00 with a blank year and the code PO. ZED ZULU's
        // second form shows the opposite case, a year of 2021 and a blank code.
        for (const auto& [field, text] : alpha) EXPECT_EQ(textAt(p1, field), text) << "ALPHA field " << field;
        // ZED ZULU's first form: IRA, no RMD (its date and amount stay off), Amt_7 at box 9's place.
        EXPECT_DOUBLE_EQ(itemAt(p1, 19, 1).left, run.ira);
        const std::vector<std::pair<int, QString>> zed = {
            {6, "200.00"}, {11, "111-22-3333"}, {19, "X"}, {20, "25.00"}, {21, "ALBANY NY 1234"},
            {23, "30.00"}, {27, " "}, {28, " "}, {29, " "}, {31, " "}, {34, " "}};
        for (const auto& [field, text] : zed) EXPECT_EQ(textAt(p1, field, 1), text) << "ZED field " << field;
        // ZED ZULU's second form: Roth IRA, a postponed contribution of 2021, a repayment with its code.
        EXPECT_DOUBLE_EQ(itemAt(p2, 19).left, run.roth);
        const std::vector<std::pair<int, QString>> zed2 = {
            {16, "75.00"}, {26, ".50"}, {30, "50.00"}, {31, "2021"}, {32, " "}, {33, "50.00"}, {34, "BA"}};
        for (const auto& [field, text] : zed2) EXPECT_EQ(textAt(p2, field), text) << "ZED 2 field " << field;

        // Amounts are summed over the three forms, as in field 30: 100.00 + 50.00 = 150.00. Names,
        // marks, dates and codes of single payees stay blank, and field 21, the city line on a
        // form, carries the record count.
        const print::PrintPage& t = jobs[0].pages[2];
        const std::vector<std::pair<int, QString>> totals = {
            {0, "Payer's Report Totals"}, {1, " "}, {2, "ACME SUPPLY"}, {3, "5000.00"}, {6, "200.00"},
            {7, "HARTFORD CT 06103"}, {8, " "}, {9, " "}, {10, "12-3456789"}, {11, " "}, {14, " "},
            {15, "12345.67"}, {16, "75.00"}, {19, " "}, {20, "25.00"}, {21, "Total No. of Records 3"},
            {23, "30.00"}, {26, ".50"}, {27, " "}, {28, " "}, {29, "1599.00"}, {30, "150.00"}, {31, " "},
            {33, "50.00"}, {34, " "}, {35, "2500.00"}, {36, " "}};
        for (const auto& [field, text] : totals) EXPECT_EQ(totalAt(t, field), text) << "totals field " << field;
    }
}

TEST_F(F5498Print, CopyBPrintsOneFormASheetWithTheTruncatedSsn) {
    auto& screen = payerScreen();
    {
        ScriptedDialogs d;
        departmentAndOriginals(d);
        // This answer masks an SSN, 111-22-3333 printing as XXX-XX-3333, while a number written
        // like 22-2334444 prints whole.
        truncation(d, true);
        screen.DMWin2.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 4u);
    EXPECT_EQ(textAt(jobs[0].pages[0], 11), "22-2334444");
    EXPECT_EQ(textAt(jobs[0].pages[1], 11), "XXX-XX-3333");
    // ALPHA ONE's SIMPLE mark takes the same step on Copy B as on Copy C, 1.393.
    EXPECT_DOUBLE_EQ(itemAt(jobs[0].pages[0], 19).left, 4.35 + 1.393);
    EXPECT_EQ(totalAt(jobs[0].pages[3], 21), "Total No. of Records 3");
}

TEST_F(F5498Print, FiltersChooseTheFormsByDepartmentAndCorrection) {
    auto& screen = payerScreen();
    expectFilters(screen,
                  {
                      {"a department asked in lower case", "admn", true, 3, {}, {"ZED ZULU", "ZED ZULU"}},
                      {"a department of no payee", "SAL", true, 3, {}, {}},
                      {"corrected forms only", "", false, 3, {}, {"MID PERSON"}},
                  },
                  21, "Total No. of Records ");
    // The corrected run is printed again by itself to look at its one form: the CORRECTED mark is
    // set, a city line without state or ZIP keeps its blank after the city, and box 7's mark takes
    // a fourth step, 0.67.
    printPayerCopy(screen, 3, true, QString(), false);
    EXPECT_EQ(textAt(jobs[0].pages[0], 1), "X");
    EXPECT_EQ(textAt(jobs[0].pages[0], 21), "TORONTO ");
    EXPECT_DOUBLE_EQ(itemAt(jobs[0].pages[0], 19).left, 4.35 + 0.67);
}

TEST_F(F5498Print, PerPayeeRulesOnTheSecondRecordAndForm1096) {
    // Index 1 is the payee's second record, the Roth IRA form that the per-payer run prints on its
    // second sheet.
    auto& screen = payeeScreen(101, 1);
    {
        ScriptedDialogs d;
        truncation(d, true);
        screen.DMWin2.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintPage& p = jobs[0].pages.at(0);
    EXPECT_EQ(textAt(p, 11), "XXX-XX-3333");
    // The per-payee routine has its own steps for this mark: 2.18 here, against 2.17 on the
    // per-payer Copy C.
    EXPECT_DOUBLE_EQ(itemAt(p, 19).left, 4.35 + 2.18);
    EXPECT_EQ(textAt(p, 31), "2021");
    EXPECT_EQ(textAt(p, 34), "BA");

    jobs.clear();
    screen.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintPage& f = jobs[0].pages.at(0);
    ASSERT_EQ(f.items.size(), 18u);
    EXPECT_EQ(f.items[9].text, "1");
    // From this record's amounts: 50.00 + .50 + 50.00 = 100.50, without the 75.00 of box 6.
    EXPECT_EQ(f.items[11].text, "100.50");  // box 6 left out
    // Items 12 and 17 stand 0.01 inch away from their per-payer places, 6.28 and 7.48, so the two
    // routines cannot share one list of positions.
    EXPECT_DOUBLE_EQ(f.items[12].left, 6.27);
    EXPECT_DOUBLE_EQ(f.items[17].left, 7.49);
    EXPECT_NEAR(f.items[12].top, 4.71 + 0.13, 1e-12);
}

// The per-payee 1096 reports the record on the screen and asks no originals question, so a
// corrected record gives a count of 1 and its own amount.
TEST_F(F5498Print, PerPayeeForm1096CountsACorrectedRecord) {
    auto& screen = payeeScreen(103);
    screen.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages.at(0).items.at(9).text, "1");
    EXPECT_EQ(jobs[0].pages.at(0).items.at(11).text, "10.00");
}

// ---- Mended faults ----

// ---- The cases of the tests over every form type ----

struct F5498Cases final : F5498Print {
    // The test base class leaves TestBody abstract. The empty body lets this fixture be created as
    // an object outside a TEST_F.
    void TestBody() override {}
    static FormTypeCases cases();
};

FormTypeCases F5498Cases::cases() {
    FormTypeCases c;
    c.fixture = fixtureOf<F5498Cases>();
    c.noRecord = {{2, 3, 5}, "Print Form 5498 for this Payee"};
    c.givenPayer = {{}, {{.copy = 1, .forms = {{0, 0, 2, "ACME SUPPLY"}}, .items = {{-1, 21, "Total No. of Records 3"}}}}};
    // Box 5: boxes 1 to 5, 8 to 10, 12b, 13a and 14a; box 4 blank; the blank
    // contact telephone blank. Then the corrected forms only: box 6 is no
    // part of box 5.
    c.form1096 = Form1096Case{
        {},
        {"Print Transmittal Form 1096 for Form 5498", "1099divc.tfl",
         {" ", "ACME SUPPLY", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", " ", "12-3456789", " ", "3", " ",
          "19375.17", "X", "PAT JONES", "OWNER", "jo@acme.test", " ", " "},
         0.13,
         {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.75, 6.2, 6.28, 1.3, 5.3, 0.63, 3.4, 7.48},
         {0.3, 1.32, 1.48, 1.83, 2.3, 2.63, 2.63, 3.3, 3.3, 3.3, 3.3, 3.3, 4.71, 5.97, 5.97, 2.97, 2.97, 3.48}},
        {{{}, {}, false, {{9, "1"}, {11, "10.00"}}}}};
    // ALPHA ONE's form: box 7's SIMPLE mark stands apart.
    std::vector<FieldPlace> places;
    // The per-payee SIMPLE steps are 1.43 on Copy A and 1.39 on the others, against 1.38 and 1.393
    // per payer.
    for (int copy = 1; copy <= 4; ++copy) {
        const double dy = copy == 1 ? 0.12 : 0.1;
        // NAN leaves a coordinate unchecked, so each row tests X or Y alone. Field 10 has a row of
        // its own on Copy A: 2.3 + 0.12 = 2.42 there, 2.26 + 0.1 = 2.36 on the other copies.
        places.insert(places.end(), {{copy, 19, 4.35 + (copy == 1 ? 1.43 : 1.39), NAN},
                                     {copy, 3, NAN, 0.9 + dy, 1e-12},
                                     {copy, 10, NAN, copy == 1 ? 2.42 : 2.36, 1e-12}});
    }
    // The texts run from field 1 to field 36, so a blank must keep its place or all later ones
    // shift. Field 34 is blank here, beside a blank amount in field 33, while the per-payer copies
    // print BA for the same payee. Field 19 is left out of the table's places and checked through
    // `places`.
    c.payeeCopies = PayeeCopiesCase{
        .payeeNo = 102,
        .copies = {{1, "Print Federal Copy A of Form 5498", "", 0.12},
                   {2, "Print Recipient's Copy B of Form 5498", "5498b22.wmf", 0.1},
                   {3, "Print Payer's Copy C of Form 5498", "5498c22.wmf", 0.1},
                   {4, "Print State Copy 1 or Extra File Copy of Form 5498", "5498122.wmf", 0.1}},
        .templateFile = "1099divC.TFL",
        .how = {.count = FormFields, .fontSize = false, .except = 19},
        .texts = {" ", "ACME SUPPLY", "5000.00", " ", "1 MAIN ST", " ", "HARTFORD CT 06103", "860 555-1234", " ",
                  "12-3456789", "22-2334444", " ", " ", "ALPHA ONE", "12345.67", " ", " ", "9 OAK AVE", "X", " ",
                  "BOSTON MA 12345-6789", " ", " ", "IRA-7", " ", " ", "X", "12312023", "1500.00", "100.00", " ",
                  "PO", " ", " ", "2500.00", "AB"},
        .places = places,
    };
    return c;
}

// Initializing this constant does the registering, before any test runs; its value is not read
// here.
const bool registered = registerFormTypeCases("L", &F5498Cases::cases);

}  // namespace
}  // namespace tw::test
