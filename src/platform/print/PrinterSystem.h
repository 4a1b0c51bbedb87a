#pragma once
// The printers of the system and the hand-over of a finished document to one
// of them, through the system's printing (CUPS), hearing whether its queue
// took the job. The output choice (PrintOutput) knows the printers only
// through the system installed here; tests install one of their own.
//
// The printing system's library is loaded when the first job is sent; on a
// system without it there are no printers either, and a job sent says so.
#include <QString>
#include <QStringList>
#include <memory>

namespace tw::print {

// What a queue answered: the number it gave the job, or 0 when it did not
// take the job (a queue that refuses jobs, a queue that is gone, a printing
// system that does not answer), and then why.
struct QueueAnswer {
    int jobId = 0;
    QString error;
};

class PrinterSystem {
public:
    virtual ~PrinterSystem() = default;
    // The printers the system knows, by name, and its default one ("" for
    // none), read afresh on every call.
    virtual QStringList printerNames() const;
    virtual QString defaultPrinterName() const;
    // Sends a PDF file to the printer's queue (an instance after "/" prints
    // on its queue) as one job titled `title`, on Letter paper; the queue's
    // own settings hold for the rest. The call returns once the queue has
    // the whole file, which may then go.
    virtual QueueAnswer submit(const QString& printerName, const QString& pdfPath, const QString& title);
};

// Loading the system's printing (the toolkit's plug-in and the libraries it
// brings) takes a while: the program's start begins it on a helper thread,
// and every use of the system's printing waits for it first. Called on the
// application's thread once the application object is made.
void loadPrintingBeside();
// Returns once that loading has ended, at once where it never began.
void waitForPrinting();

// The printer system in force.
PrinterSystem& printerSystem();
// Puts `system` in force (null: the system's own printing) and returns the
// one it replaces.
std::unique_ptr<PrinterSystem> installPrinterSystem(std::unique_ptr<PrinterSystem> system);

}  // namespace tw::print
