#pragma once
// The tax year the program prepares. Every year the program means — the
// forms' years, the years the filing screens offer, the default year of the
// filing records, the date limits of the amount screens, the captions and
// messages that name a year, the backup folders and the state files named by
// it — is this one or counted from it; next year's program changes this
// value. (The form pictures and page templates carry the year in their file
// names, which stay as the files are; the Social Security and Medicare
// limits of the year stand with the W-2 amounts.)
#include <QString>
#include <QStringList>

namespace tw {

inline constexpr int TaxYear = 2022;

// A year counted from the tax year, as four digits: taxYearText() is "2022",
// taxYearText(-1) "2021".
inline QString taxYearText(int from = 0) { return QString::number(TaxYear + from); }
// Its last two digits: "22".
inline QString taxYearTwoDigits() { return taxYearText().right(2); }
// The first and the last day of a year counted from the tax year, as the
// date fields hold them (YYYYMMDD): "20220101", "20221231".
inline QString taxYearFirstDay(int from = 0) { return taxYearText(from) + QStringLiteral("0101"); }
inline QString taxYearLastDay(int from = 0) { return taxYearText(from) + QStringLiteral("1231"); }
// The tax year and the `earlier` years before it, the latest first, as a
// filing screen's year list offers them.
inline QStringList taxYearAndEarlier(int earlier) {
    QStringList years;
    for (int i = 0; i <= earlier; ++i) years << taxYearText(-i);
    return years;
}

}  // namespace tw
