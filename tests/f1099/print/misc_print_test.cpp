// The 1099-MISC copies, the Payer's Report Totals page and Form 1096, per
// payer and per payee, as the print jobs record them.
#include "MiscPrintFixture.h"

#include "f1099/print/F1099Text.h"
#include "platform/vb/Vb.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

using f1099::PrintRoutine;

// A form prints fields 1 to 35, the totals page 0 to 34.
constexpr int FormFields = 35;

// Every field of form `form` of a page at its row's place on `copy`, `dy` lower.
void expectPlaced(const print::PrintPage& page, PrintRoutine r, int copy, int form, double dy) {
    test::expectPlaced(printConfig<f1099::form1099misc::place>(), page, r, copy, form, dy, {.count = 35, .fontSize = false});
}

struct CopyCase {
    int copy;
    const char* title;
    const char* picture;
    double upper, lower, totals;
    int pages;  // three originals: two sheets of forms (Copy B three), then the totals page
};

TEST_F(MiscPrintFixture, EveryCopyPlacesItsFieldsByTheTableAndTheSlotAndCopyOffsets) {
    const CopyCase cases[] = {
        {1, "Print Federal Copy A of Form 1099-Misc", "MISCA22.wmf", 0.2, 5.5 + 0.2, 0.16, 3},
        {2, "Print Payee's Copy B of Form 1099-Misc", "99MISB22.wmf", 0.19, 0, 0.19, 4},
        {3, "Print Payer's Copy C of Form 1099-Misc", "99MISC22.wmf", 0.19, 5.5 + 0.18, 0.19, 3},
        {4, "Print State/Local Tax Dept Copy 1, or Extra File Copy, of Form 1099-Misc", "99MIS122.wmf", 0.19,
         5.5 + 0.18, 0.19, 3},
    };
    auto& screen = payerScreen();
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.copy);
        // Two-digit years on Copy A, whole SSNs on Copy B, every state on Copy 1.
        const print::PrintJob& job = printPayerCopy(screen, c.copy, c.copy != 2);
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(job.title, c.title);
        ASSERT_EQ(int(job.pages.size()), c.pages);
        for (size_t p = 0; p < job.pages.size(); ++p) {
            EXPECT_EQ(job.pages[p].name, "Page " + QString::number(p + 1));
            EXPECT_EQ(job.pages[p].templateFile, "1099MISC.TFL");
            EXPECT_EQ(job.pages[p].picture, c.picture);
        }
        expectPlaced(job.pages[0], PrintRoutine::PerPayer, c.copy, 0, c.upper);
        if (c.copy == 2) {
            // A recipient copy alone at the top of its sheet.
            for (int p = 0; p < 3; ++p) EXPECT_EQ(job.pages[size_t(p)].items.size(), size_t(FormFields));
            expectPlaced(job.pages[1], PrintRoutine::PerPayer, c.copy, 0, c.upper);
        } else {
            ASSERT_EQ(job.pages[0].items.size(), size_t(2 * FormFields));
            expectPlaced(job.pages[0], PrintRoutine::PerPayer, c.copy, 1, c.lower);
            EXPECT_EQ(job.pages[1].items.size(), size_t(FormFields));
        }
        const print::PrintPage& totals = job.pages.back();
        ASSERT_EQ(totals.items.size(), 35u);
        for (int field = 0; field < 35; ++field) {
            const f1099::PrintField row = rowOf(misc(), PrintRoutine::PerPayer, field);
            EXPECT_DOUBLE_EQ(totals.items[size_t(field)].left, f1099::fieldPosition(row, c.copy).x);
            EXPECT_NEAR(totals.items[size_t(field)].top, row.y + c.totals, 1e-12);
        }
    }
    // The four-digit year picture.
    const print::PrintJob& fourDigits = printPayerCopy(screen, 1, false);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(fourDigits.pages.front().picture, "99MISA22.wmf");
    EXPECT_EQ(fourDigits.pages.back().picture, "99MISA22.wmf");
}

TEST_F(MiscPrintFixture, FiltersChooseTheFormsByDepartmentCorrectionAndState) {
    auto& screen = payerScreen();
    expectFilters(screen,
                  {
                      {"department, asked in lower case", "admn", true, 3, {}, {"ZED ZULU", "ZED ZULU"}},
                      {"a department cut to four characters", "ADMINISTRATION", true, 3, {}, {}},
                      {"corrected forms only", "", false, 3, {}, {"MID PERSON"}},
                      {"either state id, after a refused entry", "", true, 4, {"CT1234567890123456", "ct123456789"},
                       {"ALPHA ONE"}},
                  },
                  15, "Total Records =  ");
    // The corrected form carries its mark and its foreign city line.
    printPayerCopy(screen, 3, true, QString(), false);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(textAt(jobs[0].pages[0], 1), "X");
    EXPECT_EQ(textAt(jobs[0].pages[0], 13), "-12.50");
    EXPECT_EQ(textAt(jobs[0].pages[0], 21), "TORONTO ");
    EXPECT_EQ(totalAt(jobs[0].pages[1], 13), "-12.50");
}

TEST_F(MiscPrintFixture, ThePerPayeeFormPrintsACorrectedRecordWithItsMark) {
    auto& screen = payeeScreen(103);
    screen.DMWin3.click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(textAt(jobs[0].pages.at(0), 1), "X");
    EXPECT_EQ(textAt(jobs[0].pages.at(0), 13), "-12.50");
}

// ---- Mended faults ----

TEST_F(MiscPrintFixture, ThePerPayeeFormClosesWithItsAmountScreen) {
    payeeScreen(101);
    auto* amounts = dynamic_cast<f1099::AmountScreen*>(ui::Forms::findByName(screens::frm1099MiscDE));
    ASSERT_NE(amounts, nullptr);
    amounts->cmdClose.Press();
    settleEvents();
    EXPECT_EQ(ui::Forms::findByName(screens::frmPrintMISC), nullptr);
}

TEST_F(MiscPrintFixture, APayerWithoutPayeesPrintsOnlyItsTotalsPage) {
    auto& screen = payerScreen();
    screen.Data1.setRecordSource(QStringLiteral("SELECT * FROM Payees WHERE PayerNo = 99"));
    screen.Data1.Refresh();
    screen.Data2.setRecordSource(QStringLiteral("SELECT * FROM Dollars WHERE PayerNo = 99"));
    screen.Data2.Refresh();
    printPayerCopy(screen, 3);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_EQ(totalAt(jobs[0].pages[0], 15), "Total Records =  0");
    EXPECT_EQ(totalAt(jobs[0].pages[0], 3), " ");
}

TEST_F(MiscPrintFixture, CloseReturnsToThePrintSelection) {
    auto& screen = payerScreen();
    ui::Form* selection = ui::Forms::findByName(screens::frm1099PrintSelect);
    ASSERT_NE(selection, nullptr);
    EXPECT_FALSE(selection->isVisible());
    screen.cmdClose.Press();
    settleEvents();
    EXPECT_EQ(ui::Forms::findByName(screens::frmPrint1099MISC), nullptr);
    EXPECT_TRUE(selection->isVisible());
}

// A print form that closes gives the focus to the Close of the screen it
// returns to, never to the button that opened it, so that the next Enter
// does not open the form again.
TEST_F(MiscPrintFixture, AClosedPrintFormLeavesTheFocusOnTheCloseOfTheScreenBelow) {
    ui::Form* selection = ui::Forms::getByName(screens::frm1099PrintSelect);
    selection->Show();
    auto* miscButton =
        dynamic_cast<ui::CommandButton*>(selection->control(QString::fromLatin1(f1099::printFormTypeOfCode("A")->button)));
    ASSERT_NE(miscButton, nullptr);
    miscButton->SetFocus();
    auto& perPayer = payerScreen();
    perPayer.cmdClose.Press();
    settleEvents();
    ASSERT_TRUE(selection->isVisible());
    EXPECT_TRUE(selection->control("cmdClose")->hasScreenFocus());
    EXPECT_FALSE(miscButton->hasScreenFocus());

    f1099::AmountScreen* amounts = &amountScreen(config(), 101);
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "Close" : "the close box");
        amounts->cmdPrint1099.SetFocus();
        amounts->cmdPrint1099.Press();
        settleEvents();
        auto* perPayee = dynamic_cast<f1099::PayeePrintScreen*>(ui::Forms::findByName(screens::frmPrintMISC));
        ASSERT_NE(perPayee, nullptr);
        if (way == 0) perPayee->cmdClose.Press();
        else perPayee->close();
        settleEvents();
        EXPECT_EQ(ui::Forms::findByName(screens::frmPrintMISC), nullptr);
        EXPECT_TRUE(amounts->cmdClose.hasScreenFocus());
    }
}

TEST_F(MiscPrintFixture, MoreThan32767FormsAreAllCounted) {
    QString sql = QStringLiteral("BEGIN;");
    for (int i = 0; i < 32768; ++i) sql += QStringLiteral("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 104, 'A', 1);");
    database->connection().exec(sql + QStringLiteral("COMMIT;"));
    // The print selection counts every record of the type (corrected ones too),
    // more than a 16-bit count holds.
    currentPayer(1);
    ui::Form* selection = ui::Forms::getByName(screens::frm1099PrintSelect);
    {
        ScriptedDialogs count;
        count.message("This Payer has 32772 1099-MISC(s) to be printed.", mb::OK);
        EXPECT_EQ(f1099::setUpPrintRun(*f1099::printFormTypeOfCode("A"), *selection), f1099::SetupResult::Counted);
    }
    auto* screen = dynamic_cast<f1099::PayerPrintScreen*>(ui::Forms::findByName(screens::frmPrint1099MISC));
    ASSERT_NE(screen, nullptr);
    printPayer1096Of(*screen, "1096");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages.at(0).items.at(9).text, "32771");
    EXPECT_EQ(jobs[0].pages.at(0).items.at(11).text, "1267486.39");
}

// ---- Text rules ----

TEST(F1099Text, PayeeTinsAndCityLines) {
    EXPECT_EQ(f1099::payeeTinText("123456789", "2", true), "XXX-XX-6789");
    EXPECT_EQ(f1099::payeeTinText("123456789", "2", false), "123-45-6789");
    EXPECT_EQ(f1099::payeeTinText("123456789", "1", true), "12-3456789");
    EXPECT_EQ(f1099::payeeTinText("123456789", "3", false), " ");
    EXPECT_EQ(f1099::payeeTinText("", "2", false), " ");
    const struct {
        const char *city, *state, *zip;
        bool us;
        const char* line;
    } lines[] = {
        {"ANYTOWN  ", "NY", "12345", true, "ANYTOWN NY 12345"},
        {"ANYTOWN", "NY", "123456789", true, "ANYTOWN NY 12345-6789"},
        // A ZIP of another length no longer loses the line.
        {"ANYTOWN", "NY", "1234", true, "ANYTOWN NY 1234"},
        {"ANYTOWN", "NY", "", true, "ANYTOWN NY "},
        {"PARIS", "", "", false, "PARIS "},
        {"LONDON", "UK", "SW1A 1AA", false, "LONDON UK SW1A 1AA"},
    };
    for (const auto& l : lines) EXPECT_EQ(f1099::payeeCityLine(l.city, l.state, l.zip, l.us), l.line) << l.line;
    EXPECT_EQ(f1099::phoneText("1234567890"), "123 456-7890");
    EXPECT_EQ(f1099::phoneText1096(" "), " ");
}

// ---- The cases of the tests over every form type ----

struct MiscCases final : MiscPrintFixture {
    void TestBody() override {}
    static FormTypeCases cases();
};

FormTypeCases MiscCases::cases() {
    FormTypeCases c;
    c.fixture = fixtureOf<MiscCases>();
    c.noRecord = {{3, 5}, "Print this Payee's Form 1099-MISC"};
    c.givenPayer = {{},
                    {{.copy = 3, .forms = {{0, 0, 2, "ACME SUPPLY"}, {0, 0, 10, "12-3456789"}},
                      .items = {{-1, 15, "Total Records =  3"}}}}};
    // Copy B: ALPHA ONE, ZED ZULU's form and its Wisconsin form.
    const std::vector<FormText> copyB = {
        {0, 0, 1, " "},          {0, 0, 2, "ACME SUPPLY"},  {0, 0, 4, " "},
        {0, 0, 5, "1 MAIN ST"},  {0, 0, 7, "HARTFORD CT 061031234"},
        {0, 0, 10, "12-3456789"}, {0, 0, 11, "22-2334444"},  // an EIN is never truncated
        {0, 0, 8, "1234567.89"}, {0, 0, 14, "ALPHA ONE"},   {0, 0, 15, " "},
        {0, 0, 16, " "},         {0, 0, 18, "9 OAK AVE"},   {0, 0, 19, "X"},
        {0, 0, 21, "BOSTON MA 12345-6789"}, {0, 0, 22, "860 555-1234"}, {0, 0, 30, "NY987654321"},
        {0, 0, 32, "7.00"},      {0, 0, 3, " "},            {0, 0, 35, "X"},
        {1, 0, 11, "XXX-XX-3333"}, {1, 0, 3, "100.00"},     {1, 0, 9, "10.00"},
        {1, 0, 21, "ALBANY NY 12345"}, {1, 0, 24, "AC-1"},  {1, 0, 19, " "},
        {1, 0, 25, " "},         // the TIN notice shows on Copies A and C only
        {2, 0, 3, "50.50"},      {2, 0, 29, "2.00"},        {2, 0, 30, "WI0361234567890"},
        {2, 0, 31, "50.50"},
    };
    c.copyTexts = std::vector<PayerRun>{
        {.copy = 2, .pages = 4, .forms = copyB,
         // The totals page of Copy B has no mark in field 34.
         .items = {{3, 34, " "}},
         // A Wisconsin state id is printed smaller; box 18 after it at the form's size.
         .more = [](FormPrintFixture& f, const print::PrintJob& job) {
             const auto& m = static_cast<MiscCases&>(f);
             EXPECT_DOUBLE_EQ(m.itemAt(job.pages.at(2), 30).fontSize, 8.8);
             EXPECT_DOUBLE_EQ(m.itemAt(job.pages.at(2), 31).fontSize, 10);
             EXPECT_DOUBLE_EQ(m.itemAt(job.pages.at(0), 30).fontSize, 10);
         }},
        // Copy C: the TIN notice, the whole SSN without a question.
        {.copy = 3, .forms = {{0, 1, 11, "111-22-3333"}, {0, 1, 25, "X"}, {0, 0, 25, " "}}},
    };
    c.nullAmount = NullAmountCase{"UPDATE Dollars SET Amt_2 = NULL WHERE PayeeNo = 101",
                                  {{3, true, "Error # 94 Invalid use of Null at Amt_2 Case = 6"}}};
    // Copy C's totals page.
    c.totals = TotalsCase{{}, 35, {{3, true, {
        {0, "Payer's Report Totals"}, {2, "ACME SUPPLY"}, {3, "150.50"}, {5, "1 MAIN ST"}, {7, "HARTFORD CT 061031234"},
        {8, "1234567.89"}, {9, "10.00"}, {10, "12-3456789"}, {15, "Total Records =  3"},
        // Field 16 blank: Amt_7 is no box of the form.
        {22, "860 555-1234"}, {29, "2.00"}, {31, "50.50"}, {32, "7.00"}, {34, "X"}}}}};
    // No final-return mark for the legacy Amt_7; then the corrected forms of a department.
    c.form1096 = Form1096Case{"1096",
                              {"Print Transmittal Form 1096 for Form 1099-MISC", "1099divc.tfl",
                               {" ", "ACME SUPPLY", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", "860 555-0000",
                                "12-3456789", " ", "3", "10.00", "1234718.39", "X", "PAT JONES", "OWNER", "jo@acme.test",
                                " ", " "},
                               0.116,
                               {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.43, 0.85, 2.125, 3.9, 4.85, 6.25, 1.07, 1.3,
                                5.2, 0.63, 3.43, 7.52},
                               {0.3, 1.35, 1.51, 1.88, 2.33, 2.68, 2.68, 3.34, 3.34, 3.34, 3.34, 3.34, 4.73, 5.98,
                                5.98, 2.99, 2.99, 3.53}},
                              {{{}, "ADMN", false, {{9, "1"}, {10, " "}, {11, "-12.50"}}}}};
    // ZED ZULU's second form: four-digit years, truncated SSNs; FATCA's mark
    // stands apart on each copy.
    c.payeeCopies = PayeeCopiesCase{
        .payeeNo = 101,
        .index = 1,
        .copies = {{1, "Print Federal Copy A of Form 1099-Misc", "99MISA22.wmf", 0.2},
                   {2, "Print Payee's Copy B of Form 1099-Misc", "99MISB22.wmf", 0.19},
                   {3, "Print Payer's Copy C of Form 1099-Misc", "99MISC22.wmf", 0.19},
                   {4, "Print State/Local Tax Dept Copy 1, or Extra File Copy, of Form 1099-Misc", "99MIS122.wmf",
                    0.19}},
        .templateFile = "1099MISC.TFL",
        .how = {.count = 35, .fontSize = false},
        .runs = {.twoDigitYear = false, .truncate = true},
        .texts = {" ", "ACME SUPPLY", "50.50", " ", "1 MAIN ST", " ", "HARTFORD CT 06103", " ", " ", "12-3456789",
                  "111-22-3333", " ", " ", "ZED ZULU", " ", " ", " ", "9 OAK AVE", " ", " ", "ALBANY NY 12345",
                  "860 555-1234", " ", " ", "X", " ", " ", " ", "2.00", "WI0361234567890", "50.50", " ", " ", " ",
                  "X"},
        .copyTexts = {{2, 11, "XXX-XX-3333"}, {2, 25, " "}, {4, 25, " "}},
        // A Wisconsin state id is printed smaller.
        .fontSizes = {{30, 8.8}},
        .places = {{1, 35, 3.5, 4.27 + 0.2, 1e-12}, {2, 35, 3.6, 4.24 + 0.19, 1e-12}, {3, 35, 3.6, 4.24 + 0.19, 1e-12},
                   {4, 35, 3.5, 4.24 + 0.19, 1e-12}},
        // Form 1096 of the record.
        .form1096 = Expected1096{"Print Transmittal Form 1096 for Form 1099-MISC", "1099divc.tfl",
            {" ", "ACME SUPPLY", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", "860 555-0000", "12-3456789", " ",
             "1", " ", "50.50", "X", "PAT JONES", "OWNER", "jo@acme.test", " ", " "},
            0.11,
            {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.43, 0.85, 2.125, 3.9, 4.85, 6.25, 1.07, 1.3, 5.2, 0.63, 3.43, 7.52},
            {0.3, 1.33, 1.49, 1.86, 2.31, 2.66, 2.66, 3.34, 3.34, 3.34, 3.34, 3.34, 4.72, 5.96, 5.96, 2.97, 2.97,
             3.53}},
    };
    return c;
}

const bool registered = registerFormTypeCases("A", &MiscCases::cases);

}  // namespace
}  // namespace tw::test
