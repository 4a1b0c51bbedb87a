/*
 * Drives the print engine through one job by setting its properties in a fixed order, from job
 * setup through pages and items to the print call. The object remembers the font, size, width and
 * alignment it last sent, and item() compares against them so that unchanged settings are not sent
 * again. A page has to be started before its items, because starting it loads the font and clears
 * the remembered width and alignment.
 */
#include "EngineJob.h"

#include "platform/ui/Progress.h"

namespace tw::printing {

QString pageName(int n) { return QStringLiteral("Page ") + QString::number(n); }

void EngineJob::begin(const QString& title, const QString& firstPageName) {
    ui::progress().doing(title);
    e_.JobTitle(title);
    e_.StartDocument(true);
    e_.PageName(firstPageName);
    e_.JobSetting51(QString());
    e_.PageWidth(8.5);
    e_.PageHeight(11.0);
    e_.JobSetting89(false);
    e_.Resolution(300);
}

void EngineJob::startPage(const QString& name, const QString& templateFile, const QStringList& pictures,
                          double fontSize, const QString& fontName, int fontSetting67) {
    if (!name.isEmpty()) e_.PageName(name);
    e_.NewPage(true);
    e_.TemplateFile(templateFile);
    for (const QString& p : pictures) e_.BackgroundPicture(p);
    // An empty list still sends one empty name, so the page does not keep the picture set for the
    // page before.
    if (pictures.isEmpty()) e_.BackgroundPicture(QString());
    e_.PageSetting13(true);
    e_.PageSetting27(true);
    fontName_ = fontName;
    fontSetting67_ = fontSetting67;
    e_.FontName(fontName_);
    e_.FontSize(fontSize);
    e_.FontSetting67(fontSetting67_);
    e_.FontSetting68(false);
    e_.FontSetting69(false);
    e_.FontSetting70(0);
    e_.FontSetting76(true);
    fontSize_ = fontSize;
    // Width and alignment are set afresh on each page.
    width_ = -1;
    // A first item of width 3 and alignment 0 differs from -1 in both, so both are sent.
    alignment_ = -1;
}

// Reuses the font name and FontSetting67 of the last startPage(), so a page must have been
// started.
void EngineJob::changeFont(double fontSize) {
    e_.FontName(fontName_);
    e_.FontSize(fontSize);
    e_.FontSetting67(fontSetting67_);
    e_.FontSetting70(0);
    e_.FontSetting76(true);
    fontSize_ = fontSize;
}

void EngineJob::item(const print::PrintItem& it) {
    if (it.width != width_) {
        e_.ItemWidth(it.width);
        width_ = it.width;
    }
    if (it.alignment != alignment_) {
        e_.ItemAlignment(it.alignment);
        alignment_ = it.alignment;
    }
    e_.ItemLeft(it.left);
    e_.ItemTop(it.top);
    if (it.fontSize != fontSize_) changeFont(it.fontSize);
    e_.ItemText(it.text);
    e_.AddItem(true);
}

// Sends no text, width or font, so it must directly follow the item() it repeats.
void EngineJob::again(double left, double top) {
    e_.ItemLeft(left);
    e_.ItemTop(top);
    e_.AddItem(true);
}

void EngineJob::finish() {
    e_.FinishSetting97(33);
    e_.FinishSetting62(true);
    e_.FinishSetting20(95);
    e_.PrintDocument(true);
}

}  // namespace tw::printing
