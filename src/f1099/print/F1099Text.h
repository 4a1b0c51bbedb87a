#pragma once
// The text rules of the printed 1099 family: how a payer's and a payee's
// tax ids, address lines, telephone numbers and check marks read on every
// copy, on the Payer's Report Totals page and on Form 1096. Plain functions
// of stored values; amounts follow printing::formatAmount.
#include <QString>

namespace tw::f1099 {

// A payee's tax id: empty prints a blank; type "2" as 123-45-6789, or as
// XXX-XX-6789 when `truncate` (a recipient copy after Yes to truncation);
// type "1" as 12-3456789, never truncated; any other type a blank.
QString payeeTinText(const QString& tin, const QString& type, bool truncate);

// A payee's city line. A US address: city, state and ZIP, a 9-character ZIP
// written 12345-6789, a ZIP of any other length as it is (a line is never
// lost for its ZIP). A foreign address: the city and a blank, then the state
// and a blank when there is a state, then the ZIP as stored when there is one.
QString payeeCityLine(const QString& city, const QString& state, const QString& zip, bool usAddress);

// A payer's city line: city, state and ZIP, each less trailing blanks; with
// `zipDigits` 5 only the first five characters of the ZIP.
QString payerCityLine(const QString& city, const QString& state, const QString& zip, int zipDigits = 0);

// A telephone number of 10 digits as 123 456-7890 (a blank value gives
// "  - ", as the copies' rule builds it).
QString phoneText(const QString& phone);
// The same on Form 1096: a blank value prints a single blank.
QString phoneText1096(const QString& phone);
// A telephone number cut from its digits alone (an entry mask's literals
// left out); a single blank when it holds no digit.
QString phoneDigitsText(const QString& phone);

// A check mark: "X" or a blank.
inline QString markText(bool set) { return set ? QStringLiteral("X") : QStringLiteral(" "); }
// A text field: less trailing blanks, a single blank when nothing is left.
QString fieldText(const QString& stored);

}  // namespace tw::f1099
