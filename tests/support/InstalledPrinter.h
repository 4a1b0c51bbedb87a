#pragma once
// A printer the system knows, in force for the test's lifetime as the
// system's default printer: the output of a print run is then a printer, as
// on a desktop with one installed, whatever this machine has. With a capture
// sink installed nothing reaches it.
#include "platform/print/PrintOutput.h"
#include "platform/print/PrinterSystem.h"

#include <memory>

namespace tw::test {

class InstalledPrinter {
public:
    InstalledPrinter() : previous_(print::installPrinterSystem(std::make_unique<OnePrinter>())) {
        print::PrintOutput::selectSystemDefault();
    }
    ~InstalledPrinter() {
        print::PrintOutput::selectSystemDefault();
        print::installPrinterSystem(std::move(previous_));
    }
    InstalledPrinter(const InstalledPrinter&) = delete;
    InstalledPrinter& operator=(const InstalledPrinter&) = delete;

private:
    struct OnePrinter : print::PrinterSystem {
        QStringList printerNames() const override { return {QStringLiteral("Office")}; }
        QString defaultPrinterName() const override { return QStringLiteral("Office"); }
        print::QueueAnswer submit(const QString&, const QString&, const QString&) override { return {1, {}}; }
    };
    std::unique_ptr<print::PrinterSystem> previous_;
};

}  // namespace tw::test
