// The 1099-G copies, the Payer's Report Totals page and Form 1096, per payer
// and per payee, as the print jobs record them.
#include "CGPrintFixture.h"

namespace tw::test {
namespace {

using f1099::PrintRoutine;

class GPrint : public CGPrintFixture {
protected:
    GPrint() : CGPrintFixture(gForm()) {}
};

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
    runPayerCopy(s, 1, true, false, false);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_DOUBLE_EQ(PageFields({jobs[0].pages[0], 1, 29}).at(3, 2).left, 4.1);
    EXPECT_NEAR(PageFields({jobs[0].pages[0], 1, 29}).at(3, 2).top, 8.30, 1e-9);
    EXPECT_EQ(jobs[0].pages.back().picture, "99NECA22.wmf");
}

TEST_F(GPrint, TheTotalsPageSumsTheEightAmountBoxes) {
    auto& s = payerScreen();
    runPayerCopy(s, 3);
    ASSERT_EQ(jobs.size(), 1u);
    const PageFields t{jobs[0].pages.back(), 0, 29};
    const std::vector<std::pair<int, const char*>> expected = {
        {0, "Payer's Report Totals"}, {2, "ACME SUPPLY"}, {3, "5000.07"}, {6, "120.00"}, {7, "HARTFORD CT 06103"},
        {8, " "},  // no telephone on the totals page
        {10, "12-3456789"}, {11, " "}, {12, "500.00"}, {15, " "}, {16, "10.00"}, {19, "20.00"}, {20, "30.00"},
        {21, "Total No. of Records 3"}, {23, " "}, {26, "-250.00"}, {27, " "}, {29, "50.00"},
    };
    for (const auto& [field, text] : expected) EXPECT_EQ(t.text(field), text) << "field " << field;
}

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
            departmentAndOriginals(d, QString(), true);
            for (const QString& a : c.answers) {
                d.input("Press Enter for All Records or enter the STate/Payer's state no. of the State to be printed, "
                        "EX:  CT123456789 ",
                        a, "Enter the State to be printed");
                if (a.size() > 17)
                    d.message("Enter up to a 17 character STate/Payer's state no of the State to be printed. Please re-enter.",
                              mb::OK, "Error entering the State to be printed");
            }
            button(s, 4).click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const PageFields f{jobs[0].pages[0], 1, 29};
        std::vector<QString> printed;
        for (int form = 0; form < f.forms(); ++form) printed.push_back(f.text(14, form));
        EXPECT_EQ(printed, c.payees);
    }
}

TEST_F(GPrint, Form1096TotalsTaxWithheldInBox4AndTheAmountBoxesInBox5) {
    auto& s = payerScreen();
    {
        ScriptedDialogs d;
        d.message("Print 1099-G for all Departments of this Payer?", mb::Yes,
                  "Print Form 1099-G for all Departments or Specify One Department");
        d.message("Print Form 1099 originals only?", mb::Yes, "Print Form 1099");
        s.DMWin5.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    // Box 5: boxes 1, 2, 5, 6, 7 and 9 (5000.07 + 120 + 10 + 20 + 30 - 250).
    const print::PrintPage& p =
        expect1096(jobs[0], {"Print Transmittal Form 1096 for Form 1099-G", "1099divc.tfl",
                             {" ", "ACME SUPPLY", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", "860 555-0000",
                              "12-3456789", " ", "3", "500.00", "4930.07", "X", "PAT JONES", "OWNER", "jo@acme.test",
                              " ", " "},
                             0.13, {}, {}, 1e-9});
    EXPECT_DOUBLE_EQ(p.items[12].left, 6.3);
    EXPECT_NEAR(p.items[12].top, 4.19, 1e-9);
    EXPECT_DOUBLE_EQ(p.items[10].left, 4.75);

    // A department that no payee has: no forms, blank boxes 4 and 5.
    printPayer1096(s, "NONE", true);
    expect1096Sums(jobs[0].pages[0], "0", " ", " ");
}

TEST_F(GPrint, PerPayeeCopiesPrintTheShownRecordOnePageEach) {
    auto& s = payeeScreen(101, 1);
    // Two-digit years, whole SSNs; no state question.
    expectPayeeCopies(s,
                      {{1, "Print Federal Copy A of Form 1099-G", "NECA22.wmf", 0.1},
                       {2, "Print Recipient's Copy B of Form 1099-G", "1099Gb22.wmf", 0.1},
                       {3, "Print Payer's Copy C of Form 1099-G", "1099Gc22.wmf", 0.1},
                       {4, "Print State Copy 1 or Extra File Copy of Form 1099-G", "1099G122.wmf", 0.1}},
                      "1099PATC.TFL", {.count = 29, .fontSize = false, .tolerance = 1e-9},
                      {.twoDigitYear = true, .truncate = false, .secondDy = 7.2 + 0.166},
                      [&](const PayeeCopy& c, const print::PrintPage& p) {
                          const PageFields f{p, 1, 29, c.copy == 2 ? 2 : 1};
                          EXPECT_EQ(f.text(11), "111-22-3333");
                          EXPECT_EQ(f.text(26), "-250.00");
                          EXPECT_EQ(f.text(28), "1234567890123");
                          EXPECT_DOUBLE_EQ(f.at(28).fontSize, 8);
                          EXPECT_DOUBLE_EQ(f.at(29).fontSize, 10);
                      });
    // Form 1096 of the shown record: one form, box 5 its amount boxes.
    jobs.clear();
    s.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    const auto& p = jobs[0].pages.at(0);
    ASSERT_EQ(p.items.size(), 18u);
    expect1096Sums(p, "1", " ", "-190.00");
    EXPECT_NEAR(p.items[9].top, 3.33 + 0.13, 1e-9);
}

TEST_F(GPrint, ThePerPayeeFormPrintsACorrectedRecordWithItsMark) {
    auto& s = payeeScreen(103);
    button(s, 4).click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(PageFields({jobs[0].pages.at(0), 1, 29}).text(1), "X");
    jobs.clear();
    s.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages.at(0).items.at(10).text, "70.00");
    EXPECT_EQ(jobs[0].pages.at(0).items.at(11).text, "700.00");
}

// ---- Mended faults ----

TEST_F(GPrint, AUsZipOfAnotherLengthKeepsTheCityLine) {
    exec("UPDATE Payees SET PayeeZip = '1234567' WHERE PayeeNo = 101");
    button(payeeScreen(101), 3).click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(PageFields({jobs[0].pages[0], 1, 29}).text(21), "ALBANY NY 1234567");
}

TEST_F(GPrint, RecordSourcesEmptiedWhileOpenGiveOneTotalsPage) {
    auto& s = payerScreen();
    s.Data1.setRecordSource(QStringLiteral("SELECT * FROM Payees WHERE PayerNo = 99"));
    s.Data1.Refresh();
    s.Data2.setRecordSource(QStringLiteral("SELECT * FROM Dollars WHERE PayerNo = 99"));
    s.Data2.Refresh();
    runPayerCopy(s, 4);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_EQ(PageFields({jobs[0].pages[0], 0, 29}).text(21), "Total No. of Records 0");
}

TEST_F(GPrint, TheScreensOpenByNameAndAnswerToTheirCopyMethods) {
    auto& s = payerScreen();
    EXPECT_EQ(s.Caption(), "Print Form 1099-G for this Payer");
    EXPECT_EQ(s.DMWin2.Caption(), "Copy B for Recipient(s)");
    {
        ScriptedDialogs d;
        departmentAndOriginals(d, QString(), true);
        EXPECT_TRUE(s.callCopyMethod("Print1099G", 3));
    }
    auto& p = payeeScreen(101);
    EXPECT_EQ(p.Caption(), "Print Form 1099-G for this Payee");
    EXPECT_EQ(p.DMWin3.Caption(), "Payer's Copy C");
    EXPECT_TRUE(p.callCopyMethod("PrintPayeePatr", 3));
    EXPECT_FALSE(p.callCopyMethod("PrintPayeeG", 3));
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].title, "Print Filer's Copy C of Form 1099-G");
    EXPECT_EQ(jobs[1].title, "Print Payer's Copy C of Form 1099-G");
}

// ---- The cases of the tests over every form type ----

struct GCases final : GPrint {
    void TestBody() override {}
    static FormTypeCases cases();
};

FormTypeCases GCases::cases() {
    FormTypeCases c;
    c.fixture = fixtureOf<GCases>();
    c.noRecord = {{1, 2, 3, 4, 5}, "Print Form 1099-G for this Payee"};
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
             const PageFields zed{job.pages.at(1), 1, 29, 2};
             const PageFields zed2{job.pages.at(2), 1, 29, 2};
             EXPECT_DOUBLE_EQ(zed2.at(28).fontSize, 8);
             EXPECT_DOUBLE_EQ(zed2.at(28, 0, 1).fontSize, 8);
             EXPECT_DOUBLE_EQ(zed2.at(29).fontSize, 10);
             EXPECT_DOUBLE_EQ(zed.at(28).fontSize, 10);
         }},
    };
    c.nullAmount = NullAmountCase{"UPDATE Dollars SET Amt_9 = NULL WHERE PayeeNo = 102 AND FormNo = 'F'",
                                  {{3, true, "Error # 94 Invalid use of Null at Amt_9 Case = 26"},
                                   {5, true, "Error # 94 Invalid use of Null at Amt_9 Case = 9"}}};
    return c;
}

const bool registered = registerFormTypeCases("F", &GCases::cases);

}  // namespace
}  // namespace tw::test
