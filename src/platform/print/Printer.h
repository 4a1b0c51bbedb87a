#pragma once
// The printer drawing interface: text placed at a position in twips on the
// output chosen in PrintOutput, one document per EndDoc.
//
// - Positions (CurrentX, CurrentY) are twips, 1440 to the inch, measured from
//   the top-left corner of the printable area, as on a classic printer
//   device: a routine that wants paper positions subtracts the physical
//   offsets that GetDeviceCaps reports. Negative positions are accepted (the
//   text is then partly or wholly off the sheet).
// - Print(text) puts the text with the top of its line at the current
//   position, then moves to the start of the next line: CurrentX becomes 0
//   and CurrentY grows by the line height, 1.2 times the font size
//   (12 points: 288 twips).
// - NewPage ends the page and resets the position to 0, 0; the next Print
//   starts the next page. Pages are made only by Print, so a page with
//   nothing on it is never printed.
// - Each page goes to the output (an OutputJob of PrintOutput) when the next
//   page starts; EndDoc ends the document of the pages printed since the last
//   EndDoc, sends it as one document and resets the position; with nothing
//   printed it sends nothing. An output error met on the way is raised by
//   EndDoc.
// - A Print of blank text records nothing (but starts its page), except for
//   a capture sink, which receives every Print.
// - The font (name, size, bold) holds until changed, across documents.
//
// The document is recorded in the same PrintJob model as the print engine's
// jobs, with positions converted to inches from the paper corner (the
// current output's physical offsets added), width 0 and left alignment.
#include "PrintJob.h"
#include "PrintOutput.h"
#include "platform/core/Value.h"

#include <memory>
#include <optional>

namespace tw::print {

// Index values for GetDeviceCaps.
namespace caps {
enum : int {
    LOGPIXELSX = 88,
    LOGPIXELSY = 90,
    PHYSICALWIDTH = 110,
    PHYSICALHEIGHT = 111,
    PHYSICALOFFSETX = 112,
    PHYSICALOFFSETY = 113,
};
}  // namespace caps

class Printer {
public:
    static constexpr double TwipsPerInch = 1440.0;

    Printer();

    void FontName(const QString& name) { fontName_ = name; }
    QString FontName() const { return fontName_; }
    void FontSize(double points) { fontSize_ = points; }
    double FontSize() const { return fontSize_; }
    void FontBold(bool bold) { bold_ = bold; }
    bool FontBold() const { return bold_; }
    void CurrentX(double twips) { x_ = twips; }
    double CurrentX() const { return x_; }
    void CurrentY(double twips) { y_ = twips; }
    double CurrentY() const { return y_; }

    // Title of the documents sent by EndDoc (names the PDF file).
    void setDocumentTitle(const QString& title) { title_ = title; }
    QString documentTitle() const { return title_; }

    void Print(const tw::Value& text);
    void NewPage();
    void EndDoc();

    // Device values of the current output: LOGPIXELSX/Y (dots per inch),
    // PHYSICALWIDTH/HEIGHT (sheet size in dots), PHYSICALOFFSETX/Y
    // (unprintable margin in dots). Any other index gives 0.
    int GetDeviceCaps(int index) const;

    // Line height that Print advances by, in twips.
    double lineHeightTwips() const { return fontSize_ * 1.2 * 20.0; }

private:
    void beginDocument();
    void handOverPage();

    QString fontName_ = QStringLiteral("Courier New");
    double fontSize_ = 12;
    bool bold_ = false;
    double x_ = 0;
    double y_ = 0;
    QString title_;
    std::unique_ptr<OutputJob> doc_;  // the open document
    std::optional<PrintPage> page_;   // its page being printed
    int pages_ = 0;                   // pages of the document so far
    bool pageOpen_ = false;           // page_ takes the next Print
    DeviceCaps caps_;        // of the output the open document is made for
};

}  // namespace tw::print
