#include "filing/SummaryPage.h"

#include "platform/print/Printer.h"
#include "platform/vb/Vb.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tw::filing {

QString summaryAmount(tw::Currency amount) {
    // What the pattern gives, written straight from the cents (every page
    // shows a column of them): halves rounded away from zero, no digit before
    // the point for less than a dollar, a minus sign for less than zero.
    const std::int64_t cents = amount.roundedToCentsHalfAway().raw() / 100;
    std::uint64_t magnitude = cents < 0 ? std::uint64_t(0) - std::uint64_t(cents) : std::uint64_t(cents);
    char text[32];
    int at = sizeof text;
    for (int i = 0; i < 2; ++i, magnitude /= 10) text[--at] = char('0' + magnitude % 10);
    text[--at] = '.';
    for (; magnitude > 0; magnitude /= 10) text[--at] = char('0' + magnitude % 10);
    if (cents < 0) text[--at] = '-';
    const int n = int(sizeof text) - at;
    QString out(std::max(19 - n, 0), QLatin1Char(' '));
    out += QLatin1StringView(text + at, n);
    return out;
}

bool summaryShowsAmount(tw::Currency amount) { return amount.roundedToCentsHalfAway().raw() != 0; }

void printSummaryPage(print::Printer& printer, const SummaryLines& lines, const QString& title) {
    const double dpi = printer.GetDeviceCaps(print::caps::LOGPIXELSY);
    const double offset = dpi > 0 ? printer.GetDeviceCaps(print::caps::PHYSICALOFFSETY) / dpi * 1440.0 : 0.0;
    const double topOffset = std::nearbyint(offset);  // halves to the even neighbour
    for (const SummaryLine& line : lines) {
        printer.FontName(QStringLiteral("Courier New"));
        printer.FontSize(12);
        printer.FontBold(true);
        printer.CurrentX(line.column * 144.0);
        printer.CurrentY(SummaryTopMargin + (line.row - 1) * 240.0 - topOffset);
        printer.Print(tw::Value(line.text));
    }
    const QString documentTitle = printer.documentTitle();
    printer.setDocumentTitle(title);
    printer.EndDoc();
    printer.setDocumentTitle(documentTitle);
}

QString summaryTitle(const QString& documentTitle, const QString& page) {
    return documentTitle + QStringLiteral(" - ") + page;
}

QString summaryTitle(const QString& documentTitle, const QString& filerName, qint64 filerNo) {
    return summaryTitle(documentTitle, vb::Trim(filerName) + QStringLiteral(" (No. %1)").arg(filerNo));
}

}  // namespace tw::filing
