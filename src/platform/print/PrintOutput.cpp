#include "PrintOutput.h"
#include "platform/core/Paths.h"
#include "platform/core/ReplacingFile.h"
#include "platform/core/WorkingFiles.h"

#include "Renderer.h"
#include "platform/core/VbError.h"

#include <QDir>
#include "platform/ui/Dialogs.h"
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cmath>

namespace tw::print {

namespace {

constexpr int PrinterError = 482;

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

bool noPrinterInstalled() { return printerSystem().printerNames().isEmpty(); }

QString askWhereToSave(const QString& suggestedName) {
    OutputState& s = state();
    QString folder = s.lastSaveFolder;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    // Without a printer the question says why the output becomes a file.
    const QString title = noPrinterInstalled() ? PrintOutput::noPrinterNote() : QStringLiteral("Save Printed Document As");
    QString suggested = QDir(folder).filePath(suggestedName);
    QString path;
    for (;;) {
        path = ui::dialogs().saveFileName(title, suggested, QStringLiteral("PDF files (*.pdf)"));
        if (path.isEmpty()) break;
        // A name the system would cut (at a NUL) or take a line end into.
        if (const QString problem = Paths::pathTextProblem(path); !problem.isEmpty()) {
            QString shown = path;
            for (QChar& c : shown)
                if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char('?');
            ui::MsgBox(QStringLiteral("The file name %1 cannot be used: it %2. Choose another name.")
                           .arg(QDir::toNativeSeparators(shown), problem),
                       ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Save Printed Document As"));
            suggested = QDir(folder).filePath(suggestedName);
            continue;
        }
        if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
        // An earlier file is replaced only when the user says so; a link at
        // the name is replaced itself, and the question says where it leads.
        const bool link = isLink(path);
        const QString question =
            link ? QStringLiteral("The file %1 is a link to %2. Replace the link with the PDF file? What it leads to is left "
                                  "as it is.")
                       .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(linkTarget(path)))
                 : QStringLiteral("The file %1 already exists. Replace it?").arg(QDir::toNativeSeparators(path));
        if ((!QFileInfo::exists(path) && !link) ||
            ui::MsgBox(question, ui::mb::YesNo | ui::mb::Exclamation, QStringLiteral("Replace the PDF file?")) == ui::mb::Yes)
            break;
        suggested = path;
    }
    if (path.isEmpty()) return path;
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
    QStringList choices = printerSystem().printerNames();
    choices << pdfFileChoice();
    return choices;
}

QString PrintOutput::current() {
    const OutputState& s = state();
    if (!s.selected.isEmpty()) return s.selected;
    const QString def = printerSystem().defaultPrinterName();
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

DeviceCaps PrintOutput::deviceCaps() {
    DeviceCaps caps;  // PDF file and capture sink
    if (hasCaptureSink() || currentIsPdfFile()) return caps;
    waitForPrinting();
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

// ---------------------------------------------------------------------------
// The job on its way

namespace tw::print {

// Where the pages of one job go.
class OutputJob::Destination {
public:
    virtual ~Destination() = default;
    virtual void add(PrintPage&& page) = 0;
    virtual void finish(const QString& title) = 0;
};

namespace {

// The capture sink: the whole job, its files checked as a print checks them.
class Capture final : public OutputJob::Destination {
public:
    explicit Capture(PrintOutput::CaptureSink sink) : sink_(std::move(sink)) {}
    void add(PrintPage&& page) override {
        files_.prepare(page);
        job_.pages.push_back(std::move(page));
    }
    void finish(const QString& title) override {
        job_.title = title;
        sink_(job_);
    }

private:
    PrintOutput::CaptureSink sink_;
    PageRenderer files_;
    PrintJob job_;
};

// A PDF file the user named.
class PdfFileOutput final : public OutputJob::Destination {
public:
    // `renderer` has found the files of the first page already.
    PdfFileOutput(std::unique_ptr<PageRenderer> renderer, const QString& path, const QString& title)
        : renderer_(std::move(renderer)), file_(path, title) {}
    void add(PrintPage&& page) override { file_.addPage(*renderer_, page); }
    void finish(const QString&) override {
        file_.commit();
        PrintOutput::reportPdfWritten(file_.path());
    }

private:
    std::unique_ptr<PageRenderer> renderer_;
    PdfFile file_;
};

// A printer: the document is written to a temporary file and handed to the
// printer's queue at the end, whose answer is checked.
class PrinterOutput final : public OutputJob::Destination {
public:
    PrinterOutput(const QString& printer, const QString& title)
        : printer_(printer), spool_(QDir(QDir::tempPath()).filePath(QStringLiteral("tarnwell-print-XXXXXX.pdf"))) {
        if (!spool_.open())
            throw VbError(PrinterError, QStringLiteral("The print job for the printer \"%1\" could not be prepared: %2")
                                            .arg(printer_, spool_.errorString()), outputErrorSource());
        spool_.close();
        file_.emplace(spool_.fileName(), title, printer_);
    }
    void add(PrintPage&& page) override { file_->addPage(renderer_, page); }
    void finish(const QString& title) override {
        file_->commit();
        const QueueAnswer answer = printerSystem().submit(printer_, spool_.fileName(), title);
        if (answer.jobId <= 0)
            throw VbError(PrinterError, QStringLiteral("The printer \"%1\" did not take the print job, nothing was "
                                                       "printed: %2")
                                            .arg(printer_, answer.error), outputErrorSource());
    }

private:
    QString printer_;
    QTemporaryFile spool_;  // removes the document when the job is done
    PageRenderer renderer_;
    std::optional<PdfFile> file_;
};

}  // namespace

QString outputErrorSource() { return QStringLiteral("print output"); }

bool isOutputError(const VbError& e) { return e.source() == outputErrorSource(); }

OutputJob::OutputJob() : capture_(PrintOutput::hasCaptureSink()) {}

OutputJob::~OutputJob() = default;

void OutputJob::open(const PrintPage& first, const QString& title) {
    if (capture_) {
        destination_ = std::make_unique<Capture>(PrintOutput::captureSink());
        return;
    }
    const QString choice = PrintOutput::current();
    if (choice == PrintOutput::pdfFileChoice()) {
        auto renderer = std::make_unique<PageRenderer>();
        renderer->prepare(first);  // a missing file is told before asking where to save
        const QString suggested = PrintOutput::suggestedFileName(title);
        const OutputState& s = state();
        const QString path = s.prompt ? s.prompt(suggested) : askWhereToSave(suggested);
        if (path.isEmpty()) {
            cancelled_ = true;
            return;
        }
        destination_ = std::make_unique<PdfFileOutput>(std::move(renderer), path, title);
        return;
    }
    if (!printerSystem().printerNames().contains(choice))
        throw VbError(PrinterError, QStringLiteral("Printer not available: ") + choice, outputErrorSource());
    destination_ = std::make_unique<PrinterOutput>(choice, title);
}

void OutputJob::addPage(PrintPage page, const QString& title) {
    if (cancelled_ || error_) return;
    try {
        if (!destination_) open(page, title);
        if (!destination_) return;
        destination_->add(std::move(page));
        ++pages_;
    } catch (const VbError& e) {
        error_ = e;
        destination_.reset();
    }
}

void OutputJob::finish(const QString& title) {
    const std::unique_ptr<Destination> destination = std::move(destination_);
    if (error_) {
        const VbError e = *error_;
        error_.reset();
        throw e;
    }
    if (destination && pages_ > 0) destination->finish(title);
}

}  // namespace tw::print
