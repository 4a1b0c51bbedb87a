#pragma once
// Form 1099-G, certain government payments: its box map and its place. Beside
// this header stand its amount screen (Entry1099G.cpp), its print
// configuration (Print1099G.cpp); the filing run does not file it.
#include "f1099/registry/FormTypes.h"

namespace tw::f1099 {

namespace form1099g {

namespace detail {
using namespace boxmap;
// Box 11, the state tax withheld, is kept in Amt_11, not StateTaxWH.
inline constexpr BoxSlot boxes[] = {
    amount("1", "Amt_1"),
    amount("2", "Amt_2"),
    year("3", "Year"),
    amount("4", "Amt_4"),
    amount("5", "Amt_5"),
    amount("6", "Amt_6"),
    amount("7", "Amt_7"),
    code("8", "DSC_1", "X "),
    signedAmount("9", "Amt_9"),
    stateId("10", "St_Idnum", 15),
    amount("11", "Amt_11", k9b),
};
}  // namespace detail
using detail::boxes;
// The columns of its boxes, for the tables that name a box.
inline constexpr BoxColumns box{boxes};

AmountScreenConfig amountScreen();
FormPrintConfig print();
inline constexpr FormPlace place{&amountScreen, &print, nullptr};

}  // namespace form1099g

}  // namespace tw::f1099
