#pragma once
// Where finished print jobs go: the application-wide output choice.
//
// The choice is a printer the system knows (by its name in printerSystem())
// or the PDF file entry. Until the user picks one, jobs go to the system's default
// printer, read afresh for every job; the program only keeps its own choice
// and never changes the system default. With no printer installed at all the
// default is the PDF file entry.
//
// A job reaches its output page by page (OutputJob): each page is drawn as
// soon as it is finished and nothing of it is kept, so a run of any length
// prints in the same memory. Items that draw nothing are neither kept nor
// drawn. The output is opened when the first page is finished; the document
// reaches the user or the printer only when the job ends, and a job that
// never ends (a print error, a cancelled question, a new job on the same
// engine) prints nothing.
//
// When the choice is the PDF file entry, the job asks where to save it when
// its first page is finished, suggesting a file name made from the job title
// (with no printer installed the question says so); an empty answer means the
// user cancelled and the job prints nothing, without error. The file takes
// its name only when the job ends and it is complete (see PdfFile); a PDF
// file written is named to the user with its full path, one that could not
// be written is an error naming the path and the cause.
//
// A printer gets the job as one PDF document, written to a temporary file as
// the pages come and handed to the printer's queue when the job ends; a queue
// that does not take it (not accepting jobs, gone since it was chosen) is an
// error naming the printer and the queue's answer.
//
// A capture sink, when installed, takes the place of every output: it receives
// each job whole and exactly as it was recorded, blank items included (after
// the job's templates and pictures were found), and nothing reaches a
// printer, a file or a dialog.
#include "PrintJob.h"
#include "PrinterSystem.h"
#include "platform/core/VbError.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace tw::print {

// The values GetDeviceCaps reports for an output, in device pixels.
struct DeviceCaps {
    int dpiX = 300;
    int dpiY = 300;
    int physicalWidth = 2550;   // the whole sheet
    int physicalHeight = 3300;
    int offsetX = 0;            // unprintable margin at the left edge
    int offsetY = 0;            // unprintable margin at the top edge
};

class PrintOutput {
public:
    using SaveAsPrompt = std::function<QString(const QString& suggestedName)>;
    using CaptureSink = std::function<void(const PrintJob&)>;

    // The name of the PDF file entry among the choices.
    static QString pdfFileChoice();
    // What the printer choice says when no printer is installed.
    static QString noPrinterNote();
    // Tells the user where a PDF file was written (full path, the system's
    // separators).
    static void reportPdfWritten(const QString& path);
    // Every printer the system knows, then the PDF file entry.
    static QStringList availableChoices();

    // The choice in force: the selected one, else the system default printer,
    // else the PDF file entry.
    static QString current();
    static bool currentIsPdfFile() { return current() == pdfFileChoice(); }
    // Selects one of availableChoices() (VbError 5 for anything else).
    static void select(const QString& choice);
    // Goes back to following the system default printer.
    static void selectSystemDefault();
    // The printer-setup dialog: offers every choice; the one taken becomes
    // the output of every later job of this program run. False on Cancel.
    // With no printer installed it says so, and that the output goes to a
    // PDF file.
    static bool showPrinterSetup();
    // The explicit selection; empty while following the system default.
    static QString selection();

    // Replaces the question where to save a PDF file; an empty function
    // restores the standard file dialog.
    static void setSaveAsPrompt(SaveAsPrompt prompt);
    static SaveAsPrompt saveAsPrompt();
    // Installs (or, with an empty function, removes) the capture sink.
    static void setCaptureSink(CaptureSink sink);
    static CaptureSink captureSink();
    static bool hasCaptureSink();

    // The file name suggested for a job title: the title with characters
    // that file names cannot hold replaced, and ".pdf".
    static QString suggestedFileName(const QString& jobTitle);

    // Resolution, sheet size and unprintable margins of the output in force;
    // the PDF file entry and the capture sink report 300 dpi and no margins.
    static DeviceCaps deviceCaps();
};

// The source of the output's own errors: a printer that is not available or
// did not take the job, a print job that could not be prepared for it, a PDF
// file that was not written. Their description says what happened and
// where; a print run shows it as it stands, without the field it was at.
QString outputErrorSource();
bool isOutputError(const VbError& e);

// One job on its way to the output in force (see the top of this file).
//
// Errors do not interrupt the routine that composes the job: the first one
// (a missing template or picture, VbError 53 and the others of
// PageRenderer::prepare; a printer that is not available, 482; a file that
// cannot be written, 75) ends the output, later pages are dropped, and
// finish() raises it: until then nothing has reached the user or a printer.
class OutputJob {
public:
    // The job goes to the capture sink when one is installed now.
    OutputJob();
    // A job that is not finished prints nothing.
    ~OutputJob();
    OutputJob(const OutputJob&) = delete;
    OutputJob& operator=(const OutputJob&) = delete;

    // Whether pages are to keep their items that draw nothing: the capture
    // sink receives the job as it was recorded.
    bool keepsEveryItem() const { return capture_; }
    // Hands over a finished page; `title` is the job's title in force, which
    // names the PDF file the first page asks for.
    void addPage(PrintPage page, const QString& title);
    // The job's end: the document goes to the user or the printer, or the
    // first error met is raised. A job without pages prints nothing.
    void finish(const QString& title);

    // Where the pages go: the capture sink, a PDF file or a printer.
    class Destination;

private:
    void open(const PrintPage& first, const QString& title);

    bool capture_;
    int pages_ = 0;
    bool cancelled_ = false;
    std::optional<VbError> error_;
    std::unique_ptr<Destination> destination_;
};

}  // namespace tw::print
