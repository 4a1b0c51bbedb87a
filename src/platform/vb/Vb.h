#pragma once
// Text, number and date helpers that behave as the classic BASIC runtime's
// functions of the same names. What they return ends up on printed forms and
// in filed records, so each one follows a stated rule rather than whatever Qt
// or the C library happens to do:
//
//  - "." is the decimal point everywhere; nothing depends on the locale.
//  - Month and weekday names are English.
//  - Blanks are the space character U+0020 only (tabs and other white space
//    are kept by the trimming functions).
//  - Wrong arguments raise VbError with the classic numbers: 5 invalid
//    argument, 6 overflow, 13 type mismatch.
//
// A double is taken at the decimal value it shows with 15 significant digits
// (2.675 is 2.675, 0.1 + 0.2 is 0.3), which is the value a user typed or a
// report displays. Format and Round then round that decimal exactly.
#include "platform/core/Currency.h"
#include "platform/core/Value.h"

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <compare>
#include <concepts>
#include <cstdint>

namespace tw::vb {

// Any whole-number type other than bool (int, long, qsizetype, ...), so that
// a count can be handed over without a cast.
template <typename T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

// ---------------------------------------------------------------------------
// Format
//
// Numeric patterns are built of
//   #   a digit when there is one,
//   0   a digit, "0" when there is none (every placeholder right of the first
//       "0" is forced as well),
//   .   the decimal point (always printed when the pattern has one),
//   ,   digit grouping when it follows an integer placeholder,
//   %   multiplies by 100 and prints "%",
// and literal characters ("..." quoted, \x escaped, anything else as is).
// The value is rounded to the pattern's number of decimals with halves away
// from zero. Integer digits are never cut: digits beyond the placeholders are
// printed in front of them. There is no leading zero unless a "0" asks for it
// (0.5 with "#.00" is ".50"). Trailing "#" decimals drop trailing zeros.
// A minus sign goes in front of everything; a value that rounds to zero at the
// pattern's precision prints without sign (-0.004 with "#.00" is ".00").
//
// Date patterns (letters in any case):
//   d dd ddd dddd  day, two-digit day, "Mon", "Monday"; ddddd M/D/YYYY;
//                  dddddd "Monday, January 3, 2022"
//   m mm mmm mmmm  month, two-digit month, "Jan", "January"; m and mm right
//                  after an hour token (literals between do not count) are
//                  minutes
//   yy yyyy y      two- and four-digit year, day of the year
//   h hh n nn s ss hour, minute, second (24-hour unless AM/PM is present)
//   AM/PM am/pm A/P a/p AMPM   half-day marker, 12-hour clock
//   w ww q         weekday (1 = Sunday), week of the year, quarter
// Everything else is printed literally ("/" and ":" included).
// A pattern is a date pattern when it has a date letter and no "#" or "0".
//
// Named formats (any case): "Fixed" (= "0.00"), "Standard" (= "#,##0.00"),
// "Percent" (= "0.00%"), "General Number" and "" (the shortest text, as CStr;
// "" leaves a text as it is, "General Number" writes a numeric text plainly),
// "General Date" and "Short Date" (M/D/YYYY, with the time when it is not
// midnight for General Date).
//
// The value: Null gives "". A text that reads as a number (IsNumeric) is
// formatted as that exact decimal number; a text that reads as a date is
// formatted as the date for a date pattern; any other text comes back
// unchanged. A Yes/No value is -1 or 0. A date with a numeric pattern is its
// serial day number; a number with a date pattern is read as a serial date.
// An invalid date gives "". A double that is not finite raises error 6.
QString Format(const Value& v, const QString& pattern = QString());
QString Format(Currency v, const QString& pattern = QString());
QString Format(double v, const QString& pattern = QString());
QString Format(qint64 v, const QString& pattern = QString());
template <WholeNumber T>
QString Format(T v, const QString& pattern = QString()) { return Format(qint64(v), pattern); }
QString Format(const QDate& v, const QString& pattern = QString());
QString Format(const QDateTime& v, const QString& pattern = QString());

// ---------------------------------------------------------------------------
// Reading numbers

// The leading number of a text: blanks (space, tab, line feed) are skipped
// wherever they are, then an optional sign, digits with at most one point and
// an optional exponent ("E" or "D"). Reading stops at the first other
// character; no number at all gives 0. "&H" (hex) and "&O" (octal) read a
// whole number as the classic runtime does: a value up to FFFF is a 16-bit
// two's complement number ("&HFFFF" is -1), up to FFFFFFFF a 32-bit one, a
// larger one stays positive. A number beyond the double range raises error 6.
double Val(const QString& text);

// The screen-colour reading rule: Val, then rounded half to even to a whole
// number. A text that reads beyond the 32-bit range (or beyond the double
// range) is unreadable: *ok is set to false and 0 is returned. Otherwise *ok
// is true (a text without a number reads as 0, which is black).
qint32 colorValueFromText(const QString& text, bool* ok);

// True for an optional leading sign, digits with grouping commas (after the
// first digit, before the point), at most one decimal point, and blanks
// around the whole; at least one digit. Empty or blank text is not numeric.
// Nothing else is accepted: no currency sign, exponent, hex or parentheses.
bool IsNumeric(const QString& text);
// Numbers and Yes/No values are numeric; a text by the rule above; Null and
// dates are not.
bool IsNumeric(const Value& v);

// The number of a text that passes IsNumeric; error 13 otherwise (empty text
// included). Error 6 when the number does not fit.
double CDbl(const QString& text);
// As CDbl, exactly; decimals beyond the fourth round half to even.
Currency CCur(const QString& text);

// Rounded half to even to a whole number; error 6 outside -2^31..2^31-1
// (CLng) or -32768..32767 (CInt), judged after rounding. A double is rounded
// at its binary value, as the classic runtime does (CLng(2.5) is 2, CLng(3.5)
// is 4); a money amount exactly.
qint32 CLng(double v);
qint32 CLng(Currency v);
qint16 CInt(double v);
qint16 CInt(Currency v);

// Rounds to `decimals` places with halves to even, on the decimal value of x
// (see the top of this file): Round(2.675, 2) is 2.68, Round(2.665, 2) is
// 2.66, Round(2.5, 0) is 2. The result is the double nearest to the rounded
// decimal, so values that show the same amount give the same result
// (Round(0.1 + 0.2, 2) == 0.3). A negative count raises error 5.
double Round(double x, int decimals = 0);
Currency Round(Currency x, int decimals = 0);

// ---------------------------------------------------------------------------
// Numbers to text

// A blank in front of a number that is not negative, "-" in front of a
// negative one, no leading zero under 1: Str(123) is " 123", Str(-5) is "-5",
// Str(0.5) is " .5".
QString Str(qint64 v);
template <WholeNumber T>
QString Str(T v) { return Str(qint64(v)); }
QString Str(double v);
QString Str(Currency v);

// Shortest text of a double at 15 significant digits, no trailing zeros:
// "6.22", "147000", "0.5", "-3". Scientific form ("1E+15", "1.5E-05") when
// the decimal exponent is below -4 or above 14.
QString CStr(double v);
QString CStr(Currency v);  // "147000", "6.22", "-0.5"
QString CStr(qint64 v);
template <WholeNumber T>
QString CStr(T v) { return CStr(qint64(v)); }

// ---------------------------------------------------------------------------
// Text

QString Trim(const QString& s);   // blanks (U+0020) off both ends
QString LTrim(const QString& s);  // blanks off the start
QString RTrim(const QString& s);  // blanks off the end

// Positions count from 1. A count longer than the text gives the whole text,
// a start beyond the end gives "". A negative count, or a start below 1,
// raises error 5.
QString Left(const QString& s, int count);
QString Right(const QString& s, int count);
QString Mid(const QString& s, int start);
QString Mid(const QString& s, int start, int count);

// Upper case one character at a time, so the length never changes ("ß"
// stays "ß").
QString UCase(const QString& s);
int Len(const QString& s);

// Position (from 1) of the first `find` in `s` at or after `start`, 0 when
// there is none. An empty `find` gives `start` as long as start <= Len(s),
// else 0 (so InStr("", "") is 0 and InStr("abc", "") is 1). Comparison is
// exact unless told otherwise. A start below 1 raises error 5.
int InStr(const QString& s, const QString& find, Qt::CaseSensitivity cs = Qt::CaseSensitive);
int InStr(int start, const QString& s, const QString& find,
          Qt::CaseSensitivity cs = Qt::CaseSensitive);

// n blanks; n copies of a character (the first character of a text). A
// negative n, or an empty fill text, raises error 5.
QString Space(int n);
QString String(int n, QChar fill);
QString String(int n, const QString& fill);

// ---------------------------------------------------------------------------
// Counter: a whole number for counts of records, pages and slots. 32 bits;
// an operation whose result leaves -2^31..2^31-1 raises error 6 instead of
// wrapping, and dividing by zero raises error 11.
class Counter {
public:
    Counter() = default;
    Counter(qint64 v);  // error 6 when v does not fit

    qint32 value() const { return v_; }
    QString toString() const { return QString::number(v_); }

    Counter& operator++();
    Counter operator++(int);
    Counter& operator--();
    Counter operator--(int);
    Counter& operator+=(Counter o);
    Counter& operator-=(Counter o);
    Counter& operator*=(Counter o);
    Counter& operator/=(Counter o);  // truncates toward zero
    Counter& operator%=(Counter o);
    Counter operator-() const;

    friend Counter operator+(Counter a, Counter b) { return a += b; }
    friend Counter operator-(Counter a, Counter b) { return a -= b; }
    friend Counter operator*(Counter a, Counter b) { return a *= b; }
    friend Counter operator/(Counter a, Counter b) { return a /= b; }
    friend Counter operator%(Counter a, Counter b) { return a %= b; }
    friend auto operator<=>(Counter a, Counter b) = default;
    friend bool operator==(Counter a, Counter b) = default;

private:
    qint32 v_ = 0;
};

}  // namespace tw::vb
