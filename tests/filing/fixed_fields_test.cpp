#include "platform/core/VbError.h"
#include "filing/FixedFields.h"
#include "platform/vb/Vb.h"

#include <functional>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::filing;

namespace {

struct PadCase {
    const char* text;
    int width;
    const char* justification;
    const char* fill;
    const char* expected;
};

TEST(PadField, TrimsAndFillsOnTheChosenSideWithoutEverCutting) {
    const PadCase cases[] = {
        {" ABC ", 5, "L", " ", "ABC  "},
        {"ABC", 5, "R", "0", "00ABC"},
        {"ABCDEFG", 5, "L", " ", "ABCDEFG"},
        {"ABCDEFG", 5, "R", "0", "ABCDEFG"},
        {"", 3, "L", " ", "   "},
        {"   ", 3, "R", " ", "   "},
        {"AB", 4, "l", "*", "**AB"},        // only an exact "L" fills on the right
        {"AB", 4, "L", "xy", "ABxx"},       // first fill character only
        {" AB ", 0, "L", " ", "AB"},
        {" AB ", -2, "R", "0", "AB"},
        {"\tAB", 4, "L", " ", "\tAB "},     // only blanks are trimmed
        {"ABC", 3, "L", "", "ABC"},          // no filling needed, empty fill is fine
    };
    for (const auto& c : cases)
        EXPECT_EQ(PadField(QString::fromUtf8(c.text), c.width, c.justification, QString::fromUtf8(c.fill)),
                  QString::fromUtf8(c.expected))
            << c.text << " / " << c.width;
}

// The kept buffer holds whatever the row before left in it, longer or shorter.
TEST(PadField, PadIntoAKeptBufferGivesTheLeftBlankFilledField) {
    const PadCase cases[] = {
        {" ABC ", 5, "", "", "ABC  "}, {"ABCDEFG", 5, "", "", "ABCDEFG"}, {"", 3, "", "", "   "},
        {"   ", 2, "", "", "  "},      {" AB ", 0, "", "", "AB"},         {"\tAB", 4, "", "", "\tAB "},
        {"É B", 4, "", "", "É B "},
    };
    QString kept = QStringLiteral("A LONGER NAME THAN ANY BELOW");
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        padInto(kept, text, c.width);
        EXPECT_EQ(kept, QString::fromUtf8(c.expected)) << c.text << " / " << c.width;
        EXPECT_EQ(kept, PadField(text, c.width, "L", " ")) << c.text << " / " << c.width;
    }
}

TEST(PadField, EmptyFillWhenFillingIsNeededIsAnInvalidArgument) {
    try {
        PadField("A", 3, "L", "");
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), err::InvalidArgument);
    }
}

QString fieldErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const FieldError& e) {
        return e.message();
    }
    return {};
}

TEST(FixedRecord, PlacesEachKindOfFieldAtItsOneBasedPosition) {
    FixedRecord r("RW", 40);
    r.raw(1, "RW")
        .text(3, 6, " smith ", "Name")
        .digits(9, 4, "0123", "Code")
        .money(13, 8, Currency::parse("1234.5"), "Wages")
        .count(21, 5, 42, "Count")
        .digits(26, 3, "", "Blank allowed")
        .money(29, 4, Currency(), "Zero");
    const QString s = r.str();
    ASSERT_EQ(s.size(), 40);
    EXPECT_EQ(s.toStdString(), "RWSMITH 01230012345000042   0000        ");
    EXPECT_EQ(s.mid(32), QString(8, ' '));
}

TEST(FixedRecord, MoneyRoundsToTheCentAndKeepsSmallAmountsZeroFilled) {
    const struct {
        const char* amount;
        const char* expected;
    } cases[] = {{"0.5", "000050"}, {"0.005", "000001"}, {"9999.99", "999999"}, {"12", "001200"}};
    for (const auto& c : cases)
        EXPECT_EQ(FixedRecord("RT", 6).money(1, 6, Currency::parse(c.amount), "A").str(), QString(c.expected))
            << c.amount;
    // The cents written are those of the amount as shown with two decimals,
    // halves of a cent included, over every stored fraction of a few cents.
    for (std::int64_t raw : {std::int64_t(0), std::int64_t(49), std::int64_t(50), std::int64_t(150),
                             std::int64_t(250), std::int64_t(123456785), std::int64_t(99999999999949)})
        for (std::int64_t step = 0; step < 200; ++step) {
            const Currency a = Currency::fromRaw(raw + step);
            const QString cents = vb::Format(a, "0.00").remove(QLatin1Char('.'));
            EXPECT_EQ(FixedRecord("RT", 15).money(1, 15, a, "A").str(), cents.rightJustified(15, QLatin1Char('0')))
                << (raw + step);
        }
}

TEST(FixedRecord, RefusesValuesThatDoNotFitTheirField) {
    const struct {
        const char* what;
        std::function<void(FixedRecord&)> write;
        const char* messagePart;
    } cases[] = {
        {"text too long", [](FixedRecord& r) { r.text(1, 3, "ABCD", "Name"); }, "RE record, Name: \"ABCD\""},
        {"too few digits", [](FixedRecord& r) { r.digits(1, 9, "12345678", "EIN"); }, "not exactly 9 digits"},
        {"too many digits", [](FixedRecord& r) { r.digits(1, 4, "12345", "Code"); }, "not exactly 4 digits"},
        {"grouped number", [](FixedRecord& r) { r.digits(1, 8, "1,234.56", "Account"); }, "\"1,234.56\""},
        {"accented letter", [](FixedRecord& r) { r.text(1, 9, QString::fromUtf8("JOS\u00C9"), "City"); }, "cannot carry"},
        {"tab in a text", [](FixedRecord& r) { r.text(1, 9, "A\tB", "City"); }, "cannot carry"},
        {"blank not allowed", [](FixedRecord& r) { r.digits(1, 4, "  ", "Code", false); }, "Code"},
        {"negative amount", [](FixedRecord& r) { r.money(1, 11, Currency::parse("-5"), "Wages"); }, "-5.00 is negative"},
        {"amount too wide",
         [](FixedRecord& r) { r.money(1, 11, Currency::parse("1000000000"), "Wages"); },
         "1000000000.00 is too large for 11 positions"},
        {"negative count", [](FixedRecord& r) { r.count(1, 7, -1, "Count"); }, "negative"},
        {"count too wide", [](FixedRecord& r) { r.count(1, 2, 100, "Count"); }, "too large for 2"},
    };
    for (const auto& c : cases) {
        FixedRecord r("RE", 20);
        const QString msg = fieldErrorOf([&] { c.write(r); });
        EXPECT_TRUE(msg.contains(c.messagePart)) << c.what << ": " << msg.toStdString();
        EXPECT_EQ(r.str(), QString(20, ' ')) << c.what;  // nothing written
    }
    // The largest amount that fits is taken.
    EXPECT_EQ(FixedRecord("RW", 11).money(1, 11, Currency::parse("999999999.99"), "W").str(), QString("99999999999"));
    EXPECT_EQ(FixedRecord("RT", 15).money(1, 15, Currency::parse("9999999999999.99"), "T").str(),
              QString("999999999999999"));
    EXPECT_EQ(FixedRecord("RT", 15).money(1, 15, Currency::parse("1234567890123.47"), "T").str(),
              QString("123456789012347"));
}

TEST(FixedRecord, ErrorCarriesRecordFieldAndValue) {
    try {
        FixedRecord("RW", 10).text(1, 2, "abc", "State");
        FAIL();
    } catch (const FieldError& e) {
        EXPECT_EQ(e.record, "RW");
        EXPECT_EQ(e.field, "State");
        EXPECT_EQ(e.value, "abc");
    }
}

TEST(FixedRecord, FieldOutsideTheRecordIsAProgrammingError) {
    EXPECT_THROW(FixedRecord("RA", 10).text(9, 3, "A", "X"), std::logic_error);
    EXPECT_THROW(FixedRecord("RA", 10).raw(0, "RA"), std::logic_error);
    EXPECT_NO_THROW(FixedRecord("RA", 10).text(8, 3, "A", "X"));
}

}  // namespace
