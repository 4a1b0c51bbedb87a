#pragma once
// The check every form picture passes, for any form: the drawing compiled in
// for a picture stem (forms/<stem>.svg) is a valid drawing of the Letter
// sheet, holds the boxes and texts of its form once per slot of its sheet
// (each slot's boxes the first slot's moved by the slot's offsets, all inside
// the sheet's edges by the drawing's edge, a quarter inch unless the form
// reaches further), and every item a print routine places on that copy has a
// box (id "s<slot>-<box>") and, when it prints text, lies inside that box
// below the box's caption.
#include "printing/FormLayout.h"

#include <QRectF>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tw::test {

// A form drawing and what it must hold in each slot.
struct FormDrawing {
    QString stem;
    printing::Sheet sheet;
    std::vector<QString> boxes;        // box names (after the slot prefix), once per slot
    std::vector<QString> absentBoxes;  // names this copy must not have
    std::vector<QString> texts;        // texts the drawing must carry (a part of a text element)
    double edge = 0.25;                // how far inside the sheet's edges every box stays
};
void expectFormDrawing(const FormDrawing& d);

// The items of one form of a copy, laid out by its routine, and the box each
// field prints in.
struct FormPictureUse {
    std::string what;
    QString stem;
    int slot = 0;
    std::vector<printing::FormItem> items;
    std::function<QString(int field)> boxOf;
    int atLeast = 1;  // items with text that must be checked
};
void expectItemsInBoxes(const FormPictureUse& use);

// The drawing compiled in for a picture stem; the files are named in lower
// case and found without regard to letter case.
QString pictureText(const QString& stem);
// The picture stem of an engine picture name ("frmW2D22.wmf": "frmW2D22").
QString pictureStem(const QString& pictureName);
// The rectangles with an id, in inches.
std::map<QString, QRectF> boxRects(const QString& svgText);

}  // namespace tw::test
