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
    // The amount codes it has; every other code is not the form type's.
    amountCodes(box,
                {
                    {'1', carries(box("1"))},
                    {'2', carries(box("6"))},
                    {'3', carries(box("4"))},
                    {'4', carries(box("5"))},
                    {'6', carries(box("2"))},
                }),
    &tailOf,
    "Acquired_Date DSC_1 Property_Address Property_Desc NumberOfShares Cusip_No",  // read by the tail
};

}  // namespace tw::f1099
