/*
 * Judges an acquisition date typed as eight characters, year, month, day, and returns an outcome;
 * a refusal also carries its message and title. The tests run in order and the first one that
 * fails answers.
 */
#include "f1099/entry/forms/Form1098.h"

#include "platform/vb/Vb.h"

namespace tw::f1099 {

AcquisitionDateCheck checkAcquisitionDate(const QString& v) {
    if (v.isEmpty()) return {AcquisitionDateCheck::SetToZeros, {}, {}};
    if (v.size() != 8) return {AcquisitionDateCheck::Incomplete, {}, {}};
    // Eight zeros must pass here, because the year test below would refuse them.
    if (v == QStringLiteral("00000000")) return {AcquisitionDateCheck::Accepted, {}, {}};
    auto refused = [](const char* text, const char* title) {
        return AcquisitionDateCheck{AcquisitionDateCheck::Refused, QString::fromUtf8(text), QString::fromUtf8(title)};
    };
    if (v.left(4) != QStringLiteral("2022"))
        return refused("Date of must be within the current year. Please review.", "Invalid Date.");
    // "20220431" gives month 4 and day 31: it passes both range tests and is refused by the 30-day
    // test.
    const int month = static_cast<int>(vb::Val(v.mid(4, 2)));
    const int day = static_cast<int>(vb::Val(v.mid(6, 2)));
    if (month < 1 || month > 12)
        return refused("Invalid Month. Month must be between 01 and 12. Please review.", "Date not in current year");
    if (day < 1 || day > 31)
        return refused("Invalid Day. The day must be between 01 and 31. Please review.", "Date not in valid.");
    // 28 is enough because only 2022, not a leap year, gets this far.
    if (month == 2 && day > 28)
        return refused("Please review the number of days entered for February.", "Review number of days.");
    if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30)
        return refused(
            "Please review the number of days entered for the month. April, June, September and November have only "
            "30 days in them.",
            "Review number of days.");
    return {AcquisitionDateCheck::Accepted, {}, {}};
}

}  // namespace tw::f1099
