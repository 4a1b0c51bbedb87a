// Print benchmark: a thousand two-up W-2 pages of 54 items each, written to a
// PDF file over a form picture, once through the print engine button and once
// drawn directly with QPainter on QPdfWriter, each in a process of its own.
// The engine records every setting and then renders the recorded job; it
// should stay within 1.5 times the direct drawing, and both files must hold
// the same text on every page.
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

using bench::inFolder;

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
    bench::DirectPdf pdf(pdfPath);
    const QImage form = bench::DirectPdf::picture(svgPath);
    for (const std::vector<Item>& page : pages) {
        pdf.page(&form);
        for (const Item& it : page) pdf.text(it.field.left, it.field.top, it.field.size, it.text, it.field.alignment, it.field.width);
    }
}

// Three runs of each, after a page that warms the font and glyph caches.
bool engineSide(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    tw::Paths::setProgramFolder(args.value(0));
    bench::answerWith(std::make_unique<bench::Answers>());
    const std::vector<std::vector<Item>> pages = makePages();
    const QString pdf = inFolder(args, "engine.pdf");
    bench::printToPdf(inFolder(args, "warm.pdf"));
    {
        DMWin e;
        composeThroughEngine(e, {pages[0]});
    }
    bench::printToPdf(pdf);
    for (int run = 0; run < 3; ++run) {
        DMWin e;
        work.time([&] { composeThroughEngine(e, pages); });
    }
    report << pdf;
    return QFileInfo(pdf).size() > 0;
}

bool directSide(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    const std::vector<std::vector<Item>> pages = makePages();
    const QString svg = inFolder(args, "frmw2d22.svg"), pdf = inFolder(args, "direct.pdf");
    drawDirectly({pages[0]}, svg, inFolder(args, "warm.pdf"));
    for (int run = 0; run < 3; ++run) work.time([&] { drawDirectly(pages, svg, pdf); });
    report << pdf;
    return QFileInfo(pdf).size() > 0;
}

const bench::SideRegistration engine("engine-layer", engineSide);
const bench::SideRegistration direct("engine-direct", directSide);

}  // namespace

void benchPrint() {
    const auto folder = bench::workFolder("print");
    if (!folder) return;
    QTemporaryDir& dir = *folder;
    writeFile(QDir(dir.path()).filePath("frmw2d22.svg"), formSvg());
    writeFile(QDir(dir.path()).filePath("W2_2UP98.TFL"), "OffsetX=0\nOffsetY=0\n");
    const bench::Pair p = bench::compareSides("engine-layer", "engine-direct", {dir.path()}, bench::MinimumRounds);
    QString why;
    const bool same = p.layer.side.ok && p.direct.side.ok &&
                      bench::samePdfText(p.layer.report.value(0), p.direct.report.value(0), &why);
    const QByteArray what = QStringLiteral("print engine, %L1 two-up pages to PDF").arg(kPages).toLatin1();
    bench::comparisonRow(what.constData(), p.layer.side, p.direct.side, 1.5, 0, same, why);
}
