#pragma once
// Exact money: a signed 64-bit count of ten-thousandths of a dollar. Sums are
// exact; rounding to cents is always explicit (half to even, or half away from
// zero where a printed text asks for it). Overflow raises runtime error 6.
#include <QString>
#include <compare>
#include <cstdint>

namespace tw {

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) {
        Currency c;
        c.raw_ = tenThousandths;
        return c;
    }
    static Currency fromCents(std::int64_t cents);
    static Currency fromLong(std::int64_t dollars);
    // Nearest ten-thousandth, halves to even (as a conversion to currency does).
    static Currency fromDouble(double v);
    // Exact decimal text: optional blanks, sign, digits with optional grouping
    // commas, optional point and decimals, optional leading "$". More than four
    // decimals round half to even. Returns false on anything else.
    static bool tryParse(const QString& text, Currency& out);
    static Currency parse(const QString& text);  // error 13 when not a number

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return double(raw_) / double(Scale); }

    Currency roundedToCentsHalfEven() const;
    Currency roundedToCentsHalfAway() const;
    std::int64_t cents() const { return roundedToCentsHalfEven().raw_ / 100; }  // after half-even rounding

    // Shortest plain text, no grouping: "147000", "6.22", "-0.5".
    QString toPlainString() const;

    Currency operator-() const;
    Currency& operator+=(Currency o);
    Currency& operator-=(Currency o);
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    // Product with a rate, rounded to the nearest ten-thousandth half to even.
    Currency timesRate(double rate) const;

    friend constexpr auto operator<=>(Currency a, Currency b) = default;
    bool isZero() const { return raw_ == 0; }

private:
    std::int64_t raw_ = 0;
};

}  // namespace tw
