// The 1099-INT copies, the recipient run of Copies B and 2, the Payer's
// Report Totals page and Form 1096, per payer and per payee, as the print
// jobs record them.
#include "IntPrintFixture.h"
#include "support/FormTypeConfigs.h"

#include <QFile>

namespace tw::test {
namespace {

using f1099::PrintRoutine;

// Every item of form `form` of a page where the table puts it on `copy`,
// `dy` lower (the page slot), in the page's font and width.
void expectPlaced(const print::PrintPage& page, PrintRoutine r, int copy, int form, double dy) {
    test::expectPlaced(printConfig<f1099::form1099int::place>(), page, r, copy, form, dy, {.count = 35});
}

void expectSameItems(const print::PrintPage& a, const print::PrintPage& b) {
    ASSERT_EQ(a.items.size(), b.items.size());
    for (size_t i = 0; i < a.items.size(); ++i) {
        EXPECT_EQ(a.items[i].text, b.items[i].text) << "item " << i;
        EXPECT_DOUBLE_EQ(a.items[i].left, b.items[i].left) << "item " << i;
        EXPECT_DOUBLE_EQ(a.items[i].top, b.items[i].top) << "item " << i;
    }
}

// ---- Copies A, C and 1 for a payer ----

TEST_F(IntPrintFixture, CopiesACAnd1PrintTwoToASheetWithoutACopyOffset) {
    const struct {
        int copy;
        const char* title;
        const char* picture;
    } cases[] = {
        {1, "Print Federal Copy A of Form 1099-INT", "INTa22.wmf"},
        {3, "Print Payer's Copy C of Form 1099-INT", "99intc22.wmf"},
        {4, "Print State Copy 1 or Extra File Copy of Form 1099-INT", "99int122.wmf"},
    };
    auto& screen = payerScreen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginals(d);
            if (c.copy == 1)
                d.message("Do you wish to print a 2 digit year or a 4 digit year on Copy A? Yes = Print 2 digit year, "
                          "No = Print 4 digit year.",
                          mb::Yes, "Number of digits of year to print on Copy A of Form 1099?");
            if (c.copy == 4)
                d.input("Press Enter for All Records or enter the STate/Payer's state no. of the State to be printed, "
                        "EX:  CT123456789 ",
                        "", "Enter the State to be printed");
            (c.copy == 1 ? screen.DMWin1 : c.copy == 3 ? screen.DMWin3 : screen.DMWin4).click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const print::PrintJob& job = jobs[0];
        EXPECT_EQ(job.title, c.title);
        // Three originals: a sheet of two, a sheet of one, the totals page.
        ASSERT_EQ(job.pages.size(), 3u);
        for (size_t p = 0; p < 3; ++p) {
            EXPECT_EQ(job.pages[p].name, "Page " + QString::number(p + 1));
            EXPECT_EQ(job.pages[p].templateFile, "1099intc.tfl");
            EXPECT_EQ(job.pages[p].picture, c.picture);
        }
        ASSERT_EQ(job.pages[0].items.size(), size_t(2 * FormFields));
        ASSERT_EQ(job.pages[1].items.size(), size_t(FormFields));
        expectPlaced(job.pages[0], PrintRoutine::PerPayer, c.copy, 0, 0);
        expectPlaced(job.pages[0], PrintRoutine::PerPayer, c.copy, 1, 5.5);
        expectPlaced(job.pages[1], PrintRoutine::PerPayer, c.copy, 0, 0);
        // The totals page: fields 0 to 35 where the copy's table puts them,
        // without a slot offset.
        const print::PrintPage& totals = job.pages[2];
        ASSERT_EQ(totals.items.size(), 36u);
        for (int field = 0; field <= 35; ++field) {
            const auto at = f1099::fieldPosition(rowOf(config(), PrintRoutine::PerPayer, field), c.copy);
            EXPECT_DOUBLE_EQ(totals.items[size_t(field)].left, at.x) << field;
            EXPECT_DOUBLE_EQ(totals.items[size_t(field)].top, at.y) << field;
        }
    }
}

TEST_F(IntPrintFixture, CopyATakesItsOwnColumnOfPositions) {
    // Field: X and Y on Copy A, on Copies C and 1, on the recipient copies.
    const struct {
        int field;
        double ax, ay, x, y, bx;
    } rows[] = {
        {10, 0.65, 2.48, 0.65, 2.46, 0.65}, {11, 2.4, 2.48, 2.4, 2.46, 2.4},   {19, 4.16, 3.13, 4.16, 3.15, 4.16},
        {20, 5.62, 3.13, 5.62, 3.15, 5.62}, {22, 4.16, 4.13, 4.16, 4.15, 4.16}, {23, 5.62, 4.13, 5.62, 4.15, 5.62},
        {25, 3.56, 4.8, 3.58, 4.8, 3.59},   {26, 4.16, 3.63, 4.16, 3.65, 4.16}, {27, 5.62, 3.63, 5.62, 3.65, 5.62},
        {28, 4.16, 4.86, 4.16, 4.79, 4.16}, {30, 5.747, 4.79, 5.747, 4.79, 5.747},
        {34, 3.56, 4.45, 3.58, 4.42, 3.59},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.field);
        const auto row = rowOf(config(), PrintRoutine::PerPayer, r.field);
        const auto a = f1099::fieldPosition(row, f1099::CopyA);
        EXPECT_DOUBLE_EQ(a.x, r.ax);
        EXPECT_DOUBLE_EQ(a.y, r.ay);
        for (int copy : {f1099::CopyC, f1099::Copy1}) {
            EXPECT_DOUBLE_EQ(f1099::fieldPosition(row, copy).x, r.x);
            EXPECT_DOUBLE_EQ(f1099::fieldPosition(row, copy).y, r.y);
        }
        EXPECT_DOUBLE_EQ(f1099::fieldPosition(row, f1099::CopyB).x, r.bx);
        EXPECT_DOUBLE_EQ(f1099::fieldPosition(row, f1099::CopyB).y, r.y);
    }
    // As printed: the payer's TIN on the upper and the lower Copy A form.
    auto& screen = payerScreen();
    {
        ScriptedDialogs d;
        departmentAndOriginals(d);
        d.message("Do you wish to print a 2 digit year", mb::No);
        screen.DMWin1.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintPage& page = jobs[0].pages.at(0);
    EXPECT_DOUBLE_EQ(itemAt(page, 10).left, 0.65);
    EXPECT_DOUBLE_EQ(itemAt(page, 10).top, 2.48);
    EXPECT_NEAR(itemAt(page, 10, 1).top, 7.98, 1e-12);
    EXPECT_EQ(textAt(page, 10), "12-3456789");
    // The four-digit year picture, also on the totals page.
    for (const print::PrintPage& p : jobs[0].pages) EXPECT_EQ(p.picture, "99inta22.wmf");
}

TEST_F(IntPrintFixture, TheFormsCarryTheRecordsTexts) {
    auto& screen = payerScreen();
    {
        ScriptedDialogs d;
        departmentAndOriginals(d);
        screen.DMWin3.click();  // Copy C asks no year and no state
    }
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 3u);
    const print::PrintPage& first = jobs[0].pages[0];
    // Payees in name order: ALPHA ONE, then ZED ZULU's two forms.
    const struct {
        int form;  // 0 ALPHA (upper form of page 1), 1 ZED's first (lower), 2 ZED's second (page 2)
        int field;
        const char* text;
    } expected[] = {
        {0, 1, " "},  {0, 2, "ACME SUPPLY"}, {0, 3, " "}, {0, 4, " "}, {0, 5, "1 MAIN ST"},
        {0, 6, "100.00"}, {0, 7, "HARTFORD CT 06103"},  // the payer's ZIP cut to five digits
        {0, 8, "860 555-1234"}, {0, 9, "999.00"}, {0, 10, "12-3456789"}, {0, 11, "22-2334444"},
        {0, 12, "10.00"}, {0, 13, " "}, {0, 14, "ALPHA ONE"}, {0, 15, " "}, {0, 17, " "}, {0, 18, "9 OAK AVE"},
        {0, 20, "CANADA"}, {0, 21, "BOSTON MA 12345-6789"}, {0, 24, " "}, {0, 25, " "}, {0, 26, "5.00"},
        {0, 28, "123456789AB"}, {0, 29, "CT"}, {0, 30, "123456789"}, {0, 31, "2.00"}, {0, 32, " "},
        {0, 34, "X"},  // the payer's FATCA requirement, on every form
        {0, 35, "40.00"},
        {1, 6, "50.00"}, {1, 11, "111-22-3333"}, {1, 19, "1.25"}, {1, 21, "ALBANY NY 12345"}, {1, 24, "AC-1"},
        {1, 25, "X"},  // the 2nd TIN notice on Copy C
        {1, 29, " "}, {1, 30, " "},
        {2, 6, " "}, {2, 15, "10.00"}, {2, 16, "7.00"}, {2, 22, ".50"}, {2, 23, ".50"}, {2, 27, "3.00"},
        {2, 33, ".50"},
        {2, 29, "N"}, {2, 30, " "},  // a one-character state id leaves box 16 blank
    };
    for (const auto& e : expected) {
        const print::PrintPage& page = e.form == 2 ? jobs[0].pages[1] : first;
        EXPECT_EQ(textAt(page, e.field, e.form == 1 ? 1 : 0), e.text) << "form " << e.form << " field " << e.field;
    }
}

TEST_F(IntPrintFixture, TheTextRulesOfTheFieldsFollowTheStoredValues) {
    // Each change to the stored rows, then the first Copy C form (ALPHA ONE's).
    const struct {
        const char* sql;
        int field;
        const char* text;
    } cases[] = {
        {"UPDATE Payers SET PayerPhone = '' WHERE PayerNo = 1", 8, " "},
        {"UPDATE Payers SET PayerPhone = '   ' WHERE PayerNo = 1", 8, " "},
        // A phone of the entry mask's literals alone holds no digit: no phone.
        {"UPDATE Payers SET PayerPhone = '(   )    -' WHERE PayerNo = 1", 8, " "},
        {"UPDATE Payers SET Pyr_IdType = '2' WHERE PayerNo = 1", 10, "123-45-6789"},
        {"UPDATE Payers SET Payer_ZIP = '06103' WHERE PayerNo = 1", 7, "HARTFORD CT 06103"},
        {"UPDATE Payers SET FATCA = 0 WHERE PayerNo = 1", 34, " "},
        {"UPDATE Payees SET TaxIdType = '' WHERE PayeeNo = 102", 11, " "},
        {"UPDATE Payees SET PayeeTaxId = '' WHERE PayeeNo = 102", 11, " "},
        {"UPDATE Payees SET PayeeName2 = 'C/O TRUST  ' WHERE PayeeNo = 102", 17, "C/O TRUST"},
        {"UPDATE Dollars SET St_Idnum = 'CT' WHERE PayeeNo = 102", 29, "CT"},
        {"UPDATE Dollars SET St_Idnum = 'CT' WHERE PayeeNo = 102", 30, " "},
        {"UPDATE Dollars SET St_Idnum = 'NJ12-3  ' WHERE PayeeNo = 102", 30, "12-3"},
        {"UPDATE Dollars SET St_Idnum = '' WHERE PayeeNo = 102", 29, " "},
        {"UPDATE Dollars SET Amt_1 = 1234567.891 WHERE PayeeNo = 102", 6, "1234567.89"},
        {"UPDATE Dollars SET Amt_1 = 0.5 WHERE PayeeNo = 102", 6, ".50"},
        {"UPDATE Dollars SET Amt_1 = 0 WHERE PayeeNo = 102", 6, " "},
        {"UPDATE Dollars SET For_Ctry = '   ' WHERE PayeeNo = 102", 20, " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        exec(c.sql);
        auto& screen = payerScreen();
        printPayerCopy(screen, 3);
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(textAt(jobs[0].pages.at(0), 14), "ALPHA ONE");
        EXPECT_EQ(textAt(jobs[0].pages.at(0), c.field), c.text);
    }
}

TEST_F(IntPrintFixture, FiltersChooseTheFormsByDepartmentCorrectionAndState) {
    auto& screen = payerScreen();
    expectFilters(screen,
                  {
                      {"department, asked in lower case", "admn", true, 3, {}, {"ZED ZULU", "ZED ZULU"}},
                      {"a department cut to four characters", "ADMINISTRATION", true, 3, {}, {}},
                      {"corrected forms only", "", false, 3, {}, {"MID PERSON"}},
                      {"either state id, after a refused entry", "", true, 4, {"CT1234567890123456", "ny987654321"},
                       {"ALPHA ONE"}},
                      {"a state no record has", "", true, 4, {"TX1"}, {}},
                  },
                  21, "Total No. of Records ", 17, [](const FilterRun& r, const print::PrintJob& job) {
                      if (!r.payees.empty()) return;
                      // The totals page alone, every total blank.
                      ASSERT_EQ(job.pages.size(), 1u);
                      for (int field : {6, 9, 12, 15, 16, 19, 22, 23, 26, 27, 31, 33, 35})
                          EXPECT_EQ(totalAt(job.pages[0], field), " ") << field;
                  });
    // The corrected form: its mark, and a US ZIP of seven characters keeps the
    // city line, with the ZIP as stored.
    printPayerCopy(screen, 3, true, QString(), false);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(textAt(jobs[0].pages[0], 1), "X");
    EXPECT_EQ(textAt(jobs[0].pages[0], 6), "-12.50");
    EXPECT_EQ(textAt(jobs[0].pages[0], 21), "TROY NY 1234567");
    EXPECT_EQ(totalAt(jobs[0].pages[1], 6), "-12.50");
}

// ---- The recipient run: Copy B and Copy 2 ----

TEST_F(IntPrintFixture, TheRecipientRunPrintsACopyBAndACopy2PageForEachRecordThenOneTotalsPage) {
    auto& screen = payerScreen();
    {
        ScriptedDialogs d;
        departmentAndOriginals(d);
        d.message("Do you wish to truncate SSNs on Recipient's CopyB? Yes = Truncate SSNs, No = Print entire SSN.",
                  mb::Yes, "Truncate SSNs on Recipient's Copy of Form 1099?");
        screen.DMWin2.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintJob& job = jobs[0];
    EXPECT_EQ(job.title, "Print Recipient's Copies B and 2 of Form 1099-INT");
    // Three records: 2n + 1 pages.
    ASSERT_EQ(job.pages.size(), 7u);
    for (size_t p = 0; p < 7; ++p) EXPECT_EQ(job.pages[p].name, "Page " + QString::number(p + 1));
    for (size_t record = 0; record < 3; ++record) {
        SCOPED_TRACE(record);
        const print::PrintPage& copyB = job.pages[2 * record];
        const print::PrintPage& copy2 = job.pages[2 * record + 1];
        EXPECT_EQ(copyB.templateFile, "1099intb.tfl");
        EXPECT_EQ(copyB.picture, "99intb22.wmf");
        EXPECT_EQ(copy2.templateFile, "1099intc.tfl");
        EXPECT_EQ(copy2.picture, "99int222.wmf");
        // One form a page, at the top, the same items on both pages.
        ASSERT_EQ(copyB.items.size(), size_t(FormFields));
        expectPlaced(copyB, PrintRoutine::PerPayer, f1099::CopyB, 0, 0);
        expectSameItems(copyB, copy2);
        // No 2nd TIN notice on the recipient copies; an EIN is never truncated.
        EXPECT_EQ(textAt(copy2, 25), " ");
        EXPECT_DOUBLE_EQ(itemAt(copy2, 25).left, 3.59);
        EXPECT_DOUBLE_EQ(itemAt(copy2, 34).left, 3.59);
        EXPECT_EQ(textAt(copy2, 34), "X");
    }
    EXPECT_EQ(textAt(job.pages[0], 11), "22-2334444");
    EXPECT_EQ(textAt(job.pages[2], 11), "XXX-XX-3333");
    EXPECT_EQ(textAt(job.pages[3], 11), "XXX-XX-3333");
    EXPECT_EQ(textAt(job.pages[3], 14), "ZED ZULU");
    EXPECT_EQ(textAt(job.pages[5], 15), "10.00");
    // The totals page over the Copy B template and picture, each record counted once.
    const print::PrintPage& totals = job.pages[6];
    EXPECT_EQ(totals.templateFile, "1099intb.tfl");
    EXPECT_EQ(totals.picture, "99intb22.wmf");
    ASSERT_EQ(totals.items.size(), 36u);
    EXPECT_EQ(totalAt(totals, 21), "Total No. of Records 3");
    EXPECT_EQ(totalAt(totals, 6), "150.00");
    EXPECT_EQ(totalAt(totals, 32), " ");  // no VOID mark on the recipient run's totals page
    for (int field = 0; field <= 35; ++field)
        EXPECT_DOUBLE_EQ(totals.items[size_t(field)].top, rowOf(config(), PrintRoutine::PerPayer, field).y) << field;

    // The whole SSN on both pages when truncation is declined; a corrected
    // run prints only its record's two pages.
    jobs.clear();
    {
        ScriptedDialogs d;
        departmentAndOriginals(d, QString(), false);
        d.message("Do you wish to truncate SSNs", mb::No);
        screen.DMWin2.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 3u);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(textAt(jobs[0].pages[size_t(p)], 11), "333-44-5555");
        EXPECT_EQ(textAt(jobs[0].pages[size_t(p)], 1), "X");
    }
    EXPECT_EQ(totalAt(jobs[0].pages[2], 21), "Total No. of Records 1");
    EXPECT_EQ(totalAt(jobs[0].pages[2], 6), "-12.50");
}

TEST_F(IntPrintFixture, ARecipientRunWithNothingToPrintGivesTheTotalsPageAlone) {
    auto& screen = payerScreen();
    {
        ScriptedDialogs d;
        departmentAndOriginals(d, "SALX");
        d.message("Do you wish to truncate SSNs", mb::Yes);
        screen.DMWin2.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_EQ(jobs[0].pages[0].name, "Page 1");
    EXPECT_EQ(jobs[0].pages[0].picture, "99intb22.wmf");
    EXPECT_EQ(totalAt(jobs[0].pages[0], 21), "Total No. of Records 0");
    EXPECT_EQ(totalAt(jobs[0].pages[0], 6), " ");
}

// ---- Per payee ----

TEST_F(IntPrintFixture, PerPayeeRecipientCopiesPrintTwoPagesOnTheCopyBTemplate) {
    auto& screen = payeeScreen(103);  // a corrected record, in ADMN: printed without a question on either
    for (bool truncate : {true, false}) {
        SCOPED_TRACE(truncate);
        jobs.clear();
        {
            ScriptedDialogs d;
            d.message("Do you wish to truncate SSNs on Recipient's CopyB?", truncate ? mb::Yes : mb::No,
                      "Truncate SSNs on Recipient's Copy of Form 1099?");
            screen.DMWin2.click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const print::PrintJob& job = jobs[0];
        EXPECT_EQ(job.title, "Print Recipient's Copy B of Form 1099-INT");
        ASSERT_EQ(job.pages.size(), 2u);
        EXPECT_EQ(job.pages[0].name, "Page 1");
        EXPECT_EQ(job.pages[1].name, "Page 2");
        EXPECT_EQ(job.pages[0].picture, "99intb22.wmf");
        EXPECT_EQ(job.pages[1].picture, "99int222.wmf");
        for (const print::PrintPage& p : job.pages) {
            EXPECT_EQ(p.templateFile, "1099intb.tfl");
            ASSERT_EQ(p.items.size(), size_t(FormFields));
            EXPECT_EQ(textAt(p, 11), truncate ? "XXX-XX-5555" : "333-44-5555");
            EXPECT_EQ(textAt(p, 1), "X");
            EXPECT_EQ(textAt(p, 25), " ");
        }
        expectPlaced(job.pages[0], PrintRoutine::PerPayee, f1099::CopyB, 0, 0);
        expectSameItems(job.pages[0], job.pages[1]);
    }
}

// ---- Form 1096 ----

TEST_F(IntPrintFixture, Form1096BoxFiveLeavesOutTheEarlyWithdrawalPenaltyAndBox12) {
    // Two records of box 1 100.00 and 50.00, box 3 10.00, box 8 5.00, box 2
    // 999.00 and box 12 40.00: box 5 prints 165.00.
    exec("UPDATE Dollars SET Amt_10 = 0, Amt_11 = 0, Amt_13 = 0 WHERE PayeeNo = 101");
    auto& screen = payerScreen();
    printPayer1096(screen);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages.at(0).items.at(11).text, "165.00");
}

TEST_F(IntPrintFixture, ThePerPayee1096CountsTheShownRecordWithoutAQuestion) {
    auto& screen = payeeScreen(103);  // corrected, in a department: counted all the same
    screen.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintPage& p = jobs[0].pages.at(0);
    ASSERT_EQ(p.items.size(), 17u);
    EXPECT_EQ(p.items[9].text, "1");
    EXPECT_EQ(p.items[11].text, "-12.50");
    const auto& f = config().form1096;
    for (size_t i = 0; i < 17; ++i) EXPECT_NEAR(p.items[i].top, f.fields[i].payeeY + 0.066, 1e-12) << i;
    EXPECT_NEAR(p.items[1].top, 1.36 + 0.066, 1e-12);
    EXPECT_NEAR(p.items[12].top, 4.12 + 0.066, 1e-12);
    EXPECT_DOUBLE_EQ(p.items[12].left, 6.7);
}

TEST_F(IntPrintFixture, EveryRunPrintsToAPdfFile) {
    auto& payer = payerScreen();
    print::PrintOutput::setCaptureSink({});
    print::PrintOutput::select(print::PrintOutput::pdfFileChoice());
    QStringList files;
    const auto oldPrompt = print::PrintOutput::saveAsPrompt();
    print::PrintOutput::setSaveAsPrompt([&](const QString& suggested) {
        files << folder.file(QString::number(files.size()) + suggested);
        return files.back();
    });
    const auto pagesOf = [](const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        return int(f.readAll().count("/Type /Page\n"));
    };
    const auto saved = [](ScriptedDialogs& d) {
        d.message("The printed output was saved in the PDF file", mb::OK, "Printed to a PDF File");
    };
    {
        ScriptedDialogs d;
        departmentAndOriginals(d);
        d.message("Do you wish to truncate SSNs", mb::Yes);
        saved(d);
        departmentAndOriginals(d);
        d.message("Do you wish to print a 2 digit year", mb::Yes);
        saved(d);
        departmentAndOriginals(d);
        saved(d);
        payer.DMWin2.click();
        payer.DMWin1.click();
        payer.DMWin5.click();
    }
    auto& payee = payeeScreen(101);
    {
        ScriptedDialogs d;
        d.message("Do you wish to truncate SSNs", mb::No);
        saved(d);
        payee.DMWin2.click();
    }
    print::PrintOutput::setSaveAsPrompt(oldPrompt);
    print::PrintOutput::selectSystemDefault();
    ASSERT_EQ(files.size(), 4);
    EXPECT_EQ(pagesOf(files[0]), 7);  // three records: 2n + 1 pages
    EXPECT_EQ(pagesOf(files[1]), 3);
    EXPECT_EQ(pagesOf(files[2]), 1);
    EXPECT_EQ(pagesOf(files[3]), 2);
}

// ---- Mended faults ----

// ---- The cases of the tests over every form type ----

struct IntCases final : IntPrintFixture {
    void TestBody() override {}
    static FormTypeCases cases();
};

FormTypeCases IntCases::cases() {
    FormTypeCases c;
    c.fixture = fixtureOf<IntCases>();
    c.noRecord = {{1, 2, 3, 4, 5}, "Print Form 1099-INT for this Payee"};
    c.screens = ScreensCase{
        "Print Form 1099-INT for this Payer",
        {{2, "Copies B and 2  for Recipient(s)"},
         {1, {}, "Print Federal Copy A of Form 1099-INT. Requires preprinted, red Form 1099-INT"},
         {4, "Copy 1 for State or Extra File Copy"}},
        "Print Form 1099-INT for this Payee",
        {{2, "Recipient's Copies B and 2 "},
         {6, {}, "Close this screen and return to the Payee's 1099-INT dollar screen"}}};
    c.givenPayer = {{},
                    {{.copy = 2, .yes = false, .forms = {{0, 0, 2, "ACME SUPPLY"}},
                      .items = {{-1, 21, "Total No. of Records 3"}}}}};
    c.nullAmount = NullAmountCase{"UPDATE Dollars SET Amt_9 = NULL WHERE PayeeNo = 102",
                                  {{2, false, "Error # 94 Invalid use of Null at Amt_9 Case = 27"}}};
    // Copy 1's totals page, every state; no telephone on the totals page.
    c.totals = TotalsCase{{}, 36, {{4, true, {
        {0, "Payer's Report Totals"}, {2, "ACME SUPPLY"}, {5, "1 MAIN ST"}, {6, "150.00"},
        {7, "HARTFORD CT 06103"}, {9, "999.00"}, {10, "12-3456789"}, {12, "10.00"}, {15, "10.00"}, {16, "7.00"},
        {19, "1.25"}, {21, "Total No. of Records 3"}, {22, ".50"}, {23, ".50"}, {26, "5.00"},
        {27, "3.00"}, {31, "2.00"}, {32, "X"}, {33, ".50"}, {35, "40.00"}}}}};
    // Fields 0 to 16; box 5 = boxes 1, 3, 8, 10, 11 and 13 (not the penalty
    // of box 2, nor box 12): 100 + 50 + 10 + 5 + 0.5 * 2 + 0.5 = 166.50. Then
    // the corrected forms of a department, the payer without a contact phone
    // or name, which print blank.
    c.form1096 = Form1096Case{{},
                              {"Print Transmittal Form 1096 for Form 1099-INT", "1099divc.tfl",
                               {" ", "ACME SUPPLY", " ", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", "860 555-0000",
                                "12-3456789", " ", "3", "10.00", "166.50", "X", "PAT JONES", "OWNER", "jo@acme.test", " "},
                               0.066,
                               {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.75, 6.2, 6.7, 1.3, 5.12,
                                0.63, 3.4},
                               {0.3, 1.38, 1.54, 1.91, 2.39, 2.73, 2.73, 3.4, 3.4, 3.4, 3.4, 3.4, 4.11, 6.01, 6.01,
                                3.04, 3.04}},
                              {{{"UPDATE Payers SET ContactPhone = '', ContactName = '  ' WHERE PayerNo = 1"},
                                "ADMN",
                                false,
                                {{5, " "}, {6, " "}, {9, "1"}, {10, " "}, {11, "-12.50"}}}}};
    // ZED ZULU's form on Copies A (two-digit years), C and 1: whole SSNs; the
    // TINs, the CUSIP number, FATCA's mark, the notice and box 9 stand apart.
    c.payeeCopies = PayeeCopiesCase{
        .payeeNo = 101,
        .copies = {{1, "Print Federal Copy A of Form 1099-INT", "INTa22.wmf", 0},
                   {3, "Print Payer's Copy C of Form 1099-INT", "99intc22.wmf", 0},
                   {4, "Print State Copy 1 or Extra File Copy of Form 1099-INT", "99int122.wmf", 0}},
        .templateFile = "1099intc.tfl",
        .how = {.count = 35},
        .runs = {.twoDigitYear = true},
        .texts = {" ", "ACME SUPPLY", " ", " ", "1 MAIN ST", "50.00", "HARTFORD CT 06103", "860 555-1234", " ",
                  "12-3456789", "111-22-3333", " ", " ", "ZED ZULU", " ", " ", " ", "9 OAK AVE", "1.25", " ",
                  "ALBANY NY 12345", " ", " ", "AC-1", "X", " ", " ", " ", " ", " ", " ", " ", " ", "X", " "},
        .copyTexts = {{4, 25, " "}},
        .places = {{1, 10, NAN, 2.46}, {1, 11, NAN, 2.46}, {1, 28, NAN, 4.85}, {1, 34, 3.58, 4.45},
                   {1, 25, 3.58, NAN}, {1, 19, NAN, 3.13},
                   {3, 10, NAN, 2.46}, {3, 11, NAN, 2.46}, {3, 28, NAN, 4.79}, {3, 34, 3.58, 4.42},
                   {3, 25, 3.58, NAN}, {3, 19, NAN, 3.15},
                   {4, 10, NAN, 2.46}, {4, 11, NAN, 2.46}, {4, 28, NAN, 4.79}, {4, 34, 3.58, 4.42},
                   {4, 25, 3.58, NAN}, {4, 19, NAN, 3.15}},
    };
    return c;
}

const bool registered = registerFormTypeCases("6", &IntCases::cases);

}  // namespace
}  // namespace tw::test
