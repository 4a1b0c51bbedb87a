#pragma once
// Form 1099-INT, interest income: its box map and its place. Beside this
// header stand its amount screen (Entry1099Int.cpp), its print configuration
// (Print1099Int.cpp) and what it gives the filing file (Fire1099Int.cpp).
#include "f1099/registry/FormTypes.h"

namespace tw::f1099 {

namespace form1099int {

namespace detail {
using namespace boxmap;
inline constexpr BoxSlot boxes[] = {
    amount("1", "Amt_1"),
    amount("2", "Amt_2"),
    amount("3", "Amt_3"),
    amount("4", "Amt_4"),
    amount("5", "Amt_5"),
    amount("6", "Amt_6"),
    text("7", "For_Ctry", 12),
    signedAmount("8", "Amt_8"),
    signedAmount("9", "Amt_9"),
    amount("10", "Amt_10", k9b),
    amount("11", "Amt_11", k9b),
    amount("12", "Amt_12", k9b),
    amount("13", "Amt_13", k9b),
    text("14", "Cusip_No", 13),
    stateId("15-16", "St_Idnum"),
    amount("17", "StateTaxWH", k9b),
};
}  // namespace detail
using detail::boxes;
// The columns of its boxes, for the tables that name a box.
inline constexpr BoxColumns box{boxes};

AmountScreenConfig amountScreen();
FormPrintConfig print();
extern const efile::FireForm filing;
inline constexpr FormPlace place{&amountScreen, &print, &filing};

}  // namespace form1099int

}  // namespace tw::f1099
