// The 1099-C copies, the Payer's Report Totals page and Form 1096, per payer
// and per payee, as the print jobs record them.
#include "CGPrintFixture.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

using f1099::PrintRoutine;

class CPrint : public CGPrintFixture {
protected:
    CPrint() : CGPrintFixture(cForm()) {}
};

const f1099::FormPrintConfig& config() { return printConfig<f1099::form1099c::place>(); }

const f1099::PrintField& rowOf(PrintRoutine r, int field) {
    static const auto payer = f1099::routineFields(config(), PrintRoutine::PerPayer);
    static const auto payee = f1099::routineFields(config(), PrintRoutine::PerPayee);
    for (const f1099::PrintField& f : r == PrintRoutine::PerPayer ? payer : payee)
        if (f.field == field) return f;
    static const f1099::PrintField none;
    return none;
}

TEST_F(CPrint, EveryCopyPlacesThreeFormsASheetAndCopyBOneRecordDrawnTwice) {
    // Three originals (the corrected form is left out): one sheet of three
    // forms, or three Copy B sheets, then the totals page (every field at
    // Y + 0.1 of the copy's table).
    auto& s = payerScreen();
    expectSheetCopies(
        s,
        {{1, "Print Federal Copy A of Form 1099-C", "NECA22.wmf", {0.14, 3.63 + 0.2, 7.26 + 0.24}, 2},
         {2, "Print Debtor's Copy B of Form 1099-C", "1099CB22.wmf", {0.13, 0, 0}, 4},
         {3, "Print Filer's Copy C of Form 1099-C", "1099CC22.wmf", {0.13, 3.63 + 0.13, 7.26 + 0.13}, 2},
         {4, "Print the State Copy 1 or  Extra File Copy of Form 1099-C", "1099C122.wmf", {0.13, 3.63 + 0.13, 7.26 + 0.13},
          2}},
        {"1099SC.TFL", "1099divC.TFL", {.count = 27, .tolerance = 1e-9}, 28, true, true});
    // Box 2 of the middle form: Copy A at 4.79, Copy C at 4.72.
    jobs.clear();
    runPayerCopy(s, 1, true, false, false);
    runPayerCopy(s, 3);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_DOUBLE_EQ(PageFields({jobs[0].pages[0], 1, 27}).at(13, 1).left, 4.2);
    EXPECT_NEAR(PageFields({jobs[0].pages[0], 1, 27}).at(13, 1).top, 4.79, 1e-9);
    EXPECT_NEAR(PageFields({jobs[1].pages[0], 1, 27}).at(13, 1).top, 4.72, 1e-9);
    // The four-digit year picture on every page.
    EXPECT_EQ(jobs[0].pages.front().picture, "99NECA22.wmf");
    EXPECT_EQ(jobs[0].pages.back().picture, "99NECA22.wmf");
}

TEST_F(CPrint, DepartmentAndCorrectedFormsChooseTheRecords) {
    auto& s = payerScreen();
    struct Case {
        const char* what;
        QString department;
        bool originals;
        std::vector<QString> payees;
    } cases[] = {
        {"a department asked in lower case", "admn", true, {"ZED ZULU", "ZED ZULU"}},
        {"a department cut to four characters", "ADMINISTRATION", true, {}},
        {"corrected forms only", "", false, {"MID PERSON"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginals(d, c.department, c.originals);
            button(s, 3).click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const auto& pages = jobs[0].pages;
        std::vector<QString> printed;
        for (size_t p = 0; p + 1 < pages.size(); ++p) {
            const PageFields f{pages[p], 1, 27};
            for (int form = 0; form < f.forms(); ++form) printed.push_back(f.text(14, form));
        }
        EXPECT_EQ(printed, c.payees);
        EXPECT_EQ(PageFields({pages.back(), 0, 27}).text(21), "Total No. of Records " + QString::number(c.payees.size()));
    }
    // The corrected form carries its mark and its foreign city line.
    const PageFields f{jobs[0].pages[0], 1, 27};
    EXPECT_EQ(f.text(1), "X");
    EXPECT_EQ(f.text(21), "TORONTO ");
    EXPECT_EQ(f.text(13), "400.00");
}

TEST_F(CPrint, ThePerPayeeFormPrintsACorrectedRecordWithItsMark) {
    auto& s = payeeScreen(103);
    button(s, 3).click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(PageFields({jobs[0].pages.at(0), 1, 27}).text(1), "X");
    jobs.clear();
    s.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages.at(0).items.at(9).text, "1");
    EXPECT_EQ(jobs[0].pages.at(0).items.at(11).text, "400.00");
}

// ---- Mended faults ----

TEST_F(CPrint, RecordSourcesEmptiedWhileOpenGiveOneTotalsPageAndA1096OfNoForms) {
    auto& s = payerScreen();
    s.Data1.setRecordSource(QStringLiteral("SELECT * FROM Payees WHERE PayerNo = 99"));
    s.Data1.Refresh();
    s.Data2.setRecordSource(QStringLiteral("SELECT * FROM Dollars WHERE PayerNo = 99"));
    s.Data2.Refresh();
    runPayerCopy(s, 1);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_EQ(PageFields({jobs[0].pages[0], 0, 27}).text(21), "Total No. of Records 0");
    EXPECT_EQ(PageFields({jobs[0].pages[0], 0, 27}).text(13), " ");
    printPayer1096(s, QString(), true);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_EQ(jobs[0].pages[0].items.at(9).text, "0");
    EXPECT_EQ(jobs[0].pages[0].items.at(11).text, " ");
}

TEST_F(CPrint, TheScreensOpenByNameAndAnswerToTheirCopyMethods) {
    auto& s = payerScreen();
    EXPECT_EQ(s.Caption(), "Print Form 1099-C for this Payer");
    EXPECT_EQ(s.DMWin2.Caption(), "Copy B for Debtor");
    {
        ScriptedDialogs d;
        departmentAndOriginals(d, QString(), true);
        EXPECT_TRUE(s.callCopyMethod("PrintC", 4));
    }
    EXPECT_FALSE(s.callCopyMethod("PrintPayeeC", 4));
    auto& p = payeeScreen(101);
    EXPECT_EQ(p.Caption(), "Print Form 1099-C for this Payee");
    EXPECT_EQ(p.DMWin3.Caption(), "Copy C for Creditor");
    EXPECT_TRUE(p.callCopyMethod("PrintPayeeC", 4));
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].title, "Print the State Copy 1 or  Extra File Copy of Form 1099-C");
    EXPECT_EQ(jobs[1].title, "Print State Copy 1 or  Extra File Copy of Form 1099-C");
}

// ---- The cases of the tests over every form type ----

struct CCases final : CPrint {
    void TestBody() override {}
    static FormTypeCases cases();
};

FormTypeCases CCases::cases() {
    FormTypeCases c;
    c.fixture = fixtureOf<CCases>();
    c.noRecord = {{1, 2, 3, 4, 5}, "Print Form 1099-C for this Payee"};
    c.givenPayer = {{}, {{.copy = 3, .forms = {{0, 0, 2, "ACME SUPPLY"}}, .items = {{-1, 21, "Total No. of Records 3"}}}}};
    // Copy B, each item drawn twice: ALPHA ONE, ZED ZULU's two forms.
    std::vector<FormText> copyB = {
        {0, 0, 1, " "},
        {0, 0, 2, "ACME SUPPLY"},
        {0, 0, 4, " "},
        {0, 0, 5, "1 MAIN ST"},
        {0, 0, 7, "HARTFORD CT 06103"},  // the payer ZIP's first five digits
        {0, 0, 8, "860 555-1234"},
        {0, 0, 10, "12-3456789"},
        {0, 0, 11, "22-2334444"},  // an EIN is never truncated
        {0, 0, 12, "12012022"},
        {0, 0, 13, "200.00"},
        {0, 0, 14, "ALPHA ONE"},
        {0, 0, 15, "ABCDEFGHIJKLMNOPQRST"},
        {0, 0, 16, "UVWXYZ0123456789ABC"},  // characters 21 to 39
        {0, 0, 18, "9 OAK AVE"},
        {0, 0, 19, " "},
        {0, 0, 21, "BOSTON MA 12345-6789"},
        {0, 0, 22, " "},
        {0, 0, 24, " "},
        {0, 0, 26, " "},
        {1, 0, 11, "XXX-XX-3333"},
        {1, 0, 12, "03152022"},
        {1, 0, 13, "1000.00"},
        {1, 0, 15, "CREDIT CARD BALANCE "},  // the first line as stored
        {1, 0, 16, "WRITTEN OFF"},
        {1, 0, 19, "25.50"},
        {1, 0, 21, "ALBANY NY 12345"},
        {1, 0, 22, "X"},
        {1, 0, 24, "C-1"},
        {1, 0, 26, "A"},
        {1, 0, 27, " "},  // a zero amount prints nothing
        {2, 0, 12, " "},  // no date of the event
        {2, 0, 13, ".50"},
        {2, 0, 15, " "},
        {2, 0, 16, " "},
        {2, 0, 22, " "},  // box 5 not "Y"
        {2, 0, 26, "G"},
        {2, 0, 27, "1234567.80"},
    };
    for (int f : {3, 6, 9, 20, 23, 25}) copyB.push_back({0, 0, f, " "});
    c.copyTexts = std::vector<PayerRun>{
        {.copy = 2, .pages = 4, .drawings = 2, .forms = copyB},
        // Copy C prints the whole SSN without a question.
        {.copy = 3, .forms = {{0, 1, 11, "111-22-3333"}}},
    };
    // ZED ZULU's first form; Copy B drawn twice. Then Form 1096 of the shown
    // record, without a question.
    c.payeeCopies = PayeeCopiesCase{
        .payeeNo = 101,
        .copies = {{1, "Print Federal Copy A of Form 1099-C", "99NECA22.wmf", 0.15},
                   {2, "Print Debtor's Copy B of Form 1099-C", "1099CB22.wmf", 0.1},
                   {3, "Print Creditor's Copy C of Form 1099-C", "1099CC22.wmf", 0.1},
                   {4, "Print State Copy 1 or  Extra File Copy of Form 1099-C", "1099C122.wmf", 0.1}},
        .templateFile = "1099divC.TFL",
        .how = {.count = 27, .tolerance = 1e-9},
        .runs = {.secondDy = 7.2 + 0.166},
        .texts = {" ", "ACME SUPPLY", " ", " ", "1 MAIN ST", " ", "HARTFORD CT 06103", "860 555-1234", " ",
                  "12-3456789", "111-22-3333", "03152022", "1000.00", "ZED ZULU", "CREDIT CARD BALANCE ",
                  "WRITTEN OFF", " ", "9 OAK AVE", "25.50", " ", "ALBANY NY 12345", "X", " ", "C-1", " ", "A", " "},
        .copyTexts = {{2, 11, "XXX-XX-3333"}},
        .form1096 = Expected1096{"Print Transmittal Form 1096 for Form 1099-C", "1099divc.tfl",
            {" ", "ACME SUPPLY", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", "860 555-0000", "12-3456789", " ",
             "1", " ", "1000.00", "X", "PAT JONES", "OWNER", "jo@acme.test", " ", " "},
            0.13,
            {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.76, 6.2, 4.99, 1.3, 5.3, 0.63, 3.4, 7.49},
            {0.3, 1.34, 1.5, 1.85, 2.33, 2.66, 2.66, 3.33, 3.33, 3.33, 3.33, 3.33, 4.06, 5.97, 5.97, 2.97, 2.97,
             3.48}, 1e-9},
        // The per-payee table: the TINs at 1.62 on Copy A too, the name at 1.94.
        .more = [](FormPrintFixture&, f1099::FormPrintScreen&) {
            EXPECT_DOUBLE_EQ(f1099::fieldPosition(rowOf(PrintRoutine::PerPayee, 10), 1).y, 1.62);
            EXPECT_DOUBLE_EQ(f1099::fieldPosition(rowOf(PrintRoutine::PerPayee, 14), 1).y, 1.94);
            EXPECT_DOUBLE_EQ(f1099::fieldPosition(rowOf(PrintRoutine::PerPayee, 22), 1).x, 6.51);
            EXPECT_DOUBLE_EQ(f1099::fieldPosition(rowOf(PrintRoutine::PerPayer, 22), 1).x, 6.54);
        },
    };
    // ZED ZULU's ZIP of seven digits, on his second form of Copy C and on his own copy.
    c.zip = ZipCase{{"UPDATE Payees SET PayeeZip = '1234567' WHERE PayeeNo = 101"},
                    {{.copy = 3, .forms = {{0, 1, 21, "ALBANY NY 1234567"}}}},
                    {{.payeeNo = 101, .copy = 3, .forms = {{0, 0, 21, "ALBANY NY 1234567"}}}}};
    // Copy C's totals page.
    c.totals = TotalsCase{{}, 28, {{3, true, {
        {0, "Payer's Report Totals"}, {2, "ACME SUPPLY"}, {5, "1 MAIN ST"}, {7, "HARTFORD CT 06103"},
        {10, "12-3456789"}, {13, "1200.50"}, {19, "25.50"}, {21, "Total No. of Records 3"}, {27, "1234567.80"}}}}};
    // Box 5 the debt canceled. Then the corrected forms of all departments,
    // of a payer without a contact phone: blank, not "  - ".
    c.form1096 = Form1096Case{
        {},
        {"Print Transmittal Form 1096 for Form 1099-C", "1099divc.tfl",
         {" ", "ACME SUPPLY", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", "860 555-0000", "12-3456789", " ", "3",
          " ", "1200.50", "X", "PAT JONES", "OWNER", "jo@acme.test", " ", " "},
         0.13,
         {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.76, 6.2, 4.99, 1.3, 5.3, 0.63, 3.4, 7.49},
         {0.3, 1.34, 1.5, 1.85, 2.33, 2.66, 2.66, 3.34, 3.34, 3.34, 3.34, 3.34, 4.06, 5.97, 5.97, 2.97, 2.97, 3.45},
         1e-9},
        {{{"UPDATE Payers SET ContactPhone = '' WHERE PayerNo = 1"}, {}, false, {{6, " "}, {9, "1"}, {11, "400.00"}}}}};
    return c;
}

const bool registered = registerFormTypeCases("5", &CCases::cases);

}  // namespace
}  // namespace tw::test
