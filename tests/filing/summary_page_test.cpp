// The amount column of the summary pages, written straight from the cents,
// reads as the pattern "################.00" gives it, trimmed and
// right-justified in 19.
#include "filing/SummaryPage.h"
#include "platform/vb/Vb.h"

#include <gtest/gtest.h>

using namespace tw;

TEST(SummaryPage, TheAmountColumnReadsAsItsPatternGivesIt) {
    const char* amounts[] = {"0",      "0.004",        "0.005",   "-0.004",  "-0.005",  "0.05",      "-0.05",
                             "0.995",  "1",            "12.3449", "12.345",  "-12.345", "999999.99", "1234567.891",
                             "-987654321.005", "922337203685477.5807"};
    for (const char* a : amounts) {
        const Currency c = Currency::parse(QString::fromLatin1(a));
        const QString pattern = vb::Trim(vb::Format(c, QStringLiteral("################.00")));
        EXPECT_EQ(filing::summaryAmount(c), pattern.rightJustified(19)) << a;
        EXPECT_EQ(filing::summaryShowsAmount(c), pattern != QLatin1String(".00")) << a;
    }
}
