// W-2 print benchmark: Copy D of 5,000 W-2s of one employer (2,500 two-up
// pages and the totals page) printed to a PDF file through the all-employee
// print screen, beside the same items drawn directly with QPainter on
// QPdfWriter. Reports time and peak memory of each.
#include "BenchSupport.h"
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/core/Paths.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "platform/ui/Dialogs.h"
#include "w2/entry/EmployerRules.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/print/W2PrintRuns.h"
#include "w2/print/W2PrintScreens.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

using namespace tw;
using bench::drawDirectly;
using bench::msSince;
using bench::peakMb;
using bench::resetPeak;

namespace {

constexpr int kW2s = 5000;

QByteArray formSvg() {
    QByteArray s = "<svg xmlns='http://www.w3.org/2000/svg' width='8.5in' height='11in' viewBox='0 0 850 1100'>"
                   "<g fill='none' stroke='black' stroke-width='0.6'>";
    for (int half = 0; half < 2; ++half)
        for (int i = 0; i < 24; ++i)
            s += QStringLiteral("<rect x='%1' y='%2' width='%3' height='35'/>")
                     .arg(i % 2 ? 580 : 420).arg(550 * half + 25 + 35 * (i / 2)).arg(i % 2 ? 240 : 160).toLatin1();
    s += "</g></svg>";
    return s;
}

void fill(const QString& path) {
    auto db = db::DBEngine::OpenDatabase(path);
    db->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, AddressLine1, "
                "City, State, EmployerZipCode) VALUES (1, 'ACME TOOLS', '1', '123456789', 'R', 'Y', '2 ELM ST', "
                "'BOSTON', 'MA', '02101')");
    try {
        db->Execute("BEGIN");
    } catch (const VbError&) {
    }
    for (int i = 0; i < kW2s; ++i) {
        const qint64 no = 1000 + i;
        db->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN, AddressLine1, City, "
                    "State, ZipCode) VALUES (?, 1, ?, ?, ?, '9 OAK AVE', 'SALEM', 'MA', '01970')",
                    {Value(no), Value(QStringLiteral("FIRST%1").arg(i)), Value(QStringLiteral("LAST%1").arg(i, 5, 10, QLatin1Char('0'))),
                     Value(QString::number(100000000 + i))});
        const Currency wages = Currency::fromCents(3000000 + 137 * i);
        db->Execute("INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, FITWH, SSWages, SSTax, MedicareWages, "
                    "MedicareTax, Box13Desc1, Box13Amt1, Box14Desc1, Box14Amt1, Box16AState, Box16A_STID, Box17A, "
                    "Box18A) VALUES (1, ?, ?, 500, ?, 1860, ?, 435, 'D ', 1200, 'SDI', 25, 'MA', 'MA1234', ?, 900)",
                    {Value(no), Value(wages), Value(wages), Value(wages), Value(wages)});
    }
    try {
        db->Execute("COMMIT");
    } catch (const VbError&) {
    }
}

}  // namespace

void benchW2Print() {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tw-w2print-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::printf("w2 print: no temporary folder\n");
        return;
    }
    bench::KeptState kept(std::make_unique<bench::Answers>(QStringLiteral("Control No.")));

    Paths::setProgramFolder(dir.path());
    app::prepareProgramFolder(dir.path());
    const QString svgPath = QDir(dir.path()).filePath("frmw2d22.svg");
    QFile svgFile(svgPath);
    if (svgFile.open(QIODevice::WriteOnly)) svgFile.write(formSvg());
    svgFile.close();
    auto t0 = std::chrono::steady_clock::now();
    fill(QDir(dir.path()).filePath("zevudu.mdb"));
    const double filling = msSince(t0);

    app::registerScreens();
    auto& employers = ui::Forms::get<w2::frmEmployersDE>();
    employers.datEmployers.Refresh();
    auto& screen = ui::Forms::get<w2::frmPrintAllW2>();
    screen.Data1.setRecordSource(w2::employeesOfEmployerSql(), {Value(1)});
    screen.Data1.Refresh();
    screen.Data2.setRecordSource(w2::w2DollarsOfEmployerSql(), {Value(1)});
    screen.Data2.Refresh();

    // The job as recorded, for the direct drawing.
    print::PrintJob recorded;
    print::PrintOutput::setCaptureSink([&](const print::PrintJob& j) { recorded = j; });
    // The best of a few recorded runs: the layout and record walk alone, with
    // little noise from a busy machine.
    double recording = 0;
    for (int run = 0; run < 5; ++run) {
        t0 = std::chrono::steady_clock::now();
        w2::printAllCopy(screen.DMWin3, screen.Data1, screen.Data2, w2::W2Copy::D);
        const double ms = msSince(t0);
        if (run == 0 || ms < recording) recording = ms;
    }
    size_t items = 0;
    for (const auto& p : recorded.pages) items += p.items.size();

    std::printf("w2 print: Copy D of %d W-2s, %zu pages x 54 items (%zu items; database filled in %.0f ms)\n", kW2s,
                recorded.pages.size(), items, filling);
    bench::compareWithDirect(recorded, svgPath, dir.path(), recording, [&] { w2::printAllCopy(screen.DMWin3, screen.Data1, screen.Data2, w2::W2Copy::D); });
}
