// Form 1098 in the filing file: what its amount codes carry and the tail of
// its payee record.
#include "f1099/efile/FireForm.h"
#include "f1099/forms/1098/Form1098.h"

namespace tw::f1099 {

namespace {

using namespace efile;
using namespace efile::tail;

using form1098::box;

BLayout mortgageTail() {
    return {
        {544, 8, K::Digits, "Mortgage Origination Date", [](const BCtx& c) -> FieldValue { return textDate(c.d().acquiredDate); }},
        indicator(552, "Property Securing Mortgage Indicator", [](const BCtx& c) { return dscIs(c, box.codeNumber("7"), "Y"); }),
        {553, 39, K::Text, "Property Address Securing Mortgage",
         [](const BCtx& c) -> FieldValue { return dscIs(c, box.codeNumber("7"), "Y") ? QString() : c.d().propertyAddress; }},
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

BLayout tailOf(bool stateFiling) { return mortgageTail(); }

}  // namespace

const FireForm form1098::filing = {
    // Amount codes 1 to 9, A to H, J.
    {{
        carries(box("1")),                          // 1
        carries(box("6")),                          // 2
        carries(box("4")),                          // 3
        carries(box("5")),                          // 4
        notTheFormsCode(box.unboxed("Amt_5")),      // 5
        carries(box("2")),                          // 6
        notTheFormsCode(box.unboxed("Amt_7")),      // 7
        notTheFormsCode(box.unboxed("Amt_8")),      // 8
        notTheFormsCode(box.unboxed("Amt_9")),      // 9
        notTheFormsCode(box.unboxed("Amt_10")),     // A
        notTheFormsCode(box.unboxed("Amt_11")),     // B
        notTheFormsCode(box.unboxed("Amt_12")),     // C
        notTheFormsCode(box.unboxed("Amt_13")),     // D
        notTheFormsCode(box.unboxed("Amt_14")),     // E
        notTheFormsCode(box.unboxed("Amt_15")),     // F
        notTheFormsCode(box.unboxed("Amt_16")),     // G
        notTheFormsCode(box.unboxed("Amt_17")),     // H
        notTheFormsCode(box.unboxed("Amt_18")),     // J
    }},
    &tailOf,
    "Acquired_Date DSC_1 Property_Address Property_Desc NumberOfShares Cusip_No",  // read by the tail
};

}  // namespace tw::f1099
