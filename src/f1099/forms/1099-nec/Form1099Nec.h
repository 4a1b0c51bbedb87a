#pragma once
// Form 1099-NEC, nonemployee compensation: its box map and its place. Beside
// this header stand its amount screen (Entry1099Nec.cpp), its print
// configuration (Print1099Nec.cpp) and what it gives the filing file
// (Fire1099Nec.cpp).
#include "f1099/registry/FormTypes.h"

namespace tw::f1099 {

namespace form1099nec {

namespace detail {
using namespace boxmap;
inline constexpr BoxSlot boxes[] = {
    amount("1", "Amt_1"),
    code("2", "DSC_2", "YN", "N"),
    amount("3", "Amt_3").notTabStop(),
    amount("4", "Amt_4"),
    amount("5", "StateTaxWH"),
    stateId("6", "St_Idnum"),
    amount("7", "Amt_12", k10b),
    amount("", "Amt_2", 0).hiddenField(),
};
}  // namespace detail
using detail::boxes;
// The columns of its boxes, for the tables that name a box.
inline constexpr BoxColumns box{boxes};

AmountScreenConfig amountScreen();
FormPrintConfig print();
extern const efile::FireForm filing;
inline constexpr FormPlace place{&amountScreen, &print, &filing};

}  // namespace form1099nec

}  // namespace tw::f1099
