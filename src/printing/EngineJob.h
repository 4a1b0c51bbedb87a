#pragma once
// One print job composed on a print engine button (DMWin), in the order every
// print routine of the program sets the engine's settings:
//
//   begin()      JobTitle, StartDocument, PageName, JobSetting51, PageWidth,
//                PageHeight, JobSetting89, Resolution
//   startPage()  PageName, NewPage, TemplateFile, BackgroundPicture (each
//                picture name given, the last one holds), PageSetting13,
//                PageSetting27, then the full font group
//   item()       ItemWidth and ItemAlignment when they change, ItemLeft,
//                ItemTop, a font change when the item's size differs from the
//                size in force, ItemText, AddItem
//   again()      ItemLeft, ItemTop, AddItem: the same text drawn once more
//   finish()     FinishSetting97, FinishSetting62, FinishSetting20,
//                PrintDocument
//
// Nothing reaches the printer before finish(); a routine that stops on an
// error before it prints nothing.
#include "platform/print/DMWin.h"
#include "platform/print/PrintJob.h"

#include <QString>
#include <QStringList>

namespace tw::printing {

// The page name of the job setup and of page n: "Page " and the number.
QString pageName(int n);

class EngineJob {
public:
    explicit EngineJob(print::DMWin& engine) : e_(engine) {}

    print::DMWin& engine() const { return e_; }

    // Job setup; `firstPageName` is "Page 0" in most jobs, "Page1" in a
    // one-page job.
    void begin(const QString& title, const QString& firstPageName = pageName(0));
    // A new page over the template and picture(s); an empty `name` keeps the
    // page name in force (a one-page job). The font group starts in
    // `fontName` at `fontSize` points.
    void startPage(const QString& name, const QString& templateFile, const QStringList& pictures,
                   double fontSize, const QString& fontName = QStringLiteral("Courier New"), int fontSetting67 = 7);
    // The font group without FontSetting68 and FontSetting69, as a size
    // change within a page sets it.
    void changeFont(double fontSize);
    // One item, drawn with the item's width, alignment, position and text; a
    // different font size than the one in force is set first.
    void item(const print::PrintItem& it);
    // The item just drawn, drawn again at another position (ItemLeft,
    // ItemTop, AddItem): a second copy of a form on the same sheet.
    void again(double left, double top);
    // Job end: the composed document goes to the printer.
    void finish();

private:
    print::DMWin& e_;
    QString fontName_;
    int fontSetting67_ = 7;
    double fontSize_ = -1;
    double width_ = -1;
    int alignment_ = -1;
};

}  // namespace tw::printing
