#pragma once
// Form 1098-T, tuition statement: its box map and its place. Beside this
// header stand its amount screen (Entry1098T.cpp), its print configuration
// (Print1098T.cpp) and what it gives the filing file (Fire1098T.cpp).
#include "f1099/registry/FormTypes.h"

namespace tw::f1099 {

namespace form1098t {

namespace detail {
using namespace boxmap;
inline constexpr BoxSlot boxes[] = {
    amount("1", "Amt_1"),
    amount("2", "Amt_2").notTabStop(),
    code("3", "DSC_4", "YN").notTabStop(),
    amount("4", "Amt_3"),
    amount("5", "Amt_4"),
    amount("6", "Amt_5"),
    code("7", "DSC_1", "X "),
    code("8", "DSC_2", "X "),
    code("9", "DSC_3", "X "),
    amount("10", "Amt_7"),
};
}  // namespace detail
using detail::boxes;
// The columns of its boxes, for the tables that name a box.
inline constexpr BoxColumns box{boxes};

AmountScreenConfig amountScreen();
FormPrintConfig print();
extern const efile::FireForm filing;
inline constexpr FormPlace place{&amountScreen, &print, &filing};

}  // namespace form1098t

}  // namespace tw::f1099
