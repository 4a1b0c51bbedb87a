// Every print job of both W-2 print screens, item for item, against the jobs
// recorded in w2_print_jobs.golden: each copy of the W-2 on screen, each copy
// of every W-2 of the employer, and their Employer's Dollar Totals pages.
//
// A layout change that is meant shows up here as a difference; write the new
// jobs with TW_WRITE_GOLDEN=1 and review the file's diff before committing it.
#include "W2PrintFixture.h"
#include "support/ScriptedDialogs.h"
#include "w2/entry/EmployeeScreen.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/entry/W2DollarsScreen.h"
#include "w2/print/W2PrintScreens.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::w2;

namespace {

QString num(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

// One line per page and per item, every recorded value written out exactly.
QString jobText(const QString& run, const print::PrintJob& job) {
    QString out = QStringLiteral("job %1: %2\n").arg(run, job.title);
    for (const print::PrintPage& p : job.pages) {
        out += QStringLiteral(" page \"%1\" template \"%2\" picture \"%3\" items %4\n")
                   .arg(p.name, p.templateFile, p.picture)
                   .arg(p.items.size());
        for (const print::PrintItem& it : p.items)
            out += QStringLiteral("  %1 %2 w%3 a%4 %5 %6%7 \"%8\"\n")
                       .arg(num(it.left), num(it.top), num(it.width))
                       .arg(it.alignment)
                       .arg(it.fontName, num(it.fontSize), it.bold ? QStringLiteral(" bold") : QString(), it.text);
    }
    return out;
}

// Beside this source file; a relative source name is relative to the build
// folder, where the test program lies.
QString goldenPath() {
    const QString source = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(__FILE__));
    return QFileInfo(source).dir().filePath(QStringLiteral("w2_print_jobs.golden"));
}

class W2PrintGolden : public test::W2PrintFixture {
protected:
    void SetUp() override {
        test::W2PrintFixture::SetUp();
        // New Jersey plan numbers on CLARK's W-2, so the plan-number boxes print too.
        auto db = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"));
        db->Execute("UPDATE Employers SET DIPP_No = '12345678', FLIPP_No = '87654321', EmployerName2 = 'EAST DIVISION'");
        db->Execute("UPDATE W2Dollars SET Box16AState = 'NJ', Box20A = 40, Box21A = 4.25, Box19ALocalName = 'NEWARK', "
                    "Box14Desc2 = 'UNION', Box14Amt2 = 12 WHERE EmployeeNo = 12");
        db->Execute("UPDATE W2Dollars SET Box13Desc2 = 'AA', Box13Amt2 = 75.5, NonQualPlans = 90, Sec457 = True "
                    "WHERE EmployeeNo = 10");
    }

    // Appends the one job the last click printed.
    void record(const QString& run) {
        ASSERT_EQ(jobs.size(), 1u) << run.toStdString();
        text += jobText(run, jobs[0]);
        jobs.clear();
    }

    void noControlNumber(test::ScriptedDialogs& d) { d.message("print a Control No.", ui::mb::No, "Include Control No."); }
    void controlNumber(test::ScriptedDialogs& d, const char* no) {
        d.message("print a Control No.", ui::mb::Yes, "Include Control No.").input("six digit", no, "Specify the Control No.");
    }
    void blackAndWhite(test::ScriptedDialogs& d, bool yes) {
        d.message("Black and White version of Form W-2 Copy A", yes ? ui::mb::Yes : ui::mb::No,
                  "Print Black and White Copy A or Use Red Forms?");
    }
    void allDepartments(test::ScriptedDialogs& d) {
        d.message("for all Departments", ui::mb::Yes, "Print Form W-2 for all Departments or Specify One Department");
    }

    QString text;
};

TEST_F(W2PrintGolden, EveryCopyOfBothScreensPrintsTheRecordedJobs) {
    test::ScriptedDialogs d;
    auto& er = ui::Forms::get<frmEmployersDE>();
    er.Show();

    // The W-2 on screen: the employer, its first employee (ADAMS), that one's first W-2.
    er.cmdZoom.Press();
    test::settleEvents();
    auto* ee = ui::Forms::find<frmEmployeesDE>();
    ASSERT_NE(ee, nullptr);
    ee->cmdZoom.Press();
    test::settleEvents();
    auto* wd = ui::Forms::find<frmW2DollarsDE>();
    ASSERT_NE(wd, nullptr);
    wd->cmdPrint.Press();
    test::settleEvents();
    auto* pw = ui::Forms::find<frmPrintW2>();
    ASSERT_NE(pw, nullptr);

    blackAndWhite(d, false);
    noControlNumber(d);
    pw->DMWin4.click();
    record("one employee, red Copy A");
    blackAndWhite(d, true);
    controlNumber(d, "4512");
    pw->DMWin4.click();
    record("one employee, black-and-white Copy A");
    noControlNumber(d);
    pw->DMWin2.click();
    record("one employee, Copy D");
    noControlNumber(d);
    pw->DMWin3.click();
    record("one employee, Copy 1");
    controlNumber(d, "77");
    pw->DMWin5.click();
    record("one employee, Copies 2, B and C");
    wd->cmdClose.Press();
    test::settleEvents();
    ui::Forms::find<frmEmployeesDE>()->cmdClose.Press();
    test::settleEvents();

    // Every W-2 of the employer.
    d.message("This Employer has 4 W-2(s) to be printed.", ui::mb::OK, "Print Form W-2");
    er.cmdPrintW2.Press();
    test::settleEvents();
    auto* pa = ui::Forms::find<frmPrintAllW2>();
    ASSERT_NE(pa, nullptr);
    blackAndWhite(d, false);
    allDepartments(d);
    controlNumber(d, "012345");
    pa->DMWin1.click();
    record("all employees, red Copy A");
    blackAndWhite(d, true);
    allDepartments(d);
    noControlNumber(d);
    pa->DMWin1.click();
    record("all employees, black-and-white Copy A");
    allDepartments(d);
    noControlNumber(d);
    pa->DMWin3.click();
    record("all employees, Copy D");
    d.input("STate code", "ma", "Enter the State to be printed")
        .input("name of the Locality", "", "Enter the name of the Locality to be printed.");
    allDepartments(d);
    noControlNumber(d);
    pa->DMWin4.click();
    record("all employees, Copy 1 for MA");
    allDepartments(d);
    controlNumber(d, "9");
    pa->DMWin6.click();
    record("all employees, Copies 2, B and C");
    EXPECT_TRUE(d.done());

    if (qEnvironmentVariableIsSet("TW_WRITE_GOLDEN")) {
        QFile out(goldenPath());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.toUtf8());
        GTEST_SKIP() << "golden jobs written to " << goldenPath().toStdString();
    }
    QFile in(goldenPath());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << goldenPath().toStdString();
    const QStringList want = QString::fromUtf8(in.readAll()).split('\n');
    const QStringList got = text.split('\n');
    // The first line that differs, with the job it belongs to.
    QString job;
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i) {
        const QString w = i < want.size() ? want[i] : QStringLiteral("<end>");
        const QString g = i < got.size() ? got[i] : QStringLiteral("<end>");
        if (w.startsWith(QLatin1String("job "))) job = w;
        ASSERT_EQ(g.toStdString(), w.toStdString()) << "line " << i + 1 << " of " << job.toStdString();
    }
}

}  // namespace
