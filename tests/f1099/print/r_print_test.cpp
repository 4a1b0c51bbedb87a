// The 1099-R copies, the recipient run, the Payer's Report Totals page and
// Form 1096, per payer and per payee, as the print jobs record them.
#include "RPrintFixture.h"

#include "f1099/print/F1099Text.h"
#include "platform/db/Connection.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

using f1099::PrintRoutine;

// Every field of form `form` of a page at its row's place on `copy`, `dy` lower.
void expectPlaced(const print::PrintPage& page, PrintRoutine r, int copy, int form, double dy, int first = 1,
                  int count = 43) {
    // The test:: qualifier matters: a plain expectPlaced would find this function first and hide
    // the general one of the enclosing namespace. By default the check runs over fields 1 to 43 of
    // a form; the totals pages pass first 0 and TotalsFields instead, because their heading is
    // field 0.
    test::expectPlaced(printConfig<f1099::form1099r::place>(), page, r, copy, form, dy, {.count = count, .first = first});
}

TEST_F(RPrintFixture, CopiesADAnd1PrintTwoASheetAtTheirSlotAndCopyOffsets) {
    // The offsets are added to a field's row in the table. Copy A lowers the upper form by 0.2 and
    // the lower one by 5.72, while its totals page has an offset of its own, 0.16. On Copies D and
    // 1 the totals page shares the upper form's 0.19.
    const struct {
        int copy;
        const char* title;
        const char* picture;
        double upper, lower, totals;
    } cases[] = {
        {1, "Print Federal Copy A of Form 1099-R", "", 0.2, 5.5 + 0.22, 0.16},
        {3, "Print Payer's Copy D of Form 1099-R", "1099RD22.wmf", 0.19, 5.5 + 0.18, 0.19},
        {4, "Print State/Local Tax Dept Copy 1, or Extra File Copy, of Form 1099-R", "1099R122.wmf", 0.19,
         5.5 + 0.18, 0.19},
    };
    auto& screen = payerScreen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        // Emptying the recorded jobs first makes the count of one below speak of this copy alone;
        // a job left from the previous case would otherwise be read as jobs[0].
        jobs.clear();
        printPayerCopy(screen, c.copy, false);
        ASSERT_EQ(jobs.size(), 1u);
        const print::PrintJob& job = jobs[0];
        EXPECT_EQ(job.title, c.title);
        // Three originals: a full sheet, a sheet with its upper form, the totals page.
        ASSERT_EQ(job.pages.size(), 3u);
        for (size_t p = 0; p < job.pages.size(); ++p) {
            EXPECT_EQ(job.pages[p].name, "Page " + QString::number(p + 1));
            EXPECT_EQ(job.pages[p].templateFile, "1099MISC.TFL");
            EXPECT_EQ(job.pages[p].picture, c.picture);
        }
        // The first sheet must hold two complete forms and the second one complete form, so an odd
        // record leaves the lower half without items instead of with blank ones.
        ASSERT_EQ(job.pages[0].items.size(), size_t(2 * FormFields));
        EXPECT_EQ(job.pages[1].items.size(), size_t(FormFields));
        expectPlaced(job.pages[0], PrintRoutine::PerPayer, c.copy, 0, c.upper);
        expectPlaced(job.pages[0], PrintRoutine::PerPayer, c.copy, 1, c.lower);
        expectPlaced(job.pages[1], PrintRoutine::PerPayer, c.copy, 0, c.upper);
        const print::PrintPage& totals = job.pages[2];
        ASSERT_EQ(totals.items.size(), size_t(TotalsFields));
        expectPlaced(totals, PrintRoutine::PerPayer, c.copy, 0, c.totals, 0, TotalsFields);
    }
    // The places the forms name: box 2b on the lower Copy A form and the upper Copy D form.
    jobs.clear();
    // expectPlaced is given the form's own config to compare with, so these literals pin the
    // places independently of it. Box 2b has row 1.63 on Copy A: 1.63 + 0.2 = 1.83 on the upper
    // form and 1.63 + 5.72 = 7.35 on the lower one.
    printPayerCopy(screen, 1, false);
    EXPECT_NEAR(itemAt(jobs.at(0).pages.at(0), 8, 1).left, 5.01, 1e-12);
    EXPECT_NEAR(itemAt(jobs.at(0).pages.at(0), 8, 1).top, 7.35, 1e-12);
    EXPECT_NEAR(itemAt(jobs.at(0).pages.at(0), 8, 0).top, 1.83, 1e-12);
    jobs.clear();
    // On Copy D the same box has row 1.6, which gives 1.6 + 0.19 = 1.79 above and 1.6 + 5.68 =
    // 7.28 below.
    printPayerCopy(screen, 3, false);
    EXPECT_NEAR(itemAt(jobs.at(0).pages.at(0), 8, 0).left, 5.1, 1e-12);
    EXPECT_NEAR(itemAt(jobs.at(0).pages.at(0), 8, 0).top, 1.79, 1e-12);
    EXPECT_NEAR(itemAt(jobs.at(0).pages.at(0), 8, 1).top, 7.28, 1e-12);
}

// The first form is checked in all its fields, 1 to 43; the second only where its record brings
// out another rule, such as the whole SSN that Copy D prints. A field without a value is a single
// space, not an empty string.
TEST_F(RPrintFixture, EveryFieldCarriesItsRecordsText) {
    auto& screen = payerScreen();
    printPayerCopy(screen, 3, false);
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintPage& sheet = jobs[0].pages.at(0);
    // Payees in name order: ALPHA ONE, then ZED ZULU's two forms.
    const std::vector<std::tuple<int, int, const char*>> expected = {
        {0, 1, " "},
        {0, 2, "ACME PENSION"},
        {0, 3, "1500.00"},
        {0, 4, "TRUST DEPT"},
        {0, 5, "1 MAIN ST"},
        {0, 6, "0"},  // box 2a: a zero taxable amount of a code G rollover
        {0, 7, "HARTFORD CT 06103"},
        {0, 8, "X"},
        {0, 9, "X"},
        {0, 10, "12-3456789"},
        {0, 11, "22-2334444"},
        {0, 12, "30.00"},
        {0, 13, "150.25"},
        {0, 14, "ALPHA ONE"},
        {0, 15, " "},
        {0, 16, "40.00"},
        {0, 17, "60.00"},
        {0, 18, "9 OAK AVE"},
        {0, 19, "G"},
        {0, 20, " "},
        {0, 21, "X"},
        {0, 22, "70.00"},
        {0, 23, "87"},
        {0, 24, "BOSTON MA 12345-6789"},
        {0, 25, "50"},
        {0, 26, "300.00"},
        {0, 27, "R-102"},
        {0, 28, "10.00"},
        {0, 29, "NY987654321"},
        {0, 30, "1500.00"},
        {0, 31, "5.00"},
        {0, 32, "CT123456789"},
        {0, 33, "200.00"},
        {0, 34, "3.00"},
        {0, 35, "ALBANY"},
        {0, 36, "1500.00"},
        {0, 37, "2.00"},
        {0, 38, "TROY"},
        {0, 39, "100.00"},
        {0, 40, "2019"},
        {0, 41, "25.00"},
        {0, 42, "X"},
        {0, 43, "20220315"},  // the payment date as stored
        {1, 3, "100.00"},
        {1, 6, " "},  // a zero taxable amount with code 7 is blank
        {1, 11, "111-22-3333"},
        {1, 13, "10.00"},
        {1, 19, "7"},
        {1, 23, " "},
        {1, 24, "ALBANY NY 1234"},  // a ZIP of another length keeps the line
        {1, 27, "Z-1"},
        {1, 43, " "},
    };
    for (const auto& [form, field, text] : expected)
        EXPECT_EQ(textAt(sheet, field, form), text) << "form " << form << " field " << field;
    // The third record stands alone on the second sheet, so the default form index 0 reaches it.
    // Its code G does not turn box 2a into "0", because the amount is not zero.
    const print::PrintPage& second = jobs[0].pages.at(1);
    EXPECT_EQ(textAt(second, 6), "50.50");  // a taxable amount prints whatever the code
    EXPECT_EQ(textAt(second, 20), "G");
}

// Copies are collated by record: the three copies of one form come out together before the next
// form starts, and a single totals page closes the run.
TEST_F(RPrintFixture, TheRecipientRunPrintsCopy2BAndCOfEachRecordThenTheTotalsPage) {
    auto& screen = payerScreen();
    printPayerCopy(screen, 2, true);
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintJob& job = jobs[0];
    EXPECT_EQ(job.title, "Print Recipient Copies B, C, and 2 of Form 1099-R");
    // Two payees, three records: nine copy pages and the totals page.
    ASSERT_EQ(job.pages.size(), 10u);
    const char* pictures[] = {"1099R222.wmf", "1099RB22.wmf", "1099RC22.wmf"};
    const char* payees[] = {"ALPHA ONE", "ZED ZULU", "ZED ZULU"};
    // Truncation masks the first five digits of an SSN and keeps the last four. ALPHA ONE's number
    // is an EIN, recognisable by its 2-7 grouping, and prints whole in the same run.
    const char* tins[] = {"22-2334444", "XXX-XX-3333", "XXX-XX-3333"};
    // Page p shows record p / 3 on picture p % 3. Page 4, for example, is ZED ZULU's first form (4
    // / 3 = 1) on the Copy B picture (4 % 3 = 1).
    for (int p = 0; p < 10; ++p) {
        SCOPED_TRACE(p);
        const print::PrintPage& page = job.pages[size_t(p)];
        EXPECT_EQ(page.name, "Page " + QString::number(p + 1));
        EXPECT_EQ(page.templateFile, "1099MISC.TFL");
        EXPECT_EQ(page.picture, p < 9 ? pictures[p % 3] : "1099R222.wmf");
        // The totals page has no payee. Going on with p = 9 would index payees and tins at 9 / 3 =
        // 3, one past their last element.
        if (p == 9) break;
        ASSERT_EQ(page.items.size(), size_t(FormFields));
        expectPlaced(page, PrintRoutine::PerPayer, 2, 0, 0.19);
        EXPECT_EQ(textAt(page, 14), payees[p / 3]);
        EXPECT_EQ(textAt(page, 11), tins[p / 3]);  // truncated on every copy
    }
    // Its own rows: the account number, the first state line and the FATCA mark.
    const print::PrintPage& first = job.pages[0];
    // Fields 28, 29 and 30 form one state line and so share a top, 4.29, which is row 4.10 plus
    // the offset 0.19. The second state line starts 0.16 lower, at 4.45.
    EXPECT_NEAR(itemAt(first, 27).top, 4.89, 1e-12);
    EXPECT_NEAR(itemAt(first, 28).top, 4.29, 1e-12);
    EXPECT_NEAR(itemAt(first, 29).top, 4.29, 1e-12);
    EXPECT_NEAR(itemAt(first, 30).top, 4.29, 1e-12);
    EXPECT_DOUBLE_EQ(itemAt(first, 42).left, 3.53);
    EXPECT_NEAR(itemAt(first, 42).top, 4.47, 1e-12);
    EXPECT_NEAR(itemAt(first, 31).top, 4.45, 1e-12);
    const print::PrintPage& totals = job.pages[9];
    ASSERT_EQ(totals.items.size(), size_t(TotalsFields));
    // The totals page takes the offset 0.14, not the 0.19 of the copy pages before it, though it
    // uses the same copy number and the Copy 2 picture.
    expectPlaced(totals, PrintRoutine::PerPayer, 2, 0, 0.14, 0, TotalsFields);
    // The count is of forms, not payees: two payees give 3. The amount is 1500.00 + 100.00 + 50.50
    // = 1650.50, each form counted once although it was printed on three copies.
    EXPECT_EQ(totalAt(totals, 15), "Total Records =  3");
    EXPECT_EQ(totalAt(totals, 3), "1650.50");

    // Without truncation the whole SSN; corrected forms only.
    jobs.clear();
    // The null QString leaves the department open and the last false asks for corrected forms. One
    // such record exists, so the run is its three copies and a totals page, four pages in all.
    printPayerCopy(screen, 2, false, QString(), false);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 4u);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(textAt(jobs[0].pages[size_t(p)], 11), "333-44-5555");
        EXPECT_EQ(textAt(jobs[0].pages[size_t(p)], 1), "X");
        EXPECT_EQ(textAt(jobs[0].pages[size_t(p)], 24), "TORONTO M5V 2T6");
    }
    // The totals follow the same choice as the copies: the three original forms add nothing to the
    // count or to the 500.00.
    EXPECT_EQ(totalAt(jobs[0].pages[3], 15), "Total Records =  1");
    EXPECT_EQ(totalAt(jobs[0].pages[3], 3), "500.00");
}

// Each case ends with the payees expected in print order, so a name given twice stands for two
// forms of one payee. The refused state entry has 16 characters, "CT" and 14 digits; the one after
// it matches ALPHA ONE's second state id although typed in lower case. The 15-character entry is
// accepted but matches no record, so no form prints.
TEST_F(RPrintFixture, FiltersChooseTheFormsByDepartmentCorrectionAndState) {
    auto& screen = payerScreen();
    // A 16th character of a state entry is refused.
    expectFilters(screen,
                  {
                      {"department, asked in lower case", "admn", true, 3, {}, {"ZED ZULU", "ZED ZULU"}},
                      {"a department cut to four characters", "SALES", true, 3, {}, {"ALPHA ONE"}},
                      {"corrected forms only", "", false, 3, {}, {"MID PERSON"}},
                      {"the second state id, after a refused entry", "", true, 4, {"CT12345678901234", "ct123456789"},
                       {"ALPHA ONE"}},
                      {"fifteen characters are taken", "", true, 4, {"NY9876543210123"}, {}},
                      {"ALL in any case prints every state", "", true, 4, {"all"},
                       {"ALPHA ONE", "ZED ZULU", "ZED ZULU"}},
                  },
                  15, "Total Records =  ", 15);
}

// The buttons print the one record on the screen, so a job has no totals page and no second form
// on the sheet, unlike the payer's run of the same copies.
TEST_F(RPrintFixture, PerPayeeCopiesPrintTheShownRecordAtTheTopOfOnePage) {
    auto& screen = payeeScreen(102);
    const struct {
        print::DMWin* button;
        int copy;
        const char* title;
        const char* picture;
        // This row differs by copy: 2.49 on Copy A is row 2.30 plus 0.19, while 2.44 on the other
        // two is row 2.25 plus 0.19. A table shared by the copies would fail here.
        double tinY;  // the payer's TIN
    } cases[] = {
        {&screen.DMWin1, 1, "Print Federal Copy A of Form 1099-R", "", 2.49},
        {&screen.DMWin3, 3, "Print Payer's Copy D of Form 1099-R", "1099RD22.wmf", 2.44},
        {&screen.DMWin4, 4, "Print State/Local Tax Dept Copy 1, or Extra File Copy, of Form 1099-R", "1099R122.wmf",
         2.44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        jobs.clear();
        c.button->click();  // no question, not even the state on Copy 1
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].title, c.title);
        ASSERT_EQ(jobs[0].pages.size(), 1u);
        const print::PrintPage& p = jobs[0].pages[0];
        EXPECT_EQ(p.name, "Page 1");
        EXPECT_EQ(p.templateFile, "1099MISC.TFL");
        EXPECT_EQ(p.picture, c.picture);
        ASSERT_EQ(p.items.size(), size_t(FormFields));
        // Per payee, Copy A is lowered by 0.19 like the others; in the payer's run its upper form
        // is lowered by 0.2.
        expectPlaced(p, PrintRoutine::PerPayee, c.copy, 0, 0.19);
        EXPECT_NEAR(itemAt(p, 3).left, 4.16, 1e-12);
        EXPECT_NEAR(itemAt(p, 3).top, 0.94, 1e-12);
        EXPECT_NEAR(itemAt(p, 10).top, c.tinY, 1e-12);
        EXPECT_EQ(textAt(p, 3), "1500.00");
        EXPECT_EQ(textAt(p, 6), "0");
        EXPECT_EQ(textAt(p, 7), "HARTFORD CT 06103");
        EXPECT_EQ(textAt(p, 23), "87");
    }
    // A copy code of no button prints Copy 1.
    EXPECT_STREQ(r1099().copy(5, PrintRoutine::PerPayee).picture, "1099R122.wmf");
    // The FATCA mark of the per-payee Copy A.
    jobs.clear();
    // The loop ended on Copy 1, so Copy A has to be printed again before its mark can be looked
    // at. The mark stands at 3.5 here and at 3.53 in the payer's recipient run.
    screen.DMWin1.click();
    EXPECT_DOUBLE_EQ(itemAt(jobs.at(0).pages.at(0), 42).left, 3.5);
    EXPECT_NEAR(itemAt(jobs.at(0).pages.at(0), 42).top, 4.49, 1e-12);

    // The recipient copies: Copy 2, B and C, the SSN question only.
    auto& zed = payeeScreen(101, 1);
    jobs.clear();
    {
        // The answer must be scripted before the click, since the question comes up while click()
        // is still running. The block ends the script before the job is examined.
        ScriptedDialogs d;
        truncation(d, true);
        zed.DMWin2.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    // The wording differs from the payer's run, which says "Recipient Copies" without the
    // apostrophe, so the two titles cannot be merged into one string.
    EXPECT_EQ(jobs[0].title, "Print Recipient's Copies B, C, and 2 of Form 1099-R");
    ASSERT_EQ(jobs[0].pages.size(), 3u);
    const char* pictures[] = {"1099R222.wmf", "1099RB22.wmf", "1099RC22.wmf"};
    for (int p = 0; p < 3; ++p) {
        const print::PrintPage& page = jobs[0].pages[size_t(p)];
        EXPECT_EQ(page.name, "Page " + QString::number(p + 1));
        EXPECT_EQ(page.picture, pictures[p]);
        expectPlaced(page, PrintRoutine::PerPayee, 2, 0, 0.19);
        EXPECT_NEAR(itemAt(page, 27).top, 4.89, 1e-12);
        EXPECT_NEAR(itemAt(page, 8).top, 1.79, 1e-12);
        EXPECT_EQ(textAt(page, 11), "XXX-XX-3333");
        // The screen was opened on the second form of payee 101, so the amount is 50.50. Had the
        // print gone back to the payee's first record, 100.00 would stand here.
        EXPECT_EQ(textAt(page, 3), "50.50");
    }
}

// Payee 103 has the corrected record, which the payer's run prints only when corrected forms are
// asked for. Per payee there is no such choice: the shown record prints and carries its mark.
TEST_F(RPrintFixture, ThePerPayeeFormsPrintACorrectedRecordWithItsMark) {
    auto& screen = payeeScreen(103);
    screen.DMWin3.click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(textAt(jobs[0].pages.at(0), 1), "X");
    EXPECT_EQ(textAt(jobs[0].pages.at(0), 24), "TORONTO M5V 2T6");
    // Nothing here clears the Copy D job, so the size of 1 below holds only when this helper
    // starts from an empty list. A test using it must read an earlier job before the call.
    printPayee1096(screen);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages.at(0).items.at(9).text, "1");
}

TEST_F(RPrintFixture, PerPayeeForm1096PrintsTheShownRecordByItsOwnTable) {
    auto& screen = payeeScreen(102);
    screen.DMWin5.click();  // no question
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Print Transmittal Form 1096 for Form 1099-R");
    const print::PrintPage& p = jobs[0].pages.at(0);
    EXPECT_EQ(p.templateFile, "1099divc.tfl");
    ASSERT_EQ(p.items.size(), 18u);
    // The rows differ slightly from those of the payer's Form 1096: the city line is at 2.35
    // instead of 2.33 and the contact at 2.67 instead of 2.66.
    const std::vector<std::tuple<int, const char*, double, double>> expected = {
        {4, "HARTFORD CT 06103", 0.85, 2.35}, {5, "JO SMITH", 0.85, 2.67}, {6, "860 555-0000", 3.4, 2.67},
        {9, "1", 3.8, 3.34},                  {10, "150.25", 4.75, 3.34}, {11, "1500.00", 6.2, 3.34},
        {12, "X", 3.68, 4.72},                {17, " ", 7.49, 3.48},
    };
    for (const auto& [field, text, x, y] : expected) {
        // On Form 1096 the items start with field 0, so the field number is the index. The places
        // in the table are without the offset: the city line prints at 2.35 + 0.13 = 2.48.
        EXPECT_EQ(p.items[size_t(field)].text, text) << "field " << field;
        EXPECT_DOUBLE_EQ(p.items[size_t(field)].left, x) << "field " << field;
        EXPECT_NEAR(p.items[size_t(field)].top, y + 0.13, 1e-12) << "field " << field;
    }
}

// ---- Named rules ----

class RRuleFixture : public RPrintFixture {
protected:
    // The texts of Copy D of the first amount record of payee 101, after `set`.
    std::vector<QString> textsAfter(const QString& set) {
        // The condition takes in both forms of payee 101. Whichever of them MoveFirst lands on
        // below therefore carries the new values, so no order is needed in the query. `set` goes
        // into the statement as it stands and must be valid SQL.
        database->Execute("UPDATE Dollars SET " + set + " WHERE PayeeNo = 101 AND FormNo = '9'");
        // The recordsets are opened after the update so that they read the changed row. Going
        // straight to them and to formTexts tests the text rules without a screen, a question or a
        // print job.
        auto conn = db::Connection::shared(folder.file("db1099.mdb"));
        db::Recordset payer(conn, QStringLiteral("SELECT * FROM Payers WHERE PayerNo = 1"));
        db::Recordset payee(conn, QStringLiteral("SELECT * FROM Payees WHERE PayeeNo = 101"));
        db::Recordset amount(conn, QStringLiteral("SELECT * FROM Dollars WHERE PayeeNo = 101 AND FormNo = '9'"));
        payer.MoveFirst();
        payee.MoveFirst();
        amount.MoveFirst();
        const f1099::PayerBlock block = f1099::readPayerBlock(payer);
        const f1099::CopyAnswers answers;
        // The vector is indexed by field number, so callers read box 2a at 6 and the percentages
        // at 23 and 25. It holds its own strings and outlives the recordsets opened here.
        return f1099::formTexts({r1099(), PrintRoutine::PerPayer, 3, block, payee, amount, answers});
    }
};

// One code out of the two is enough, in either position: '7' with 'G' prints "0", and so does 'H'
// with a blank. Without such a code a zero amount is blank, and an amount other than zero prints
// whatever the codes are. Half a dollar is ".50", with no zero before the point.
TEST_F(RRuleFixture, Box2aPrintsZeroForAZeroTaxableRolloverOrCorrectiveDistribution) {
    const struct {
        const char* set;
        const char* box2a;
    } cases[] = {
        {"Amt_2 = 0, DSC_1 = '7', DSC_2 = 'G'", "0"},
        {"Amt_2 = 0, DSC_1 = 'H', DSC_2 = ' '", "0"},
        {"Amt_2 = 0, DSC_1 = 'R', DSC_2 = ' '", "0"},
        {"Amt_2 = 0, DSC_1 = '1', DSC_2 = 'N'", "0"},
        {"Amt_2 = 0, DSC_1 = '7', DSC_2 = ' '", " "},
        {"Amt_2 = 0, DSC_1 = 'g', DSC_2 = 'h'", " "},  // the letters are exact
        {"Amt_2 = 1500, DSC_1 = 'G', DSC_2 = ' '", "1500.00"},
        {"Amt_2 = 0.5, DSC_1 = '7', DSC_2 = ' '", ".50"},
    };
    for (const auto& c : cases) EXPECT_EQ(textsAfter(c.set).at(6), c.box2a) << c.set;
}

// The percentages are stored as text: "087" becomes "87" and "05" becomes "5", but the zeros of
// "100" stay. Zero, blanks and an empty string give a blank field rather than "0".
TEST_F(RRuleFixture, PercentagesPrintAsWholeNumbersWithoutLeadingZeros) {
    const struct {
        const char* set;
        const char* box8, *box9a;
    } cases[] = {
        {"Dis_Percnt = '087', Yr_Percnt = '05'", "87", "5"},
        {"Dis_Percnt = '100', Yr_Percnt = '  '", "100", " "},
        {"Dis_Percnt = '0', Yr_Percnt = '00'", " ", " "},
        {"Dis_Percnt = '', Yr_Percnt = ''", " ", " "},
    };
    for (const auto& c : cases) {
        const auto texts = textsAfter(c.set);
        EXPECT_EQ(texts.at(23), c.box8) << c.set;
        EXPECT_EQ(texts.at(25), c.box9a) << c.set;
    }
}

// ---- Mended faults and the screens ----

TEST_F(RPrintFixture, TheScreensOpenByNameAndBothCloseWaysShowThePrintSelection) {
    // The setting is written before the screen opens, since the colours are checked as soon as it
    // has. The blank before the number and the line end after it must not keep 255 from being
    // read.
    cwd.write("FormColor.txt", " 255\r\n");
    auto& screen = payerScreen();
    EXPECT_EQ(screen.Caption(), "Print Form 1099-R for this Payer");
    EXPECT_EQ(screen.DMWin2.Caption(), "Copy B, C and 2 for Recipient(s)");
    EXPECT_EQ(screen.DMWin3.Caption(), "Copy D for Payer");
    // The screen takes the colour setting; Copy A and Copy D stay teal.
    EXPECT_EQ(screen.BackColor(), 255u);
    EXPECT_EQ(screen.Label1.BackColor(), 255u);
    EXPECT_EQ(screen.DMWin1.BackColor(), ui::color::DesignColor);
    EXPECT_EQ(screen.DMWin3.BackColor(), ui::color::DesignColor);
    EXPECT_NE(screen.DMWin2.BackColor(), ui::color::DesignColor);
    EXPECT_NE(screen.DMWin4.BackColor(), ui::color::DesignColor);
    // Tab order: Copy A, Copy D, Close, Form 1096, Copy 1, the recipient copies.
    EXPECT_EQ(screen.DMWin1.nextInFocusChain(), &screen.DMWin3);
    // nextInFocusChain() gives the direct neighbour, whether or not it takes the focus. A label or
    // another widget created between two of these buttons would break the chain checked here.
    EXPECT_EQ(screen.DMWin3.nextInFocusChain(), &screen.cmdClose);
    EXPECT_EQ(screen.cmdClose.nextInFocusChain(), &screen.DMWin5);
    EXPECT_EQ(screen.DMWin5.nextInFocusChain(), &screen.DMWin4);
    EXPECT_EQ(screen.DMWin4.nextInFocusChain(), &screen.DMWin2);
    // The selection screen is looked up by name because it must still be loaded, only hidden,
    // while the print screen is open.
    ui::Form* selection = ui::Forms::findByName(screens::frm1099PrintSelect);
    ASSERT_NE(selection, nullptr);
    EXPECT_FALSE(selection->isVisible());
    screen.close();  // the window's close box
    // The pending events have to run before the lookup by name, which expects the closed screen to
    // be gone. `screen` must not be used after this point.
    settleEvents();
    EXPECT_EQ(ui::Forms::findByName(screens::frmPrint1099R), nullptr);
    EXPECT_TRUE(selection->isVisible());

    auto& again = payerScreen();
    again.cmdClose.Press();
    settleEvents();
    EXPECT_EQ(ui::Forms::findByName(screens::frmPrint1099R), nullptr);
    EXPECT_TRUE(selection->isVisible());

    auto& payee = payeeScreen(102);
    EXPECT_EQ(payee.Caption(), "Print Form 1099-R for this Payee");
    EXPECT_EQ(payee.DMWin2.Caption(), "Recipient's Copies B, C and 2");
    EXPECT_EQ(payee.DMWin5.nextInFocusChain(), &payee.DMWin4);
    EXPECT_EQ(payee.DMWin2.nextInFocusChain(), &payee.DMWin1);
    EXPECT_EQ(payee.DMWin1.nextInFocusChain(), &payee.cmdClose);
    // Closing the amount screen must take the per-payee print screen with it, though nothing
    // closed that one directly.
    amountScreen()->cmdClose.Press();
    settleEvents();
    EXPECT_EQ(ui::Forms::findByName(screens::frmPrintR), nullptr);
}

// ---- The cases of the tests over every form type ----

struct RCases final : RPrintFixture {
    // GoogleTest declares TestBody pure virtual and TEST_F normally supplies it. This fixture is
    // created outside TEST_F, so it needs an empty body to be a concrete class.
    void TestBody() override {}
    static FormTypeCases cases();
};

// Fills in what the tests shared by the form types expect of this one. The withheld tax on Form
// 1096, for example, is 150.25 + 10.00 = 160.25 over the three original forms.
FormTypeCases RCases::cases() {
    FormTypeCases c;
    c.fixture = fixtureOf<RCases>();
    // The recipient copies find the record missing before their question.
    c.noRecord = {{1, 3, 4, 5}, "Print Form 1099-R for this Payee", {2}, {3},
                  // Nor without a current payer: no copy and no Form 1096 claiming 0 forms.
                  [](FormPrintFixture& f, f1099::FormPrintScreen& screen, f1099::AmountScreen&) {
                      auto& r = static_cast<RCases&>(f);
                      // The payee is put on a valid record first, so that the missing payer is the
                      // sole reason for the refusal.
                      r.payeeRecords().datPayees.Recordset().MoveFirst();
                      auto& payers = ui::Forms::get<PayerStandIn>();
                      payers.datPayers.Recordset().MoveLast();
                      // One step past the last record leaves the payer recordset at its end,
                      // without a current record, although the table is not empty.
                      payers.datPayers.Recordset().MoveNext();
                      for (print::DMWin* b : {&screen.DMWin3, &screen.DMWin5}) {
                          // A new script for each button makes both clicks bring their own
                          // message; one message could not cover for the other.
                          ScriptedDialogs d;
                          d.message(r.noRecordMessage(), mb::OK);
                          b->click();
                      }
                      EXPECT_TRUE(r.jobs.empty());
                  }};
    // The record count stands on the totals page, which closes the job, hence -1 for the page.
    c.givenPayer = {{},
                    {{.copy = 3, .yes = false, .forms = {{0, 0, 2, "ACME PENSION"}},
                      .items = {{-1, 15, "Total Records =  3"}}}}};
    // A null amount is not taken for zero: the print stops with the error message. Its "Case = 12"
    // is the field being filled, the one that shows ALPHA ONE's 30.00 in the other tests.
    c.nullAmount = NullAmountCase{"UPDATE Dollars SET Amt_3 = NULL WHERE PayeeNo = 102",
                                  {{3, true, "Error # 94 Invalid use of Null at Amt_3 Case = 12"}}};
    // Copy A's totals page (four-digit years); box 9b is not totalled.
    c.totals = TotalsCase{{}, TotalsFields, {{1, false, {
        {0, "Payer's Report Totals"}, {2, "ACME PENSION"}, {3, "1650.50"}, {4, "TRUST DEPT"},
        {5, "1 MAIN ST"}, {6, "50.50"}, {7, "HARTFORD CT 06103"}, {10, "12-3456789"},
        {12, "30.00"}, {13, "160.25"}, {15, "Total Records =  3"}, {16, "40.00"}, {17, "60.00"},
        {22, "70.00"}, {28, "10.00"}, {30, "1500.00"}, {31, "5.00"}, {33, "200.00"}, {34, "3.00"},
        {36, "1500.00"}, {37, "2.00"}, {39, "100.00"}}}}};
    // Then the corrected forms of a department, and a department without
    // forms: the count 0, boxes 4 and 5 blank.
    c.form1096 = Form1096Case{
        {},
        {"Print Transmittal Form 1096 for Form 1099-R", "1099divc.tfl",
         {" ", "ACME PENSION", "TRUST DEPT", "1 MAIN ST", "HARTFORD CT 06103", "JO SMITH", "860 555-0000", "12-3456789",
          " ", "3", "160.25", "1650.50", "X", "PAT JONES", "TRUSTEE", "jo@acme.test", "860 555-9999", " "},
         0.13,
         {5.25, 0.85, 0.85, 0.85, 0.85, 0.85, 3.4, 0.7, 2.125, 3.8, 4.75, 6.2, 3.68, 1.3, 5.3, 0.63, 3.4, 7.48},
         {0.3, 1.34, 1.5, 1.85, 2.33, 2.66, 2.66, 3.34, 3.34, 3.34, 3.34, 3.34, 4.72, 5.97, 5.97, 2.99, 2.99, 3.48}},
        {{{}, "ADMN", false, {{9, "1"}, {10, "50.00"}, {11, "500.00"}}},
         {{}, "NONE", true, {{9, "0"}, {10, " "}, {11, " "}}}}};
    return c;
}

// Initialising this constant registers the cases before main() runs. The function itself is handed
// over, not its result, so the cases need not be built at that early point.
const bool registered = registerFormTypeCases("9", &RCases::cases);

}  // namespace
}  // namespace tw::test
