#include "support/RecordText.h"
#include "support/StateEmployerFixture.h"
#include "filing/FixedFields.h"
#include "w2/efile/StateReturns.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::w2::efile;
using namespace tw::filing;
using namespace tw::test;

namespace {

const QDateTime kNow(QDate(2023, 2, 14), QTime(9, 5, 30));

StateFiling filing(const QString& state, const QString& year = QStringLiteral("2021")) {
    return StateFiling{state, QStringLiteral("00"), year, kNow};
}

// No second name line.
StateEmployer employer() { return test::acmeToolCo("HARTFORD", "CT", "06101"); }

StateSubmitter submitter() {
    StateSubmitter s;
    s.tin = QStringLiteral("123456789");
    s.name = QStringLiteral("BOOKS & CO");
    s.locationAddress = QStringLiteral("STE 9");
    s.deliveryAddress = QStringLiteral("1 ELM ST");
    s.city = QStringLiteral("NEW HAVEN");
    s.state = QStringLiteral("CT");
    s.zip = QStringLiteral("06510");
    s.zipExtension = QStringLiteral("2222");
    s.contactPhone = QStringLiteral("2035551212");
    s.contactEmail = QStringLiteral("Pay@Books.example");
    s.softwareVendorCode = QStringLiteral("AB12");
    return s;
}

EmployerStateTotals totals(const char* wages, const char* tax, const char* localTax = "0") {
    EmployerStateTotals t;
    t.stateWages = money(wages);
    t.stateIncomeTax = money(tax);
    t.localIncomeTax = money(localTax);
    return t;
}

// ---- West Virginia IT-103 ----

TEST(WestVirginiaIt103, WholeDollarsAndTheChosenYear) {
    It103Return a;
    a.accountNumber = QStringLiteral("12345678");
    a.quarterTaxDue = {money("1500"), money("1500.75"), money("0"), money("0.49")};
    a.totalTaxDue = money("9999");
    const QString rv = wvIt103Record(filing("WV"), employer(), totals("1.00", "1234.40", "0.30"), 12, a);
    ASSERT_EQ(rv.size(), 512);
    EXPECT_EQ(rv.left(32), "RV54WVIT1032021987654321" + QString("12345678"));
    EXPECT_EQ(at(rv, 33, 60), "000000001500000000001501000000000000000000000000000000009999");
    EXPECT_EQ(at(rv, 93, 24), "00000" + QString("0000012") + "000000001235");
    EXPECT_EQ(rv.mid(116), blanks(396));
}

TEST(WestVirginiaIt103, AnAccountNumberOtherThanEightDigitsIsRefused) {
    for (const char* account : {"1234567", "1,234.56", "1234567A", ""}) {
        It103Return a;
        a.accountNumber = QString::fromLatin1(account);
        EXPECT_THROW(wvIt103Record(filing("WV"), employer(), totals("0", "0"), 1, a), FieldError) << account;
    }
    It103Return negative;
    negative.accountNumber = QStringLiteral("12345678");
    negative.quarterTaxDue[0] = money("-1");
    EXPECT_THROW(wvIt103Record(filing("WV"), employer(), totals("0", "0"), 1, negative), FieldError);
}

// ---- Connecticut CT-W3 ----

// Splits a line of quoted and unquoted fields.
QStringList csvFields(const QString& line) {
    QStringList out;
    QString field;
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        if (inQuotes) {
            if (ch == '"' && i + 1 < line.size() && line.at(i + 1) == '"') {
                field += '"';
                ++i;
            } else if (ch == '"') {
                inQuotes = false;
            } else {
                field += ch;
            }
        } else if (ch == '"') {
            inQuotes = true;
        } else if (ch == ',') {
            out << field;
            field.clear();
        } else {
            field += ch;
        }
    }
    out << field;
    return out;
}

TEST(ConnecticutCtW3, AmountsAreTwoDecimalsRightAlignedInThirteen) {
    struct Case {
        const char *amount, *text;
    } cases[] = {
        {"1234.5", "      1234.50"}, {"0", "         0.00"}, {"400", "       400.00"},
        {"-12.3", "       -12.30"}, {"0.005", "         0.01"},
    };
    // The state wages stand in the line's eleventh field.
    for (const Case& c : cases) {
        const QString line = ctW3Line(filing("CT"), employer(), submitter(), totals(c.amount, "0"), 1, CtQuarters{});
        EXPECT_EQ(csvFields(line).value(10), QString::fromLatin1(c.text)) << c.amount;
    }
    EXPECT_THROW(ctW3Line(filing("CT"), employer(), submitter(), totals("10000000000.00", "0"), 1, CtQuarters{}),
                 FieldError);
}

TEST(ConnecticutCtW3, TheLineHoldsTwentyNineFieldsWithQuotedText) {
    StateEmployer r = employer();
    r.name = QStringLiteral("SMITH, JONES \"AND\" CO");
    r.city = QStringLiteral("A CITY NAME OF 22 CHR");
    EmployerStateTotals t = totals("25000.00", "1250.50");
    t.accountNumber = padRight("1234567000", 20);
    const CtQuarters quarters = {money("1000"), money("250.5"), money("0"), money("0")};
    const QString line = ctW3Line(filing("CT"), r, submitter(), t, 12, quarters);
    EXPECT_TRUE(line.startsWith("\"SMITH, JONES \"\"AND\"\" CO"));
    const QStringList f = csvFields(line);
    ASSERT_EQ(f.size(), 29);
    const QStringList expected = {
        padRight("SMITH, JONES \"AND\" CO", 50), padRight("BLDG 2", 30), padRight("400 OAK AVE", 30),
        "A CITY NAME OF 22 CH", "CT", "061010001", "12/31/2021", "1234567000   ", "N", "      1250.50",
        "     25000.00", "     12", "      1000.00", "       250.50", "         0.00", "         0.00",
        "      1250.50", "Y", padRight("BOOKS & CO", 50), blanks(50), "123456789", "N", padRight("STE 9", 30),
        padRight("1 ELM ST", 30), blanks(30), padRight("NEW HAVEN", 20), "CT", "065102222",
        padRight("2035551212", 15)};
    for (int i = 0; i < 29; ++i) EXPECT_EQ(f[i], expected[i]) << "field " << i + 1;
    // Amounts and the count are written without quotes.
    EXPECT_TRUE(line.contains(",      1250.50,     25000.00,     12,"));
}

TEST(ConnecticutCtW3, ForeignEmployerHasBlankStateAndZip) {
    StateEmployer r = employer();
    r.state.clear();
    r.zipCode.clear();
    r.zipExtension.clear();
    const QStringList f = csvFields(ctW3Line(filing("CT"), r, submitter(), totals("0", "0"), 1, CtQuarters{}));
    EXPECT_EQ(f[4], blanks(2));
    EXPECT_EQ(f[5], blanks(9));
}

// ---- New Jersey W-3NJ ----

TEST(NewJerseyW3nj, TwoHundredCharactersEndingInTheMark) {
    StateEmployer r = employer();
    r.name = QStringLiteral("A NAME THAT RUNS TO FORTY CHARACTERS LON");
    r.state = QStringLiteral("NJ");
    const QString rec = w3njRecord(filing("NJ"), r, totals("5.25", "0.75"), 12);
    ASSERT_EQ(rec.size(), 200);
    const QString expected = "W3NJ2021987654321000" + QString("A NAME THAT RUNS TO FORTY CHARAC") + blanks(32) +
                             padRight("400 OAK AVE", 35) + padRight("HARTFORD", 22) + "NJ" + "06101" + "0001" +
                             blanks(3) + "000012" + zeros(11) + "525" + zeros(12) + "75" + "20P" + blanks(7) + "#";
    EXPECT_EQ(rec, expected);
}

TEST(NewJerseyW3nj, ForeignEmployerAndEmptyAmounts) {
    StateEmployer r = employer();
    r.state.clear();
    r.zipCode.clear();
    r.zipExtension.clear();
    const QString rec = w3njRecord(filing("NJ"), r, EmployerStateTotals{}, 0);
    EXPECT_EQ(at(rec, 142, 11), blanks(11));
    EXPECT_EQ(at(rec, 156, 34), zeros(34));
    EXPECT_THROW(w3njRecord(filing("NJ"), r, totals("-1.00", "0"), 0), FieldError);
}

// ---- North Carolina NC-3 ----

Nc3Answers ncAnswers() {
    Nc3Answers a;
    a.withholdingAccountNumber = QStringLiteral("600123456");
    for (int i = 0; i < 12; ++i) a.monthlyAndLine13[i] = money("100");
    a.monthlyAndLine13[0] = money("150");
    a.monthlyAndLine13[12] = money("1250.00");
    a.statementsTax = money("1250.00");
    a.line20Interest = money("3.00");
    a.line21aFailureToFile = money("25.00");
    a.line23TotalDue = money("500.00");
    return a;
}

TEST(NorthCarolinaNc3, RecordLayoutWithAndWithoutPayment) {
    Nc3Answers a = ncAnswers();
    const QString plain = nc3Record(filing("NC"), employer(), a);
    ASSERT_EQ(plain.size(), 512);
    EXPECT_EQ(plain.left(34), "NC32021600123456987654321F" + blanks(8));
    EXPECT_EQ(at(plain, 35, 165),
              padRight("ACME TOOL CO", 70) + padRight("400 OAK AVE", 40) + padRight("HARTFORD", 40) + "CT" +
                  blanks(4) + "06101" + "0001");
    EXPECT_EQ(at(plain, 200, 11), "00000015000");
    EXPECT_EQ(at(plain, 211, 11), "00000010000");
    EXPECT_EQ(at(plain, 332, 11), "00000125000");
    EXPECT_EQ(at(plain, 343, 44), "00000125000" + zeros(11) + "00000125000" + "00000125000");
    EXPECT_EQ(at(plain, 409, 11), "00000000300");
    EXPECT_EQ(at(plain, 420, 24), "00002500" + zeros(16));
    EXPECT_EQ(at(plain, 455, 11), "00000050000");
    EXPECT_EQ(at(plain, 466, 37), zeros(37));
    EXPECT_EQ(plain.right(10), blanks(10));

    a.payment = Nc3Answers::Payment{"123456789", "12345", "1", money("500.00")};
    a.finalDate = QStringLiteral("12312021");
    StateEmployer ssnEmployer = employer();
    ssnEmployer.idType = QStringLiteral("2");
    const QString paid = nc3Record(filing("NC"), ssnEmployer, a);
    EXPECT_EQ(at(paid, 26, 9), "S12312021");
    EXPECT_EQ(at(paid, 466, 37), "123456789" + zeros(12) + "12345" + "1" + "0000050000");
}

TEST(NorthCarolinaNc3, NumbersThatMustBeDigitsAreRefused) {
    struct Case {
        const char* what;
        void (*change)(Nc3Answers&);
    } cases[] = {
        {"account of 8 digits", [](Nc3Answers& a) { a.withholdingAccountNumber = "60012345"; }},
        {"account with a letter", [](Nc3Answers& a) { a.withholdingAccountNumber = "60012345X"; }},
        {"final date with a comma", [](Nc3Answers& a) { a.finalDate = "1,231.20"; }},
        {"routing with grouping", [](Nc3Answers& a) { a.payment->routingNumber = "12,345678"; }},
        {"bank account of 4 digits", [](Nc3Answers& a) { a.payment->accountNumber = "1234"; }},
        {"bank account of 18 digits", [](Nc3Answers& a) { a.payment->accountNumber = "123456789012345678"; }},
        {"bank account type 5", [](Nc3Answers& a) { a.payment->accountType = "5"; }},
        {"negative line 18", [](Nc3Answers& a) { a.line18Overpayment = Currency::parse("-1"); }},
        {"penalty too wide for 8", [](Nc3Answers& a) { a.line21cTotalPenalties = Currency::parse("1000000.00"); }},
    };
    for (const Case& c : cases) {
        Nc3Answers a = ncAnswers();
        a.payment = Nc3Answers::Payment{"123456789", "12345", "1", money("500.00")};
        c.change(a);
        EXPECT_THROW(nc3Record(filing("NC"), employer(), a), FieldError) << c.what;
    }
}

TEST(NorthCarolinaNc3, EndLineCountsRecordsAndPayments) {
    Nc3RunCounters counters;
    Nc3Answers paying = ncAnswers();
    paying.payment = Nc3Answers::Payment{"123456789", "12345", "1", money("500.00")};
    countNc3Return(counters, paying);
    countNc3Return(counters, ncAnswers());
    const QString eof = nc3EofLine(counters, kNow);
    ASSERT_EQ(eof.size(), 512);
    EXPECT_EQ(eof.left(50), "EOF000000002000000001" + QString("00000050000") + "2023-14-0209:05:30");
    EXPECT_EQ(eof.mid(50), blanks(462));
}

// ---- Vermont WH-434 ----

TEST(VermontWh434, RecordAndTrailer) {
    EmployerStateAnswers a;
    a.vtPayrollFrequency = QStringLiteral("Q");
    a.vtBoth941Mark = QStringLiteral("N");
    EmployerStateTotals t = totals("5.25", "0.75");
    t.accountNumber = padRight("WHT12345678", 20);
    const QString rec = wh434Record(filing("VT"), employer(), submitter(), a, t, 12, Currency());
    ASSERT_EQ(rec.size(), 279);
    const QString expected = "WHT12345678    " + QString("987654321") + "2021" + padRight("ACME TOOL CO", 72) + "Q" +
                             zeros(8) + "N" + zeros(13) + "0000000001200" + zeros(10) + "525" + zeros(11) + "75" +
                             zeros(39) + zeros(11) + "75" + "Y" + padRight("Pay@Books.example", 40) + blanks(10) +
                             "Y" + "123456789" + "AB12";
    EXPECT_EQ(rec, expected);
    EXPECT_EQ(at(wh434Record(filing("VT"), employer(), submitter(), a, t, 1, money("1234.56")), 111, 13),
              "0000000123456");
    EXPECT_EQ(wh434Trailer(3), "TRAILER   00003");
    EXPECT_THROW(wh434Trailer(100000), FieldError);
    StateSubmitter longMail = submitter();
    longMail.contactEmail = QString(41, QLatin1Char('x'));
    EXPECT_THROW(wh434Record(filing("VT"), employer(), longMail, a, t, 1, Currency()), FieldError);
}

}  // namespace
