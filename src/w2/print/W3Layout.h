#pragma once
// Form W-3, the transmittal of an employer's Forms W-2, as data: one page of
// 53 items whose amounts are the W-2 totals (printing::BoxTotals by slot, the
// same sums as the W-2 totals pages), the employer's name, contact, signer
// and kind-of-payer and kind-of-employer marks, and the answers of the run's
// questions.
//
// Two routines print it: from the W-2 on screen (its amounts alone, box c
// 1) and for every W-2 of an employer. Each has its position table (X and Y
// of fields 1 to 53; width 4.1 inches for the e-mail address, 3.5 for every
// other field, all left-aligned, Courier New 12 points) and places every item
// 0.1 inch left of its X and below its Y by the offset of the version
// printed: over the black-and-white picture or onto the red form.
#include "printing/FormLayout.h"
#include "w2/print/W2Record.h"

#include <QString>
#include <vector>

namespace tw::w2 {

enum class W3Routine {
    OneW2,     // frmPrintW2: the W-2 on screen
    Employer,  // frmPrintAllW2: every W-2 of the employer
};

inline const QString W3Picture = QStringLiteral("frmw3122.wmf");
constexpr double W3FontSize = 12;

// The copy a W-3 run prints.
enum class W3Version { Red = 0, BlackWhite = 1 };

const printing::FormLayout& w3Layout(W3Routine r);
const printing::CopyLayout& w3CopyLayout(W3Routine r, W3Version v);
// The template of every W-3 page, with the program folder in front.
QString w3Template();

// What a W-3 page prints beside the employer.
struct W3Page {
    W2Totals totals;                 // the W-2s transmitted and their count
    QString stateAnswer;             // the state ID answer, at least 2 characters
    QString controlNo = QStringLiteral(" ");
    // Boxes 13 and 14, printed when the employer pays third-party sick pay.
    Currency sickPay;
    Currency sickPayTax;
};

// A contact telephone or fax number of 10 digits as "555 123 4567"; a blank
// for no number or ten zeros.
QString w3PhoneText(const QString& digits);
// Whether the W-3 prints the total that W-2 box `box` adds to.
bool w3PrintsTotalOf(const W2Box& box);
// Box 15: "X" when the W-2s carry state wages on both state lines, else the
// state code, four blanks and the state ID of the answer.
QString w3StateText(const W2Totals& totals, const QString& stateAnswer);

// The items of the page (fields 1 to 53, in order).
std::vector<printing::FormItem> layOutW3(W3Routine r, W3Version v, const W2Employer& employer, const W3Page& page);

}  // namespace tw::w2
