#include "BenchSupport.h"

#include "platform/core/Paths.h"
#include "platform/print/PrintOutput.h"
#include "platform/ui/Form.h"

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
#include <cstdio>
#include <map>

namespace tw::bench {

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double peakMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void resetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

int Answers::messageBox(const ui::MessageBoxRequest& r) {
    if (!no_.isEmpty() && r.prompt.contains(no_)) return ui::mb::No;
    return r.buttons() == ui::mb::YesNo ? ui::mb::Yes : ui::mb::OK;
}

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
    struct Face {
        QFont font;
        QFontMetricsF metrics;
    };
    std::map<double, Face> faces;
    auto faceOf = [&](double size) -> const Face& {
        auto it = faces.find(size);
        if (it == faces.end()) {
            QFont f(QStringLiteral("Liberation Mono"));
            f.setStyleHint(QFont::TypeWriter);
            f.setPointSizeF(size);
            f.setHintingPreference(QFont::PreferNoHinting);
            f.setKerning(false);
            it = faces.emplace(size, Face{f, QFontMetricsF(f, &writer)}).first;
        }
        return it->second;
    };
    for (size_t p = 0; p < job.pages.size(); ++p) {
        if (p > 0) writer.newPage();
        painter.drawImage(QRectF(0, 0, 2550, 3300), form);
        painter.setPen(Qt::black);
        double current = 0;
        for (const print::PrintItem& it : job.pages[p].items) {
            const Face& f = faceOf(it.fontSize);
            if (it.fontSize != current) {
                painter.setFont(f.font);
                current = it.fontSize;
            }
            double x = it.left * 300;
            if (it.alignment == 2) x += it.width * 300 - f.metrics.horizontalAdvance(it.text);
            painter.drawText(QPointF(x, it.top * 300 + f.metrics.ascent()), it.text);
        }
    }
    painter.end();
}

void compareWithDirect(const print::PrintJob& recorded, const QString& svgPath, const QString& folder,
                       double recording, const std::function<void()>& run) {
    const QString enginePdf = QDir(folder).filePath("engine.pdf");
    const QString directPdf = QDir(folder).filePath("direct.pdf");
    print::PrintOutput::setCaptureSink({});
    print::PrintOutput::select(print::PrintOutput::pdfFileChoice());
    print::PrintOutput::setSaveAsPrompt([&](const QString&) { return enginePdf; });

    resetPeak();
    const double base = peakMb();
    auto t0 = std::chrono::steady_clock::now();
    drawDirectly(recorded, svgPath, directPdf);
    const double direct = msSince(t0);
    const double directPeak = peakMb() - base;

    resetPeak();
    const double base2 = peakMb();
    t0 = std::chrono::steady_clock::now();
    run();
    const double ran = msSince(t0);
    const double runPeak = peakMb() - base2;

    std::printf("  print run, recorded only (best of 5) %5.1f ms\n", recording);
    std::printf("  print run to PDF               %9.1f ms  peak +%.1f MB  (%.1f MB file)\n", ran, runPeak,
                QFileInfo(enginePdf).size() / 1e6);
    std::printf("  direct QPainter/QPdfWriter     %9.1f ms  peak +%.1f MB  (%.1f MB file)\n", direct, directPeak,
                QFileInfo(directPdf).size() / 1e6);
    std::printf("  ratio run/direct               %9.2f\n", ran / direct);
}

KeptState::KeptState(std::unique_ptr<ui::DialogService> answers)
    : folder_(Paths::programFolder()),
      selection_(print::PrintOutput::selection()),
      prompt_(print::PrintOutput::saveAsPrompt()),
      sink_(print::PrintOutput::captureSink()),
      dialogs_(ui::installDialogService(std::move(answers))) {}

KeptState::~KeptState() {
    ui::Forms::unloadAll();
    QCoreApplication::processEvents();
    ui::installDialogService(std::move(dialogs_));
    print::PrintOutput::setCaptureSink(sink_);
    print::PrintOutput::setSaveAsPrompt(prompt_);
    if (selection_.isEmpty()) print::PrintOutput::selectSystemDefault();
    else print::PrintOutput::select(selection_);
    Paths::setProgramFolder(folder_);
}

}  // namespace tw::bench
