// The 1098-T copies, the Payer's Report Totals page and Form 1096, per payer
// and per payee, as the print jobs record them.
#include "CoopTuitionPrintFixture.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

using f1099::PrintRoutine;

const f1099::FormPrintConfig& t1098() { return printConfig<f1099::form1098t::place>(); }

// A form draws fields 1 to 27, the totals page fields 0 to 27.
constexpr int FormFields = 27;

const f1099::PrintField& rowOf(int field) {
    static const auto rows = f1099::routineFields(t1098(), PrintRoutine::PerPayer);
    for (const f1099::PrintField& f : rows)
        if (f.field == field) return f;
    static const f1099::PrintField none;
    return none;
}

// Copy A draws box 8's mark 0.1 inch right of its row.
double xOnCopy(int field, int copy) {
    const double x = f1099::fieldPosition(rowOf(field), copy).x;
    return copy == 1 && field == 26 ? x + 0.1 : x;
}

class T1098Print : public CoopTuitionPrintFixture {
protected:
    T1098Print() : CoopTuitionPrintFixture(t1098Form()) {}
};

TEST_F(T1098Print, EveryCopyPlacesItsFormsThreeASheetAndCopyBOneASheetDrawnTwice) {
    // Three originals: one sheet of three forms (Copy B three sheets), then
    // the totals page. Copy A draws box 8's mark 0.1 inch right of its row,
    // which the shared placement leaves to this test.
    auto& screen = payerScreen();
    // Each copy's three slots: the sheet's offset and the copy's together.
    const std::vector<SheetCopy> copies{
        {1, "Print Federal Copy A of Form 1098-T", "", {0.12, 3.63 + 0.16, 7.32 + 0.14}, 2},
        {2, "Print Recipient's Copy B of Form 1098-T", "1098tb22.wmf", {0.12, 0, 0}, 4},
        {3, "Print Payer's Copy C of Form 1098-T", "1098tc22.wmf", {0.12, 3.63 + 0.1, 7.26 + 0.1}, 2},
        {4, "Print State Copy 1 or Extra File Copy of Form 1098-T", "1098t122.wmf", {0.12, 3.63 + 0.1, 7.26 + 0.1}, 2}};
    expectSheetCopies(screen, copies,
                      {"1099DIVC.TFL", "1099Divc.TFL", {.count = FormFields, .tolerance = 1e-9, .except = 26},
                       FormFields + 1},
                      [&](const SheetCopy& c, const print::PrintJob& job) {
                          const double y = f1099::fieldPosition(rowOf(26), c.copy).y;
                          if (c.copy == 2) {
                              for (size_t p = 0; p + 1 < job.pages.size(); ++p) {
                                  EXPECT_NEAR(itemOf(job.pages[p], 26, 0, true).left, xOnCopy(26, 2), 1e-9);
                                  EXPECT_NEAR(itemOf(job.pages[p], 26, 0, true).top, y + 0.12, 1e-9);
                                  EXPECT_NEAR(itemOf(job.pages[p], 26, 0, true, true).top, y + 7.2 + 0.166, 1e-9);
                              }
                              return;
                          }
                          for (int slot = 0; slot < 3; ++slot) {
                              EXPECT_NEAR(itemOf(job.pages[0], 26, slot).left, xOnCopy(26, c.copy), 1e-9) << slot;
                              EXPECT_NEAR(itemOf(job.pages[0], 26, slot).top, y + c.slotDy[slot], 1e-9) << slot;
                          }
                      });
}

TEST_F(T1098Print, CopyAPlacesItsOwnMarksAndLines) {
    auto& screen = payerScreen(t1098());
    {
        ScriptedDialogs d;
        answerCopyPrompts(d, 1);
        screen.DMWin1.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintPage& page = jobs[0].pages[0];
    // Box 1 of the bottom form.
    EXPECT_DOUBLE_EQ(itemOf(page, 3, 2).left, 4.1);
    EXPECT_NEAR(itemOf(page, 3, 2).top, 8.31, 1e-9);
    const double at[][3] = {{13, 6.49, 1.67}, {14, 0.6, 2.0}, {17, 0.6, 2.17}, {18, 0.6, 2.47},
                            {19, 6.49, 2.84}, {21, 0.6, 2.82}, {26, 3.69, 3.17}, {27, 5.09, 3.17}};
    for (const auto& [field, x, y] : at) {
        EXPECT_NEAR(itemOf(page, int(field)).left, x, 1e-9) << field;
        EXPECT_NEAR(itemOf(page, int(field)).top, y + 0.12, 1e-9) << field;
        EXPECT_NEAR(itemOf(page, int(field), 1).top, y + 3.79, 1e-9) << field;
    }
    // The totals page keeps box 8's X.
    EXPECT_DOUBLE_EQ(jobs[0].pages.back().items.at(26).left, 3.59);
}

TEST_F(T1098Print, FiltersChooseTheFormsByDepartmentAndCorrection) {
    auto& screen = payerScreen();
    expectFilters(screen,
                  {
                      {"a department asked in lower case", "admn", true, 3, {}, {"ZED ZULU", "ZED ZULU"}},
                      {"a department no payee has", "NONE", true, 3, {}, {}},
                      {"corrected forms only", "", false, 3, {}, {"MID PERSON"}},
                  },
                  21, "Total No. of Records ", 17, [&](const FilterRun& r, const print::PrintJob& job) {
                      if (r.originals) return;
                      EXPECT_EQ(textOf(job.pages[0], 1), "X");
                      EXPECT_EQ(textOf(job.pages[0], 21), "TORONTO ");
                  });
}

TEST_F(T1098Print, PerPayeeMarksTakeCodesWithLeadingBlanks) {
    exec("UPDATE Dollars SET DSC_4 = ' Y', DSC_2 = ' X', DSC_1 = 'x' WHERE PayeeNo = 101 AND FormNo = '8' "
         "AND Amt_1 = 5000");
    auto& payee = payeeScreen(t1098(), 101);
    payee.DMWin3.click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(textOf(jobs[0].pages.at(0), 13), "X");
    EXPECT_EQ(textOf(jobs[0].pages.at(0), 26), "X");
    EXPECT_EQ(textOf(jobs[0].pages.at(0), 19), " ");  // the code is compared exactly otherwise
    // The per-payer copies compare the stored code as it is.
    ui::Forms::unloadAll();
    settleEvents();
    jobs.clear();
    auto& screen = payerScreen(t1098());
    {
        ScriptedDialogs d;
        answerCopyPrompts(d, 3, false, "ADMN");
        screen.DMWin3.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(textOf(jobs[0].pages.at(0), 13), " ");
    EXPECT_EQ(textOf(jobs[0].pages.at(0), 26), " ");
}

TEST_F(T1098Print, PerPayeeForm1096ReportsTheShownRecordAlone) {
    auto& screen = payeeScreen(t1098(), 103);  // a corrected record counts as well
    screen.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintPage& p = jobs[0].pages.at(0);
    ASSERT_EQ(p.items.size(), 18u);
    expect1096Sums(p, "1", " ", " ");
    EXPECT_EQ(p.items[12].text, "X");
    EXPECT_DOUBLE_EQ(p.items[12].left, 3.68);
    EXPECT_NEAR(p.items[12].top, 4.19, 1e-9);
    EXPECT_NEAR(p.items[17].top, 3.57, 1e-9);
}

// ---- Mended faults ----

TEST_F(T1098Print, ABlankContactTelephonePrintsBlankOnForm1096) {
    exec("UPDATE Payers SET ContactPhone = '', ContactFax = NULL WHERE PayerNo = 1");
    auto& screen = payerScreen(t1098());
    {
        ScriptedDialogs d;
        departmentAndOriginalsOf(d, "1098-T");
        screen.DMWin5.click();
    }
    auto& payee = payeeScreen(t1098(), 101);
    payee.DMWin5.click();
    ASSERT_EQ(jobs.size(), 2u);
    for (const print::PrintJob& j : jobs) {
        EXPECT_EQ(j.pages.at(0).items.at(6).text, " ");
        EXPECT_EQ(j.pages.at(0).items.at(16).text, " ");
    }
}

TEST_F(T1098Print, TheScreensCarryTheirCaptions) {
    auto& screen = payerScreen(t1098());
    EXPECT_EQ(screen.Caption(), "Print Form 1098-T for this Payer");
    EXPECT_EQ(screen.DMWin2.Caption(), "Copy B for Recipient(s)");
    auto& payee = payeeScreen(t1098(), 101);
    EXPECT_EQ(payee.Caption(), "Print Form 1098-T for this Payee");
    EXPECT_EQ(payee.DMWin1.ToolTipText(),
              "Print the Federal Copy A of Form 1098-T on a preprinted, red Federal Copy A");
}

// ---- The cases of the tests over every form type ----

struct T1098Cases final : T1098Print {
    void TestBody() override {}
    static FormTypeCases cases();
};

FormTypeCases T1098Cases::cases() {
    FormTypeCases c;
    c.fixture = fixtureOf<T1098Cases>();
    c.noRecord = {{3, 5}, "Print Form 1098-T for this Payee"};
    c.givenPayer = {{}, {{.copy = 4, .forms = {{0, 0, 2, "ACME COOP"}}, .items = {{-1, 21, "Total No. of Records 3"}}}}};
    // Copy B, each item drawn twice: ALPHA ONE, ZED ZULU's two forms.
    const std::vector<FormText> copyB = {
        {0, 0, 1, " "},           {0, 0, 2, "ACME COOP"},      {0, 0, 3, "1234567.80"},
        {0, 0, 4, " "},           {0, 0, 7, "HARTFORD CT 06103"}, {0, 0, 8, "860 555-1234"},
        {0, 0, 10, "12-3456789"}, {0, 0, 11, "22-2334444"},    {0, 0, 13, " "},
        {0, 0, 14, "ALPHA ONE"},  {0, 0, 21, "BOSTON MA 12345-6789"}, {0, 0, 24, " "},
        {1, 0, 3, "5000.00"},     {1, 0, 11, "XXX-XX-3333"},   {1, 0, 12, "1500.00"},
        {1, 0, 13, "X"},          {1, 0, 19, " "},             {1, 0, 24, "ST-1"},
        {1, 0, 26, "X"},          {1, 0, 27, " "},
        {2, 0, 6, "200.00"},      {2, 0, 9, ".50"},            {2, 0, 15, "-100.00"},
        {2, 0, 19, "X"},          {2, 0, 20, "70.00"},         {2, 0, 26, " "},
        {2, 0, 27, "X"},          {2, 0, 16, " "},             {2, 0, 22, " "},
        {2, 0, 23, " "},          {2, 0, 25, " "},
    };
    c.copyTexts = std::vector<PayerRun>{
        {.copy = 2, .pages = 4, .drawings = 2, .forms = copyB,
         // The second drawing carries the same texts.
         .more = [](FormPrintFixture& f, const print::PrintJob& job) {
             const auto& t = static_cast<T1098Cases&>(f);
             const print::PrintPage& zed = job.pages.at(1);
             for (int field = 1; field <= FormFields; ++field)
                 EXPECT_EQ(t.itemOf(zed, field, 0, true, true).text, t.itemOf(zed, field, 0, true).text) << field;
         }},
    };
    // Copy C's totals page.
    c.totals = TotalsCase{{}, FormFields + 1, {{3, true, {
        {0, "Payer's Report Totals"}, {2, "ACME COOP"}, {3, "1239567.80"}, {5, "1 MAIN ST"}, {6, "200.00"},
        {7, "HARTFORD CT 06103"}, {9, ".50"}, {10, "12-3456789"}, {12, "1500.00"},
        {15, "-100.00"}, {20, "70.00"}, {21, "Total No. of Records 3"}}}}};
    // ZED ZULU's first form, whole SSNs; Copy B drawn twice. Copy A draws box
    // 8's mark 0.1 inch right of its row, which the shared placement leaves
    // to the places below.
    std::vector<FieldPlace> mark;
    for (int copy = 1; copy <= 4; ++copy)
        mark.push_back({copy, 26, xOnCopy(26, copy), f1099::fieldPosition(rowOf(26), copy).y + (copy == 1 ? 0.12 : 0.1),
                        1e-9, 0, 1e-9});
    mark.push_back({2, 26, NAN, f1099::fieldPosition(rowOf(26), 2).y + 7.366, 1e-9, 1});
    c.payeeCopies = PayeeCopiesCase{
        .payeeNo = 101,
        .copies = {{1, "Print Federal Copy A of Form 1098-T", "", 0.12},
                   {2, "Print Recipient's Copy B of Form 1098-T", "1098tb22.wmf", 0.1},
                   {3, "Print Payer's Copy C of Form 1098-T", "1098tc22.wmf", 0.1},
                   {4, "Print State Copy 1 or Extra File Copy of Form 1098-T", "1098t122.wmf", 0.1}},
        .templateFile = "1099divC.TFL",
        .how = {.count = FormFields, .tolerance = 1e-9, .except = 26},
        .runs = {.truncate = false, .secondDy = 7.2 + 0.166},
        .texts = {" ", "ACME COOP", "5000.00", " ", "1 MAIN ST", " ", "HARTFORD CT 06103", "860 555-1234", " ",
                  "12-3456789", "111-22-3333", "1500.00", "X", "ZED ZULU", " ", " ", " ", "9 OAK AVE", " ", " ",
                  "ALBANY NY 12345", " ", " ", "ST-1", " ", "X", " "},
        .places = mark,
    };
    // ALPHA ONE without a ZIP: the city line ends after the state, and the
    // next field is its own.
    c.zip = ZipCase{{"UPDATE Payees SET PayeeZip = '' WHERE PayeeNo = 102"},
                    {{.copy = 3, .department = "SALE", .forms = {{0, 0, 21, "BOSTON MA "}, {0, 0, 24, " "}}}},
                    {{.payeeNo = 102, .copy = 3, .forms = {{0, 0, 21, "BOSTON MA "}, {0, 0, 24, " "}}}}};
    // Boxes 4 and 5 blank; the 1096 asks the family's originals question.
    // Then the corrected forms only: the one corrected record.
    c.form1096 = Form1096Case{
        {},
        {"Print Transmittal Form 1096 for Form 1098-T", "1099divc.tfl",
         {" ", "ACME COOP", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", "860 555-0000", "12-3456789", " ", "3",
          " ", " ", "X", "PAT JONES", "OWNER", "jo@acme.test", "860 555-9999", " "},
         0.13,
         {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.75, 6.2, 3.68, 1.3, 5.3, 0.63, 3.4, 7.49},
         {0.3, 1.32, 1.48, 1.83, 2.31, 2.64, 2.64, 3.31, 3.31, 3.31, 3.31, 3.31, 4.06, 5.97, 5.97, 2.99, 2.99, 3.45},
         1e-9},
        {{{}, {}, false, {{9, "1"}}}},
        "1099"};
    return c;
}

const bool registered = registerFormTypeCases("8", &T1098Cases::cases);

}  // namespace
}  // namespace tw::test
