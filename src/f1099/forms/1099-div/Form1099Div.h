#pragma once
// Form 1099-DIV, dividends and distributions: its box map and its place.
// Beside this header stand its amount screen (Entry1099Div.cpp), its print
// configuration (Print1099Div.cpp) and what it gives the filing file
// (Fire1099Div.cpp).
#include "f1099/registry/FormTypes.h"

namespace tw::f1099 {

namespace form1099div {

namespace detail {
using namespace boxmap;
// Box 4 is kept in Amt_10; Amt_4 stays 0. Box 11 (FATCA) comes from the payer.
inline constexpr BoxSlot boxes[] = {
    amount("1a", "Amt_1"),
    amount("1b", "Amt_2"),
    amount("2a", "Amt_3"),
    amount("2b", "Amt_6"),
    amount("2c", "Amt_7"),
    amount("2d", "Amt_8"),
    amount("2e", "Amt_17", k9b),
    amount("2f", "Amt_18", k9b),
    amount("3", "Amt_9"),
    amount("4", "Amt_10"),
    amount("5", "Amt_5", k9b),
    amount("6", "Amt_11"),
    amount("7", "Amt_12", k1b99),
    text("8", "For_Ctry", 12),
    amount("9", "Amt_13", k1b99),
    amount("10", "Amt_14", k1b99),
    amount("12", "Amt_15", k9b),
    amount("13", "Amt_16", k9b),
    stateId("14-15", "St_Idnum"),
    amount("16", "StateTaxWH", k9b),
};
}  // namespace detail
using detail::boxes;
// The columns of its boxes, for the tables that name a box.
inline constexpr BoxColumns box{boxes};

AmountScreenConfig amountScreen();
FormPrintConfig print();
extern const efile::FireForm filing;
inline constexpr FormPlace place{&amountScreen, &print, &filing};

}  // namespace form1099div

}  // namespace tw::f1099
