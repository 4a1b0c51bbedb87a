// The 1099-NEC copies, the Payer's Report Totals page and Form 1096, per
// payer and per payee, as the print jobs record them; the 1099-NEC and Copy A
// year pictures, with every printed item in its box.
#include "ThreeUpPrintFixture.h"
#include "f1099/forms/1099-nec/Form1099Nec.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

using f1099::PrintRoutine;

const QString Nec = QStringLiteral("1099-NEC");

const f1099::FormPrintConfig& nec() { return printConfig<f1099::form1099nec::place>(); }

class NecPrint : public ThreeUpPrintFixture {
protected:
    NecPrint() : ThreeUpPrintFixture(&printConfig<f1099::form1099nec::place>, "1099-NEC") {}
    void SetUp() override {
        ThreeUpPrintFixture::SetUp();
        // In print order: ALPHA ONE, MID PERSON (corrected), ZED ZULU twice.
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_4, DSC_2, PayerAcct, StateTaxWH, St_Idnum, "
             "Amt_12) VALUES (1, 101, 'E', 100, 10, 'Y', 'AC-1', 2, 'CT 1234567', 100)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, DSC_2) VALUES (1, 101, 'E', 50.5, 'y')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_12) VALUES (1, 102, 'E', 1500, 0.5)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_4, Cor_RetInd) "
             "VALUES (1, 103, 'E', -25, 3, 1)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (2, 201, 'E', 9)");
        // A 1099-MISC form of the payer is no 1099-NEC form.
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 101, 'A', 1000)");
    }
};

// ---- Per-payer copies ----

TEST_F(NecPrint, EveryPayerCopyPlacesItsFieldsByTheTableSlotAndCopyOffsets) {
    // Three originals: one sheet (Copy B one a record), then the totals page.
    auto& screen = payerScreen();
    expectSheetCopies(
        screen,
        {{1, "Print Federal Copy A of Form 1099-NEC", "NECA22.wmf", {0.14, 3.83, 7.50}, 2},
         {2, "Print Recipients' Copy B and 2 of Form 1099-NEC", "99NECB22.wmf", {0.13, 0, 0}, 4},
         {3, "Print Filer's Copy C of Form 1099-NEC", "99NECC22.wmf", {0.13, 3.76, 7.39}, 2},
         {4, "Print the State Copy 1 or Extra File Copy of Form 1099-NEC", "99NEC122.wmf", {0.13, 3.76, 7.39}, 2}},
        {"1099SC.TFL", "1099divC.TFL", {.count = FormFields, .tolerance = 1e-9}, FormFields + 1},
        [](const SheetCopy& c, const print::PrintJob& job) {
            // The record count stands where the copy prints the city line.
            EXPECT_NEAR(job.pages.back().items.at(21).top, c.copy == 1 ? 2.92 : 2.82, 1e-9);
        });
    // Box 1 of Copy C in the three slots, and again on Copy B.
    const print::PrintJob& copyC = printPayerCopy(screen, Nec, 3);
    const double box1Tops[] = {1.79, 5.42, 9.05};
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_DOUBLE_EQ(itemAt(copyC.pages[0], 13, slot).left, 4.2);
        EXPECT_NEAR(itemAt(copyC.pages[0], 13, slot).top, box1Tops[slot], 1e-9);
    }
    const print::PrintJob& copyB = printPayerCopy(screen, Nec, 2);
    EXPECT_NEAR(copyB.pages[0].items.at(size_t((13 - 1) * 2)).top, 1.79, 1e-9);
    EXPECT_NEAR(copyB.pages[0].items.at(size_t((13 - 1) * 2 + 1)).top, 9.026, 1e-9);
    // The four-digit year picture.
    const print::PrintJob& fourDigits = printPayerCopy(screen, Nec, 1, false);
    EXPECT_EQ(fourDigits.pages.front().picture, "99NECA22.wmf");
    EXPECT_EQ(fourDigits.pages.back().picture, "99NECA22.wmf");
}

TEST_F(NecPrint, FiltersChooseTheFormsByDepartmentAndCorrection) {
    auto& screen = payerScreen(nec());
    // A department typed in lower case: ADMN, of whose payees ZED ZULU has originals.
    const print::PrintJob& admn = printPayerCopy(screen, Nec, 3, true, QStringLiteral("admn"));
    ASSERT_EQ(admn.pages.size(), 2u);
    ASSERT_EQ(admn.pages[0].items.size(), size_t(2 * FormFields));
    EXPECT_EQ(textAt(admn.pages[0], 14, 0), "ZED ZULU");
    EXPECT_EQ(totalAt(admn.pages.back(), 21), "Total No. of Records 2");
    EXPECT_EQ(totalAt(admn.pages.back(), 13), "150.50");
    // Corrected forms only: MID PERSON's, with its mark, a foreign address.
    const print::PrintJob& corrected = printPayerCopy(screen, Nec, 3, true, QString(), false);
    ASSERT_EQ(corrected.pages.size(), 2u);
    ASSERT_EQ(corrected.pages[0].items.size(), size_t(FormFields));
    EXPECT_EQ(textAt(corrected.pages[0], 1), "X");
    EXPECT_EQ(textAt(corrected.pages[0], 13), "-25.00");
    EXPECT_EQ(textAt(corrected.pages[0], 21), "TORONTO M5V 2T6");
    EXPECT_EQ(totalAt(corrected.pages.back(), 21), "Total No. of Records 1");
    // A department without payees: the totals page alone, with 0 and blank totals.
    const print::PrintJob& none = printPayerCopy(screen, Nec, 4, true, QStringLiteral("NONE"));
    ASSERT_EQ(none.pages.size(), 1u);
    EXPECT_EQ(none.pages[0].name, "Page 1");
    EXPECT_EQ(totalAt(none.pages[0], 21), "Total No. of Records 0");
    EXPECT_EQ(totalAt(none.pages[0], 13), " ");
}

// ---- Form 1096 ----

TEST_F(NecPrint, Form1096ForOnePayeeCountsTheShownRecordWithoutAQuestion) {
    auto& screen = payeeScreen(nec(), 103);  // a corrected record counts all the same
    screen.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintPage& p = jobs[0].pages.at(0);
    ASSERT_EQ(p.items.size(), 18u);
    expect1096Sums(p, "1", "3.00", "-25.00");
    EXPECT_NEAR(p.items[1].top, 1.32 + 0.13, 1e-9);
    for (size_t i = 0; i < 18; ++i) EXPECT_NEAR(p.items[i].top, nec().form1096.fields[i].payeeY + 0.13, 1e-9);
}

// ---- Per-payee copies ----

// ---- Mended faults and decisions ----

TEST_F(NecPrint, TheScreensTakeTheirCaptionsAndBothWaysOutShowThePrintSelection) {
    auto& screen = payerScreen(nec());
    EXPECT_EQ(screen.Caption(), "Print Form 1099-NEC for this Payer");
    EXPECT_EQ(screen.DMWin2.Caption(), "Recipients'  Copies B and 2");
    ui::Form* selection = ui::Forms::findByName(screens::frm1099PrintSelect);
    ASSERT_NE(selection, nullptr);
    EXPECT_FALSE(selection->isVisible());
    screen.close();  // the window's close box
    settleEvents();
    EXPECT_EQ(ui::Forms::findByName(screens::frmPrint1099NEC), nullptr);
    EXPECT_TRUE(selection->isVisible());
    auto& payee = payeeScreen(nec(), 101);
    EXPECT_EQ(payee.Caption(), "Print Form 1099-Nec for this Payee");
    EXPECT_EQ(payee.DMWin4.Caption(), "Copy 1 for State");
}

// ---- Pictures ----

const std::vector<QString> NecBoxes{"void", "corrected", "heading", "payer", "payer-tin", "recipient-tin",
                                    "recipient", "account", "tin-not", "omb", "box1", "box2", "box3", "box4",
                                    "box5", "box6", "box7", "title", "legend", "form"};
const std::vector<QString> NecCaptions{
    "PAYER\u2019S TIN", "RECIPIENT\u2019S TIN", "Account number (see instructions)", "2nd TIN not.",
    "Nonemployee compensation", "Federal income tax withheld", "State tax withheld", "State income",
    "Payer made direct sales", "OMB No. 1545-0116", "Form 1099-NEC", "Nonemployee", "CORRECTED", "2022"};

const auto necBoxOf = boxesByField({"heading", "corrected", "payer", "omb", "payer", "payer", "omb",
                                    "payer", "payer", "omb", "payer-tin", "recipient-tin", "omb", "box1",
                                    "recipient", "box2", "box1", "recipient", "recipient", "box4", "box3",
                                    "recipient", "box2", "tin-not", "account", "box5", "box6", "box7"});

TEST(NecPictures, EveryCopyIsAWholeFormWithItsBoxesAndCopyAOnlyItsYear) {
    const std::vector<CopyDrawing> copies{
        {"99NECB22", RecipientSheet, {"Copy B", "For Recipient", "Copy 2", "CORRECTED (if checked)"}},
        {"99NECC22", printing::ThreeUp, {"Copy C", "For Payer", "VOID"}},
        {"99NEC122", printing::ThreeUp, {"Copy 1", "For State Tax Department", "VOID"}},
    };
    expectCopyDrawings(copies, NecBoxes, NecCaptions);
    expectYearPicture(QStringLiteral("NECA22"), QStringLiteral("22"));
    expectYearPicture(QStringLiteral("99NECA22"), QStringLiteral("2022"));
}

TEST_F(NecPrint, EveryPrintedItemLiesInItsBoxOnThePicture) {
    // The red Copy A's lower forms print the account line and the 2nd
    // TIN mark lower on their stock than the sheet's regular thirds.
    expectThreeUpItemsInBoxes({necBoxOf, "type-1099-nec", {23}, {23, 24}, 10, 12});
}

// ---- The cases of the tests over every form type ----

struct NecCases final : NecPrint {
    void TestBody() override {}
    static FormTypeCases cases();
};

// What copy `copy` prints of payer 1's forms.
std::vector<FormText> necCopyTexts(int copy) {
    const auto at = [copy](int n, int field, const char* text) { return threeUpText(copy, n, field, text); };
    std::vector<FormText> t = {
        // ALPHA ONE: EIN, a 9-digit ZIP.
        at(0, 1, " "), at(0, 2, "ACME SUPPLY"), at(0, 4, " "), at(0, 5, "1 MAIN ST"),
        at(0, 7, "HARTFORD CT 06103"), at(0, 8, "860 555-1234"), at(0, 10, "12-3456789"),
        at(0, 11, "22-2334444"), at(0, 13, "1500.00"), at(0, 14, "ALPHA ONE"), at(0, 17, "C/O BOOKS"),
        at(0, 18, "9 OAK AVE"), at(0, 19, " "), at(0, 21, "BOSTON MA 12345-6789"), at(0, 22, " "),
        at(0, 24, " "), at(0, 27, ".50"),
        // ZED ZULU: an SSN, truncated on Copy B; the 2nd TIN notice on Copies A and C.
        at(1, 11, copy == 2 ? "XXX-XX-3333" : "111-22-3333"), at(1, 13, "100.00"), at(1, 19, "10.00"),
        at(1, 21, "ALBANY NY 12345"), at(1, 22, "X"), at(1, 23, copy == 1 || copy == 3 ? "X" : " "),
        at(1, 24, "AC-1"), at(1, 25, "2.00"), at(1, 26, "CT 1234567"), at(1, 27, "100.00"),
        // Box 2 takes an upper-case Y only.
        at(2, 13, "50.50"), at(2, 22, " "),
    };
    for (int field : {3, 6, 9, 12, 15, 16, 20}) t.push_back(at(1, field, " "));
    return t;
}

FormTypeCases NecCases::cases() {
    FormTypeCases c;
    c.fixture = fixtureOf<NecCases>();
    c.noRecord = {{1, 2, 3, 4, 5}, "Print Form 1099-Nec for this Payee"};
    c.givenPayer = {{}, {{.copy = 3, .forms = {{0, 0, 2, "ACME SUPPLY"}}, .items = {{-1, 21, "Total No. of Records 3"}}}}};
    c.copyTexts = everyThreeUpCopy(&necCopyTexts);
    c.nullAmount = NullAmountCase{"UPDATE Dollars SET Amt_4 = NULL WHERE PayeeNo = 102",
                                  {{3, true, "Error # 94 Invalid use of Null at Amt_4 Case = 19"}}};
    // Copy A's totals page, two-digit years.
    c.totals = TotalsCase{{}, FormFields + 1, {{1, true, {
        {0, "Payer's Report Totals"}, {2, "ACME SUPPLY"}, {5, "1 MAIN ST"}, {7, "HARTFORD CT 06103"},
        {10, "12-3456789"}, {13, "1650.50"}, {19, "10.00"}, {21, "Total No. of Records 3"}, {25, "2.00"}, {27, "100.50"}}}}};
    // Fields 0 to 16: no item in the final-return box; no contact phone.
    // Then the corrected forms.
    c.form1096 = Form1096Case{{},
                              {"Print Transmittal Form 1096 for Form 1099-NEC", "1099divc.tfl",
                               {" ", "ACME SUPPLY", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", " ",
                                "12-3456789", " ", "3", "10.00", "1650.50", "X", "PAT JONES", "OWNER", "jo@acme.test",
                                " "},
                               0.13,
                               {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.76, 6.2, 1.49, 1.3, 5.3,
                                0.63, 3.4},
                               {0.3, 1.34, 1.5, 1.85, 2.32, 2.65, 2.65, 3.33, 3.33, 3.33, 3.33, 3.33, 4.72, 5.99,
                                5.99, 2.99, 2.99},
                               1e-9},
                              {{{}, {}, false, {{9, "1"}, {10, "3.00"}, {11, "-25.00"}}}}};
    // ZED ZULU's first form: two-digit years, truncated SSNs; Copy B drawn twice.
    c.payeeCopies = PayeeCopiesCase{
        .payeeNo = 101,
        .copies = {{1, "Print Federal Copy A of Form 1099-NEC", "NECA22.wmf", 0.15},
                   {2, "Print Recipients' Copy B and 2 of Form 1099-NEC", "99NECB22.wmf", 0.1},
                   {3, "Print Filer's Copy C of Form 1099-NEC", "99NECC22.wmf", 0.1},
                   {4, "Print State Copy 1 or  Extra File Copy of Form 1099-NEC", "99NEC122.wmf", 0.1}},
        .templateFile = "1099divC.TFL",
        .how = {.count = FormFields, .tolerance = 1e-9},
        .runs = {.twoDigitYear = true, .secondDy = 7.2 + 0.166},
        .texts = {" ", "ACME SUPPLY", " ", " ", "1 MAIN ST", " ", "HARTFORD CT 06103", "860 555-1234", " ",
                  "12-3456789", "111-22-3333", " ", "100.00", "ZED ZULU", " ", " ", "C/O BOOKS", "9 OAK AVE",
                  "10.00", " ", "ALBANY NY 12345", "X", "X", "AC-1", "2.00", "CT 1234567", "100.00"},
        .copyTexts = {{2, 11, "XXX-XX-3333"}, {2, 23, " "}, {4, 23, " "}},
        // The direct-sales mark's own place on Copy C.
        .places = {{3, 22, 6.5, NAN}},
        // Box 1 of the per-payee Copy A of four-digit years, and the direct-sales mark's place.
        .more =
            [](FormPrintFixture& f, f1099::FormPrintScreen& screen) {
                auto& n = static_cast<NecCases&>(f);
                const print::PrintJob& a = n.printPayeeCopy(screen, 1, false);
                ASSERT_FALSE(a.pages.empty());
                EXPECT_EQ(a.pages[0].picture, "99NECA22.wmf");
                EXPECT_NEAR(n.itemAt(a.pages[0], 13).top, 1.81, 1e-9);
                EXPECT_DOUBLE_EQ(n.itemAt(a.pages[0], 22).left, 6.53);
                EXPECT_NEAR(n.itemAt(a.pages[0], 25).top, 2.97 + 0.15, 1e-9);
            },
    };
    // ZED ZULU's ZIP of seven digits, on his Copy C of the payer's run and on his own.
    c.zip = ZipCase{{"UPDATE Payees SET PayeeZip = '1234567' WHERE PayeeNo = 101"},
                    {{.copy = 3, .forms = {{0, 1, 21, "ALBANY NY 1234567"}}}},
                    {{.payeeNo = 101, .copy = 3, .forms = {{0, 0, 21, "ALBANY NY 1234567"}}}}};
    return c;
}

const bool registered = registerFormTypeCases("E", &NecCases::cases);

}  // namespace
}  // namespace tw::test
