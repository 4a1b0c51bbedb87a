#pragma once
// The printed summary page of a filing run: positioned lines of a fixed-pitch
// font, one print document per page on a printer, one document per run in a
// PDF file (SummaryPrint). Each run fills the lines with texts of
// its own (the W-2 run one page per employer, the 1099 run one per payer and a
// grand-total page); the page mechanism and the amount column are shared.
#include "platform/core/Currency.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace tw::print {
class Printer;
}

namespace tw::filing {

struct SummaryLine {
    int column;  // characters of 0.1 inch from the left edge of the printable area
    int row;     // lines of 1/6 inch from the top edge of the sheet (row 1 at the top)
    QString text;
};
using SummaryLines = std::vector<SummaryLine>;

// `n` blanks (at most 40) to join into a summary line: no text of their own
// is made, as a run builds a page of lines for every filer.
inline QLatin1StringView summaryBlanks(int n) {
    static constexpr char kBlanks[] = "                                        ";
    static_assert(sizeof kBlanks == 41);
    Q_ASSERT(n >= 0 && n <= 40);
    return QLatin1StringView(kBlanks, n);
}

// "################.00" with its leading blanks removed, right-justified in 19.
QString summaryAmount(tw::Currency amount);
// Whether that pattern shows more than ".00" of the amount (it is not zero
// once rounded to the cent).
bool summaryShowsAmount(tw::Currency amount);

// The top margin of a summary page: row 1 stands this far below the sheet's
// top edge, inside the area every printer reaches (twips).
constexpr double SummaryTopMargin = 360;

// Draws the lines as one document titled `title` (which names its PDF file):
// Courier New 12 bold, x = column * 144 twips, y = the top margin and
// (row - 1) * 240 twips below it, less the printer's top offset.
void printSummaryPage(print::Printer& printer, const SummaryLines& lines, const QString& title);

// The summary pages of one filing run, in the run's order. On a printer each
// page is a document of its own, titled after what it is of, printed as the
// run goes. When the output is a PDF file the run's pages are one document,
// titled as the printer's documents are, so that the user names one file for
// the whole run: its pages are kept and drawn only by finish(), which the run
// calls once it is complete, so the file's name is asked then and a run that
// stops before asks for none and writes nothing.
class SummaryPrint {
public:
    // Hands a page's printing to whoever decides when it may go out (the
    // run, which holds it back until its database read as sound).
    using Publish = std::function<void(std::function<void()> output)>;
    // The output in force at the first page decides for the whole run (so
    // that a run asks the system for its printers only once it has a page
    // to print). On a printer each page goes through `publish`.
    SummaryPrint(print::Printer& printer, Publish publish);
    void page(SummaryLines lines, const QString& pageTitle);
    void finish();
    const print::Printer& printer() const { return printer_; }

private:
    print::Printer& printer_;
    bool oneDocument();

    Publish publish_;
    std::optional<bool> oneDocument_;  // decided at the first page
    std::vector<SummaryLines> kept_;  // the one document's pages, until finish()
};

// The title of one summary page: the screen's document title and what the
// page is of ("... - Grand Total"), or the filer's name and number
// ("Summary of Form W-2 Information - ACME (No. 7)").
QString summaryTitle(const QString& documentTitle, const QString& page);
QString summaryTitle(const QString& documentTitle, const QString& filerName, qint64 filerNo);

}  // namespace tw::filing
