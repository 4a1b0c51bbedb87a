#pragma once
// Form 1099-B (proceeds from broker and barter exchange transactions)
// amount screen: its rules that can be tried without a window.
#include <QDate>
#include <QString>

namespace tw::f1099 {

// The warning shown when the date acquired (box 1b) is later than the date
// sold (box 1c).
inline constexpr const char* DateAcquiredAfterSoldWarning =
    "Warning - Date Acquired is after the Date Sold. Please Review";

// Box 1b holds eight digits YYYYMMDD when complete. A date acquired that is
// empty or only partly typed is no date to compare, so it never warns.
bool dateAcquiredAfterSold(const QString& acquiredDigits, const QDate& sold);

}  // namespace tw::f1099
