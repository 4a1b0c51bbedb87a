#pragma once
// The print-form push button that is also a print engine.
//
// As a button it has a caption (text()), a tool tip and the clicked() signal
// that runs a print routine. As an engine it is driven by numbered settings,
// set one after the other in the order a print routine describes its job:
//
//   job setup    JobTitle, StartDocument(true), PageName, PageWidth,
//                PageHeight, Resolution, ...
//   each page    PageName, NewPage(true), TemplateFile, BackgroundPicture, ...
//   font group   FontName, FontSize, FontSetting67 ... FontSetting76
//   each item    ItemWidth, ItemAlignment, ItemLeft, ItemTop, ItemText,
//                AddItem(true)
//   job end      FinishSetting97, FinishSetting62, FinishSetting20,
//                PrintDocument(true)
//
// Rules:
// - Every setting holds until it is set again, and stays on the button from
//   one job to the next. get() reads any setting back as it was given, except
//   ItemText, which reads back as the text that would be printed.
// - StartDocument(true) begins a fresh job; a job begun earlier and never
//   printed is discarded.
// - NewPage(true) starts a page with the template and picture in force. A
//   TemplateFile or BackgroundPicture given after NewPage and before the
//   page's first AddItem applies to that page (the last value wins). The page
//   takes the PageName in force at NewPage.
// - AddItem(true) records ItemText at ItemLeft/ItemTop with the font, size,
//   width and alignment in force. Moving and adding again draws the same text
//   again. Items far outside the sheet are kept; the paper clips them.
// - ItemAlignment: 0 left, 1 centred, 2 right (the text ends at the right end
//   of ItemWidth). FontSetting68 true prints the font bold. The other numbered
//   settings (PageWidth, PageHeight, Resolution, JobSetting.., PageSetting..,
//   FontSetting.., FinishSetting..) are kept and read back but change nothing:
//   every job prints on Letter paper at the output's resolution.
// - Settings while no page is started (font group, items, AddItem) are
//   harmless; so are NewPage without a job and PrintDocument without a job or
//   without a page: they print nothing, raise nothing, and never print an
//   earlier job again.
// - Each page goes to the output chosen in PrintOutput when the next page
//   starts (or the job ends), and nothing of it stays on the engine; items
//   that draw nothing (blank text) are not recorded, but where a capture sink
//   takes the job every item is. Only PrintDocument(true) ends the job and
//   sends it, as one document, to the user or the printer; the job is then
//   finished. An output error met on the way (a template or picture that
//   cannot be found, VbError 53 naming the file; a PDF file or a printer
//   that fails) is raised by PrintDocument; the job is discarded and nothing
//   prints.
// - A setting number that is not one of the engine's raises VbError 438.
#include "PrintJob.h"
#include "PrintOutput.h"
#include "platform/core/Value.h"
#include "platform/ui/Control.h"

#include <QPushButton>
#include <array>
#include <memory>
#include <optional>

namespace tw::print {

// Numbers of the engine's settings.
namespace setting {
enum : int {
    StartDocument = 3,
    NewPage = 4,
    PageName = 6,
    PageWidth = 7,
    PageHeight = 8,
    Resolution = 9,
    JobTitle = 10,
    PrintDocument = 11,
    BackgroundPicture = 12,
    PageSetting13 = 13,
    ItemLeft = 14,
    ItemTop = 15,
    FinishSetting20 = 20,
    PageSetting27 = 27,
    JobSetting51 = 51,
    FinishSetting62 = 62,
    FontSize = 65,
    FontName = 66,
    FontSetting67 = 67,
    FontSetting68 = 68,
    FontSetting69 = 69,
    FontSetting70 = 70,
    ItemText = 71,
    ItemWidth = 72,
    ItemAlignment = 75,
    FontSetting76 = 76,
    AddItem = 77,
    JobSetting89 = 89,
    FinishSetting97 = 97,
    TemplateFile = 98,
};
}  // namespace setting

class DMWin : public QPushButton, public ui::Control {
    Q_OBJECT
public:
    // A print button of a screen: a click runs its Click handler.
    DMWin(QWidget* parent, const QString& name, const QString& caption = QString());
    explicit DMWin(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    ~DMWin() override;

    void set(int number, const tw::Value& value);
    tw::Value get(int number) const;

    // Job setup
    void JobTitle(const tw::Value& v) { set(setting::JobTitle, v); }
    void StartDocument(const tw::Value& v) { set(setting::StartDocument, v); }
    void PageName(const tw::Value& v) { set(setting::PageName, v); }
    void JobSetting51(const tw::Value& v) { set(setting::JobSetting51, v); }
    void PageWidth(const tw::Value& v) { set(setting::PageWidth, v); }
    void PageHeight(const tw::Value& v) { set(setting::PageHeight, v); }
    void JobSetting89(const tw::Value& v) { set(setting::JobSetting89, v); }
    void Resolution(const tw::Value& v) { set(setting::Resolution, v); }
    // Page start
    void NewPage(const tw::Value& v) { set(setting::NewPage, v); }
    void TemplateFile(const tw::Value& v) { set(setting::TemplateFile, v); }
    void BackgroundPicture(const tw::Value& v) { set(setting::BackgroundPicture, v); }
    void PageSetting13(const tw::Value& v) { set(setting::PageSetting13, v); }
    void PageSetting27(const tw::Value& v) { set(setting::PageSetting27, v); }
    // Font group
    void FontName(const tw::Value& v) { set(setting::FontName, v); }
    void FontSize(const tw::Value& v) { set(setting::FontSize, v); }
    void FontSetting67(const tw::Value& v) { set(setting::FontSetting67, v); }
    void FontSetting68(const tw::Value& v) { set(setting::FontSetting68, v); }
    void FontSetting69(const tw::Value& v) { set(setting::FontSetting69, v); }
    void FontSetting70(const tw::Value& v) { set(setting::FontSetting70, v); }
    void FontSetting76(const tw::Value& v) { set(setting::FontSetting76, v); }
    // Items
    void ItemWidth(const tw::Value& v) { set(setting::ItemWidth, v); }
    void ItemAlignment(const tw::Value& v) { set(setting::ItemAlignment, v); }
    void ItemLeft(const tw::Value& v) { set(setting::ItemLeft, v); }
    void ItemTop(const tw::Value& v) { set(setting::ItemTop, v); }
    // A whole number, double, money value or date prints as its display text
    // (dates as M/D/YYYY); the getter returns that text.
    void ItemText(const tw::Value& v) { set(setting::ItemText, v); }
    QString ItemText() const { return itemText_; }
    void AddItem(const tw::Value& v) { set(setting::AddItem, v); }
    // Job end
    void FinishSetting97(const tw::Value& v) { set(setting::FinishSetting97, v); }
    void FinishSetting62(const tw::Value& v) { set(setting::FinishSetting62, v); }
    void FinishSetting20(const tw::Value& v) { set(setting::FinishSetting20, v); }
    void PrintDocument(const tw::Value& v) { set(setting::PrintDocument, v); }

    // True between StartDocument and PrintDocument (or the next StartDocument).
    bool hasOpenJob() const { return output_ != nullptr; }

protected:
    // The focus frame every button of the program shows.
    void paintEvent(QPaintEvent* e) override;
    // Enter on the focused button presses it, as on every command button.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void startDocument();
    void newPage();
    void addItem();
    void printDocument();
    void handOverPage();
    QString errorSource() const;

    std::array<tw::Value, 100> values_;
    // The settings that shape the job, converted once when they are set.
    QString templateFile_;
    QString picture_;
    QString fontName_;
    double fontSize_ = 0;
    bool bold_ = false;
    double itemWidth_ = 0;
    int itemAlignment_ = 0;
    double itemLeft_ = 0;
    double itemTop_ = 0;
    QString itemText_;

    std::unique_ptr<OutputJob> output_;  // the open job
    std::optional<PrintPage> page_;      // its page being composed
    bool keepEveryItem_ = false;
    bool pageTakesFiles_ = false;  // the page has no item yet
};

}  // namespace tw::print
