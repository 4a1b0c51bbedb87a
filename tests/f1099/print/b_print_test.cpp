// The 1099-B copies, the recipient run of Copies B and 2, the Payer's Report
// Totals page and Form 1096, per payer and per payee, as the print jobs
// record them.
#include "BPrintFixture.h"

#include "f1099/print/F1099Text.h"
#include "platform/print/DMWin.h"
#include "support/FormTypeConfigs.h"


namespace tw::test {
namespace {

using f1099::PrintRoutine;

// Where a field lands on a copy before the copy offset.
f1099::Position positionOf(PrintRoutine r, int copy, int field) {
    for (const f1099::PrintField& f : f1099::routineFields(printConfig<f1099::form1099b::place>(), r, copy))
        if (f.field == field) return f1099::fieldPosition(f, copy);
    ADD_FAILURE() << "no field " << field;
    return {0, 0};
}

void expectPlaced(const print::PrintPage& page, PrintRoutine r, int copy, int form, double dy, int first, int last,
                  int perForm) {
    EXPECT_EQ(last - first + 1, perForm);
    test::expectPlaced(printConfig<f1099::form1099b::place>(), page, r, copy, form, dy, {.count = perForm, .first = first});
}

TEST_F(BPrintFixture, TheScreensCarryTheirCaptionsAndPrintThroughTheFamily) {
    auto& payer = payerScreen();
    EXPECT_EQ(payer.Caption(), "Print Form 1099-B for this Payer");
    EXPECT_EQ(payer.DMWin1.Caption(), "Federal Copy A ");
    EXPECT_EQ(payer.DMWin2.Caption(), "Copies B and 2 for Recipient(s)");
    EXPECT_EQ(payer.DMWin5.Caption(), "Form 1096 Transmittal Copy");
    EXPECT_EQ(payer.DMWin1.ToolTipText(), "Print Federal Copy A of Form 1099-B. Requires Pre-printed Red Copy A.");
    EXPECT_EQ(payer.DMWin3.ToolTipText(), "");
    EXPECT_EQ(payer.cmdClose.Caption(), "Close");
    auto& payee = payeeScreen(102);
    EXPECT_EQ(payee.Caption(), "Print Form 1099-B for this Payee");
    EXPECT_EQ(payee.DMWin1.Caption(), "Federal Copy A");
    EXPECT_EQ(payee.DMWin2.Caption(), "Recipient's Copies B and 2");
    EXPECT_EQ(payee.cmdClose.ToolTipText(), "Close this screen and return to Payee's dollar data entry screen.");
    // The per-payee screen's tab order runs from Close up to Copy A, the
    // per-payer screen's from Copy A down to Close.
    EXPECT_EQ(tabOrderFromClose(payee), (std::vector<int>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(tabOrderFromClose(payer), (std::vector<int>{6, 1, 2, 3, 4, 5}));
    EXPECT_EQ(config().copyEngine, 3);
}

struct CopyCase {
    int copy;
    const char* title;
    const char* picture;
    const char* totalsPicture;
    double lower;  // the lower form's offset below the table's Y
};

TEST_F(BPrintFixture, CopiesACAnd1PrintTwoFormsASheetAndTheTotalsPage) {
    const CopyCase cases[] = {
        {1, "Print Federal Copy A of Form 1099-B", "", "", 5.5 + 0.14},
        {3, "Print Payer's Copy C of Form 1099-B", "1099BC22.wmf", "1099Bc22.wmf", 5.5 + 0.125},
        {4, "Print State Copy 1 or Extra File Copy of Form 1099-B", "1099B122.wmf", "1099B122.wmf", 5.5 + 0.125},
    };
    auto& screen = payerScreen();
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.copy);
        const print::PrintJob job = printPayerCopy(screen, c.copy, false);
        EXPECT_EQ(job.title, c.title);
        // Three originals: two sheets of forms, then the totals page.
        ASSERT_EQ(job.pages.size(), 3u);
        for (size_t p = 0; p < 3; ++p) {
            EXPECT_EQ(job.pages[p].name, "Page " + QString::number(p + 1));
            EXPECT_EQ(job.pages[p].templateFile, "1099divb.TFL");
            EXPECT_EQ(job.pages[p].picture, p < 2 ? c.picture : c.totalsPicture);
        }
        ASSERT_EQ(job.pages[0].items.size(), size_t(2 * FormFields));
        ASSERT_EQ(job.pages[1].items.size(), size_t(FormFields));
        expectPlaced(job.pages[0], PrintRoutine::PerPayer, c.copy, 0, 0.12, 1, 46, FormFields);
        expectPlaced(job.pages[0], PrintRoutine::PerPayer, c.copy, 1, c.lower, 1, 46, FormFields);
        expectPlaced(job.pages[1], PrintRoutine::PerPayer, c.copy, 0, 0.12, 1, 46, FormFields);
        ASSERT_EQ(job.pages[2].items.size(), size_t(TotalsFields));
        expectPlaced(job.pages[2], PrintRoutine::PerPayer, c.copy, 0, 0.1, 0, 43, TotalsFields);
        // Box 1d of the upper and the lower form.
        EXPECT_NEAR(itemAt(job.pages[0], 9).top, 2.13, 1e-12);
        EXPECT_EQ(textAt(job.pages[0], 9, 1), "250.50");
    }
    // The lower form stands 0.02 inch lower on the red Copy A, 0.005 on the others.
    EXPECT_NEAR(itemAt(printPayerCopy(screen, 1, false).pages[0], 9, 1).top, 7.65, 1e-12);
    EXPECT_NEAR(itemAt(printPayerCopy(screen, 3, false).pages[0], 9, 1).top, 7.635, 1e-12);

    // Copy A's own positions: box 2 marks at 5.09, the TINs lower, boxes 3, 5, 6 and 7 further left.
    const std::vector<std::tuple<int, double, double>> copyA = {
        {35, 5.09, 2.52}, {36, 5.09, 2.69}, {45, 5.09, 2.85}, {10, 0.6, 2.35}, {11, 2.4, 2.35}, {14, 0.6, 2.645},
        {21, 0.6, 3.67},  {26, 5.07, 3.51}, {31, 6.4, 3.69},  {39, 6.41, 3.16}, {44, 6.46, 2.7}, {46, 6.46, 2.85}};
    for (const auto& [field, x, y] : copyA) {
        EXPECT_DOUBLE_EQ(positionOf(PrintRoutine::PerPayer, 1, field).x, x) << field;
        EXPECT_DOUBLE_EQ(positionOf(PrintRoutine::PerPayer, 1, field).y, y) << field;
    }
    EXPECT_DOUBLE_EQ(positionOf(PrintRoutine::PerPayer, 3, 35).x, 5.12);
    EXPECT_DOUBLE_EQ(positionOf(PrintRoutine::PerPayer, 4, 45).x, 5.13);
    // The totals page of Copy A takes Copy A's positions: the payer TIN at 2.45.
    EXPECT_NEAR(printPayerCopy(screen, 1, false).pages[2].items.at(10).top, 2.45, 1e-12);
    EXPECT_NEAR(printPayerCopy(screen, 3, false).pages[2].items.at(10).top, 2.375, 1e-12);
}

TEST_F(BPrintFixture, TheRecipientRunPrintsCopyBThenCopy2OfEachRecordThenTheTotals) {
    auto& screen = payerScreen();
    jobs.clear();
    const print::PrintJob& job = expectRecipientRun(
        screen, {"Print Recipient's Copy B and Copy 2 of Form 1099-B", "1099divb.TFL", {"1099BB22.wmf", "1099B222.wmf"},
                 3, {.count = FormFields, .first = 1}, 0.12});
    ASSERT_EQ(job.pages.size(), 7u);
    // Copy 2 of a record carries its Copy B's items; the totals page its template.
    for (size_t p = 1; p < 6; p += 2) EXPECT_EQ(job.pages[p].items, job.pages[p - 1].items) << p;
    EXPECT_EQ(job.pages[6].templateFile, "1099divb.TFL");
    const print::PrintPage& zed = job.pages[2];
    EXPECT_NEAR(itemAt(zed, 2).top, 0.86, 1e-12);
    EXPECT_DOUBLE_EQ(itemAt(zed, 46).left, 6.53);
    const std::vector<std::pair<int, double>> moved = {{4, 0.90}, {5, 1.06}, {6, 4.49}, {7, 1.22},
                                                       {8, 1.38}, {24, 4.16}};
    for (const auto& [field, y] : moved) EXPECT_NEAR(itemAt(zed, field).top, y + 0.12, 1e-12) << field;
    EXPECT_EQ(textAt(zed, 11), "XXX-XX-3333");
    EXPECT_EQ(textAt(job.pages[0], 11), "22-2334444");  // an EIN is never truncated
    EXPECT_EQ(textAt(zed, 25), " ");                  // no second TIN notice on the recipient's copies

    const print::PrintPage& totals = job.pages[6];
    EXPECT_EQ(totals.picture, "1099Bb22.wmf");
    ASSERT_EQ(totals.items.size(), size_t(TotalsFields));
    EXPECT_NEAR(totals.items[2].top, 0.84, 1e-12);
    EXPECT_EQ(totalAt(totals, 21), "Total No. of Records 3");
    EXPECT_EQ(totalAt(totals, 9), "1250.50");
}

TEST_F(BPrintFixture, FiltersChooseTheFormsByDepartmentCorrectionAndState) {
    auto& screen = payerScreen();
    expectFilters(screen,
                  {
                      {"department, asked in lower case", "admn", true, 3, {}, {"ZED ZULU", "ZED ZULU"}},
                      {"a department cut to four characters", "SALES", true, 1, {}, {"ALPHA ONE"}},
                      {"corrected forms only", "", false, 3, {}, {"MID PERSON"}},
                      {"the second state id, after a refused entry", "", true, 4, {"MA5555555555555555", "ma55"},
                       {"ALPHA ONE"}},
                      {"the first state id", "", true, 4, {"ny987654321"}, {"ZED ZULU"}},
                      {"all states in any case", "", true, 4, {"all"}, {"ALPHA ONE", "ZED ZULU", "ZED ZULU"}},
                      {"no form passes", "NONE", true, 3, {}, {}},
                  },
                  21, "Total No. of Records ");
}

TEST_F(BPrintFixture, PerPayeeCopiesPrintTheShownRecordOnePageAtTheTop) {
    auto& screen = payeeScreen(101, 1);  // ZED ZULU's second form
    const struct {
        print::DMWin* button;
        int copy;
        const char* title;
        const char* picture;
    } cases[] = {
        {&screen.DMWin1, 1, "Print Federal Copy A of Form 1099-B", ""},
        {&screen.DMWin3, 3, "Print Payer's Copy C of Form 1099-B", "1099BC22.wmf"},
        {&screen.DMWin4, 4, "Print State Copy 1 or Extra File Copy of Form 1099-B", "1099B122.wmf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        jobs.clear();
        c.button->click();  // no question on any of them
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].title, c.title);
        ASSERT_EQ(jobs[0].pages.size(), 1u);
        const print::PrintPage& p = jobs[0].pages[0];
        EXPECT_EQ(p.name, "Page 1");
        EXPECT_EQ(p.templateFile, "1099PATC.TFL");
        EXPECT_EQ(p.picture, c.picture);
        ASSERT_EQ(p.items.size(), size_t(FormFields));
        expectPlaced(p, PrintRoutine::PerPayee, c.copy, 0, 0.12, 1, 46, FormFields);
        // The per-payee copies cut the payer ZIP to five digits, print no
        // shares below one and mark box 5 for "X" only.
        EXPECT_EQ(textAt(p, 7), "HARTFORD CT 06103");
        EXPECT_EQ(textAt(p, 37), " ");
        EXPECT_EQ(textAt(p, 39), " ");
        EXPECT_EQ(textAt(p, 38), "XYZ");
        EXPECT_EQ(textAt(p, 11), "111-22-3333");
        EXPECT_EQ(textAt(p, 25), c.copy == 4 ? " " : "X");
    }
    EXPECT_DOUBLE_EQ(itemAt(jobs[0].pages[0], 36).left, 5.12);
}

TEST_F(BPrintFixture, PerPayeeRecipientCopiesAreTwoPagesOfOneRecord) {
    exec("UPDATE Dollars SET NumberOfShares = 150 WHERE PayeeNo = 101 AND DSC_3 = 'X'");
    auto& screen = payeeScreen(101, 0);
    for (bool truncate : {true, false}) {
        SCOPED_TRACE(truncate);
        jobs.clear();
        {
            ScriptedDialogs d;
            truncation(d, truncate);
            screen.DMWin2.click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const print::PrintJob& job = jobs[0];
        EXPECT_EQ(job.title, "Print Recipient's Copy B and 2 of Form 1099-B");
        ASSERT_EQ(job.pages.size(), 2u);
        EXPECT_EQ(job.pages[0].picture, "1099BB22.wmf");
        EXPECT_EQ(job.pages[1].picture, "1099B222.wmf");
        for (const print::PrintPage& p : job.pages) {
            EXPECT_EQ(p.templateFile, "1099PATC.TFL");
            ASSERT_EQ(p.items.size(), size_t(FormFields));
            expectPlaced(p, PrintRoutine::PerPayee, 2, 0, 0.12, 1, 46, FormFields);
        }
        EXPECT_EQ(job.pages[0].items, job.pages[1].items);
        const print::PrintPage& p = job.pages[0];
        EXPECT_NEAR(itemAt(p, 2).top, 0.86, 1e-12);
        EXPECT_DOUBLE_EQ(itemAt(p, 46).left, 6.53);
        EXPECT_EQ(textAt(p, 11), truncate ? "XXX-XX-3333" : "111-22-3333");
        EXPECT_EQ(textAt(p, 25), " ");
        EXPECT_EQ(textAt(p, 37), "150");
        EXPECT_EQ(textAt(p, 39), "X");
        EXPECT_EQ(textAt(p, 3), "06302022");
    }
}

TEST_F(BPrintFixture, PerPayeeForm1096IsTheShownRecordWhateverItsCorrection) {
    auto& screen = payeeScreen(103);  // a corrected form of a payee of department ADMN
    printPayee1096(screen);
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintPage& p = jobs[0].pages.at(0);
    // Fields 0 to 16: no final-return item on the per-payee page.
    ASSERT_EQ(p.items.size(), 17u);
    EXPECT_EQ(totalAt(p, 9), "1");
    EXPECT_EQ(totalAt(p, 10), " ");
    EXPECT_EQ(totalAt(p, 11), "77.00");
    for (size_t i = 0; i < 17; ++i) EXPECT_NEAR(p.items[i].top, config().form1096.fields[i].payeeY + 0.13, 1e-12);
}

TEST_F(BPrintFixture, AHiddenAmountWithoutAValueStopsTheRunWithNothingPrinted) {
    // Amt_1 and Amt_8 have no box on the amount screen: a file made elsewhere may hold no value there.
    exec("UPDATE Dollars SET Amt_8 = NULL WHERE PayeeNo = 101 AND DSC_3 = 'X'");
    auto& screen = payerScreen();
    {
        ScriptedDialogs d;
        departmentAndOriginals(d);
        // The copy reads it for field 22, Form 1096 for box total 8.
        d.message("Error # 94 Invalid use of Null at Amt_8 Case = 22", mb::OK);
        screen.DMWin3.click();
    }
    {
        ScriptedDialogs d;
        departmentAndOriginals(d);
        d.message("Error # 94 Invalid use of Null at Amt_8 Case = 8", mb::OK);
        screen.DMWin5.click();
    }
    EXPECT_TRUE(jobs.empty());
}

// ---- Mended faults ----

TEST_F(BPrintFixture, TheCloseBoxAndCloseReturnToThePrintSelection) {
    ui::Form* selection = ui::Forms::getByName(screens::frm1099PrintSelect);
    for (bool closeBox : {true, false}) {
        auto& screen = payerScreen();
        EXPECT_FALSE(selection->isVisible());
        if (closeBox) screen.close();
        else screen.cmdClose.Press();
        settleEvents();
        EXPECT_EQ(ui::Forms::findByName(screens::frmPrint1099B), nullptr);
        EXPECT_TRUE(selection->isVisible());
    }
    // The per-payee form closes with its amount screen.
    payeeScreen(101);
    amountScreen()->cmdClose.Press();
    settleEvents();
    EXPECT_EQ(ui::Forms::findByName(screens::frmPrintB), nullptr);
}

// ---- Text rules of the form ----

TEST_F(BPrintFixture, TheForm8949LetterFollowsTheTermAndTheBasis) {
    const struct {
        const char *term, *basis, *letter;
    } cases[] = {{"S", "Y", "A"}, {"S", "N", "B"}, {"L", "Y", "D"}, {"L", "N", "E"},
                 {"O", "Y", " "}, {"", "Y", " "},  {"s", "Y", " "}};  // codes compare exactly
    for (const auto& c : cases) {
        database->Execute("UPDATE Dollars SET DSC_4 = ?, DSC_5 = ? WHERE PayeeNo = 102",
                          {Value(c.term), Value(c.basis)});
        auto& screen = payeeScreen(102);
        jobs.clear();
        screen.DMWin3.click();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(textAt(jobs[0].pages[0], 43), c.letter) << c.term << c.basis;
        ui::Forms::unloadAll();
        settleEvents();
    }
}

// ---- The cases of the tests over every form type ----

struct BCases final : BPrintFixture {
    void TestBody() override {}
    static FormTypeCases cases();
};

FormTypeCases BCases::cases() {
    FormTypeCases c;
    c.fixture = fixtureOf<BCases>();
    // The recipient pages find the record missing before their question.
    c.noRecord = {{1, 3, 4, 5}, "Print Form 1099-B for this Payee", {2}, {3}};
    c.givenPayer = {{}, {{.copy = 3, .yes = false, .forms = {{0, 0, 2, "ACME BROKERS"}}, .items = {{-1, 10, "12-3456789"}}}}};
    // Copy C: (page, form, field, text).
    const std::vector<FormText> copyC = {
        // ALPHA ONE: short-term with basis reported, QOF, dates month day year.
        {0, 0, 1, " "},           {0, 0, 2, "ACME BROKERS"},   {0, 0, 3, "03152022"},
        {0, 0, 4, " "},           {0, 0, 5, "1 MAIN ST"},      {0, 0, 6, "123456789AB"},
        {0, 0, 7, "HARTFORD CT 061031234"},                    {0, 0, 8, "860 555-1234"},
        {0, 0, 9, "1000.00"},     {0, 0, 10, "12-3456789"},    {0, 0, 11, "22-2334444"},
        {0, 0, 12, "800.00"},     {0, 0, 13, " "},             {0, 0, 14, "ALPHA ONE"},
        {0, 0, 15, "100 SH XYZ CO"},                           {0, 0, 18, "9 OAK AVE"},
        {0, 0, 21, "BOSTON MA 12345-6789"},                    {0, 0, 24, "AC-2"},
        {0, 0, 26, "X"},          {0, 0, 27, " "},             {0, 0, 29, "CT"},
        {0, 0, 30, "123456789"},  {0, 0, 33, "01102021"},      {0, 0, 35, "X"},
        {0, 0, 36, " "},          {0, 0, 40, "X"},             {0, 0, 41, "12.50"},
        {0, 0, 42, "-125.00"},    {0, 0, 43, "A"},             {0, 0, 44, " "},
        {0, 0, 46, "X"},          {0, 0, 37, " "},             {0, 0, 38, " "},
        // ZED ZULU's first: ordinary, collectibles, net proceeds, loss not allowed, 2nd TIN notice.
        {0, 1, 11, "111-22-3333"}, {0, 1, 13, "10.00"},        {0, 1, 20, "49.50"},
        {0, 1, 23, ".50"},        {0, 1, 25, "X"},             {0, 1, 26, " "},
        {0, 1, 27, "X"},          {0, 1, 31, "X"},             {0, 1, 39, "X"},
        {0, 1, 43, " "},          {0, 1, 44, "X"},             {0, 1, 45, "X"},
        {0, 1, 40, " "},          {0, 1, 21, "ALBANY NY 12345"}, {0, 1, 33, "01022022"},
        // ZED ZULU's second: no date sold, long-term without basis reported,
        // a state id of two characters, shares and symbol of an older record.
        {1, 0, 3, " "},           {1, 0, 33, " "},             {1, 0, 36, "X"},
        {1, 0, 43, "E"},          {1, 0, 29, "NY"},            {1, 0, 30, " "},
        {1, 0, 19, "-12.50"},     {1, 0, 37, "-3"},            {1, 0, 38, "XYZ"},
        {1, 0, 39, "X"},          // box 5 for any code the per-payer copies find
        {1, 0, 9, " "},
    };
    c.copyTexts = std::vector<PayerRun>{
        {.copy = 3, .yes = false, .pages = 3, .forms = copyC},
        // Copy 1 prints no second TIN notice.
        {.copy = 4, .yes = false, .forms = {{0, 1, 25, " "}}},
        // Corrected forms: the mark and the foreign city line.
        {.copy = 3, .yes = false, .originals = false, .pages = 2,
         .forms = {{0, 0, 1, "X"}, {0, 0, 21, "TORONTO "}, {0, 0, 43, "E"}, {0, 0, 3, "12012022"}}},
    };
    // Copy C's totals page, with amounts in ALPHA ONE's columns without a
    // box; the telephone, the payee and the marks are not on this page.
    c.totals = TotalsCase{{"UPDATE Dollars SET Amt_1 = 3, Amt_8 = 4, Amt_10 = 7, Amt_11 = 2.25, Amt_5 = 1 WHERE PayeeNo = 102"},
                          TotalsFields,
                          {{3, false, {
                              {0, "Payer's Report Totals"}, {2, "ACME BROKERS"}, {3, "3.00"},  // total 1 at box 1c's place
                              {5, "1 MAIN ST"}, {7, "HARTFORD CT 06103"},                      // the ZIP's first five
                              {9, "1250.50"}, {10, "12-3456789"}, {12, "805.00"}, {13, "10.00"}, {16, "2.25"},
                              {19, "-12.50"}, {20, "49.50"}, {21, "Total No. of Records 3"}, {22, "4.00"}, {23, ".50"},
                              {32, "7.00"}, {34, "1.00"}, {41, "12.50"}, {42, "-125.00"},
                          }}}};
    // Box 5 sums the proceeds and the bartering. Then the corrected forms of
    // a department, and a department without forms.
    c.form1096 = Form1096Case{{},
                              {"Print Transmittal Form 1096 for Form 1099-B", "1099divc.tfl",
                               {" ", "ACME BROKERS", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", "860 555-0000",
                                "12-3456789", " ", "3", "10.00", "1300.00", "X", "PAT JONES", "OWNER", "jo@acme.test",
                                " ", " "},
                               0.13,
                               {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.75, 6.2, 4.5, 1.3, 5.3,
                                0.63, 3.4, 7.48},
                               {0.3, 1.32, 1.48, 1.83, 2.31, 2.64, 2.64, 3.31, 3.31, 3.31, 3.31, 3.31, 4.06, 5.96,
                                5.96, 2.98, 2.98, 3.48}},
                              {{{}, "ADMN", false, {{9, "1"}, {10, " "}, {11, "77.00"}}},
                               {{}, "NONE", true, {{9, "0"}, {10, " "}, {11, " "}}}}};
    // ALPHA ONE's ZIP of four digits on every copy: Copy C, his Copy 2 page
    // of the recipient run, and his own Copy C.
    c.zip = ZipCase{{"UPDATE Payees SET PayeeZip = '1234' WHERE PayeeNo = 102"},
                    {{.copy = 3, .yes = false, .forms = {{0, 0, 21, "BOSTON MA 1234"}}},
                     {.copy = 2, .yes = false, .forms = {{1, 0, 21, "BOSTON MA 1234"}}}},
                    {{.payeeNo = 102, .copy = 3, .forms = {{0, 0, 21, "BOSTON MA 1234"}}}}};
    return c;
}

const bool registered = registerFormTypeCases("B", &BCases::cases);

}  // namespace
}  // namespace tw::test
