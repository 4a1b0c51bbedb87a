// The 1099-DIV copies, the Payer's Report Totals page and Form 1096, per
// payer and per payee, as the print jobs record them.
#include "MiscPrintFixture.h"
#include "f1099/forms/1099-div/Form1099Div.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

using f1099::PrintRoutine;

// A form draws fields 1 to 38, the totals page 0 to 38, Form 1096 0 to 16.
constexpr int FormFields = 38;
constexpr int TotalsFields = 39;
constexpr int Fields1096 = 17;

//   payer 1 ACME SUPPLY, its payees in name order (MiscPrintFixture.h):
//     102 ALPHA ONE  (EIN, SALE)  one form: 1a 1234567.89, 1b .50, 2b 1.25, 2c 2, 2d 3, 5 6, 6 4,
//                                 7 5; state MA12 / NY987654321
//     103 MID PERSON (SSN, ADMN)  one corrected form: 1a -25
//     104 NO FORMS
//     101 ZED ZULU   (SSN, ADMN, 2nd TIN notice) two forms: 1a 100, 4 10, 2e 4, state CT123456789
//                                 with 16 3.00 (and Amt_4 99, no box); 1a 50.50, 2a 20, 3 5,
//                                 country "  CANADA", 9 7, 10 8, 12 9, 13 1, 2f 2, state NY
class DivPrint : public MiscPrintFixture {
protected:
    DivPrint() : MiscPrintFixture({&printConfig<f1099::form1099div::place>, "1099-DIV", "1099-DIV", FormFields, 1, 4}) {}
    void SetUp() override {
        MiscPrintFixture::SetUp();
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_10, Amt_4, PayerAcct, St_Idnum, StateTaxWH, "
             "Amt_17) VALUES (1, 101, '1', 100, 10, 99, 'AC-1', 'CT123456789', 3, 4)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_3, Amt_9, For_Ctry, Amt_13, Amt_14, Amt_15, "
             "Amt_16, Amt_18, St_Idnum) VALUES (1, 101, '1', 50.5, 20, 5, '  CANADA', 7, 8, 9, 1, 2, 'NY')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_2, Amt_5, Amt_6, Amt_7, Amt_8, Amt_11, "
             "Amt_12, St_Idnum, St_IdnumB) VALUES (1, 102, '1', 1234567.89, 0.5, 6, 1.25, 2, 3, 4, 5, 'MA12', "
             "'NY987654321')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Cor_RetInd) VALUES (1, 103, '1', -25, 1)");
    }

    void expectPlaced(const print::PrintPage& page, PrintRoutine r, int copy, int form, double dy) const {
        test::expectPlaced(config(), page, r, copy, form, dy, {.count = FormFields});
    }

};

TEST_F(DivPrint, EveryCopyPlacesItsFieldsByTheTableAndTheSlotAndCopyOffsets) {
    const struct {
        int copy;
        const char* title;
        const char* picture;
        double upper, lower, totals;
        int pages;  // three originals: two sheets (Copy B three), then the totals page
    } cases[] = {
        {1, "Print Federal Copy A of Form 1099-Div", "DivA22.wmf", 0.18, 5.5 + 0.18, 0.16, 3},
        {2, "Print Payee's Copy B of Form 1099-Div", "99DivB22.wmf", 0.19, 0, 0.19, 4},
        {3, "Print Payer's Copy C of Form 1099-Div", "99DivC22.wmf", 0.19, 5.5 + 0.18, 0.19, 3},
        {4, "Print State/Local Tax Dept Copy 1, or Extra File Copy, of Form 1099-Div", "99Div122.wmf", 0.19,
         5.5 + 0.18, 0.19, 3},
    };
    auto& screen = payerScreen();
    print::DMWin* buttons[] = {&screen.DMWin1, &screen.DMWin2, &screen.DMWin3, &screen.DMWin4};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        jobs.clear();
        {
            ScriptedDialogs d;
            payerCopyPrompts(d, c.copy, c.copy != 2);
            buttons[c.copy - 1]->click();
        }
        savePages(QStringLiteral("div-payer-copy%1").arg(c.copy));
        ASSERT_EQ(jobs.size(), 1u);
        const print::PrintJob& job = jobs[0];
        EXPECT_EQ(job.title, c.title);
        ASSERT_EQ(int(job.pages.size()), c.pages);
        for (size_t p = 0; p < job.pages.size(); ++p) {
            EXPECT_EQ(job.pages[p].name, "Page " + QString::number(p + 1));
            EXPECT_EQ(job.pages[p].templateFile, "1099DivB.TFL");
            EXPECT_EQ(job.pages[p].picture, c.picture);
        }
        expectPlaced(job.pages[0], PrintRoutine::PerPayer, c.copy, 0, c.upper);
        if (c.copy == 2) {
            for (int p = 0; p < 3; ++p) EXPECT_EQ(job.pages[size_t(p)].items.size(), size_t(FormFields));
        } else {
            ASSERT_EQ(job.pages[0].items.size(), size_t(2 * FormFields));
            expectPlaced(job.pages[0], PrintRoutine::PerPayer, c.copy, 1, c.lower);
            EXPECT_EQ(job.pages[1].items.size(), size_t(FormFields));
        }
        const print::PrintPage& totals = job.pages.back();
        ASSERT_EQ(totals.items.size(), size_t(TotalsFields));
        for (int field = 0; field < TotalsFields; ++field) {
            const auto p = f1099::fieldPosition(test::rowOf(config(), PrintRoutine::PerPayer, field, c.copy), c.copy);
            EXPECT_DOUBLE_EQ(totals.items[size_t(field)].left, p.x) << "field " << field;
            EXPECT_NEAR(totals.items[size_t(field)].top, p.y + c.totals, 1e-12) << "field " << field;
        }
    }
    // Box 4 of the lower Copy C form, and of the upper Copy A form.
    jobs.clear();
    {
        ScriptedDialogs d;
        payerCopyPrompts(d, 3);
        screen.DMWin3.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_DOUBLE_EQ(itemAt(jobs[0].pages[0], 20, 1).left, 5.6);
    EXPECT_NEAR(itemAt(jobs[0].pages[0], 20, 1).top, 8.305, 1e-12);
    EXPECT_EQ(textAt(jobs[0].pages[0], 20, 1), "10.00");
    jobs.clear();
    {
        ScriptedDialogs d;
        payerCopyPrompts(d, 1, false);
        screen.DMWin1.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_NEAR(itemAt(jobs[0].pages[0], 20).top, 2.79, 1e-12);
    // The four-digit year on every page, the totals page included.
    for (const print::PrintPage& p : jobs[0].pages) EXPECT_EQ(p.picture, "99DivA22.wmf");
}

TEST_F(DivPrint, FiltersChooseTheFormsByDepartmentCorrectionAndState) {
    auto& screen = payerScreen();
    expectFilters(screen,
                  {
                      {"a department asked in lower case", "admn", true, 3, {}, {"ZED ZULU", "ZED ZULU"}},
                      {"a department cut to four characters", "SALES", true, 3, {}, {"ALPHA ONE"}},
                      {"corrected forms only", "", false, 3, {}, {"MID PERSON"}},
                      {"the second state id, in lower case", "", true, 4, {"ny987654321"}, {"ALPHA ONE"}},
                      {"the first state id", "", true, 4, {"NY"}, {"ZED ZULU"}},
                  },
                  15, "Total Records =  ");
    // The corrected form carries its mark and its foreign city line.
    printPayerCopy(screen, 3, true, QString(), false);
    EXPECT_EQ(textAt(jobs[0].pages[0], 1), "X");
    EXPECT_EQ(textAt(jobs[0].pages[0], 3), "-25.00");
    EXPECT_EQ(textAt(jobs[0].pages[0], 21), "TORONTO ");
    EXPECT_EQ(jobs[0].pages[1].items.at(3).text, "-25.00");
}

TEST_F(DivPrint, APerPayeeRunPrintsACorrectedRecordAndMovesNoScreensRow) {
    auto& screen = payeeScreen(101, 1);
    auto* amounts = dynamic_cast<f1099::AmountScreen*>(ui::Forms::findByName(screens::frm1099DivDE));
    ASSERT_NE(amounts, nullptr);
    auto& payees = ui::Forms::get<f1099::entrytest::PayeeStandIn>();
    const int payeeRow = payees.datPayees.Recordset().AbsolutePosition();
    screen.DMWin3.click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(textAt(jobs[0].pages.at(0), 3), "50.50");
    EXPECT_EQ(textAt(jobs[0].pages.at(0), 27), "CANADA");
    EXPECT_EQ(amounts->datDollars.Recordset().AbsolutePosition(), 1);
    EXPECT_EQ(payees.datPayees.Recordset().AbsolutePosition(), payeeRow);

    // A corrected record prints with its mark, without a question.
    auto& corrected = payeeScreen(103);
    jobs.clear();
    corrected.DMWin4.click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(textAt(jobs[0].pages.at(0), 1), "X");
    EXPECT_EQ(textAt(jobs[0].pages.at(0), 3), "-25.00");
}

TEST_F(DivPrint, EveryRunPrintsToAPdfFile) {
    const auto [perPayer, perPayee] = pdfPagesOfEveryRun();
    // Three forms: two sheets and the totals page; Copy B a sheet each.
    EXPECT_EQ(perPayer, (std::vector<int>{3, 4, 3, 3, 1}));
    EXPECT_EQ(perPayee, (std::vector<int>{1, 1, 1, 1, 1}));
}

// ---- Mended faults and decided points ----

TEST_F(DivPrint, ThePayerPhoneIsCutFromItsDigitsAndLeftBlankWithoutOne) {
    const struct {
        const char* stored;
        const char* printed;
    } cases[] = {{"   ", " "}, {"(   )    -    ", " "}, {"(860) 555-1234", "860 555-1234"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        database->Execute("UPDATE Payers SET PayerPhone = ? WHERE PayerNo = 1", {Value(c.stored)});
        auto& screen = payerScreen();
        jobs.clear();
        {
            ScriptedDialogs d;
            payerCopyPrompts(d, 3);
            screen.DMWin3.click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(textAt(jobs[0].pages[0], 22), c.printed);
        EXPECT_EQ(jobs[0].pages.back().items.at(22).text, c.printed);
    }
}

// ---- The cases of the tests over every form type ----

struct DivCases final : DivPrint {
    void TestBody() override {}
    static FormTypeCases cases();
};

FormTypeCases DivCases::cases() {
    FormTypeCases c;
    c.fixture = fixtureOf<DivCases>();
    c.noRecord = {{1, 3, 5}, "Print Form 1099-DIV for this Payee"};
    c.screens = ScreensCase{"Print Form 1099-DIV for this Payer", {{4, "Copy 1 for State or Extra File Copy"}},
                            "Print Form 1099-DIV for this Payee", {}};
    c.givenPayer = {{}, {{.copy = 5, .items = {{0, 1, "ACME SUPPLY"}, {0, 9, "3"}}}}};
    // Copy C: (page, form, field, text).
    const std::vector<FormText> copyC = {
        // ALPHA ONE
        {0, 0, 1, " "}, {0, 0, 2, "ACME SUPPLY"}, {0, 0, 3, "1234567.89"}, {0, 0, 4, " "},
        {0, 0, 5, "1 MAIN ST"}, {0, 0, 6, ".50"}, {0, 0, 7, "HARTFORD CT 06103"},
        {0, 0, 8, " "}, {0, 0, 9, "1.25"}, {0, 0, 10, "12-3456789"}, {0, 0, 11, "22-2334444"},
        {0, 0, 12, "6.00"}, {0, 0, 13, " "}, {0, 0, 14, "ALPHA ONE"}, {0, 0, 15, " "},
        {0, 0, 16, "2.00"}, {0, 0, 17, "3.00"}, {0, 0, 18, "9 OAK AVE"},
        {0, 0, 21, "BOSTON MA 12345-6789"}, {0, 0, 22, "860 555-1234"}, {0, 0, 23, "4.00"},
        {0, 0, 24, " "}, {0, 0, 25, " "}, {0, 0, 26, "5.00"}, {0, 0, 27, " "},
        {0, 0, 30, " "}, {0, 0, 33, "MA"}, {0, 0, 34, "12"}, {0, 0, 35, " "},
        {0, 0, 36, "X"},
        // ZED ZULU's first form: the TIN notice shows on Copy C
        {0, 1, 3, "100.00"}, {0, 1, 11, "111-22-3333"}, {0, 1, 20, "10.00"},
        {0, 1, 21, "ALBANY NY 12345"}, {0, 1, 24, "AC-1"}, {0, 1, 25, "X"},
        {0, 1, 33, "CT"}, {0, 1, 34, "123456789"}, {0, 1, 35, "3.00"}, {0, 1, 37, "4.00"},
        // ZED ZULU's second form
        {1, 0, 3, "50.50"}, {1, 0, 8, "20.00"}, {1, 0, 19, "5.00"}, {1, 0, 27, "CANADA"},
        {1, 0, 28, "7.00"}, {1, 0, 29, "8.00"}, {1, 0, 31, "9.00"}, {1, 0, 32, "1.00"},
        {1, 0, 38, "2.00"}, {1, 0, 33, "NY"}, {1, 0, 34, " "},
    };
    c.copyTexts = std::vector<PayerRun>{
        {.copy = 3, .pages = 3, .forms = copyC},
        // Copy B: truncated SSNs, never an EIN; no TIN notice.
        {.copy = 2, .forms = {{0, 0, 11, "22-2334444"}, {1, 0, 11, "XXX-XX-3333"}, {1, 0, 25, " "}, {1, 0, 36, "X"}}},
    };
    // The totals pages of Copies A and C: the same but for the VOID box of the red Copy A.
    const std::vector<std::pair<int, QString>> totals = {
        {0, "Payer's Report Totals"}, {2, "ACME SUPPLY"}, {3, "1234718.39"}, {5, "1 MAIN ST"}, {6, ".50"},
        {7, "HARTFORD CT 06103"}, {8, "20.00"}, {9, "1.25"}, {10, "12-3456789"}, {12, "6.00"},
        {15, "Total Records =  3"}, {16, "2.00"}, {17, "3.00"}, {19, "5.00"}, {20, "10.00"}, {22, "860 555-1234"},
        {23, "4.00"}, {26, "5.00"}, {28, "7.00"}, {29, "8.00"}, {31, "9.00"}, {32, "1.00"}, {35, "3.00"},
        {37, "4.00"}, {38, "2.00"},
    };
    std::vector<std::pair<int, QString>> totalsA = totals;
    totalsA.push_back({30, "X"});
    c.totals = TotalsCase{{}, TotalsFields, {{1, true, totalsA}, {3, true, totals}}};
    // No final-return box: fields 0 to 16. Box 4 is box 4 of the forms
    // (Amt_10), box 5 boxes 1a, 2a, 3, 9, 10 and 12; Amt_4 is no box. Then
    // the corrected forms of a department.
    c.form1096 = Form1096Case{{},
                              {"Print Transmittal Form 1096", "1099divc.tfl",
                               {" ", "ACME SUPPLY", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", "860 555-0000",
                                "12-3456789", " ", "3", "10.00", "1234767.39", "X", "PAT JONES", "OWNER", "jo@acme.test",
                                " "},
                               0.09,
                               {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.75, 6.2, 5.81, 1.3, 5.12,
                                0.63, 3.4},
                               {0.3, 1.35, 1.51, 1.88, 2.36, 2.73, 2.73, 3.38, 3.38, 3.38, 3.38, 3.38, 4.1, 6.01,
                                6.01, 3.04, 3.04}},
                              {{{}, "ADMN", false, {{9, "1"}, {10, " "}, {11, "-25.00"}}}}};
    // ZED ZULU's first form: both TINs 0.02 inch above the per-payer copies'
    // place; then Form 1096 of the record over its own template.
    c.payeeCopies = PayeeCopiesCase{
        .payeeNo = 101,
        .copies = {{1, "Print Federal Copy A of Form 1099-Div", "99DivA22.wmf", 0.18},
                   {2, "Print Payee's Copy B of Form 1099-Div", "99DivB22.wmf", 0.19},
                   {3, "Print Payer's Copy C of Form 1099-Div", "99DivC22.wmf", 0.19},
                   {4, "Print State/Local Tax Dept Copy 1, or Extra File Copy, of Form 1099-Div", "99Div122.wmf",
                    0.19}},
        .templateFile = "1099DivB.TFL",
        .how = {.count = FormFields},
        .texts = {" ", "ACME SUPPLY", "100.00", " ", "1 MAIN ST", " ", "HARTFORD CT 06103", " ", " ", "12-3456789",
                  "111-22-3333", " ", " ", "ZED ZULU", " ", " ", " ", "9 OAK AVE", " ", "10.00", "ALBANY NY 12345",
                  "860 555-1234", " ", "AC-1", "X", " ", " ", " ", " ", " ", " ", " ", "CT", "123456789", "3.00",
                  "X", "4.00", " "},
        .copyTexts = {{2, 11, "XXX-XX-3333"}, {2, 25, " "}, {4, 25, " "}},
        .places = {{1, 10, NAN, 2.27 + 0.18, 1e-12}, {1, 11, NAN, 2.27 + 0.18, 1e-12}, {1, 21, NAN, 3.76, 1e-12},
                   {2, 10, NAN, 2.27 + 0.19, 1e-12}, {2, 11, NAN, 2.27 + 0.19, 1e-12},
                   {3, 10, NAN, 2.27 + 0.19, 1e-12}, {3, 11, NAN, 2.27 + 0.19, 1e-12},
                   {4, 10, NAN, 2.27 + 0.19, 1e-12}, {4, 11, NAN, 2.27 + 0.19, 1e-12}},
        .form1096 = Expected1096{"Print Transmittal Form 1096 for Form 1099-DIV", "1099divb.tfl",
            {" ", "ACME SUPPLY", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", "860 555-0000", "12-3456789", " ",
             "1", "10.00", "100.00", "X", "PAT JONES", "OWNER", "jo@acme.test", " "},
            0.09,
            {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.75, 6.2, 5.81, 1.3, 5.12, 0.63, 3.4},
            {0.3, 1.33, 1.49, 1.86, 2.34, 2.71, 2.71, 3.36, 3.36, 3.36, 3.36, 3.36, 4.1, 5.99, 5.99, 3.02, 3.02}},
    };
    // ZED ZULU's ZIP of four digits, on both of his forms of department ADMN and on his own copy.
    c.zip = ZipCase{{"UPDATE Payees SET PayeeZip = '1234' WHERE PayeeNo = 101"},
                    {{.copy = 3, .department = "ADMN", .forms = {{0, 0, 21, "ALBANY NY 1234"}, {0, 1, 21, "ALBANY NY 1234"}}}},
                    {{.payeeNo = 101, .copy = 3, .forms = {{0, 0, 21, "ALBANY NY 1234"}}}}};
    return c;
}

const bool registered = registerFormTypeCases("1", &DivCases::cases);

}  // namespace
}  // namespace tw::test
