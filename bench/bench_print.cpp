// Print benchmark: a thousand two-up W-2 pages of 54 items each, written to a
// PDF file over a form picture, once through the print engine button and once
// drawn directly with QPainter on QPdfWriter. The engine records every setting
// and then renders the recorded job; it should stay within 1.5 times the
// direct drawing.
#include "BenchSupport.h"
#include "platform/core/Paths.h"
#include "platform/print/DMWin.h"
#include "platform/print/PrintOutput.h"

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
#include <vector>

using namespace tw::print;

namespace {

constexpr int kPages = 1000;

struct Field {
    double left, top, width;
    int alignment;
    double size;
};

// One W-2 copy of 27 fields: 19 in 11.8 point, then the box 12 lines in 8.5 point.
std::vector<Field> copyFields() {
    std::vector<Field> f;
    const double textTops[] = {0.35, 0.70, 1.00, 1.15, 1.30, 1.70, 2.10, 4.60};
    for (double t : textTops) f.push_back({0.45, t, 4.5, 0, 11.8});
    for (int i = 0; i < 11; ++i) f.push_back({i % 2 ? 5.9 : 4.3, 0.35 + 0.35 * (i / 2), 1.2, 2, 11.8});
    for (int i = 0; i < 4; ++i) {
        f.push_back({6.5, 2.05 + 0.35 * i, 3.5, 0, 8.5});  // reaches past the sheet's edge
        f.push_back({6.8, 2.05 + 0.35 * i, 1.0, 2, 8.5});
    }
    return f;
}

struct Item {
    Field field;
    QString text;
};

// The texts of every page, made before any timing.
std::vector<std::vector<Item>> makePages() {
    const std::vector<Field> copy = copyFields();
    std::vector<std::vector<Item>> pages(kPages);
    for (int p = 0; p < kPages; ++p) {
        for (int half = 0; half < 2; ++half) {
            const int w2 = 2 * p + half;
            for (size_t i = 0; i < copy.size(); ++i) {
                Field f = copy[i];
                f.top += 5.5 * half;
                QString text;
                if (f.alignment == 2) text = QString::number(1000.0 + w2 * 13.37 + i * 101.01, 'f', 2);
                else if (f.size < 10) text = QStringLiteral("DD");
                else text = QStringLiteral("EMPLOYEE %1 LINE %2").arg(w2).arg(i);
                pages[p].push_back({f, text});
            }
        }
    }
    return pages;
}

// A blank two-up form: boxes and their captions.
QByteArray formSvg() {
    QByteArray s = "<svg xmlns='http://www.w3.org/2000/svg' width='8.5in' height='11in' viewBox='0 0 850 1100'>"
                   "<g fill='none' stroke='black' stroke-width='0.6'>";
    for (int half = 0; half < 2; ++half) {
        const int y0 = 550 * half;
        s += QStringLiteral("<rect x='25' y='%1' width='800' height='500'/>").arg(y0 + 20).toLatin1();
        for (int i = 0; i < 24; ++i)
            s += QStringLiteral("<rect x='%1' y='%2' width='%3' height='35'/>")
                     .arg(i % 2 ? 580 : 420).arg(y0 + 25 + 35 * (i / 2)).arg(i % 2 ? 240 : 160).toLatin1();
    }
    s += "</g><g font-family='Liberation Sans' font-size='6'>";
    for (int half = 0; half < 2; ++half)
        for (int i = 0; i < 24; ++i)
            s += QStringLiteral("<text x='%1' y='%2'>%3 Box caption</text>")
                     .arg(i % 2 ? 583 : 423).arg(550 * half + 32 + 35 * (i / 2)).arg(i + 1).toLatin1();
    s += "</g></svg>";
    return s;
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(content);
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The job through the engine button, as a print routine drives it.
void composeThroughEngine(DMWin& e, const std::vector<std::vector<Item>>& pages) {
    e.JobTitle("Print Employer's Copy D of Form W-2 - 2 Up format");
    e.StartDocument(true);
    e.PageName("Page 0");
    e.JobSetting51("");
    e.PageWidth(8.5);
    e.PageHeight(11.0);
    e.JobSetting89(false);
    e.Resolution(300);
    for (size_t p = 0; p < pages.size(); ++p) {
        e.PageName(QStringLiteral("Page %1").arg(p + 1));
        e.NewPage(true);
        e.TemplateFile("W2_2UP98.TFL");
        e.BackgroundPicture("frmW2D22.wmf");
        e.PageSetting13(true);
        e.PageSetting27(true);
        double size = 0, width = -1;
        int alignment = -1;
        for (const Item& it : pages[p]) {
            if (it.field.size != size) {
                size = it.field.size;
                e.FontName("Courier New");
                e.FontSize(size);
                e.FontSetting67(7);
                e.FontSetting68(false);
                e.FontSetting69(false);
                e.FontSetting70(0);
                e.FontSetting76(true);
            }
            if (it.field.width != width) {
                width = it.field.width;
                e.ItemWidth(width);
            }
            if (it.field.alignment != alignment) {
                alignment = it.field.alignment;
                e.ItemAlignment(alignment);
            }
            e.ItemLeft(it.field.left);
            e.ItemTop(it.field.top);
            e.ItemText(it.text);
            e.AddItem(true);
        }
    }
    e.FinishSetting97(33);
    e.FinishSetting62(true);
    e.FinishSetting20(95);
    e.PrintDocument(true);
}

// The same pages drawn by hand, the way a careful direct implementation would:
// the form picture drawn once into an image that every page places (drawing
// the SVG on each page writes all its captions again on every page and is
// many times slower than everything else together).
void drawDirectly(const std::vector<std::vector<Item>>& pages, const QString& svgPath, const QString& pdfPath) {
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
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, 2550, 3300));
    }
    form = form.convertToFormat(QImage::Format_Grayscale8);
    QPainter painter(&writer);
    auto makeFont = [&](double size) {
        QFont f(QStringLiteral("Liberation Mono"));
        f.setStyleHint(QFont::TypeWriter);
        f.setPointSizeF(size);
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setKerning(false);
        return f;
    };
    const QFont big = makeFont(11.8), small = makeFont(8.5);
    const QFontMetricsF bigMetrics(big, &writer), smallMetrics(small, &writer);
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) writer.newPage();
        painter.drawImage(QRectF(0, 0, 2550, 3300), form);
        painter.setPen(Qt::black);
        double current = 0;
        for (const Item& it : pages[p]) {
            const bool isBig = it.field.size > 10;
            const QFontMetricsF& m = isBig ? bigMetrics : smallMetrics;
            if (it.field.size != current) {
                painter.setFont(isBig ? big : small);
                current = it.field.size;
            }
            double x = it.field.left * 300;
            if (it.field.alignment == 2) x += it.field.width * 300 - m.horizontalAdvance(it.text);
            painter.drawText(QPointF(x, it.field.top * 300 + m.ascent()), it.text);
        }
    }
    painter.end();
}

}  // namespace

void benchPrint() {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tw-print-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::printf("print: no temporary folder\n");
        return;
    }
    const QString oldFolder = tw::Paths::programFolder();
    const QString oldSelection = PrintOutput::selection();
    const auto oldPrompt = PrintOutput::saveAsPrompt();
    const auto oldSink = PrintOutput::captureSink();
    // A PDF file written is reported in a message box: answered here.
    auto oldDialogs = tw::ui::installDialogService(std::make_unique<tw::bench::Answers>());

    tw::Paths::setProgramFolder(dir.path());
    const QString svgPath = QDir(dir.path()).filePath("frmw2d22.svg");
    writeFile(svgPath, formSvg());
    writeFile(QDir(dir.path()).filePath("W2_2UP98.TFL"), "OffsetX=0\nOffsetY=0\n");
    const std::vector<std::vector<Item>> pages = makePages();
    const QString enginePdf = QDir(dir.path()).filePath("engine.pdf");
    const QString directPdf = QDir(dir.path()).filePath("direct.pdf");

    PrintOutput::setCaptureSink({});
    PrintOutput::select(PrintOutput::pdfFileChoice());
    PrintOutput::setSaveAsPrompt([&](const QString&) { return enginePdf; });

    // Warm the font and glyph caches so that neither side pays for them.
    drawDirectly({pages[0]}, svgPath, QDir(dir.path()).filePath("warm.pdf"));

    // Best of three alternating runs of each.
    double direct = 1e300, engine = 1e300;
    for (int run = 0; run < 3; ++run) {
        auto t0 = std::chrono::steady_clock::now();
        drawDirectly(pages, svgPath, directPdf);
        direct = std::min(direct, msSince(t0));

        DMWin e;
        t0 = std::chrono::steady_clock::now();
        composeThroughEngine(e, pages);
        engine = std::min(engine, msSince(t0));
    }

    // Recording alone: the job goes to a capture sink instead of the file.
    size_t recordedItems = 0;
    PrintOutput::setCaptureSink([&](const PrintJob& job) {
        for (const PrintPage& p : job.pages) recordedItems += p.items.size();
    });
    DMWin e;
    auto t0 = std::chrono::steady_clock::now();
    composeThroughEngine(e, pages);
    const double recording = msSince(t0);

    std::printf("print: %d two-up pages x %zu items to PDF (%.1f MB engine, %.1f MB direct)\n", kPages,
                pages[0].size(), QFileInfo(enginePdf).size() / 1e6, QFileInfo(directPdf).size() / 1e6);
    std::printf("  direct QPainter/QPdfWriter   %9.1f ms\n", direct);
    std::printf("  through DMWin                %9.1f ms  (recording %zu items: %.1f ms, with file lookup)\n",
                engine, recordedItems, recording);
    std::printf("  ratio engine/direct          %9.2f  (limit 1.50)\n", engine / direct);

    PrintOutput::setCaptureSink(oldSink);
    PrintOutput::setSaveAsPrompt(oldPrompt);
    if (oldSelection.isEmpty()) PrintOutput::selectSystemDefault();
    else PrintOutput::select(oldSelection);
    tw::Paths::setProgramFolder(oldFolder);
    tw::ui::installDialogService(std::move(oldDialogs));
}
