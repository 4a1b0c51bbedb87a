// W-2 print benchmark: Copy D of 5,000 and of 10,000 W-2s of one employer
// (two to a page, then the employer's totals page) printed to a PDF file
// through the all-employee print screen, beside a direct program that reads
// the same rows with sqlite3 and draws the same texts with QPainter on
// QPdfWriter over the same form picture. Each side runs in a process of its
// own; both files must hold the same text on every page.
//
// Beside it the W-2 amount verification report of 5,000 and of 40,000 W-2s
// to a PDF file, whose peak memory and time per page must stay flat; each
// file must hold every W-2, three to a page, and close with the totals of
// them all.
#include "BenchSupport.h"
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/core/Paths.h"
#include "platform/print/PrintOutput.h"
#include "w2/entry/EmployerRules.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/listings/EmployeeReports.h"
#include "w2/print/W2PrintRuns.h"
#include "w2/print/W2PrintScreens.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cmath>
#include <sqlite3.h>

using namespace tw;

using bench::inFolder;
using bench::money;
using bench::centsOf;
using bench::textOf;

namespace {

void fill(const QString& path, int w2s) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray sql = QStringLiteral(
        "BEGIN; DELETE FROM W2Dollars; DELETE FROM Employees; DELETE FROM Employers;"
        "INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, AddressLine1, City, "
        "State, EmployerZipCode) VALUES (1, 'ACME TOOLS', '1', '123456789', 'R', 'Y', '2 ELM ST', 'BOSTON', 'MA', '02101');"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
        "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN, AddressLine1, City, State, ZipCode) "
        "SELECT 1000 + i, 1, 'FIRST' || i, printf('LAST%05d', i), 100000000 + i, '9 OAK AVE', 'SALEM', 'MA', '01970' FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
        "INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, FITWH, SSWages, SSTax, MedicareWages, MedicareTax, "
        "Box13Desc1, Box13Amt1, Box14Desc1, Box14Amt1, Box16AState, Box16A_STID, Box17A, Box18A) "
        "SELECT 1, 1000 + i, (3000000 + 137 * i) / 100.0, 500, (3000000 + 137 * i) / 100.0, 1860, "
        "(3000000 + 137 * i) / 100.0, 435, 'D ', 1200, 'SDI', 25, 'MA', 'MA1234', (3000000 + 137 * i) / 100.0, 900 FROM n;"
        "COMMIT;")
                               .arg(w2s)
                               .toUtf8();
    char* error = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // Without its data the section measures nothing: a miss.
        std::printf("fill: %s: MISSED\n", error);
        ++bench::missed();
    }
    sqlite3_free(error);
    sqlite3_close(db);
}

// Copy D through the all-employee print screen, from reading the rows to the
// written file.
void printCopyD(w2::frmPrintAllW2& screen) {
    screen.Data1.setRecordSource(w2::employeesOfEmployerSql(), {Value(1)});
    screen.Data1.Refresh();
    screen.Data2.setRecordSource(w2::w2DollarsOfEmployerSql(), {Value(1)});
    screen.Data2.Refresh();
    w2::printAllCopy(screen.DMWin3, screen.Data1, screen.Data2, w2::W2Copy::D);
}

bool layerSide(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    bench::startProgramIn(args.value(0), std::make_unique<bench::Answers>());
    ui::Forms::get<w2::frmEmployersDE>().datEmployers.Refresh();
    auto& screen = ui::Forms::get<w2::frmPrintAllW2>();
    const QString pdf = inFolder(args, "w2-engine.pdf");
    QFile::remove(pdf);
    bench::printToPdf(pdf);
    work.time([&] { printCopyD(screen); });
    report << pdf;
    return QFileInfo(pdf).size() > 0;
}

// The same pages drawn by a program of its own: the employer, then each
// employee's W-2 in name order, two to a page, read with sqlite3; the
// totals page summed as the W-2s are drawn.
bool directSide(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    const QString pdfPath = inFolder(args, "w2-direct.pdf");
    bool ok = false;
    work.time([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(inFolder(args, "zevudu.mdb").toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_stmt* er = nullptr;
        sqlite3_prepare_v2(db, "SELECT Pyr_Taxid, EmployerName1, AddressLine1, City, State, EmployerZipCode FROM Employers "
                               "WHERE EmployerNo = 1", -1, &er, nullptr);
        if (sqlite3_step(er) != SQLITE_ROW) return;
        const QString ein = textOf(er, 0).left(2) + '-' + textOf(er, 0).mid(2), name = textOf(er, 1),
                      street = textOf(er, 2), city = textOf(er, 3) + ' ' + textOf(er, 4) + ' ' + textOf(er, 5);
        sqlite3_finalize(er);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT e.SSN, e.FirstName, e.LastName, e.AddressLine1, e.City, e.State, e.ZipCode, "
                               "w.FedWages, w.FITWH, w.SSWages, w.SSTax, w.MedicareWages, w.MedicareTax, w.Box13Desc1, "
                               "w.Box13Amt1, w.Box14Desc1, w.Box14Amt1, w.Box16AState, w.Box16A_STID, w.Box17A, w.Box18A "
                               "FROM Employees e JOIN W2Dollars w ON w.EmployeeNo = e.EmployeeNo WHERE e.EmployerNo = 1 "
                               "ORDER BY e.LastName, e.FirstName, e.MiddleName, e.Suffix, e.SSN",
                           -1, &st, nullptr);
        bench::DirectPdf pdf(pdfPath);
        const QImage form = bench::DirectPdf::picture(inFolder(args, "frmw2d22.svg"));
        constexpr double Big = 11.8, Small = 8.5;
        auto employerLines = [&](double dy, const QString* box) {
            pdf.text(0.6, dy + 1.036, Big, ein);
            pdf.text(4.7, dy + 1.036, Big, box[0], 2, 1.4);
            pdf.text(6.4, dy + 1.036, Big, box[1], 2, 1.4);
            pdf.text(0.6, dy + 1.371, Big, name);
            pdf.text(4.7, dy + 1.371, Big, box[2], 2, 1.4);
            pdf.text(6.4, dy + 1.371, Big, box[3], 2, 1.4);
            pdf.text(0.6, dy + 1.696, Big, street);
            pdf.text(4.7, dy + 1.721, Big, box[4], 2, 1.4);
            pdf.text(6.4, dy + 1.721, Big, box[5], 2, 1.4);
            pdf.text(0.6, dy + 1.996, Big, city);
        };
        qint64 sums[6] = {}, deferred = 0, box14 = 0, stateWages = 0, stateTax = 0, records = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const double dy = records % 2 ? 5.5 : 0;
            if (records % 2 == 0) pdf.page(&form);
            QString box[6];
            for (int k = 0; k < 6; ++k) {
                const qint64 c = centsOf(st, 7 + k);
                sums[k] += c;
                box[k] = money(c);
            }
            employerLines(dy, box);
            const QString ssn = textOf(st, 0), first = textOf(st, 1);
            pdf.text(2.2, dy + 0.706, Big, ssn.left(3) + '-' + ssn.mid(3, 2) + '-' + ssn.mid(5));
            pdf.text(0.6, dy + 2.716, Big, first.leftJustified(16, ' ') + QStringLiteral("   ") + textOf(st, 2), 0, 4.1);
            pdf.text(0.6, dy + 2.864, Big, textOf(st, 3));
            const qint64 code = centsOf(st, 14), sdi = centsOf(st, 16), wages = centsOf(st, 19), tax = centsOf(st, 20);
            pdf.text(6.5, dy + 2.666, Big, textOf(st, 13));
            pdf.text(6.8, dy + 2.666, Big, money(code), 2, 1.0);
            pdf.text(0.6, dy + 3.201, Big, textOf(st, 4) + ' ' + textOf(st, 5) + ' ' + textOf(st, 6));
            pdf.text(4.58, dy + 3.368, Small, textOf(st, 15) + ' ' + money(sdi));
            pdf.text(0.55, dy + 4.226, Big, textOf(st, 17));
            pdf.text(0.9, dy + 4.226, Big, textOf(st, 18));
            pdf.text(2.5, dy + 4.226, Big, money(wages), 2, 1.2);
            pdf.text(3.7, dy + 4.226, Big, money(tax), 2, 1.1);
            // Box 12 code D is deferred compensation.
            if (textOf(st, 13).trimmed() == QLatin1String("D")) deferred += code;
            box14 += sdi;
            stateWages += wages;
            stateTax += tax;
            ++records;
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        pdf.page(&form);
        pdf.text(1.72, 0.646, Big, QStringLiteral("X") + QString(32, ' ') + QStringLiteral("Employer's Dollar Totals"), 0, 6.5);
        QString box[6];
        for (int k = 0; k < 6; ++k) box[k] = money(sums[k]);
        employerLines(-0.02, box);
        pdf.text(0.6, 2.844, Big, QStringLiteral("Total No. of Records %1").arg(records));
        pdf.text(6.5, 2.646, Big, QStringLiteral("Total Def.Comp"));
        pdf.text(6.8, 3.011, Big, money(deferred), 2, 1.0);
        pdf.text(4.58, 3.348, Big, QStringLiteral("(14a) ") + money(box14));
        pdf.text(4.58, 3.515, Big, QStringLiteral("(14b) "));
        pdf.text(4.58, 3.665, Big, QStringLiteral("(14c) "));
        pdf.text(4.58, 3.815, Big, QStringLiteral("(14d) "));
        pdf.text(0.55, 4.206, Big, QStringLiteral("Totals 16A - 19A"));
        pdf.text(2.5, 4.206, Big, money(stateWages), 2, 1.2);
        pdf.text(3.7, 4.206, Big, money(stateTax), 2, 1.1);
        pdf.text(0.55, 4.526, Big, QStringLiteral("Totals 16B - 19B"));
        ok = records > 0;
    });
    report << pdfPath;
    return ok;
}

// The amount verification report of employer 1 in alphabetical order,
// through the report screen, to a PDF file.
bool reportSide(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    bench::startProgramIn(args.value(0), std::make_unique<bench::Answers>());
    auto& employers = ui::Forms::get<w2::frmEmployersDE>();
    employers.Show();
    auto& screen = ui::Forms::get<w2::frmPrintEmployees>();
    screen.Show();
    const QString pdf = inFolder(args, "w2-amount-report.pdf");
    QFile::remove(pdf);
    bench::printToPdf(pdf);
    screen.Option5.setValue(true);
    screen.Option1.setValue(true);
    bool printed = false;
    work.time([&] { printed = screen.DMWin1_Click(); });
    report << pdf;
    return printed;
}

// What a poppler tool prints for `args`; empty when it cannot run.
QString poppler(const char* tool, const QStringList& args) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (path.isEmpty()) return {};
    QProcess p;
    p.start(path, args);
    p.waitForFinished(-1);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// The pages of the report of `w2s` W-2s (not a multiple of three): one for
// every three W-2s, the last closed by the totals of all.
int reportPages(int w2s) { return w2s / 3 + 1; }

// Whether the report of `w2s` W-2s was printed whole.
bool wholeReport(const QString& pdf, int w2s, QString* why) {
    const int pages = reportPages(w2s);
    const QString info = poppler("pdfinfo", {pdf});
    static const QRegularExpression pagesLine(QStringLiteral("Pages:\\s+(\\d+)"));
    const int printed = pagesLine.match(info).captured(1).toInt();
    if (printed != pages) {
        *why = QStringLiteral("%1 pages printed of %2 W-2s, %3 expected").arg(printed).arg(w2s).arg(pages);
        return false;
    }
    const QString last = poppler("pdftotext", {QStringLiteral("-f"), QString::number(pages), QStringLiteral("-l"),
                                               QString::number(pages), pdf, QStringLiteral("-")});
    const QString totals = QStringLiteral("Total Number of W-2s = %1").arg(w2s);
    if (last.contains(totals)) return true;
    *why = QStringLiteral("the last page does not read \"%1\"").arg(totals);
    return false;
}

const bench::SideRegistration layer("w2print-layer", layerSide);
const bench::SideRegistration amountReport("w2report-pdf", reportSide);
const bench::SideRegistration direct("w2print-direct", directSide);

}  // namespace

void benchW2Print() {
    const auto folder = bench::workFolder("w2print");
    if (!folder) return;
    QTemporaryDir& dir = *folder;
    app::prepareProgramFolder(dir.path());
    const QString db = QDir(dir.path()).filePath("zevudu.mdb");
    // Flat: the peak of 10,000 W-2s within a few MB of that of 5,000.
    bench::printRows({"w2print-layer", "w2print-direct", "W-2 Copy D to PDF, %L1 W-2s",
                      "  W-2 Copy D peak growth from 5,000 to %L1 W-2s", {5000, 10000}, 1.2, 0, 15},
                     dir.path(), [&](int w2s) { fill(db, w2s); });

    std::vector<bench::Side> reports;
    for (const int w2s : {5000, 40000}) {
        fill(db, w2s);
        bench::Side side;
        side.ok = true;
        side.loadAtStart = bench::loadAverage();
        QString why;
        bool whole = true;
        for (int round = 0; round < bench::MinimumRounds; ++round) {
            const bench::SideRun run = bench::runSide(QStringLiteral("w2report-pdf"), {dir.path(), QString::number(round)});
            side.ok = side.ok && run.side.ok;
            side.rounds.push_back(run.side.ms);
            side.peakMb = std::max(side.peakMb, run.side.peakMb);
            whole = whole && run.side.ok && wholeReport(run.report.value(0), w2s, &why);
        }
        side.ms = bench::median(side.rounds);
        const QByteArray what = QStringLiteral("W-2 amount verification report to PDF, %L1 W-2s").arg(w2s).toLatin1();
        bench::limitRow(what.constData(), side.peakMb, "MB", 150, side, whole, why);
        reports.push_back(side);
    }
    bench::limitRow("  verification report peak growth from 5,000 to 40,000 W-2s", reports.back().peakMb - reports.front().peakMb,
                    "MB", 15);
    // The time of a page at 40,000 W-2s against that at 5,000: a report
    // that slows as it grows misses.
    const double perPage = (reports.back().ms / reportPages(40000)) / (reports.front().ms / reportPages(5000));
    bench::limitRow("  verification report time per page at 40,000 over 5,000 W-2s", perPage, "x", 1.3);
}
