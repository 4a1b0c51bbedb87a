#include "filing/SummaryPage.h"

#include "filing/FixedFields.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"
#include "platform/vb/Vb.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tw::filing {

QString summaryAmount(tw::Currency amount) {
    // What the pattern gives, from the cents as the fields write them
    // (halves away from zero, at least three digits): no digit before the
    // point for less than a dollar, a minus sign for less than zero.
    // Written into one text: a run prints a page of these for every filer.
    const QString cents = centsDigits(amount);
    const bool negative = cents.startsWith(QLatin1Char('-'));
    const QStringView digits = QStringView(cents).mid(negative ? 1 : 0);
    QStringView whole = digits.first(digits.size() - 2);
    if (whole == u"0") whole = {};
    const qsizetype length = (negative ? 1 : 0) + whole.size() + 3;
    QString text;
    text.reserve(std::max<qsizetype>(length, 19));
    text.fill(QLatin1Char(' '), std::max<qsizetype>(19 - length, 0));
    if (negative) text += QLatin1Char('-');
    text += whole;
    text += QLatin1Char('.');
    text += digits.last(2);
    return text;
}

bool summaryShowsAmount(tw::Currency amount) { return amount.roundedToCentsHalfAway().raw() != 0; }

namespace {

void drawSummaryLines(print::Printer& printer, const SummaryLines& lines) {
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
}

}  // namespace

void printSummaryPage(print::Printer& printer, const SummaryLines& lines, const QString& title) {
    drawSummaryLines(printer, lines);
    const QString documentTitle = printer.documentTitle();
    printer.setDocumentTitle(title);
    printer.EndDoc();
    printer.setDocumentTitle(documentTitle);
}

SummaryPrint::SummaryPrint(print::Printer& printer, Publish publish) : printer_(printer), publish_(std::move(publish)) {}

bool SummaryPrint::oneDocument() {
    if (!oneDocument_) oneDocument_ = print::PrintOutput::currentIsPdfFile();
    return *oneDocument_;
}

void SummaryPrint::page(SummaryLines lines, const QString& pageTitle) {
    if (oneDocument()) {
        kept_.push_back(std::move(lines));
        return;
    }
    publish_([this, lines = std::move(lines), pageTitle] { printSummaryPage(printer_, lines, pageTitle); });
}

void SummaryPrint::finish() {
    if (!oneDocument_.value_or(false)) return;
    // Drawn only now: a page handed to the document asks for the file's
    // name, and a run that stopped before this point asks nothing.
    for (size_t i = 0; i < kept_.size(); ++i) {
        if (i > 0) printer_.NewPage();
        drawSummaryLines(printer_, kept_[i]);
    }
    if (!kept_.empty()) printer_.EndDoc();
    kept_.clear();
}

QString summaryTitle(const QString& documentTitle, const QString& page) {
    return documentTitle + QStringLiteral(" - ") + page;
}

QString summaryTitle(const QString& documentTitle, const QString& filerName, qint64 filerNo) {
    return summaryTitle(documentTitle, vb::Trim(filerName) + QStringLiteral(" (No. %1)").arg(filerNo));
}

}  // namespace tw::filing
