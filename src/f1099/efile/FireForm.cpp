/*
 * Finds the filing part of a form type code and supplies the ready-made fields that the form
 * types' B record tails are put together from. Each field function returns a start position, a
 * width, a kind and a reader; the reader runs later, when a record is built, and takes its values
 * from the BCtx it is given. Nothing is read while a tail is being assembled, so one table can
 * serve many records. The small text helpers are what those readers share.
 */
#include "f1099/efile/FireForm.h"

#include "f1099/registry/FormTypes.h"
#include "platform/vb/Vb.h"

namespace tw::f1099::efile {

using K = filing::layout::Kind;
using filing::PadField;
using filing::layout::FieldValue;

const FireForm* fireFormOf(QStringView formCode) {
    const FormType* t = formTypeByCode(formCode);
    return t ? t->place.filing : nullptr;
}

PayeeStateData stateTaxWithheld(const DollarsRow& d, bool, int) {
    PayeeStateData s;
    s.stateTax = d[StateTaxWH];
    return s;
}

namespace tail {

QString trimmed(const QString& s) { return vb::Trim(s); }
QString trimmedRight(const QString& s) { return vb::RTrim(s); }
QString mark(bool on, const char* yes) { return on ? QString::fromLatin1(yes) : QStringLiteral(" "); }
// `n` counts from 1 as the column names do, so DSC_1 is element 0 and DSC_5 element 4. The index
// is not checked: pass 1 to 5 only.
QString dsc(const BCtx& c, int n) { return c.d().dsc[n - 1]; }
bool dscIs(const BCtx& c, int n, const char* v) { return dsc(c, n) == QLatin1String(v); }
bool dscTrimmedIs(const BCtx& c, int n, const char* v) { return trimmed(dsc(c, n)) == QLatin1String(v); }
QString textDate(const QString& s) { return trimmed(s); }

QString yearOrBlank(const QString& y) {
    const QString t = trimmed(y);
    return t == QLatin1String("0000") ? QString() : t;
}

namespace {
QString dateColumn(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString(); }
}  // namespace

BField secondTinNotice() {
    return {544, 1, K::Exact, "Second TIN Notice", [](const BCtx& c) -> FieldValue { return mark(c.payee().secondTinNotice, "2"); }};
}
BField fatcaAt(int pos) {
    return {pos, 1, K::Exact, "FATCA Filing Requirement Indicator",
            [](const BCtx& c) -> FieldValue { return mark(c.payer.fatca); }};
}
BField specialEntries() {
    // Written as built: some states' entries begin with blanks.
    static const QString none(60, QLatin1Char(' '));
    // A short entry is filled with blanks on the right up to 60, and its leading blanks stay.
    // leftJustified does not cut, so whoever writes the entry has to keep it within 60 characters.
    return {663, 60, K::Exact, "Special Data Entries", [](const BCtx& c) -> FieldValue {
                const QString& e = c.r.state.specialEntries;
                return e.isEmpty() ? none : e.leftJustified(60, QLatin1Char(' '));
            }};
}
BField cfsf() {
    return {747, 2, K::Exact, "Combined Federal/State Code",
            [](const BCtx& c) -> FieldValue { return c.run.stateFiling ? c.run.cfsfCode : QStringLiteral("  "); }};
}
BLayout taxWithheld() {
    return {{723, 12, K::Money, "State Income Tax Withheld", [](const BCtx& c) -> FieldValue { return c.r.state.stateTax; }},
            {735, 12, K::Money, "Local Income Tax Withheld", [](const BCtx& c) -> FieldValue { return c.r.state.localTax; }}};
}
// Covers the same positions as taxWithheld, 723-734 and 735-746, so a tail takes one of the two,
// not both.
BLayout zeroTaxWithheld() {
    return {{723, 12, K::Zeros, "State Income Tax Withheld"}, {735, 12, K::Zeros, "Local Income Tax Withheld"}};
}
// A CUSIP number stands right-justified and blank-filled.
BField cusipAt(int pos) {
    return {pos, 13, K::Exact, "CUSIP Number",
            [](const BCtx& c) -> FieldValue { return PadField(c.d().cusipNo, 13, QStringLiteral("R"), QStringLiteral(" ")); }};
}
BField dateOf(int pos, const char* caption) {
    return {pos, 8, K::Digits, caption, [](const BCtx& c) -> FieldValue { return dateColumn(c.d().transDate); }};
}
BField description(int pos, const char* caption) {
    return {pos, 39, K::Text, caption, [](const BCtx& c) -> FieldValue { return c.d().transDesc; }};
}
BField indicator(int pos, const char* caption, bool (*on)(const BCtx&)) {
    BField f{pos, 1, K::Exact, caption};
    // `on` is a plain function pointer copied into the reader, so the field stays usable after
    // this call has returned.
    f.get = [on](const BCtx& c) -> FieldValue { return mark(on(c)); };
    return f;
}
BField directSalesAt547() {
    return indicator(547, "Direct Sales Indicator", [](const BCtx& c) { return reportsDirectSales(c.run.formCode, c.d()); });
}

}  // namespace tail

}  // namespace tw::f1099::efile
