// The Form 1098 copies, the Payer's Report Totals page and Form 1096, per
// payer and per payee, as the print jobs record them.
#include "MiscPrintFixture.h"
#include "f1099/forms/1098/Form1098.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

using f1099::PrintRoutine;

// A form draws fields 1 to 32, the totals page 0 to 27, Form 1096 0 to 17.
constexpr int FormFields = 32;
constexpr int TotalsFields = 28;
constexpr int Fields1096 = 18;

//   payer 1 ACME SUPPLY (the lender), its payees in name order (MiscPrintFixture.h):
//     102 ALPHA ONE  (EIN, SALE)  one form: box 1 1234567.89, box 2 -20
//     103 MID PERSON (SSN, ADMN)  one corrected form: box 1 -12.50
//     104 NO FORMS
//     101 ZED ZULU   (SSN, ADMN)  two forms: box 1 1000, 2 150000, 4 30, 5 40, 6 250.50, origination
//                                 20150315, box 7 "Y" (with a property address that must not
//                                 print), 2 properties, box 10 of 39 characters, acquisition date
//                                 of zeros, account LN-1; box 1 .50, box 7 "N", property address of
//                                 26 characters and description LOT 7, acquisition 20220601
//                                 (Amt_5 5 and Amt_9 9: no box)
class F1098Print : public MiscPrintFixture {
protected:
    F1098Print() : MiscPrintFixture({&printConfig<f1099::form1098::place>, "1098", "1098", FormFields, 1, 0, StatePrompt, "1098"}) {}
    void SetUp() override {
        MiscPrintFixture::SetUp();
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_2, Amt_3, Amt_4, Amt_6, Acquired_Date, DSC_1, "
             "Property_Address, NumberOfShares, Trans_Desc, Cusip_No, PayerAcct) VALUES (1, 101, '3', 1000, 250.5, "
             "30, 40, 150000, '20150315', 'Y', '1 SHOULD NOT PRINT', 2, 'ESCROW ACCOUNT HELD BY BANK OF THE WEST', "
             "'00000000', 'LN-1')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_5, Amt_9, DSC_1, Property_Address, "
             "Property_Desc, Cusip_No) VALUES (1, 101, '3', 0.5, 5, 9, 'N', '12 ELM STREET APARTMENT 4B', 'LOT 7', "
             "'20220601')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_6) VALUES (1, 102, '3', 1234567.89, -20)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Cor_RetInd) VALUES (1, 103, '3', -12.5, 1)");
    }

    void expectPlaced(const print::PrintPage& page, PrintRoutine r, int copy, int form, double dy) const {
        test::expectPlaced(config(), page, r, copy, form, dy, {.count = FormFields, .fontSize = false});
    }
    // The per-payer Form 1096's prompts: its department question names the
    // 1098, its originals question Form 1099.
    static void prompts1096(ScriptedDialogs& d, const QString& department = QString(), bool originals = true) {
        departmentAndOriginalsOf(d, "1098", department, originals, "1099");
    }
};

TEST_F(F1098Print, EveryCopyPlacesItsFieldsByTheTableAndTheSlotAndCopyOffsets) {
    const struct {
        int copy;
        const char* title;
        const char* picture;
        const char* totalsPicture;
        int pages;  // three originals: two sheets (Copy B three), then the totals page
    } cases[] = {
        {1, "Print the Federal Copy A of Form 1098", "DIVA22.wmf", "DIVA22.wmf", 3},
        {2, "Print Copy B of Form 1098 for the Payer(s)/Borrower(s)", "1098B22.wmf", "1098B22.wmf", 4},
        {3, "Print Copy C of Form 1098 for the Recipient/Lender", "1098C22.wmf", "1098C22.wmf", 3},
        {4, "Print the State Copy 1 or Extra File Copy of Form 1098", "1098-122.wmf", "1098-122.wmf", 3},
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
        savePages(QStringLiteral("f1098-payer-copy%1").arg(c.copy));
        ASSERT_EQ(jobs.size(), 1u);
        const print::PrintJob& job = jobs[0];
        EXPECT_EQ(job.title, c.title);
        ASSERT_EQ(int(job.pages.size()), c.pages);
        for (size_t p = 0; p < job.pages.size(); ++p) {
            EXPECT_EQ(job.pages[p].name, "Page " + QString::number(p + 1));
            const bool totals = p + 1 == job.pages.size();
            EXPECT_EQ(job.pages[p].templateFile, totals ? "1098C.TFL" : "1099SC.TFL");
            EXPECT_EQ(job.pages[p].picture, totals ? c.totalsPicture : c.picture);
        }
        expectPlaced(job.pages[0], PrintRoutine::PerPayer, c.copy, 0, 0.1);
        if (c.copy == 2) {
            for (int p = 0; p < 3; ++p) EXPECT_EQ(job.pages[size_t(p)].items.size(), size_t(FormFields));
        } else {
            ASSERT_EQ(job.pages[0].items.size(), size_t(2 * FormFields));
            expectPlaced(job.pages[0], PrintRoutine::PerPayer, c.copy, 1, 5.5 + 0.12);
            EXPECT_EQ(job.pages[1].items.size(), size_t(FormFields));
            // Box 1 of the upper and the lower form.
            EXPECT_DOUBLE_EQ(itemAt(job.pages[0], 12).left, 4.16);
            EXPECT_NEAR(itemAt(job.pages[0], 12).top, 1.78, 1e-12);
            EXPECT_NEAR(itemAt(job.pages[0], 12, 1).top, 7.30, 1e-12);
        }
        // Copy A's TINs, second name line and box 7 mark stand apart.
        EXPECT_NEAR(itemAt(job.pages[0], 10).top, c.copy == 1 ? 2.48 : 2.35, 1e-12);
        EXPECT_NEAR(itemAt(job.pages[0], 17).top, c.copy == 1 ? 3.00 : 3.03, 1e-12);
        EXPECT_DOUBLE_EQ(itemAt(job.pages[0], 16).left, c.copy == 1 ? 4.09 : 4.05);
        const print::PrintPage& totals = job.pages.back();
        ASSERT_EQ(totals.items.size(), size_t(TotalsFields));
        for (int field = 0; field < TotalsFields; ++field) {
            const auto p = f1099::fieldPosition(test::rowOf(config(), PrintRoutine::PerPayer, field, c.copy), c.copy);
            EXPECT_DOUBLE_EQ(totals.items[size_t(field)].left, p.x) << "field " << field;
            EXPECT_NEAR(totals.items[size_t(field)].top, p.y + 0.1, 1e-12) << "field " << field;
        }
    }
}

TEST_F(F1098Print, CopyAWithTheFourDigitYearTakesThe1099IntPictureForItsTotalsPage) {
    if (print::findPictureFile(QStringLiteral("99INTA22.wmf")).isEmpty())
        GTEST_SKIP() << "the 1099-INT year picture is not drawn yet";
    auto& screen = payerScreen();
    {
        ScriptedDialogs d;
        payerCopyPrompts(d, 1, false);
        screen.DMWin1.click();
    }
    savePages(QStringLiteral("f1098-payer-copy1-four-digits"));
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 3u);
    EXPECT_EQ(jobs[0].pages[0].picture, "99DIVA22.wmf");
    EXPECT_EQ(jobs[0].pages[1].picture, "99DIVA22.wmf");
    EXPECT_EQ(jobs[0].pages[2].picture, "99INTA22.wmf");
    EXPECT_EQ(jobs[0].pages[2].templateFile, "1098C.TFL");
}

TEST_F(F1098Print, FiltersChooseTheFormsByDepartmentAndCorrection) {
    auto& screen = payerScreen();
    // Copy 1 asks for no state.
    expectFilters(screen,
                  {
                      {"a department asked in lower case", "admn", true, 4, {}, {"ZED ZULU", "ZED ZULU"}},
                      {"a department nobody has", "NONE", true, 4, {}, {}},
                      {"corrected forms only", "", false, 4, {}, {"MID PERSON"}},
                  },
                  21, "Total No. of Records ");
    printPayerCopy(screen, 3, true, QString(), false);
    EXPECT_EQ(textAt(jobs[0].pages[0], 1), "X");
    EXPECT_EQ(textAt(jobs[0].pages[0], 12), "-12.50");
    EXPECT_EQ(textAt(jobs[0].pages[0], 21), "TORONTO ");
}

TEST_F(F1098Print, APerPayeeRunPrintsACorrectedRecordWithItsMark) {
    auto& screen = payeeScreen(103);
    screen.DMWin3.click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(textAt(jobs[0].pages.at(0), 1), "X");
    EXPECT_EQ(textAt(jobs[0].pages.at(0), 12), "-12.50");
    jobs.clear();
    screen.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages.at(0).items[9].text, "1");
    EXPECT_EQ(jobs[0].pages.at(0).items[11].text, "-12.50");
}

TEST_F(F1098Print, EveryRunPrintsToAPdfFile) {
    const auto [perPayer, perPayee] = pdfPagesOfEveryRun("1099");
    // Three forms: two sheets and the totals page; Copy B a sheet each; the
    // per-payer Form 1096 asks for originals of Form 1099.
    EXPECT_EQ(perPayer, (std::vector<int>{3, 4, 3, 3, 1}));
    EXPECT_EQ(perPayee, (std::vector<int>{1, 1, 1, 1, 1}));
}

// ---- Mended faults and the print error message ----

TEST_F(F1098Print, ACopyRunsPrintErrorMessageNamesThePayee) {
    exec("UPDATE Dollars SET Amt_2 = NULL WHERE PayeeNo = 101 AND FormNo = '3'");
    auto& screen = payerScreen();
    ScriptedDialogs d;
    departmentAndOriginals(d);
    d.message("Error # 94 Invalid use of Null at Amt_2 Case = 20 Payee = ZED ZULU", mb::OK);
    screen.DMWin3.click();
    EXPECT_TRUE(jobs.empty());
    ASSERT_FALSE(d.shown.isEmpty());
    EXPECT_TRUE(d.shown.back().endsWith(" Payee = ZED ZULU")) << d.shown.back().toStdString();
}

TEST_F(F1098Print, RecordSourcesEmptiedWhileTheScreenIsOpenPrintTheTotalsPageAndForm1096OnceWithNoRecord) {
    auto& screen = payerScreen();
    screen.Data1.setRecordSource(QStringLiteral("SELECT * FROM Payees WHERE PayerNo = 99"));
    screen.Data1.Refresh();
    screen.Data2.setRecordSource(QStringLiteral("SELECT * FROM Dollars WHERE PayerNo = 99"));
    screen.Data2.Refresh();
    {
        ScriptedDialogs d;
        payerCopyPrompts(d, 3);
        screen.DMWin3.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_EQ(jobs[0].pages[0].name, "Page 1");
    EXPECT_EQ(jobs[0].pages[0].items.at(21).text, "Total No. of Records 0");
    EXPECT_EQ(jobs[0].pages[0].items.at(12).text, " ");
    jobs.clear();
    {
        ScriptedDialogs d;
        prompts1096(d);
        screen.DMWin5.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_EQ(jobs[0].pages[0].items.at(9).text, "0");
    EXPECT_EQ(jobs[0].pages[0].items.at(11).text, " ");
}

TEST_F(F1098Print, APayeeTextWithoutAValuePrintsBlank) {
    exec("UPDATE Payees SET PayeeName2 = NULL, PayeeStr = NULL WHERE PayeeNo = 101");
    auto& screen = payeeScreen(101);
    screen.DMWin3.click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(textAt(jobs[0].pages.at(0), 17), " ");
    EXPECT_EQ(textAt(jobs[0].pages.at(0), 18), " ");
    EXPECT_EQ(textAt(jobs[0].pages.at(0), 14), "ZED ZULU");
}

// ---- The cases of the tests over every form type ----

struct F1098Cases final : F1098Print {
    void TestBody() override {}
    static FormTypeCases cases();
};

FormTypeCases F1098Cases::cases() {
    FormTypeCases c;
    c.fixture = fixtureOf<F1098Cases>();
    c.noRecord = {{1, 3, 5}, "Print Form 1098 for this Payee"};
    c.screens = ScreensCase{"Print Form 1098 for this Payer", {{2, "Copy B for Payer(s)/Borrower(s)"}},
                            "Print Form 1098 for this Payee", {}};
    // A US ZIP of four digits keeps its city line.
    c.givenPayer = {{"UPDATE Payees SET PayeeZip = '1234' WHERE PayeeNo = 101"},
                    {{.copy = 3, .department = "ADMN", .forms = {{0, 0, 2, "ACME SUPPLY"}, {0, 0, 21, "ALBANY NY 1234"}}}}};
    // Copy C: (page, form, field, text).
    const std::vector<FormText> copyC = {
        // ALPHA ONE
        {0, 0, 11, "22-2334444"}, {0, 0, 12, "1234567.89"}, {0, 0, 15, "-20.00"},
        {0, 0, 21, "BOSTON MA 12345-6789"}, {0, 0, 27, " "},
        // ZED ZULU's first form: box 7 marked, so box 8 stays blank
        {0, 1, 1, " "}, {0, 1, 2, "ACME SUPPLY"}, {0, 1, 3, " "}, {0, 1, 4, " "},
        {0, 1, 5, "1 MAIN ST"}, {0, 1, 6, " "}, {0, 1, 7, "HARTFORD CT 061031234"},
        {0, 1, 8, "860 555-1234"}, {0, 1, 9, " "}, {0, 1, 10, "12-3456789"},
        {0, 1, 11, "111-22-3333"}, {0, 1, 12, "1000.00"}, {0, 1, 13, "03152015"},
        {0, 1, 14, "ZED ZULU"}, {0, 1, 15, "150000.00"}, {0, 1, 16, "X"}, {0, 1, 17, " "},
        {0, 1, 18, "9 OAK AVE"}, {0, 1, 19, "30.00"}, {0, 1, 20, "250.50"},
        {0, 1, 21, "ALBANY NY 12345"}, {0, 1, 22, "40.00"}, {0, 1, 23, "ESCROW ACCOUNT HELD"},
        {0, 1, 24, "LN-1"}, {0, 1, 25, " "}, {0, 1, 26, "BY BANK OF THE WEST"},
        {0, 1, 27, " 2"}, {0, 1, 28, " "}, {0, 1, 29, " "}, {0, 1, 30, " "},
        {0, 1, 31, " "}, {0, 1, 32, " "},
        // ZED ZULU's second form
        {1, 0, 12, ".50"}, {1, 0, 13, " "}, {1, 0, 16, " "}, {1, 0, 23, " "},
        {1, 0, 26, " "}, {1, 0, 27, " "}, {1, 0, 28, "12 ELM STREET APARTM"},
        {1, 0, 29, "ENT 4B"}, {1, 0, 30, "LOT 7"}, {1, 0, 31, " "},
        {1, 0, 32, "06012022"},
    };
    // The totals page: boxes 1, 2, 4, 5 and 6; Amt_5 and Amt_9 are summed and not printed.
    std::vector<ItemText> totals;
    for (const auto& [field, text] : std::vector<std::pair<int, const char*>>{
             {0, "Payer's Report Totals"}, {1, " "}, {2, "ACME SUPPLY"}, {4, " "}, {5, "1 MAIN ST"},
             {7, "HARTFORD CT 06103"}, {8, " "}, {10, "12-3456789"}, {11, " "}, {12, "1235568.39"}, {13, " "},
             {14, " "}, {15, "149980.00"}, {16, " "}, {17, " "}, {18, " "}, {19, "30.00"}, {20, "250.50"},
             {21, "Total No. of Records 3"}, {22, "40.00"}, {23, " "}, {24, " "}, {26, " "}, {27, " "}})
        totals.push_back({-1, field, text});
    c.copyTexts = std::vector<PayerRun>{
        {.copy = 3, .pages = 3, .forms = copyC, .items = totals},
        // Copy B truncates SSNs only.
        {.copy = 2, .forms = {{0, 0, 11, "22-2334444"}, {1, 0, 11, "XXX-XX-3333"}}},
    };
    // ZED ZULU's first form; the TINs stand lower on Copy A. The first line
    // of a two-line text is followed by a blank. Then Form 1096 of the
    // record: box 1 + box 6, the per-payee mark place.
    std::vector<FieldPlace> places;
    for (int copy = 1; copy <= 4; ++copy) {
        const double tinY = copy == 1 ? 2.45 : 2.35;
        places.insert(places.end(),
                                     {{copy, 10, NAN, tinY, 1e-12}, {copy, 11, NAN, tinY, 1e-12}, {copy, 12, NAN, 1.75, 1e-12},
                                     {copy, 16, 4.05, NAN}, {copy, 27, 1.0, NAN}});
    }
    c.payeeCopies = PayeeCopiesCase{
        .payeeNo = 101,
        .copies = {{1, "Print Federal Copy A of Form 1098", "99DIVA22.wmf", 0.1},
                   {2, "Print Payer's/Borrower's Copy B of Form 1098", "1098B22.wmf", 0.1},
                   {3, "Print Recipient's/Lender's Copy C of Form 1098", "1098C22.wmf", 0.1},
                   {4, "Print State Copy 1 or  Extra File Copy of Form 1098", "1098-122.wmf", 0.1}},
        .templateFile = "1099SC.TFL",
        .how = {.count = FormFields, .fontSize = false},
        .texts = {" ", "ACME SUPPLY", " ", " ", "1 MAIN ST", " ", "HARTFORD CT 06103", "860 555-1234", " ",
                  "12-3456789", "111-22-3333", "1000.00", "03152015", "ZED ZULU", "150000.00", "X", " ", "9 OAK AVE",
                  "30.00", "250.50", "ALBANY NY 12345", "40.00", "ESCROW ACCOUNT HELD ", "LN-1", " ",
                  "BY BANK OF THE WEST", " 2", " ", " ", " ", " ", " "},
        .copyTexts = {{2, 11, "XXX-XX-3333"}},
        .places = places,
        .form1096 = Expected1096{"Print Transmittal Form 1096 for Form 1098", "1099divc.tfl",
            {" ", "ACME SUPPLY", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", "860 555-0000", "12-3456789", " ",
             "1", " ", "1250.50", "X", "PAT JONES", "OWNER", "jo@acme.test", " ", " "},
            0.13,
            {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.75, 6.2, 1.49, 1.3, 5.3, 0.63, 3.4, 7.49},
            {0.3, 1.32, 1.48, 1.83, 2.31, 2.64, 2.64, 3.31, 3.31, 3.31, 3.31, 3.31, 4.05, 5.97, 5.97, 2.98, 2.98,
             3.48}},
    };
    // Box 4 blank (no withholding), box 5 = Amt_1 + Amt_2; a blank contact
    // phone and fax print blank; no final-return mark; the 1096 asks the
    // family's originals question. Then the corrected forms of a department.
    c.form1096 = Form1096Case{{},
                              {"Print Transmittal Form 1096 for Form 1098", "1099divc.tfl",
                               {" ", "ACME SUPPLY", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", " ",
                                "12-3456789",
                                " ", "3", " ", "1235818.89", "X", "PAT JONES", "OWNER", "jo@acme.test", " ", " "},
                               0.13,
                               {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.75, 6.2, 1.5, 1.3, 5.3,
                                0.63, 3.4, 7.48},
                               {0.3, 1.32, 1.48, 1.83, 2.31, 2.64, 2.64, 3.31, 3.31, 3.31, 3.31, 3.31, 4.05, 5.97,
                                5.97, 2.98, 2.98, 3.46}},
                              {{{}, "ADMN", false, {{9, "1"}, {11, "-12.50"}}}},
                              "1099",
                              {"UPDATE Payers SET ContactPhone = '' WHERE PayerNo = 1"}};
    return c;
}

const bool registered = registerFormTypeCases("3", &F1098Cases::cases);

}  // namespace
}  // namespace tw::test
