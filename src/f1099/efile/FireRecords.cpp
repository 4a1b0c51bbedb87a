#include "f1099/efile/FireRecords.h"

#include "filing/RecordLayout.h"
#include "platform/vb/Vb.h"

#include <map>

namespace tw::f1099::efile {

namespace {

using tw::Currency;
using filing::digitsOf;
using filing::PadField;
using filing::layout::FieldValue;
using K = filing::layout::Kind;
template <class Ctx>
using Layout = filing::layout::Layout<Ctx>;
namespace layout = filing::layout;
constexpr int Length = filing::FireRecordLength;

QString trimmed(const QString& s) { return vb::Trim(s); }
QString trimmedRight(const QString& s) { return vb::RTrim(s); }
QString mark(bool on, const char* yes = "1") { return on ? QString::fromLatin1(yes) : QStringLiteral(" "); }

// ---------------------------------------------------------------------------
// T record

const Layout<RunValues>& tLayout() {
    using R = RunValues;
    static const Layout<R> t = {
        {1, 1, K::Literal, "Record Type", nullptr, "T"},
        {2, 4, K::DigitsOnly, "Payment Year", [](const R& r) -> FieldValue { return r.paymentYear; }},
        {6, 1, K::Exact, "Prior Year Data Indicator", [](const R& r) -> FieldValue { return mark(r.priorYear(), "P"); }},
        {7, 9, K::DigitsOnly, "Transmitter's TIN", [](const R& r) -> FieldValue { return r.transmitterTin; }},
        {16, 5, K::Text, "Transmitter Control Code", [](const R& r) -> FieldValue { return r.transmitter.tcc; }},
        {28, 1, K::Exact, "Test File Indicator", [](const R& r) -> FieldValue { return mark(r.testFiling, "T"); }},
        {29, 1, K::Exact, "Foreign Entity Indicator",
         [](const R& r) -> FieldValue { return mark(!r.transmitter.usCompany); }},
        {30, 40, K::Text, "Transmitter Name", [](const R& r) -> FieldValue { return r.transmitter.name1; }},
        {70, 40, K::Text, "Transmitter Name (Continuation)", [](const R& r) -> FieldValue { return r.transmitter.name2; }},
        {110, 40, K::Text, "Company Name", [](const R& r) -> FieldValue { return r.transmitter.name1; }},
        {150, 40, K::Text, "Company Name (Continuation)", [](const R& r) -> FieldValue { return r.transmitter.name2; }},
        {190, 40, K::Text, "Company Mailing Address", [](const R& r) -> FieldValue { return r.transmitter.address; }},
        {230, 40, K::Text, "Company City", [](const R& r) -> FieldValue { return r.transmitter.city; }},
        {270, 2, K::Text, "Company State", [](const R& r) -> FieldValue { return r.transmitter.state; }},
        {272, 9, K::Text, "Company ZIP Code", [](const R& r) -> FieldValue { return digitsOf(r.transmitter.zip); }},
        {296, 8, K::Zeros, "Total Number of Payees"},
        {304, 40, K::Text, "Contact Name", [](const R& r) -> FieldValue { return r.contactName; }},
        {344, 15, K::Text, "Contact Telephone Number & Extension",
         [](const R& r) -> FieldValue { return digitsOf(r.contactPhone); }},
        {359, 50, K::Text, "Contact Email Address", [](const R& r) -> FieldValue { return r.contactEmail; }},
        {411, 6, K::Text, "Magnetic Media Number", [](const R& r) -> FieldValue { return r.mediaNumber; }},
        {500, 8, K::Count, "Record Sequence Number", [](const R&) -> FieldValue { return qint64(1); }},
        {518, 1, K::Exact, "Vendor Indicator",
         [](const R& r) -> FieldValue { return r.vendor.isSet() ? QStringLiteral("V") : QStringLiteral("I"); }},
        {519, 40, K::Text, "Vendor Name", [](const R& r) -> FieldValue { return r.vendor.name; }},
        {559, 40, K::Text, "Vendor Mailing Address", [](const R& r) -> FieldValue { return r.vendor.mailingAddress; }},
        {599, 40, K::Text, "Vendor City", [](const R& r) -> FieldValue { return r.vendor.city; }},
        {639, 2, K::Text, "Vendor State", [](const R& r) -> FieldValue { return r.vendor.state; }},
        {641, 9, K::Text, "Vendor ZIP Code", [](const R& r) -> FieldValue { return r.vendor.zip; }},
        {650, 40, K::Text, "Vendor Contact Name", [](const R& r) -> FieldValue { return r.vendor.contactName; }},
        {690, 15, K::Text, "Vendor Contact Phone Number & Extension",
         [](const R& r) -> FieldValue { return digitsOf(r.vendor.contactPhone); }},
    };
    return t;
}

// ---------------------------------------------------------------------------
// A record

struct ACtx {
    const RunValues& run;
    const PayerRow& payer;
    QString codes;
    qint64 sequence;
};

QString typeOfReturn(const QString& formCode) {
    return formCode == QLatin1String("E") ? QStringLiteral("NE") : formCode + QLatin1Char(' ');
}

const Layout<ACtx>& aLayout() {
    static const Layout<ACtx> t = {
        {1, 1, K::Literal, "Record Type", nullptr, "A"},
        {2, 4, K::DigitsOnly, "Payment Year", [](const ACtx& c) -> FieldValue { return c.run.paymentYear; }},
        {6, 1, K::Exact, "Combined Federal/State Filer", [](const ACtx& c) -> FieldValue { return mark(c.run.cfsfIndicator); }},
        {12, 9, K::Text, "Payer's TIN", [](const ACtx& c) -> FieldValue { return c.payer.tin; }},
        {21, 4, K::Text, "Payer Name Control", [](const ACtx& c) -> FieldValue { return c.payer.nameControl; }},
        {26, 2, K::Exact, "Type of Return", [](const ACtx& c) -> FieldValue { return typeOfReturn(c.run.formCode); }},
        {28, 18, K::Exact, "Amount Codes", [](const ACtx& c) -> FieldValue { return c.codes; }},
        {52, 1, K::Exact, "Foreign Entity Indicator", [](const ACtx& c) -> FieldValue { return mark(!c.payer.forCorpInd); }},
        {53, 40, K::Text, "First Payer Name Line", [](const ACtx& c) -> FieldValue { return c.payer.name1; }},
        {93, 40, K::Text, "Second Payer Name Line", [](const ACtx& c) -> FieldValue { return c.payer.name2; }},
        {133, 1, K::Exact, "Transfer Agent Indicator",
         [](const ACtx& c) -> FieldValue { return c.payer.xferAgent ? QStringLiteral("1") : QStringLiteral("0"); }},
        {134, 40, K::Text, "Payer Shipping Address", [](const ACtx& c) -> FieldValue { return c.payer.street; }},
        {174, 40, K::Text, "Payer City", [](const ACtx& c) -> FieldValue { return c.payer.city; }},
        {214, 2, K::Text, "Payer State", [](const ACtx& c) -> FieldValue { return c.payer.state; }},
        {216, 9, K::Text, "Payer ZIP Code", [](const ACtx& c) -> FieldValue { return c.payer.zip; }},
        {225, 15, K::Text, "Payer's Telephone Number", [](const ACtx& c) -> FieldValue { return c.payer.phone; }},
        {500, 8, K::Count, "Record Sequence Number", [](const ACtx& c) -> FieldValue { return c.sequence; }},
    };
    return t;
}

const Layout<ACtx>& aCaliforniaLayout() {
    static const Layout<ACtx> t = layout::changed(
        aLayout(), Layout<ACtx>{{6, 1, K::Blank, "Combined Federal/State Filer"},
                                {46, 1, K::Exact, "Last Name First Indicator",
                                 [](const ACtx& c) -> FieldValue { return mark(c.run.lastNameFirst, "L"); }}});
    return t;
}

// ---------------------------------------------------------------------------
// B record

struct BCtx {
    const RunValues& run;
    const PayerRow& payer;
    const PayeeRecord& r;
    qint64 sequence;
    const PayeeRow& payee() const { return *r.payee; }
    const DollarsRow& d() const { return *r.dollars; }
};
using BLayout = Layout<BCtx>;
using BGet = FieldValue (*)(const BCtx&);

QString dateColumn(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString(); }
QString textDate(const QString& s) { return trimmed(s); }
QString fatca(const BCtx& c) { return mark(c.payer.fatca); }
QString dsc(const BCtx& c, int n) { return c.d().dsc[n - 1]; }
bool dscIs(const BCtx& c, int n, const char* v) { return dsc(c, n) == QLatin1String(v); }
bool dscTrimmedIs(const BCtx& c, int n, const char* v) { return trimmed(dsc(c, n)) == QLatin1String(v); }

QString tinType(const QString& t) {
    const QString v = trimmed(t);
    return v == QLatin1String("1") || v == QLatin1String("2") ? v : QStringLiteral(" ");
}

BLayout commonLayout() {
    BLayout l = {
        {1, 1, K::Literal, "Record Type", nullptr, "B"},
        {2, 4, K::DigitsOnly, "Payment Year", [](const BCtx& c) -> FieldValue { return c.run.paymentYear; }},
        {6, 1, K::Exact, "Corrected Return Indicator",
         [](const BCtx& c) -> FieldValue { return mark(c.run.correctedForms && c.d().corrected, "G"); }},
        {7, 4, K::Text, "Name Control", [](const BCtx& c) -> FieldValue { return c.payee().nameControl; }},
        {11, 1, K::Exact, "Type of TIN", [](const BCtx& c) -> FieldValue { return tinType(c.payee().tinType); }},
        // Nine digits, or blanks while the TIN is not known.
        {12, 9, K::Digits, "Payee's TIN", [](const BCtx& c) -> FieldValue { return c.payee().tin; }},
        {21, 20, K::Text, "Payer's Account Number for Payee", [](const BCtx& c) -> FieldValue { return c.d().payerAcct; }},
        {41, 4, K::Text, "Payer's Office Code",
         [](const BCtx& c) -> FieldValue {
             return c.run.department.isEmpty() ? QString() : trimmed(c.payee().deptNo);
         }},
        {287, 1, K::Exact, "Foreign Country Indicator", [](const BCtx& c) -> FieldValue { return mark(!c.payee().usAddress); }},
        {288, 40, K::Text, "First Payee Name Line", [](const BCtx& c) -> FieldValue { return c.payee().name1; }},
        {328, 40, K::Text, "Second Payee Name Line", [](const BCtx& c) -> FieldValue { return c.payee().name2; }},
        {368, 40, K::Text, "Payee Mailing Address", [](const BCtx& c) -> FieldValue { return c.payee().street; }},
        {448, 40, K::Text, "Payee City", [](const BCtx& c) -> FieldValue { return c.payee().city; }},
        {488, 2, K::Text, "Payee State", [](const BCtx& c) -> FieldValue { return c.payee().state; }},
        {490, 9, K::Text, "Payee ZIP Code", [](const BCtx& c) -> FieldValue { return c.payee().zip; }},
        {500, 8, K::Count, "Record Sequence Number", [](const BCtx& c) -> FieldValue { return c.sequence; }},
    };
    return l;
}

// The eighteen payment amounts, 55-270; signed only where the form type may
// report a loss.
BLayout amountLayout(const QString& formCode) {
    BLayout l;
    const K kind = negativeAmountsAllowed(formCode) ? K::SignedMoney : K::Money;
    for (int i = 0; i < AmountCodeCount; ++i) {
        filing::layout::Field<BCtx> f{55 + 12 * i, 12, kind, payeeFieldCaption(formCode, i)};
        f.get = [i](const BCtx& c) -> FieldValue { return c.r.amounts[i]; };
        l.push_back(f);
    }
    return l;
}

// Fields several tails share.
filing::layout::Field<BCtx> secondTinNotice() {
    return {544, 1, K::Exact, "Second TIN Notice", [](const BCtx& c) -> FieldValue { return mark(c.payee().secondTinNotice, "2"); }};
}
filing::layout::Field<BCtx> fatcaAt(int pos) {
    return {pos, 1, K::Exact, "FATCA Filing Requirement Indicator", [](const BCtx& c) -> FieldValue { return fatca(c); }};
}
filing::layout::Field<BCtx> specialEntries() {
    // Written as built: some states' entries begin with blanks.
    static const QString none(60, QLatin1Char(' '));
    return {663, 60, K::Exact, "Special Data Entries", [](const BCtx& c) -> FieldValue {
                const QString& e = c.r.state.specialEntries;
                return e.isEmpty() ? none : e.leftJustified(60, QLatin1Char(' '));
            }};
}
filing::layout::Field<BCtx> cfsf() {
    return {747, 2, K::Exact, "Combined Federal/State Code",
            [](const BCtx& c) -> FieldValue { return c.run.stateFiling ? c.run.cfsfCode : QStringLiteral("  "); }};
}
BLayout taxWithheld() {
    return {{723, 12, K::Money, "State Income Tax Withheld", [](const BCtx& c) -> FieldValue { return c.r.state.stateTax; }},
            {735, 12, K::Money, "Local Income Tax Withheld", [](const BCtx& c) -> FieldValue { return c.r.state.localTax; }}};
}
BLayout zeroTaxWithheld() {
    return {{723, 12, K::Zeros, "State Income Tax Withheld"}, {735, 12, K::Zeros, "Local Income Tax Withheld"}};
}
// A CUSIP number stands right-justified and blank-filled.
filing::layout::Field<BCtx> cusipAt(int pos) {
    return {pos, 13, K::Exact, "CUSIP Number",
            [](const BCtx& c) -> FieldValue { return PadField(c.d().cusipNo, 13, QStringLiteral("R"), QStringLiteral(" ")); }};
}
filing::layout::Field<BCtx> dateOf(int pos, const char* caption) {
    return {pos, 8, K::Digits, caption, [](const BCtx& c) -> FieldValue { return dateColumn(c.d().transDate); }};
}
filing::layout::Field<BCtx> description(int pos, const char* caption) {
    return {pos, 39, K::Text, caption, [](const BCtx& c) -> FieldValue { return c.d().transDesc; }};
}
filing::layout::Field<BCtx> indicator(int pos, const char* caption, bool (*on)(const BCtx&)) {
    filing::layout::Field<BCtx> f{pos, 1, K::Exact, caption};
    f.get = [on](const BCtx& c) -> FieldValue { return mark(on(c)); };
    return f;
}

filing::layout::Field<BCtx> directSalesAt547() {
    return indicator(547, "Direct Sales Indicator", [](const BCtx& c) { return reportsDirectSales(c.run.formCode, c.d()); });
}

BLayout miscTail() {
    BLayout l = {secondTinNotice(),
                 directSalesAt547(), fatcaAt(548), specialEntries(), cfsf()};
    return layout::joined(l, taxWithheld());
}
BLayout miscFederalTail() { return layout::changed(miscTail(), zeroTaxWithheld()); }
BLayout necTail() {
    BLayout l = {secondTinNotice(),
                 directSalesAt547(), specialEntries(), cfsf()};
    return layout::joined(l, taxWithheld());
}
BLayout necFederalTail() {
    return layout::changed(necTail(), BLayout{{723, 24, K::Blank, "State and Local Income Tax Withheld"}});
}

BLayout intTail() {
    BLayout l = {secondTinNotice(),
                 {547, 40, K::Text, "Foreign Country or U.S. Possession",
                  [](const BCtx& c) -> FieldValue { return c.d()[Amt_6] > Currency() ? c.d().forCtry : QString(); }},
                 cusipAt(587),
                 fatcaAt(600), specialEntries(), cfsf()};
    return layout::joined(l, taxWithheld());
}
BLayout divTail() {
    BLayout l = {secondTinNotice(),
                 {547, 40, K::Text, "Foreign Country or U.S. Possession",
                  [](const BCtx& c) -> FieldValue { return c.d()[Amt_12] > Currency() ? c.d().forCtry : QString(); }},
                 fatcaAt(587), specialEntries(), cfsf()};
    return layout::joined(l, taxWithheld());
}

QString form8949Box(const BCtx& c) {
    const QString d4 = dsc(c, 4);
    const bool y = dscIs(c, 5, "Y");
    if (d4 == QLatin1String("S")) return y ? QStringLiteral("A") : QStringLiteral("B");
    if (d4 == QLatin1String("L")) return y ? QStringLiteral("D") : QStringLiteral("E");
    return QStringLiteral("X");
}

BLayout bTail() {
    BLayout l = {
        secondTinNotice(),
        {545, 1, K::Exact, "Noncovered Security Indicator",
         [](const BCtx& c) -> FieldValue {
             if (!dscTrimmedIs(c, 3, "X")) return QStringLiteral(" ");
             return dscTrimmedIs(c, 5, "Y") ? QStringLiteral("2") : QStringLiteral("1");
         }},
        {546, 1, K::Exact, "Type of Gain or Loss Indicator",
         [](const BCtx& c) -> FieldValue {
             const QString v = trimmed(dsc(c, 4));
             if (v == QLatin1String("S")) return QStringLiteral("1");
             if (v == QLatin1String("L")) return QStringLiteral("2");
             if (v == QLatin1String("O")) return QStringLiteral("3");
             return QStringLiteral(" ");
         }},
        {547, 1, K::Exact, "Gross Proceeds Indicator",
         [](const BCtx& c) -> FieldValue {
             if (dscIs(c, 1, "Y")) return QStringLiteral("1");
             if (dscIs(c, 1, "N")) return QStringLiteral("2");
             return QStringLiteral(" ");
         }},
        dateOf(548, "Date Sold or Disposed"),
        cusipAt(556),
        description(569, "Description of Property"),
        {608, 8, K::Digits, "Date Acquired", [](const BCtx& c) -> FieldValue { return textDate(c.d().acquiredDate); }},
        indicator(616, "Loss Not Allowed Indicator", [](const BCtx& c) { return !trimmed(dsc(c, 2)).isEmpty(); }),
        {617, 1, K::Exact, "Applicable Check Box of Form 8949", [](const BCtx& c) -> FieldValue { return form8949Box(c); }},
        indicator(618, "Collectibles Indicator", [](const BCtx& c) { return c.d().classOfStock.startsWith(QLatin1Char('C')); }),
        fatcaAt(619),
        indicator(620, "Qualified Opportunity Fund Indicator",
                  [](const BCtx& c) { return c.d().classOfStock.startsWith(QLatin1Char('Q')); }),
        cfsf(),
    };
    return layout::joined(l, taxWithheld());
}

// The two box 7 codes as one distribution code; both blank gives blanks.
QString distributionCode(const BCtx& c) {
    const auto code = [](const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s.left(1); };
    const QString d1 = code(dsc(c, 1)), d2 = code(dsc(c, 2));
    if (d1 == QLatin1String(" ")) return d2 + QLatin1Char(' ');
    return d1 + d2;
}

QString yearOrBlank(const QString& y) {
    const QString t = trimmed(y);
    return t == QLatin1String("0000") ? QString() : t;
}

BLayout rTail() {
    BLayout l = {
        {545, 2, K::Exact, "Distribution Code", [](const BCtx& c) -> FieldValue { return distributionCode(c); }},
        indicator(547, "Taxable Amount Not Determined Indicator", [](const BCtx& c) { return dscIs(c, 4, "X"); }),
        indicator(548, "IRA/SEP/SIMPLE Indicator", [](const BCtx& c) { return dscIs(c, 3, "X"); }),
        indicator(549, "Total Distribution Indicator", [](const BCtx& c) { return dscIs(c, 5, "X"); }),
        {550, 2, K::Digits, "Percentage of Total Distribution (box 9a)",
         [](const BCtx& c) -> FieldValue {
             const QString p = trimmed(c.d().yrPercnt);
             return p.isEmpty() ? p : PadField(p, 2, QStringLiteral("R"), QStringLiteral("0"));
         }},
        {552, 4, K::Digits, "First Year of Designated Roth Contribution (box 11)",
         [](const BCtx& c) -> FieldValue { return yearOrBlank(c.d().year); }},
        fatcaAt(556),
        {557, 8, K::Digits, "Date of Payment", [](const BCtx& c) -> FieldValue { return textDate(c.d().acquiredDate); }},
        specialEntries(),
        cfsf(),
    };
    return layout::joined(l, taxWithheld());
}

BLayout sTail() {
    BLayout l = {indicator(547, "Property or Services Indicator", [](const BCtx& c) { return dscIs(c, 1, "Y"); }),
                 dateOf(548, "Date of Closing"), description(556, "Address or Legal Description"),
                 indicator(595, "Foreign Transferor Indicator", [](const BCtx& c) { return dscIs(c, 2, "Y"); }), cfsf()};
    return layout::joined(l, zeroTaxWithheld());
}
BLayout patrTail() { return layout::joined(BLayout{secondTinNotice(), cfsf()}, zeroTaxWithheld()); }

BLayout mortgageTail() {
    return {
        {544, 8, K::Digits, "Mortgage Origination Date", [](const BCtx& c) -> FieldValue { return textDate(c.d().acquiredDate); }},
        indicator(552, "Property Securing Mortgage Indicator", [](const BCtx& c) { return dscIs(c, 1, "Y"); }),
        {553, 39, K::Text, "Property Address Securing Mortgage",
         [](const BCtx& c) -> FieldValue { return dscIs(c, 1, "Y") ? QString() : c.d().propertyAddress; }},
        {592, 39, K::Text, "Other", [](const BCtx& c) -> FieldValue { return c.d().propertyDesc; }},
        {670, 4, K::Exact, "Number of Mortgaged Properties",
         [](const BCtx& c) -> FieldValue {
             const qint64 n = c.d().numberOfShares;
             // A numeric field: zero-filled, and blank for one property or none.
             return n > 1 ? PadField(QString::number(n), 4, QStringLiteral("R"), QStringLiteral("0")) : QString(4, ' ');
         }},
        {723, 8, K::Digits, "Mortgage Acquisition Date",
         [](const BCtx& c) -> FieldValue {
             const QString v = c.d().cusipNo.left(8);
             return v == QLatin1String("00000000") ? QString() : trimmed(v);
         }},
    };
}

BLayout tuitionTail() {
    return {indicator(547, "Half-time Student Indicator", [](const BCtx& c) { return dscIs(c, 2, "X"); }),
            indicator(548, "Graduate Student Indicator", [](const BCtx& c) { return dscIs(c, 3, "X"); }),
            indicator(549, "Academic Period Indicator", [](const BCtx& c) { return dscIs(c, 1, "X"); }), cfsf()};
}

BLayout cancellationTail() {
    return {{547, 1, K::Text, "Identifiable Event Code", [](const BCtx& c) -> FieldValue { return trimmedRight(dsc(c, 1)); }},
            dateOf(548, "Date of Identifiable Event"), description(556, "Debt Description"),
            indicator(595, "Personal Liability Indicator", [](const BCtx& c) { return dscIs(c, 2, "Y"); }), cfsf()};
}

BLayout oidTail() {
    BLayout l = {secondTinNotice(), {547, 39, K::Text, "Description", [](const BCtx& c) -> FieldValue { return c.d().transDesc; }},
                 fatcaAt(586), cfsf()};
    return layout::joined(l, taxWithheld());
}

bool iraKind(const BCtx& c, const char* kind) {
    return dscIs(c, 1, kind) && (c.d()[Amt_2] > Currency() || c.d()[Amt_5] > Currency());
}

BLayout iraTail() {
    return {
        indicator(547, "IRA Indicator", [](const BCtx& c) { return iraKind(c, "1"); }),
        indicator(548, "SEP Indicator", [](const BCtx& c) { return iraKind(c, "2"); }),
        indicator(549, "SIMPLE Indicator", [](const BCtx& c) { return iraKind(c, "3"); }),
        indicator(550, "Roth IRA Indicator", [](const BCtx& c) { return iraKind(c, "4"); }),
        indicator(551, "RMD Indicator", [](const BCtx& c) { return dscIs(c, 2, "Y"); }),
        {552, 4, K::Digits, "Year of Postponed or Late Contribution (box 13b)",
         [](const BCtx& c) -> FieldValue { return yearOrBlank(c.d().year); }},
        {556, 8, K::Text, "Postponed or Late Contribution Code (box 13c)", [](const BCtx& c) -> FieldValue { return c.d().forCtry; }},
        {564, 2, K::Exact, "Repayment Code (box 14b)",
         [](const BCtx& c) -> FieldValue {
             const QString v = trimmed(c.d().locNameB);
             return v.size() == 2 ? v : QStringLiteral("  ");
         }},
        dateOf(566, "RMD Date (box 12a)"),
        {574, 2, K::Text, "Codes (box 15b)", [](const BCtx& c) -> FieldValue { return trimmedRight(c.d().classOfStock); }},
        cfsf(),
    };
}

// The columns each form type's tail reads, beside its amounts.
struct TailColumns {
    char form;
    const char* columns;
};
constexpr TailColumns kTailColumns[] = {
    {'A', "DSC_2"},
    {'E', "DSC_2"},
    {'6', "For_Ctry Cusip_No"},
    {'1', "For_Ctry"},
    {'B', "DSC_1 DSC_2 DSC_3 DSC_4 DSC_5 Trans_Date Cusip_No Trans_Desc Acquired_Date ClassOfStock"},
    {'9', "DSC_1 DSC_2 DSC_3 DSC_4 DSC_5 Yr_Percnt Year Acquired_Date"},
    {'S', "DSC_1 DSC_2 Trans_Date Trans_Desc"},
    {'7', ""},
    {'3', "Acquired_Date DSC_1 Property_Address Property_Desc NumberOfShares Cusip_No"},
    {'8', "DSC_1 DSC_2 DSC_3"},
    {'5', "DSC_1 DSC_2 Trans_Date Trans_Desc"},
    {'D', "Trans_Desc"},
    {'L', "DSC_1 DSC_2 Year For_Ctry LocName_B Trans_Date ClassOfStock Amt_2 Amt_5"},
};

const BLayout& bLayout(const RunValues& run) {
    static std::map<QString, BLayout> cache;
    const QString key = run.formCode + (run.stateFiling ? QLatin1Char('S') : QLatin1Char('F'));
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    BLayout tail;
    const QChar f = run.formCode.isEmpty() ? QChar() : run.formCode.at(0);
    switch (f.toLatin1()) {
    case 'A': tail = run.stateFiling ? miscTail() : miscFederalTail(); break;
    case 'E': tail = run.stateFiling ? necTail() : necFederalTail(); break;
    case '6': tail = intTail(); break;
    case '1': tail = divTail(); break;
    case 'B': tail = bTail(); break;
    case '9': tail = rTail(); break;
    case 'S': tail = sTail(); break;
    case '7': tail = patrTail(); break;
    case '3': tail = mortgageTail(); break;
    case '8': tail = tuitionTail(); break;
    case '5': tail = cancellationTail(); break;
    case 'D': tail = oidTail(); break;
    case 'L': tail = iraTail(); break;
    default: throw std::logic_error("no payee record layout for form type " + run.formCode.toStdString());
    }
    BLayout all = layout::joined(layout::joined(commonLayout(), amountLayout(run.formCode)), tail);
    return cache.emplace(key, std::move(all)).first->second;
}

// ---------------------------------------------------------------------------
// C and K records

struct TotalsCtx {
    const RunValues& run;
    const PayerTotals& totals;
    qint64 sequence;
    QString block;  // WV tail or Iowa BEN
};
using TLayout = Layout<TotalsCtx>;

TLayout totalsLayout(const char* id) {
    TLayout l = {
        {1, 1, K::Literal, "Record Type", nullptr, id},
        {2, 8, K::Count, "Number of Payees", [](const TotalsCtx& c) -> FieldValue { return c.totals.payees; }},
        {500, 8, K::Count, "Record Sequence Number", [](const TotalsCtx& c) -> FieldValue { return c.sequence; }},
    };
    for (int i = 0; i < AmountCodeCount; ++i) {
        filing::layout::Field<TotalsCtx> f{16 + 18 * i, 18, K::SignedMoney,
                                           QStringLiteral("Control Total ") + amountCode(i)};
        f.get = [i](const TotalsCtx& c) -> FieldValue { return c.totals.codes[i]; };
        l.push_back(f);
    }
    return l;
}

const TLayout& cLayout() {
    static const TLayout t = totalsLayout("C");
    return t;
}
const TLayout& cCaliforniaLayout() {
    static const TLayout t = layout::joined(
        cLayout(), TLayout{{707, 18, K::Money, "State Income Tax Withheld Total",
                            [](const TotalsCtx& c) -> FieldValue { return c.totals.stateTax; }}});
    return t;
}
const TLayout& cWestVirginiaLayout() {
    static const TLayout t = layout::joined(
        cLayout(), TLayout{{508, 241, K::Exact, "West Virginia IT-103", [](const TotalsCtx& c) -> FieldValue { return c.block; }}});
    return t;
}

const TLayout& kLayout() {
    static const TLayout t = layout::joined(
        totalsLayout("K"),
        TLayout{{707, 18, K::Money, "State Income Tax Withheld Total",
                 [](const TotalsCtx& c) -> FieldValue { return c.totals.stateTax; }},
                {725, 18, K::Money, "Local Income Tax Withheld Total",
                 [](const TotalsCtx& c) -> FieldValue { return c.totals.localTax; }},
                {747, 2, K::Exact, "Combined Federal/State Code", [](const TotalsCtx& c) -> FieldValue { return c.run.cfsfCode; }}});
    return t;
}
const TLayout& kIowaLayout() {
    static const TLayout t = layout::joined(
        kLayout(), TLayout{{682, 8, K::DigitsOnly, "Employer BEN", [](const TotalsCtx& c) -> FieldValue { return c.block; }},
                           {690, 10, K::Zeros, "Iowa zeros"}});
    return t;
}

// ---------------------------------------------------------------------------
// F record

struct FCtx {
    const RunValues& run;
    qint64 payers, payees, sequence;
    Currency stateTax;
};

const Layout<FCtx>& fLayout() {
    static const Layout<FCtx> t = {
        {1, 1, K::Literal, "Record Type", nullptr, "F"},
        {2, 8, K::Count, "Number of A Records", [](const FCtx& c) -> FieldValue { return c.payers; }},
        {10, 21, K::Zeros, "Zeros"},
        {50, 8, K::Count, "Total Number of Payees", [](const FCtx& c) -> FieldValue { return c.payees; }},
        {500, 8, K::Count, "Record Sequence Number", [](const FCtx& c) -> FieldValue { return c.sequence; }},
    };
    return t;
}
const Layout<FCtx>& fMaineLayout() {
    static const Layout<FCtx> t = layout::joined(
        fLayout(), Layout<FCtx>{{31, 19, K::Money, "Maine State Income Tax Withheld Total",
                                 [](const FCtx& c) -> FieldValue { return c.stateTax; }}});
    return t;
}

}  // namespace

void PayerTotals::add(const PayeeRecord& r) {
    for (int i = 0; i < AmountCodeCount; ++i) codes[i] += r.amounts[i];
    stateTax += r.state.stateTax;
    localTax += r.state.localTax;
    stateIncome += r.state.stateIncome;
    ++payees;
}

QStringList dollarsColumns(const RunValues& run) {
    // The row key names a row whose cell cannot be read.
    QStringList c = {QStringLiteral("RecordNo"), QStringLiteral("PayeeNo"), QStringLiteral("Cor_RetInd"), QStringLiteral("PayerAcct"),
                     QStringLiteral("StateTaxWH"), QStringLiteral("Amt_12")};
    // The state lines: their ids, taxes, income and localities.
    if (run.stateFiling)
        c << QStringLiteral("St_Idnum") << QStringLiteral("St_IdnumB") << QStringLiteral("For_Ctry")
          << QStringLiteral("LocName_B") << QStringLiteral("Amt_9") << QStringLiteral("Amt_9B") << QStringLiteral("Amt_10")
          << QStringLiteral("Amt_10B") << QStringLiteral("Amt_12B");
    c << columnsRead(run.formCode, DollarsRow());
    const QChar form = run.formCode.isEmpty() ? QChar() : run.formCode.at(0);
    for (const TailColumns& t : kTailColumns)
        if (form == QLatin1Char(t.form)) c << QString::fromLatin1(t.columns).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    c.removeDuplicates();
    return c;
}

QStringList payeeColumns() {
    return {QStringLiteral("PayeeNo"),    QStringLiteral("PayeeName1"), QStringLiteral("PayeeName2"),
            QStringLiteral("PayeeStr"),   QStringLiteral("PayeeCity"),  QStringLiteral("PayeeState"),
            QStringLiteral("PayeeZip"),   QStringLiteral("PayeeTaxId"), QStringLiteral("TaxIdType"),
            QStringLiteral("NameControl"), QStringLiteral("DeptNo"),    QStringLiteral("TIN_Not"),
            QStringLiteral("Ctry_Code")};
}

QString payeeFieldCaption(const QString& formCode, int code) {
    return QStringLiteral("Payment Amount ") + amountCode(code) + QStringLiteral(" (") + boxOfCode(formCode, code) +
           QLatin1Char(')');
}

QString buildT(const RunValues& run) { return layout::record(QStringLiteral("T"), Length, tLayout(), run); }

QString buildA(const RunValues& run, const PayerRow& payer, const QString& amountCodes, qint64 sequence) {
    const ACtx c{run, payer, amountCodes, sequence};
    return layout::record(QStringLiteral("A"), Length, run.rules().lastNameFirst ? aCaliforniaLayout() : aLayout(), c);
}

QString buildB(const RunValues& run, const PayerRow& payer, const PayeeRecord& record, qint64 sequence) {
    const BCtx c{run, payer, record, sequence};
    return layout::record(QStringLiteral("B"), Length, bLayout(run), c);
}

const QByteArray& buildB(filing::FixedRecord& rec, const RunValues& run, const PayerRow& payer, const PayeeRecord& record,
                   qint64 sequence) {
    const BCtx c{run, payer, record, sequence};
    return layout::rebuild(rec, bLayout(run), c);
}

QString buildC(const RunValues& run, const PayerTotals& totals, qint64 sequence, const QString& wvBlock) {
    const TotalsCtx c{run, totals, sequence, wvBlock};
    const TLayout& l = run.row().it103              ? cWestVirginiaLayout()
                       : run.rules().lastNameFirst ? cCaliforniaLayout()
                                                   : cLayout();
    return layout::record(QStringLiteral("C"), Length, l, c);
}

bool writesStateTotals(const RunValues& run) { return run.rules().stateTotals; }

QString buildK(const RunValues& run, const PayerTotals& totals, qint64 sequence, const QString& iowaBen) {
    const TotalsCtx c{run, totals, sequence, iowaBen};
    return layout::record(QStringLiteral("K"), Length, run.rules().iowaBen ? kIowaLayout() : kLayout(), c);
}

QString buildF(const RunValues& run, qint64 payerRecords, qint64 payees, Currency stateTax, qint64 sequence) {
    const FCtx c{run, payerRecords, payees, sequence, stateTax};
    return layout::record(QStringLiteral("F"), Length, run.rules().maineTotal ? fMaineLayout() : fLayout(), c);
}

}  // namespace tw::f1099::efile
