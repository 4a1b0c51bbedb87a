/*
 * Records text as page items and passes finished pages to one OutputJob per document. The first
 * Print opens the document, and each page waits in page_ until the next Print after NewPage, or
 * EndDoc, hands it over. NewPage only marks the page closed, so calling it twice makes no blank
 * page.
 */
#include "Printer.h"

#include <QCoreApplication>

namespace tw::print {

Printer::Printer() : title_(QCoreApplication::applicationName()) {}

void Printer::beginDocument() {
    if (doc_) return;
    // A document keeps the device values of the output it started on, so
    // all its positions are converted alike.
    caps_ = PrintOutput::deviceCaps();
    doc_ = std::make_unique<OutputJob>();
    pages_ = 0;
}

void Printer::handOverPage() {
    if (!page_) return;
    doc_->addPage(std::move(*page_), title_);
    // Moving the page out leaves the optional engaged; the reset is what tells that no page is
    // waiting.
    page_.reset();
}

void Printer::Print(const tw::Value& text) {
    beginDocument();
    if (!pageOpen_) {
        handOverPage();
        page_.emplace();
        page_->name = QStringLiteral("Page %1").arg(++pages_);
        pageOpen_ = true;
    }
    const QString shown = text.toDisplayString();
    if (doc_->keepsEveryItem() || !drawsNothing(shown)) {
        PrintItem item;
        // With 300 dpi and an offset of 75 dots, x_ = 720 gives 0.5 + 0.25 = 0.75 inch. The cast
        // keeps the integer division from giving 0.
        item.left = x_ / TwipsPerInch + double(caps_.offsetX) / caps_.dpiX;
        item.top = y_ / TwipsPerInch + double(caps_.offsetY) / caps_.dpiY;
        item.fontName = fontName_;
        item.fontSize = fontSize_;
        item.bold = bold_;
        item.text = shown;
        page_->items.push_back(std::move(item));
    }
    x_ = 0;
    y_ += lineHeightTwips();
}

void Printer::NewPage() {
    pageOpen_ = false;  // the next Print starts the next page
    x_ = 0;
    y_ = 0;
}

void Printer::EndDoc() {
    x_ = 0;
    y_ = 0;
    if (!doc_) return;
    handOverPage();
    // Emptying doc_ before finish() lets the next Print open a new document even when finish()
    // raises an error.
    const std::unique_ptr<OutputJob> doc = std::move(doc_);
    pageOpen_ = false;
    doc->finish(title_);
}

int Printer::GetDeviceCaps(int index) const {
    const DeviceCaps c = doc_ ? caps_ : PrintOutput::deviceCaps();
    switch (index) {
    case caps::LOGPIXELSX: return c.dpiX;
    case caps::LOGPIXELSY: return c.dpiY;
    case caps::PHYSICALWIDTH: return c.physicalWidth;
    case caps::PHYSICALHEIGHT: return c.physicalHeight;
    case caps::PHYSICALOFFSETX: return c.offsetX;
    case caps::PHYSICALOFFSETY: return c.offsetY;
    default: return 0;
    }
}

}  // namespace tw::print
