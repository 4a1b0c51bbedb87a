#pragma once
// The condensed W-2: Copies B, C and 2 of one W-2 four times on one sheet,
// one form in each quarter of the page, all four with the same data.
//
// Each of the two routines (the W-2 on screen, every W-2 of an employer) has
// its position table on the form layout of printing/FormLayout.h: fields 1 to
// 53 for the upper left form (the all-employee table also row 0, which only
// its totals page prints), with the field's width, alignment and size. Every
// item is drawn 0.125 inch below its row, and again at once 4.025 inches to
// the right, 5.4 inches lower, and both (the sheet's four slots).
//
// layOutFourUp() turns one W-2 into the items of the upper left form;
// layOutFourUpTotals() gives the items of the employer's totals page that ends
// the all-employee run, drawn once. Neither needs a window.
#include "printing/FormLayout.h"
#include "w2/print/W2Record.h"

#include <QString>
#include <vector>

namespace tw::w2 {

enum class FourUpRoutine {
    OneW2,   // frmPrintW2: the W-2 on screen
    AllW2s,  // frmPrintAllW2: every W-2 of the employer, then the totals page
};

inline const QString FourUpTemplate = QStringLiteral("W2_4UP98.TFL");
inline const QString FourUpPicture = QStringLiteral("W2_4up22.wmf");
constexpr double FourUpFontSize = 10;
// A state id longer than 12 characters prints in this size.
constexpr double FourUpLongStateIdFontSize = 7.1;
// The four forms of the sheet: upper left, upper right, lower left, lower right.
constexpr printing::Sheet FourUpSheet{4, {0, 0, 5.4, 5.4}, 0, {0, 4.025, 0, 4.025}};

const printing::FormLayout& fourUpLayout(FourUpRoutine r);

// The employee's name as the condensed form prints it: first and middle
// names, last name and suffix; without the middle name when longer than 40
// characters, then with initials for first and middle names.
QString fourUpNameLine(const W2Employee& e);
// The employer's box c below its first line: the second name line and the
// first address line when present, the second address line, the city line.
std::array<QString, 4> fourUpEmployerBlock(const W2Employer& e);

// The items of the upper left form (fields 1 to 53), with the control number
// text of the run (" " for none).
std::vector<printing::FormItem> layOutFourUp(FourUpRoutine r, const W2Record& w2, const QString& controlNo);

// The items of the totals page of the all-employee run (fields 0 to 53).
std::vector<printing::FormItem> layOutFourUpTotals(const W2Employer& employer, const W2Totals& totals,
                                                   const QString& controlNo);

}  // namespace tw::w2
