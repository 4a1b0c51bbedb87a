// The amount column of the summary pages, written straight from the cents,
// reads as the pattern "################.00" gives it, trimmed and
// right-justified in 19; the pages go to the output in force at the first.
#include "filing/SummaryPage.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"
#include "platform/vb/Vb.h"

#include <gtest/gtest.h>

using namespace tw;

TEST(SummaryPage, TheAmountColumnReadsAsItsPatternGivesIt) {
    const char* amounts[] = {"0",      "0.004",        "0.005",   "-0.004",  "-0.005",  "0.05",      "-0.05",
                             "0.995",  "1",            "12.3449", "12.345",  "-12.345", "999999.99", "1234567.891",
                             "-987654321.005", "922337203685477.5807"};
    for (const char* a : amounts) {
        const Currency c = Currency::parse(QString::fromLatin1(a));
        const QString pattern = vb::Trim(vb::Format(c, QStringLiteral("################.00")));
        EXPECT_EQ(filing::summaryAmount(c), pattern.rightJustified(19)) << a;
        EXPECT_EQ(filing::summaryShowsAmount(c), pattern != QLatin1String(".00")) << a;
    }
}

namespace {

// The system's printers, counting how often the default one is asked for.
class CountingPrinters : public print::PrinterSystem {
public:
    QString defaultName = QStringLiteral("Office");
    mutable int asked = 0;
    QStringList printerNames() const override { return {QStringLiteral("Office")}; }
    QString defaultPrinterName() const override {
        ++asked;
        return defaultName;
    }
};

}  // namespace

// The output is asked for when the run has its first page, not when the run
// starts, and it decides for the whole run: a run without a page asks the
// printing system nothing, and a default printer that goes away after the
// first page still gets every page as a document of its own.
TEST(SummaryPage, TheOutputIsAskedForAtTheFirstPageAndHoldsForTheRun) {
    auto owned = std::make_unique<CountingPrinters>();
    CountingPrinters& printers = *owned;
    std::vector<print::PrintJob> jobs;
    struct Restore {
        std::unique_ptr<print::PrinterSystem> previous;
        QString selection;
        ~Restore() {
            print::installPrinterSystem(std::move(previous));
            print::PrintOutput::setCaptureSink({});
            if (selection.isEmpty()) print::PrintOutput::selectSystemDefault();
            else print::PrintOutput::select(selection);
        }
    } restore{print::installPrinterSystem(std::move(owned)), print::PrintOutput::selection()};
    print::PrintOutput::selectSystemDefault();
    print::PrintOutput::setCaptureSink([&](const print::PrintJob& j) { jobs.push_back(j); });
    const auto publishNow = [](std::function<void()> output) { output(); };
    const filing::SummaryLines lines{{4, 3, QStringLiteral("SUMMARY")}};

    print::Printer printer;
    {
        filing::SummaryPrint summary(printer, publishNow);
        summary.finish();
    }
    EXPECT_EQ(printers.asked, 0);
    EXPECT_TRUE(jobs.empty());

    filing::SummaryPrint summary(printer, publishNow);
    EXPECT_EQ(printers.asked, 0);
    summary.page(lines, QStringLiteral("Summary - ACME (No. 1)"));
    EXPECT_GE(printers.asked, 1);
    printers.defaultName.clear();  // the output would now be a PDF file
    summary.page(lines, QStringLiteral("Summary - BETA (No. 2)"));
    summary.finish();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].title, QStringLiteral("Summary - ACME (No. 1)"));
    EXPECT_EQ(jobs[1].title, QStringLiteral("Summary - BETA (No. 2)"));
}
