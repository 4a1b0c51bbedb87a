// The W-2 filing run over a real W-2 database: the order and length of the
// records, the totals against the records they total, the questions and
// checks, and that a stopped run leaves no file under its name and every
// earlier file as it was.
#include "app/ProgramFolder.h"
#include "filing/VendorCode.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"
#include "platform/ui/Screen.h"
#include "support/InstalledPrinter.h"
#include "support/ProgressWatch.h"
#include "support/ScriptedDialogs.h"
#include "support/SideFixtures.h"
#include "SampleSubmitter.h"
#include "w2/efile/FilingRun.h"
#include "w2/efile/FilingSummary.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tw;
using namespace tw::w2::efile;
using namespace tw::filing;
namespace mb = tw::ui::mb;

namespace {

// Employers, employees and W-2s stored by SQL, and a submitter on the screen.
class FilingRunTest : public test::FilingRunFixture<FilingRequest, FilingResult> {
public:
    // The name is the database file's in the program folder.
    // ADamagedDatabaseIsToldAsItsScreensTellIt opens program.file("zevudu.mdb") by hand, so the
    // two names have to change together. The submitter is filled in here once; a test that needs
    // another value changes the request before it calls run().
    FilingRunTest() : FilingRunFixture("zevudu.mdb") { request.submitter = test::sampleSubmitter(); }

    // The parameter extra is put into the column list as it stands and gets the single literal
    // value 1, so it has to begin with a comma and name exactly one column. A second employer in
    // the same test needs its own number and is given its own EIN, because the default EIN is a
    // constant.
    void employer(qint64 no, const QString& name, const QString& ein = "987654321", const QString& extra = {}) {
        db->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, "
                    "AddressLine2, City, State, EmployerZipCode, StateId" + extra + ") VALUES (?, ?, '1', ?, 'R', 'Y', "
                    "'2 ELM ST', 'BOSTON', 'MA', '02101', '12345678'" + QString(extra.isEmpty() ? "" : ", 1") + ")",
                    {Value(no), Value(name), Value(ein)});
    }
    // The employee belongs to the employer given here, and the run holds a W-2 to that: one stored
    // under employer 7 for an employee of employer 8 stops it. The first name is JO for everyone,
    // which is why the expected messages differ only in the last name and the number.
    void employee(qint64 no, qint64 employerNo, const QString& last, const QString& ssn, const QString& dept = {}) {
        db->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN, DepartmentNo, "
                    "AddressLine2, City, State, ZipCode) VALUES (?, ?, 'JO', ?, ?, ?, '3 OAK ST', 'BOSTON', 'MA', '02101')",
                    {Value(no), Value(employerNo), Value(last), Value(ssn), Value(dept)});
    }
    using Columns = std::vector<std::pair<QString, Value>>;
    // A W-2 with its wages and taxes; further columns by name.
    void w2(qint64 employerNo, qint64 employeeNo, const char* wages, const Columns& more = {}) {
        // One wage amount goes into boxes 1, 3 and 5 alike, while the taxes stay 100, 62 and 14.50
        // whatever the wages are. They are 6.2% and 1.45% of 1000; with other wages they no longer
        // match, and the run still files the W-2, as it does for 50000.10 in the first test.
        db->Execute("INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, FITWH, SSWages, SSTax, MedicareWages, "
                    "MedicareTax) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {Value(employerNo), Value(employeeNo), money(wages), money("100"), money(wages), money("62"),
                     money(wages), money("14.50")});
        // The extra columns are set one at a time on the row with the highest RecordNo, the one
        // just inserted. Column names are joined into the SQL and values are bound. When a column
        // is listed twice the later entry wins;
        // AnAmountWithoutAValueThatTheRecordsReadStopsTheRunAndLeavesNoFile uses this to turn a
        // state line of IL into one of MA.
        for (const auto& [column, value] : more)
            db->Execute("UPDATE W2Dollars SET " + column + " = ? WHERE RecordNo = (SELECT MAX(RecordNo) FROM W2Dollars)",
                        {value});
    }
    // Employer 7 with its one employee 70 and a W-2 of `wages`; further
    // columns of the W-2 by name.
    void acmeWithDoe(const char* wages, const Columns& more = {}) {
        // The rows are stored from the top down, employer, employee, then W-2, since each names
        // the one before. Tests that add a second employee to this employer take number 71 so as
        // not to collide with 70.
        employer(7, "ACME TOOLS");
        employee(70, 7, "DOE", "123456789");
        w2(7, 70, wages, more);
    }
    // The usual questions of a federal run into an empty folder.
    void federalAnswers(test::ScriptedDialogs& d) override {
        // The answers are scripted in the order in which the run asks: departments first, then
        // federal or state. Yes to the second question means that no state abbreviation is asked
        // for.
        d.message("for all Departments", mb::Yes).message("Is this a Federal filing?", mb::Yes);
    }
    // The federal questions, then the notice of the earlier file in the
    // folder; the question whether to replace it follows.
    void federalAnswersOverAnEarlierFile(test::ScriptedDialogs& d) {
        // The notice comes after the filing questions, because the run looks into the output
        // folder only once it knows what it files. The caller adds the answer to the overwrite
        // question itself, since that is where the tests differ.
        federalAnswers(d);
        d.message("has been found", mb::OK);
    }
    void completionAnswers(test::ScriptedDialogs& d) override {
        // These two boxes are the last of a completed run. The test of the employees without an
        // SSN counts on that: it takes the third box from the end as the one shown just before
        // completion.
        d.message("File creation finished", mb::OK, "File creation completed")
            .message("ACCUWAGE", mb::OK, "Reminder to upload your file");
    }
    FilingResult run() override {
        print::Printer printer;
        // The clock is handed in as a function and stands at 20 January 2023, 09:30. The Iowa file
        // name is built from it (202301200930), and a tax year of 2021 counts as a prior year that
        // has to be confirmed. Each run gets a new Printer, so no document title is carried from
        // one run to the next.
        return runFiling(request, databasePath(), printer, [] { return QDateTime(QDate(2023, 1, 20), QTime(9, 30)); });
    }
    // Positions are given as record layouts count them, from 1, while mid counts from 0:
    // cents(record, 188, 11) reads the characters at index 187 to 197. Text that is no number
    // reads as 0, so a check against a nonzero amount also shows that the field was filled.
    static qint64 cents(const QString& record, int start, int width) { return record.mid(start - 1, width).toLongLong(); }
};

// The filing is run twice over the same rows. The first run goes to a printer and has its file and
// its summary pages checked; the second goes to a PDF file and meets the file that the first one
// left, so its script also holds the overwrite question.
TEST_F(FilingRunTest, FederalFilingOfTwoEmployersWritesEveryRecordInOrderWithTotalsOfItsRecords) {
    employer(7, "ACME TOOLS");
    employee(70, 7, "DOE", "123456789");
    employee(71, 7, "ROE", "666123456");
    // Code D stands in slots 1 and 3, with 1000 and 200, and DD between them, so a run that took
    // only the first match would file 1000.00 in place of 1200.00. The allocated tips are what
    // gives this W-2 an RO record; the other two W-2s have none.
    w2(7, 70, "50000.10",
       {{"Box13Desc1", Value("D ")}, {"Box13Amt1", money("1000")}, {"Box13Desc2", Value("DD")},
        {"Box13Amt2", money("2500.50")}, {"Box13Desc3", Value("D ")}, {"Box13Amt3", money("200")},
        {"AllocatedTips", money("75.25")}});
    // With the first W-2 this brings the employer's wages to 50000.10 + 1234.56 = 51234.66, the
    // amount expected on the summary page below.
    w2(7, 71, "1234.56");
    // The two employer numbers are of very different length, and each has its own EIN, so the
    // second RE record shows by its EIN whether the run looked up the right employer.
    employer(1234567, "SEVEN DIGIT CO", "111222333");
    employee(80, 1234567, "POE", "223456789");
    w2(1234567, 80, "900");
    request.employers = {7, 1234567};

    test::ScriptedDialogs d;
    federalAnswers(d);
    // ROE's SSN does not stop the run. The W-2 is filed with zeros, and this box names the
    // employee after the last record and before the completion messages.
    d.message("Employer ACME TOOLS (No. 7), employee JO ROE (Employee No. 71): the SSN entered begins with 666", mb::OK,
              "W-2s filed without an SSN");
    completionAnswers(d);
    const FilingResult r = run();
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(ui::Screen::MousePointer(), ui::pointer::Default);
    EXPECT_EQ(folderFiles(), QStringList{"W2REPORT.TXT"}) << "no temporary file is left";

    const QStringList rec = records("W2REPORT.TXT");
    QStringList ids;
    for (const QString& l : rec) {
        // Each record is 512 characters without its line end. The first two letters, its type, are
        // gathered on the way so that the order can be compared as one string.
        EXPECT_EQ(l.size(), 512) << l.left(2).toStdString();
        EXPECT_EQ(l, l.toUpper());
        ids << l.left(2);
    }
    // The RO record follows the RW record of the same W-2, so DOE's stands before ROE's RW. RU
    // totals the RO records and follows RT only for the employer that has one; the second employer
    // goes from RT straight to the closing RF.
    EXPECT_EQ(ids.join(','), "RA,RE,RW,RO,RW,RT,RU,RE,RW,RT,RF");
    EXPECT_EQ(rec[2].mid(2, 9), "123456789");
    EXPECT_EQ(rec[4].mid(2, 9), "000000000") << "an SSN beginning with 666 is filed as zeros";
    // Slots 1 and 3 are added in one field: 1000.00 + 200.00 is 120000 cents. Code DD has a field
    // of its own, with 2500.50 as 250050.
    EXPECT_EQ(cents(rec[2], 287, 11), 120000) << "both code D lines are filed";
    EXPECT_EQ(cents(rec[2], 463, 11), 250050);
    EXPECT_EQ(cents(rec[3], 12, 11), 7525) << "allocated tips go to the RO record";
    // Every total equals the sum of the records it totals.
    EXPECT_EQ(rec[5].mid(2, 7), "0000002");
    // The RT fields are 15 wide and the RW fields they add are 11 wide, so the positions differ
    // though the amounts correspond. The expected value is summed from the filed records and not
    // from the stored rows, so a total that was added up apart from its records would show.
    EXPECT_EQ(cents(rec[5], 10, 15), cents(rec[2], 188, 11) + cents(rec[4], 188, 11));
    EXPECT_EQ(cents(rec[5], 25, 15), cents(rec[2], 199, 11) + cents(rec[4], 199, 11));
    // RU counts RO records and not W-2s, so it holds 1 although this employer has two W-2s.
    EXPECT_EQ(rec[6].mid(2, 7), "0000001");
    EXPECT_EQ(rec[7].mid(7, 9), "111222333") << "the employer of a seven-digit number is filed under its own key";
    EXPECT_EQ(cents(rec[9], 10, 15), 90000);
    // RF counts the RW records of the whole file: two of the first employer and one of the second.
    EXPECT_EQ(rec[10].mid(7, 9), "000000003");

    // Printed on a printer, each employer's page is a print job of its own, so two employers give
    // two jobs of one page each.
    ASSERT_EQ(pages.size(), 2u) << "one summary page per employer";
    QStringList texts;
    for (const auto& item : pages[0].pages.at(0).items) texts << item.text;
    // The count follows 22 blanks whatever its length, as
    // LinesFollowTheChoicesAndAmountsOfTheEmployer shows with 12. Amounts are set flush right in
    // 19 positions instead: 51234.66 has 8 characters, so 11 blanks stand before it.
    EXPECT_TRUE(texts.contains("Total number of Employee records:" + QString(22, ' ') + "2"));
    EXPECT_TRUE(texts.contains("Fed. Wages, tips, & other comp." + QString(10, ' ') + QString(11, ' ') + "51234.66"));

    // To a PDF file the run's pages are one document, in the run's order.
    pages.clear();
    // The output is chosen on PrintOutput and not on a Printer, because run() makes its own
    // Printer, which the test cannot reach beforehand.
    print::PrintOutput::select(print::PrintOutput::pdfFileChoice());
    test::ScriptedDialogs again;
    federalAnswersOverAnEarlierFile(again);
    again.message("already exists. Overwrite the existing file?", mb::OK);
    again.message("the SSN entered begins with 666", mb::OK, "W-2s filed without an SSN");
    completionAnswers(again);
    ASSERT_TRUE(run().completed);
    ASSERT_EQ(pages.size(), 1u) << "one document for the run";
    ASSERT_EQ(pages[0].pages.size(), 2u);
    // Page order has to follow the order of request.employers, so page 0 is looked at for ACME
    // TOOLS and page 1 for SEVEN DIGIT CO.
    for (size_t i = 0; i < 2; ++i) {
        QStringList onPage;
        for (const auto& item : pages[0].pages[i].items) onPage << item.text;
        EXPECT_TRUE(onPage.join('|').contains(i == 0 ? "ACME TOOLS" : "SEVEN DIGIT CO")) << "page " << i;
        // The submitter's lines, made once for the run, stand on every page.
        EXPECT_TRUE(onPage.join('|').contains("(4) Name of Transmitter:")) << "page " << i;
        EXPECT_TRUE(onPage.join('|').contains("(8) Number of Employers in this filing:")) << "page " << i;
    }
    QStringList first, second;
    for (const auto& item : pages[0].pages[0].items) first << item.text;
    for (const auto& item : pages[0].pages[1].items) second << item.text;
    // The index stays at -1 until the last of the submitter's lines is found, and the loop ends at
    // the first match. Without the check that it is above 0, a missing line would have mid(0, 0)
    // compare two empty lists, and they would be equal.
    qsizetype submitterEnd = -1;
    for (qsizetype i = 0; i < first.size() && submitterEnd < 0; ++i)
        if (first[i].startsWith("(8) Number of Employers")) submitterEnd = i;
    ASSERT_GT(submitterEnd, 0);
    EXPECT_EQ(first.mid(0, submitterEnd + 1), second.mid(0, submitterEnd + 1)) << "the same submitter's lines";
}

// A W-2 whose employee has no usable SSN is filed with zeros in its place, as
// EFW2 asks, and its wages are credited to no one: before the completion
// message the run names every such employee once, with the reason, on a
// federal and on a state run; the filed bytes are the zeros.
TEST_F(FilingRunTest, EveryEmployeeFiledWithoutAnSsnIsNamedWithTheReasonBeforeTheRunCompletes) {
    // Each W-2 gets an Illinois line, so the same rows can be filed first as a federal and then as
    // a state run. Without that line the state run would have no W-2 of Illinois to file.
    const auto illinois = [] {
        return Columns{{"Box16AState", Value("IL")}, {"Box16A_STID", Value("12345678")}, {"Box17A", money("1000")},
                       {"Box18A", money("50")}};
    };
    employer(7, "ACME TOOLS");
    employer(8, "BETA LLC", "111222333");
    // Each refused SSN breaks a different rule, so the reason in the message can be matched to its
    // employee. DOE and NOE are filed as stored; NOE's begins with 8 and stands right beside the
    // refused first digit 9. An empty reason marks those two for the loops below.
    const struct {
        qint64 employer, no;
        const char* last;
        const char* ssn;
        const char* why;  // empty: filed as stored
    } people[] = {
        {7, 70, "DOE", "123456789", ""},
        {7, 71, "ROE", "", "no SSN is entered"},
        {7, 72, "POE", "912345678", "the SSN entered begins with 9, which the SSA never issues (an ITIN is not an SSN)"},
        {8, 80, "COE", "000123456", "the SSN entered begins with 000, which the SSA never issues"},
        {8, 81, "LOE", "123004567", "the SSN entered has 00 as its fourth and fifth digits, which the SSA never issues"},
        {8, 82, "MOE", "123450000", "the SSN entered ends in 0000, which the SSA never issues"},
        {8, 83, "NOE", "812345678", ""},
    };
    for (const auto& p : people) {
        employee(p.no, p.employer, p.last, p.ssn);
        w2(p.employer, p.no, "1000", illinois());
    }
    w2(7, 71, "500", illinois());  // a second W-2 of the same employee: named once
    request.employers = {7, 8};
    // The expected lines are built in the order of the table, which is that of the employers and
    // their employees in the run. They are later looked for as one joined block, so a line
    // missing, repeated or out of order would make the match fail.
    QStringList named;
    for (const auto& p : people)
        if (*p.why)
            named << QStringLiteral("Employer %1 (No. %2), employee JO %3 (Employee No. %4): %5.")
                         .arg(p.employer == 7 ? "ACME TOOLS" : "BETA LLC")
                         .arg(p.employer)
                         .arg(p.last)
                         .arg(p.no)
                         .arg(p.why);
    for (const bool state : {false, true}) {
        SCOPED_TRACE(state ? "state run" : "federal run");
        // The file of the federal run is removed before the state run. Left there, it would bring
        // up the notice and the overwrite question, which this script does not hold.
        QFile::remove(cwd.file("EFILE/W2REPORT.TXT"));
        test::ScriptedDialogs d;
        d.message("for all Departments", mb::Yes).message("Is this a Federal filing?", state ? mb::No : mb::Yes);
        if (state) d.input("STate abbreviation", "IL");
        // The wording depends on who is to credit the wages, the SSA or the state, while the title
        // and the list of names are the same for both runs.
        d.message(state ? "but the state cannot credit the wages" : "but the SSA cannot credit the wages", mb::OK,
                  "W-2s filed without an SSN");
        completionAnswers(d);
        ASSERT_TRUE(run().completed) << d.shown.join('\n').toStdString();
        EXPECT_TRUE(d.done());
        // The two completion boxes are the last ones shown, so the third from the end has to be
        // the notice about the SSNs. Its place shows that the user reads it before being told that
        // the file is finished.
        const QString told = d.shown.at(d.shown.size() - 3);
        // The box counts employees and not W-2s. Six W-2s are filed with zeros, but two of them
        // are ROE's, which makes five employees.
        EXPECT_TRUE(told.contains("Social Security number (SSN) of 5 employees")) << told.toStdString();
        EXPECT_TRUE(told.contains(named.join('\n'))) << told.toStdString();
        EXPECT_TRUE(told.contains("correct each SSN on the employee screen")) << told.toStdString();
        EXPECT_TRUE(told.contains("Form W-2c")) << told.toStdString();
        const QStringList rec = records("W2REPORT.TXT");
        QStringList filed;
        // The SSN starts at position 10 in an RS record and at position 3 in an RW record, hence
        // the two offsets. Eight W-2s give eight entries: DOE, then six of zeros, then NOE.
        for (const QString& l : rec)
            if (l.startsWith(state ? "RS" : "RW")) filed << (state ? l.mid(9, 9) : l.mid(2, 9));
        EXPECT_EQ(filed, (QStringList{"123456789", "000000000", "000000000", "000000000", "000000000", "000000000",
                                      "000000000", "812345678"}));
    }
}

// More employees without an SSN than the box can list: the box names the
// first ten and how many more, its details every one.
TEST_F(FilingRunTest, ALongListOfEmployeesWithoutAnSsnIsWholeInTheBoxsDetails) {
    employer(7, "ACME TOOLS");
    // Twelve employees, numbers 100 to 111, are two more than the ten that the box itself lists.
    for (int i = 0; i < 12; ++i) {
        employee(100 + i, 7, QStringLiteral("E%1").arg(i), "");
        w2(7, 100 + i, "10");
    }
    request.employers = {7};
    test::ScriptedDialogs d;
    federalAnswers(d);
    d.message("... and 2 more; Show Details lists every one.", mb::OK, "W-2s filed without an SSN");
    completionAnswers(d);
    ASSERT_TRUE(run().completed) << d.shown.join('\n').toStdString();
    // Boxes 0 and 1 are the department and the federal question, so the notice is box 2. Its
    // prompt ends its list with number 109, the tenth employee, while the details hold all twelve:
    // eleven line breaks between twelve lines and none after the last.
    const ui::MessageBoxRequest& told = d.messages.at(2);
    EXPECT_TRUE(told.prompt.contains("(Employee No. 109)"));
    EXPECT_FALSE(told.prompt.contains("(Employee No. 110)"));
    EXPECT_EQ(told.details.count('\n'), 11);
    EXPECT_TRUE(told.details.endsWith("employee JO E11 (Employee No. 111): no SSN is entered."));
}

TEST_F(FilingRunTest, AValueThatDoesNotFitStopsTheRunNamingEmployerEmployeeAndBoxAndKeepsTheEarlierFile) {
    // The name is in mixed case on purpose. The run's own name for the file is W2REPORT.TXT, and
    // it has to find this one all the same and speak of it as it is written.
    cwd.write("EFILE/W2Report.TXT", "EARLIER COMPLETE FILE\r\n");
    // In cents this is 100000000000, twelve digits for a wage field of eleven positions. The
    // largest amount that fits is 999,999,999.99.
    acmeWithDoe("1000000000.00");
    request.employers = {7};

    test::ScriptedDialogs d;
    federalAnswersOverAnEarlierFile(d);
    d.message("W2Report.TXT already exists. Overwrite the existing file?", mb::OK,
              "Caution: Output file already exists!")
        .message("ACME TOOLS", mb::OK);
    // The user has already agreed to the overwriting when the run stops. Agreeing must not cost
    // the earlier file: it may be replaced only by a finished one, so its bytes are compared after
    // the stop.
    const FilingResult r = run();
    EXPECT_FALSE(r.completed);
    const QString shown = d.shown.last();
    EXPECT_TRUE(shown.contains("JO DOE")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Wages")) << shown.toStdString();
    EXPECT_EQ(folderFiles(), QStringList{"W2Report.TXT"});
    EXPECT_EQ(cwd.read("EFILE/W2Report.TXT"), "EARLIER COMPLETE FILE\r\n");
    EXPECT_EQ(ui::Screen::MousePointer(), ui::pointer::Default);
    EXPECT_TRUE(pages.empty());
}

// Each W-2 is the employer's second, after one the SSA takes: the run stops
// at it with the box and the rule, and writes no file.
TEST_F(FilingRunTest, SocialSecurityAmountsTheSsaRejectsStopTheRunNamingEmployerEmployeeBoxAndRule) {
    // Each case breaks one rule only. In the first, the Medicare wages are raised along with the
    // Social Security wages, or they would be below them and break the third rule as well. The
    // maximum tax in the second is 6.2% of 147,000.00, which is 9,114.00.
    struct Case {
        const char* what;
        Columns amounts;  // of ROE's W-2 of 50,000.00
        QString rule;
    } cases[] = {
        {"Social Security wages above the wage base",
         {{"SSWages", money("150000")}, {"MedicareWages", money("150000")}},
         "Box 3 Social Security Wages: Social Security wages 150,000.00 plus Social Security tips 0.00 are more than "
         "the 2022 wage base of 147,000.00; the SSA rejects the W-2."},
        {"Social Security tax above the maximum",
         {{"SSTax", money("9300")}},
         "Box 4 Social Security Tax Withheld: Social Security tax withheld 9,300.00 is more than the 2022 maximum of "
         "9,114.00 (6.2% of the wage base of 147,000.00); the SSA rejects the W-2."},
        {"Medicare wages below the Social Security wages plus tips",
         {{"SSTips", money("500")}},
         "Box 5 Medicare Wages and Tips: Medicare wages and tips 50,000.00 are less than Social Security wages "
         "50,000.00 plus Social Security tips 500.00; the SSA rejects the W-2."},
    };
    for (const Case& c : cases) {
        // The tables are emptied before each case, the W-2s ahead of the employees and those ahead
        // of the employers, so that no row is left without the one it belongs to and the fixed
        // numbers 7, 70 and 71 can be stored again.
        db->Execute("DELETE FROM W2Dollars");
        db->Execute("DELETE FROM Employees");
        db->Execute("DELETE FROM Employers");
        pages.clear();
        acmeWithDoe("50000");
        employee(71, 7, "ROE", "223456789");
        // The amounts in the case replace those of this W-2 only. DOE's stays in order, so the
        // message has to name ROE, and the stop comes when a first W-2 has already gone through.
        w2(7, 71, "50000", c.amounts);
        request.employers = {7};
        test::ScriptedDialogs d;
        federalAnswers(d);
        d.message("Employer ACME TOOLS, employee JO ROE (Employee No. 71): RW record, " + c.rule +
                      " The file was not created. Please correct the amount or number and run the electronic filing "
                      "again.",
                  mb::OK, "Value does not fit the electronic file");
        EXPECT_FALSE(run().completed) << c.what;
        // done() shows that the whole script was used up: both questions were asked and the
        // message with the exact rule was shown, not some other stop.
        EXPECT_TRUE(d.done()) << c.what << '\n' << d.shown.join('\n').toStdString();
        EXPECT_EQ(d.lastMessage.icon(), mb::Exclamation) << c.what;
        EXPECT_TRUE(folderFiles().isEmpty()) << c.what;
        EXPECT_TRUE(pages.empty()) << c.what;
        EXPECT_EQ(ui::Screen::MousePointer(), ui::pointer::Default) << c.what;
    }
}

TEST_F(FilingRunTest, AW2AtTheSocialSecurityLimitsIsFiled) {
    // Both W-2s stand exactly on the limits: the wages equal the 2022 wage base of 147,000.00 and
    // the tax equals its maximum of 9,114.00. The checks refuse what is more than a limit, so
    // equal amounts have to pass.
    acmeWithDoe("147000", {{"SSTax", money("9114")}});
    employee(71, 7, "ROE", "223456789");
    // The same limit is reached here in two parts, 140,000 of wages and 7,000 of tips. The
    // Medicare wages of 147,000 equal their sum, the least that the Medicare rule allows.
    w2(7, 71, "147000", {{"SSWages", money("140000")}, {"SSTips", money("7000")}, {"SSTax", money("9114")}});
    request.employers = {7};
    ASSERT_TRUE(federalRunCompletes());
    const QStringList rec = records("W2REPORT.TXT");
    // The six are RA, RE, two RW, RT and RF, so indexes 2 and 3 are the two W-2s and 4 is their
    // total.
    ASSERT_EQ(rec.size(), 6);
    for (const QString& rw : {rec[2], rec[3]}) {
        ASSERT_TRUE(rw.startsWith("RW"));
        // Wages and tips are filed in separate fields, at positions 210 and 254, and only their
        // sum is the same for both W-2s: 147000 + 0 for DOE and 140000 + 7000 for ROE.
        EXPECT_EQ(cents(rw, 210, 11) + cents(rw, 254, 11), 14700000) << "Social Security wages and tips";
        EXPECT_EQ(cents(rw, 221, 11), 911400) << "Social Security tax";
        EXPECT_EQ(cents(rw, 232, 11), 14700000) << "Medicare wages and tips";
    }
    EXPECT_EQ(cents(rec[3], 254, 11), 700000);
    EXPECT_EQ(cents(rec[4], 55, 15), 2 * 911400) << "the RT total of the tax";
}

// The first run declines and the second agrees, over the same earlier file. The second script can
// hold the same questions only because the declined run left that file in place.
TEST_F(FilingRunTest, AnEarlierFileIsReplacedOnlyWhenTheUserAgrees) {
    cwd.write("EFILE/W2Report.TXT", "EARLIER\r\n");
    acmeWithDoe("10");
    request.employers = {7};
    {
        test::ScriptedDialogs d;
        federalAnswersOverAnEarlierFile(d);
        // Cancel ends the run with a box of its own, without an error and with no record written
        // under the file's name.
        d.message("already exists", mb::Cancel)
            .message("Aborting as requested.", mb::OK, "Aborting output file creation as requested");
        EXPECT_FALSE(run().completed);
        EXPECT_EQ(cwd.read("EFILE/W2Report.TXT"), "EARLIER\r\n");
    }
    test::ScriptedDialogs d;
    federalAnswersOverAnEarlierFile(d);
    d.message("already exists", mb::OK);
    completionAnswers(d);
    const FilingResult r = run();
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(folderFiles(), QStringList{"W2Report.TXT"}) << "the earlier file keeps its name and gets the new records";
    EXPECT_TRUE(cwd.read("EFILE/W2Report.TXT").startsWith("RA"));
}

// The question names the earlier file as it is written in the folder: as the
// program wrote it (W2REPORT.TXT) or as another program named it.
TEST_F(FilingRunTest, TheOverwriteQuestionNamesTheFileAsItIsWritten) {
    acmeWithDoe("10");
    request.employers = {7};
    // The same question is asked for two spellings, and each time it has to show the spelling in
    // the folder.
    for (const char* earlier : {"W2REPORT.TXT", "w2report.txt"}) {
        SCOPED_TRACE(earlier);
        // The file of the pass before is removed first. On a file system that tells upper from
        // lower case, both spellings would otherwise lie side by side, and the question could name
        // the wrong one.
        for (const QString& f : folderFiles()) QFile::remove(cwd.file("EFILE/" + f));
        cwd.write(QStringLiteral("EFILE/") + earlier, "EARLIER\r\n");
        test::ScriptedDialogs d;
        federalAnswersOverAnEarlierFile(d);
        d.message(QStringLiteral("%1 already exists. Overwrite the existing file?").arg(earlier),
                  mb::Cancel, "Caution: Output file already exists!")
            .message("Aborting as requested.", mb::OK);
        EXPECT_FALSE(run().completed);
        EXPECT_TRUE(d.done()) << d.shown.join('\n').toStdString();
        EXPECT_EQ(folderFiles(), QStringList{earlier});
    }
}

TEST_F(FilingRunTest, InputChecksStopBeforeAnyQuestionAndNameTheField) {
    // Each case spoils one field of a request that is otherwise in order and names the title of
    // the box and the field that gets the focus. The script of the earlier questions is left out,
    // because these checks come before them.
    struct Case {
        const char* what;
        std::function<void(FilingRequest&)> change;
        QString title;
        RunFocus focus;
    } cases[] = {
        {"EIN of 8", [](FilingRequest& r) { r.submitter.ein = "12345678"; }, "Transmitter Tax Id not 9 digits",
         RunFocus::SubmitterEIN},
        {"PIN of 7", [](FilingRequest& r) { r.submitter.pin = "PIN1234"; }, "Transmitter PIN not entered",
         RunFocus::SubmitterPIN},
        {"resubmission without code",
         [](FilingRequest& r) {
             // The code holds six blanks and is not empty, so the check has to look at what
             // remains without blanks. The contact name of two blanks asks the same of its check,
             // and the telephone number holds the marks of an input mask without a single digit.
             r.submitter.resubmission = true;
             r.submitter.resubCode = "      ";
         },
         "Missing ReSub Code", RunFocus::ResubCode},
        {"no contact", [](FilingRequest& r) { r.submitter.contactName = "  "; }, "Missing Name of Contact Person",
         RunFocus::ContactName},
        {"no phone digits", [](FilingRequest& r) { r.submitter.contactPhone = "(   )   -    "; },
         "Missing Telephone Number of Contact Person", RunFocus::ContactPhone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectStoppedAtCheck(c.change, c.title, c.focus);
    }
    // A prior year is put to the user as a question and not refused outright. With No, the run
    // sends the user back to the year;
    // ConnecticutFilingOfAPriorYearWritesItsFileUnderThatYearAndTheCtW3Line answers Yes and goes
    // on.
    request.taxYear = "2021";
    test::ScriptedDialogs d;
    d.message("You selected 2021 as the year being reported.", mb::No, "Confirm Prior Year Reporting")
        .message("Please select the correct Payment Year.", mb::OK, "Select Applicable Payment Year");
    EXPECT_EQ(run().focus, RunFocus::TaxYear);
    EXPECT_EQ(d.lastMessage.style, mb::OKOnly | mb::Information);
    EXPECT_TRUE(folderFiles().isEmpty());
}

// No employer is stored here. Number 7 is requested because an empty list would end the run before
// its first question, and each of the three runs stops before the employer is read.
TEST_F(FilingRunTest, ScopeStateAndFolderQuestions) {
    request.outputFolder = "NEWFOLDER";
    request.employers = {7};
    test::ScriptedDialogs d;
    // An abbreviation that is not two letters, like "ohi", leads back to the federal question and
    // not just to the input box. The answer "ny" is taken in small letters and shown as NY, but a
    // state that the program does not support ends the run.
    d.message("for all Departments", mb::No)
        .input("Department No. / Name", "admin x")
        .message("Is this a Federal filing?", mb::No)
        .input("2 character STate abbreviation", "ohi")
        .message("must be 2 alpha characters", mb::OK, "Invalid STate abbreviation")
        .message("Is this a Federal filing?", mb::No)
        .input("2 character STate abbreviation", "ny")
        .message("NY is not currently supported. Please contact Tech Support.", mb::OK, "Unsupported State");
    EXPECT_FALSE(run().completed);

    test::ScriptedDialogs f;
    federalAnswers(f);
    // The folder is shown and returned with a separator at its end though the request has none.
    // When the user declines to create it, the run stops, leaves no folder behind and sets the
    // pointer back from the hourglass.
    f.message("Cannot find the subdirectory NEWFOLDER" + QString(QDir::separator()) + " Do you want to create it now?", mb::No,
              "Create Directory for Electronic Output File?")
        .message("Aborting process as requested.", mb::OK, "Electronic Output File Creation Aborted!");
    const FilingResult r = run();
    EXPECT_EQ(r.outputFolder, "NEWFOLDER" + QString(QDir::separator()));
    EXPECT_FALSE(QDir(cwd.file("NEWFOLDER")).exists());
    EXPECT_EQ(ui::Screen::MousePointer(), ui::pointer::Default);

    // The root of drive A: gets a question about the diskette. Cancelling it gives the focus value
    // Close and not that of a field on the screen.
    request.outputFolder = "A:\\";
    test::ScriptedDialogs a;
    federalAnswers(a);
    a.message("Place a blank, freshly formatted diskette", mb::Cancel, "Place Diskette in Floppy Drive A:");
    EXPECT_EQ(run().focus, RunFocus::Close);
}

TEST_F(FilingRunTest, AMixedCaseFolderIsWrittenAsTypedAndTheMessageAndSummaryNameEveryFile) {
    // The state identification number here is the same as the employer number typed below, and the
    // dialogs confirm it as the NJ taxpayer number.
    acmeWithDoe("1000", {{"Box16AState", Value("NJ")}, {"Box16A_STID", Value("987654321000")}, {"Box17A", money("1000")}});
    request.employers = {7};
    // Only the outer folder is made. The inner one is missing, so the run has to ask before
    // creating it, and its spelling in mixed case has to survive in the folder, the messages and
    // the summary.
    QDir(cwd.path()).mkdir("Out");
    request.outputFolder = cwd.path() + "/Out/Tax2022";
    const QString folder = QDir::toNativeSeparators(cwd.path() + "/Out/Tax2022/");
    const QString main = "Output file: " + QDir::toNativeSeparators(cwd.path() + "/Out/Tax2022/W2REPORT.TXT");
    const QString addOn = "Output file: " + QDir::toNativeSeparators(cwd.path() + "/Out/Tax2022/W3NJ.txt");
    test::ScriptedDialogs d;
    // The New Jersey questions come after the folder question. The completion message then has to
    // list both files, the main one first and the add-on after it, each with its full path.
    d.message("for all Departments", mb::Yes)
        .message("Is this a Federal filing?", mb::No)
        .input("STate abbreviation", "NJ")
        .message("Cannot find the subdirectory " + folder + " Do you want to create it now?", mb::Yes)
        .input("NJ Employer TID", "987654321000")
        .message("NJ Taxpayer Identification No.", mb::Yes)
        .message("Disability Plan", mb::No)
        .message("Family Leave Plan", mb::No)
        .message("Yes = Real Filing", mb::Yes)
        .message(main + "\n" + addOn, mb::OK, "File creation completed")
        .message("ACCUWAGE", mb::OK);
    const FilingResult r = run();
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.outputFolder, folder);
    // The W3NJ.txt file belongs to the New Jersey return and stands beside the records file, so a
    // completed run leaves two files here.
    EXPECT_EQ(QDir(cwd.file("Out/Tax2022")).entryList(QDir::Files), (QStringList{"W2REPORT.TXT", "W3NJ.txt"}));
    ASSERT_EQ(pages.size(), 1u);
    QStringList texts;
    for (const auto& item : pages[0].pages.at(0).items) texts << item.text;
    // The summary page is made from the same list of files as the message, so both lines are
    // looked for in the same wording.
    EXPECT_TRUE(texts.contains(main) && texts.contains(addOn)) << texts.join('\n').toStdString();
}

TEST_F(FilingRunTest, DepartmentFilterWithTwoEmployersStopsAndLeavesNoFile) {
    // Neither employer has an employee or a W-2. None is needed, since the stop comes from two
    // employers chosen together with a department, after the questions and before any record is
    // made.
    employer(7, "ACME TOOLS");
    employer(8, "BETA CO", "222333444");
    request.employers = {7, 8};
    test::ScriptedDialogs d;
    d.message("for all Departments", mb::No)
        .input("Department No.", "ADMIN")
        .message("Is this a Federal filing?", mb::Yes)
        .message("You can only select a single Employer", mb::OK, "Too many Employers selected to filter by Department.");
    EXPECT_FALSE(run().completed);
    EXPECT_TRUE(folderFiles().isEmpty());
}

TEST_F(FilingRunTest, StateFilingWithADepartmentFilterTotalsOnlyTheFiledW2s) {
    employer(7, "ACME TOOLS");
    // One employee is in each department, and both have Illinois wages. Only the row of ADMIN may
    // reach the file and its totals.
    employee(70, 7, "DOE", "123456789", "ADMIN");
    employee(71, 7, "ROE", "223456789", "SHOP");
    const auto illinois = [](const char* wages, const char* tax) {
        return Columns{{"Box16AState", Value("IL")}, {"Box16A_STID", Value("12345678")}, {"Box17A", money(wages)},
                       {"Box18A", money(tax)}};
    };
    w2(7, 70, "1000", illinois("1000", "50"));
    w2(7, 71, "2000", illinois("2000", "90"));
    request.employers = {7};
    test::ScriptedDialogs d;
    // The department is typed in small letters with a blank behind it, and it still has to match
    // the stored ADMIN. The state is likewise taken as "il".
    d.message("for all Departments", mb::No)
        .input("Department No.", "admin ")
        .message("Is this a Federal filing?", mb::No)
        .input("STate abbreviation", "il");
    completionAnswers(d);
    ASSERT_TRUE(run().completed);
    const QStringList rec = records("W2REPORT.TXT");
    QStringList ids;
    for (const QString& l : rec) ids << l.left(2);
    // There is one RW and one RS record, so ROE's W-2 is out of the file altogether. RV totals the
    // state records and stands between RT and RF.
    EXPECT_EQ(ids.join(','), "**,RA,RE,RW,RS,RT,RV,RF") << "the Illinois header comes first";
    EXPECT_EQ(rec[0].size(), 512);
    ASSERT_EQ(pages.size(), 1u);
    QStringList texts;
    for (const auto& item : pages[0].pages.at(0).items) texts << item.text;
    // The totals are those of the filed W-2 alone, 1000.00 and 50.00. Had ROE's been counted, they
    // would read 3000.00 and 140.00.
    EXPECT_TRUE(texts.contains("Total state wages reported - IL" + QString(6, ' ') + QString(12, ' ') + "1000.00"))
        << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.contains("Total state income tax w/h - IL" + QString(6, ' ') + QString(14, ' ') + "50.00"));
}

TEST_F(FilingRunTest, VermontFilingWritesItsReturnAndACancelledQuestionRemovesBothFiles) {
    employer(7, "ACME TOOLS");
    db->Execute("UPDATE Employers SET StateId = '12345678'");
    employee(70, 7, "DOE", "123456789");
    w2(7, 70, "1000", {{"Box16AState", Value("VT")}, {"Box16A_STID", Value("12345678")}, {"Box17A", money("1000")},
                       {"Box18A", money("40")}});
    request.employers = {7};
    {
        // Only the earlier return is in the folder and no records file, so the notice and the
        // overwrite question speak of WH434.txt.
        cwd.write("EFILE/WH434.txt", "EARLIER RETURN");
        test::ScriptedDialogs d;
        d.message("for all Departments", mb::Yes)
            .message("Is this a Federal filing?", mb::No)
            .input("STate abbreviation", "VT")
            .message("has been found", mb::OK)
            .message("WH434.txt already exists. Overwrite the existing file?", mb::OK)
            .input("Payroll frequency", "")
            .message("Aborting process as requested.", mb::OK);
        EXPECT_FALSE(run().completed);
        EXPECT_EQ(folderFiles(), QStringList{"WH434.txt"});
        EXPECT_EQ(cwd.read("EFILE/WH434.txt"), "EARLIER RETURN");
    }
    // The second run meets the same earlier file, so the notice and the overwrite question come
    // again, and this time a frequency is given.
    test::ScriptedDialogs d;
    d.message("for all Departments", mb::Yes)
        .message("Is this a Federal filing?", mb::No)
        .input("STate abbreviation", "VT")
        .message("has been found", mb::OK)
        .message("WH434.txt already exists", mb::OK)
        .input("Payroll frequency", "M");
    completionAnswers(d);
    const FilingResult r = run();
    ASSERT_TRUE(r.completed);
    // The result lists both files of the run, the records file and the return.
    EXPECT_EQ(r.files.size(), 2);
    const QByteArray wh434 = cwd.read("EFILE/WH434.txt");
    EXPECT_TRUE(wh434.endsWith("TRAILER   00001")) << wh434.toStdString();
    QStringList ids;
    for (const QString& l : records("W2REPORT.TXT")) ids << l.left(2);
    EXPECT_EQ(ids.join(','), "RA,RE,RW,RS,RT,RF");
}

TEST(FilingSummaryPage, LinesFollowTheChoicesAndAmountsOfTheEmployer) {
    // The input is filled in by hand, without a database or a run, so each expected line can be
    // traced to the field set here. Fields that are not set keep their defaults and show what an
    // empty value prints.
    SummaryInput in;
    in.resubmissionChosen = true;
    in.firstSubmissionChosen = false;
    in.taxYear = "2022";
    in.rwCount = 12;
    // The totals print one to a line from index 32 on: totals[0] is at 32, and totals[8] is at 40.
    // Index 38 is totals[6], which was not set.
    in.totals[0] = Currency::fromCents(1234567);
    in.totals[8] = Currency::fromCents(50);
    in.outputFiles = QStringList{"/srv/efile/W2REPORT.TXT", "/srv/efile/W3NJ.txt"};
    in.state = "NJ";
    const auto lines = summaryLines(in);
    // With the two output files set above there are 53 lines; with one file, in the second half of
    // the test, there are 52.
    ASSERT_EQ(lines.size(), 53u) << "a line for each output file";
    EXPECT_EQ(lines[4].text, "(1) Type of files in this transmittal: Replacement");
    EXPECT_EQ(lines[6].text, "(3) Transmitter's / Submitter's PIN#:" + QString(21, ' ')) << "the PIN is never printed";
    EXPECT_EQ(lines[28].text, "Total number of Employee records:" + QString(22, ' ') + "12");
    EXPECT_EQ(lines[32].text, "Fed. Wages, tips, & other comp." + QString(21, ' ') + "12345.67");
    EXPECT_EQ(lines[38].text, "Soc. Sec. Tips                 " + QString(10, ' ')) << "a zero total leaves the label alone";
    EXPECT_EQ(lines[40].text.right(19), QString(16, ' ') + ".50");
    // The state is set to NJ, but the lines depend on stateFiling, which is still false. They stay
    // as blank lines so that the indexes of the lines after them do not move.
    EXPECT_EQ(lines[46].text, " ") << "a federal filing prints no state lines";
    EXPECT_EQ(lines[51].text, "Output file: " + QDir::toNativeSeparators("/srv/efile/W2REPORT.TXT"));
    EXPECT_EQ(lines[52].text, "Output file: " + QDir::toNativeSeparators("/srv/efile/W3NJ.txt"));
    // Each output file takes the next row, from 64 on, at the same column.
    EXPECT_EQ(lines[51].row, 64);
    EXPECT_EQ(lines[52].row, 65);
    // Column and row of every line, in print order.
    const int at[52][2] = {{13, 1},  {4, 3},   {4, 4},   {3, 5},   {4, 6},   {4, 8},   {4, 10},  {4, 12},  {4, 14},
                           {26, 15}, {26, 16}, {4, 18},  {8, 19},  {15, 20}, {15, 21}, {15, 22}, {15, 23}, {4, 25},
                           {4, 27},  {4, 29},  {4, 31},  {10, 32}, {12, 33}, {12, 34}, {12, 35}, {12, 36}, {10, 38},
                           {10, 39}, {10, 40}, {10, 41}, {10, 42}, {8, 43},  {12, 44}, {12, 45}, {12, 46}, {12, 47},
                           {12, 48}, {12, 49}, {12, 50}, {12, 51}, {12, 52}, {12, 53}, {12, 54}, {12, 55}, {12, 56},
                           {12, 57}, {3, 58},  {3, 59},  {3, 60},  {3, 62},  {0, 0},   {8, 64}};
    // The table gives column, then row, and both count from 1; the line with 0 and 0 has no place
    // of its own. It covers 52 lines, and the second output file, at index 52, has had its row
    // checked above.
    for (int i = 0; i < 52; ++i) {
        EXPECT_EQ(lines[i].column, at[i][0]) << "line " << i + 1;
        EXPECT_EQ(lines[i].row, at[i][1]) << "line " << i + 1;
    }

    // The same input is now turned into a state filing, so whatever is not changed here carries
    // over from above. With neither kind of submission chosen, the first line reads Original,
    // moved to the right.
    in.stateFiling = true;
    in.state = "IL";
    in.firstSubmissionChosen = in.resubmissionChosen = false;
    in.outputFiles = QStringList{"/srv/efile/W2REPORT.TXT"};
    const auto state = summaryLines(in);
    ASSERT_EQ(state.size(), 52u);
    EXPECT_EQ(state[4].text, "(1) Type of files in this transmittal:              Original ");
    // State totals print even when they are zero, as .00 flush right in 19 positions, while a
    // federal total of zero leaves its label alone.
    EXPECT_EQ(state[46].text, "Total state wages reported - IL" + QString(6, ' ') + QString(16, ' ') + ".00");
    EXPECT_EQ(state[49].row, 62);
    EXPECT_EQ(state[51].text, "Output file: " + QDir::toNativeSeparators("/srv/efile/W2REPORT.TXT"));
}

// A ZIP code's extension follows a hyphen; without one the ZIP code ends
// the city line.
TEST(FilingSummaryPage, AZipCodeWithoutAnExtensionPrintsWithoutAHyphen) {
    SummaryInput in;
    in.submitterCity = "HARTFORD";
    in.submitterState = "CT";
    in.submitterZip = "06103";
    // The employer's city comes padded to 22 characters, and the blanks stay in the printed line,
    // so the state follows at a fixed place. The submitter's city is given without padding and
    // prints that way.
    in.employerCity = "BOSTON" + QString(16, ' ');
    in.employerState = "MA";
    in.employerZip = "02101";
    // A blank extension has to count as none. A test for an empty string alone would print a
    // hyphen with four blanks behind it.
    in.employerZipExtension = "    ";  // as the run pads a blank one
    auto lines = summaryLines(in);
    EXPECT_EQ(lines[16].text, "HARTFORD CT 06103");
    EXPECT_EQ(lines[25].text, "BOSTON" + QString(16, ' ') + " MA 02101");
    in.submitterZipExtension = "1234";
    in.employerZipExtension = "5678";
    lines = summaryLines(in);
    EXPECT_EQ(lines[16].text, "HARTFORD CT 06103-1234");
    EXPECT_EQ(lines[25].text, "BOSTON" + QString(16, ' ') + " MA 02101-5678");
}

TEST(FilingSummaryPage, PrintsEachLineAtItsColumnAndRowInCourierBold) {
    std::vector<print::PrintJob> jobs;
    // The sink receives each print job instead of a printer. It refers to the local list, so it is
    // taken off again right after the page is printed and before the list goes out of scope.
    print::PrintOutput::setCaptureSink([&](const print::PrintJob& j) { jobs.push_back(j); });
    print::Printer printer;
    printer.setDocumentTitle("Summary of Form W-2 Information");
    // The title is made from the run's title, the employer's name without the blanks at its end,
    // and its number. The printer has its own title back afterwards, or the second employer's
    // title would be built on top of the first one's.
    printSummaryPage(printer, summaryLines(SummaryInput{}), summaryTitle(printer.documentTitle(), "ACME CO  ", 7));
    print::PrintOutput::setCaptureSink({});
    ASSERT_EQ(jobs.size(), 1u) << "each page is a document of its own";
    EXPECT_EQ(jobs[0].title, "Summary of Form W-2 Information - ACME CO (No. 7)") << "the page names its filer";
    EXPECT_EQ(printer.documentTitle(), "Summary of Form W-2 Information") << "the next page starts from the run's title";
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const auto& items = jobs[0].pages[0].items;
    ASSERT_EQ(items.size(), 52u);
    EXPECT_GE(items[0].top, 0.25) << "the first line keeps within a printer's margin";
    // Positions are worked out in twips, 1440 to the inch. A column is 144 twips, or a tenth of an
    // inch, the width of a Courier character at 12 points. Rows are 240 apart and start at 360, so
    // the first line is at 0.25 inch, and the second, in row 3, at (360 + 2 * 240) / 1440, about
    // 0.58.
    EXPECT_DOUBLE_EQ(items[1].left, 4 * 144 / 1440.0);
    EXPECT_DOUBLE_EQ(items[1].top, (360 + 2 * 240) / 1440.0);
    EXPECT_EQ(items[1].fontName, "Courier New");
    EXPECT_EQ(items[1].fontSize, 12);
    EXPECT_TRUE(items[1].bold);
}

// Notes the mouse pointer at every box.
class PointerDialogs : public test::ScriptedDialogs {
public:
    // The pointer is noted before the answer is given, as it stands while the box is on the
    // screen, and the call then goes on to the scripted answers.
    QList<int> pointers;
    int messageBox(const ui::MessageBoxRequest& r) override {
        pointers << ui::Screen::MousePointer();
        return ScriptedDialogs::messageBox(r);
    }
    QString inputBox(const ui::InputBoxRequest& r) override {
        pointers << ui::Screen::MousePointer();
        return ScriptedDialogs::inputBox(r);
    }
};

TEST_F(FilingRunTest, HourglassFromTheFolderStepUntilTheFirstSummaryPage) {
    // Two Vermont employers are filed because Vermont asks for a payroll frequency for each one.
    // That puts one box before the first summary page and one after it.
    acmeWithDoe("1000", {{"Box16AState", Value("VT")}, {"Box16A_STID", Value("12345678")}, {"Box17A", money("1000")}});
    employer(8, "BETA CO", "222333444");
    employee(80, 8, "POE", "323456789");
    w2(8, 80, "500", {{"Box16AState", Value("VT")}, {"Box16A_STID", Value("12345678")}, {"Box17A", money("500")}});
    request.employers = {7, 8};
    PointerDialogs d;
    d.message("for all Departments", mb::Yes)
        .message("Is this a Federal filing?", mb::No)
        .input("STate abbreviation", "VT")
        .input("Payroll frequency", "S")
        .input("Payroll frequency", "Q");
    completionAnswers(d);
    ASSERT_TRUE(run().completed);
    const int H = ui::pointer::Hourglass, D = ui::pointer::Default;
    // The seven entries are the department, federal and state questions, the two payroll
    // frequencies and the two completion boxes. Only the first frequency is asked under the
    // hourglass; the first employer's summary page then sets the pointer back to its default, and
    // it stays there.
    EXPECT_EQ(d.pointers, (QList<int>{D, D, D, H, D, D, D}));
    EXPECT_EQ(ui::Screen::MousePointer(), D);
}

// The progress window of the run names the file and the employer it writes
// and counts that employer's W-2 rows read of all; it has closed when the
// completion messages show, and a box that waits in the run hides it.
TEST_F(FilingRunTest, TheProgressWindowNamesTheFileAndEmployerAndCountsTheW2sRead) {
    // The first employer has two W-2s and the second has one, so a count that ran on over both
    // employers would be told apart from one that starts again.
    acmeWithDoe("1000");
    employee(71, 7, "ROE", "223456780");
    w2(7, 71, "2000");
    employer(8, "BETA CO", "222333444");
    employee(80, 8, "POE", "323456789");
    w2(8, 80, "500");
    request.employers = {7, 8};
    class SeeingDialogs : public test::ScriptedDialogs {
    public:
        QList<bool> windowAtBox;
        int messageBox(const ui::MessageBoxRequest& r) override {
            // Each message box notes whether a progress window is showing at that moment, before
            // its answer is returned.
            windowAtBox << (test::ProgressWatch::shownWindow() != nullptr);
            return ScriptedDialogs::messageBox(r);
        }
    } d;
    federalAnswers(d);
    completionAnswers(d);
    // The watch has to exist before the run starts, since it gathers what the window shows while
    // the run is going on.
    test::ProgressWatch watch;
    ASSERT_TRUE(run().completed);
    QStringList shown;
    for (const auto& s : watch.seen) {
        EXPECT_EQ(s.title, "Electronic filing");
        const QString line = s.doing + " | " + s.count;
        // The window may be seen several times with the same text, so repeats in a row are
        // dropped. Only the final state of each employer is then looked for, because which counts
        // in between are seen depends on timing.
        if (shown.isEmpty() || shown.last() != line) shown << line;
    }
    EXPECT_TRUE(shown.contains("Writing W2REPORT.TXT: employer 1 of 2 | 2 of 2 W-2 records")) << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.contains("Writing W2REPORT.TXT: employer 2 of 2 | 1 of 1 W-2 records")) << shown.join('\n').toStdString();
    // The four boxes are the two questions and the two completion messages. The window must not
    // stand over or behind any of them.
    EXPECT_EQ(d.windowAtBox, QList<bool>({false, false, false, false}));
    EXPECT_EQ(test::ProgressWatch::shownWindow(), nullptr);
}

TEST_F(FilingRunTest, StopsInsideTheEmployerLoopLeaveNoFile) {
    // Each case stores its own rows through a function that gets the test itself, for the tables
    // are emptied before it. The last number is how many summary pages have left when the run
    // stops.
    struct Case {
        const char* what;
        std::function<void(FilingRunTest&)> data;
        QString department;
        QString message;
        QString title;
        size_t pages;
    } cases[] = {
        {"no W-2 of the department",
         [](FilingRunTest& t) {
             // The employee exists but is in SHOP, while ADMIN is asked for. This stop comes after
             // the employer's page has been printed, so one page is expected, whereas the other
             // stops come before any page.
             t.employer(7, "ACME TOOLS");
             t.employee(70, 7, "DOE", "123456789", "SHOP");
             t.w2(7, 70, "10");
         },
         "ADMIN", "ACME TOOLS has zero (0) employee records being reported.", "Zero records for Employer", 1},
        {"no W-2s",
         [](FilingRunTest& t) {
             t.employer(7, "ACME TOOLS");
             t.employee(70, 7, "DOE", "123456789");
         },
         "", "No records found for ACME TOOLS. Please do not select this employer.",
         "Aborting Electronic File Creation", 0},
        {"tax id of ten",
         [](FilingRunTest& t) {
             // With its hyphen the number has ten characters. It is refused as it stands and not
             // shortened to its nine digits.
             t.employer(7, "ACME TOOLS", "98-7654321");
             t.employee(70, 7, "DOE", "123456789");
             t.w2(7, 70, "10");
         },
         "", "It must be a valid 9 digit Tax Id Number.", "Payer's Tax Id Number needs review", 0},
        {"employee missing",
         [](FilingRunTest& t) {
             t.acmeWithDoe("10");
             t.employer(8, "BETA CO", "222333444");
             t.employee(99, 8, "POE", "323456789");
             t.w2(7, 99, "10");  // filed under employer 7 for an employee of employer 8
         },
         "", "Cannot find this Employee in the database. Employee No =  99 Aborting Process.",
         "Employee Record Not Found", 0},
        {"employer gone", [](FilingRunTest&) {}, "", "No records found for Employer No. 7", "", 0},
    };
    for (const Case& c : cases) {
        db->Execute("DELETE FROM W2Dollars");
        db->Execute("DELETE FROM Employees");
        db->Execute("DELETE FROM Employers");
        pages.clear();
        c.data(*this);
        request.employers = {7};
        test::ScriptedDialogs d;
        // An empty department in the case means that all departments are filed; otherwise the
        // filter is answered with No and the department is typed in.
        if (c.department.isEmpty()) d.message("for all Departments", mb::Yes);
        else d.message("for all Departments", mb::No).input("Department No.", c.department);
        d.message("Is this a Federal filing?", mb::Yes).message(c.message, mb::OK, c.title);
        EXPECT_FALSE(run().completed) << c.what;
        EXPECT_TRUE(folderFiles().isEmpty()) << c.what;
        EXPECT_EQ(pages.size(), c.pages) << c.what;
    }
}

TEST_F(FilingRunTest, WithoutChosenEmployersTheRunSaysNoW2WasFiledAndLeavesNoFile) {
    cwd.write("EFILE/W2Report.TXT", "EARLIER\r\n");
    // The list of employers is left empty, and the script holds this one box: the run ends before
    // its questions and before it looks into the folder, so there is no notice of the earlier file
    // either.
    test::ScriptedDialogs d;
    d.message("No Form W-2 was filed", mb::OK, "No Form W-2 filed");
    const FilingResult r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(r.files.isEmpty());
    EXPECT_EQ(folderFiles(), QStringList{"W2Report.TXT"});
    EXPECT_EQ(cwd.read("EFILE/W2Report.TXT"), "EARLIER\r\n");
    EXPECT_TRUE(pages.empty());
}

TEST_F(FilingRunTest, ConnecticutFilingOfAPriorYearWritesItsFileUnderThatYearAndTheCtW3Line) {
    // The comma in the name is there for the CSV file, where an unquoted comma would split the
    // name over two fields.
    employer(7, "ACME, TOOLS");
    employee(70, 7, "DOE", "123456789");
    w2(7, 70, "1000", {{"Box16AState", Value("CT")}, {"Box16A_STID", Value("1234567-890")}, {"Box17A", money("1000")},
                       {"Box18A", money("40")}});
    request.employers = {7};
    request.taxYear = "2021";
    test::ScriptedDialogs d;
    // The reported year goes into the name of the records file, cttax2021.txt, and not the year of
    // the clock. The four quarters typed below add up to the 40 withheld on the W-2.
    d.message("You selected 2021", mb::Yes)
        .message("for all Departments", mb::Yes)
        .message("Is this a Federal filing?", mb::No)
        .input("STate abbreviation", "ct")
        .message("quarterly amounts of CT SIT WH", mb::OK)
        .input("Q1", "40")
        .input("Q2", "0")
        .input("Q3", "0")
        .input("Q4", "0");
    completionAnswers(d);
    const FilingResult r = run();
    ASSERT_TRUE(r.completed);
    QStringList files = folderFiles();
    // The names are sorted so that the comparison does not depend on the order in which the folder
    // lists them. Capital letters sort before small ones, so CTW3.csv is first.
    files.sort();
    EXPECT_EQ(files, (QStringList{"CTW3.csv", "cttax2021.txt"}));
    QStringList ids;
    for (const QString& l : records("cttax2021.txt")) ids << l.left(2);
    EXPECT_EQ(ids.join(','), "RA,RE,RW,RS,RT,RF");
    const QByteArray ct = cwd.read("EFILE/CTW3.csv");
    EXPECT_EQ(ct.count("\r\n"), 1);
    EXPECT_TRUE(ct.contains("\"ACME, TOOLS")) << "a comma in a name stays inside its quoted field: " << ct.toStdString();
}

TEST_F(FilingRunTest, IowaFilingNamesItsFileByTheTransmitterBenAndTheMinute) {
    acmeWithDoe("1000", {{"Box16AState", Value("IA")}, {"Box16A_STID", Value("123456789001")},
                         {"Box17A", money("1000")}, {"Box18A", money("40")}});
    request.employers = {7};
    test::ScriptedDialogs d;
    // Seven digits are not enough, so the same question comes again, and the eight digits are then
    // put to the user to be confirmed. The transmitter's name is padded to 57 characters in the
    // question. The employer has a number of its own, asked for after the transmitter's.
    d.message("for all Departments", mb::Yes)
        .message("Is this a Federal filing?", mb::No)
        .input("STate abbreviation", "IA")
        .input("Iowa Business eFile Number for TAX HELP LLC" + QString(45, ' ') + ". For example", "1234567",
               "Transmitter's Eight Digit Business eFile Number Required!")
        .input("Iowa Business eFile Number for TAX HELP LLC", "12345678")
        .message("Transmitter`s IA BEN = 12345678", mb::Yes, "Is Transmitter`s Iowa BEN Correct?")
        .input("eFile Number for the employer ACME TOOLS", "87654321")
        .message("ACME TOOLS`s IA BEN = 87654321", mb::Yes);
    completionAnswers(d);
    ASSERT_TRUE(run().completed);
    // The file name holds the transmitter's number and not the employer's, followed by the date
    // and the minute of the clock that run() hands in: 2023-01-20, 09:30.
    EXPECT_EQ(folderFiles(), QStringList{"IAW2-12345678-202301200930.txt"});
    QStringList ids;
    for (const QString& l : records("IAW2-12345678-202301200930.txt")) ids << l.left(2);
    EXPECT_EQ(ids.join(','), "RA,RE,RW,RS,RT,RV,RF");
}

// An employer of more W-2s than the run reads in its own thread has the
// rest, and the next employer, read ahead: a stop at one of its W-2s is told
// as it stands (employee 4990 is another employer's), and what the reading
// met beyond it (an employer not found) is not.
TEST_F(FilingRunTest, AStopAtAW2ReadAheadIsToldAndNothingReadBeyondIt) {
    employer(7, "ACME TOOLS");
    employer(9, "BETA CO", "222333444");
    // The rows are made by SQL in one transaction, as 5000 single calls of the helpers would be
    // slow. Employee 4990 is put under employer 9 while its W-2 is under employer 7, so the
    // mismatch lies near the end, well inside the part that is read ahead.
    db->connection().exec(QStringLiteral(
        "BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
        "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN, AddressLine2, City, State, ZipCode) "
        "SELECT i, CASE i WHEN 4990 THEN 9 ELSE 7 END, 'JO', printf('EMPLOYEE%d', i), "
        "printf('201%02d%04d', 11 + i % 89, 1 + i % 9999), '3 OAK ST', 'BOSTON', 'MA', '02101' FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
        "INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages) SELECT 7, i, 100 FROM n;"
        "COMMIT;"));
    // Employer 8 is not stored at all, so the reading ahead can meet a second problem behind the
    // first. The run has to report in filing order: the box about employee 4990 and no other.
    request.employers = {7, 8};
    test::ScriptedDialogs d;
    d.message("for all Departments", mb::Yes).message("Is this a Federal filing?", mb::Yes);
    d.message("Cannot find this Employee in the database. Employee No =  4990 Aborting Process.", mb::OK,
              "Employee Record Not Found");
    EXPECT_FALSE(run().completed);
    EXPECT_TRUE(d.done());
    EXPECT_TRUE(folderFiles().isEmpty());
}

TEST_F(FilingRunTest, AnAmountWithoutAValueThatTheRecordsReadStopsTheRunAndLeavesNoFile) {
    // A default Value holds nothing, which the database stores as a null and not as zero. Whether
    // that stops the run depends on whether a record of this filing reads the column.
    const Value none;
    struct Case {
        const char* what;
        const char* state;  // empty: a federal filing
        Columns second;     // the second W-2's columns (ROE's)
        // In the cases where the state line has no value the name is DOE though the gap is in
        // ROE's W-2: that line is read before ROE is looked up, so the employee last known to the
        // run is still the one before.
        const char* lastName;  // named in the stop message; empty: the run completes
    } cases[] = {
        {"box 1", "", {{"FedWages", none}}, "ROE"},
        {"box 11", "", {{"NonQualPlans", none}}, "ROE"},
        {"allocated tips of the RO record", "", {{"AllocatedTips", none}}, "ROE"},
        {"box 12 code D", "", {{"Box13Desc2", Value("D ")}, {"Box13Amt2", none}}, "ROE"},
        {"box 12 code J is carried nowhere", "", {{"Box13Desc1", Value("J ")}, {"Box13Amt1", none}}, ""},
        // The slots of a repeated code are added, so each of them is read.
        {"second slot of a code",
         "",
         {{"Box13Desc1", Value("D ")}, {"Box13Amt1", money("5")}, {"Box13Desc3", Value("D ")}, {"Box13Amt3", none}},
         "ROE"},
        {"unused box 12 slot", "", {{"Box13Amt4", none}}, ""},
        {"benefits", "", {{"Benefits", none}}, ""},
        {"box 14 amount", "", {{"Box14Desc1", Value("SDI")}, {"Box14Amt1", none}}, ""},
        {"state wages of a federal filing", "", {{"Box17A", none}, {"Box21B", none}}, ""},
        // The state line is read before the employee is looked up.
        {"state wages of the filed line", "IL", {{"Box17A", none}}, "DOE"},
        {"local wages of the filed line", "IL", {{"Box20A", none}}, "DOE"},
        {"line B of another state", "IL", {{"Box16BState", Value("NY")}, {"Box18B", none}}, ""},
        // Box 14 is read after the employee, and only where the state looks for it.
        {"box 14 item of the state",
         "MA",
         {{"Box16AState", Value("MA")}, {"Box14Desc1", Value("MAPFML")}, {"Box14Amt1", none}},
         "ROE"},
        {"box 14 line the state does not look for",
         "MA",
         {{"Box16AState", Value("MA")}, {"Box14Desc2", Value("MAPFML")}, {"Box14Amt2", none}},
         ""},
    };
    for (const Case& c : cases) {
        db->Execute("DELETE FROM W2Dollars");
        db->Execute("DELETE FROM Employees");
        db->Execute("DELETE FROM Employers");
        for (const QString& f : folderFiles()) QFile::remove(cwd.file("EFILE/" + f));
        pages.clear();
        // The name is stored with two blanks in front, and the message below shows it without
        // them.
        employer(7, "  ACME TOOLS");
        employee(70, 7, "DOE", "123456789");
        employee(71, 7, "ROE", "223456789");
        const Columns illinois = {{"Box16AState", Value("IL")}, {"Box16A_STID", Value("12345678")}};
        w2(7, 70, "1000", illinois);
        Columns second = illinois;
        // The columns of the case go behind the Illinois ones, so a state of MA overrides IL on
        // this W-2. DOE keeps the Illinois line, which leaves ROE's as the only W-2 of a
        // Massachusetts filing.
        second.insert(second.end(), c.second.begin(), c.second.end());
        w2(7, 71, "2000", second);
        request.employers = {7};
        test::ScriptedDialogs d;
        d.message("for all Departments", mb::Yes);
        if (*c.state) d.message("Is this a Federal filing?", mb::No).input("STate abbreviation", c.state);
        else d.message("Is this a Federal filing?", mb::Yes);
        // Where a name is given, the run has to stop with the box about the null and leave neither
        // a file nor a page. Where it is empty, the column is not read by this filing, so the run
        // completes with a single file.
        if (*c.lastName) {
            d.message("There is a problem with Employer ACME TOOLS Employee " + QString::fromLatin1(c.lastName) +
                          " unable to continue",
                      mb::OK, "Invalid use of Null");
            EXPECT_FALSE(run().completed) << c.what;
            EXPECT_TRUE(folderFiles().isEmpty()) << c.what;
            EXPECT_TRUE(pages.empty()) << c.what;
        } else {
            completionAnswers(d);
            EXPECT_TRUE(run().completed) << c.what;
            EXPECT_EQ(folderFiles().size(), 1) << c.what;
        }
        EXPECT_TRUE(d.done()) << c.what;
    }
}

}  // namespace

TEST_F(FilingRunTest, ARunOfMoreW2sThanA16BitCountHoldsCompletesWithItsCountAndTotals) {
    // A signed 16-bit number ends at 32767, so 40000 would turn negative in one. It also shows
    // whether the counts fill their fields in the RT and RF records.
    const int n = 40000;
    employer(7, "ACME TOOLS");
    // Rows written in one transaction straight through the connection, as a
    // bureau's import would leave them.
    db::Connection& c = db->connection();
    c.exec("BEGIN");
    db::Statement ee = c.prepare("INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN, "
                                 "AddressLine2, City, State, ZipCode) VALUES (?, 7, 'JO', ?, ?, '3 OAK ST', 'BOSTON', "
                                 "'MA', '02101')");
    db::Statement w = c.prepare("INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, FITWH, SSWages, SSTax, "
                                "MedicareWages, MedicareTax) VALUES (7, ?, ?, ?, ?, ?, ?, ?)");
    qint64 wages = 0, tax = 0;
    for (int i = 1; i <= n; ++i) {
        // A prepared statement has to be reset before it takes new values and runs again.
        // Preparing the two statements once and using them for each row, within one transaction,
        // keeps 80000 inserts quick.
        ee.reset();
        ee.bind(1, Value(i));
        ee.bind(2, Value(QString("EMPLOYEE%1").arg(i)));
        // An SSN the SSA issues (area 201, a group and a serial not zero).
        ee.bind(3, Value(QString("201%1%2").arg(11 + i % 89, 2, 10, QChar('0')).arg(1 + i % 9999, 4, 10, QChar('0'))));
        ee.step();
        // Each W-2 has its own wages, from 20000.01 to 20400.00, so a row left out or counted
        // twice changes the total. The tax varies in the same way, from 100.00 to 100.96.
        const Currency pay = Currency::fromCents(2000000 + i), fit = Currency::fromCents(10000 + i % 97);
        // The raw value of a Currency counts hundredths of a cent, so dividing by 100 gives the
        // cents in which the records are filed.
        wages += pay.raw() / 100;
        tax += fit.raw() / 100;
        w.reset();
        w.bind(1, Value(i));
        w.bind(2, Value(pay), db::ColumnKind::Money);
        w.bind(3, Value(fit), db::ColumnKind::Money);
        w.bind(4, Value(pay), db::ColumnKind::Money);
        // These are 1240.00 and 290.00, or 6.2% and 1.45% of 20000, the same for each W-2.
        w.bind(5, Value(Currency::fromCents(124000)), db::ColumnKind::Money);
        w.bind(6, Value(pay), db::ColumnKind::Money);
        w.bind(7, Value(Currency::fromCents(29000)), db::ColumnKind::Money);
        w.step();
    }
    c.exec("COMMIT");
    request.employers = {7};

    ASSERT_TRUE(federalRunCompletes());
    const QStringList rec = records("W2REPORT.TXT");
    ASSERT_EQ(rec.size(), n + 4) << "RA, RE, the RW records, RT and RF";
    int rw = 0;
    for (const QString& l : rec) rw += l.startsWith("RW");
    EXPECT_EQ(rw, n);
    // RT is the last record but one, as RF closes the file. Its count has 7 digits and that of RF
    // has 9, so 40000 is padded differently in each.
    const QString& rt = rec[rec.size() - 2];
    ASSERT_TRUE(rt.startsWith("RT"));
    EXPECT_EQ(rt.mid(2, 7), "0040000");
    EXPECT_EQ(cents(rt, 10, 15), wages);
    EXPECT_EQ(cents(rt, 25, 15), tax);
    EXPECT_EQ(cents(rt, 40, 15), wages) << "social security wages";
    // The product is 4960000000 cents, more than 32 bits hold, so the count is widened before it
    // is multiplied.
    EXPECT_EQ(cents(rt, 55, 15), qint64(n) * 124000);
    const QString& rf = rec.last();
    ASSERT_TRUE(rf.startsWith("RF"));
    EXPECT_EQ(rf.mid(7, 9), "000040000");
}

namespace {

TEST_F(FilingRunTest, AVendorCodeThatIsNotFourDigitsStopsTheRunNamingFileAndLine) {
    acmeWithDoe("1000");
    request.employers = {7};
    const QString file = QDir::toNativeSeparators(program.file("SoftwareVendorCode.txt"));
    // The four codes fail in different ways: too short with a letter in it, too long, letters
    // only, and four characters with a blank among them. The last one shows that blanks inside a
    // code are not closed up.
    for (const char* code : {"12A", "12345", "ABCD", "12 4"}) {
        SCOPED_TRACE(code);
        program.write("SoftwareVendorCode.txt", QByteArray(code) + "\r\n");
        test::ScriptedDialogs d;
        // The box names the file, the line and the code as read, and it is the whole script, so
        // the run has to stop before its first question.
        d.message(QString("The software vendor code file %1, line 1, Software Vendor Code \"%2\": the code the SSA "
                          "assigns is 4 digits.")
                      .arg(file, code),
                  mb::OK, "Software vendor code to correct");
        EXPECT_FALSE(run().completed);
        EXPECT_TRUE(d.done()) << "stopped before any question";
        EXPECT_FALSE(d.lastMessage.prompt.contains("amount or number"));
        EXPECT_TRUE(folderFiles().isEmpty());
    }
    // Blanks around the four digits are accepted, unlike the blank inside "12 4".
    program.write("SoftwareVendorCode.txt", " 1234 \r\n");
    // The submitter was filled in when the test was set up, before this file was written, so the
    // code has to be read again into the request.
    request.submitter.softwareVendorCode = filing::SoftwareVendorCode();  // as the filing screen reads it
    ASSERT_TRUE(federalRunCompletes());
    const QString ra = records("W2REPORT.TXT")[0];
    EXPECT_EQ(ra.mid(19, 4), "1234");
    EXPECT_EQ(ra.mid(35, 2), "99");
}


// Values the employee and employer screens would never have let in (prior-year
// imports and older rows carry them) are filed as the EFW2 layout takes them
// or stop the run naming the employer, the employee and the field; a value
// that is to be corrected as the field it is (a name, a ZIP code) says so.
TEST_F(FilingRunTest, StoredValuesTheScreensRefuseAreFiledAsTheLayoutTakesThemOrStopTheRun) {
    // Each case is an UPDATE of one table, with the text that the box has to hold. Some texts
    // start in the middle of the message, at the record, since the part that names the employer
    // and the employee is checked by the others. The long last name has 22 characters for a field
    // of 20.
    const struct {
        const char* what;
        const char* table;
        const char* set;
        const char* told;  // empty: filed
    } stops[] = {
        {"a US employee ZIP code of letters", "Employees", "ZipCode = 'ABCDE'",
         "Employer ACME TOOLS, employee JO DOE (Employee No. 70): RW record, Employee ZIP Code: \"ABCDE\" is not exactly "
         "5 digits. The file was not created. Please correct the Employee ZIP Code and run the electronic filing again."},
        {"a US employee ZIP code extension of letters", "Employees", "ZipCodeExtension = '12A4'",
         "Employer ACME TOOLS, employee JO DOE (Employee No. 70): RW record, Employee ZIP Code Extension: \"12A4\" is "
         "not exactly 4 digits. The file was not created. Please correct the Employee ZIP Code Extension and run the "
         "electronic filing again."},
        {"a US employer ZIP code of letters", "Employers", "EmployerZipCode = 'ABCDE'",
         "Employer ACME TOOLS: RE record, Employer ZIP Code: \"ABCDE\" is not exactly 5 digits. The file was not "
         "created. Please correct the Employer ZIP Code and run the electronic filing again."},
        {"a name with characters the file cannot carry", "Employees", "FirstName = 'JOS\u00c9', LastName = 'N\u00da\u00d1EZ'",
         "RW record, Employee First Name: \"JOS\u00c9\" holds a character that the file cannot carry. The file was not "
         "created. Please correct the Employee First Name and run the electronic filing again."},
        {"a name longer than its field", "Employees", "LastName = 'MACGILLYCUDDY-OGILVIES'",
         "RW record, Employee Last Name: \"MACGILLYCUDDY-OGILVIES\" is longer than its 20 positions. The file was not "
         "created. Please correct the Employee Last Name and run the electronic filing again."},
        {"a telephone number with letters", "Employers", "ContactPhone = '617-CALL-NOW'",
         "Employer ACME TOOLS: RE record, Employer Contact Phone: \"617-CALL-NOW\" is no telephone number; it may hold "
         "only digits"},
    };
    for (const auto& c : stops) {
        SCOPED_TRACE(c.what);
        db->Execute("DELETE FROM W2Dollars");
        db->Execute("DELETE FROM Employees");
        db->Execute("DELETE FROM Employers");
        acmeWithDoe("1000");
        // The UPDATE has no condition, as there is one employer and one employee. The text is read
        // as UTF-8 because one case stores accented letters, which the file cannot carry.
        db->Execute(QStringLiteral("UPDATE %1 SET %2").arg(QLatin1String(c.table), QString::fromUtf8(c.set)));
        request.employers = {7};
        test::ScriptedDialogs d;
        federalAnswers(d);
        d.message(QString::fromUtf8(c.told), mb::OK, "Value does not fit the electronic file");
        EXPECT_FALSE(run().completed);
        EXPECT_TRUE(d.done()) << d.shown.join('\n').toStdString();
        EXPECT_FALSE(d.lastMessage.prompt.contains("amount or number")) << "the field is named to be corrected";
        EXPECT_TRUE(folderFiles().isEmpty());
    }

    // Telephone numbers go into the employer record as their digits, and a
    // foreign address files its postal code as it stands.
    db->Execute("DELETE FROM W2Dollars");
    db->Execute("DELETE FROM Employees");
    db->Execute("DELETE FROM Employers");
    acmeWithDoe("1000");
    // The marks of a telephone number are dropped and its digits kept: (404) 555-1234 is filed as
    // 4045551234 and five blanks in 15 positions. Letters, as in 617-CALL-NOW above, are refused
    // instead of dropped.
    db->Execute("UPDATE Employers SET ContactPhone = '(404) 555-1234', ContactFax = '404.555.1235'");
    db->Execute("UPDATE Employees SET USAddress = 0, ZipCode = '', ForeignPostalCode = 'SW1A 1AA', "
                "ForeignCountryCode = 'UK'");
    ASSERT_TRUE(federalRunCompletes());
    const QStringList rec = records("W2REPORT.TXT");
    EXPECT_EQ(rec[1].mid(248, 15), "4045551234     ");
    EXPECT_EQ(rec[1].mid(268, 10), "4045551235");
    // The 8 characters of the postal code keep the blank between them and are filled up to 15. The
    // five-digit rule for ZIP codes does not hold here, because the address is marked as not being
    // in the US.
    EXPECT_EQ(rec[2].mid(170, 15), "SW1A 1AA       ");
}

// A row no screen would have stored (a code outside its list, a mark
// without a value, two kinds of employer, a W-2 away from its employee's
// employer) stops the federal run and a state run before any file is
// written, naming the record, the column and what the screen stores.
TEST_F(FilingRunTest, ARowNoScreenStoresStopsTheFederalAndTheStateRunNamingItsRecord) {
    const struct {
        const char* what;
        const char* sql;
        const char* told;
        // The default title serves the cases that stop at a record to be corrected. The cases in
        // which the run finds a W-2 without its employee give the title of that box.
        const char* title = "Record to correct";
    } cases[] = {
        {"a tax id type of no list", "UPDATE Employers SET IdType = '7'",
         "Employer ACME TOOLS (No. 7): its Tax Id Type (column IdType of the table Employers) holds \"7\", which the "
         "employer screen does not store; it stores 1 (EIN) or 2 (SSN). Show the record on the employer screen, correct "
         "it and save it, or restore a backup that holds it as the screens stored it. No file was created."},
        {"a tax id type without a value", "UPDATE Employers SET IdType = NULL", "holds \"\", which the employer"},
        {"a kind of employer in small letters", "UPDATE Employers SET TypePayer = 'r'", "column TypePayer"},
        {"a US address mark without a value", "UPDATE Employers SET Country = NULL", "column Country"},
        {"two kinds of employer ticked", "UPDATE Employers SET W3_FedGovt = 1", "hold 2 ticked"},
        {"an employee's US address mark without a value", "UPDATE Employees SET USAddress = NULL",
         "Employer ACME TOOLS (No. 7), employee JO DOE (No. 70): its US address check box (column USAddress"},
        {"an employee's state in small letters", "UPDATE Employees SET State = 'ma'", "holds \"ma\""},
        {"a box 12 code of no list", "UPDATE W2Dollars SET Box13Desc1 = 'ZZ', Box13Amt1 = 5", "column Box13Desc1"},
        {"the box 12 code CC", "UPDATE W2Dollars SET Box13Desc2 = 'CC', Box13Amt2 = 5", "holds \"CC\""},
        {"a box 12 code in small letters", "UPDATE W2Dollars SET Box13Desc3 = 'd ', Box13Amt3 = 5", "holds \"d \""},
        {"a state line of no state", "UPDATE W2Dollars SET Box16AState = 'XX'", "column Box16AState"},
        {"a box 12 amount without a code", "UPDATE W2Dollars SET Box13Desc2 = NULL, Box13Amt2 = 500",
         "holds the amount 500 without a code"},
        // The walk of the employer's employees beside its W-2s meets these
        // itself and says so in its own words.
        {"a W-2 whose employee is another employer's", "UPDATE Employees SET EmployerNo = 8 WHERE EmployeeNo = 71",
         "Cannot find this Employee in the database. Employee No =  71 Aborting Process.", "Employee Record Not Found"},
        // Another program, without the database's own rule of deleting an
        // employee's W-2s with it.
        {"a W-2 whose employee is missing", "outside: DELETE FROM Employees WHERE EmployeeNo = 71",
         "Cannot find this Employee in the database. Employee No =  71 Aborting Process.", "Employee Record Not Found"},
        {"a W-2 of an employee held under another employer", "UPDATE W2Dollars SET EmployerNo = 8 WHERE EmployeeNo = 71",
         "is held under employer No. 8"},
    };
    // Each case is run as a federal and as an Illinois filing over rows stored afresh, because a
    // row spoiled by the first run's SQL would otherwise still be there for the second.
    for (const auto& c : cases)
        for (const bool federal : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (federal ? ", federal" : ", state"));
            db->Execute("DELETE FROM W2Dollars");
            db->Execute("DELETE FROM Employees");
            db->Execute("DELETE FROM Employers");
            acmeWithDoe("1000", {{"Box16AState", Value("IL")}, {"Box16A_STID", Value("12345678")}, {"Box17A", money("1000")}});
            // Employer 8 is stored but not filed. It gives the cases that move ROE or her W-2 to
            // another employer an employer that exists.
            employer(8, "BETA WORKS", "987654322");
            employee(71, 7, "ROE", "223456789");
            w2(7, 71, "2000", {{"Box16AState", Value("IL")}, {"Box16A_STID", Value("12345678")}, {"Box17A", money("2000")}});
            // The prefix "outside: " has nine characters, which c.sql + 9 skips. SQLite enforces
            // foreign keys only on a connection that asks for it, so this plain one can delete the
            // employee and leave the W-2 behind. It is closed again before the run opens the file.
            if (const QLatin1String sql(c.sql); sql.startsWith(QLatin1String("outside: "))) {
                sqlite3* raw = nullptr;
                ASSERT_EQ(sqlite3_open(QFile::encodeName(databasePath()).constData(), &raw), SQLITE_OK);
                EXPECT_EQ(sqlite3_exec(raw, c.sql + 9, nullptr, nullptr, nullptr), SQLITE_OK);
                sqlite3_close(raw);
            } else {
                db->Execute(QString(sql));
            }
            request.employers = {7};
            test::ScriptedDialogs d;
            if (federal) federalAnswers(d);
            else
                d.message("for all Departments", mb::Yes)
                    .message("Is this a Federal filing?", mb::No)
                    .input("STate abbreviation", "IL");
            d.message(QString::fromUtf8(c.told), mb::OK, c.title);
            EXPECT_FALSE(run().completed);
            EXPECT_TRUE(d.done()) << d.shown.join('\n').toStdString();
            // The closing sentence belongs to the boxes about a record to correct. The box about
            // an employee that was not found has its own wording and ends differently.
            if (QLatin1String(c.title) == QLatin1String("Record to correct"))
                EXPECT_TRUE(d.lastMessage.prompt.endsWith(" No file was created.")) << d.lastMessage.prompt.toStdString();
            EXPECT_TRUE(folderFiles().isEmpty());
            EXPECT_TRUE(pages.empty()) << "no summary page";
        }
}

}  // namespace

namespace {

// The check of the database that the run's first opening makes runs beside
// the run: a summary page leaves for the printer only once the file has read
// as sound, and over a file the check refuses nothing leaves at all (no
// page, no file) and the damaged file's message is told.
TEST_F(FilingRunTest, SummaryPagesWaitForTheCheckOfTheDatabaseAndAnUnsoundFileFilesNothing) {
    acmeWithDoe("1000");
    employer(8, "BETA CO", "987654322");
    employee(80, 8, "ROE", "223456789");
    w2(8, 80, "2000");
    request.employers = {7, 8};
    // The check is a function that can be replaced for the whole process. The original is kept,
    // both to do the real check in the second pass and to be put back after each run.
    const auto engineCheck = db::Connection::pagesCheckBeside;
    for (const bool sound : {false, true}) {
        SCOPED_TRACE(sound ? "a sound file" : "a file the check refuses");
        // The test's own connection and the shared ones are let go first, so that the opening made
        // by the run counts as the first one and starts the check.
        db.reset();
        db::Connection::releaseShared();
        // Changed since this process last read it, so the run checks it.
        QFile file(databasePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The file's time is set ahead by 120 seconds in the first pass and by 60 in the second.
        // The two differ from each other and from the time of writing, so each pass finds a
        // changed file and checks it anew.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(sound ? 60 : 120), QFileDevice::FileModificationTime));
        file.close();
        // The flag is atomic because the check runs beside the run, so it may be set in one thread
        // while the print sink reads it in another.
        std::atomic<bool> checked{false};
        db::Connection::pagesCheckBeside = [&](const QString& f) {
            // The check is held up for 300 milliseconds, so that with so few W-2s the pages are
            // ready before it ends. A run that did not wait for it would then print while the flag
            // is still false.
            QThread::msleep(300);
            const QStringList found = sound ? engineCheck(f) : QStringList{"Page 5: btreeInitPage() returns error code 11"};
            checked = true;
            return found;
        };
        std::vector<bool> printedAfterTheCheck;
        // For each page the sink notes whether the check had ended by then. Two employers give two
        // entries, both true, over a sound file, and none over a refused one.
        print::PrintOutput::setCaptureSink([&](const print::PrintJob&) { printedAfterTheCheck.push_back(checked); });
        test::ScriptedDialogs d;
        federalAnswers(d);
        if (sound) completionAnswers(d);
        else d.message("is damaged or is not a database", mb::OK, "Damaged database file");
        EXPECT_EQ(run().completed, sound);
        // The original check is put back before the expectations, since the replacement refers to
        // variables of this pass that are gone when the next one begins.
        db::Connection::pagesCheckBeside = engineCheck;
        EXPECT_TRUE(d.done()) << d.shown.join('\n').toStdString();
        EXPECT_EQ(printedAfterTheCheck, (sound ? std::vector<bool>{true, true} : std::vector<bool>{}));
        EXPECT_EQ(folderFiles(), sound ? QStringList{"W2REPORT.TXT"} : QStringList{});
    }
}

// A run over a damaged database says what its screens say of it: the file,
// what is wrong, that nothing was changed and the side's Restore, under the
// same title, and not as an unexpected error with the engine's number.
TEST_F(FilingRunTest, ADamagedDatabaseIsToldAsItsScreensTellIt) {
    acmeWithDoe("1000");
    request.employers = {7};
    // The connections are closed before the bytes are changed, so that the run reads the file from
    // disk and not pages that are still held in memory.
    db.reset();
    db::Connection::releaseShared();
    QFile f(program.file("zevudu.mdb"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // An SQLite file holds its page size in bytes 16 and 17 of the header, the high byte first.
    const int page = (quint8(bytes[16]) << 8) | quint8(bytes[17]);
    // Pages 2 to 4 are filled with zeros, and the length stays the same. The first page, with the
    // header, is left whole, so the file still opens as a database and the damage shows only when
    // its other pages are read.
    bytes.replace(page, 3 * page, QByteArray(3 * page, '\0'));
    // Reading has left the position at the end of the file, so without going back the changed
    // bytes would be added behind the old ones.
    f.seek(0);
    f.write(bytes);
    f.close();
    test::ScriptedDialogs d;
    federalAnswers(d);
    d.message("The database file " + QDir::toNativeSeparators(program.file("zevudu.mdb")) +
                  " is damaged or is not a database: parts of it do not read as the pages of a database",
              mb::OK, "Damaged database file");
    EXPECT_FALSE(run().completed);
    EXPECT_TRUE(d.done());
    // The text "Error =" belongs to the box for unexpected errors, so its absence shows that the
    // damage was recognised and told in its own words.
    EXPECT_FALSE(d.lastMessage.prompt.contains("Error =")) << d.lastMessage.prompt.toStdString();
    EXPECT_TRUE(folderFiles().isEmpty());
}

}  // namespace
