#pragma once
// Where every item of a printed Form W-2 lands, as data.
//
// Each print routine of the two W-2 print screens has its own layout on the
// form layout of printing/FormLayout.h: a position table (one row per field
// number, 0 to 54: X, Y, width and alignment of the field, with other X/Y
// values on Copy A where the form differs) and one row per copy it prints
// (job title, pictures, copy offset, totals page offset). An item is drawn
// at the row's X/Y plus 5.5 inches for the lower W-2 of a two-up sheet, plus
// the copy offset. Fonts are "Courier New" 11.8 points, except the four box 14
// lines (fields 30 to 33), which print at 8.5 points.
//
// layOutW2() turns one W-2 (its employer, employee and amounts, already
// read from the screens or rows) into the items of one copy, positions and
// texts alike; layOutTotalsPage() does the same for the Employer's Dollar
// Totals page that ends each all-employee run. Neither needs a window: the
// print routines walk their result onto the print engine, and tests and the
// form pictures' checks read it directly.
#include "printing/FormLayout.h"
#include "w2/print/W2Record.h"

#include <QString>
#include <array>
#include <vector>

namespace tw::w2 {

// The routine that prints, which picks the position table.
enum class W2Routine {
    OneEmployeeADOne,   // frmPrintW2: Copy A, D or 1 of the W-2 on screen
    OneEmployee2BC,     // frmPrintW2: Copies 2, B and C of the W-2 on screen
    AllEmployeesADOne,  // frmPrintAllW2: Copy A, D or 1 of every W-2, two to a sheet
    AllEmployees2BC,    // frmPrintAllW2: Copies 2, B and C of every W-2
};

// The copy printed.
enum class W2Copy {
    ARed,         // Copy A, data only, onto the preprinted red form
    ABlackWhite,  // Copy A over the black-and-white picture
    D,
    One,
    Two,
    B,
    C,
};

inline bool isCopyA(W2Copy c) { return c == W2Copy::ARed || c == W2Copy::ABlackWhite; }
// The employees' copies, which their own routines print.
inline bool isCopy2BC(W2Copy c) { return c == W2Copy::Two || c == W2Copy::B || c == W2Copy::C; }

// The picture printed beneath a copy ("" for the red Copy A), by the
// historical file name the engine looks up ("frmW2D22.wmf").
QString copyPicture(W2Copy c);
// The page template of every two-up W-2 page.
inline const QString W2PageTemplate = QStringLiteral("W2_2UP98.TFL");
inline const QString W2FontName = QStringLiteral("Courier New");
constexpr double W2FontSize = 11.8;
constexpr double W2Box14FontSize = 8.5;
// The lower W-2 of a two-up sheet lies this much below the upper one.
constexpr double W2LowerSlotOffset = printing::LowerSlotOffset;

// The routine's layout: its position table (rows in field order; the
// per-employee tables have fields 1 to 54, the all-employee tables also row
// 0, which only the totals page prints), its sheet and its copies.
const printing::FormLayout& w2Layout(W2Routine r);
// How the routine prints copy `c`: job title, pictures, offsets.
const printing::CopyLayout& w2CopyLayout(W2Routine r, W2Copy c);

// One item of a laid-out page: the field number and the item as the engine
// records it.
using W2Item = printing::FormItem;

// The items of one W-2 of copy `c` (fields 1 to 54 in order, every field
// drawn, a single blank where nothing prints), with the control number text
// of the run (" " for none).
std::vector<W2Item> layOutW2(W2Routine r, W2Copy c, const W2Record& w2, const QString& controlNo, int slot = 0);

// The items of the Employer's Dollar Totals page (fields 0 to 53).
std::vector<W2Item> layOutTotalsPage(W2Routine r, W2Copy c, const W2Employer& employer, const W2Totals& totals,
                                     const QString& controlNo);

}  // namespace tw::w2
