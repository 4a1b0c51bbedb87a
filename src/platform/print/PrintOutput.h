#pragma once
// Where finished print jobs go: the application-wide output choice.
//
// The choice is a printer the system knows (by its QPrinterInfo name) or the
// PDF file entry. Until the user picks one, jobs go to the system's default
// printer, read afresh for every job; the program only keeps its own choice
// and never changes the system default. With no printer installed at all the
// default is the PDF file entry.
//
// When the choice is the PDF file entry, each job asks where to save it,
// suggesting a file name made from the job title (with no printer installed
// the question says so); an empty answer means the user cancelled and the job
// prints nothing, without error. A PDF file written is named to the user with
// its full path.
//
// A capture sink, when installed, takes the place of every output: it receives
// each job exactly as it would have been printed (after the job's templates
// and pictures were found), and nothing reaches a printer, a file or a dialog.
#include "PrintJob.h"

#include <QString>
#include <QStringList>
#include <functional>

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

    // Sends one finished job to the output in force. Finds every template and
    // picture first: VbError 53 when one is missing (see JobRenderer for the
    // other file errors), and then nothing prints. A job without pages prints
    // nothing. Printer and file errors raise VbError 482 and 75.
    static void send(const PrintJob& job);

    // Resolution, sheet size and unprintable margins of the output in force;
    // the PDF file entry and the capture sink report 300 dpi and no margins.
    static DeviceCaps deviceCaps();
};

}  // namespace tw::print
