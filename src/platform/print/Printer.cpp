#include "Printer.h"

#include <QCoreApplication>

namespace tw::print {

Printer::Printer() : title_(QCoreApplication::applicationName()) {}

void Printer::beginDocument() {
    if (doc_) return;
    // A document keeps the device values of the output it started on, so
    // all its positions are converted alike.
    caps_ = PrintOutput::deviceCaps();
    doc_.emplace();
}

void Printer::Print(const tw::Value& text) {
    beginDocument();
    if (!pageOpen_) {
        doc_->pages.emplace_back();
        pageOpen_ = true;
    }
    PrintPage& page = doc_->pages.back();
    PrintItem item;
    item.left = x_ / TwipsPerInch + double(caps_.offsetX) / caps_.dpiX;
    item.top = y_ / TwipsPerInch + double(caps_.offsetY) / caps_.dpiY;
    item.fontName = fontName_;
    item.fontSize = fontSize_;
    item.bold = bold_;
    item.text = text.toDisplayString();
    page.items.push_back(std::move(item));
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
    PrintJob job = std::move(*doc_);
    doc_.reset();
    pageOpen_ = false;
    if (job.pages.empty()) return;
    for (size_t i = 0; i < job.pages.size(); ++i) job.pages[i].name = QStringLiteral("Page %1").arg(i + 1);
    job.title = title_;
    PrintOutput::send(job);
}

void Printer::KillDoc() {
    doc_.reset();
    pageOpen_ = false;
    x_ = 0;
    y_ = 0;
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
