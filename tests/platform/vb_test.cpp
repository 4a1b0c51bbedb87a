/*
 * Pins down the results of the tw::vb functions that format numbers and dates, read numbers from
 * text and cut strings, one group of tests per function family. Most tests walk a table of inputs
 * and expected texts and stream the input into the failure message, because every row shares one
 * assertion line. Failures are checked through errorOf, which yields the number of the raised
 * error: 5 for a bad argument, 6 for overflow, 13 for a type mismatch. Rounding differs by
 * function, so the ties in the tables matter: Format rounds halves away from zero, while CCur and
 * colorValueFromText round them to even.
 */
#include "platform/vb/Vb.h"

#include "platform/core/VbError.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace vb = tw::vb;
using tw::Currency;
using tw::Value;

namespace {

using tw::test::errorOf;

// Decodes as UTF-8, which the rows with é, ß and the \x byte escapes depend on.
QString q(const char* s) { return QString::fromUtf8(s); }
// Builds the amount from text, so 0.005 or 2.125 reaches Format as an exact decimal and a tie
// really is a tie.
Currency money(const char* s) { return Currency::parse(q(s)); }

}  // namespace

// ---------------------------------------------------------------------------
// Format: digit patterns

TEST(VbFormat, MoneyPatternsPrintEveryDigitWithoutLeadingZeroAndRoundHalvesAway) {
    struct Case { const char* amount; const char* pattern; const char* expected; };
    // A # prints no digit for a leading zero and a 0 forces one: 0.5 gives .50 under #########.00
    // but 0.50 under ###0.00. The sign is decided after rounding, so -0.005 becomes -.01 while
    // -0.004 becomes plain .00.
    const Case cases[] = {
        {"0.5", "#########.00", ".50"},
        {"-0.5", "#########.00", "-.50"},
        {"0", "#########.00", ".00"},
        {"-12.5", "##########.00", "-12.50"},
        {"1234567890123.45", "#####.00", "1234567890123.45"},  // never cut
        {"1234.5", "####.00", "1234.50"},
        {"1234567.891", "###############.00", "1234567.89"},
        {"0.005", "#########.00", ".01"},    // half away; half to even would give .00
        {"0.015", "#########.00", ".02"},
        {"2.125", "#########.00", "2.13"},
        {"-0.005", "#########.00", "-.01"},
        {"0.0049", "#########.00", ".00"},
        {"-0.004", "#########.00", ".00"},   // rounds to zero: no sign, so the amount counts as blank
        {"9999.995", "####.00", "10000.00"}, // carry through every digit
        {"0.5", "###0.00", "0.50"},
        {"0", "#####0.00", "0.00"},
        {"6.2155", "###0.00", "6.22"},
        {"0", "########0", "0"},
        {"6.5", "########0", "7"},           // half to even would give 6
        {"-6.5", "########0", "-7"},
        {"7", "#####.", "7."},
        {"0", "#########.", "."},
        {"0.4", "#####.", "."},
        {"1500.75", "############.", "1501."},
        {"1500.5", "############.", "1501."},
        {"-2.5", "##", "-3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Format(money(c.amount), q(c.pattern)), q(c.expected)) << c.amount << " " << c.pattern;
}

TEST(VbFormat, DoublesRoundAtTheirShownDecimalValue) {
    struct Case { double value; const char* pattern; const char* expected; };
    // 1e20 lies beyond the 64-bit integer range (about 9.2e18), so its digits can't be produced
    // through a qint64. Negative zero must print without a sign.
    const Case cases[] = {
        {2.675, "0.00", "2.68"},  // binary 2.67499999... but shown and typed as 2.675
        {1.005, "#.00", "1.01"},
        {100.25 * 0.062, "###0.00", "6.22"},  // 6.2155 computed in binary
        {0.5, "#########.00", ".50"},
        {-0.0, "#.00", ".00"},
        {1e20, "#", "100000000000000000000"},
        {0.000001, "#.00", ".00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Format(c.value, q(c.pattern)), q(c.expected)) << c.value << " " << c.pattern;
    // This value needs more than 32 bits; an overload that narrowed to int would lose its upper
    // digits.
    EXPECT_EQ(vb::Format(qint64(123456789012), "#."), "123456789012.");
    EXPECT_EQ(vb::Format(7, "#########."), "7.");
    EXPECT_EQ(vb::Format(QString("abc").size(), "#####."), "3.");  // qsizetype count
    // NaN has no digits to print and raises overflow instead of returning a text.
    EXPECT_EQ(errorOf([] { vb::Format(std::numeric_limits<double>::quiet_NaN(), "#.00"); }), 6);
}

TEST(VbFormat, TextsThatReadAsNumbersAreFormattedOthersComeBackUnchanged) {
    struct Case { const char* text; const char* pattern; const char* expected; };
    // Under ## a zero prints nothing, so "0" and "00" become empty. In " 1,234.5 " the blanks and
    // the comma are accepted on reading, and the comma is gone from the result because the pattern
    // has none. A text with a stray letter, such as 12x, isn't read in part as Val would do.
    const Case cases[] = {
        {"087", "##", "87"}, {"0", "##", ""},  {"00", "##", ""},
        {"", "##", ""},      {"abc", "##", "abc"}, {" 1,234.5 ", "#.00", "1234.50"},
        {"12x", "#.00", "12x"}, {"-.5", "#.00", "-.50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Format(Value(q(c.text)), q(c.pattern)), q(c.expected)) << c.text << " " << c.pattern;
    // An empty Value gives an empty text, not a formatted zero.
    EXPECT_EQ(vb::Format(Value(), "#.00"), "");
    // True counts as -1 in VB arithmetic.
    EXPECT_EQ(vb::Format(Value(true), "0"), "-1");
}

TEST(VbFormat, GeneralPatternFeatures) {
    struct Case { double value; const char* pattern; const char* expected; };
    // Digits fill the placeholders from the right and step over literals, which is how 5551234567
    // becomes (555) 123-4567. The point is printed even when no decimals follow, so 1 under 0.##
    // is "1.". A percent sign multiplies by 100 first: 0.125 becomes 12.5%. Digits without a
    // placeholder before the point still appear, as in 12.50 under .00.
    const Case cases[] = {
        {1234567, "#,##0", "1,234,567"},
        {123, "#,##0", "123"},
        {0, "#,##0", "0"},
        {5551234567.0, "(###) ###-####", "(555) 123-4567"},
        {7, "000", "007"},
        {1.5, "0.##", "1.5"},
        {1, "0.##", "1."},
        {5, "\\$#.00", "$5.00"},
        {5, "\"USD \"0.00", "USD 5.00"},
        {12.5, ".00", "12.50"},
        {0.125, "0.0%", "12.5%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Format(c.value, q(c.pattern)), q(c.expected)) << c.value << " " << c.pattern;
}

TEST(VbFormat, NamedFormats) {
    struct Case { Value value; const char* pattern; const char* expected; };
    // Names match in any case, as the row with "fixed" shows. An empty pattern writes the amount
    // 1250.50 in its shortest form but leaves the text 087 alone, whereas General Number reads a
    // text as a number first and turns 1,250.50 into 1250.5.
    const Case cases[] = {
        {Value(money("0.5")), "Fixed", "0.50"},
        {Value(money("0")), "Fixed", "0.00"},
        {Value(money("1234567.891")), "Fixed", "1234567.89"},
        {Value(-0.125), "fixed", "-0.13"},
        {Value(money("1250.5")), "General Number", "1250.5"},
        {Value(1250.5), "General Number", "1250.5"},
        {Value(147000.0), "General Number", "147000"},
        {Value("1,250.50"), "General Number", "1250.5"},
        {Value(money("1250.50")), "", "1250.5"},
        {Value("087"), "", "087"},
        {Value(money("1234567.5")), "Standard", "1,234,567.50"},
        {Value(0.125), "Percent", "12.50%"},
        {Value(QDate(2022, 3, 7)), "Short Date", "3/7/2022"},
        {Value(QDateTime(QDate(2022, 3, 7), QTime(15, 4, 5))), "General Date", "3/7/2022 3:04:05 PM"},
        {Value(QDate(2022, 3, 7)), "", "3/7/2022"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Format(c.value, q(c.pattern)), q(c.expected)) << c.pattern;
}

// ---------------------------------------------------------------------------
// Format: dates

TEST(VbFormat, DatePatterns) {
    // The afternoon time tells 24-hour output (14) from 12-hour output (2); the morning time has
    // one-digit parts that show whether zeros are padded.
    const QDateTime afternoon(QDate(2022, 11, 5), QTime(14, 37, 9));
    const QDateTime morning(QDate(2022, 1, 2), QTime(3, 4, 5));
    struct Case { const QDateTime* at; const char* pattern; const char* expected; };
    // The meaning of m depends on its place: in yyyymmddhhmm the first mm is the month (11) and
    // the one after hh the minutes (37), and in yyyy-dd-mmhh the mm before hh is still the month.
    // AM/PM switches h to the 12-hour clock and is printed in the pattern's own case. The q is the
    // quarter and y the day of the year: 304 days up to the end of October plus 5 gives 309.
    const Case cases[] = {
        {&afternoon, "mmddyyyy", "11052022"},
        {&afternoon, "yyyymmdd", "20221105"},
        {&afternoon, "yyyymmddhhmm", "202211051437"},
        {&afternoon, "yyyymmddhhmmssnn", "2022110514370937"},  // mm after hh is minutes; nn too
        {&morning, "yyyymmddhhmmssnn", "2022010203040504"},
        {&afternoon, "yyyy-dd-mmhh:mm:ss", "2022-05-1114:37:09"},
        {&afternoon, "MMM DD YYYY", "Nov 05 2022"},
        {&morning, "MMM DD YYYY", "Jan 02 2022"},
        {&afternoon, "mm/dd/yyyy", "11/05/2022"},
        {&afternoon, "yyyy/mm/dd", "2022/11/05"},
        {&morning, "m/d/yy", "1/2/22"},
        {&afternoon, "h:nn AM/PM", "2:37 PM"},
        {&morning, "hh:mm am/pm", "03:04 am"},
        {&morning, "hh:mm mm", "03:04 01"},  // only an m right after the hour is minutes
        {&afternoon, "dddd, mmmm d", "Saturday, November 5"},
        {&afternoon, "ddd q y", "Sat 4 309"},
        {&afternoon, "yyyy\"m\"", "2022m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Format(*c.at, q(c.pattern)), q(c.expected)) << c.pattern;
    EXPECT_EQ(vb::Format(QDate(2022, 3, 7), "mmddyyyy"), "03072022");
    // A null date formats to an empty text.
    EXPECT_EQ(vb::Format(QDate(), "mmddyyyy"), "");
    EXPECT_EQ(vb::Format(Value("not a date"), "mmddyyyy"), "not a date");
}

// ---------------------------------------------------------------------------
// Reading numbers

TEST(VbVal, ReadsTheLeadingNumber) {
    struct Case { const char* text; double expected; };
    // Blanks inside a number are skipped, so " 1 2 3" is 123, but reading stops at the first
    // character that can't continue it, so 1,234.00 gives 1. Hex values take the sign of the
    // smallest width they fit: &HFFFF is a 16-bit -1 and &H8000 is -32768, &H10000 needs 32 bits
    // and stays 65536, &HFFFFFFFF is -1 again, and &H100000000 is past 32 bits and stays positive.
    const Case cases[] = {
        {"  255", 255},    {" 1 2 3", 123},     {"-5", -5},          {"- 5", -5},
        {"+7.5abc", 7.5},  {"1,234.00", 1},     {"abc", 0},          {"", 0},
        {".5", 0.5},       {"1.2.3", 1.2},      {"--5", 0},          {"\t\n 42\r\n", 42},
        {" 255\r\n0", 255}, {"\xC2\xA0" "5", 0}, {"1E3", 1000},       {"2.5e", 2.5},
        {"1D2", 100},      {"1e-400", 0},       {"&HFF", 255},       {"&hff", 255},
        {"&HFFFF", -1},    {"&H8000", -32768},  {"&H10000", 65536},  {"&HFFFFFFFF", -1},
        {"&H100000000", 4294967296.0},          {"&O17", 15},        {"&H", 0},
        {"&HFFzz", 255},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Val(q(c.text)), c.expected) << c.text;
    // Too large for a double is an error, but too small is not: 1e-400 above and the 401-decimal
    // text below both become 0.
    EXPECT_EQ(errorOf([] { vb::Val("1e400"); }), 6);
    EXPECT_EQ(errorOf([] { vb::Val(QString(400, u'9')); }), 6);
    EXPECT_EQ(vb::Val("0." + QString(400, u'0') + "1"), 0);
}

TEST(VbVal, ColourValueIsRoundedHalfToEvenAndMustFit32Bits) {
    struct Case { const char* text; bool ok; qint32 expected; };
    // The range is checked after rounding. 2147483647.5 rounds to the even 2147483648, one too
    // many, while -2147483648.5 rounds to -2147483648 and just fits. Text without a number is a
    // valid 0, and the overflow that Val raises for 1e400 is reported here through ok.
    const Case cases[] = {
        {" 255", true, 255},
        {"16777215", true, 16777215},
        {"2.5", true, 2},
        {"3.5", true, 4},
        {"-1", true, -1},
        {"none", true, 0},
        {"&HFF00", true, -256},
        {"2147483647.4", true, 2147483647},
        {"2147483647.5", false, 0},
        {"-2147483648.5", true, std::numeric_limits<qint32>::min()},
        {"-2147483649", false, 0},
        {"1e400", false, 0},
    };
    for (const auto& c : cases) {
        // Starts with the opposite of the expected flag, so a call that never sets ok fails the
        // test.
        bool ok = !c.ok;
        EXPECT_EQ(vb::colorValueFromText(q(c.text), &ok), c.expected) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}

TEST(VbNumeric, IsNumericAcceptsSignDigitsGroupingPointAndBlanksOnly) {
    // Commas may stand anywhere between the integer digits, so 1,2,3 passes; they are not checked
    // for groups of three.
    for (const char* yes : {"123", " 123 ", "-5", "+5", "1,234.50", "1,2,3", ".5", "5.", "007", "-.5"})
        EXPECT_TRUE(vb::IsNumeric(q(yes))) << yes;
    // Stricter than Val, which reads 1e3 and &H10. The fullwidth digits guard against a Unicode
    // digit test such as QChar::isDigit, which would accept them.
    for (const char* no : {"", "   ", "-", ".", "+.", "$5", "1e3", "&H10", "(5)", "5-", "1.2.3", ",5", "1 2",
                           "- 5", "\t5", "12a", "1.5,0", "\xEF\xBC\x91\xEF\xBC\x92" /* fullwidth 12 */})
        EXPECT_FALSE(vb::IsNumeric(q(no))) << no;
    EXPECT_TRUE(vb::IsNumeric(Value(money("1.5"))));
    EXPECT_FALSE(vb::IsNumeric(Value()));
    EXPECT_FALSE(vb::IsNumeric(Value(QDate(2022, 1, 1))));
}

TEST(VbNumeric, CCurReadsNumericTextOrRaises13) {
    // raw() counts ten-thousandths, so 1234.565 is 12345650.
    EXPECT_EQ(vb::CCur("1,234.565").raw(), 12345650);
    EXPECT_EQ(vb::CCur("0.00005").raw(), 0);  // fifth decimal rounds half to even
    // 0.00015 is 1.5 units and goes to the even 2; 0.00005 above is half a unit and goes to 0.
    EXPECT_EQ(vb::CCur("0.00015").raw(), 2);
    EXPECT_EQ(vb::CCur("-1.5").raw(), -15000);
    EXPECT_EQ(vb::CCur("922337203685477.5807").raw(), std::numeric_limits<qint64>::max());
    for (const char* bad : {"", " ", "abc", "$5", "1e3", "(5)"})
        EXPECT_EQ(errorOf([&] { vb::CCur(q(bad)); }), 13) << bad;
    // One unit above the largest amount. The text is a proper number, so this is overflow and not
    // a type mismatch.
    EXPECT_EQ(errorOf([] { vb::CCur("922337203685477.5808"); }), 6);
    EXPECT_EQ(errorOf([] { vb::CCur("99999999999999999999"); }), 6);
}

// ---------------------------------------------------------------------------
// Numbers to text

TEST(VbText, StrHasASignPlaceAndGeneralNumberIsTheShortestText) {
    // Str puts a blank where a minus would stand and drops the zero before the point, unlike
    // General Number, which gives 0.5.
    EXPECT_EQ(vb::Str(123), " 123");
    EXPECT_EQ(vb::Str(-5), "-5");
    EXPECT_EQ(vb::Str(0), " 0");
    EXPECT_EQ(vb::Str(qint64(3260)), " 3260");
    EXPECT_EQ(vb::Str(255.0), " 255");
    EXPECT_EQ(vb::Str(0.5), " .5");
    EXPECT_EQ(vb::Str(-0.5), "-.5");
    EXPECT_EQ(vb::Str(money("2")), " 2");
    EXPECT_EQ(vb::Str(money("-0.25")), "-.25");

    struct Case { double value; const char* expected; };
    // Fifteen significant digits are kept, which turns 0.1 + 0.2 into 0.3. A whole number of 15
    // digits prints plainly, while 1e15 has 16 and switches to an exponent.
    const Case cases[] = {
        {6.22, "6.22"},     {147000, "147000"},  {0.1 + 0.2, "0.3"},  {1.0 / 3, "0.333333333333333"},
        {-2.5, "-2.5"},     {-0.0, "0"},         {0.0001, "0.0001"}, {0.000015, "1.5E-05"},
        {1e15, "1E+15"},    {123456789012345.0, "123456789012345"},   {0.5, "0.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Format(c.value, "General Number"), q(c.expected)) << c.value;
}

// ---------------------------------------------------------------------------
// Text

TEST(VbText, TrimRemovesTheBlankCharacterOnly) {
    EXPECT_EQ(vb::Trim("  a b  "), "a b");
    EXPECT_EQ(vb::LTrim("  a  "), "a  ");
    EXPECT_EQ(vb::RTrim("  a  "), "  a");
    EXPECT_EQ(vb::Trim("\ta\t"), "\ta\t");
    // The literal is split because the letter a is a hex digit and would otherwise extend the \xA0
    // escape.
    EXPECT_EQ(vb::Trim(q("\xC2\xA0" "a ")), q("\xC2\xA0" "a"));
    EXPECT_EQ(vb::Trim("   "), "");
}

TEST(VbText, LeftRightMidNeverFailOnShortTextsButRejectBadArguments) {
    struct Case { QString result; const char* expected; };
    // Mid counts from 1 and takes the rest of the text when no length is given. In the last row
    // Left gives 12, Mid finds nothing at position 4 and Right gives 12 again, hence 12--12.
    const Case cases[] = {
        {vb::Left("abc", 5), "abc"},         {vb::Left("abc", 0), ""},
        {vb::Right("123456789", 7), "3456789"}, {vb::Right("12", 7), "12"},
        {vb::Mid("abc", 3), "c"},             {vb::Mid("ab", 3), ""},
        {vb::Mid("ab", 5, 2), ""},            {vb::Mid("abcdef", 2, 3), "bcd"},
        {vb::Mid("abc", 2, 100), "bc"},       {vb::Mid("", 1, 0), ""},
        // A short tax id formatted by position gives fragments, no error.
        {vb::Left("12", 3) + "-" + vb::Mid("12", 4, 2) + "-" + vb::Right("12", 4), "12--12"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result, q(c.expected));
    EXPECT_EQ(errorOf([] { vb::Mid("a", 0); }), 5);
    // The start is past the end, which alone would give an empty text, yet the negative length
    // must still be rejected.
    EXPECT_EQ(errorOf([] { vb::Mid("a", 3, -1); }), 5);
    EXPECT_EQ(errorOf([] { vb::Left("a", -1); }), 5);
    EXPECT_EQ(errorOf([] { vb::Right("a", -1); }), 5);
}

TEST(VbText, UCaseKeepsTheLength) {
    // Full Unicode upper-casing turns ß into SS and lengthens the text; here ß has to stay while é
    // still becomes É.
    EXPECT_EQ(vb::UCase(q("ab straße é1")), q("AB STRAßE É1"));
}
