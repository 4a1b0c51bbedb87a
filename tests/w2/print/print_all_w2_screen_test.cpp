// The all-employee W-2 print screen: every W-2 of the employer, with the
// department and state filters and the Employer's Dollar Totals page.
#include "W2PrintFixture.h"
#include "platform/ui/Screen.h"
#include "support/ScriptedDialogs.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/listings/EmployeeReports.h"
#include "w2/print/W2PrintScreens.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::w2;

namespace {

// Title of the department question; both answers to it, Yes for all and No for one, are scripted
// against this same title.
const QString kDepartments = QStringLiteral("Print Form W-2 for all Departments or Specify One Department");

// The helpers queue answers for dialogs that the print buttons raise, so a test calls them before
// it clicks. The runs below queue the department answer first and the control number answer after
// it.
class PrintAllW2Screen : public test::W2PrintFixture {
protected:
    // The count is that of the W2Dollars rows in the fixture: two for ADAMS and one each for BAKER
    // and CLARK. It appears in the employer screen's message, so a W-2 added to the fixture
    // changes it here too.
    frmPrintAllW2* open(test::ScriptedDialogs& d) { return openPrintAllW2(d, 4); }
    void allDepartments(test::ScriptedDialogs& d) { d.message("for all Departments", ui::mb::Yes, kDepartments); }
    // Answering No leads to a second dialog that takes the department, so two answers are queued
    // for the one choice.
    void department(test::ScriptedDialogs& d, const char* answer) {
        d.message("for all Departments", ui::mb::No, kDepartments)
            .input("Department No. / Name", answer, "Enter a Department No. or Name");
    }
    void noControlNumber(test::ScriptedDialogs& d) { d.message("print a Control No.", ui::mb::No, "Include Control No."); }
    // The box 1 texts of the W-2s printed, page by page, upper then lower.
    QStringList box1Texts(const print::PrintJob& job, int itemsPerW2 = 54) {
        QStringList out;
        // The last page is left out because it holds the totals. Writing p + 1 < size keeps a job
        // without pages from wrapping the unsigned size below zero. With 108 items on a page,
        // first takes 0 and 54, and field 2 is read at items 1 and 55.
        for (size_t p = 0; p + 1 < job.pages.size(); ++p)
            for (size_t first = 0; first < job.pages[p].items.size(); first += itemsPerW2)
                out << test::fieldItem(job.pages[p], 2, int(first)).text;
        return out;
    }
};

// DMWin3 prints Copy D. Four W-2s at two a sheet fill two pages, ADAMS's pair on the first and
// BAKER above CLARK on the second, and the totals make the third.
TEST_F(PrintAllW2Screen, CopyDPrintsTwoW2sASheetInNameOrderAndTheTotals) {
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = open(d);
    ASSERT_NE(pa, nullptr);
    EXPECT_EQ(pa->Caption(), "Print Form W-2 for this Employer");
    EXPECT_TRUE(test::withoutMinMaxButtons(*pa));
    EXPECT_TRUE(pa->DMWin2.isEnabled());
    EXPECT_TRUE(pa->DMWin5.isEnabled());
    allDepartments(d);
    // Yes to the control number brings a further input for its digits, which then show up as field
    // 53 of a W-2 and as the last item of the totals page.
    d.message("print a Control No.", ui::mb::Yes, "Include Control No.").input("six digit", "012345", "Specify the Control No.");
    pa->DMWin3.click();
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintJob& job = jobs[0];
    EXPECT_EQ(job.title, "Print Employer's Copy D of Form W-2 - 2 Up format");
    // An ASSERT, since the checks below index three pages and would read past the end of a shorter
    // job.
    ASSERT_EQ(job.pages.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(job.pages[p].name, QStringLiteral("Page %1").arg(p + 1));
        EXPECT_EQ(job.pages[p].picture, "frmW2D22.wmf");
    }
    ASSERT_EQ(job.pages[0].items.size(), 108u);
    ASSERT_EQ(job.pages[1].items.size(), 108u);
    // ADAMS (two W-2s), BAKER, CLARK.
    EXPECT_EQ(box1Texts(job), QStringList({"1000.00", "2000.00", "500.50", "300.00"}));
    // The lower W-2 lies 5.5 inches below the upper one, item for item.
    for (int f = 1; f <= 54; ++f) {
        const print::PrintItem& upper = test::fieldItem(job.pages[0], f);
        const print::PrintItem& lower = test::fieldItem(job.pages[0], f, 54);
        // The shift is added in floating point, so it is compared with a tolerance; left and font
        // size are not shifted and must agree as doubles.
        EXPECT_NEAR(lower.top - upper.top, 5.5, 1e-9) << f;
        EXPECT_DOUBLE_EQ(lower.left, upper.left);
        EXPECT_DOUBLE_EQ(lower.fontSize, upper.fontSize);
    }
    EXPECT_NEAR(test::fieldItem(job.pages[0], 2).top, 1.036, 1e-9);
    // 1.036 + 5.5 = 6.536.
    EXPECT_NEAR(test::fieldItem(job.pages[0], 2, 54).top, 6.536, 1e-9);
    EXPECT_EQ(test::fieldItem(job.pages[0], 53).text, "012345");
    // BAKER's is the third W-2 in name order, so it is the upper one of the second page and its
    // fields start at item 0.
    EXPECT_EQ(test::fieldItem(job.pages[1], 34, 0).text, "X") << "BAKER is a statutory employee";

    const print::PrintPage& totals = job.pages[2];
    ASSERT_EQ(totals.items.size(), 54u);
    // The totals page is read by plain zero-based index, not through fieldItem: items[2] is its
    // third item.
    EXPECT_EQ(totals.items[0].text, "X                                Employer's Dollar Totals");
    // 1000 + 2000 + 500.50 + 300 = 3800.50.
    EXPECT_EQ(totals.items[2].text, "3800.50");
    EXPECT_EQ(totals.items[21].text, "Total No. of Records 4");
    EXPECT_EQ(totals.items[27].text, "150.00") << "D 100 and EE 50; DD is no deferred compensation";
    // Each of the four W-2s carries 2.50 of SDI in the first box 14 slot: 4 x 2.50 = 10.00.
    EXPECT_EQ(totals.items[30].text, "(14a) 10.00");
    EXPECT_EQ(totals.items[53].text, "012345");
    // Both data sources are back on their first rows.
    EXPECT_EQ(pa->Data1.Recordset().AbsolutePosition(), 0);
    EXPECT_EQ(pa->Data2.Recordset().AbsolutePosition(), 0);
}

// DMWin1 prints Copy A and DMWin4 prints Copy 1. The runs share one open screen, so jobs is
// cleared before each of them to keep jobs[0] the job just made.
TEST_F(PrintAllW2Screen, CopyAAndCopy1) {
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = open(d);
    ASSERT_NE(pa, nullptr);
    struct Case {
        int blackAndWhite;
        const char* title;
        const char* picture;
        double top;
    } cases[] = {
        {ui::mb::Yes, "Print Form W-2 Federal Copy A - 2 Up format. Using laser generated black & white Copy A.",
         "frmW2a22.wmf", 1.131},
        {ui::mb::No, "Print Form W-2 Federal Copy A - 2 Up format. NOTE: Preprinted red form(s) required.", "", 1.161},
    };
    for (const Case& c : cases) {
        jobs.clear();
        // Copy A has a question of its own, queued ahead of the department and control number
        // answers.
        d.message("Black and White version of Form W-2 Copy A", c.blackAndWhite,
                  "Print Black and White Copy A or Use Red Forms?");
        allDepartments(d);
        noControlNumber(d);
        pa->DMWin1.click();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].title, c.title);
        EXPECT_EQ(jobs[0].pages[0].picture, c.picture);
        EXPECT_EQ(jobs[0].pages[2].picture, c.picture);
        EXPECT_NEAR(test::fieldItem(jobs[0].pages[0], 2).left, 4.75, 1e-9);
        EXPECT_NEAR(test::fieldItem(jobs[0].pages[0], 2).top, c.top, 1e-9);
        EXPECT_NEAR(jobs[0].pages[2].items[0].left, 1.87, 1e-9) << "totals page offset on Copy A";
    }

    // Copy 1 for NY: BAKER's W-2 holds NY on line B, CLARK's on line A.
    jobs.clear();
    // The state is typed in lower case and still matches NY. An empty locality does not narrow the
    // choice: BAKER's YONKERS and CLARK's ALBANY both pass, while ADAMS, with MA on line A and
    // nothing on line B, drops out.
    d.input("STate code", "ny", "Enter the State to be printed").input("name of the Locality", "", "Enter the name of the Locality to be printed.");
    allDepartments(d);
    noControlNumber(d);
    pa->DMWin4.click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Print Form W-2 Copy 1 For State, City or Local Tax Dept. - 2 Up format");
    EXPECT_EQ(box1Texts(jobs[0]), QStringList({"500.50", "300.00"}));
    EXPECT_EQ(jobs[0].pages.back().items[0].text, "                                 Employer's Dollar Totals");
    // BAKER is chosen for NY on line B, yet his line A wages for CT still count here: 500.50 + 300
    // = 800.50.
    EXPECT_EQ(jobs[0].pages.back().items[41].text, "800.50") << "line A totals of both printed W-2s";

    // The locality of line B is enough, though line A's state matches elsewhere.
    jobs.clear();
    // State and locality must match on the same W-2. CLARK has NY too, but with ALBANY, so BAKER
    // alone remains.
    d.input("STate code", "NY", "Enter the State to be printed").input("name of the Locality", "yonkers", "Enter the name of the Locality to be printed.");
    allDepartments(d);
    noControlNumber(d);
    pa->DMWin4.click();
    ASSERT_EQ(jobs.size(), 1u);
    // One W-2 leaves the lower half of the sheet without items; a second set of 54 would have
    // added another text to this list.
    EXPECT_EQ(box1Texts(jobs[0]), QStringList({"500.50"}));

    // No state: nothing prints.
    jobs.clear();
    // No department or control number answer is queued, because the run ends at the missing state
    // before it asks for them.
    d.input("STate code", "", "Enter the State to be printed")
        .message("must be entered. Try again or select Close.", ui::mb::OK, "Error entering the State to be printed");
    pa->DMWin4.click();
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(d.lastInputDefault, "MA") << "the employer's state is offered";
}

// DMWin6 prints the employees' copies. Pages are grouped by W-2, not by copy: Copy 2, B and C for
// BAKER, then the same three for CLARK. The department is typed as admin and matches ADMIN.
TEST_F(PrintAllW2Screen, Copies2BAndCWithADepartment) {
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = open(d);
    ASSERT_NE(pa, nullptr);
    department(d, "admin");
    noControlNumber(d);
    pa->DMWin6.click();
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintJob& job = jobs[0];
    EXPECT_EQ(job.title, "Print Employees' Copies B, C, & 2 of Form W-2 - 2 Up format");
    // BAKER and CLARK of ADMIN: three pages each, then the totals.
    ASSERT_EQ(job.pages.size(), 7u);
    const char* pictures[] = {"frmW2222.wmf", "frmW2B22.wmf", "frmW2C22.wmf"};
    for (int p = 0; p < 6; ++p) {
        // p % 3 walks the three copies, so pages 0 and 3 are the Copy 2 pages on which BAKER and
        // CLARK begin.
        EXPECT_EQ(job.pages[p].picture, pictures[p % 3]);
        EXPECT_EQ(job.pages[p].items.size(), 54u);
    }
    EXPECT_EQ(test::fieldItem(job.pages[0], 2).text, "500.50");
    EXPECT_EQ(test::fieldItem(job.pages[3], 2).text, "300.00");
    // The control number was declined, but its item keeps its place; without it the page would not
    // have 54 items and later fields would shift.
    EXPECT_NEAR(test::fieldItem(job.pages[0], 53).left, 0.7, 1e-9);
    const print::PrintPage& totals = job.pages[6];
    EXPECT_EQ(totals.name, "Page 7");
    EXPECT_EQ(totals.picture, "frmW2222.wmf");
    EXPECT_EQ(totals.items[0].text, "Employer's Dollar Totals");
    EXPECT_EQ(totals.items[2].text, "800.50");
    // Records are W-2s, not printed pages: two here, though six pages carry them.
    EXPECT_EQ(totals.items[21].text, "Total No. of Records 2");
    EXPECT_EQ(totals.items[39].text, "Totals 17A - 21A");
}

// No employee of the fixture is in HR. An empty selection is not treated as an error: the run
// still sends a job, with its totals page numbered 1.
TEST_F(PrintAllW2Screen, ADepartmentWithoutEmployeesPrintsTheTotalsPageAlone) {
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = open(d);
    ASSERT_NE(pa, nullptr);
    department(d, "HR");
    noControlNumber(d);
    pa->DMWin3.click();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_EQ(jobs[0].pages[0].name, "Page 1");
    EXPECT_EQ(jobs[0].pages[0].items[21].text, "Total No. of Records 0");
    // With no W-2 added up, the box 14 total shows its label and no amount, not 0.00.
    EXPECT_EQ(jobs[0].pages[0].items[30].text, "(14a) ");
}

// Each button needs the picture of its own copy, so a different file is removed before each click.
// The second click also shows that a failed run leaves the screen able to start another.
TEST_F(PrintAllW2Screen, AnErrorIsReportedAndNothingPrints) {
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = open(d);
    ASSERT_NE(pa, nullptr);
    QFile::remove(folder.file("frmw2222.svg"));
    allDepartments(d);
    noControlNumber(d);
    d.message("Error # 53 ", ui::mb::OK);
    pa->DMWin6.click();
    QFile::remove(folder.file("frmw2d22.svg"));
    allDepartments(d);
    noControlNumber(d);
    d.message("Error # 53 ", ui::mb::OK);
    pa->DMWin3.click();
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(d.done());
}

TEST_F(PrintAllW2Screen, APrinterThatDoesNotTakeTheJobIsNamedInThePrintErrorMessage) {
    // One printer, whose queue stopped accepting jobs after it was chosen.
    struct Refusing : print::PrinterSystem {
        QStringList printerNames() const override { return {QStringLiteral("Office")}; }
        QString defaultPrinterName() const override { return QStringLiteral("Office"); }
        // An answer of 0 with a text stands for a refused job; the text has to reach the user
        // inside the message expected below.
        print::QueueAnswer submit(const QString&, const QString&, const QString&) override {
            return {0, QStringLiteral("Destination \"Office\" is not accepting jobs.")};
        }
    };
    // Puts the printer system back from a destructor, so it also happens when an ASSERT leaves the
    // test early. The earlier system is installed first and the default selected after it, so that
    // the default is not looked up in Refusing.
    struct Restore {
        std::unique_ptr<print::PrinterSystem> previous;
        ~Restore() {
            print::installPrinterSystem(std::move(previous));
            print::PrintOutput::selectSystemDefault();
        }
    } restore{print::installPrinterSystem(std::make_unique<Refusing>())};
    // The fixture's sink would take the job before it got to a printer, so it is switched off
    // here; TearDown puts back the sink that was set before the fixture.
    print::PrintOutput::setCaptureSink({});
    print::PrintOutput::select(QStringLiteral("Office"));
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = open(d);
    ASSERT_NE(pa, nullptr);
    allDepartments(d);
    noControlNumber(d);
    // What happened and where, without the field the run was at.
    d.message("The printer \"Office\" did not take the print job, nothing was printed: Destination \"Office\" is not "
              "accepting jobs.",
              ui::mb::OK, "Not printed");
    pa->DMWin3.click();
    EXPECT_TRUE(d.done());
    // The scripted text may be just a part of a message, as with "Error # 53 " above. Comparing
    // the whole prompt proves that nothing is added to it.
    EXPECT_EQ(d.lastMessage.prompt,
              "The printer \"Office\" did not take the print job, nothing was printed: Destination \"Office\" is not "
              "accepting jobs.");
}

TEST_F(PrintAllW2Screen, APdfFileThatCannotBeWrittenIsNamedWithTheCause) {
    // The prompt set below holds a reference to the local target, so it must not outlive this
    // test; the destructor clears it on an early return as well.
    struct Restore {
        ~Restore() {
            print::PrintOutput::setSaveAsPrompt({});
            print::PrintOutput::selectSystemDefault();
        }
    } restore;
    print::PrintOutput::setCaptureSink({});
    // Chosen with the sink off, so the run really tries to write the file.
    print::PrintOutput::select(print::PrintOutput::pdfFileChoice());
    // A folder that is not there.
    const QString target = QDir(folder.path()).filePath("gone/W-2 copies.pdf");
    print::PrintOutput::setSaveAsPrompt([&](const QString&) { return target; });
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = open(d);
    ASSERT_NE(pa, nullptr);
    allDepartments(d);
    noControlNumber(d);
    d.message("The PDF file " + QDir::toNativeSeparators(target) + " was not written: ", ui::mb::OK, "Not printed");
    pa->DMWin3.click();
    EXPECT_TRUE(d.done());
    // Neither the case number nor the button's name, which belong to errors inside the run, may
    // show up in a message about the file.
    EXPECT_FALSE(d.lastMessage.prompt.contains("Case")) << d.lastMessage.prompt.toStdString();
    EXPECT_FALSE(d.lastMessage.prompt.contains("DMWin")) << d.lastMessage.prompt.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(PrintAllW2Screen, PrinterSetupChoosesTheOutputOfLaterJobs) {
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = open(d);
    ASSERT_NE(pa, nullptr);
    pa->Show();
    const QString before = print::PrintOutput::selection();
    // -1 stands for Cancel in the printer dialog; other values are positions in the list it
    // offers.
    d.printer(-1);
    pa->cmdSelectPrinter.Press();
    EXPECT_EQ(print::PrintOutput::selection(), before) << "Cancel changes nothing";
    EXPECT_TRUE(d.printerChoices.contains(print::PrintOutput::pdfFileChoice()));
    // The position is looked up in the list the cancelled dialog offered, so the next answer picks
    // the PDF entry wherever it stands among the printers.
    const int pdf = int(d.printerChoices.indexOf(print::PrintOutput::pdfFileChoice()));
    d.printer(pdf);
    pa->cmdSelectPrinter.Press();
    EXPECT_EQ(print::PrintOutput::current(), print::PrintOutput::pdfFileChoice());
    // The selection is held by PrintOutput, not by the screen, so it is reset here to keep it from
    // reaching later tests.
    print::PrintOutput::selectSystemDefault();
}

// One W-2 loses an amount in each round, and the case number in the message tells where the run
// stopped: at the item being drawn or later, when the amount is added to its total.
TEST_F(PrintAllW2Screen, AnAmountWithoutAValueStopsTheRunAtItsCaseAndNothingPrints) {
    struct Case {
        const char* what;
        const char* columns;     // set to no value on BAKER's W-2
        const char* department;  // empty: all departments
        int caseNo;              // 0: the run prints
    } cases[] = {
        {"box 1", "FedWages", "", 2},
        {"box 11", "NonQualPlans", "", 19},
        {"box 12d amount of an unused slot", "Box13Amt4", "", 38},
        {"box 14 beside its description", "Box14Amt1", "", 30},
        {"box 14 without a description, at its total", "Box14Amt2", "", 15},
        {"benefits, at their total", "Benefits", "", 12},
        {"line A local tax", "Box21A", "", 45},
        {"line B state tax", "Box18B", "", 49},
        {"the first item drawn names the case", "Box20B, AdvEIC, Benefits", "", 16},
        {"a W-2 of another department", "FedWages", "SALES", 0},
    };
    for (const Case& c : cases) {
        // Turns the column list into assignments: "Box20B, AdvEIC" with NULL becomes "Box20B =
        // NULL, AdvEIC = NULL". It serves both to remove the values and to fill them again.
        const auto setColumns = [&](const char* value) {
            QStringList set;
            for (const QString& col : QString::fromLatin1(c.columns).split(", ")) set << col + " = " + value;
            db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"))
                ->Execute("UPDATE W2Dollars SET " + set.join(", ") + " WHERE EmployeeNo = 10");
        };
        setColumns("NULL");
        jobs.clear();
        test::ScriptedDialogs d;
        frmPrintAllW2* pa = open(d);
        ASSERT_NE(pa, nullptr);
        if (*c.department) department(d, c.department);
        else allDepartments(d);
        noControlNumber(d);
        if (c.caseNo)
            d.message(QStringLiteral("Error # 94 Invalid use of Null for Case %1 at frmPrintAllW2").arg(c.caseNo), ui::mb::OK);
        pa->DMWin3.click();
        EXPECT_EQ(jobs.size(), c.caseNo ? 0u : 1u) << c.what;
        // The pointer must be back to normal after a stopped run too, not just after one that
        // prints.
        EXPECT_EQ(ui::Screen::MousePointer(), ui::pointer::Default) << c.what;
        EXPECT_TRUE(d.done()) << c.what;
        // Leaves the next round with just its own columns missing. The 0 differs from the
        // fixture's 500.50, which does no harm here because amounts are not compared.
        setColumns("0");
    }
}

}  // namespace

namespace {

// Copies 2, B and C stop at an amount without a value as the other copies do:
// nothing prints, rather than a blank box and a totals page short by it.
TEST_F(PrintAllW2Screen, Copies2BAndCStopAtAnAmountWithoutAValue) {
    // BAKER comes second in name order, so ADAMS's W-2s precede the missing amount, and even they
    // must not print.
    db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"))->Execute("UPDATE W2Dollars SET FedWages = NULL WHERE EmployeeNo = 10");
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = open(d);
    ASSERT_NE(pa, nullptr);
    allDepartments(d);
    noControlNumber(d);
    // DMWin6 words its error as "Case = 2", where the Copy D run says "for Case 2".
    d.message("Error # 94 Invalid use of Null Case = 2 at frmPrintAllW2", ui::mb::OK);
    pa->DMWin6.click();
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(d.done());
}

// The print screens of the employer's W-2s and its reports print the
// employer screen's current employer: they close with that screen.
TEST_F(PrintAllW2Screen, ThePrintScreensCloseWithTheEmployerScreen) {
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = open(d);
    ASSERT_NE(pa, nullptr);
    auto& reports = ui::Forms::get<frmPrintEmployees>();
    reports.Show();
    // Closing the employer screen destroys pa and reports with it, so neither may be used from
    // here on; the checks look the screens up by type instead.
    ASSERT_TRUE(ui::Forms::get<frmEmployersDE>().Unload());
    // Pending events are run first, so that a screen whose closing is still queued is gone before
    // the lookup.
    test::settleEvents();
    EXPECT_EQ(ui::Forms::find<frmPrintAllW2>(), nullptr);
    EXPECT_EQ(ui::Forms::find<frmPrintEmployees>(), nullptr);
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(d.done()) << "no message: " << d.shown.join('\n').toStdString();
}

}  // namespace
