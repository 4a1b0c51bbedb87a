#pragma once
// Form 1099-C, cancellation of debt: its box map and its place. Beside this
// header stand its amount screen (Entry1099C.cpp), its print configuration
// (Print1099C.cpp) and what it gives the filing file (Fire1099C.cpp).
#include "f1099/registry/FormTypes.h"

namespace tw::f1099 {

namespace form1099c {

namespace detail {
using namespace boxmap;
// The 2022 form lists identifiable event codes A to H.
inline constexpr BoxSlot boxes[] = {
    date("1", "Trans_Date"),
    amount("2", "Amt_2"),
    amount("3", "Amt_3", k9b),
    twoLines("4", "Trans_Desc"),
    code("5", "DSC_2", "YN", "N"),
    code("6", "DSC_1", "ABCDEFGH", "A"),
    amount("7", "Amt_7"),
};
}  // namespace detail
using detail::boxes;
// The columns of its boxes, for the tables that name a box.
inline constexpr BoxColumns box{boxes};

AmountScreenConfig amountScreen();
FormPrintConfig print();
extern const efile::FireForm filing;
inline constexpr FormPlace place{&amountScreen, &print, &filing};

}  // namespace form1099c

}  // namespace tw::f1099
