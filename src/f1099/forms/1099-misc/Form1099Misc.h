#pragma once
// Form 1099-MISC, miscellaneous information: its box map and its place. Beside
// this header stand its amount screen (Entry1099Misc.cpp), its print
// configuration (Print1099Misc.cpp) and what it gives the filing file
// (Fire1099Misc.cpp).
#include "f1099/registry/FormTypes.h"

namespace tw::f1099 {

namespace form1099misc {

namespace detail {
using namespace boxmap;
// Box 13 (FATCA) has no field: the print forms take it from the payer.
inline constexpr BoxSlot boxes[] = {
    amount("1", "Amt_1"),
    amount("2", "Amt_2"),
    amount("3", "Amt_3"),
    amount("4", "Amt_4"),
    amount("5", "Amt_5"),
    amount("6", "Amt_6"),
    code("7", "DSC_2", "YN", "N"),
    amount("8", "Amt_8"),
    amount("9", "Amt_10"),
    amount("10", "Amt_14"),
    amount("11", "Amt_15", k9b),
    amount("12", "Amt_15a", k9b),
    amount("14", "Amt_11"),
    amount("15", "Amt_15b", k9b),
    amount("16", "StateTaxWH"),
    stateId("17", "St_Idnum"),
    amount("18", "Amt_12", k10b),
    amount("", "Amt_7").hiddenField(),
    text("", "For_Ctry", 12).hiddenField(),
};
}  // namespace detail
using detail::boxes;
// The columns of its boxes, for the tables that name a box.
inline constexpr BoxColumns box{boxes};

AmountScreenConfig amountScreen();
FormPrintConfig print();
extern const efile::FireForm filing;
inline constexpr FormPlace place{&amountScreen, &print, &filing};

}  // namespace form1099misc

}  // namespace tw::f1099
