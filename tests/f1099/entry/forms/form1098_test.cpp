#include "f1099/entry/forms/Form1098.h"

#include <gtest/gtest.h>

using namespace tw::f1099;

namespace {

struct DateCase {
    const char* digits;
    AcquisitionDateCheck::Outcome outcome;
    const char* title;  // of the refusal
};

TEST(AcquisitionDate, EdgesOfTheTaxYear) {
    using C = AcquisitionDateCheck;
    const DateCase cases[] = {
        {"", C::SetToZeros, ""},
        {"202206", C::Incomplete, ""},
        {"00000000", C::Accepted, ""},
        {"20220630", C::Accepted, ""},
        {"20221231", C::Accepted, ""},
        {"20220228", C::Accepted, ""},
        {"20220101", C::Accepted, ""},
        {"20220229", C::Refused, "Review number of days."},
        {"20220431", C::Refused, "Review number of days."},
        {"20221131", C::Refused, "Review number of days."},
        {"20220131", C::Accepted, ""},
        {"20221301", C::Refused, "Date not in current year"},
        {"20220010", C::Refused, "Date not in current year"},
        {"20220132", C::Refused, "Date not in valid."},
        {"20220100", C::Refused, "Date not in valid."},
        {"20230115", C::Refused, "Invalid Date."},
        {"20211231", C::Refused, "Invalid Date."},
        {"00000101", C::Refused, "Invalid Date."},
    };
    for (const DateCase& c : cases) {
        const AcquisitionDateCheck r = checkAcquisitionDate(QString::fromLatin1(c.digits));
        EXPECT_EQ(r.outcome, c.outcome) << c.digits;
        EXPECT_EQ(r.title, QString::fromLatin1(c.title)) << c.digits;
    }
}

TEST(AcquisitionDate, MessagesNameWhatIsWrong) {
    EXPECT_EQ(checkAcquisitionDate("20230115").message,
              QStringLiteral("Date of must be within the current year. Please review."));
    EXPECT_EQ(checkAcquisitionDate("20221301").message,
              QStringLiteral("Invalid Month. Month must be between 01 and 12. Please review."));
    EXPECT_EQ(checkAcquisitionDate("20220132").message,
              QStringLiteral("Invalid Day. The day must be between 01 and 31. Please review."));
    EXPECT_EQ(checkAcquisitionDate("20220229").message,
              QStringLiteral("Please review the number of days entered for February."));
    EXPECT_EQ(checkAcquisitionDate("20220631").message,
              QStringLiteral("Please review the number of days entered for the month. April, June, September and "
                             "November have only 30 days in them."));
}

}  // namespace
