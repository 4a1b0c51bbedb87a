#include "PrintOutput.h"

#include "Renderer.h"
#include "platform/core/VbError.h"

#include <QDir>
#include "platform/ui/Dialogs.h"
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cmath>

namespace tw::print {

namespace {

struct OutputState {
    QString selected;  // empty: follow the system default printer
    PrintOutput::SaveAsPrompt prompt;
    PrintOutput::CaptureSink sink;
    QString lastSaveFolder;
};

OutputState& state() {
    static OutputState s;
    return s;
}

bool noPrinterInstalled() { return QPrinterInfo::availablePrinterNames().isEmpty(); }

QString askWhereToSave(const QString& suggestedName) {
    OutputState& s = state();
    QString folder = s.lastSaveFolder;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    // Without a printer the question says why the output becomes a file.
    const QString title = noPrinterInstalled() ? PrintOutput::noPrinterNote() : QStringLiteral("Save Printed Document As");
    QString path = ui::dialogs().saveFileName(title, QDir(folder).filePath(suggestedName), QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty()) return path;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    s.lastSaveFolder = QFileInfo(path).absolutePath();
    return path;
}

}  // namespace

QString PrintOutput::pdfFileChoice() { return QStringLiteral("PDF file"); }

QString PrintOutput::noPrinterNote() {
    return QStringLiteral("No printer is installed: the printed output goes to a PDF file");
}

void PrintOutput::reportPdfWritten(const QString& path) {
    ui::MsgBox(QStringLiteral("The printed output was saved in the PDF file\n%1")
                   .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
               ui::mb::OKOnly | ui::mb::Information, QStringLiteral("Printed to a PDF File"));
}

QStringList PrintOutput::availableChoices() {
    QStringList choices = QPrinterInfo::availablePrinterNames();
    choices << pdfFileChoice();
    return choices;
}

QString PrintOutput::current() {
    const OutputState& s = state();
    if (!s.selected.isEmpty()) return s.selected;
    const QString def = QPrinterInfo::defaultPrinterName();
    return def.isEmpty() ? pdfFileChoice() : def;
}

void PrintOutput::select(const QString& choice) {
    if (!availableChoices().contains(choice))
        throw VbError(err::InvalidArgument, QStringLiteral("No such printer: ") + choice);
    state().selected = choice;
}

void PrintOutput::selectSystemDefault() { state().selected.clear(); }

QString PrintOutput::selection() { return state().selected; }

void PrintOutput::setSaveAsPrompt(SaveAsPrompt prompt) { state().prompt = std::move(prompt); }

PrintOutput::SaveAsPrompt PrintOutput::saveAsPrompt() { return state().prompt; }

void PrintOutput::setCaptureSink(CaptureSink sink) { state().sink = std::move(sink); }

PrintOutput::CaptureSink PrintOutput::captureSink() { return state().sink; }

bool PrintOutput::hasCaptureSink() { return bool(state().sink); }

QString PrintOutput::suggestedFileName(const QString& jobTitle) {
    QString name;
    name.reserve(jobTitle.size());
    for (QChar c : jobTitle.trimmed()) {
        const bool bad = c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c);
        name += bad ? QChar('_') : c;
    }
    while (name.endsWith('.') || name.endsWith(' ')) name.chop(1);
    if (name.isEmpty()) name = QStringLiteral("Document");
    return name + QStringLiteral(".pdf");
}

void PrintOutput::send(const PrintJob& job) {
    if (job.pages.empty()) return;
    OutputState& s = state();
    if (s.sink) {
        JobRenderer check(job);  // the same file errors as a real print
        s.sink(job);
        return;
    }
    const QString choice = current();
    if (choice == pdfFileChoice()) {
        JobRenderer renderer(job);  // reports a missing file before asking where to save
        const QString suggested = suggestedFileName(job.title);
        const QString path = s.prompt ? s.prompt(suggested) : askWhereToSave(suggested);
        if (path.isEmpty()) return;
        renderToPdf(renderer, path);
        reportPdfWritten(path);
        return;
    }
    renderToPrinter(job, choice);
}

DeviceCaps PrintOutput::deviceCaps() {
    DeviceCaps caps;  // PDF file and capture sink
    if (hasCaptureSink() || currentIsPdfFile()) return caps;
    const QPrinterInfo info = QPrinterInfo::printerInfo(current());
    if (info.isNull()) return caps;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    caps.dpiX = printer.logicalDpiX();
    caps.dpiY = printer.logicalDpiY();
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Inch);  // converts the margins too
    const QRectF paper = layout.fullRect();
    const QMarginsF margins = layout.minimumMargins();
    caps.physicalWidth = int(std::lround(paper.width() * caps.dpiX));
    caps.physicalHeight = int(std::lround(paper.height() * caps.dpiY));
    caps.offsetX = int(std::lround(margins.left() * caps.dpiX));
    caps.offsetY = int(std::lround(margins.top() * caps.dpiY));
    return caps;
}

bool PrintOutput::showPrinterSetup() {
    const QStringList choices = availableChoices();
    // Without a printer the choice says why the PDF file is all it offers.
    const QString note = noPrinterInstalled()
                             ? noPrinterNote() + QStringLiteral(", which the program asks you to name when you print.")
                             : QString();
    const int chosen = ui::dialogs().choosePrinterWithNote(choices, int(choices.indexOf(current())), note);
    if (chosen < 0 || chosen >= choices.size()) return false;
    select(choices[chosen]);
    return true;
}

}  // namespace tw::print
