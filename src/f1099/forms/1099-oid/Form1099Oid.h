#pragma once
// Form 1099-OID, original issue discount: its box map and its place. Beside
// this header stand its amount screen (Entry1099Oid.cpp), its print
// configuration (Print1099Oid.cpp) and what it gives the filing file
// (Fire1099Oid.cpp).
#include "f1099/registry/FormTypes.h"

namespace tw::f1099 {

namespace form1099oid {

namespace detail {
using namespace boxmap;
inline constexpr BoxSlot boxes[] = {
    amount("1", "Amt_1"),
    amount("2", "Amt_2"),
    amount("3", "Amt_3"),
    amount("4", "Amt_4"),
    amount("5", "Amt_10", k9b),
    amount("6", "Amt_11", k9b),
    twoLines("7", "Trans_Desc"),
    amount("8", "Amt_6"),
    amount("9", "Amt_7"),
    amount("10", "Amt_5", k9b),
    signedAmount("11", "Amt_12"),
    stateId("12-13", "St_Idnum"),
    amount("14", "StateTaxWH", k9b),
};
}  // namespace detail
using detail::boxes;
// The columns of its boxes, for the tables that name a box.
inline constexpr BoxColumns box{boxes};

AmountScreenConfig amountScreen();
FormPrintConfig print();
extern const efile::FireForm filing;
inline constexpr FormPlace place{&amountScreen, &print, &filing};

}  // namespace form1099oid

}  // namespace tw::f1099
