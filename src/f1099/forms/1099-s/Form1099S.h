#pragma once
// Form 1099-S, proceeds from real estate transactions: its box map and its
// place. Beside this header stand its amount screen (Entry1099S.cpp), its
// print configuration (Print1099S.cpp) and what it gives the filing file
// (Fire1099S.cpp).
#include "f1099/registry/FormTypes.h"

namespace tw::f1099 {

namespace form1099s {

namespace detail {
using namespace boxmap;
inline constexpr BoxSlot boxes[] = {
    date("1", "Trans_Date"),
    amount("2", "Amt_2"),
    twoLines("3", "Trans_Desc"),
    code("4", "DSC_1", "YN", "N"),
    code("5", "DSC_2", "YN", "N"),
    amount("6", "Amt_5"),
};
}  // namespace detail
using detail::boxes;
// The columns of its boxes, for the tables that name a box.
inline constexpr BoxColumns box{boxes};

AmountScreenConfig amountScreen();
FormPrintConfig print();
extern const efile::FireForm filing;
inline constexpr FormPlace place{&amountScreen, &print, &filing};

}  // namespace form1099s

}  // namespace tw::f1099
