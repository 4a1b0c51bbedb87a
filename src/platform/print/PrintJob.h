#pragma once
// The recorded form of a print job: what a print routine asked to be put on
// paper, page by page, before anything is drawn. The print engine button
// (DMWin) and the printer drawing interface (Printer) both record into this
// model page by page; the output draws each page onto a PDF file (for a
// printer or for the user) or an image as it is finished, and the capture
// sink of the tests receives the whole job.
#include <QString>
#include <vector>

namespace tw::print {

// One piece of text on a page. Positions are inches from the top-left corner
// of the paper (not of the printable area); `top` is the top of the text box.
struct PrintItem {
    double left = 0;
    double top = 0;
    double width = 0;     // box width in inches; alignment is within it
    int alignment = 0;    // 0 left, 1 centre, 2 right (text ends at left + width)
    QString fontName;
    double fontSize = 0;  // points
    bool bold = false;
    QString text;

    friend bool operator==(const PrintItem&, const PrintItem&) = default;
};

// Whether an item puts nothing on the paper: its text is empty or blanks
// only. Outputs neither keep nor draw such items.
inline bool drawsNothing(const QString& text) {
    for (QChar c : text)
        if (c != QLatin1Char(' ')) return false;
    return true;
}
inline bool drawsNothing(const PrintItem& item) { return drawsNothing(item.text); }

struct PrintPage {
    QString name;
    QString templateFile;  // as the routine named it; empty: no template
    QString picture;       // as the routine named it; empty: no picture
    std::vector<PrintItem> items;

    friend bool operator==(const PrintPage&, const PrintPage&) = default;
};

struct PrintJob {
    QString title;
    std::vector<PrintPage> pages;

    friend bool operator==(const PrintJob&, const PrintJob&) = default;
};

// The paper every job is printed on: US Letter, portrait.
constexpr double PaperWidthInches = 8.5;
constexpr double PaperHeightInches = 11.0;

}  // namespace tw::print
