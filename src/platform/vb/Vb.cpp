/*
 * Formats values by pattern, reads numbers out of text, and cuts and trims strings with positions
 * counted from 1. Numbers to be formatted, and text to be read as an amount, first become an exact
 * decimal, are rounded there, and are then laid out over the tokens of a pattern or turned into a
 * scaled integer. Dates skip the decimal and are written letter run by letter run. Text that a
 * pattern cannot use is handed back unchanged, while bad arguments and overflow are raised as
 * VbError. The patterns already read are kept in a cache shared by all calls.
 */
#include "Vb.h"

#include "platform/core/VbError.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tw::vb {

namespace {

// ---------------------------------------------------------------------------
// Exact decimal numbers: an unscaled integer as ASCII digits times 10^-scale.
// Format and the text conversions work on these so that rounding
// happens on the decimal value, never on a binary approximation.
struct Decimal {
    // After normalize() 1.50 is held as "15" with scale 1, and a whole 100 as "100" with scale 0.
    // The scale is never negative, so large numbers carry their zeros in the digits.
    bool negative = false;
    QByteArray digits;  // most significant first, no leading zeros; empty is zero
    int scale = 0;      // digits after the point

    bool isZero() const { return digits.isEmpty(); }

    // Has to run after digits are set by hand: isZero() tests for an empty string, and
    // integerPart() compares lengths, so leading zeros would mislead both.
    void normalize() {
        qsizetype lead = 0;
        while (lead < digits.size() && digits[lead] == '0') ++lead;
        // Leading zeros go first, so that a zero such as "000" is already empty when the trailing
        // zeros are counted.
        digits.remove(0, lead);
        // Trailing zeros after the point carry no value.
        qsizetype trail = 0;
        while (scale - trail > 0 && trail < digits.size() && digits[digits.size() - 1 - trail] == '0') ++trail;
        digits.chop(trail);
        scale -= int(trail);
        // Zero has one form, without a sign, so a negative amount that rounds to nothing loses its
        // minus here.
        if (digits.isEmpty()) {
            scale = 0;
            negative = false;
        }
    }

    // Whole-number part (no leading zeros, "" for zero) and exactly `scale`
    // fraction digits.
    QByteArray integerPart() const {
        // With no more digits than places the number is a bare fraction: "5" at scale 3 is 0.005
        // and has no whole part.
        if (digits.size() <= scale) return {};
        return digits.left(digits.size() - scale);
    }
    QByteArray fractionPart() const {
        if (scale == 0) return {};
        QByteArray f = digits.right(qMin<qsizetype>(scale, digits.size()));
        // Puts back the zeros that the digits do not hold: "5" at scale 3 gives "005".
        return QByteArray(scale - f.size(), '0') + f;
    }

    // Moves the point to the right by k places, k being zero or more. 1.2345 by 2 just lowers the
    // scale from 4 to 2; 0.5 by 2 uses up its one place and gains a zero, giving 50.
    void multiplyByPowerOf10(int k) {
        if (isZero()) return;
        if (scale >= k) {
            scale -= k;
        } else {
            digits.append(QByteArray(k - scale, '0'));
            scale = 0;
        }
    }

    // Plain text "-123.45" (no exponent, "0" before a bare fraction).
    QByteArray toPlain() const {
        QByteArray ip = integerPart();
        QByteArray s = negative ? "-" : "";
        s += ip.isEmpty() ? QByteArray("0") : ip;
        if (scale > 0) s += '.' + fractionPart();
        return s;
    }
};

enum class Halves { AwayFromZero, ToEven };

// Rounds to `places` decimals (places >= 0).
void roundDecimal(Decimal& d, int places, Halves halves) {
    // A number with fewer places than asked for is left as it is; padding with zeros is up to the
    // caller.
    if (d.scale <= places) return;
    int drop = d.scale - places;
    // Make sure at least one digit is kept so the carry has somewhere to go.
    if (d.digits.size() < drop + 1) d.digits.prepend(QByteArray(drop + 1 - d.digits.size(), '0'));
    // For 0.005 to two places, "5" has become "05": "0" is kept and "5" dropped. Rounding away
    // from zero makes that 0.01, rounding to even leaves 0.
    QByteArray kept = d.digits.left(d.digits.size() - drop);
    QByteArray dropped = d.digits.right(drop);
    bool up = false;
    char first = dropped[0];
    if (first > '5') {
        up = true;
    } else if (first == '5') {
        bool restNonZero = false;
        for (qsizetype i = 1; i < dropped.size(); ++i)
            if (dropped[i] != '0') { restNonZero = true; break; }
        // A 5 is a tie just when zeros alone follow it. Then ToEven looks at the last kept digit:
        // 2.5 to no places stays 2, while 3.5 becomes 4.
        if (halves == Halves::AwayFromZero || restNonZero) up = true;
        else up = (kept[kept.size() - 1] - '0') % 2 != 0;
    }
    if (up) {
        // Carries through the nines: 9.995 to two places keeps "999", which turns to "000" and
        // gets a 1 in front, so 10.00 comes out.
        qsizetype i = kept.size() - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i >= 0) kept[i] = char(kept[i] + 1);
        else kept.prepend('1');
    }
    d.digits = kept;
    d.scale = places;
    // The carry may leave trailing zeros, and rounding down may leave nothing but zeros; both need
    // the normal form again.
    d.normalize();
}

Decimal decimalFromUnsigned(quint64 magnitude, bool negative, int scale) {
    Decimal d;
    d.negative = negative;
    d.digits = QByteArray::number(magnitude);
    d.scale = scale;
    d.normalize();
    return d;
}

Decimal decimalFromLong(qint64 v) {
    // The sign is taken off in unsigned arithmetic, because the smallest qint64 has no positive
    // counterpart and negating it as a signed number would overflow.
    quint64 m = v < 0 ? quint64(0) - quint64(v) : quint64(v);
    return decimalFromUnsigned(m, v < 0, 0);
}

Decimal decimalFromCurrency(Currency c) {
    qint64 raw = c.raw();
    quint64 m = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
    // The raw integer counts ten-thousandths, hence the scale of 4: raw 12500 is 1.25.
    return decimalFromUnsigned(m, raw < 0, 4);
}

// The decimal a double shows with 15 significant digits.
Decimal decimalFromDouble(double v) {
    // Infinity and NaN have no decimal digits, so they raise Overflow before any text is made of
    // them.
    if (!std::isfinite(v)) VbError::raise(err::Overflow);
    Decimal d;
    // Catches negative zero too, which thereby comes out without a sign.
    if (v == 0) return d;
    // "d.dddddddddddddde+XX": 15 significant digits, correctly rounded.
    const QByteArray e = QByteArray::number(v, 'e', 14);
    qsizetype i = 0;
    if (e[i] == '-') { d.negative = true; ++i; }
    QByteArray mantissa;
    for (; i < e.size() && e[i] != 'e'; ++i)
        if (e[i] != '.') mantissa += e[i];
    int exponent = e.mid(i + 1).toInt();
    d.digits = mantissa;
    // For 0.3 the mantissa is 3 followed by 14 zeros and the exponent -1, so the shift is -15 and
    // the scale 15; normalize() then cuts it down to "3" at scale 1.
    int shift = exponent - (int(mantissa.size()) - 1);  // value = mantissa * 10^shift
    if (shift >= 0) {
        d.digits.append(QByteArray(shift, '0'));
        d.scale = 0;
    } else {
        d.scale = -shift;
    }
    d.normalize();
    return d;
}

bool isBlank(QChar c) { return c == u' '; }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The numeric-text rule of IsNumeric, read into an exact decimal.
std::optional<Decimal> parseNumericText(QStringView t) {
    // Accepts blanks around the number, one sign directly before it, commas after the first digit,
    // and one point. Exponents, currency signs and a blank after the sign make the text not
    // numeric.
    qsizetype i = 0, n = t.size();
    while (i < n && isBlank(t[i])) ++i;
    while (n > i && isBlank(t[n - 1])) --n;
    if (i == n) return std::nullopt;
    Decimal d;
    if (t[i] == u'+' || t[i] == u'-') {
        d.negative = t[i] == u'-';
        ++i;
    }
    bool anyDigit = false;
    for (; i < n; ++i) {
        QChar c = t[i];
        if (isAsciiDigit(c)) {
            d.digits += char(c.unicode());
            anyDigit = true;
        } else if (c == u',' && anyDigit) {
            continue;
        } else {
            break;
        }
    }
    if (i < n && t[i] == u'.') {
        for (++i; i < n && isAsciiDigit(t[i]); ++i) {
            d.digits += char(t[i].unicode());
            ++d.scale;
            anyDigit = true;
        }
    }
    // The whole text must be used up and hold a digit, so "12a" and a lone "." fail, while "5."
    // and ".5" pass.
    if (i != n || !anyDigit) return std::nullopt;
    d.normalize();
    return d;
}

// ---------------------------------------------------------------------------
// Pattern scanning shared by the numeric and the date formatter.

// Reads a literal at t[i] ("..." quoted or \x escaped); returns false when
// t[i] starts neither.
bool readQuotedOrEscaped(const QString& t, qsizetype& i, QString& out) {
    // The index must lie inside the text on entry. On success it moves past the literal, possibly
    // one beyond the end, so callers test it against the size again before reading on.
    if (t[i] == u'"') {
        qsizetype end = t.indexOf(u'"', i + 1);
        // A quote that is never closed takes the rest of the pattern as its text.
        if (end < 0) end = t.size();
        out += QStringView(t).mid(i + 1, end - i - 1);
        i = end + 1;
        return true;
    }
    if (t[i] == u'\\') {
        // A backslash at the very end has nothing to escape and adds nothing.
        if (i + 1 < t.size()) out += t[i + 1];
        i += 2;
        return true;
    }
    return false;
}

bool isDateLetter(QChar c) {
    switch (c.toLower().unicode()) {
    case u'd': case u'm': case u'y': case u'h': case u'n': case u's': case u'w': case u'q':
        return true;
    default:
        return false;
    }
}

bool startsWithNoCase(const QString& t, qsizetype i, QLatin1StringView what) {
    return QStringView(t).mid(i, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// A date pattern has a date letter (or a half-day marker) and no digit
// placeholder, outside quotes and escapes.
bool isDatePattern(const QString& p) {
    bool dateLetter = false, placeholder = false;
    QString ignored;
    for (qsizetype i = 0; i < p.size();) {
        // The literal's text is thrown away here; the call serves to step over it, so that the "d"
        // in a quoted word does not make a date pattern.
        if (readQuotedOrEscaped(p, i, ignored)) continue;
        QChar c = p[i];
        if (c == u'#' || c == u'0') placeholder = true;
        else if (isDateLetter(c)) dateLetter = true;
        else if (startsWithNoCase(p, i, QLatin1StringView("AM/PM")) || startsWithNoCase(p, i, QLatin1StringView("A/P")))
            dateLetter = true;
        ++i;
    }
    // One "#" or "0" outside quotes is enough to make the pattern numeric, whatever letters stand
    // beside it.
    return dateLetter && !placeholder;
}

// ---------------------------------------------------------------------------
// Numeric patterns

struct NumToken {
    enum Kind { Hash, Zero, Literal } kind;
    QString text;  // for literals
};

struct NumPattern {
    // Both lists keep the order of the pattern, literals included, so that text between digits
    // stays in its place: "(###) ###-####" turns 5551234567 into "(555) 123-4567".
    std::vector<NumToken> integerTokens;
    std::vector<NumToken> fractionTokens;
    bool hasPoint = false;
    bool grouping = false;
    int percent = 0;  // number of "%" signs; each multiplies by 100
};

NumPattern parseNumericPattern(const QString& p) {
    NumPattern np;
    auto current = [&]() -> std::vector<NumToken>& { return np.hasPoint ? np.fractionTokens : np.integerTokens; };
    auto addLiteral = [&](const QString& s) {
        auto& v = current();
        // Neighbouring literals are joined into one token.
        if (!v.empty() && v.back().kind == NumToken::Literal) v.back().text += s;
        else v.push_back({NumToken::Literal, s});
    };
    bool placeholderSeen = false;
    for (qsizetype i = 0; i < p.size();) {
        QString lit;
        if (readQuotedOrEscaped(p, i, lit)) {
            addLiteral(lit);
            continue;
        }
        QChar c = p[i++];
        if (c == u'#' || c == u'0') {
            current().push_back({c == u'#' ? NumToken::Hash : NumToken::Zero, {}});
            placeholderSeen = true;
        } else if (c == u'.' && !np.hasPoint) {
            // Tokens from here on go to the fraction list, since the choice of list follows
            // hasPoint. A second point is an ordinary literal.
            np.hasPoint = true;
        } else if (c == u',' && !np.hasPoint && placeholderSeen) {
            // A comma among the integer places is not stored as a token; it just switches grouping
            // on for the whole number. Before the first placeholder or after the point it is a
            // literal.
            np.grouping = true;
        } else {
            // The percent sign does two things: it scales the number and is also shown where it
            // stands.
            if (c == u'%') ++np.percent;
            addLiteral(QString(c));
        }
    }
    return np;
}

QString formatNumber(Decimal d, const NumPattern& np) {
    // Scaling comes before rounding, so that 0.075 with "0.00%" becomes 7.5 and then "7.50%"
    // without losing a digit.
    d.multiplyByPowerOf10(2 * np.percent);
    int decimals = 0;
    for (const auto& t : np.fractionTokens)
        if (t.kind != NumToken::Literal) ++decimals;
    roundDecimal(d, decimals, Halves::AwayFromZero);

    const QByteArray intDigits = d.integerPart();
    // Rounding left no more than `decimals` digits, so this just pads: 1234.5 at two places has
    // "5" and gets "50". The loops below index it by placeholder.
    const QByteArray fracDigits = d.fractionPart().leftJustified(decimals, '0', true);

    // Integer part, filled from the right.
    int placeholders = 0, firstZero = -1;
    for (const auto& t : np.integerTokens) {
        if (t.kind == NumToken::Literal) continue;
        if (t.kind == NumToken::Zero && firstZero < 0) firstZero = placeholders;
        ++placeholders;
    }
    // From the first "0" on, every integer place must show a digit: "#,##0" forces one, so 0.5
    // shows a 0 before the point, and "0##" forces three.
    const int forced = firstZero < 0 ? 0 : placeholders - firstZero;
    // The integer part is placed from the right, each character after the
    // last placed, and turned round at the end.
    QString integerText;
    qsizetype next = intDigits.size() - 1;  // next digit to place, from the right
    int placed = 0;                          // digits placed so far, for grouping
    auto placeDigit = [&](char digit) {
        // Counts digits placed, not characters, so literals between them do not disturb the
        // groups: 1234 is placed as 4, 3, 2, a comma, 1.
        if (np.grouping && placed > 0 && placed % 3 == 0) integerText += u',';
        integerText += QChar(digit);
        ++placed;
    };
    int position = 0;  // placeholder index from the right
    for (auto it = np.integerTokens.rbegin(); it != np.integerTokens.rend(); ++it) {
        if (it->kind == NumToken::Literal) {
            // Literal text goes in backwards because the whole string is reversed at the end.
            for (qsizetype c = it->text.size() - 1; c >= 0; --c) integerText += it->text[c];
            continue;
        }
        // Once the digits run out, places beyond the forced ones stay empty; that is how "#,##0"
        // shows 7 without padding.
        if (next >= 0) placeDigit(intDigits[next--]);
        else if (position < forced) placeDigit('0');
        ++position;
        // A number longer than its pattern is not cut: "0" still shows all of 1234. The extra
        // digits go in here, before literals further left, so a leading "$" stays in front.
        if (position == placeholders)  // the leftmost placeholder takes the rest
            while (next >= 0) placeDigit(intDigits[next--]);
    }
    // With a pattern such as ".00" no integer place exists to take the digits, so they are added
    // here: 12.5 gives "12.50".
    if (placeholders == 0 && (np.hasPoint || decimals > 0))
        while (next >= 0) placeDigit(intDigits[next--]);
    std::reverse(integerText.begin(), integerText.end());

    // Fraction part; trailing "#" places drop their zeros.
    std::vector<bool> shown(decimals, true);
    {
        // Walks back from the last place and stops at the first "0" or nonzero digit: 1.5 with
        // "0.0#" hides the last zero and gives "1.5".
        int k = decimals - 1;
        for (auto it = np.fractionTokens.rbegin(); it != np.fractionTokens.rend(); ++it) {
            if (it->kind == NumToken::Literal) continue;
            if (it->kind == NumToken::Hash && fracDigits[k] == '0') shown[k--] = false;
            else break;
        }
    }
    QString fractionText;
    int k = 0;
    for (const auto& t : np.fractionTokens) {
        if (t.kind == NumToken::Literal) fractionText += t.text;
        else {
            if (shown[k]) fractionText += QChar(fracDigits[k]);
            ++k;
        }
    }

    QString out = integerText;
    // The point shows even when each fraction place was dropped: 2 with "0.##" gives "2.".
    if (np.hasPoint) out += u'.';
    out += fractionText;
    // The sign is looked at after rounding, so -0.004 with "0.00" shows "0.00". It goes before any
    // literal: -5 with "$0.00" gives "-$5.00".
    if (d.negative && !d.isZero()) out.prepend(u'-');
    return out;
}

// ---------------------------------------------------------------------------
// Date patterns

const char* const kMonthShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonthLong[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
const char* const kDayShort[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kDayLong[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

QString two(int v) { return QString::number(v).rightJustified(2, u'0'); }

QString formatDate(const QDateTime& dt, const QString& p) {
    const QDate date = dt.date();
    const QTime time = dt.time();
    // Qt counts Monday as 1 to Sunday as 7; the remainder moves Sunday to 0, as the day name
    // tables need.
    const int weekday = date.dayOfWeek() % 7;  // 0 = Sunday

    // A half-day marker anywhere switches the hours to the 12-hour clock.
    bool twelveHour = false;
    {
        // The marker usually stands after the hour, so the pattern is searched to its end before
        // the first hour is written.
        QString ignored;
        for (qsizetype i = 0; i < p.size();) {
            if (readQuotedOrEscaped(p, i, ignored)) continue;
            if (startsWithNoCase(p, i, QLatin1StringView("AM/PM")) || startsWithNoCase(p, i, QLatin1StringView("A/P")) ||
                startsWithNoCase(p, i, QLatin1StringView("AMPM")))
                twelveHour = true;
            ++i;
        }
    }
    // Midnight and noon both read 12 on this clock.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const int hour = twelveHour ? hour12 : time.hour();

    QString out;
    // Decides whether "m" means minutes. Literals leave it alone, so the colon in "h:mm" does not
    // break the link, while each other date token clears it.
    bool afterHour = false;  // the last date token was an hour
    for (qsizetype i = 0; i < p.size();) {
        if (readQuotedOrEscaped(p, i, out)) continue;
        const QChar c = p[i];
        const char lc = char(c.toLower().unicode());
        if (lc == 'a') {
            if (startsWithNoCase(p, i, QLatin1StringView("AM/PM"))) {
                // The case of the marker's first letter sets the case of the output: "am/pm" gives
                // "pm", "AM/PM" gives "PM".
                const bool upper = p[i].isUpper();
                QString m = time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
                out += upper ? m : m.toLower();
                i += 5;
                afterHour = false;
                continue;
            }
            if (startsWithNoCase(p, i, QLatin1StringView("A/P"))) {
                QString m = time.hour() < 12 ? QStringLiteral("A") : QStringLiteral("P");
                out += p[i].isUpper() ? m : m.toLower();
                i += 3;
                afterHour = false;
                continue;
            }
            if (startsWithNoCase(p, i, QLatin1StringView("AMPM"))) {
                out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
                i += 4;
                afterHour = false;
                continue;
            }
        }
        if (!isDateLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        // A run is the same letter repeated, in either case. Each token takes up to its own limit,
        // and what is left over is read as a new token on the next pass.
        qsizetype run = 1;
        while (i + run < p.size() && p[i + run].toLower() == c.toLower()) ++run;
        auto take = [&](qsizetype most) {
            qsizetype n = qMin(run, most);
            i += n;
            return int(n);
        };
        switch (lc) {
        case 'd': {
            // Five and six letters stand for whole dates and call this function again with a fixed
            // pattern; those patterns have runs of at most four, so it goes no deeper.
            int n = take(6);
            if (n == 1) out += QString::number(date.day());
            else if (n == 2) out += two(date.day());
            else if (n == 3) out += QLatin1StringView(kDayShort[weekday]);
            else if (n == 4) out += QLatin1StringView(kDayLong[weekday]);
            else if (n == 5) out += formatDate(dt, QStringLiteral("m/d/yyyy"));
            else out += formatDate(dt, QStringLiteral("dddd, mmmm d, yyyy"));
            afterHour = false;
            break;
        }
        case 'm': {
            // Just one or two letters can be minutes; "mmm" after an hour is still a month name.
            int n = take(4);
            if (n <= 2 && afterHour) out += n == 1 ? QString::number(time.minute()) : two(time.minute());
            else if (n == 1) out += QString::number(date.month());
            else if (n == 2) out += two(date.month());
            else if (n == 3) out += QLatin1StringView(kMonthShort[date.month() - 1]);
            else out += QLatin1StringView(kMonthLong[date.month() - 1]);
            afterHour = false;
            break;
        }
        case 'y': {
            // Three letters are read as two, and the third is given back to be read alone as the
            // day of the year: "yyy" for 5 March 2024 gives "24" and then "65".
            int n = take(4);
            if (n >= 4) out += QString::number(date.year()).rightJustified(4, u'0');
            else if (n >= 2) { i -= n - 2; out += two(date.year() % 100); }
            else out += QString::number(date.dayOfYear());
            afterHour = false;
            break;
        }
        case 'h': {
            int n = take(2);
            out += n == 1 ? QString::number(hour) : two(hour);
            afterHour = true;
            break;
        }
        case 'n': {
            int n = take(2);
            out += n == 1 ? QString::number(time.minute()) : two(time.minute());
            afterHour = false;
            break;
        }
        case 's': {
            int n = take(2);
            out += n == 1 ? QString::number(time.second()) : two(time.second());
            afterHour = false;
            break;
        }
        case 'w': {
            int n = take(2);
            if (n == 1) {
                out += QString::number(weekday + 1);
            } else {
                // Week 1 holds 1 January; weeks start on Sunday.
                const int jan1 = QDate(date.year(), 1, 1).dayOfWeek() % 7;
                // In 2024 1 January was a Monday, so jan1 is 1: Saturday the 6th gives (5 + 1) / 7
                // + 1 = 1, and Sunday the 7th gives 2.
                out += QString::number((date.dayOfYear() - 1 + jan1) / 7 + 1);
            }
            afterHour = false;
            break;
        }
        case 'q':
            take(1);
            // The integer division puts January to March in quarter 1 and April at 3 / 3 + 1 = 2.
            out += QString::number((date.month() - 1) / 3 + 1);
            afterHour = false;
            break;
        }
    }
    return out;
}

QString generalDate(const QDateTime& dt) {
    // A time of exactly midnight is taken as no time and left out; half past midnight shows as
    // 12:30:00 AM.
    if (dt.time() == QTime(0, 0)) return formatDate(dt, QStringLiteral("m/d/yyyy"));
    return formatDate(dt, QStringLiteral("m/d/yyyy h:nn:ss AM/PM"));
}

// ---------------------------------------------------------------------------
// Shortest text at 15 significant digits, for Str and "General Number".
// `leadingZero` puts "0" before a bare fraction ("General Number") or not
// (Str).
QString shortestText(double v, bool leadingZero) {
    Decimal d = decimalFromDouble(v);
    if (d.isZero()) return QStringLiteral("0");
    // Decimal exponent of the first significant digit.
    const int exponent = int(d.digits.size()) - 1 - d.scale;
    QString s = d.negative ? QStringLiteral("-") : QString();
    // From -4 to 14 the number is written out; outside that range 0.00001 becomes "1E-05" and 1.5
    // times 10 to the 20th becomes "1.5E+20".
    if (exponent < -4 || exponent > 14) {
        // Whole numbers keep their trailing zeros in the digits, which would otherwise fill up the
        // mantissa.
        QByteArray m = d.digits;
        while (m.size() > 1 && m.endsWith('0')) m.chop(1);
        s += QChar(m[0]);
        if (m.size() > 1) s += u'.' + QString::fromLatin1(m.mid(1));
        s += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        s += QString::number(std::abs(exponent)).rightJustified(2, u'0');
        return s;
    }
    const QByteArray ip = d.integerPart();
    if (!ip.isEmpty()) s += QString::fromLatin1(ip);
    else if (leadingZero) s += u'0';
    if (d.scale > 0) s += u'.' + QString::fromLatin1(d.fractionPart());
    return s;
}

QString plainDecimalText(const Decimal& d) { return QString::fromLatin1(d.toPlain()); }

// What a value is to the numeric formatter; nullopt for a text that is not a
// number (that text is returned unchanged).
std::optional<Decimal> numericOf(const Value& v) {
    // Currency goes from its raw integer straight to a decimal and never passes through a double,
    // so large amounts keep their cents. Null and text that is not a number give nothing.
    switch (v.kind()) {
    case Value::Kind::Bool: return decimalFromLong(v.toLong());
    case Value::Kind::Long: return decimalFromLong(std::get<qint64>(v.raw()));
    case Value::Kind::Double: return decimalFromDouble(std::get<double>(v.raw()));
    case Value::Kind::Money: return decimalFromCurrency(std::get<Currency>(v.raw()));
    case Value::Kind::Text: return parseNumericText(std::get<QString>(v.raw()));
    case Value::Kind::Date: return decimalFromDouble(v.toDouble());
    case Value::Kind::Null: break;
    }
    return std::nullopt;
}

std::optional<QDateTime> dateOf(const Value& v) {
    // Turns both ways of failing, a raised VbError and an invalid date, into "no date", so that
    // Format can choose what to show instead.
    try {
        QDateTime dt = v.toDateTime();
        if (!dt.isValid()) return std::nullopt;
        return dt;
    } catch (const VbError&) {
        return std::nullopt;
    }
}

QString generalNumber(const Value& v) {
    switch (v.kind()) {
    // Doubles and dates may come out with an exponent; the other kinds are written out in full.
    case Value::Kind::Double: return shortestText(std::get<double>(v.raw()), true);
    case Value::Kind::Date: return shortestText(v.toDouble(), true);
    default: {
        auto d = numericOf(v);
        return d ? plainDecimalText(*d) : v.toString();
    }
    }
}

// A pattern as the formatter reads it: a date pattern, or the numeric
// pattern's tokens.
struct ReadPattern {
    bool date = false;
    NumPattern number;
};

// The program formats with a handful of patterns, most of them for every
// amount of a run: each is read once and kept (a bounded number of them).
const ReadPattern& readPattern(const QString& pattern) {
    // The reference handed out holds until the map is next cleared, which can happen whenever a
    // new pattern is read. Use it up before asking for another one; growth of the map alone does
    // not move its entries.
    static std::unordered_map<QString, ReadPattern> kept;
    if (auto it = kept.find(pattern); it != kept.end()) return it->second;
    if (kept.size() >= 256) kept.clear();
    ReadPattern r;
    r.date = isDatePattern(pattern);
    if (!r.date) r.number = parseNumericPattern(pattern);
    return kept.emplace(pattern, std::move(r)).first->second;
}

}  // namespace

// ---------------------------------------------------------------------------
// Format

QString Format(const Value& v, const QString& pattern) {
    // Named patterns are dealt with first, then the pattern is looked up as a date or numeric one.
    // A null value gives empty text under every pattern.
    if (v.isNull()) return QString();

    const QString& named = pattern;
    QString numericPattern;
    if (named.isEmpty() || named.compare(u"General Number", Qt::CaseInsensitive) == 0) {
        if (named.isEmpty() && v.kind() == Value::Kind::Date) {
            auto dt = dateOf(v);
            return dt ? generalDate(*dt) : QString();
        }
        // Without a pattern, text comes back untouched: "007" stays "007", whereas "General
        // Number" makes it "7".
        if (named.isEmpty() && v.kind() == Value::Kind::Text) return v.toString();
        if (v.kind() == Value::Kind::Text) {
            auto d = numericOf(v);
            return d ? plainDecimalText(*d) : v.toString();
        }
        if (v.kind() == Value::Kind::Bool) return QString::number(v.toLong());
        return generalNumber(v);
    }
    if (named.compare(u"General Date", Qt::CaseInsensitive) == 0 ||
        named.compare(u"Short Date", Qt::CaseInsensitive) == 0) {
        // Text that is no date is shown as it stands; any other value without a date gives empty
        // text.
        if (v.kind() == Value::Kind::Text && !dateOf(v)) return v.toString();
        auto dt = dateOf(v);
        if (!dt) return QString();
        return named.compare(u"Short Date", Qt::CaseInsensitive) == 0
                   ? formatDate(*dt, QStringLiteral("m/d/yyyy"))
                   : generalDate(*dt);
    }
    // These names are shorthand for ordinary patterns and go on through the same path as a pattern
    // written out.
    if (named.compare(u"Fixed", Qt::CaseInsensitive) == 0) numericPattern = QStringLiteral("0.00");
    else if (named.compare(u"Standard", Qt::CaseInsensitive) == 0) numericPattern = QStringLiteral("#,##0.00");
    else if (named.compare(u"Percent", Qt::CaseInsensitive) == 0) numericPattern = QStringLiteral("0.00%");
    else numericPattern = pattern;

    const ReadPattern& read = readPattern(numericPattern);
    if (read.date) {
        auto dt = dateOf(v);
        // Follows the rule of the named dates above: unusable text is kept, other values show
        // nothing.
        if (!dt) return v.kind() == Value::Kind::Text ? v.toString() : QString();
        return formatDate(*dt, numericPattern);
    }
    auto d = numericOf(v);
    if (!d) return v.toString();
    return formatNumber(*d, read.number);
}

// The typed forms wrap their argument in a Value, so that the rules above are written down once.
QString Format(Currency v, const QString& pattern) { return Format(Value(v), pattern); }
QString Format(double v, const QString& pattern) { return Format(Value(v), pattern); }
QString Format(qint64 v, const QString& pattern) { return Format(Value(v), pattern); }
QString Format(const QDate& v, const QString& pattern) { return Format(Value(v), pattern); }
QString Format(const QDateTime& v, const QString& pattern) { return Format(Value(v), pattern); }

// ---------------------------------------------------------------------------
// Reading numbers

double Val(const QString& text) {
    // Reads as much of the start as makes a number and ignores the rest: "12abc" gives 12, text
    // without a leading number gives 0. Blanks count for nothing even between digits, so "1 2" is
    // 12. Unlike in parseNumericText, a comma ends the number: "1,234" gives 1.
    auto skippable = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; };
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skip = [&] { while (i < n && skippable(text[i])) ++i; };
    skip();

    // "&H" hex and "&O" octal whole numbers.
    if (i + 1 < n && text[i] == u'&' && (text[i + 1].toLower() == u'h' || text[i + 1].toLower() == u'o')) {
        const int base = text[i + 1].toLower() == u'h' ? 16 : 8;
        i += 2;
        quint64 value = 0;
        // Kept alongside the exact integer, so that a number of more than 64 bits still has a
        // rounded value to return.
        double big = 0;
        bool tooBig = false;
        for (;; ++i) {
            skip();
            if (i >= n) break;
            const char16_t c = text[i].toLower().unicode();
            int digit = -1;
            if (c >= u'0' && c <= u'9') digit = c - u'0';
            else if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
            if (digit < 0 || digit >= base) break;
            big = big * base + digit;
            // Tests before multiplying, since an unsigned product would wrap round silently and
            // look like a small number.
            if (!tooBig && value > (std::numeric_limits<quint64>::max() - quint64(digit)) / quint64(base)) tooBig = true;
            if (!tooBig) value = value * quint64(base) + quint64(digit);
        }
        if (tooBig) return big;
        // Up to 16 bits the value is read as a signed 16-bit number, up to 32 bits as a signed
        // 32-bit one: "&HFFFF" gives -1, "&H10000" gives 65536 and "&HFFFFFFFF" gives -1 again.
        if (value <= 0xFFFFu) return double(qint16(quint16(value)));
        if (value <= 0xFFFFFFFFu) return double(qint32(quint32(value)));
        return double(value);
    }

    QByteArray number;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') number += '-';
        ++i;
    }
    bool digits = false, point = false;
    for (;; ++i) {
        skip();
        if (i >= n) break;
        const QChar c = text[i];
        if (isAsciiDigit(c)) {
            number += char(c.unicode());
            digits = true;
        } else if (c == u'.' && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    // Exponent: "E" or "D", optional sign, digits; ignored when no digit follows.
    if (i < n && (text[i].toLower() == u'e' || text[i].toLower() == u'd')) {
        // Reads ahead with its own index and buffer, so that an "E" without digits changes
        // nothing: "12E" gives 12, while "5D2" gives 500.
        qsizetype j = i + 1;
        QByteArray exponent = "e";
        while (j < n && skippable(text[j])) ++j;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) exponent += char(text[j++].unicode());
        bool expDigits = false;
        for (;; ++j) {
            while (j < n && skippable(text[j])) ++j;
            if (j >= n || !isAsciiDigit(text[j])) break;
            exponent += char(text[j].unicode());
            expDigits = true;
        }
        if (expDigits) number += exponent;
    }
    bool ok = false;
    double v = number.toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        // Beyond the double range. Tell overflow from underflow by the decimal
        // exponent of the first significant digit.
        const qsizetype e = number.indexOf('e');
        const QByteArray mantissa = number.left(e < 0 ? number.size() : e);
        const qsizetype pointAt = mantissa.indexOf('.') < 0 ? mantissa.size() : mantissa.indexOf('.');
        qsizetype first = -1;
        for (qsizetype k = 0; k < mantissa.size(); ++k)
            if (mantissa[k] >= '1' && mantissa[k] <= '9') { first = k; break; }
        // A mantissa of zeros is zero whatever its exponent says.
        if (first < 0) return 0.0;
        // Counts from the point to the first nonzero digit: "123" gives 2, "0.001" gives -3. The
        // exponent is added below, so "1E400" ends at 400 and raises Overflow, while "1E-400" ends
        // at -400 and gives 0.
        qint64 magnitude = first < pointAt ? qint64(pointAt - first - 1) : -qint64(first - pointAt);
        if (e >= 0) {
            qint64 exp = 0;
            const bool negativeExp = number[e + 1] == '-';
            // The cap keeps a very long exponent from overflowing the integer while leaving it far
            // outside the range of a double.
            for (qsizetype k = e + 1; k < number.size(); ++k)
                if (number[k] >= '0' && number[k] <= '9') exp = qMin<qint64>(exp * 10 + (number[k] - '0'), 1000000);
            magnitude += negativeExp ? -exp : exp;
        }
        if (magnitude > 0) VbError::raise(err::Overflow);
        return 0.0;
    }
    // Turns negative zero, as read from "-0", into plain zero.
    return v == 0 ? 0.0 : v;
}

qint32 colorValueFromText(const QString& text, bool* ok) {
    double v;
    try {
        v = Val(text);
    } catch (const VbError&) {
        if (ok) *ok = false;
        return 0;
    }
    const double r = std::nearbyint(v);  // ties to even in the default rounding mode
    // The range is tested on the double, because converting a value that does not fit into qint32
    // is undefined. A failure returns 0, which is also a valid result, so callers need `ok` to
    // tell them apart.
    if (r < -2147483648.0 || r > 2147483647.0) {
        if (ok) *ok = false;
        return 0;
    }
    if (ok) *ok = true;
    return qint32(r);
}

bool IsNumeric(const QString& text) { return parseNumericText(text).has_value(); }

bool IsNumeric(const Value& v) {
    // Decides by kind, and by content for text alone. A date is not numeric here, although Format
    // can turn one into a number.
    switch (v.kind()) {
    case Value::Kind::Bool: case Value::Kind::Long: case Value::Kind::Double: case Value::Kind::Money:
        return true;
    case Value::Kind::Text: return IsNumeric(std::get<QString>(v.raw()));
    case Value::Kind::Null: case Value::Kind::Date: return false;
    }
    return false;
}

Currency CCur(const QString& text) {
    auto d = parseNumericText(text);
    if (!d) VbError::raise(err::TypeMismatch);
    // Ties go to the even digit, unlike in Format: "2.00005" becomes 2.0000 and "2.00015" becomes
    // 2.0002.
    roundDecimal(*d, 4, Halves::ToEven);
    // With at most four places left, this makes the amount a whole count of ten-thousandths, which
    // is the raw form: "1.25" gives 12500.
    d->multiplyByPowerOf10(4);
    const QByteArray ip = d->integerPart();
    // Any 19 digits fit an unsigned 64-bit integer, so longer numbers are refused before the
    // conversion and the signed limit is tested after it.
    bool ok = ip.size() <= 19;
    const quint64 m = ok ? (ip.isEmpty() ? 0 : ip.toULongLong(&ok)) : 0;
    if (!ok || m > quint64(std::numeric_limits<qint64>::max())) VbError::raise(err::Overflow);
    return Currency::fromRaw(d->negative ? -qint64(m) : qint64(m));
}

// ---------------------------------------------------------------------------
// Numbers to text

QString Str(qint64 v) { return v < 0 ? QString::number(v) : u' ' + QString::number(v); }
QString Str(double v) {
    // The leading blank holds the place of a minus sign, and a bare fraction has no zero: 0.5
    // gives " .5", -0.5 gives "-.5".
    QString s = shortestText(v, false);
    return s.startsWith(u'-') ? s : u' ' + s;
}
QString Str(Currency v) {
    QString s = v.toPlainString();
    // Drops the zero before the point, so that amounts read the same as doubles do.
    if (s.startsWith(u"0.")) s.remove(0, 1);
    else if (s.startsWith(u"-0.")) s.remove(1, 1);
    return s.startsWith(u'-') ? s : u' ' + s;
}

// ---------------------------------------------------------------------------
// Text

QString LTrim(const QString& s) {
    // Strips the plain space alone; tabs and line ends stay.
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    return s.mid(i);
}
QString RTrim(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.left(n);
}
QString Trim(const QString& s) { return LTrim(RTrim(s)); }

QString Left(const QString& s, int count) {
    // A negative count raises an error, while one beyond the length gives the whole text.
    if (count < 0) VbError::raise(err::InvalidArgument);
    return s.left(count);
}
QString Right(const QString& s, int count) {
    if (count < 0) VbError::raise(err::InvalidArgument);
    return count >= s.size() ? s : s.right(count);
}
QString Mid(const QString& s, int start) {
    if (start < 1) VbError::raise(err::InvalidArgument);
    // Positions start at 1, so Mid of "abc" from 2 gives "bc". A start past the end gives empty
    // text and is no error, but a start of 0 is.
    return start > s.size() ? QString() : s.mid(start - 1);
}
QString Mid(const QString& s, int start, int count) {
    if (start < 1 || count < 0) VbError::raise(err::InvalidArgument);
    // A count that reaches past the end stops at the end.
    return start > s.size() ? QString() : s.mid(start - 1, count);
}

QString UCase(const QString& s) {
    QString out = s;
    // Works character by character, so the length never changes: "ß" stays as it is, where
    // QString::toUpper would make it "SS".
    for (QChar& c : out) c = c.toUpper();
    return out;
}

}  // namespace tw::vb
