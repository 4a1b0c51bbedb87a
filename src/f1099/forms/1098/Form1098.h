#pragma once
// Form 1098, mortgage interest statement: its box map and its place. Beside
// this header stand its amount screen (Entry1098.cpp), its print configuration
// (Print1098.cpp) and what it gives the filing file (Fire1098.cpp).
#include "f1099/registry/FormTypes.h"
#include <QString>

namespace tw::f1099 {

namespace form1098 {

namespace detail {
using namespace boxmap;
inline constexpr BoxSlot boxes[] = {
    amount("1", "Amt_1"),
    amount("2", "Amt_6", k9b),
    dateDigits("3", "Acquired_Date"),
    amount("4", "Amt_3"),
    amount("5", "Amt_4", k9b),
    amount("6", "Amt_2"),
    code("7", "DSC_1", "YN", "Y"),
    twoLines("8", "Property_Address"),
    twoLines("8", "Property_Desc"),
    wholeNumber("9", "NumberOfShares"),
    twoLines("10", "Trans_Desc"),
    dateDigits("11", "Cusip_No"),
};
}  // namespace detail
using detail::boxes;
// The columns of its boxes, for the tables that name a box.
inline constexpr BoxColumns box{boxes};

AmountScreenConfig amountScreen();
FormPrintConfig print();
extern const efile::FireForm filing;
inline constexpr FormPlace place{&amountScreen, &print, &filing};

}  // namespace form1098


// Form 1098 (mortgage interest statement) amount screen: its rules that can
// be tried without a window.
// The check of the mortgage acquisition date (box 11) on Enter. The value is
// the eight digits YYYYMMDD typed, or eight "0" characters for a mortgage
// not acquired in the tax year.
struct AcquisitionDateCheck {
    enum Outcome {
        Accepted,    // the focus moves on
        SetToZeros,  // an empty box becomes "00000000" and the focus moves on
        Incomplete,  // fewer than eight characters: nothing happens
        Refused,     // the message; the value and the focus stay
    };
    Outcome outcome;
    QString message;
    QString title;
};
AcquisitionDateCheck checkAcquisitionDate(const QString& digits);

}  // namespace tw::f1099
