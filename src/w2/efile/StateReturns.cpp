#include "w2/efile/StateReturns.h"

#include "platform/vb/Vb.h"
#include "filing/CsvFields.h"
#include "filing/FixedFields.h"
#include "filing/RecordLayout.h"

#include <array>

namespace tw::w2::efile {

using namespace tw::filing;

using tw::Currency;
using layout::FieldValue;
using K = layout::Kind;

namespace {

const QString kBlank = QStringLiteral(" ");
const QString kLeft = QStringLiteral("L");
const QString kRight = QStringLiteral("R");

QString trimBlanks(const QString& s) { return vb::Trim(s); }

// The amount taken to whole dollars, halves away from zero.
qint64 wholeDollars(Currency amount) {
    const qint64 raw = amount.raw();
    const qint64 half = Currency::Scale / 2;
    return raw >= 0 ? (raw + half) / Currency::Scale : -((-raw + half) / Currency::Scale);
}

}  // namespace

// ---------------------------------------------------------------------------
// West Virginia IT-103

namespace {

struct WvCtx {
    const StateFiling& f;
    const StateEmployer& r;
    const EmployerStateTotals& t;
    qint64 rwCount;
    const WvIt103Answers& a;
};

template <int Q>
FieldValue wvQuarter(const WvCtx& c) {
    return wholeDollars(c.a.quarterTaxDue[Q]);
}

const layout::Layout<WvCtx> kWvIt103 = {
    {1, 2, K::Literal, "record identifier", nullptr, "RV"},
    {3, 2, K::Literal, "state code", nullptr, "54"},
    {5, 7, K::Literal, "form code", nullptr, "WVIT103"},
    {12, 4, K::DigitsOnly, "tax year", [](const WvCtx& c) -> FieldValue { return c.f.taxYear; }},
    {16, 9, K::DigitsOnly, "employer EIN", [](const WvCtx& c) -> FieldValue { return c.r.ein; }},
    {25, 8, K::DigitsOnly, "WV account number", [](const WvCtx& c) -> FieldValue { return c.a.accountNumber; }},
    {33, 12, K::Count, "first quarter tax due", wvQuarter<0>},
    {45, 12, K::Count, "second quarter tax due", wvQuarter<1>},
    {57, 12, K::Count, "third quarter tax due", wvQuarter<2>},
    {69, 12, K::Count, "fourth quarter tax due", wvQuarter<3>},
    {81, 12, K::Count, "total tax due", [](const WvCtx& c) -> FieldValue { return wholeDollars(c.a.totalTaxDue); }},
    {93, 5, K::Zeros, "reserved"},
    {98, 7, K::Count, "number of W-2s", [](const WvCtx& c) -> FieldValue { return c.rwCount; }},
    {105, 12, K::Count, "West Virginia tax withheld",
     [](const WvCtx& c) -> FieldValue { return wholeDollars(c.t.stateIncomeTax + c.t.localIncomeTax); }},
};

}  // namespace

QString wvIt103Record(const StateFiling& filing, const StateEmployer& employer, const EmployerStateTotals& totals,
                      qint64 rwCount, const WvIt103Answers& answers) {
    FixedRecord rec(QStringLiteral("RV"), Efw2RecordLength);
    layout::write(rec, kWvIt103, WvCtx{filing, employer, totals, rwCount, answers});
    return rec.str();
}

// ---------------------------------------------------------------------------
// Connecticut CT-W3

QString ctAmount(Currency amount) { return csvAmount(amount, QStringLiteral("CT-W3")); }

bool ctW3QuartersMatch(const CtW3Answers& answers, const EmployerStateTotals& totals) {
    Currency sum;
    for (Currency q : answers.quarters) sum += q;
    return sum.roundedToCentsHalfAway() == totals.stateIncomeTax.roundedToCentsHalfAway();
}

namespace {

QString padded(const QString& text, int width) { return PadField(text, width, kLeft, kBlank); }

// The first `width` characters of a blank-padded text; refused when that would
// drop more than blanks.
QString firstOf(const QString& record, const QString& field, const QString& text, int width) {
    const QString t = trimBlanks(text);
    if (t.size() > width)
        throw FieldError(record, field, t, QStringLiteral("\"%1\" is longer than its %2 positions.").arg(t).arg(width));
    return padded(t, width);
}

}  // namespace

QString ctW3Line(const StateFiling& filing, const StateEmployer& employer, const StateSubmitter& submitter,
                 const EmployerStateTotals& totals, qint64 rwCount, const CtW3Answers& answers) {
    const QString tax = ctAmount(totals.stateIncomeTax);
    const QString blanks30(30, QLatin1Char(' '));
    const QString blanks50(50, QLatin1Char(' '));
    const QString record = QStringLiteral("CT-W3");
    // Text fields are quoted so that a comma in a name or address stays in its field.
    const QStringList fields = {
        csvQuoted(padded(employer.name, 50)),
        csvQuoted(padded(employer.locationAddress, 30)),
        csvQuoted(padded(employer.deliveryAddress, 30)),
        csvQuoted(padded(employer.city, 22).left(20)),
        csvQuoted(padded(employer.state, 2)),
        csvQuoted(padded(employer.zipCode, 5) + padded(employer.zipExtension, 4)),
        csvQuoted(QStringLiteral("12/31/") + filing.taxYear),
        csvQuoted(firstOf(record, QStringLiteral("state employer account number"), totals.accountNumber, 13)),
        csvQuoted(QStringLiteral("N")),
        tax,
        ctAmount(totals.stateWages),
        PadField(QString::number(rwCount), 7, kRight, kBlank),
        ctAmount(answers.quarters[0]),
        ctAmount(answers.quarters[1]),
        ctAmount(answers.quarters[2]),
        ctAmount(answers.quarters[3]),
        tax,
        csvQuoted(QStringLiteral("Y")),
        csvQuoted(padded(submitter.name, 50)),
        csvQuoted(blanks50),
        csvQuoted(trimBlanks(submitter.ein)),
        csvQuoted(QStringLiteral("N")),
        csvQuoted(padded(submitter.locationAddress, 30)),
        csvQuoted(padded(submitter.deliveryAddress, 30)),
        csvQuoted(blanks30),
        csvQuoted(padded(submitter.city, 22).left(20)),
        csvQuoted(padded(submitter.state, 2)),
        csvQuoted(padded(trimBlanks(submitter.zipCode).left(5), 5) + padded(submitter.zipExtension, 4)),
        csvQuoted(padded(submitter.contactPhone, 15)),
    };
    return fields.join(QLatin1Char(','));
}

// ---------------------------------------------------------------------------
// New Jersey W-3NJ

namespace {

struct NjCtx {
    const StateFiling& f;
    const StateEmployer& r;
    const EmployerStateTotals& t;
    qint64 rwCount;
};

const layout::Layout<NjCtx> kW3nj = {
    {1, 4, K::Literal, "record identifier", nullptr, "W3NJ"},
    {5, 4, K::DigitsOnly, "tax year", [](const NjCtx& c) -> FieldValue { return c.f.taxYear; }},
    {9, 9, K::DigitsOnly, "employer EIN", [](const NjCtx& c) -> FieldValue { return c.r.ein; }},
    {18, 3, K::Literal, "EIN suffix", nullptr, "000"},
    {21, 32, K::Text, "employer name", [](const NjCtx& c) -> FieldValue { return trimBlanks(c.r.name).left(32); }},
    {53, 32, K::Text, "employer second name line",
     [](const NjCtx& c) -> FieldValue { return trimBlanks(c.r.secondName).left(32); }},
    {85, 35, K::Text, "delivery address", [](const NjCtx& c) -> FieldValue { return c.r.deliveryAddress; }},
    {120, 22, K::Text, "city", [](const NjCtx& c) -> FieldValue { return trimBlanks(c.r.city).left(22); }},
    {142, 2, K::Text, "state", [](const NjCtx& c) -> FieldValue { return c.r.state; }},
    {144, 5, K::Text, "ZIP code", [](const NjCtx& c) -> FieldValue { return c.r.zipCode; }},
    {149, 4, K::Text, "ZIP extension", [](const NjCtx& c) -> FieldValue { return c.r.zipExtension; }},
    {156, 6, K::Count, "number of W-2s", [](const NjCtx& c) -> FieldValue { return c.rwCount; }},
    {162, 14, K::Money, "state wages", [](const NjCtx& c) -> FieldValue { return c.t.stateWages; }},
    {176, 14, K::Money, "state income tax", [](const NjCtx& c) -> FieldValue { return c.t.stateIncomeTax; }},
    {190, 1, K::Literal, "indicator", nullptr, "2"},
    {191, 1, K::Literal, "indicator", nullptr, "0"},
    {192, 1, K::Literal, "indicator", nullptr, "P"},
    {200, 1, K::Literal, "end mark", nullptr, "#"},
};

}  // namespace

QString w3njRecord(const StateFiling& filing, const StateEmployer& employer, const EmployerStateTotals& totals,
                   qint64 rwCount) {
    FixedRecord rec(QStringLiteral("W3NJ"), 200);
    layout::write(rec, kW3nj, NjCtx{filing, employer, totals, rwCount});
    return rec.str();
}

// ---------------------------------------------------------------------------
// North Carolina NC-3

namespace {

struct NcCtx {
    const StateFiling& f;
    const StateEmployer& r;
    const Nc3Answers& a;
};

template <int Row>
FieldValue ncRow(const NcCtx& c) {
    return c.a.monthlyAndLine13[Row];
}

FieldValue ncLine14And17(const NcCtx& c) { return c.a.line14And17; }

const layout::Layout<NcCtx> kNc3 = {
    {1, 3, K::Literal, "record identifier", nullptr, "NC3"},
    {4, 4, K::DigitsOnly, "tax year", [](const NcCtx& c) -> FieldValue { return c.f.taxYear; }},
    {8, 9, K::DigitsOnly, "withholding account number",
     [](const NcCtx& c) -> FieldValue { return c.a.withholdingAccountNumber; }},
    {17, 9, K::DigitsOnly, "employer EIN", [](const NcCtx& c) -> FieldValue { return c.r.ein; }},
    {26, 1, K::Text, "tax id type",
     [](const NcCtx& c) -> FieldValue { return c.r.idType == QLatin1String("1") ? QStringLiteral("F") : QStringLiteral("S"); }},
    {27, 8, K::Digits, "final date", [](const NcCtx& c) -> FieldValue { return c.a.finalDate; }},
    {35, 70, K::Text, "employer name", [](const NcCtx& c) -> FieldValue { return c.r.name; }},
    {105, 40, K::Text, "delivery address", [](const NcCtx& c) -> FieldValue { return c.r.deliveryAddress; }},
    {145, 40, K::Text, "city", [](const NcCtx& c) -> FieldValue { return c.r.city; }},
    {185, 2, K::Text, "state", [](const NcCtx& c) -> FieldValue { return c.r.state; }},
    {191, 5, K::Text, "ZIP code", [](const NcCtx& c) -> FieldValue { return c.r.zipCode; }},
    {196, 4, K::Text, "ZIP extension", [](const NcCtx& c) -> FieldValue { return c.r.zipExtension; }},
    {200, 11, K::Money, "line 1 January", ncRow<0>},
    {211, 11, K::Money, "line 2 February", ncRow<1>},
    {222, 11, K::Money, "line 3 March", ncRow<2>},
    {233, 11, K::Money, "line 4 April", ncRow<3>},
    {244, 11, K::Money, "line 5 May", ncRow<4>},
    {255, 11, K::Money, "line 6 June", ncRow<5>},
    {266, 11, K::Money, "line 7 July", ncRow<6>},
    {277, 11, K::Money, "line 8 August", ncRow<7>},
    {288, 11, K::Money, "line 9 September", ncRow<8>},
    {299, 11, K::Money, "line 10 October", ncRow<9>},
    {310, 11, K::Money, "line 11 November", ncRow<10>},
    {321, 11, K::Money, "line 12 December", ncRow<11>},
    {332, 11, K::Money, "line 13 total tax withheld", ncRow<12>},
    {343, 11, K::Money, "line 14 tax withheld on W-2s", ncLine14And17},
    {354, 11, K::Zeros, "line 15 tax withheld on 1099s"},
    {365, 11, K::Money, "line 16 total tax withheld", ncRow<12>},
    {376, 11, K::Money, "line 17 tax withheld on W-2s", ncLine14And17},
    {387, 11, K::Money, "line 18 overpayment", [](const NcCtx& c) -> FieldValue { return c.a.line18Overpayment; }},
    {398, 11, K::Money, "line 19 additional tax due",
     [](const NcCtx& c) -> FieldValue { return c.a.line19AdditionalTaxDue; }},
    {409, 11, K::Money, "line 20 interest", [](const NcCtx& c) -> FieldValue { return c.a.line20Interest; }},
    {420, 8, K::Money, "line 21a failure to file penalty",
     [](const NcCtx& c) -> FieldValue { return c.a.line21aFailureToFile; }},
    {428, 8, K::Money, "line 21b prescribed format penalty",
     [](const NcCtx& c) -> FieldValue { return c.a.line21bPrescribedFormat; }},
    {436, 8, K::Money, "line 21c total penalties", [](const NcCtx& c) -> FieldValue { return c.a.line21cTotalPenalties; }},
    {444, 11, K::Money, "line 22 refund requested", [](const NcCtx& c) -> FieldValue { return c.a.line22Refund; }},
    {455, 11, K::Money, "line 23 total amount due", [](const NcCtx& c) -> FieldValue { return c.a.line23TotalDue; }},
};

const layout::Layout<NcCtx> kNc3Payment = {
    {466, 9, K::DigitsOnly, "bank routing number", [](const NcCtx& c) -> FieldValue { return c.a.payment->routingNumber; }},
    {475, 17, K::DigitsOnly, "bank account number",
     [](const NcCtx& c) -> FieldValue {
         const QString account = trimBlanks(c.a.payment->accountNumber);
         // 5 to 17 digits, zero-filled on the left; anything else is refused as it stands.
         return isDigitsOfLength(account, 5, 17) ? PadField(account, 17, kRight, QStringLiteral("0")) : account;
     }},
    {492, 1, K::DigitsOnly, "bank account type", [](const NcCtx& c) -> FieldValue { return c.a.payment->accountType; }},
    {493, 10, K::Money, "payment amount", [](const NcCtx& c) -> FieldValue { return c.a.payment->amount; }},
};

const layout::Layout<NcCtx> kNc3NoPayment = {
    {466, 37, K::Zeros, "payment fields"},
};

}  // namespace

QString nc3Record(const StateFiling& filing, const StateEmployer& employer, const Nc3Answers& answers) {
    if (answers.payment) {
        const QString type = answers.payment->accountType;
        if (type != QLatin1String("1") && type != QLatin1String("2") && type != QLatin1String("3") &&
            type != QLatin1String("4"))
            throw FieldError(QStringLiteral("NC3"), QStringLiteral("bank account type"), type,
                             QStringLiteral("\"%1\" is not 1, 2, 3 or 4.").arg(type));
    }
    FixedRecord rec(QStringLiteral("NC3"), Efw2RecordLength);
    const NcCtx ctx{filing, employer, answers};
    layout::write(rec, kNc3, ctx);
    layout::write(rec, answers.payment ? kNc3Payment : kNc3NoPayment, ctx);
    return rec.str();
}

void countNc3Return(Nc3RunCounters& counters, const Nc3Answers& answers) {
    ++counters.records;
    if (answers.payment) {
        ++counters.payments;
        counters.paymentTotal += answers.payment->amount;
    }
}

// ---------------------------------------------------------------------------
// Vermont WH-434

namespace {

struct VtCtx {
    const StateFiling& f;
    const StateEmployer& r;
    const StateSubmitter& s;
    const EmployerStateAnswers& a;
    const EmployerStateTotals& t;
    qint64 rwCount;
    Currency totalDD;
};

FieldValue vtStateTax(const VtCtx& c) { return c.t.stateIncomeTax; }

const layout::Layout<VtCtx> kWh434 = {
    {1, 15, K::Text, "state employer account number", [](const VtCtx& c) -> FieldValue { return c.t.accountNumber; }},
    {16, 9, K::DigitsOnly, "employer EIN", [](const VtCtx& c) -> FieldValue { return c.r.ein; }},
    {25, 4, K::DigitsOnly, "tax year", [](const VtCtx& c) -> FieldValue { return c.f.taxYear; }},
    {29, 72, K::Text, "employer name", [](const VtCtx& c) -> FieldValue { return c.r.name; }},
    {101, 1, K::Text, "payroll frequency", [](const VtCtx& c) -> FieldValue { return c.a.vtPayrollFrequency; }},
    {102, 8, K::Zeros, "reserved"},
    {110, 1, K::Text, "both 941 mark", [](const VtCtx& c) -> FieldValue { return c.a.vtBoth941Mark; }},
    {111, 13, K::Money, "employer-sponsored health coverage", [](const VtCtx& c) -> FieldValue { return c.totalDD; }},
    {124, 4, K::Zeros, "number of W-2s"},
    {128, 7, K::Count, "number of W-2s", [](const VtCtx& c) -> FieldValue { return c.rwCount; }},
    {135, 2, K::Zeros, "number of W-2s"},
    {137, 13, K::Money, "state wages", [](const VtCtx& c) -> FieldValue { return c.t.stateWages; }},
    {150, 13, K::Money, "state income tax", vtStateTax},
    {163, 13, K::Zeros, "reserved amount"},
    {176, 13, K::Zeros, "reserved amount"},
    {189, 13, K::Zeros, "reserved amount"},
    {202, 13, K::Money, "state income tax", vtStateTax},
    {215, 1, K::Literal, "indicator", nullptr, "Y"},
    // The e-mail address keeps its letter case.
    {216, 40, K::Exact, "contact e-mail",
     [](const VtCtx& c) -> FieldValue { return PadField(c.s.contactEmail, 40, kLeft, kBlank); }},
    {266, 1, K::Literal, "indicator", nullptr, "Y"},
    {267, 9, K::DigitsOnly, "submitter EIN", [](const VtCtx& c) -> FieldValue { return c.s.ein; }},
    {276, 4, K::Text, "software vendor code", [](const VtCtx& c) -> FieldValue { return c.s.softwareVendorCode; }},
};

}  // namespace

QString wh434Record(const StateFiling& filing, const StateEmployer& employer, const StateSubmitter& submitter,
                    const EmployerStateAnswers& answers, const EmployerStateTotals& totals, qint64 rwCount,
                    Currency employerTotalDD) {
    FixedRecord rec(QStringLiteral("WH434"), 279);
    layout::write(rec, kWh434, VtCtx{filing, employer, submitter, answers, totals, rwCount, employerTotalDD});
    return rec.str();
}

}  // namespace tw::w2::efile
