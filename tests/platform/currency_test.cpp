/*
 * Checks exact decimal money: parsing, the two ways of rounding to cents, and sums that raise an
 * error instead of wrapping. The last test covers how a Value converts to text and whole numbers
 * and how it compares text.
 */
#include "platform/core/Currency.h"
#include "platform/core/Value.h"
#include "platform/core/VbError.h"

#include <gtest/gtest.h>

using tw::Currency;

TEST(Currency, ParsesExactDecimalsAndRoundsHalfEvenToCents) {
    struct Case { const char* text; const char* even; const char* away; };
    // 1.005 lies midway between 1.00 and 1.01: half to even takes 1.00, printed as 1 because
    // trailing zeros are dropped, while half away from zero takes 1.01.
    const Case cases[] = {
        {"1.005", "1", "1.01"},      {"1.015", "1.02", "1.02"}, {"-1.005", "-1", "-1.01"},
        {"6.2", "6.2", "6.2"},       {"147000", "147000", "147000"},
        {"1,234.565", "1234.56", "1234.57"}, {"$0.125", "0.12", "0.13"},
    };
    for (const auto& c : cases) {
        Currency v = Currency::parse(QString::fromLatin1(c.text));
        EXPECT_EQ(v.roundedToCentsHalfEven().toPlainString(), QString::fromLatin1(c.even)) << c.text;
        EXPECT_EQ(v.roundedToCentsHalfAway().toPlainString(), QString::fromLatin1(c.away)) << c.text;
    }
}

TEST(Currency, SumsAreExactAndOverflowRaisesError6) {
    Currency sum;
    for (int i = 0; i < 10; ++i) sum += Currency::parse("0.10");
    EXPECT_EQ(sum, Currency::fromLong(1));
    try {
        Currency big = Currency::fromRaw(INT64_MAX - 5);
        // The start is 5 below the limit, so adding 10 passes it by 5 and the addition itself must
        // throw.
        big += Currency::fromRaw(10);
        FAIL() << "no overflow";
    } catch (const tw::VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    EXPECT_THROW(Currency::parse("12abc"), tw::VbError);
}

TEST(Value, NullReadsAsEmptyAndYesNoReadsAsMinusOne) {
    tw::Value n;
    EXPECT_EQ(n.toString(), QString());
    EXPECT_EQ(n.toLong(), 0);
    EXPECT_EQ(tw::Value(true).toLong(), -1);
    EXPECT_EQ(tw::Value(Currency::parse("2.5")).toLong(), 2);  // half to even
    EXPECT_EQ(tw::Value(Currency::parse("3.5")).toLong(), 4);
    EXPECT_EQ(tw::Value("abc").compare(tw::Value("ABC")), 0);
}
