// The employer listing, the employee name and address listing and the W-2
// amount verification report, on one employer of seven employees (one with
// two W-2s, one without a department) and a second employer.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "shell/ScreenColor.h"
#include "support/QueryLog.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "w2/entry/EmployeeScreen.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/listings/EmployeeReports.h"
#include "w2/listings/EmployerListing.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::w2;
namespace mb = tw::ui::mb;

namespace {

// Flattens a page into its texts in the order they were printed, so tests address items by
// position. With `count` at -1, mid() returns everything from `from` to the end.
QStringList texts(const print::PrintPage& page, int from = 0, int count = -1) {
    QStringList out;
    for (const auto& it : page.items) out << it.text;
    return out.mid(from, count);
}
// The page must hold at least one item, since back() on an empty vector is undefined.
const print::PrintItem& last(const print::PrintPage& page) { return page.items.back(); }

// Each test gets its own temporary program folder and database, and every print job goes into
// `jobs` instead of to a printer. Tests drive the real screens: they set the option buttons, call
// DMWin1_Click() and read the captured items.
class W2Listings : public ::testing::Test {
protected:
    // The folder is prepared before the database in it is opened, and the sink is swapped before
    // any screen can print. The old sink is kept for TearDown.
    void SetUp() override {
        app::prepareProgramFolder(folder.path());
        oldSink_ = print::PrintOutput::captureSink();
        print::PrintOutput::setCaptureSink([this](const print::PrintJob& j) { jobs.push_back(j); });
        app::registerScreens();
        db = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"));
        // Employer 1 fills nearly every column the listing prints. The blanks after ACME TOOLS are
        // deliberate, as the listing is expected to trim them. IdType '1' makes the tax id print
        // as an EIN, 12-3456789.
        db->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, EmployerName2, IdType, Pyr_Taxid, TypePayer, "
                    "Country, AddressLine1, AddressLine2, City, State, EmployerZipCode, EmployerZipCodeExt, StateId, "
                    "EstabNo, ContactName, ContactPhone) VALUES (1, 'ACME TOOLS  ', '', '1', '123456789', 'R', 'Y', "
                    "'SUITE 4', '2 ELM ST', 'BOSTON', 'MA', '02101', '1234', 'MA1234', '', 'ANN LEE', '6175551212')");
        // IdType '2' makes the same kind of nine digits print as an SSN, 987-65-4321.
        employer(2, "BETA SHOP", "2", "987654321");
        // Seven employees; CLARK has two W-2s, NOVAK no department at all.
        struct Person {
            // A null `dept` is stored as SQL NULL, not as empty text, so NOVAK covers the sort
            // order and the department filter for a missing value. The numbers run in a different
            // order from the names, SSNs and departments, so each sort order is told apart by its
            // result.
            int no;
            const char *first, *last, *ssn, *dept;
        } people[] = {{10, "JOHN", "BAKER", "111223333", "ADMIN"}, {11, "PAUL", "CLARK", "333445555", "SALES"},
                      {12, "MARY", "ADAMS", "222334444", "ADMIN"}, {13, "NED", "NOVAK", "777889999", nullptr},
                      {14, "EVE", "EVANS", "555667777", "SALES"},  {15, "DAN", "DAVIS", "444556666", "ADMIN"},
                      {16, "FAY", "FOX", "666778888", "SHOP"}};
        for (const Person& p : people)
            db->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN, DepartmentNo, "
                        "AddressLine1, City, State, ZipCode) VALUES (?, 1, ?, ?, ?, ?, '9 OAK AVE', 'SALEM', 'MA', '01970')",
                        {Value(qint64(p.no)), Value(p.first), Value(p.last), Value(p.ssn), p.dept ? Value(p.dept) : Value()});
        // Box 1 of each W-2: employee number times 100 (CLARK: 1100 and 50).
        for (int no = 10; no <= 16; ++no) w2(no, Currency::fromLong(no * 100));
        // CLARK's second W-2 makes eight W-2s for seven employees, so a report that mixed up the
        // two counts would be caught. Box 1 adds up to 9100 + 50 = 9150.
        w2(11, Currency::fromLong(50));
    }
    // Screens go first, while the database and the sink they may use still exist, and the events
    // this leaves behind are processed. The sink is restored last, because the fixture's lambda
    // holds `this` and must not outlive the fixture.
    void TearDown() override {
        ui::Forms::unloadAll();
        test::settleEvents();
        print::PrintOutput::setCaptureSink(oldSink_);
    }

    // Sets only the number, name, id type, tax id and payer type. The other columns stay unset,
    // which is how the tests get the blanks of a nearly empty listing block.
    void employer(int no, const char* name, const char* type, const char* tin) {
        db->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer) VALUES (?, ?, ?, ?, 'R')",
                    {Value(qint64(no)), Value(name), Value(type), Value(tin)});
    }
    // SSTax has four decimals on purpose: rounding each W-2 to 1.23 and rounding only the sum give
    // different totals. For eight W-2s that is 9.84 against 9.88.
    void w2(int employeeNo, Currency fedWages) {
        db->Execute("INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, SSTax) VALUES (1, ?, ?, 1.2345)",
                    {Value(qint64(employeeNo)), Value(fedWages)});
    }

    frmEmployersDE& employers() {
        auto& er = ui::Forms::get<frmEmployersDE>();
        er.Show();
        return er;
    }
    frmPrintLists& employerListing() {
        auto& f = ui::Forms::get<frmPrintLists>();
        f.Show();
        return f;
    }
    // Opens the employer screen first, unlike employerListing(), because these reports are about
    // the employer that screen stands on. On a fresh fixture that is employer 1.
    frmPrintEmployees& reports() {
        employers();
        auto& f = ui::Forms::get<frmPrintEmployees>();
        f.Show();
        return f;
    }
    // The texts printed at X `left`, across the pages.
    static QStringList column(const print::PrintJob& job, double left) {
        // The positions are compared as exact doubles, so `left` has to be the very value the
        // listing uses. Anything else printed at the same X, such as a total line, is returned as
        // well, which is why some callers cut or filter the result.
        QStringList out;
        for (const auto& page : job.pages)
            for (const auto& it : page.items)
                if (it.left == left) out << it.text;
        return out;
    }

    // No leading zeros, so the seventh of March reads 3/7 followed by the year. It is the first
    // item of each page header.
    const QString today = QDate::currentDate().toString(QStringLiteral("M/d/yyyy"));
    // Members are destroyed in reverse order, so `db` is closed before the folder that holds its
    // file is removed. Keep `folder` declared above it.
    test::TempProgramFolder folder;
    test::TempCurrentFolder cwd;
    std::unique_ptr<db::Database> db;
    std::vector<print::PrintJob> jobs;

private:
    print::PrintOutput::CaptureSink oldSink_;
};

// ---- Employer listing ----

TEST_F(W2Listings, EmployerListingBlocksAndOrders) {
    // The color is stored before the screen is first created, so that the screen can pick it up
    // when it loads.
    shell::writeScreenColor(shell::W2ColorFile, 0xC0C0C0);
    frmPrintLists& f = employerListing();
    EXPECT_EQ(f.Caption(), "Print a Listing of Employers");
    EXPECT_EQ(f.BackColor(), 0xC0C0C0u);
    EXPECT_TRUE(f.Option1.Value()) << "alphabetical order at load";
    ASSERT_TRUE(f.DMWin1_Click());
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Print Employers' Listing");
    const print::PrintPage& page = jobs[0].pages.at(0);
    // The header is four items and each employer takes 22 more. The first block therefore starts
    // at item 4, the second at 26 and the closing count at 48.
    EXPECT_EQ(texts(page, 0, 4), QStringList({today, "E M P L O Y E R    L I S T I N G", "Pg: 1", "In Alphabetical Order"}));
    EXPECT_DOUBLE_EQ(page.items[3].left, 3.2);
    EXPECT_EQ(texts(page, 4, 22),
              QStringList({"Employer No:", "1", "EIN:", "12-3456789", "Kind of Employer:", "R", " ", "ACME TOOLS",
                           "State Id:", "MA1234", " ", "Estab No:", " ", "SUITE 4", "US Addrs:", "Y", "2 ELM ST",
                           " Contact:", "ANN LEE", "BOSTON MA 02101-1234", "Contact Tel#:", "(617) 555-1212"}));
    // The SSN employer with nothing but its name: blanks where it has nothing.
    EXPECT_EQ(texts(page, 26, 22),
              QStringList({"Employer No:", "2", "SSN:", "987-65-4321", "Kind of Employer:", "R", " ", "BETA SHOP",
                           "State Id:", " ", " ", "Estab No:", " ", " ", "US Addrs:", " ", " ", " Contact:", " ", " ",
                           "Contact Tel#:", " "}));
    // Blocks start 1.6 from the top and are 1.4 apart, so the second one stands at 3.0. The count
    // takes the place the third block would have had, at 4.4.
    EXPECT_DOUBLE_EQ(page.items[26].top, 1.6 + 1.4);
    EXPECT_EQ(last(page).text, "*** Total Number of Employers = 2");
    EXPECT_DOUBLE_EQ(last(page).left, 0.5);
    EXPECT_DOUBLE_EQ(last(page).top, 1.6 + 2 * 1.4);

    // These two separate sorting by id type from sorting by number alone. With the type first, the
    // EINs 000000001 and 123456789 precede the SSNs 000000002 and 987654321, giving 3, 1, 4, 2. By
    // number alone it would be 3, 4, 1, 2.
    employer(3, "ZED CO", "1", "000000001");
    employer(4, "ALPHA INC", "2", "000000002");
    const struct {
        ui::OptionButton* option;
        const char* orderLine;
        double x;
        QStringList numbers;
    } orders[] = {{&f.Option1, "In Alphabetical Order", 3.2, {"1", "4", "2", "3"}},
                  {&f.Option2, "In Tax Id Number Order", 3.15, {"3", "1", "4", "2"}},
                  {&f.Option3, "In Order of Entry", 3.4, {"1", "2", "3", "4"}}};
    // Every click appends another job, so the run just made is at the back of `jobs`. The order
    // line's X differs with its text, and the employer numbers at X 1.8 show the order of the
    // blocks.
    for (const auto& o : orders) {
        o.option->setValue(true);
        ASSERT_TRUE(f.DMWin1_Click()) << o.orderLine;
        EXPECT_EQ(jobs.back().pages[0].items[3].text, o.orderLine);
        EXPECT_DOUBLE_EQ(jobs.back().pages[0].items[3].left, o.x);
        EXPECT_EQ(column(jobs.back(), 1.8), o.numbers) << o.orderLine;
    }
}

// Covers the page break at six employers. The header of a page that holds only the count differs
// from the regular one in two details: "Pg:2" at 7.5 against "Pg: 2" at 7.4.
TEST_F(W2Listings, EmployerListingPages) {
    for (int no = 3; no <= 6; ++no) employer(no, qPrintable(QStringLiteral("EMPLOYER %1").arg(no)), "1", qPrintable(QString::number(no)));
    frmPrintLists& f = employerListing();
    // Six employers: page 2 holds the closing header and the count alone.
    ASSERT_TRUE(f.DMWin1_Click());
    // Employers 1 and 2 come from SetUp and four more are added here, which fills page 1 with 4 +
    // 6 x 22 = 136 items. The count no longer fits below them.
    ASSERT_EQ(jobs.back().pages.size(), 2u);
    EXPECT_EQ(jobs.back().pages[0].items.size(), 4u + 6 * 22);
    const print::PrintPage& closing = jobs.back().pages[1];
    EXPECT_EQ(texts(closing), QStringList({today, "E M P L O Y E R    L I S T I N G", "Pg:2", "In Alphabetical Order",
                                           "*** Total Number of Employers = 6"}));
    EXPECT_DOUBLE_EQ(closing.items[2].left, 7.5);
    // With no block on the page, the count moves up to where the first block would start.
    EXPECT_DOUBLE_EQ(last(closing).top, 1.6);
    // Seven: the regular header on page 2, the seventh block and the count below it.
    employer(7, "EMPLOYER 7", "1", "7");
    ASSERT_TRUE(f.DMWin1_Click());
    const print::PrintPage& second = jobs.back().pages.at(1);
    EXPECT_EQ(second.items[2].text, "Pg: 2");
    EXPECT_DOUBLE_EQ(second.items[2].left, 7.4);
    EXPECT_EQ(last(second).text, "*** Total Number of Employers = 7");
    // The seventh block stands at 1.6 and the count one block height below it, 1.6 + 1.4.
    EXPECT_DOUBLE_EQ(last(second).top, 3.0);
}

TEST_F(W2Listings, EmployerListingWithoutEmployersAndItsCloseBox) {
    frmEmployersDE& er = employers();
    // Pressing the button goes through the screen's own path, and the events are then processed
    // before the result is looked up. find() is used instead of get() because get() would load the
    // screen itself and hide a failure to open it.
    er.cmdPrint.Press();
    test::settleEvents();
    auto* f = ui::Forms::find<frmPrintLists>();
    ASSERT_NE(f, nullptr);
    // The employer screen cannot be closed while the listing it opened is up. Closing the listing
    // has to enable the button again, or the user would be stuck on that screen.
    EXPECT_FALSE(er.cmdClose.isEnabled());
    // The window's close box does what Close does.
    f->close();
    // The screen is unloaded by now, so `f` must not be used from here on.
    test::settleEvents();
    EXPECT_EQ(ui::Forms::find<frmPrintLists>(), nullptr);
    EXPECT_TRUE(er.cmdClose.isEnabled());
    EXPECT_TRUE(er.isVisible());

    db->Execute("DELETE FROM Employers");
    frmPrintLists& empty = employerListing();
    test::ScriptedDialogs d;
    // The expected message is scripted before the click that raises it. The run then reports
    // failure and hands no job to the printer, not even an empty page.
    d.message("There is no current record.", mb::OK);
    EXPECT_FALSE(empty.DMWin1_Click());
    EXPECT_TRUE(jobs.empty());
}

// ---- Employee name and address listing ----

TEST_F(W2Listings, EmployeeScreenOpensTheReports) {
    // Walks the whole chain of buttons: employer screen, employee screen, reports. Item 5 of the
    // header shows that the employer reached the report along the way.
    frmEmployersDE& er = employers();
    er.cmdZoom.Press();
    test::settleEvents();
    auto* ee = ui::Forms::find<frmEmployeesDE>();
    ASSERT_NE(ee, nullptr);
    ASSERT_TRUE(ee->cmdPrintEmployees.isEnabled());
    ee->cmdPrintEmployees.Press();
    test::settleEvents();
    auto* f = ui::Forms::find<frmPrintEmployees>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(ee->isVisible()) << "the employee screen stays beneath";
    ASSERT_TRUE(f->DMWin1_Click());
    EXPECT_EQ(jobs.back().pages[0].items[5].text, "Employer No: 1");
    // Called directly, this unloads the screen before it returns, so no events need to be
    // processed before the check.
    f->cmdClose_Click();
    EXPECT_EQ(ui::Forms::find<frmPrintEmployees>(), nullptr);
}

TEST_F(W2Listings, EmployeeListingPagesAndTexts) {
    // MARY ADAMS is first in alphabetical order, so her full block directly follows the nine
    // header items. The blanks after 'MA-1' check trimming, and StatEmp = 1 has to come out as an
    // X.
    db->Execute("UPDATE Employees SET MiddleName = 'Q', Suffix = 'JR', ZipCodeExtension = '6789', StatEmp = 1, "
                "Box16AState = 'MA', Box16A_STID = 'MA-1  ', Box19ALocalName = 'SALEM' WHERE EmployeeNo = 12");
    // Without values: suffix, names and SSN read as empty.
    db->Execute("UPDATE Employees SET Suffix = NULL, SSN = NULL, FirstName = NULL WHERE EmployeeNo = 13");
    frmPrintEmployees& f = reports();
    EXPECT_EQ(f.Caption(), "Employee Data Verification Reports");
    ASSERT_TRUE(f.DMWin1_Click());
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintJob& job = jobs[0];
    EXPECT_EQ(job.title, "Print Employees' Data Verification Report");
    ASSERT_EQ(job.pages.size(), 2u);
    const print::PrintPage& page = job.pages[0];
    // Nine header items come before the first block and each employee takes 25. Page 1 therefore
    // holds 9 + 4 x 25 = 109 items.
    EXPECT_EQ(texts(page, 0, 9),
              QStringList({today, "E M P L O Y E R / E M P L O Y E E", "Pg:1",
                           "D A T A  V E R I F I C A T I O N  R E P O R T", "In Alphabetical Order", "Employer No: 1",
                           "ACME TOOLS", "EIN: 12-3456789", QString(75, '-')}));
    EXPECT_DOUBLE_EQ(page.items[4].left, 3.5);
    EXPECT_EQ(texts(page, 9, 25),
              QStringList({"MARY Q ADAMS JR", "SSN: 222-33-4444", "Dept: ADMIN", "9 OAK AVE", " ",
                           "SALEM MA 01970 - 6789", " ", " ", "Stat Emp:", "X", "Ret.Plan:", " ", " Sick Pay:", " ", " ",
                           " ", "Box 15:  State  Employer ID   Locality ", "(A)", "MA", "MA-1", "SALEM", "(B)", " ", " ",
                           " "}));
    // The cut at seven drops the total line, which is printed at the same X. NOVAK keeps the blank
    // that separates the names even though the first name is NULL.
    EXPECT_EQ(column(job, 0.6).mid(0, 7),
              QStringList({"MARY Q ADAMS JR", "JOHN BAKER", "PAUL CLARK", "DAN DAVIS", "EVE EVANS", "FAY FOX", " NOVAK"}));
    // NOVAK is the third block of page 2, so two blocks of 25 and the name item are skipped. A
    // NULL SSN still prints the two dashes of its format.
    EXPECT_EQ(texts(job.pages[1], 9 + 2 * 25 + 1, 2), QStringList({"SSN: --", "Dept: "}));
    EXPECT_EQ(page.items.size(), 9u + 4 * 25);
    // Seven employees, four a page: the count below the third block of page 2.
    EXPECT_EQ(last(job.pages[1]).text, "***** Total Number of Employees for this Employer = 7 *****");
    EXPECT_DOUBLE_EQ(last(job.pages[1]).top, 2.2 + 3 * 2.2);

    // An SSN employer is labelled as one; the order lines and their places.
    db->Execute("UPDATE Employers SET IdType = '2' WHERE EmployerNo = 1");
    // The open screen still holds the row as it was before the update. Without the refresh the
    // report header would go on using the old id type.
    employers().datEmployers.Refresh();
    // NULL sorts before any value in SQLite, so NOVAK leads both by SSN, which was set to NULL
    // above, and by department. In order of entry BAKER leads with the lowest employee number, 10.
    const struct {
        ui::OptionButton* option;
        const char* orderLine;
        double x;
        const char* first;
    } orders[] = {{&f.Option2, "In Social Security Number Order", 2.9, " NOVAK"},
                  {&f.Option3, "In Order of Entry", 3.5, "JOHN BAKER"},
                  {&f.Option6, "In Order by Department, by Name", 2.8, " NOVAK"}};
    for (const auto& o : orders) {
        o.option->setValue(true);
        ASSERT_TRUE(f.DMWin1_Click()) << o.orderLine;
        const print::PrintPage& p = jobs.back().pages[0];
        EXPECT_EQ(p.items[4].text, o.orderLine);
        EXPECT_DOUBLE_EQ(p.items[4].left, o.x);
        EXPECT_EQ(p.items[7].text, "SSN: 123-45-6789");
        EXPECT_EQ(p.items[9].text, o.first) << o.orderLine;
    }
}

TEST_F(W2Listings, OneDepartmentLeavesOutEmployeesWithoutOne) {
    frmPrintEmployees& f = reports();
    test::ScriptedDialogs d;
    // Choosing one department enables the field, and running with the field still empty is refused
    // with a message before anything prints.
    f.Option8.setValue(true);
    EXPECT_TRUE(f.MaskEdBox1.isEnabled());
    d.message("Please specify a Department No. or Name.", mb::OK);
    EXPECT_FALSE(f.DMWin1_Click());
    EXPECT_TRUE(jobs.empty());

    f.MaskEdBox1.setText("admin");
    // The field turns the input into capitals, so "admin" finds the stored ADMIN.
    EXPECT_EQ(f.MaskEdBox1.ClipText(), "ADMIN");
    ASSERT_TRUE(f.DMWin1_Click());
    // NOVAK's NULL department matches no entered value, and the total counts only the employees
    // printed.
    EXPECT_EQ(column(jobs.back(), 0.6),
              QStringList({"MARY ADAMS", "JOHN BAKER", "DAN DAVIS",
                           "***** Total Number of Employees for this Employer = 3 *****"}));
    // Switching to the amount report keeps the chosen department.
    f.Option5.setValue(true);
    ASSERT_TRUE(f.DMWin1_Click());
    // Three W-2s fill page 1; the totals open page 2: ADAMS, BAKER, DAVIS only.
    ASSERT_EQ(jobs.back().pages.size(), 2u);
    const print::PrintPage& closing = jobs.back().pages[1];
    // Page 2 has nine header items and then the totals block, so offsets 4 and 30 within the block
    // are items 13 and 39.
    EXPECT_EQ(closing.items.at(9 + 4).text, "Total Number of Employees = 3");
    EXPECT_EQ(closing.items.at(9 + 30).text, "3700.00") << "1200 + 1000 + 1500";

    // All departments again: the field is emptied and every employee prints.
    f.Option7.setValue(true);
    // Going back to all departments must clear the text as well as disable the field, or a hidden
    // value could still narrow the next run.
    EXPECT_FALSE(f.MaskEdBox1.isEnabled());
    EXPECT_EQ(f.MaskEdBox1.ClipText(), "");
    EXPECT_EQ(f.selectedDepartment(), "");
}

// ---- W-2 amount verification report ----

TEST_F(W2Listings, AmountReportPagesAndTotals) {
    // The pages hold 3, 3 and 2 W-2s, which leaves the third place of page 3 for the totals.
    frmPrintEmployees& f = reports();
    f.Option5.setValue(true);
    f.Option3.setValue(true);
    ASSERT_TRUE(f.DMWin1_Click());
    const print::PrintJob& job = jobs.back();
    // Eight W-2s three a page; the totals in the third place of page 3.
    ASSERT_EQ(job.pages.size(), 3u);
    // A block is 60 items. The second and third on a page have a dashed line before them, which
    // makes them 61, so a full page is 9 + 60 + 2 x 61 = 191 items.
    EXPECT_EQ(job.pages[0].items.size(), 9u + 60 + 2 * 61);
    EXPECT_EQ(texts(job.pages[0], 0, 9),
              QStringList({today, "E M P L O Y E R / E M P L O Y E E", "Pg:1",
                           "D A T A  V E R I F I C A T I O N  R E P O R T", "In Order of Entry", "Employer No: 1",
                           "ACME TOOLS", "EIN: 12-3456789", QString(75, '-')}));
    // CLARK's two W-2s in consecutive places, each with his own items.
    EXPECT_EQ(column(job, 0.6).filter(QRegularExpression("^[A-Z]")).mid(0, 3), QStringList({"JOHN               BAKER", "PAUL               CLARK",
                                                        "PAUL               CLARK"}));
    const print::PrintPage& page3 = job.pages[2];
    // The totals block has the same 60 items as a W-2 block and ends the page, so it is found by
    // counting back from the end. The item just before it is the dashed line.
    const size_t totals = page3.items.size() - 60;
    EXPECT_EQ(page3.items[totals - 1].text, QString(75, '-'));
    EXPECT_DOUBLE_EQ(page3.items[totals - 1].top, 7.58);
    // Places on a page are 3.0 apart starting at 1.8, so the third one is at 7.8.
    EXPECT_DOUBLE_EQ(page3.items[totals].top, 7.8);
    EXPECT_EQ(page3.items[totals].text, QString(14, ' ') + "**************  Report Totals  **************");
    // CLARK counts once as an employee and twice as a W-2.
    EXPECT_EQ(page3.items[totals + 4].text, "Total Number of Employees = 7");
    EXPECT_EQ(page3.items[totals + 5].text, "Total Number of W-2s = 8");
    // Box 1: 1000 + 1100 + 1200 + ... + 1600 + 50; box 4 rounded to cents per W-2.
    EXPECT_EQ(page3.items[totals + 30].text, "9150.00");
    // Rounding only the sum would give 8 x 1.2345 = 9.876, printed as 9.88. The total must equal
    // the sum of the amounts as printed.
    EXPECT_EQ(page3.items[totals + 33].text, "9.84") << "8 x 1.23";
    EXPECT_EQ(page3.items[totals + 43].text, "(14a)");
    EXPECT_EQ(page3.items[totals + 46].text, "(14b) ");

    // A W-2 entered after the screen opened is in the next run and its totals.
    w2(16, Currency::fromLong(1));
    ASSERT_TRUE(f.DMWin1_Click());
    // Nine W-2s fill three pages exactly, so the totals open page 4. As the first block there they
    // have no dashed line before them.
    ASSERT_EQ(jobs.back().pages.size(), 4u);
    const print::PrintPage& page4 = jobs.back().pages[3];
    EXPECT_EQ(page4.items[2].text, "Pg:4");
    EXPECT_EQ(page4.items.size(), 9u + 60);
    EXPECT_EQ(page4.items[9 + 5].text, "Total Number of W-2s = 9");
    EXPECT_EQ(page4.items[9 + 30].text, "9151.00");
}

TEST_F(W2Listings, AmountReportStopsOnAnAmountWithoutValue) {
    // SetUp never sets FITWH and the reports still run, so a column left out of the insert does
    // not count as NULL. Only this explicit NULL stops the report.
    db->Execute("UPDATE W2Dollars SET FITWH = NULL WHERE EmployeeNo = 14");
    frmPrintEmployees& f = reports();
    f.Option5.setValue(true);
    test::ScriptedDialogs d;
    d.message("Error # 94 Invalid use of Null", mb::OK, "Print W-2 Dollars Data Verification Report");
    EXPECT_FALSE(f.DMWin1_Click());
    // EVANS has the sixth W-2 in alphabetical order, so a full page was already composed when the
    // error came up. None of it may be printed.
    EXPECT_TRUE(jobs.empty());
    // Employees without W-2s: page 1 holds the header and the totals alone.
    db->Execute("DELETE FROM W2Dollars");
    ASSERT_TRUE(f.DMWin1_Click());
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const print::PrintPage& page = jobs[0].pages[0];
    ASSERT_EQ(page.items.size(), 9u + 60);
    EXPECT_DOUBLE_EQ(page.items[9].top, 1.8);
    // Only employees with a W-2 are counted, so all seven drop out. A zero total prints as a
    // blank, not as 0.00, while labels such as "(14a)" stay.
    EXPECT_EQ(page.items[9 + 4].text, "Total Number of Employees = 0");
    EXPECT_EQ(page.items[9 + 30].text, " ");
    EXPECT_EQ(page.items[9 + 43].text, "(14a)");
    // An employer without employees: nothing to report.
    jobs.clear();
    db->Execute("DELETE FROM Employees");
    d.message("There is no current record.", mb::OK);
    // Having no employees is treated differently from having no W-2s: the run ends with a message
    // and not with a page of empty totals.
    EXPECT_FALSE(f.DMWin1_Click());
    EXPECT_TRUE(jobs.empty());
}

// 32,767 is the largest 16-bit signed integer. 40,000 W-2s go past it, so a counter of that size
// would overflow here.
TEST_F(W2Listings, AmountReportOfMoreThan32767W2sCountsAndTotalsThemAll) {
    // 40,000 employees of the employer with one W-2 each, stored in one transaction.
    db->connection().exec(QStringLiteral(
        "BEGIN; DELETE FROM W2Dollars; DELETE FROM Employees;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
        "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN) "
        "SELECT 100000 + i, 1, 'EMPLOYEE', printf('E%05d', i), printf('%09d', 100000000 + i) FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
        "INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, SSTax) SELECT 1, 100000 + i, 1000 + i % 7, 1.2345 FROM n;"
        "COMMIT;"));
    // Only the page count and the last page are kept of the long job.
    size_t pages = 0;
    print::PrintPage lastPage;
    // Replaces the fixture's sink, so `jobs` stays empty and the long job is not copied. The
    // lambda refers to locals of this test, so nothing may print after the test returns.
    print::PrintOutput::setCaptureSink([&](const print::PrintJob& j) {
        pages = j.pages.size();
        lastPage = j.pages.back();
    });
    frmPrintEmployees& f = reports();
    f.Option5.setValue(true);
    // Order of entry puts the employee generated last, E40000, on the last page.
    f.Option3.setValue(true);
    test::ScriptedDialogs noMessage;
    ASSERT_TRUE(f.DMWin1_Click());
    // Three W-2s a page: 13,333 full pages, then the last W-2 and the totals.
    EXPECT_EQ(pages, 13334u);
    // 40,000 is 3 x 13,333 + 1, so the last page holds the header, one W-2, the dashed line and
    // the totals.
    ASSERT_EQ(lastPage.items.size(), 9u + 60 + 1 + 60);
    EXPECT_EQ(lastPage.items[2].text, "Pg:13334");
    EXPECT_EQ(lastPage.items[9].text, "EMPLOYEE           E40000");
    const size_t totals = 9 + 60 + 1;
    EXPECT_EQ(lastPage.items[totals + 4].text, "Total Number of Employees = 40000");
    EXPECT_EQ(lastPage.items[totals + 5].text, "Total Number of W-2s = 40000");
    // Box 1: the sum of 1000 + i mod 7; box 4: 1.23 on each W-2.
    EXPECT_EQ(lastPage.items[totals + 30].text, "40119997.00");
    // 40,000 x 1.23. Without rounding each W-2 the total would be 49,380.00.
    EXPECT_EQ(lastPage.items[totals + 33].text, "49200.00");
}

// ---- What the report screens read ----

TEST_F(W2Listings, ReportScreensReadOnlyTheRowsARunPrintsWhenItRuns) {
    // Another employer's employee and W-2, which no report of employer 1 reads.
    db->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN, DepartmentNo) "
                "VALUES (20, 2, 'ZOE', 'ZANE', '888990000', 'ADMIN')");
    // ZANE shares the department name ADMIN with employees of employer 1. A query that filtered by
    // department but not by employer would read a fourth row in the ADMIN run.
    db->Execute("INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages) VALUES (2, 20, 5)");
    // Opened before the log starts, so the reads of the employer screen itself are not counted.
    employers();
    test::QueryLog log(folder.file("zevudu.mdb"));
    auto& f = ui::Forms::get<frmPrintEmployees>();
    f.Show();
    auto& lists = employerListing();
    EXPECT_TRUE(log.reading("Employers").empty()) << "opening reads nothing";
    EXPECT_TRUE(log.reading("Employees").empty());
    EXPECT_TRUE(log.reading("W2Dollars").empty());

    // Each run reads the rows it prints, once: the employer's 7 employees, their 8 W-2s,
    // and for one department only its employees and their W-2s. The amount
    // report reads each employee's W-2s when it comes to the employee, one
    // query each, so that it holds one employee's at a time, after one that
    // finds no W-2 standing under another employer than its employee's.
    const struct {
        ui::OptionButton* report;
        const char* department;
        qint64 employees, w2s;
    } runs[] = {{&f.Option4, nullptr, 7, 0}, {&f.Option5, nullptr, 7, 8}, {&f.Option5, "ADMIN", 3, 3}};
    for (const auto& r : runs) {
        // Cleared for each run, so the counts belong to that run alone.
        log.clear();
        r.report->setValue(true);
        if (r.department) {
            // The department is chosen before the text is entered, because the field is enabled
            // only under that choice.
            f.Option8.setValue(true);
            f.MaskEdBox1.setText(r.department);
        }
        ASSERT_TRUE(f.DMWin1_Click());
        EXPECT_EQ(log.rowsFrom("Employees"), r.employees) << r.department;
        EXPECT_EQ(log.rowsFrom("W2Dollars"), r.w2s) << r.department;
        // This counts queries where the checks above count rows. Seven employees make 7 + 1 = 8
        // queries, and CLARK's two W-2s come from one of them. The three of ADMIN make 4, and the
        // name and address listing makes none.
        EXPECT_EQ(qint64(log.reading("W2Dollars").size()), r.w2s ? r.employees + 1 : 0) << r.department;
    }
    log.clear();
    ASSERT_TRUE(lists.DMWin1_Click());
    EXPECT_EQ(log.reading("Employers").size(), 1u);
    EXPECT_EQ(log.rowsFrom("Employers"), 2);
}

// Calls the block and totals functions directly with hand-made rows, without a database or screen,
// so each text can be checked by its field number.
TEST(W2AmountReport, BlockTexts) {
    EmployeeRow e;
    e.firstName = "MARY";
    e.lastName = "ADAMS";
    e.ssn = "222334444";
    W2AmountRow w;
    w.fedWages = Currency::parse("0.5");
    w.ssTax = Currency::parse("12.3467");
    w.nonQualPlans = Currency::parse("75");
    w.sec457 = true;
    // Covers a one-letter code with a trailing blank, two two-letter codes and a zero amount.
    // Codes keep a width of two, so D prints as "D  100.00" with two blanks and DD as "DD 50.00"
    // with one.
    w.box12 = {Box12Entry{"D ", Currency::fromLong(100)}, Box12Entry{"DD", Currency::fromLong(50)},
               Box12Entry{"AA", Currency::fromLong(10)}, Box12Entry{"C", Currency::fromLong(0)}};
    w.box14Description = {"", "SDI", "UNION", ""};
    w.box14Amount = {Currency::parse("2.5"), Currency(), Currency::fromLong(7), Currency()};
    w.lineA.stateId = "1234567890123  ";
    w.lineB.stateId = "123456789012";
    const printing::ListingBlock b = amountBlock(e, w);
    ASSERT_EQ(b.size(), 60u);
    // Field numbers start at 1 and the vector at 0. Field 31 here is therefore the same item as
    // `totals + 30` in the tests above.
    auto text = [&b](int field) { return b[size_t(field - 1)].text.toString(); };
    EXPECT_EQ(text(1), "MARY               ADAMS");
    EXPECT_EQ(text(2), "SSN: 222-33-4444");
    EXPECT_EQ(text(3), "Dept: ");
    // Amounts below one print without a leading zero.
    EXPECT_EQ(text(31), ".50");
    EXPECT_EQ(text(34), "12.35");
    // The "G" in front of the amount goes with `sec457` being set.
    EXPECT_EQ(text(41), "G 75.00");
    EXPECT_EQ(text(42), "D  100.00");
    EXPECT_EQ(text(45), "DD 50.00");
    EXPECT_EQ(text(51), "") << "a zero box 12 amount leaves the line blank";
    // Box 14: an amount without a description still prints.
    EXPECT_EQ(text(44), "(14a) 2.50");
    // The opposite case to (14a): a description without an amount prints alone.
    EXPECT_EQ(text(47), "(14b) SDI");
    EXPECT_EQ(text(50), "(14c) UNION 7.00");
    EXPECT_EQ(text(52), "");
    EXPECT_DOUBLE_EQ(b[43].fontSize, 11.5);
    // A state id over 12 characters prints smaller.
    EXPECT_EQ(text(20), "1234567890123");
    // The length counts after trimming, so the 13 characters of line A get size 10. The 12 of line
    // B stay within the limit and keep 0.
    EXPECT_DOUBLE_EQ(b[19].fontSize, 10);
    EXPECT_DOUBLE_EQ(b[23].fontSize, 0);

    // Deferred compensation: D, E, F, G, H, S, Y, AA, BB and EE exactly.
    AmountTotals t;
    t.add(w);
    // Counts D with 100 and AA with 10. DD's 50 is left out although the code starts with D, and
    // the blank after D does not keep it from matching.
    EXPECT_EQ(t.sums.slot[13], Currency::fromLong(110));
    // The totals add 12.3467 already rounded to cents.
    EXPECT_EQ(t.sums.slot[4], Currency::parse("12.35"));
    W2AmountRow codes;
    const char* counted[] = {"E", "F", "G", "H", "S", "Y", "BB", "EE"};
    // FF, GG and HH start with letters that count on their own, so the whole code has to be
    // compared, and "d" shows that case matters.
    const char* notCounted[] = {"FF", "GG", "HH", "DD", "d", "A", "", "C"};
    for (const char* c : counted) {
        codes.box12[0] = {c, Currency::fromLong(1)};
        // Fresh sums for each code, so an earlier code cannot leave an amount in the slot.
        w2::W2Totals sums;
        sums.add(codes);
        EXPECT_EQ(sums.slot[13], Currency::fromLong(1)) << c;
    }
    for (const char* c : notCounted) {
        codes.box12[0] = {c, Currency::fromLong(1)};
        w2::W2Totals sums;
        sums.add(codes);
        EXPECT_EQ(sums.slot[13], Currency()) << c;
    }
}

TEST(W2AmountReport, NameLines) {
    auto name = [](const char* first, const char* middle, const char* last, const char* suffix) {
        EmployeeRow e;
        e.firstName = first;
        e.middleName = middle;
        e.lastName = last;
        e.suffix = suffix;
        return amountReportName(e);
    };
    // The last name starts at column 20: first and middle name are padded to 16 and followed by
    // three blanks. "JOHN Q" has 6 characters, so 13 blanks follow.
    EXPECT_EQ(name("JOHN", "Q", "PUBLIC", "JR"), "JOHN Q" + QString(13, ' ') + "PUBLIC JR");
    EXPECT_EQ(name("ABCDEFGHIJKLMNO", "", "LAST", ""), "ABCDEFGHIJKLMNO    LAST") << "15 characters padded to 16";
    EXPECT_EQ(name("ABCDEFGHIJKLMNO", "P", "LAST", ""), "ABCDEFGHIJKLMNO P LAST") << "17 characters: one blank";
    // With the fill the line would be 19 + 20 + 1 + 3 = 43 characters. With single blanks it is
    // exactly 40, which still fits.
    EXPECT_EQ(name("ABCDEFGHIJKLMNO", "", "ABCDEFGHIJKLMNOPQRST", "III"),
              "ABCDEFGHIJKLMNO ABCDEFGHIJKLMNOPQRST III")
        << "over 40: the fill goes";
    // Single blanks alone leave 47 characters here, so the middle name is dropped too, which
    // brings the line to 40.
    EXPECT_EQ(name("ABCDEFGHIJKLMNO", "MIDDLE", "ABCDEFGHIJKLMNOPQRST", "III"),
              "ABCDEFGHIJKLMNO ABCDEFGHIJKLMNOPQRST III")
        << "then the middle name";
    // There is no middle name to drop and the line still has 42 characters, so the first name
    // shrinks to its initial. The empty middle initial keeps its place, hence the two blanks after
    // "A".
    EXPECT_EQ(name("ABCDEFGHIJKLMNOP", "", "ABCDEFGHIJKLMNOPQRST", "IIII"), "A  ABCDEFGHIJKLMNOPQRST IIII")
        << "then the initials";
}

}  // namespace
