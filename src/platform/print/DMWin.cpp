#include "DMWin.h"

#include "PrintOutput.h"
#include "platform/core/VbError.h"
#include "platform/ui/Controls.h"

namespace tw::print {

namespace {
constexpr int UnsupportedProperty = 438;

bool isEngineSetting(int number) {
    switch (number) {
    case setting::StartDocument: case setting::NewPage: case setting::PageName: case setting::PageWidth:
    case setting::PageHeight: case setting::Resolution: case setting::JobTitle: case setting::PrintDocument:
    case setting::BackgroundPicture: case setting::PageSetting13: case setting::ItemLeft: case setting::ItemTop:
    case setting::FinishSetting20: case setting::PageSetting27: case setting::JobSetting51:
    case setting::FinishSetting62: case setting::FontSize: case setting::FontName: case setting::FontSetting67:
    case setting::FontSetting68: case setting::FontSetting69: case setting::FontSetting70: case setting::ItemText:
    case setting::ItemWidth: case setting::ItemAlignment: case setting::FontSetting76: case setting::AddItem:
    case setting::JobSetting89: case setting::FinishSetting97: case setting::TemplateFile:
        return true;
    default:
        return false;
    }
}
}  // namespace

DMWin::DMWin(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent), ui::Control(this, name) {
    backColor_ = ui::color::SysButtonFace;
    QObject::connect(this, &QPushButton::clicked, this, [this] { fireClick(); });
}

DMWin::DMWin(QWidget* parent) : DMWin(parent, QStringLiteral("DMWin")) {}

DMWin::~DMWin() = default;

QString DMWin::errorSource() const {
    return objectName().isEmpty() ? QStringLiteral("DMWin") : objectName();
}

void DMWin::set(int number, const tw::Value& value) {
    if (!isEngineSetting(number))
        throw VbError(UnsupportedProperty,
                      QStringLiteral("Object doesn't support this property or method: %1").arg(number),
                      errorSource());
    // Convert first: a value of the wrong kind raises and leaves the setting
    // as it was.
    switch (number) {
    case setting::StartDocument:
        values_[number] = value;
        if (value.toBool()) startDocument();
        return;
    case setting::NewPage:
        values_[number] = value;
        if (value.toBool()) newPage();
        return;
    case setting::AddItem:
        values_[number] = value;
        if (value.toBool()) addItem();
        return;
    case setting::PrintDocument:
        values_[number] = value;
        if (value.toBool()) printDocument();
        return;
    case setting::TemplateFile:
        templateFile_ = value.toString();
        if (pageTakesFiles_) page_->templateFile = templateFile_;
        break;
    case setting::BackgroundPicture:
        picture_ = value.toString();
        if (pageTakesFiles_) page_->picture = picture_;
        break;
    case setting::FontName: fontName_ = value.toString(); break;
    case setting::FontSize: fontSize_ = value.toDouble(); break;
    case setting::FontSetting68: bold_ = value.toBool(); break;
    case setting::ItemWidth: itemWidth_ = value.toDouble(); break;
    case setting::ItemAlignment: itemAlignment_ = int(value.toLong()); break;
    case setting::ItemLeft: itemLeft_ = value.toDouble(); break;
    case setting::ItemTop: itemTop_ = value.toDouble(); break;
    case setting::ItemText:
        itemText_ = value.toDisplayString();
        values_[number] = itemText_;
        return;
    default: break;
    }
    values_[number] = value;
}

tw::Value DMWin::get(int number) const {
    if (!isEngineSetting(number))
        throw VbError(UnsupportedProperty,
                      QStringLiteral("Object doesn't support this property or method: %1").arg(number),
                      errorSource());
    return values_[number];
}

void DMWin::startDocument() {
    // An earlier job that never printed is dropped here.
    page_.reset();
    output_ = std::make_unique<OutputJob>();
    keepEveryItem_ = output_->keepsEveryItem();
    pageTakesFiles_ = false;
}

void DMWin::handOverPage() {
    if (!page_) return;
    output_->addPage(std::move(*page_), values_[setting::JobTitle].toDisplayString());
    page_.reset();
}

void DMWin::newPage() {
    if (!output_) return;
    handOverPage();
    page_.emplace();
    page_->name = values_[setting::PageName].toDisplayString();
    page_->templateFile = templateFile_;
    page_->picture = picture_;
    pageTakesFiles_ = true;
}

void DMWin::addItem() {
    if (!page_) return;
    pageTakesFiles_ = false;
    if (!keepEveryItem_ && drawsNothing(itemText_)) return;
    PrintItem item;
    item.left = itemLeft_;
    item.top = itemTop_;
    item.width = itemWidth_;
    item.alignment = itemAlignment_;
    item.fontName = fontName_;
    item.fontSize = fontSize_;
    item.bold = bold_;
    item.text = itemText_;
    page_->items.push_back(std::move(item));
}

void DMWin::printDocument() {
    if (!output_) return;
    // The job ends here whatever happens next: it is never sent twice, and a
    // job that failed is not printed by a later PrintDocument.
    handOverPage();
    const std::unique_ptr<OutputJob> output = std::move(output_);
    pageTakesFiles_ = false;
    try {
        output->finish(values_[setting::JobTitle].toDisplayString());
    } catch (VbError& e) {
        if (e.source().isEmpty()) e.setSource(errorSource());
        throw;
    }
}

void DMWin::keyPressEvent(QKeyEvent* e) {
    if (!ui::pressOnEnter(*this, e)) QPushButton::keyPressEvent(e);
}

void DMWin::paintEvent(QPaintEvent* e) {
    QPushButton::paintEvent(e);
    ui::paintButtonFocusFrame(*this);
}

}  // namespace tw::print
