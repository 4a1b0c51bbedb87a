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
// report displays. Format then rounds that decimal exactly.
#include "platform/core/Currency.h"
#include "platform/core/Value.h"

#include <QDate>
#include <QDateTime>
#include <QString>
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
// "Percent" (= "0.00%"), "General Number" and "" (the shortest text: a double
// at 15 significant digits without trailing zeros, "6.22", "147000", "0.5",
// in scientific form, "1E+15", "1.5E-05", when the decimal exponent is below
// -4 or above 14; "" leaves a text as it is, "General Number" writes a
// numeric text plainly),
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

// The amount of a text that passes IsNumeric, exactly; decimals beyond the
// fourth round half to even. Error 13 otherwise (empty text included), error 6
// when the amount does not fit.
Currency CCur(const QString& text);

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

}  // namespace tw::vb
