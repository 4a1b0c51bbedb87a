/*
 * Does the arithmetic, rounding and text conversion of money held as whole ten-thousandths.
 * Additions and the conversions from whole cents and dollars go through checked helpers, which
 * raise the overflow error instead of wrapping. timesRate() relies on fromDouble(), which goes
 * through decimal text and tryParse(), so a product is normally rounded by the parser's rules.
 * tryParse() leaves `out` untouched when it fails; parse() turns that failure into an error.
 */
#include "Currency.h"
#include "VbError.h"

#include <cmath>
#include <limits>

namespace tw {

namespace {
std::int64_t checkedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    // The builtin tells whether the exact result fits, without the undefined behaviour of a signed
    // overflow.
    if (__builtin_add_overflow(a, b, &r)) VbError::raise(err::Overflow);
    return r;
}
std::int64_t checkedMul(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) VbError::raise(err::Overflow);
    return r;
}
// Divides by d (> 0) rounding halves to even.
std::int64_t divHalfEven(std::int64_t v, std::int64_t d) {
    // Division cuts toward zero, so rounding up means a step away from zero. With d = 100, 250
    // leaves q = 2 and r = 50, a tie on an even q that stays 2; 350 goes from 3 to 4, and -350 to
    // -4.
    std::int64_t q = v / d, r = v % d;
    if (r == 0) return q;
    std::int64_t twice = 2 * (r < 0 ? -r : r);
    int sign = v < 0 ? -1 : 1;
    if (twice > d || (twice == d && (q % 2 != 0))) q += sign;
    return q;
}
// Needs d > 0 too and differs only at a tie: 250 over 100 gives 3 and -250 gives -3.
std::int64_t divHalfAway(std::int64_t v, std::int64_t d) {
    std::int64_t q = v / d, r = v % d;
    if (r == 0) return q;
    std::int64_t twice = 2 * (r < 0 ? -r : r);
    if (twice >= d) q += (v < 0 ? -1 : 1);
    return q;
}
}  // namespace

Currency Currency::fromCents(std::int64_t cents) { return fromRaw(checkedMul(cents, 100)); }
Currency Currency::fromLong(std::int64_t dollars) { return fromRaw(checkedMul(dollars, Scale)); }

Currency Currency::fromDouble(double v) {
    double scaled = v * double(Scale);
    // The limit lies just below 2^63 (about 9.223e18), so the cast at the end stays in range;
    // infinities and NaN stop here as well.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) VbError::raise(err::Overflow);
    // Parse through the shortest decimal text of the double so that 6.2 * 1
    // stays 6.2 and not 6.19999..., then round half to even.
    Currency c;
    // Small values print with an exponent, such as 1e-05, which tryParse() reads. One like 1e-50
    // exceeds its exponent limit and falls to the line below, which gives 0.
    if (tryParse(QString::number(v, 'g', 15), c)) return c;
    return fromRaw(std::int64_t(std::nearbyint(scaled)));
}

bool Currency::tryParse(const QString& text, Currency& out) {
    // Blanks around the number are allowed; nothing else is trimmed.
    int b = 0, e = int(text.size());
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    const QString t = text.mid(b, e - b);
    if (t.isEmpty()) return false;
    auto isDigit = [](QChar c) { return c >= '0' && c <= '9'; };
    int i = 0;
    bool neg = false, signSeen = false;
    // One sign is taken, before or after the "$": "-$5" and "$-5" both give -5, while "-$-5" stops
    // at the second sign and is refused.
    if (t[i] == '+' || t[i] == '-') { neg = t[i] == '-'; signSeen = true; ++i; }
    if (i < t.size() && t[i] == '$') ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-') && !signSeen) { neg = t[i] == '-'; ++i; }
    std::int64_t whole = 0;
    bool digits = false;
    for (; i < t.size(); ++i) {
        QChar c = t[i];
        if (isDigit(c)) {
            if (__builtin_mul_overflow(whole, 10, &whole) ||
                __builtin_add_overflow(whole, c.digitValue(), &whole))
                return false;
            digits = true;
        } else if (c == ',' && digits) {
            // Commas are skipped anywhere after the first digit, without a check for groups of
            // three: "1,2,3" reads as 123.
            continue;
        } else {
            break;
        }
    }
    std::int64_t frac = 0;  // in units of 10^-k
    int fracDigits = 0;
    std::int64_t beyond = 0;  // the digits past the fourth, for rounding
    bool beyondNonZero = false;
    int beyondFirst = -1;
    if (i < t.size() && t[i] == '.') {
        ++i;
        for (; i < t.size() && isDigit(t[i]); ++i) {
            digits = true;
            int d = t[i].digitValue();
            if (fracDigits < 4) {
                frac = frac * 10 + d;
                ++fracDigits;
            } else {
                if (beyondFirst < 0) beyondFirst = d;
                else if (d != 0) beyondNonZero = true;
                ++beyond;
            }
        }
    }
    // Exponent form ("1e3") as written by double conversions.
    int exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool eneg = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) { eneg = t[i] == '-'; ++i; }
        int e = 0;
        bool ed = false;
        // The cap of 40 also keeps `e` from overflowing on a long run of digits.
        for (; i < t.size() && isDigit(t[i]); ++i) { e = e * 10 + t[i].digitValue(); ed = true; if (e > 40) return false; }
        if (!ed) return false;
        exponent = eneg ? -e : e;
    }
    // The whole text must be used up and hold a digit: "12x" and "." fail, "5." and ".5" pass.
    if (i != t.size() || !digits) return false;
    // An exponent shifts the digits gathered above, so the text is read again as a double. "1e0"
    // stays on the exact path.
    if (exponent != 0) {
        bool ok = false;
        double d = QString(t).replace(",", "").remove('$').toDouble(&ok);
        if (!ok) return false;
        double scaled = std::nearbyint(d * Scale);
        if (std::fabs(scaled) >= 9.2e18) return false;
        out = fromRaw(std::int64_t(scaled));
        return true;
    }
    // Pads to ten-thousandths: ".5" has frac = 5 from one digit and becomes 5000.
    while (fracDigits < 4) { frac *= 10; ++fracDigits; }
    std::int64_t raw;
    if (__builtin_mul_overflow(whole, Scale, &raw) || __builtin_add_overflow(raw, frac, &raw))
        return false;
    if (beyondFirst >= 0) {
        // The sign is still apart here, so ties go to even alike on both sides of zero: 0.00005
        // stays at raw 0, 0.00015 goes from 1 to 2, and 0.000051 goes to 1.
        bool up = beyondFirst > 5 || (beyondFirst == 5 && (beyondNonZero || (raw % 2 != 0)));
        if (up && __builtin_add_overflow(raw, 1, &raw)) return false;
    }
    out = fromRaw(neg ? -raw : raw);
    return true;
}

Currency Currency::parse(const QString& text) {
    Currency c;
    if (!tryParse(text, c)) VbError::raise(err::TypeMismatch);
    return c;
}

// For 6.225, raw 62250, this gives 6.22 and the next one 6.23.
Currency Currency::roundedToCentsHalfEven() const { return fromRaw(divHalfEven(raw_, 100) * 100); }
Currency Currency::roundedToCentsHalfAway() const { return fromRaw(divHalfAway(raw_, 100) * 100); }

QString Currency::toPlainString() const {
    std::int64_t a = raw_ < 0 ? -raw_ : raw_;
    QString s = QString::number(a / Scale);
    std::int64_t f = a % Scale;
    if (f != 0) {
        // The padding keeps zeros after the point: 10500 leaves f = 500, which becomes "0500",
        // then "05", for "1.05".
        QString fs = QString::number(f).rightJustified(4, '0');
        while (fs.endsWith('0')) fs.chop(1);
        s += '.' + fs;
    }
    return raw_ < 0 ? '-' + s : s;
}

Currency Currency::operator-() const {
    // The lowest 64-bit value has no positive counterpart.
    if (raw_ == std::numeric_limits<std::int64_t>::min()) VbError::raise(err::Overflow);
    return fromRaw(-raw_);
}
Currency& Currency::operator+=(Currency o) { raw_ = checkedAdd(raw_, o.raw_); return *this; }
Currency& Currency::operator-=(Currency o) { raw_ = checkedAdd(raw_, -o.raw_); return *this; }

Currency Currency::timesRate(double rate) const { return fromDouble(toDouble() * rate); }

}  // namespace tw
