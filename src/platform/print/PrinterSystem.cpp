/*
 * Answers questions about printers through Qt and sends PDF files through CUPS functions looked up
 * at run time. Both name queries first wait for the loading begun by loadPrintingBeside(). Callers
 * reach the system in force through printerSystem(), and installPrinterSystem() swaps it.
 */
#include "PrinterSystem.h"

#include "platform/core/BesideWork.h"

#include <QFile>
#include <QLibrary>
#include <QPrinterInfo>

namespace tw::print {

namespace {

// The printing system's option pair and the two calls the program makes, as
// its library declares them.
struct CupsOption {
    char* name;
    char* value;
};
using PrintFileCall = int (*)(const char* printer, const char* file, const char* title, int optionCount,
                              CupsOption* options);
using LastErrorCall = const char* (*)();

struct Cups {
    PrintFileCall printFile = nullptr;
    LastErrorCall lastError = nullptr;
};

// Looked up once and kept, so a failed load is not tried again. A function not found stays null,
// and the pointers stay valid because QLibrary does not unload when destroyed.
const Cups& cups() {
    static const Cups loaded = [] {
        Cups c;
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load()) library.setFileName(QStringLiteral("cups"));
        c.printFile = reinterpret_cast<PrintFileCall>(library.resolve("cupsPrintFile"));
        c.lastError = reinterpret_cast<LastErrorCall>(library.resolve("cupsLastErrorString"));
        return c;
    }();
    return loaded;
}

BesideWork& loading() {
    // Never deleted, so no destructor runs for it at program exit.
    static BesideWork* const work = new BesideWork;
    return *work;
}

// Holds null only while installPrinterSystem() swaps it, so printerSystem() can dereference it
// unchecked.
std::unique_ptr<PrinterSystem>& installed() {
    static std::unique_ptr<PrinterSystem> system = std::make_unique<PrinterSystem>();
    return system;
}

}  // namespace

void loadPrintingBeside() {
    // Asking for the default printer loads the plug-in; the answer itself
    // is asked again where it is needed.
    loading().start([] { (void)QPrinterInfo::defaultPrinterName(); });
}

void waitForPrinting() { loading().wait(); }

QStringList PrinterSystem::printerNames() const {
    waitForPrinting();
    return QPrinterInfo::availablePrinterNames();
}

QString PrinterSystem::defaultPrinterName() const {
    waitForPrinting();
    return QPrinterInfo::defaultPrinterName();
}

QueueAnswer PrinterSystem::submit(const QString& printerName, const QString& pdfPath, const QString& title) {
    const Cups& c = cups();
    if (!c.printFile) return {0, QStringLiteral("the printing system (CUPS) is not available")};
    // The queue itself; an instance's settings are the queue's defaults here.
    const QByteArray queue = printerName.section(QLatin1Char('/'), 0, 0).toUtf8();
    // The path takes the file system's encoding, unlike the queue name and title. Named arrays
    // keep the pointers valid during the call.
    const QByteArray file = QFile::encodeName(pdfPath);
    const QByteArray name = title.toUtf8();
    // CupsOption wants writable char pointers, which string literals cannot give.
    QByteArray media = "media", letter = "Letter";
    CupsOption options[] = {{media.data(), letter.data()}};
    const int job = c.printFile(queue.constData(), file.constData(), name.constData(), 1, options);
    if (job > 0) return {job, QString()};
    const char* why = c.lastError ? c.lastError() : nullptr;
    // A null or empty reason gets a general text, so a job number of 0 comes with an error.
    return {0, why && *why ? QString::fromUtf8(why) : QStringLiteral("the printing system did not take the job")};
}

PrinterSystem& printerSystem() { return *installed(); }

// The caller owns the returned system; references taken earlier from printerSystem() die with it.
std::unique_ptr<PrinterSystem> installPrinterSystem(std::unique_ptr<PrinterSystem> system) {
    std::unique_ptr<PrinterSystem> previous = std::move(installed());
    installed() = system ? std::move(system) : std::make_unique<PrinterSystem>();
    return previous;
}

}  // namespace tw::print
