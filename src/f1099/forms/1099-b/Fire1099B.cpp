// Form 1099-B in the filing file: what its amount codes carry and the tail of
// its payee record.
#include "f1099/efile/FireForm.h"
#include "f1099/forms/1099-b/Form1099B.h"

namespace tw::f1099 {

namespace {

using namespace efile;
using namespace efile::tail;

using form1099b::box;

QString form8949Box(const BCtx& c) {
    const QString d4 = dsc(c, box.codeNumber("2"));
    const bool y = dscIs(c, box.codeNumber("12"), "Y");
    if (d4 == QLatin1String("S")) return y ? QStringLiteral("A") : QStringLiteral("B");
    if (d4 == QLatin1String("L")) return y ? QStringLiteral("D") : QStringLiteral("E");
    return QStringLiteral("X");
}

BLayout bTail() {
    BLayout l = {
        secondTinNotice(),
        {545, 1, K::Exact, "Noncovered Security Indicator",
         [](const BCtx& c) -> FieldValue {
             if (!dscTrimmedIs(c, box.codeNumber("5"), "X")) return QStringLiteral(" ");
             return dscTrimmedIs(c, box.codeNumber("12"), "Y") ? QStringLiteral("2") : QStringLiteral("1");
         }},
        {546, 1, K::Exact, "Type of Gain or Loss Indicator",
         [](const BCtx& c) -> FieldValue {
             const QString v = trimmed(dsc(c, box.codeNumber("2")));
             if (v == QLatin1String("S")) return QStringLiteral("1");
             if (v == QLatin1String("L")) return QStringLiteral("2");
             if (v == QLatin1String("O")) return QStringLiteral("3");
             return QStringLiteral(" ");
         }},
        {547, 1, K::Exact, "Gross Proceeds Indicator",
         [](const BCtx& c) -> FieldValue {
             if (dscIs(c, box.codeNumber("6"), "Y")) return QStringLiteral("1");
             if (dscIs(c, box.codeNumber("6"), "N")) return QStringLiteral("2");
             return QStringLiteral(" ");
         }},
        dateOf(548, "Date Sold or Disposed"),
        cusipAt(556),
        description(569, "Description of Property"),
        {608, 8, K::Digits, "Date Acquired", [](const BCtx& c) -> FieldValue { return textDate(c.d().acquiredDate); }},
        indicator(616, "Loss Not Allowed Indicator", [](const BCtx& c) { return !trimmed(dsc(c, box.codeNumber("7"))).isEmpty(); }),
        {617, 1, K::Exact, "Applicable Check Box of Form 8949", [](const BCtx& c) -> FieldValue { return form8949Box(c); }},
        indicator(618, "Collectibles Indicator", [](const BCtx& c) { return c.d().classOfStock.startsWith(QLatin1Char('C')); }),
        fatcaAt(619),
        indicator(620, "Qualified Opportunity Fund Indicator",
                  [](const BCtx& c) { return c.d().classOfStock.startsWith(QLatin1Char('Q')); }),
        cfsf(),
    };
    return layout::joined(l, taxWithheld());
}

BLayout tailOf(bool stateFiling) { return bTail(); }

}  // namespace

const FireForm form1099b::filing = {
    // The amount codes it has; every other code is not the form type's.
    amountCodes(box,
                {
                    {'2', carries(box("1d"))},
                    {'3', carries(box("1e"))},
                    {'4', carries(box("4"))},
                    {'5', carries(box("1g"))},
                    {'7', carries(box("13"))},
                    {'9', carries(box("8"))},
                    {'A', carries(box("9"))},
                    {'B', carries(box("10"))},
                    {'C', carries(box("11"))},
                    {'D', carries(box("1f"))},
                },
                "18EFGHJ"),  // not the form type's either, their columns not read
    &tailOf,
    "DSC_1 DSC_2 DSC_3 DSC_4 DSC_5 Trans_Date Cusip_No Trans_Desc Acquired_Date ClassOfStock",  // read by the tail
    nullptr,
    "9ABC",  // boxes 8 to 11, the profit or loss, may be negative
    nullptr,  // no direct sales indicator
    // A state takes the records its state id names.
    FireState{.lines = FireState::Lines::NamedByStateId},
};

}  // namespace tw::f1099
