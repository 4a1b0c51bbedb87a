// The condensed four-up copies and Form W-3 from both W-2 print screens, on
// an employer with two employees, one of them with two W-2s, whose box 12
// lines carry the codes D, FF, DD and AA.
#include "W2PrintFixture.h"
#include "platform/ui/Screen.h"
#include "support/ScriptedDialogs.h"
#include "w2/entry/EmployeeScreen.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/entry/W2DollarsScreen.h"
#include "w2/print/W2FourUp.h"
#include "w2/print/W2PrintRuns.h"
#include "w2/print/W2PrintScreens.h"
#include "w2/print/W3Layout.h"
#include "w2/print/W3Prompts.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::w2;

namespace {

// The department question has the same text for both forms, so the title is what tells which run
// asked it.
const QString kW3Departments = QStringLiteral("Print Form W-3 for all Departments or Specify One Department");
const QString kW2Departments = QStringLiteral("Print Form W-2 for all Departments or Specify One Department");
const QString kBlackWhiteTitle = QStringLiteral("Print Black and White W-3 or Use Red Form W-3?");

// Shared ground for the run tests. SetUp cuts the database down to two employees and three W-2s,
// the open helpers bring up one of the two print screens, and the static helpers each queue the
// answer to one dialog. Answers are queued before the button is clicked, because click() carries
// the run through to its end; what it printed is then found in jobs.
class W3FourUpRuns : public test::W2PrintFixture {
protected:
    // The base class goes first, since everything below edits rows that must already be in the
    // database file.
    void SetUp() override {
        test::W2PrintFixture::SetUp();
        auto db = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"));
        // ADAMS (11) with two W-2s and BAKER (10) with one; CLARK leaves.
        db->Execute("DELETE FROM W2Dollars WHERE EmployeeNo = 12");
        // The W-2s of employee 12 are deleted before the employee, so at no point does a W-2
        // belong to someone who no longer exists.
        db->Execute("DELETE FROM Employees WHERE EmployeeNo = 12");
        // Finds a W-2 by its federal wages, which works because the three W-2s have different
        // ones: 1000, 2000 and 500.50. A further W-2 with one of these amounts would be changed
        // too. The columns are called Box13, but the forms print them in box 12.
        const auto codes = [&](const char* fed, const char* c1, const char* a1, const char* c2, const char* a2) {
            db->Execute("UPDATE W2Dollars SET Box13Desc1 = ?, Box13Amt1 = ?, Box13Desc2 = ?, Box13Amt2 = ? "
                        "WHERE FedWages = ?",
                        {Value(c1), Value(Currency::parse(a1)), Value(c2), Value(Currency::parse(a2)),
                         Value(Currency::parse(fed))});
        };
        // The code is stored with a trailing blank and must still be counted as D. FF and DD sit
        // beside counted codes so that a sum which wrongly included them would show.
        codes("1000", "D ", "100", "FF", "40");
        codes("2000", "DD", "300", "AA", "25");
        codes("500.5", "AA", "60", "", "0");
        // The fax number of zeros is deliberate: it has to print as a blank. Of the
        // kind-of-employer flags set here, only Federal govt. is on, which leaves the first row of
        // kinds unmarked.
        db->Execute("UPDATE Employers SET ContactName = 'ANN LEE', ContactPhone = '5551234567', "
                    "ContactFax = '0000000000', EMailAddress = 'PAY@ACME.COM', NameOfSigner = 'ANN LEE', "
                    "TitleOfSigner = 'TREASURER', W3_NoneApply = 0, W3_FedGovt = 1");
        // State line B only on BAKER's W-2.
        db->Execute("UPDATE W2Dollars SET Box17B = 0 WHERE Box16BState = ''");
    }
    // The text goes into the statement as it stands, so string values need their own quotes. There
    // is no WHERE, so each row of Employers is changed. The tests call this before they open a
    // print screen.
    void setEmployer(const QString& assignments) {
        auto db = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"));
        db->Execute("UPDATE Employers SET " + assignments);
    }

    frmPrintAllW2* openAll(test::ScriptedDialogs& d) { return openPrintAllW2(d, 3); }
    // Also stores the W-2 entry screen in wd, so that a test can close it behind the print screen.
    frmPrintW2* openOne() { return openPrintW2(&wd); }
    // Yes prints over the picture of the black-and-white form; No is the red form, whose page has
    // no picture.
    static void blackAndWhite(test::ScriptedDialogs& d, bool yes) {
        d.message("Black and White version of Form W-3", yes ? ui::mb::Yes : ui::mb::No, kBlackWhiteTitle);
    }
    // An empty answer ends the run without printing, and one too short to hold a state code is
    // asked again.
    static void stateId(test::ScriptedDialogs& d, const QString& answer) {
        d.input("state ID # to print on Form W-3", answer, "Print Form W-3");
    }
    // The form named in the question depends on the run: the employer's W-3 asks about Form W-3,
    // but the W-3 of the W-2 on screen asks about Form W-2.
    static void noControlNumber(test::ScriptedDialogs& d, const char* form) {
        d.message(QStringLiteral("print a Control No. on %1?").arg(form), ui::mb::No, "Include Control No.");
    }
    // The recorded text of W-3 field `f` (the page holds fields 1 to 53 in order).
    static QString w3Text(const print::PrintJob& job, int f) { return job.pages.at(0).items.at(size_t(f - 1)).text; }

    // Null until openOne() fills it.
    frmW2DollarsDE* wd = nullptr;
};

// Follows one run from the three queued answers to the recorded job: first the shape of the pages,
// then the first sheet item by item against layOutFourUp, and last the figures on the totals page.
TEST_F(W3FourUpRuns, TheEmployersFourUpSheetsCarryEachW2FourTimesThenTheTotals) {
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = openAll(d);
    ASSERT_NE(pa, nullptr);
    ASSERT_TRUE(pa->DMWin2.isEnabled());
    d.message("for all Departments", ui::mb::Yes, kW2Departments)
        .message("print a Control No.", ui::mb::Yes, "Include Control No.")
        .input("six digit", "012345", "Specify the Control No.");
    pa->DMWin2.click();
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintJob& job = jobs[0];
    EXPECT_EQ(job.title, "Print Copies B, C and 2 of Form W-2 for Employees - Condensed 4 Up format");
    ASSERT_EQ(job.pages.size(), 4u) << "three W-2s, then the totals page";
    // Fields 1 to 53 are each drawn four times, which makes 212 items on a sheet.
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(job.pages[p].name, QStringLiteral("Page %1").arg(p + 1));
        EXPECT_EQ(job.pages[p].templateFile, "W2_4UP98.TFL");
        EXPECT_EQ(job.pages[p].picture, "W2_4up22.wmf");
        EXPECT_EQ(job.pages[p].items.size(), 4u * 53);
    }

    // The first sheet is ADAMS's first W-2 as the table lays it out, each item
    // drawn at once in all four quarters.
    W2Record w2;
    // Reads the stored rows again and lays them out directly, so the comparison covers what the
    // run adds: the choice of W-2 and the copies in the other quarters.
    auto db = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"));
    w2.employer = readEmployer(*db->OpenRecordset("SELECT * FROM Employers"));
    w2.employee = readEmployee(*db->OpenRecordset("SELECT * FROM Employees WHERE EmployeeNo = 11"));
    w2.amounts = readW2Amounts(*db->OpenRecordset("SELECT * FROM W2Dollars WHERE FedWages = 1000"));
    const auto expected = layOutFourUp(FourUpRoutine::AllW2s, w2, "012345");
    ASSERT_EQ(expected.size(), 53u);
    // Quarter order is upper left, upper right, lower left, lower right.
    const double dx[4] = {0, 4.025, 0, 4.025}, dy[4] = {0, 0, 5.4, 5.4};
    for (size_t i = 0; i < expected.size(); ++i) {
        for (size_t q = 0; q < 4; ++q) {
            // The items are grouped by field, not by quarter: the second field's lower left copy
            // is item 4 * 1 + 2 = 6.
            const print::PrintItem& got = job.pages[0].items[4 * i + q];
            EXPECT_EQ(got.text, expected[i].item.text) << "field " << expected[i].field;
            EXPECT_NEAR(got.left, expected[i].item.left + dx[q], 1e-9) << "field " << expected[i].field;
            EXPECT_NEAR(got.top, expected[i].item.top + dy[q], 1e-9) << "field " << expected[i].field;
            EXPECT_DOUBLE_EQ(got.fontSize, expected[i].item.fontSize) << "field " << expected[i].field;
        }
    }
    // Field 1 at (1.3, 0.625) lands 0.125 lower, then in the other quarters.
    EXPECT_EQ(job.pages[0].items[0].text, "1000.00");
    EXPECT_DOUBLE_EQ(job.pages[0].items[0].top, 0.75);
    // Item 3 is the lower right copy: 1.3 + 4.025 = 5.325 across and 0.75 + 5.4 = 6.15 down.
    EXPECT_DOUBLE_EQ(job.pages[0].items[3].left, 5.325);
    EXPECT_DOUBLE_EQ(job.pages[0].items[3].top, 6.15);

    // The totals page: once, over the two-up template; box 12 deferred
    // compensation counts D and AA, not FF or DD.
    const print::PrintPage& totals = job.pages[3];
    EXPECT_EQ(totals.name, "Page 4");
    EXPECT_EQ(totals.templateFile, "W2_2UP98.TFL");
    // Unlike the W-2 sheets, this page also holds field 0 and is drawn once, so a field's number
    // is its index with nothing taken off.
    ASSERT_EQ(totals.items.size(), 54u);
    const auto text = [&](int f) { return totals.items.at(size_t(f)).text; };
    EXPECT_EQ(text(1), "3500.50");
    EXPECT_EQ(text(15), "Total No. of Records 3");
    EXPECT_EQ(text(24), "Deferred Comp");
    // D 100 and AA 25 from ADAMS plus AA 60 from BAKER. With FF 40 and DD 300 included it would
    // read 525.00.
    EXPECT_EQ(text(29), "185.00");
    EXPECT_EQ(text(26), "(14a) 7.50");
    EXPECT_EQ(text(39), "Totals 16A-19A");
    EXPECT_EQ(text(41), "3500.50");
    // Line B holds BAKER's wages alone, the only W-2 with a second state line.
    EXPECT_EQ(text(45), "500.50");
    EXPECT_EQ(text(53), "012345");
    // Checks that no queued answer is left over, so a question the run failed to ask is noticed as
    // well.
    EXPECT_TRUE(d.done());
}

TEST_F(W3FourUpRuns, TheFourUpSheetOfTheW2OnScreenWithABlankSsn) {
    auto db = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"));
    // Blanked before the screens open, so that they load the employee without a number.
    db->Execute("UPDATE Employees SET SSN = '' WHERE EmployeeNo = 11");
    test::ScriptedDialogs d;
    frmPrintW2* pw = openOne();
    ASSERT_NE(pw, nullptr);
    ASSERT_TRUE(pw->DMWin1.isEnabled());
    noControlNumber(d, "Form W-2");
    pw->DMWin1.click();
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintJob& job = jobs[0];
    EXPECT_EQ(job.title, "Print Employee's Copies B, 2 and C of Form W-2 - 4 Up format");
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].name, "Page 1");
    ASSERT_EQ(job.pages[0].items.size(), 4u * 53);
    // Field numbers start at 1 and each field takes four items, so field 28 in the first quarter
    // is item 4 * 27 = 108.
    const auto field = [&](int f, int q = 0) { return job.pages[0].items.at(size_t(4 * (f - 1) + q)); };
    for (int q = 0; q < 4; ++q) EXPECT_EQ(field(13, q).text, " ") << "an empty SSN prints a blank box a";
    EXPECT_EQ(field(1).text, "1000.00");
    // The second box 12 code still prints on the employee's copy, although FF does not count as
    // deferred compensation in the totals.
    EXPECT_EQ(field(28).text, "FF");
    EXPECT_DOUBLE_EQ(field(28).fontSize, 11.8);
    // Declining the control number leaves a single blank in the field, not an empty text.
    EXPECT_EQ(field(53).text, " ");
    EXPECT_TRUE(d.done());
}

// Calls the text helpers and the layout directly, with no database or screen, to pin down how
// parts are joined, dropped or printed smaller.
TEST(FourUpText, NamesEmployerBlockSizesAndBox14) {
    W2Employee e;
    e.firstName = "JOHN";
    e.lastName = "SMITH";
    e.suffix = "JR";
    // The missing middle name leaves no double blank behind.
    EXPECT_EQ(fourUpNameLine(e), "JOHN SMITH JR");
    e.middleName = "Q";
    EXPECT_EQ(fourUpNameLine(e), "JOHN Q SMITH JR");
    // With every part the line would come to 15 + 1 + 15 + 1 + 20 + 1 + 2 = 55 characters; without
    // the middle name it is 39.
    e.firstName = "ABCDEFGHIJKLMNO";
    e.middleName = "ABCDEFGHIJKLMNO";
    e.lastName = "ABCDEFGHIJKLMNOPQRST";
    EXPECT_EQ(fourUpNameLine(e), "ABCDEFGHIJKLMNO ABCDEFGHIJKLMNOPQRST JR") << "the middle name goes first";

    W2Employer er;
    er.name1 = "ACME";
    er.deliveryAddress = "PO BOX 9";
    er.city = "SALEM";
    er.state = "MA";
    er.zip = "01970";
    er.zipExtension = "1234";
    // Empty parts close up: with no second name and no location address, the delivery address
    // moves to the first line and blanks fill the rest, so there are four lines either way. The
    // hyphen appears only with a ZIP extension. The first name line is not part of this block.
    EXPECT_EQ(fourUpEmployerBlock(er), (std::array<QString, 4>{"PO BOX 9", "SALEM MA 01970-1234", " ", " "}));
    er.name2 = "TOOLS";
    er.locationAddress = "2 ELM ST";
    er.zipExtension = "";
    EXPECT_EQ(fourUpEmployerBlock(er), (std::array<QString, 4>{"TOOLS", "2 ELM ST", "PO BOX 9", "SALEM MA 01970"}));

    // A state id over 12 characters prints in 7.1-point type; box 14 with a
    // zero amount prints the description alone on the employer's sheets only.
    W2Record w2;
    w2.employer = er;
    w2.amounts.lineA.stateId = "1234567890123";
    w2.amounts.lineB.stateId = "123456789012";
    w2.amounts.box14Description[0] = "SDI";
    for (FourUpRoutine r : {FourUpRoutine::OneW2, FourUpRoutine::AllW2s}) {
        // The items start at field 1, so index 39 is field 40, the state id of line A, and index
        // 43 is field 44, that of line B. Their ids of 13 and 12 characters lie on either side of
        // the change in type size.
        const auto items = layOutFourUp(r, w2, " ");
        EXPECT_DOUBLE_EQ(items[39].item.fontSize, 7.1);
        EXPECT_DOUBLE_EQ(items[43].item.fontSize, 10);
        EXPECT_DOUBLE_EQ(items[40].item.fontSize, 10) << "the next field is back at 10 points";
        EXPECT_EQ(items[25].item.text, r == FourUpRoutine::AllW2s ? "SDI" : " ");
    }
}

// The longest path through the W-3 questions. The answers are queued in the order asked: version,
// state id, department, control number, then the two sick pay amounts, with a rejected answer, its
// message and a repeat at two of the steps.
TEST_F(W3FourUpRuns, TheEmployersW3SumsItsW2sAndMarksItsKinds) {
    // The first flag makes the run ask for the two sick pay amounts. Payer type R together with
    // the third flag has both field 46 and field 47 marked.
    setEmployer("ThirdPartySickPayer = 1, TypePayer = 'R', Both941and3rdParty = 1");
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = openAll(d);
    ASSERT_NE(pa, nullptr);
    ASSERT_TRUE(pa->DMWin5.isEnabled());
    blackAndWhite(d, true);
    // A one-character answer holds no state code: asked again.
    stateId(d, "m");
    d.message("2 character STate code", ui::mb::OK, "Print Form W-3");
    stateId(d, "ma  ma1234");
    d.message("for all Departments", ui::mb::Yes, kW3Departments);
    noControlNumber(d, "Form W-3");
    // An answer that is not an amount is asked again.
    d.input("Third Party Sick Pay Recap for Box 13", "12,500.00", "Box 13 For Third Party Sick Pay Use Only")
        .input("Income tax withheld by payer", "lots", "Box 14 Income tax withheld by payer of Third Party Sick Pay")
        .message("Please enter an amount", ui::mb::OK)
        .input("Income tax withheld by payer", "1500", "Box 14 Income tax withheld by payer of Third Party Sick Pay");
    pa->DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintJob& job = jobs[0];
    EXPECT_EQ(job.title, "Print Employer's Form W-3");
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].name, "Page 1");
    EXPECT_TRUE(job.pages[0].templateFile.endsWith("W2_2UP98.TFL"));
    EXPECT_EQ(job.pages[0].picture, "frmw3122.wmf");
    ASSERT_EQ(job.pages[0].items.size(), 53u);

    // The totals equal the sums of the three W-2s.
    const struct {
        // Field 26 adds both state lines: 3500.50 from line A and 500.50 from line B make 4001.00.
        // Field 39 shows X instead of the typed id here, where BAKER's W-2 has a second state
        // line; the next test prints ADAMS alone and shows the id. The amount typed as 12,500.00
        // prints without its comma.
        int field;
        const char* text;
    } expected[] = {
        {1, "12-3456789"}, {2, "3500.50"}, {3, "30.00"},   {5, "3500.50"},  {6, "18.60"},     {10, "4.35"},
        {20, "185.00"},    {21, "3"},      {22, "12500.00"}, {23, "1500.00"}, {26, "4001.00"}, {30, " "},
        {39, "X"},         {40, "ANN LEE"}, {41, "555 123 4567"}, {42, " "}, {43, "PAY@ACME.COM"},
        {44, "ANN LEE"},   {45, "TREASURER"}, {46, "X"},   {47, "X"},       {48, " "},        {12, "BOSTON MA 02101"},
        {36, " "},         {37, "X"},      {53, " "},
    };
    for (const auto& e : expected) EXPECT_EQ(w3Text(job, e.field), e.text) << "field " << e.field;
    // Field 2 at (4.25, 1.49) on the black-and-white form; the first row of
    // kinds unmarked in its place, Federal govt. marked in the second.
    const auto& items = job.pages[0].items;
    EXPECT_NEAR(items[1].left, 4.15, 1e-9);
    // The table's 1.49 moved down by 0.306 gives 1.796, and 4.25 moved left by 0.1 gives 4.15.
    EXPECT_NEAR(items[1].top, 1.796, 1e-9);
    EXPECT_NEAR(items[35].left, 5.09, 1e-9);
    EXPECT_NEAR(items[36].left, 6.59, 1e-9);
    // Items 42 and 41 are fields 43 and 42, the email address and the fax number.
    EXPECT_DOUBLE_EQ(items[42].width, 4.1);
    EXPECT_DOUBLE_EQ(items[41].width, 3.5);
    EXPECT_TRUE(d.done());
}

// Uses one open screen for three runs. The first two are given up at different questions, and each
// later click must start again from the version question as if nothing had happened.
TEST_F(W3FourUpRuns, TheEmployersW3OfOneDepartmentOnTheRedForm) {
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = openAll(d);
    ASSERT_NE(pa, nullptr);
    blackAndWhite(d, false);
    stateId(d, "");
    pa->DMWin5.click();
    EXPECT_TRUE(jobs.empty()) << "an empty state ID prints nothing";
    // The state id was the last question asked, so this is the answer it proposed before the user
    // typed anything.
    EXPECT_EQ(d.lastInputDefault, "MA  MA1234");

    blackAndWhite(d, false);
    stateId(d, "MA  MA1234");
    // A department of blanks counts as no department.
    d.message("for all Departments", ui::mb::No, kW3Departments).input("Department No. / Name", "  ", "Enter a Department No. or Name");
    pa->DMWin5.click();
    EXPECT_TRUE(jobs.empty()) << "No, then no department, prints nothing";

    blackAndWhite(d, false);
    stateId(d, "MA  MA1234");
    // The name is typed in small letters and must still find the department SALES.
    d.message("for all Departments", ui::mb::No, kW3Departments).input("Department No. / Name", "sales", "Enter a Department No. or Name");
    // Seven digits are refused and the question comes back. The accepted number keeps its leading
    // zeros, so it is handled as text and not as a number.
    d.message("print a Control No. on Form W-3?", ui::mb::Yes, "Include Control No.")
        .input("six digit", "1234567", "Specify the Control No.")
        .message("not greater than 6 digits", ui::mb::OK, "Control No. is too long")
        .input("six digit", "000123", "Specify the Control No.");
    pa->DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintJob& job = jobs[0];
    EXPECT_TRUE(job.pages[0].picture.isEmpty());
    // ADAMS alone (SALES): his two W-2s; no sick pay asked or printed.
    EXPECT_EQ(w3Text(job, 2), "3000.00");
    EXPECT_EQ(w3Text(job, 21), "2");
    EXPECT_EQ(w3Text(job, 20), "125.00") << "D 100 and AA 25; FF and DD do not count";
    EXPECT_EQ(w3Text(job, 22), " ");
    // Two blanks in the typed answer become four on the form.
    EXPECT_EQ(w3Text(job, 39), "MA    MA1234");
    EXPECT_EQ(w3Text(job, 53), "000123");
    EXPECT_NEAR(job.pages[0].items[1].top, 1.49 + 0.326, 1e-9) << "the red form sits 0.02 inch lower";
    EXPECT_TRUE(d.done());
}

// This run covers one W-2, so no department is asked for. It is done twice on the same screen:
// once cancelled at the first amount and once completed.
TEST_F(W3FourUpRuns, TheW3OfTheW2OnScreen) {
    // Payer type T marks the third-party sick pay box alone: field 46 gets its X and field 47
    // stays blank.
    setEmployer("ThirdPartySickPayer = 1, TypePayer = 'T'");
    test::ScriptedDialogs d;
    frmPrintW2* pw = openOne();
    ASSERT_NE(pw, nullptr);
    ASSERT_TRUE(pw->DMWin6.isEnabled());
    // Cancel on a sick pay amount ends the run without printing.
    blackAndWhite(d, true);
    stateId(d, "MA  MA1234");
    noControlNumber(d, "Form W-2");
    // Only the first amount is scripted, because an empty answer must end the run before the
    // second is asked for.
    d.input("Third Party Sick Pay Recap for Box 13", "", "Box 13 For Third Party Sick Pay Use Only");
    pw->DMWin6.click();
    EXPECT_TRUE(jobs.empty());

    blackAndWhite(d, true);
    stateId(d, "MA  MA1234");
    noControlNumber(d, "Form W-2");
    // A typed zero is a valid amount and lets the run go on, unlike the empty answer above, yet it
    // prints as a blank.
    d.input("Third Party Sick Pay Recap for Box 13", "0.00").input("Income tax withheld by payer", "0.00");
    pw->DMWin6.click();
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintJob& job = jobs[0];
    EXPECT_EQ(job.pages[0].picture, "frmw3122.wmf");
    EXPECT_EQ(w3Text(job, 2), "1000.00");
    EXPECT_EQ(w3Text(job, 21), "1");
    EXPECT_EQ(w3Text(job, 20), "100.00") << "D counts, FF does not";
    EXPECT_EQ(w3Text(job, 22), " ") << "zero sick pay prints blank";
    EXPECT_EQ(w3Text(job, 39), "MA    MA1234");
    EXPECT_EQ(w3Text(job, 46), "X");
    EXPECT_EQ(w3Text(job, 47), " ");
    // This routine places the form 0.316 down, against 0.306 for the employer's black-and-white
    // form, so the two routines need their own expected positions.
    EXPECT_NEAR(job.pages[0].items[1].top, 1.49 + 0.316, 1e-9);
    EXPECT_NEAR(job.pages[0].items[52].top, 0.47 + 0.316, 1e-9);
    EXPECT_TRUE(d.done());
}

TEST_F(W3FourUpRuns, WithoutACurrentW2NothingPrintsAndTheUserIsTold) {
    test::ScriptedDialogs d;
    frmPrintW2* pw = openOne();
    ASSERT_NE(pw, nullptr);
    // Closing the entry screen takes away the current W-2. The events are settled first so that
    // the close has finished before the runs look for it.
    wd->cmdClose.Press();
    test::settleEvents();
    print::DMWin engine;
    d.message("There is no current Form W-2 to print", ui::mb::OK, "Print This Employee's Form W-2");
    // Called directly instead of through the buttons. The message is queued once for each of the
    // two runs.
    printOnScreenFourUp(engine);
    d.message("There is no current Form W-2 to print", ui::mb::OK, "Print This Employee's Form W-2");
    printOnScreenW3(engine);
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(d.done()) << "the W-3 says so before it asks anything";
}

TEST_F(W3FourUpRuns, AnEmployerWhoseW2sWereDeletedGetsAMessage) {
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = openAll(d);
    ASSERT_NE(pa, nullptr);
    // Points the open screen at an employer number without W-2s, as if they had been deleted after
    // the screen came up. The version question is still asked, but the run stops before the state
    // id, so nothing more is queued.
    pa->Data2.setRecordSource(QStringLiteral("SELECT * FROM W2Dollars WHERE EmployerNo = 99"));
    pa->Data2.Refresh();
    blackAndWhite(d, true);
    d.message("There are no W-2 records to be printed", ui::mb::OK, "Print Form W-3");
    pa->DMWin5.click();
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(d.done());
}

// An empty selection is no error for the four-up run: it skips the W-2 sheets and goes on to the
// totals, which then becomes page 1. The W-3 run with no W-2 records, tested above, prints
// nothing.
TEST_F(W3FourUpRuns, ADepartmentWithoutEmployeesPrintsTheTotalsPageAlone) {
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = openAll(d);
    ASSERT_NE(pa, nullptr);
    d.message("for all Departments", ui::mb::No, kW2Departments)
        .input("Department No. / Name", "nobody", "Enter a Department No. or Name");
    noControlNumber(d, "Form W-2");
    pa->DMWin2.click();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const print::PrintPage& totals = jobs[0].pages[0];
    EXPECT_EQ(totals.name, "Page 1");
    EXPECT_EQ(totals.items.at(15).text, "Total No. of Records 0");
    // The box 14 label stays with nothing behind it, while the zero wages print as a single blank.
    // The employer's name does not depend on the W-2s and is still there.
    EXPECT_EQ(totals.items.at(26).text, "(14a) ");
    EXPECT_EQ(totals.items.at(1).text, " ");
    EXPECT_EQ(totals.items.at(8).text, "ACME TOOLS");
    EXPECT_TRUE(d.done());
}

// For each column, one value is set to NULL and both runs are started from the same screen. The
// first must fail with a message and the second must still work as usual, printing only if it does
// not read that column.
TEST_F(W3FourUpRuns, AnAmountWithoutAValueStopsTheRunAndNothingPrints) {
    // The value is put into the statement as SQL text, so the same helper writes NULL and 0. Only
    // BAKER's W-2 (employee 10) is touched; ADAMS's stay complete, which shows that a run prints
    // none of its pages when one W-2 fails.
    const auto setNull = [&](const char* column, const char* value) {
        db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"))
            ->Execute(QStringLiteral("UPDATE W2Dollars SET %1 = %2 WHERE EmployeeNo = 10").arg(column, value));
    };
    struct Case {
        const char* column;
        bool w3Prints;  // the W-3 neither prints nor sums box 14
    } cases[] = {{"FedWages", false}, {"Box21B", false}, {"Box14Amt1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        setNull(c.column, "NULL");
        // The checks below count the jobs of this case only.
        jobs.clear();
        test::ScriptedDialogs d;
        frmPrintAllW2* pa = openAll(d);
        ASSERT_NE(pa, nullptr);
        d.message("for all Departments", ui::mb::Yes, kW2Departments);
        noControlNumber(d, "Form W-2");
        d.message("Error # 94 Invalid use of Null", ui::mb::OK);
        pa->DMWin2.click();
        EXPECT_TRUE(jobs.empty());
        blackAndWhite(d, true);
        stateId(d, "MA  MA1234");
        d.message("for all Departments", ui::mb::Yes, kW3Departments);
        noControlNumber(d, "Form W-3");
        if (!c.w3Prints) d.message("Error # 94 Invalid use of Null", ui::mb::OK);
        pa->DMWin5.click();
        EXPECT_EQ(jobs.size(), c.w3Prints ? 1u : 0u);
        // The pointer must be back to normal after a failed run as well as a finished one.
        EXPECT_EQ(ui::Screen::MousePointer(), ui::pointer::Default);
        EXPECT_TRUE(d.done());
        // The screen is closed before the column is changed, so the next case opens on fresh data.
        // Writing 0 instead of NULL means that each case has just one missing value.
        pa->CommandClose.Press();
        test::settleEvents();
        setNull(c.column, "0");
    }
}

// Lays the red form out directly from hand-made records, with no screen, to cover texts the runs
// don't reach. Only the values set here are filled in; the rest keep their defaults.
TEST(W3Text, MarksStateLinePhoneAndTheBoxesItLeavesBlank) {
    W2Employer e;
    // The id type decides where the hyphens go: 123456789 prints as 123-45-6789 here and as
    // 12-3456789 for the employer in the run tests.
    e.idType = "2";
    e.ein = "123456789";
    e.contactPhone = "0000000000";
    e.contactFax = "   ";
    e.typePayer = "T";
    W3Page page;
    W2Amounts a;
    // Four different codes in the four lines: all of them together would be 66.00, but only the 20
    // of EE belongs in the deferred compensation total.
    a.box12[0] = {"CC", Currency::parse("30")};
    a.box12[1] = {"EE", Currency::parse("20")};
    a.box12[2] = {"GG", Currency::parse("7")};
    a.box12[3] = {"HH", Currency::parse("9")};
    a.lineA.stateWages = Currency::parse("100");
    page.totals.add(a);
    // A state code without an id still gets the four blanks that would separate the two.
    page.stateAnswer = "NJ";
    page.sickPay = Currency::parse("500");
    const auto items = layOutW3(W3Routine::Employer, W3Version::Red, e, page);
    const auto text = [&](int f) { return items.at(size_t(f - 1)).item.text; };
    EXPECT_EQ(text(1), "123-45-6789");
    EXPECT_EQ(text(20), "20.00") << "EE counts; CC, GG and HH do not";
    EXPECT_EQ(text(30), " ") << "CC is no box of Form W-3";
    EXPECT_EQ(text(22), " ") << "sick pay prints only for a third-party sick payer";
    EXPECT_EQ(text(39), "NJ    ");
    EXPECT_EQ(text(41), " ");
    EXPECT_EQ(text(42), " ") << "a fax of blanks prints a blank";
    EXPECT_EQ(text(46), "X");
    EXPECT_EQ(text(47), " ");
    EXPECT_EQ(text(36), " ");
    EXPECT_EQ(w3PhoneText("5551234567"), "555 123 4567");
    // The amount was in the page all along; setting the flag is enough to make it print. Index 21
    // is field 22.
    e.thirdPartySickPayer = true;
    EXPECT_EQ(layOutW3(W3Routine::Employer, W3Version::Red, e, page).at(21).item.text, "500.00");
}

}  // namespace

namespace {

// From both print screens to PDF files: the four-up copies and Form W-3.
TEST_F(W3FourUpRuns, BothScreensPrintTheFourUpCopiesAndTheW3ToPdf) {
    // Without the capture sink the jobs really go to the printer choice made next, so this test
    // looks at files and not at jobs.
    print::PrintOutput::setCaptureSink({});
    print::PrintOutput::select(print::PrintOutput::pdfFileChoice());
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = openAll(d);
    ASSERT_NE(pa, nullptr);
    // Queues the file name and then the closing message. It has to come after the answers to the
    // run's own questions, because the file is asked for last.
    const auto savePdf = [&](test::ScriptedDialogs& dialogs, const char* file) {
        dialogs.saveFile(folder.file(file))
            .message(QDir::toNativeSeparators(folder.file(file)), ui::mb::OK, "Printed to a PDF File");
    };
    // Counts page objects in the raw file. The character after /Page is part of each pattern so
    // that the /Pages entry of the page tree is not counted.
    const auto pages = [&](const char* file) {
        const QByteArray bytes = folder.read(file);
        EXPECT_TRUE(bytes.startsWith("%PDF")) << file;
        return bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page ");
    };
    d.message("for all Departments", ui::mb::Yes, kW2Departments);
    noControlNumber(d, "Form W-2");
    savePdf(d, "fourup-all.pdf");
    pa->DMWin2.click();
    // Three W-2 sheets and the totals page.
    EXPECT_EQ(pages("fourup-all.pdf"), 4);
    blackAndWhite(d, true);
    // The employer is not marked as a third-party sick payer here, so no sick pay amounts are
    // queued for either W-3.
    stateId(d, "MA  MA1234");
    d.message("for all Departments", ui::mb::Yes, kW3Departments);
    noControlNumber(d, "Form W-3");
    savePdf(d, "w3-all.pdf");
    pa->DMWin5.click();
    EXPECT_EQ(pages("w3-all.pdf"), 1);
    // The first print screen is closed and its events are settled before the other one opens.
    pa->CommandClose.Press();
    test::settleEvents();

    frmPrintW2* pw = openOne();
    ASSERT_NE(pw, nullptr);
    noControlNumber(d, "Form W-2");
    savePdf(d, "fourup-one.pdf");
    pw->DMWin1.click();
    EXPECT_EQ(pages("fourup-one.pdf"), 1);
    blackAndWhite(d, true);
    stateId(d, "MA  MA1234");
    noControlNumber(d, "Form W-2");
    savePdf(d, "w3-one.pdf");
    pw->DMWin6.click();
    EXPECT_EQ(pages("w3-one.pdf"), 1);
    EXPECT_TRUE(d.done());
    // The printer choice is held by PrintOutput itself and would outlast this test, so it is put
    // back at the end.
    print::PrintOutput::selectSystemDefault();
}

}  // namespace
