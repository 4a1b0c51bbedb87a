// The 1099-G copies, the Payer's Report Totals page and Form 1096, per payer
// and per payee, as the print jobs record them.
#include "CGPrintFixture.h"

namespace tw::test {
namespace {

using f1099::PrintRoutine;

// The fixture's shared state is jobs, where each print run adds one recorded job. A test that
// prints more than once either clears jobs in between or, like the callCopyMethod test, counts the
// jobs in the order they were printed.
class GPrint : public CGPrintFixture {
protected:
    GPrint() : CGPrintFixture(gForm()) {}
};

// Field numbers start at 1 on a form and a form has 29 of them, while the forms on a page count
// from 0. The sample payer has three records, so a copy with three forms to a sheet takes one
// sheet plus the totals page, 2 pages, and Copy B takes three record pages plus the totals page, 4
// pages.
TEST_F(GPrint, EveryCopyPlacesThreeFormsASheetAndCopyBOneRecordDrawnTwice) {
    auto& s = payerScreen();
    expectSheetCopies(
        s,
        {{1, "Print Federal Copy A of Form 1099-G", "NECA22.wmf", {0.12, 3.63 + 0.16, 7.26 + 0.19}, 2},
         {2, "Print Recipient's Copy B of Form 1099-G", "1099gB22.wmf", {0.12, 0, 0}, 4},
         {3, "Print Filer's Copy C of Form 1099-G", "1099gC22.wmf", {0.12, 3.63 + 0.13, 7.26 + 0.13}, 2},
         {4, "Print the State Copy 1 or  Extra File Copy of Form 1099-G", "1099G122.wmf", {0.12, 3.63 + 0.13, 7.26 + 0.13},
          2}},
        {"1099divc.TFL", "1099divC.TFL", {.count = 29, .fontSize = false, .tolerance = 1e-9}, 30});
    // Box 1 of the bottom form of Copy A at 8.30.
    jobs.clear();
    // This second run of Copy A passes other answers than the table's run and therefore prints
    // over 99NECA22.wmf, where the table expects NECA22.wmf.
    runPayerCopy(s, 1, true, false, false);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_DOUBLE_EQ(PageFields({jobs[0].pages[0], 1, 29}).at(3, 2).left, 4.1);
    // The bottom form is form 2 and starts 7.26 + 0.19 = 7.45 down the sheet, which leaves 0.85
    // for the field's own place on the form. The sum is inexact in floating point, hence the
    // tolerance.
    EXPECT_NEAR(PageFields({jobs[0].pages[0], 1, 29}).at(3, 2).top, 8.30, 1e-9);
    // The last page is the totals page, so this also shows that the chosen picture is kept after
    // the forms.
    EXPECT_EQ(jobs[0].pages.back().picture, "99NECA22.wmf");
}

// The entry is matched without regard to case and against the whole stored state id. ZED ZULU has
// two forms, CT123456789 and CT1234567890123; the first answer is also the beginning of the second
// id, yet just one form is expected. ALPHA ONE's stored id is the bare state, so "ny" finds it.
TEST_F(GPrint, Copy1AsksForTheStateAndPrintsItsRecordsOnly) {
    auto& s = payerScreen();
    const struct {
        std::vector<QString> answers;
        std::vector<QString> payees;
    } cases[] = {
        {{"ct123456789"}, {"ZED ZULU"}},
        {{"CT12345678901234567", "ny"}, {"ALPHA ONE"}},  // 19 characters are refused
    };
    for (const auto& c : cases) {
        jobs.clear();
        {
            ScriptedDialogs d;
            // The department and originals questions come before the state question, and the
            // script follows that order.
            departmentAndOriginals(d, QString(), true);
            for (const QString& a : c.answers) {
                d.input("Press Enter for All Records or enter the STate/Payer's state no. of the State to be printed, "
                        "EX:  CT123456789 ",
                        a, "Enter the State to be printed");
                // A refused entry brings up this message and then the same question again, so the
                // message is scripted between the two answers. The limit is inclusive: 17
                // characters pass.
                if (a.size() > 17)
                    d.message("Enter up to a 17 character STate/Payer's state no of the State to be printed. Please re-enter.",
                              mb::OK, "Error entering the State to be printed");
            }
            // One click runs the whole print, questions included, so every answer has to be
            // scripted before it.
            button(s, 4).click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const PageFields f{jobs[0].pages[0], 1, 29};
        std::vector<QString> printed;
        for (int form = 0; form < f.forms(); ++form) printed.push_back(f.text(14, form));
        // Field 14 is the payee's name. Comparing the complete list also proves that no other
        // payee's form was printed, which looking for the wanted name alone would not.
        EXPECT_EQ(printed, c.payees);
    }
}

TEST_F(GPrint, ThePerPayeeFormPrintsACorrectedRecordWithItsMark) {
    // Payee 103's record is a corrected one. The per-payee run prints it without asking about
    // originals or corrections, so no dialogs are scripted here.
    auto& s = payeeScreen(103);
    button(s, 4).click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(PageFields({jobs[0].pages.at(0), 1, 29}).text(1), "X");
    jobs.clear();
    s.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    // Form 1096 items are read by plain index from 0: item 10 is box 4, the tax withheld, and item
    // 11 is box 5, the total of the amounts.
    EXPECT_EQ(jobs[0].pages.at(0).items.at(10).text, "70.00");
    EXPECT_EQ(jobs[0].pages.at(0).items.at(11).text, "700.00");
}

// ---- Mended faults ----

TEST_F(GPrint, RecordSourcesEmptiedWhileOpenGiveOneTotalsPage) {
    auto& s = payerScreen();
    // The screen is opened on a payer with records first, and only then are both sources pointed
    // at a payer number that has none. Each Refresh makes the open screen take up its new source.
    s.Data1.setRecordSource(QStringLiteral("SELECT * FROM Payees WHERE PayerNo = 99"));
    s.Data1.Refresh();
    s.Data2.setRecordSource(QStringLiteral("SELECT * FROM Dollars WHERE PayerNo = 99"));
    s.Data2.Refresh();
    runPayerCopy(s, 4);
    ASSERT_EQ(jobs.size(), 1u);
    // A single page means that no blank form sheet is printed ahead of the totals.
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    // The totals page numbers its fields from 0, unlike the forms, because its title is field 0.
    EXPECT_EQ(PageFields({jobs[0].pages[0], 0, 29}).text(21), "Total No. of Records 0");
}

TEST_F(GPrint, TheScreensOpenByNameAndAnswerToTheirCopyMethods) {
    auto& s = payerScreen();
    EXPECT_EQ(s.Caption(), "Print Form 1099-G for this Payer");
    EXPECT_EQ(s.DMWin2.Caption(), "Copy B for Recipient(s)");
    {
        ScriptedDialogs d;
        departmentAndOriginals(d, QString(), true);
        // The payer's copy method asks the same questions as its button, so they are scripted; the
        // payee's Copy C below needs no answers.
        EXPECT_TRUE(s.callCopyMethod("Print1099G", 3));
    }
    auto& p = payeeScreen(101);
    EXPECT_EQ(p.Caption(), "Print Form 1099-G for this Payee");
    EXPECT_EQ(p.DMWin3.Caption(), "Payer's Copy C");
    EXPECT_TRUE(p.callCopyMethod("PrintPayeePatr", 3));
    // An unknown method name is answered with false and prints nothing, which the count of two
    // jobs below confirms.
    EXPECT_FALSE(p.callCopyMethod("PrintPayeeG", 3));
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].title, "Print Filer's Copy C of Form 1099-G");
    EXPECT_EQ(jobs[1].title, "Print Payer's Copy C of Form 1099-G");
}

// ---- The cases of the tests over every form type ----

struct GCases final : GPrint {
    // The test framework leaves TestBody pure virtual. This empty body makes the fixture a
    // concrete class, so it can be created outside a TEST_F.
    void TestBody() override {}
    static FormTypeCases cases();
};

FormTypeCases GCases::cases() {
    // The screens' captions have no case here, since
    // TheScreensOpenByNameAndAnswerToTheirCopyMethods checks them.
    FormTypeCases c;
    c.fixture = fixtureOf<GCases>();
    c.noRecord = {{1, 2, 3, 4, 5}, "Print Form 1099-G for this Payee"};
    // A form text reads page, form on the page, field, text, and an item reads page, item, text.
    // Pages, forms and items count from 0, so {0, 9, "3"} is the number of forms on the 1096.
    c.givenPayer = {{},
                    {{.copy = 3, .forms = {{0, 0, 2, "ACME SUPPLY"}}},
                     {.copy = 5, .items = {{0, 1, "ACME SUPPLY"}, {0, 9, "3"}}}}};
    // Copy B, each item drawn twice: ALPHA ONE, ZED ZULU's two forms.
    const std::vector<FormText> copyB = {
        {0, 0, 2, "ACME SUPPLY"},    {0, 0, 3, ".07"},          {0, 0, 7, "HARTFORD CT 06103"},
        {0, 0, 8, "860 555-1234"},   {0, 0, 10, "12-3456789"},  {0, 0, 11, "22-2334444"},
        {0, 0, 15, " "},             {0, 0, 23, " "},           {0, 0, 27, "NY"},
        {0, 0, 28, " "},             // a state of two characters has no id
        {0, 0, 29, " "},
        {1, 0, 3, "5000.00"},        {1, 0, 6, "120.00"},       {1, 0, 11, "XXX-XX-3333"},
        {1, 0, 12, "500.00"},        {1, 0, 15, "2021"},        {1, 0, 21, "ALBANY NY 12345"},
        {1, 0, 23, "X"},             {1, 0, 24, "G-1"},         {1, 0, 27, "CT"},
        {1, 0, 28, "123456789"},     {1, 0, 29, "50.00"},
        {2, 0, 16, "10.00"},         {2, 0, 19, "20.00"},       {2, 0, 20, "30.00"},
        {2, 0, 26, "-250.00"},       {2, 0, 27, "CT"},          {2, 0, 28, "1234567890123"},
    };
    c.copyTexts = std::vector<PayerRun>{
        {.copy = 2, .pages = 4, .drawings = 2, .forms = copyB,
         // A state id of more than 14 characters prints box 10b in 8 point,
         // box 11 at the form's size again.
         .more = [](FormPrintFixture&, const print::PrintJob& job) {
             // The last argument tells PageFields that each item was drawn twice; without it the
             // second drawing would be taken for further forms.
             const PageFields zed{job.pages.at(1), 1, 29, 2};
             const PageFields zed2{job.pages.at(2), 1, 29, 2};
             // This id is CT1234567890123, 15 characters with its state, so it is over the limit.
             // The one on the page before, CT123456789, has 11 and stays at 10 point.
             EXPECT_DOUBLE_EQ(zed2.at(28).fontSize, 8);
             // The arguments are field, form and drawing: the second drawing has to be reduced as
             // well.
             EXPECT_DOUBLE_EQ(zed2.at(28, 0, 1).fontSize, 8);
             EXPECT_DOUBLE_EQ(zed2.at(29).fontSize, 10);
             EXPECT_DOUBLE_EQ(zed.at(28).fontSize, 10);
         }},
    };
    // The update is limited to this form type's rows by FormNo. Each run names the place where it
    // met the null: field 26, where box 9 prints, on Copy C, and 9 on Form 1096.
    c.nullAmount = NullAmountCase{"UPDATE Dollars SET Amt_9 = NULL WHERE PayeeNo = 102 AND FormNo = 'F'",
                                  {{3, true, "Error # 94 Invalid use of Null at Amt_9 Case = 26"},
                                   {5, true, "Error # 94 Invalid use of Null at Amt_9 Case = 9"}}};
    // Copy C's totals page: the eight amount boxes; no telephone on the totals page.
    c.totals = TotalsCase{{}, 30, {{3, true, {
        {0, "Payer's Report Totals"}, {2, "ACME SUPPLY"}, {3, "5000.07"}, {5, "1 MAIN ST"}, {6, "120.00"},
        {7, "HARTFORD CT 06103"}, {10, "12-3456789"}, {12, "500.00"}, {16, "10.00"}, {19, "20.00"}, {20, "30.00"},
        {21, "Total No. of Records 3"}, {26, "-250.00"}, {29, "50.00"}}}}};
    // Box 4 the tax withheld, box 5 boxes 1, 2, 5, 6, 7 and 9 (5000.07 + 120 +
    // 10 + 20 + 30 - 250). Then a department that no payee has: no forms,
    // blank boxes 4 and 5.
    c.form1096 = Form1096Case{{},
                              {"Print Transmittal Form 1096 for Form 1099-G", "1099divc.tfl",
                               {" ", "ACME SUPPLY", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", "860 555-0000",
                                "12-3456789", " ", "3", "500.00", "4930.07", "X", "PAT JONES", "OWNER", "jo@acme.test",
                                " ", " "},
                               0.13,
                               {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.75, 6.2, 6.3, 1.3, 5.3,
                                0.63, 3.4, 7.49},
                               {0.3, 1.32, 1.48, 1.83, 2.33, 2.66, 2.66, 3.33, 3.33, 3.33, 3.33, 3.33, 4.06, 5.98,
                                5.98, 2.99, 2.99, 3.48},
                               1e-9},
                              {{{}, "NONE", true, {{9, "0"}, {10, " "}, {11, " "}}}}};
    // ZED ZULU's second form: two-digit years, whole SSNs, no state question;
    // Copy B drawn twice. A state id of more than 14 characters prints box
    // 10b in 8 point. Then Form 1096 of the shown record: one form, box 5 its
    // amount boxes.
    c.payeeCopies = PayeeCopiesCase{
        .payeeNo = 101,
        .index = 1,
        .copies = {{1, "Print Federal Copy A of Form 1099-G", "NECA22.wmf", 0.1},
                   {2, "Print Recipient's Copy B of Form 1099-G", "1099Gb22.wmf", 0.1},
                   {3, "Print Payer's Copy C of Form 1099-G", "1099Gc22.wmf", 0.1},
                   {4, "Print State Copy 1 or Extra File Copy of Form 1099-G", "1099G122.wmf", 0.1}},
        .templateFile = "1099PATC.TFL",
        .how = {.count = 29, .fontSize = false, .tolerance = 1e-9},
        .runs = {.twoDigitYear = true, .truncate = false, .secondDy = 7.2 + 0.166},
        .texts = {" ", "ACME SUPPLY", " ", " ", "1 MAIN ST", " ", "HARTFORD CT 06103", "860 555-1234", " ",
                  "12-3456789", "111-22-3333", " ", " ", "ZED ZULU", " ", "10.00", " ", "9 OAK AVE", "20.00",
                  "30.00", "ALBANY NY 12345", " ", " ", " ", " ", "-250.00", "CT", "1234567890123", " "},
        .fontSizes = {{28, 8}},
        .form1096 = Expected1096{"Print Transmittal Form 1096 for Form 1099-G", "1099divc.tfl",
            {" ", "ACME SUPPLY", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", "860 555-0000", "12-3456789", " ",
             "1", " ", "-190.00", "X", "PAT JONES", "OWNER", "jo@acme.test", " ", " "},
            0.13,
            {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.75, 6.2, 6.3, 1.3, 5.3, 0.63, 3.4, 7.49},
            {0.3, 1.32, 1.48, 1.83, 2.33, 2.66, 2.66, 3.33, 3.33, 3.33, 3.33, 3.33, 4.06, 5.98, 5.98, 2.99, 2.99,
             3.48}, 1e-9},
    };
    // ZED ZULU's ZIP of seven digits: his forms of Copy C and his own Copy C.
    c.zip = ZipCase{{"UPDATE Payees SET PayeeZip = '1234567' WHERE PayeeNo = 101"},
                    {{.copy = 3, .forms = {{0, 1, 21, "ALBANY NY 1234567"}, {0, 2, 21, "ALBANY NY 1234567"}}}},
                    {{.payeeNo = 101, .copy = 3, .forms = {{0, 0, 21, "ALBANY NY 1234567"}}}}};
    return c;
}

// Initializing this constant is what registers the cases, before main starts the tests. The key
// "F" is the FormNo that the 1099-G rows carry.
const bool registered = registerFormTypeCases("F", &GCases::cases);

}  // namespace
}  // namespace tw::test
