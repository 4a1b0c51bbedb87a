#pragma once
// Form 1099-PATR, taxable distributions received from cooperatives: its box
// map and its place. Beside this header stand its amount screen
// (Entry1099Patr.cpp), its print configuration (Print1099Patr.cpp) and what it
// gives the filing file (Fire1099Patr.cpp).
#include "f1099/registry/FormTypes.h"

namespace tw::f1099 {

namespace form1099patr {

namespace detail {
using namespace boxmap;
inline constexpr BoxSlot boxes[] = {
    amount("1", "Amt_1"),
    amount("2", "Amt_2"),
    amount("3", "Amt_3"),
    amount("4", "Amt_4"),
    amount("5", "Amt_5"),
    amount("6", "Amt_6"),
    amount("7", "Amt_11"),
    amount("8", "Amt_9"),
    amount("9", "Amt_12"),
    amount("10", "Amt_7", k9b),
    amount("11", "Amt_8", k9b),
    signedAmount("12", "Amt_10"),
    flag("13", "CheckBox_1"),
};
}  // namespace detail
using detail::boxes;
// The columns of its boxes, for the tables that name a box.
inline constexpr BoxColumns box{boxes};

AmountScreenConfig amountScreen();
FormPrintConfig print();
extern const efile::FireForm filing;
inline constexpr FormPlace place{&amountScreen, &print, &filing};

}  // namespace form1099patr

}  // namespace tw::f1099
