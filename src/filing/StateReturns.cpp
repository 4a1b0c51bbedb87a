/*
 * Turns what a filing run has read and asked about one filer into the text of its state annual
 * returns. For the fixed-width returns, a small context struct bundles references to the inputs,
 * and the layout layer walks a table of positions, kinds and getters that read from that context.
 * The Connecticut return is a comma-separated line built from a table of columns instead. The
 * tables are built once, on first use, and hold no filer's data, so the same ones serve both sides
 * and every filer. The record builders share no other state and can run in any order; the NC-3 run
 * counters belong to the caller.
 */
#include "filing/StateReturns.h"

#include "filing/CsvFields.h"
#include "filing/FixedFields.h"
#include "filing/Prompts.h"
#include "filing/RecordLayout.h"
#include "filing/StateTable.h"
#include "platform/vb/Vb.h"

#include <QStringList>

namespace tw::filing {

namespace {

using tw::Currency;
using layout::FieldValue;
using K = layout::Kind;

const QString kBlank = QStringLiteral(" ");
// Names the edge the text is set against: "L" with blanks fills on the right, "R" with zeros fills
// on the left.
const QString kLeft = QStringLiteral("L");
const QString kRight = QStringLiteral("R");

QString trimmed(const QString& s) { return vb::Trim(s); }
QString padded(const QString& s, int width) { return PadField(s, width, kLeft, kBlank); }

}  // namespace

// Adds half a dollar and lets integer division drop the rest. C++ division truncates toward zero,
// so a negative amount is negated first and its sign put back: -2.60 becomes -3, where adding the
// half directly would give -2.10 and then -2. An exact half moves away from zero: 2.50 gives 3 and
// -2.50 gives -3.
qint64 wholeDollars(Currency amount) {
    const qint64 raw = amount.raw();
    const qint64 half = Currency::Scale / 2;
    return raw >= 0 ? (raw + half) / Currency::Scale : -((-raw + half) / Currency::Scale);
}

// ---------------------------------------------------------------------------
// New Jersey W-3NJ

namespace {

// Holds references, so it is valid only while the arguments of w3njRecord are. The temporary built
// there lives until layout::record has returned. The contexts of the other returns work the same
// way and must not be kept after the call.
struct NjCtx {
    const QString& year;
    const ReturnFiler& f;
    const ReturnTotals& t;
};

// The record has room for fewer characters of the name lines and the city
// than the filer's fields hold: both returns, the W-2 and the 1099, take
// their first characters.
QString njText(const QString& text, int width) { return trimmed(text).left(width); }

// Each entry gives a start counted from 1 and a width, so the "#" at 200 is the last character of
// the 200. Positions 153 to 155 and 193 to 199 belong to no entry. The getters capture nothing and
// read from the context alone, which lets one static table serve every filer.
const layout::Layout<NjCtx>& njLayout() {
    static const layout::Layout<NjCtx> l = {
        {1, 4, K::Literal, "record identifier", nullptr, "W3NJ"},
        {5, 4, K::DigitsOnly, "tax year", [](const NjCtx& c) -> FieldValue { return c.year; }},
        {9, 9, K::DigitsOnly, "TIN", [](const NjCtx& c) -> FieldValue { return trimmed(c.f.tin); }},
        {18, 3, K::Literal, "TIN suffix", nullptr, "000"},
        {21, 32, K::Text, "name", [](const NjCtx& c) -> FieldValue { return njText(c.f.name, 32); }},
        {53, 32, K::Text, "second name line", [](const NjCtx& c) -> FieldValue { return njText(c.f.secondName, 32); }},
        {85, 35, K::Text, "delivery address", [](const NjCtx& c) -> FieldValue { return c.f.deliveryAddress; }},
        {120, 22, K::Text, "city", [](const NjCtx& c) -> FieldValue { return njText(c.f.city, 22); }},
        {142, 2, K::Text, "state", [](const NjCtx& c) -> FieldValue { return c.f.state; }},
        {144, 5, K::Text, "ZIP code", [](const NjCtx& c) -> FieldValue { return c.f.zip; }},
        {149, 4, K::Text, "ZIP extension", [](const NjCtx& c) -> FieldValue { return c.f.zipExtension; }},
        {156, 6, K::Count, "number of forms", [](const NjCtx& c) -> FieldValue { return c.t.forms; }},
        {162, 14, K::Money, "state wages", [](const NjCtx& c) -> FieldValue { return c.t.stateWages; }},
        {176, 14, K::Money, "state income tax withheld", [](const NjCtx& c) -> FieldValue { return c.t.stateTax; }},
        {190, 3, K::Literal, "codes", nullptr, "20P"},
        {200, 1, K::Literal, "end mark", nullptr, "#"},
    };
    return l;
}

}  // namespace

// The W-3NJ is one record for both sides: no field of it differs.
QString w3njRecord(Side, const QString& year, const ReturnFiler& filer, const ReturnTotals& totals) {
    return layout::record(QStringLiteral("W-3NJ"), 200, njLayout(), NjCtx{year, filer, totals});
}

// ---------------------------------------------------------------------------
// North Carolina NC-3

namespace {

struct NcCtx {
    Side side;
    const QString& year;
    const ReturnFiler& f;
    const Nc3Answers& r;
    bool w2() const { return side == Side::W2; }
};
using NcLayout = layout::Layout<NcCtx>;
using NcAmount = Currency Nc3Answers::*;

// Makes a money field from a pointer to a member of Nc3Answers. The getter captures that pointer
// by value, so it stays usable in the static table after this function returns, and it reads the
// answers only when a record is written.
layout::Field<NcCtx> ncAmount(int start, int width, const char* caption, NcAmount member) {
    layout::Field<NcCtx> f{start, width, K::Money, caption};
    f.get = [member](const NcCtx& c) -> FieldValue { return c.r.*member; };
    return f;
}

NcLayout makeNc3Layout() {
    NcLayout l = {
        {1, 3, K::Literal, "record identifier", nullptr, "NC3"},
        {4, 4, K::DigitsOnly, "tax year", [](const NcCtx& c) -> FieldValue { return c.year; }},
        {8, 9, K::DigitsOnly, "withholding account number", [](const NcCtx& c) -> FieldValue { return c.r.withholdingAccountNumber; }},
        {17, 9, K::DigitsOnly, "TIN", [](const NcCtx& c) -> FieldValue { return trimmed(c.f.tin); }},
        {26, 1, K::Exact, "TIN type",
         [](const NcCtx& c) -> FieldValue { return c.f.idType == QLatin1String("1") ? QStringLiteral("F") : QStringLiteral("S"); }},
        {27, 8, K::Digits, "final date of payments", [](const NcCtx& c) -> FieldValue { return c.r.finalDate; }},
        {35, 70, K::Text, "name", [](const NcCtx& c) -> FieldValue { return c.f.name; }},
        {105, 40, K::Text, "delivery address", [](const NcCtx& c) -> FieldValue { return c.f.deliveryAddress; }},
        {145, 40, K::Text, "city", [](const NcCtx& c) -> FieldValue { return c.f.city; }},
        {185, 2, K::Text, "state", [](const NcCtx& c) -> FieldValue { return c.f.state; }},
        {191, 5, K::Text, "ZIP code", [](const NcCtx& c) -> FieldValue { return c.f.zip; }},
        {196, 4, K::Text, "ZIP extension", [](const NcCtx& c) -> FieldValue { return c.f.zipExtension; }},
        {343, 11, K::Money, "line 14 tax withheld on W-2s",
         [](const NcCtx& c) -> FieldValue { return c.w2() ? c.r.statementsTax : Currency(); }},
        {354, 11, K::Money, "line 15 tax withheld on 1099s",
         [](const NcCtx& c) -> FieldValue { return c.w2() ? Currency() : c.r.statementsTax; }},
        {365, 11, K::Money, "line 16 total tax withheld",
         [](const NcCtx& c) -> FieldValue { return c.w2() ? c.r.monthlyAndLine13[12] : c.r.line16; }},
        ncAmount(376, 11, "line 17 tax withheld", &Nc3Answers::statementsTax),
        ncAmount(387, 11, "line 18 overpayment", &Nc3Answers::line18Overpayment),
        ncAmount(398, 11, "line 19 additional tax due", &Nc3Answers::line19AdditionalTaxDue),
        ncAmount(409, 11, "line 20 interest", &Nc3Answers::line20Interest),
        ncAmount(420, 8, "line 21a failure to file penalty", &Nc3Answers::line21aFailureToFile),
        ncAmount(428, 8, "line 21b prescribed format penalty", &Nc3Answers::line21bPrescribedFormat),
        ncAmount(436, 8, "line 21c total penalties", &Nc3Answers::line21cTotalPenalties),
        ncAmount(444, 11, "line 22 refund requested", &Nc3Answers::line22Refund),
        ncAmount(455, 11, "line 23 total amount due", &Nc3Answers::line23TotalDue),
    };
    static const char* const lines[13] = {"line 1 January",  "line 2 February", "line 3 March",    "line 4 April",
                                          "line 5 May",      "line 6 June",     "line 7 July",     "line 8 August",
                                          "line 9 September", "line 10 October", "line 11 November", "line 12 December",
                                          "line 13 total tax withheld"};
    for (int i = 0; i < 13; ++i) {
        layout::Field<NcCtx> f{200 + 11 * i, 11, K::Money, lines[i]};
        f.get = [i](const NcCtx& c) -> FieldValue { return c.r.monthlyAndLine13[i]; };
        l.push_back(f);
    }
    return l;
}

const NcLayout& nc3Layout() {
    static const NcLayout l = makeNc3Layout();
    return l;
}

// Fills positions 466 to 502 when the return carries a payment. Its getters dereference the
// optional without testing it, so this table may be written only with a context whose payment is
// set; nc3Record makes that choice.
const NcLayout& nc3PaymentLayout() {
    static const NcLayout l = {
        {466, 9, K::DigitsOnly, "bank routing number", [](const NcCtx& c) -> FieldValue { return c.r.payment->routingNumber; }},
        {475, 17, K::DigitsOnly, "bank account number",
         [](const NcCtx& c) -> FieldValue {
             // Trimmed before the check, so that blanks around the number do not count toward its
             // length. An answer of 12345 is written as twelve zeros followed by 12345.
             const QString account = trimmed(c.r.payment->accountNumber);
             // 5 to 17 digits, zero-filled on the left; anything else is refused as it stands.
             return isDigitsOfLength(account, 5, 17) ? PadField(account, 17, kRight, QStringLiteral("0")) : account;
         }},
        {492, 1, K::DigitsOnly, "bank account type", [](const NcCtx& c) -> FieldValue { return c.r.payment->accountType; }},
        {493, 10, K::Money, "payment amount", [](const NcCtx& c) -> FieldValue { return c.r.payment->amount; }},
    };
    return l;
}

// Covers the same 37 positions as the payment table, 466 to 502, so a return without a payment has
// zeros there. A change to the extent of one table needs the same change in the other.
const NcLayout& nc3NoPaymentLayout() {
    static const NcLayout l = {{466, 37, K::Zeros, "payment fields"}};
    return l;
}

}  // namespace

QString nc3Record(Side side, const QString& year, const ReturnFiler& filer, const Nc3Answers& r) {
    if (r.payment) {
        // Checked before any field is written, because the table itself asks only for a digit: a 7
        // would pass as one. The comparison is exact, so an empty type or one with a blank beside
        // it is refused too.
        const QString type = r.payment->accountType;
        if (type != QLatin1String("1") && type != QLatin1String("2") && type != QLatin1String("3") &&
            type != QLatin1String("4"))
            throw FieldError(QStringLiteral("NC3"), QStringLiteral("bank account type"), type,
                             QStringLiteral("\"%1\" is not 1, 2, 3 or 4.").arg(type));
    }
    FixedRecord rec(QStringLiteral("NC3"), Efw2RecordLength);
    const NcCtx ctx{side, year, filer, r};
    layout::write(rec, nc3Layout(), ctx);
    layout::write(rec, r.payment ? nc3PaymentLayout() : nc3NoPaymentLayout(), ctx);
    return rec.str();
}

// Call it once for each record written, since it adds to the counters without knowing which
// returns it has seen. Two returns, one of them with a payment of 100.00, raise the records by 2,
// the payments by 1 and the payment total by 100.00.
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
    Side side;
    const QString& year;
    const ReturnFiler& f;
    const ReturnSender& s;
    const ReturnTotals& t;
    const Wh434Return& r;
    bool w2() const { return side == Side::W2; }
};
using VtLayout = layout::Layout<VtCtx>;

// Fills the common total at 202 whichever side files. It therefore repeats the amount at 150 on a
// W-2 return and the amount at 189 on a 1099 return.
FieldValue vtStateTax(const VtCtx& c) { return c.t.stateTax; }

// The form's W-2 section (128-162) and 1099 section (163-201); a side's
// figures go in its own section and the other carries zeros.
const VtLayout& vtLayout() {
    // The form counts and the tax withheld are switched by side here, but the health coverage, the
    // state wages and the payments subject to withholding are written as given. The caller must
    // leave at zero those that are not its side's. Each form count sits between zero fields that
    // complete its 13 positions: 124 to 136 for W-2s, 163 to 175 for 1099s.
    static const VtLayout l = {
        {1, 15, K::Text, "state withholding account number", [](const VtCtx& c) -> FieldValue { return c.r.accountNumber; }},
        {16, 9, K::DigitsOnly, "TIN", [](const VtCtx& c) -> FieldValue { return trimmed(c.f.tin); }},
        {25, 4, K::DigitsOnly, "tax year", [](const VtCtx& c) -> FieldValue { return c.year; }},
        {29, 72, K::Text, "name", [](const VtCtx& c) -> FieldValue { return c.f.name; }},
        {101, 1, K::Text, "payroll frequency", [](const VtCtx& c) -> FieldValue { return c.r.payrollFrequency; }},
        {110, 1, K::Text, "both 941 or amended mark", [](const VtCtx& c) -> FieldValue { return c.r.mark; }},
        {111, 13, K::Money, "employer-sponsored health coverage", [](const VtCtx& c) -> FieldValue { return c.r.healthCoverage; }},
        {124, 4, K::Zeros, "number of W-2s"},
        {128, 7, K::Count, "number of W-2s", [](const VtCtx& c) -> FieldValue { return c.w2() ? c.t.forms : qint64(0); }},
        {135, 2, K::Zeros, "number of W-2s"},
        {137, 13, K::Money, "state wages", [](const VtCtx& c) -> FieldValue { return c.t.stateWages; }},
        {150, 13, K::Money, "state income tax withheld from wages",
         [](const VtCtx& c) -> FieldValue { return c.w2() ? c.t.stateTax : Currency(); }},
        {163, 5, K::Zeros, "number of 1099s"},
        {168, 6, K::Count, "number of 1099s", [](const VtCtx& c) -> FieldValue { return c.w2() ? qint64(0) : c.t.forms; }},
        {174, 2, K::Zeros, "number of 1099s"},
        {176, 13, K::Money, "payments subject to withholding",
         [](const VtCtx& c) -> FieldValue { return c.r.paymentsSubjectToWithholding; }},
        {189, 13, K::Money, "state income tax withheld from payments",
         [](const VtCtx& c) -> FieldValue { return c.w2() ? Currency() : c.t.stateTax; }},
        {202, 13, K::Money, "state income tax withheld", vtStateTax},
        {215, 1, K::Literal, "indicator", nullptr, "Y"},
        {266, 1, K::Literal, "indicator", nullptr, "Y"},
        {267, 9, K::DigitsOnly, "sender TIN", [](const VtCtx& c) -> FieldValue { return trimmed(c.s.tin); }},
        {276, 4, K::Text, "software vendor code", [](const VtCtx& c) -> FieldValue { return c.s.softwareVendorCode; }},
    };
    return l;
}

// What differs between the two returns beyond their sections.
const VtLayout& vtW2Fields() {
    // Positions 102 to 109 are zeros on this return only. The e-mail ends at 255, ten positions
    // short of the 1099 one, and is padded to its full 40 before the Exact field takes it.
    static const VtLayout l = {
        {102, 8, K::Zeros, "reserved"},
        // The e-mail address keeps its letter case.
        {216, 40, K::Exact, "contact e-mail",
         [](const VtCtx& c) -> FieldValue { return PadField(c.s.contactEmail, 40, kLeft, kBlank); }},
    };
    return l;
}
// The e-mail takes all of 216 to 265, up to the indicator at 266, and goes through a Text field,
// unlike the Exact one of the W-2 return.
const VtLayout& vt1099Fields() {
    static const VtLayout l = {
        {216, 50, K::Text, "contact e-mail", [](const VtCtx& c) -> FieldValue { return c.s.contactEmail; }},
    };
    return l;
}

}  // namespace

// Writes the common table and then the side's own. The two never overlap: the common one leaves
// 102 to 109 and 216 to 265 alone, and the side's fields stay within those gaps. The last common
// field, the vendor code at 276, ends at 279, the length of the record.
QString wh434Record(Side side, const QString& year, const ReturnFiler& filer, const ReturnSender& sender,
                    const ReturnTotals& totals, const Wh434Return& r) {
    FixedRecord rec(QStringLiteral("WH434"), 279);
    const VtCtx ctx{side, year, filer, sender, totals, r};
    layout::write(rec, vtLayout(), ctx);
    layout::write(rec, side == Side::W2 ? vtW2Fields() : vt1099Fields(), ctx);
    return rec.str();
}

// ---------------------------------------------------------------------------
// West Virginia IT-103

namespace {

// Has no side, unlike the NC-3 and WH-434 contexts: the getters give the same values for both
// returns, and only the identifier and the positions differ.
struct WvCtx {
    const QString& year;
    const ReturnFiler& f;
    const ReturnTotals& t;
    const It103Return& r;
};
using WvLayout = layout::Layout<WvCtx>;

// The EFW2 code of the state whose return the IT-103 is.
FieldValue it103StateCode(const WvCtx&) {
    // The code comes from the state table, not from a constant here. The first row marked it103
    // wins, so the mark should stand on one state only.
    for (const StateRow& row : stateRows())
        if (row.it103) return QString::fromLatin1(row.w2.efw2Code);
    return QString();
}

// Positions of the W-2 file's record; the 1099 block is the same fields one
// position to the left, after its "C".
WvLayout makeIt103Layout() {
    // The amounts are rounded before they reach their Count fields. State and local tax are added
    // first and rounded once: 10.30 and 10.30 give 20.60 and so 21, where rounding each would give
    // 20. The total tax due is rounded from its own answer, not summed from the rounded quarters.
    WvLayout l = {
        {3, 2, K::DigitsOnly, "state code", it103StateCode},
        {5, 7, K::Literal, "form code", nullptr, "WVIT103"},
        {12, 4, K::DigitsOnly, "tax year", [](const WvCtx& c) -> FieldValue { return c.year; }},
        {16, 9, K::DigitsOnly, "TIN", [](const WvCtx& c) -> FieldValue { return trimmed(c.f.tin); }},
        {25, 8, K::DigitsOnly, "WV account number", [](const WvCtx& c) -> FieldValue { return c.r.accountNumber; }},
        {81, 12, K::Count, "total tax due", [](const WvCtx& c) -> FieldValue { return wholeDollars(c.r.totalTaxDue); }},
        {93, 12, K::Count, "number of forms", [](const WvCtx& c) -> FieldValue { return c.t.forms; }},
        {105, 12, K::Count, "West Virginia tax withheld",
         [](const WvCtx& c) -> FieldValue { return wholeDollars(c.t.stateTax + c.t.localTax); }},
    };
    static const char* const quarters[4] = {"first quarter tax due", "second quarter tax due", "third quarter tax due",
                                            "fourth quarter tax due"};
    for (int q = 0; q < 4; ++q) {
        // Quarters start at 33, 45, 57 and 69; the last ends at 80, just before the total at 81.
        layout::Field<WvCtx> f{33 + 12 * q, 12, K::Count, quarters[q]};
        f.get = [q](const WvCtx& c) -> FieldValue { return wholeDollars(c.r.quarterTaxDue[q]); };
        l.push_back(f);
    }
    return l;
}

// The W-2 side's RV record, and the 1099 side's tail of its C record, whose
// identifier takes one position.
const WvLayout& it103W2Layout() {
    // "RV" fills positions 1 and 2, so the shared fields keep their places from 3 on.
    static const WvLayout l = layout::joined(WvLayout{{1, 2, K::Literal, "record identifier", nullptr, "RV"}},
                                             makeIt103Layout());
    return l;
}
const WvLayout& it103F1099Layout() {
    // "C" takes position 1 alone and the shared fields move left by one: the state code stands at
    // 2 and the first quarter at 32. A field added to makeIt103Layout thus reaches both returns.
    static const WvLayout l = layout::joined(WvLayout{{1, 1, K::Literal, "record identifier", nullptr, "C"}},
                                             layout::shifted(makeIt103Layout(), -1));
    return l;
}

}  // namespace

// The W-2 result is a whole record of the file's length. The 1099 result is a block of 241
// characters that the caller places inside its own record.
QString it103Record(Side side, const QString& year, const ReturnFiler& filer, const ReturnTotals& totals,
                    const It103Return& r) {
    const WvCtx ctx{year, filer, totals, r};
    if (side == Side::W2) return layout::record(QStringLiteral("RV"), Efw2RecordLength, it103W2Layout(), ctx);
    return layout::record(QStringLiteral("IT-103"), 241, it103F1099Layout(), ctx);
}

// ---------------------------------------------------------------------------
// Connecticut CT-W3 / CT-1096

namespace {

struct CtCtx {
    Side side;
    const QString& year;
    const ReturnFiler& f;
    const ReturnSender& s;
    const ReturnTotals& t;
    const CtReturn& r;
    // Names the return in the errors raised here, so a refused value is reported under the form
    // being filed.
    QString record() const { return side == Side::W2 ? QStringLiteral("CT-W3") : QStringLiteral("CT-1096"); }
};
using CtCell = QString (*)(const CtCtx&);

// One field of the line: the same for both returns, or a cell per return.
struct CtColumn {
    // Must be set, as it also serves the 1099 line when the second cell is null. A cell is a plain
    // function pointer, so its lambda cannot capture anything; that is why the four quarters are
    // four written columns and not a loop over an index.
    CtCell w2;
    CtCell f1099 = nullptr;  // null: as the W-2 return
};

QString q(const QString& text) { return csvQuoted(text); }
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
// The result is 20 characters: a city of 8 letters gets 12 blanks, and one of 21 letters loses its
// last.
QString cityOf(const QString& city) { return padded(city, 22).left(20); }
// Gives 9 characters, the extension starting at the sixth. Each part is padded by itself, so a
// blank ZIP or a missing extension does not move the other.
QString zipOf(const QString& zip, const QString& extension) {
    return padded(trimmed(zip).left(5), 5) + padded(extension, 4);
}
QString amount(const CtCtx& c, Currency v) { return csvAmount(v, c.record()); }

QString formCount(const CtCtx& c) {
    const QString n = QString::number(c.t.forms);
    // Checked here because rightJustified pads but does not cut: 10000000 would come out 8
    // characters wide. The largest count accepted is 9999999, and 12 becomes five blanks and 12.
    if (n.size() > 7)
        throw FieldError(c.record(), QStringLiteral("number of forms"), n,
                         QStringLiteral("the count is too large for 7 positions."));
    return n.rightJustified(7, QLatin1Char(' '));
}

// The account number, in its 13 positions; refused when that would drop more
// than blanks.
QString accountOf(const CtCtx& c) {
    // Measured after trimming, so blanks around a number of 13 characters do not get it refused.
    const QString t = trimmed(c.r.accountNumber);
    if (t.size() > 13)
        throw FieldError(c.record(), QStringLiteral("state account number"), t,
                         QStringLiteral("\"%1\" is longer than its 13 positions.").arg(t));
    return padded(t, 13);
}

// The order of the entries is the order of the fields, so a field with nothing to say is still
// written, as quoted blanks, to keep the later ones in place. The filer's street is the third
// field for a W-2 and the second for a 1099; the sender's is the 24th for a W-2 and the 25th for a
// 1099. The state tax appears twice, before and after the quarters, and nothing here checks that
// the quarters add up to it.
const std::vector<CtColumn>& ctColumns() {
    static const std::vector<CtColumn> t = {
        {[](const CtCtx& c) { return q(padded(c.f.name, 50)); }},
        {[](const CtCtx& c) { return q(padded(c.f.locationAddress, 30)); },
         [](const CtCtx& c) { return q(padded(c.f.deliveryAddress, 40).left(30)); }},
        {[](const CtCtx& c) { return q(padded(c.f.deliveryAddress, 30)); }, [](const CtCtx&) { return q(blanks(30)); }},
        {[](const CtCtx& c) { return q(cityOf(c.f.city)); }},
        {[](const CtCtx& c) { return q(padded(c.f.state, 2)); }},
        {[](const CtCtx& c) { return q(zipOf(c.f.zip, c.f.zipExtension)); }},
        {[](const CtCtx& c) { return q(QStringLiteral("12/31/") + c.year); },
         [](const CtCtx& c) { return QStringLiteral("12/31/") + c.year; }},
        {[](const CtCtx& c) { return q(accountOf(c)); }},
        {[](const CtCtx&) { return q(QStringLiteral("N")); }, [](const CtCtx& c) { return q(c.r.formType); }},
        {[](const CtCtx& c) { return amount(c, c.t.stateTax); }},
        {[](const CtCtx& c) { return amount(c, c.t.stateWages); }, [](const CtCtx& c) { return amount(c, c.t.stateIncome); }},
        {formCount},
        {[](const CtCtx& c) { return amount(c, c.r.quarters[0]); }},
        {[](const CtCtx& c) { return amount(c, c.r.quarters[1]); }},
        {[](const CtCtx& c) { return amount(c, c.r.quarters[2]); }},
        {[](const CtCtx& c) { return amount(c, c.r.quarters[3]); }},
        {[](const CtCtx& c) { return amount(c, c.t.stateTax); }},
        {[](const CtCtx&) { return q(QStringLiteral("Y")); }, [](const CtCtx&) { return QStringLiteral("Y"); }},
        {[](const CtCtx& c) { return q(padded(c.s.name, 50)); }},
        {[](const CtCtx& c) { return q(padded(c.s.secondName, 50)); }},
        {[](const CtCtx& c) { return q(trimmed(c.s.tin)); }, [](const CtCtx& c) { return trimmed(c.s.tin); }},
        {[](const CtCtx&) { return q(QStringLiteral("N")); }, [](const CtCtx&) { return QStringLiteral("N"); }},
        {[](const CtCtx& c) { return q(padded(c.s.locationAddress, 30)); }},
        {[](const CtCtx& c) { return q(padded(c.s.deliveryAddress, 30)); }, [](const CtCtx&) { return q(blanks(30)); }},
        {[](const CtCtx&) { return q(blanks(30)); }, [](const CtCtx& c) { return q(padded(c.s.deliveryAddress, 40).left(30)); }},
        {[](const CtCtx& c) { return q(cityOf(c.s.city)); }},
        {[](const CtCtx& c) { return q(padded(c.s.state, 2)); }},
        {[](const CtCtx& c) { return q(zipOf(c.s.zip, c.s.zipExtension)); }},
        {[](const CtCtx& c) { return q(padded(c.s.contactPhone, 15)); }},
    };
    return t;
}

}  // namespace

QString ctReturnLine(Side side, const QString& year, const ReturnFiler& filer, const ReturnSender& sender,
                     const ReturnTotals& totals, const CtReturn& r) {
    const CtCtx ctx{side, year, filer, sender, totals, r};
    QStringList fields;
    for (const CtColumn& column : ctColumns())
        fields << (side == Side::F1099 && column.f1099 ? column.f1099(ctx) : column.w2(ctx));
    // Commas go between the fields only, and no line end is added.
    return fields.join(QLatin1Char(','));
}

// Describes the records from the very tables that write them, so a moved field shows here without
// further work. The lengths 200, 279 and 241 are repeated, however, and must change together with
// those in the record functions. NC-3 and WH-434 appear twice because their second table varies.
// The Connecticut line is left out, being separated by commas and not laid out by position.
std::vector<layout::RecordPlaces> stateReturnPlaces() {
    using layout::placesOf;
    return {
        placesOf(QStringLiteral("W-3NJ"), 200, njLayout()),
        placesOf(QStringLiteral("NC-3 with a payment"), Efw2RecordLength, nc3Layout(), nc3PaymentLayout()),
        placesOf(QStringLiteral("NC-3 without a payment"), Efw2RecordLength, nc3Layout(), nc3NoPaymentLayout()),
        placesOf(QStringLiteral("WH-434 W-2"), 279, vtLayout(), vtW2Fields()),
        placesOf(QStringLiteral("WH-434 1099"), 279, vtLayout(), vt1099Fields()),
        placesOf(QStringLiteral("IT-103 RV"), Efw2RecordLength, it103W2Layout()),
        placesOf(QStringLiteral("IT-103 1099"), 241, it103F1099Layout()),
    };
}

}  // namespace tw::filing
