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

namespace {

constexpr int kW2s = 5000;

using bench::Answers;
using bench::msSince;
using bench::peakMb;
using bench::resetPeak;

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

// The recorded items drawn directly, the form picture rasterised once.
void drawDirectly(const print::PrintJob& job, const QString& svgPath, const QString& pdfPath) {
    QPdfWriter writer(pdfPath);
    writer.setResolution(300);
    QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(), QPageLayout::Inch);
    layout.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(layout);
    QSvgRenderer svg(svgPath);
    QImage form(2550, 3300, QImage::Format_RGB32);
    form.fill(Qt::white);
    {
        QPainter p(&form);
        svg.render(&p, QRectF(0, 0, 2550, 3300));
    }
    form = form.convertToFormat(QImage::Format_Grayscale8);
    QPainter painter(&writer);
    auto makeFont = [](double size) {
        QFont f(QStringLiteral("Liberation Mono"));
        f.setStyleHint(QFont::TypeWriter);
        f.setPointSizeF(size);
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setKerning(false);
        return f;
    };
    const QFont big = makeFont(11.8), small = makeFont(8.5);
    const QFontMetricsF bigMetrics(big, &writer), smallMetrics(small, &writer);
    for (size_t p = 0; p < job.pages.size(); ++p) {
        if (p > 0) writer.newPage();
        painter.drawImage(QRectF(0, 0, 2550, 3300), form);
        painter.setPen(Qt::black);
        double current = 0;
        for (const print::PrintItem& it : job.pages[p].items) {
            const bool isBig = it.fontSize > 10;
            const QFontMetricsF& m = isBig ? bigMetrics : smallMetrics;
            if (it.fontSize != current) {
                painter.setFont(isBig ? big : small);
                current = it.fontSize;
            }
            double x = it.left * 300;
            if (it.alignment == 2) x += it.width * 300 - m.horizontalAdvance(it.text);
            painter.drawText(QPointF(x, it.top * 300 + m.ascent()), it.text);
        }
    }
    painter.end();
}

}  // namespace

void benchW2Print() {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tw-w2print-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::printf("w2 print: no temporary folder\n");
        return;
    }
    const QString oldFolder = Paths::programFolder();
    const QString oldSelection = print::PrintOutput::selection();
    const auto oldPrompt = print::PrintOutput::saveAsPrompt();
    const auto oldSink = print::PrintOutput::captureSink();
    auto oldDialogs = ui::installDialogService(std::make_unique<Answers>());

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

    const QString enginePdf = QDir(dir.path()).filePath("engine.pdf");
    const QString directPdf = QDir(dir.path()).filePath("direct.pdf");
    print::PrintOutput::setCaptureSink({});
    print::PrintOutput::select(print::PrintOutput::pdfFileChoice());
    print::PrintOutput::setSaveAsPrompt([&](const QString&) { return enginePdf; });

    resetPeak();
    const double base = peakMb();
    t0 = std::chrono::steady_clock::now();
    drawDirectly(recorded, svgPath, directPdf);
    const double direct = msSince(t0);
    const double directPeak = peakMb() - base;

    resetPeak();
    const double base2 = peakMb();
    t0 = std::chrono::steady_clock::now();
    w2::printAllCopy(screen.DMWin3, screen.Data1, screen.Data2, w2::W2Copy::D);
    const double run = msSince(t0);
    const double runPeak = peakMb() - base2;

    std::printf("w2 print: Copy D of %d W-2s, %zu pages x 54 items (%zu items; database filled in %.0f ms)\n", kW2s,
                recorded.pages.size(), items, filling);
    std::printf("  print run, recorded only (best of 5) %5.1f ms\n", recording);
    std::printf("  print run to PDF               %9.1f ms  peak +%.1f MB  (%.1f MB file)\n", run, runPeak,
                QFileInfo(enginePdf).size() / 1e6);
    std::printf("  direct QPainter/QPdfWriter     %9.1f ms  peak +%.1f MB  (%.1f MB file)\n", direct, directPeak,
                QFileInfo(directPdf).size() / 1e6);
    std::printf("  ratio run/direct               %9.2f\n", run / direct);

    ui::Forms::unloadAll();
    QCoreApplication::processEvents();
    ui::installDialogService(std::move(oldDialogs));
    print::PrintOutput::setCaptureSink(oldSink);
    print::PrintOutput::setSaveAsPrompt(oldPrompt);
    if (oldSelection.isEmpty()) print::PrintOutput::selectSystemDefault();
    else print::PrintOutput::select(oldSelection);
    Paths::setProgramFolder(oldFolder);
}
