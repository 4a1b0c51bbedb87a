// Form 5498 in the filing file: what its amount codes carry and the tail of
// its payee record.
#include "f1099/efile/FireForm.h"
#include "f1099/forms/5498/Form5498.h"

namespace tw::f1099 {

namespace {

using namespace efile;
using namespace efile::tail;

using form5498::box;

bool iraKind(const BCtx& c, const char* kind) {
    return dscIs(c, box.codeNumber("7"), kind) && (c.d()[Amt_2] > Currency() || c.d()[Amt_5] > Currency());
}

// Box 13c as it is kept ("EO13239", "PL106-21", "FD"): the code in its first
// two characters, then the disaster area, public law or executive order
// number, which the record carries right-justified in a field of its own.
constexpr const char* PostponedCodes[] = {"FD", "PL", "EO", "PO", "SC"};

// Only the first two characters are compared, in upper case, so "eo13239" gives "EO". A blank box
// gives two blanks, the full width of its field; a lone "F" matches no code and throws.
QString postponedCode(const BCtx& c) {
    const QString kept = trimmed(c.d().forCtry);
    if (kept.isEmpty()) return QStringLiteral("  ");
    const QString code = kept.left(2).toUpper();
    for (const char* known : PostponedCodes)
        if (code == QLatin1String(known)) return code;
    // The message spells the codes out, so a code added to PostponedCodes has to be added here
    // too.
    throw filing::FieldError(QStringLiteral("B"), QStringLiteral("Postponed or Late Contribution Code (box 13c)"), kept,
                             QStringLiteral("\"%1\" does not begin with one of the codes FD, PL, EO, PO and SC.").arg(kept));
}

// Cuts off the code without checking it, which postponedCode does for the same column. "EO13239"
// leaves "13239", padded to " 13239"; "PL106-21" leaves exactly 6 characters; "FD" leaves nothing
// and gives six blanks.
QString postponedReason(const BCtx& c) {
    const QString kept = trimmed(c.d().forCtry);
    const QString reason = trimmed(kept.mid(2));
    if (reason.size() > 6)
        throw filing::FieldError(QStringLiteral("B"), QStringLiteral("Postponed or Late Contribution Reason (box 13c)"), kept,
                                 QStringLiteral("the number after the code in \"%1\" is longer than 6 characters.").arg(kept));
    return PadField(reason, 6, QStringLiteral("R"), QStringLiteral(" "));
}

// Each position is the previous one plus its width: 552 + 4 = 556, 556 + 2 = 558, 558 + 6 = 564. A
// changed width moves all that follows, and a newly read column also belongs in the column list of
// `filing`.
BLayout iraTail() {
    return {
        indicator(547, "IRA Indicator", [](const BCtx& c) { return iraKind(c, "1"); }),
        indicator(548, "SEP Indicator", [](const BCtx& c) { return iraKind(c, "2"); }),
        indicator(549, "SIMPLE Indicator", [](const BCtx& c) { return iraKind(c, "3"); }),
        indicator(550, "Roth IRA Indicator", [](const BCtx& c) { return iraKind(c, "4"); }),
        indicator(551, "RMD Indicator", [](const BCtx& c) { return dscIs(c, box.codeNumber("11"), "Y"); }),
        {552, 4, K::Digits, "Year of Postponed or Late Contribution (box 13b)",
         [](const BCtx& c) -> FieldValue { return yearOrBlank(c.d().year); }},
        {556, 2, K::Exact, "Postponed or Late Contribution Code (box 13c)",
         [](const BCtx& c) -> FieldValue { return postponedCode(c); }},
        {558, 6, K::Exact, "Postponed or Late Contribution Reason (box 13c)",
         [](const BCtx& c) -> FieldValue { return postponedReason(c); }},
        {564, 2, K::Exact, "Repayment Code (box 14b)",
         [](const BCtx& c) -> FieldValue {
             const QString v = trimmed(c.d().locNameB);
             // Any other length becomes two blanks, so the field's width holds either way.
             return v.size() == 2 ? v : QStringLiteral("  ");
         }},
        dateOf(566, "RMD Date (box 12a)"),
        {574, 2, K::Text, "Codes (box 15b)", [](const BCtx& c) -> FieldValue { return trimmedRight(c.d().classOfStock); }},
        cfsf(),
    };
}

BLayout tailOf(bool stateFiling) { return iraTail(); }

}  // namespace

// Codes and box numbers part at '7': box 7 holds a code, not an amount, so '7' carries box 15a.
// The letters go on with boxes 10, 12b, 13a and 14a. Amt_7 belongs to no box in the map, hence its
// separate entry under 'F'.
const FireForm form5498::filing = {
    // The amount codes it has; every other code is not the form type's.
    amountCodes(box,
                {
                    {'1', carries(box("1"))},
                    {'2', carries(box("2"))},
                    {'3', carries(box("3"))},
                    {'4', carries(box("4"))},
                    {'5', carries(box("5"))},
                    {'6', carries(box("6"))},
                    {'7', carries(box("15a"))},
                    {'8', carries(box("8"))},
                    {'9', carries(box("9"))},
                    {'A', carries(box("10"))},
                    {'B', carries(box("12b"))},
                    {'C', carries(box("13a"))},
                    {'D', carries(box("14a"))},
                    {'F', notTheFormsCode(box.unboxed("Amt_7"))},
                }),
    &tailOf,
    "DSC_1 DSC_2 Year For_Ctry LocName_B Trans_Date ClassOfStock Amt_2 Amt_5",  // read by the tail
};

}  // namespace tw::f1099
