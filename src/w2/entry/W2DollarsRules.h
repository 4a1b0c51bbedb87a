#pragma once
// The rules of the W-2 amount record that do not depend on the screen: the
// header texts shown for the current employer and employee, the box 12 code
// lists, the box 14 descriptions a new W-2 starts with, and the limits of
// the amount fields.
#include "platform/core/Currency.h"
#include "w2/entry/SocialSecurity.h"

#include <QString>
#include <QStringList>
#include <array>

namespace tw::w2::dollars {

// The employer's tax id as the header shows it: an employer identification
// number (id type "1") as NN-NNNNNNN, any other id as NNN-NN-NNNN.
QString employerTaxIdText(const QString& idType, const QString& taxId);
// A Social Security number as NNN-NN-NNNN.
QString ssnText(const QString& ssn);
// First, middle and last name, each without trailing blanks, joined by one
// blank, then a blank and the suffix as stored (an empty middle name leaves
// two blanks, an empty suffix a trailing blank).
QString employeeNameText(const QString& first, const QString& middle, const QString& last, const QString& suffix);

// The 30 lines of a box 12 code list in list order, as the box 12 code
// table (w2/Box12Codes.h) words them; the chosen line's first two characters
// are the stored code. Box 12b's list words ten lines differently.
const QStringList& box12Codes();
const QStringList& box12CodesSecondWording();
// The stored code of a list line: its first two characters.
QString box12Code(const QString& line);

// The box 14 descriptions a new W-2 starts with, by the state code of its
// first state line compared exactly: the box 14 items of that state's row of
// the state table (filing/StateTable), each on its line; blank for a state
// without items.
std::array<QString, 3> box14Defaults(const QString& stateCodeA);

// Limits of the amount fields (the least is 0.00 for every one of them).
// Social Security wages and tips are capped at the year's wage base.
inline const Currency SSWagesLimit = socsec::WageBase;
inline const Currency SSTipsLimit = socsec::WageBase;
inline const Currency SSTaxLimit = Currency::fromCents(999'999);
inline const Currency MedicareTaxLimit = Currency::fromCents(145'000'000);
inline const Currency Box14AmountLimit = Currency::fromCents(99'999'999);
inline const Currency AdvEICLimit = Currency();
inline const Currency AmountLimit = Currency::fromCents(900'000'000'000);

}  // namespace tw::w2::dollars
