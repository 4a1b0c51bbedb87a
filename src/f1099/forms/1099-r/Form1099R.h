#pragma once
// Form 1099-R, distributions from pensions, annuities, retirement plans and
// IRAs: its box map and its place. Beside this header stand its amount screen
// (Entry1099R.cpp), its print configuration (Print1099R.cpp) and what it gives
// the filing file (Fire1099R.cpp).
#include "f1099/registry/FormTypes.h"

namespace tw::f1099 {

namespace form1099r {

namespace detail {
using namespace boxmap;
// Box 12 (FATCA) comes from the payer. Which second distribution code goes
// with which first one is the 1099-R screen's rule.
inline constexpr BoxSlot boxes[] = {
    amount("1", "Amt_1"),
    amount("2a", "Amt_2"),
    code("2b", "DSC_4", "X "),
    code("2b", "DSC_5", "X "),
    amount("3", "Amt_3"),
    amount("4", "Amt_4"),
    amount("5", "Amt_5"),
    amount("6", "Amt_6"),
    code("7", "DSC_1", "123456789ABCDEFGHJKLMNPQRSTUW"),
    code("7", "DSC_2", "123456789ABCDEFGHJKLMNPQRSTUW "),
    code("7", "DSC_3", "X "),
    amount("8", "Amt_8"),
    digits("8", "Dis_Percnt", 3),
    digits("9a", "Yr_Percnt", 2),
    amount("9b", "T_Emcontrb"),
    amount("10", "Amt_13", k9b),
    year("11", "Year"),
    dateDigits("13", "Acquired_Date"),
    amount("14a", "Amt_9"),
    amount("14b", "Amt_9B"),
    stateId("15a", "St_Idnum", 15),
    stateId("15b", "St_IdnumB", 15, false),
    amount("16a", "Amt_12"),
    amount("16b", "Amt_12B"),
    amount("17a", "Amt_10"),
    amount("17b", "Amt_10B"),
    text("18a", "For_Ctry", 12),
    text("18b", "LocName_B", 12),
    amount("19a", "Amt_11"),
    amount("19b", "Amt_11B"),
};
}  // namespace detail
using detail::boxes;
// The columns of its boxes, for the tables that name a box.
inline constexpr BoxColumns box{boxes};

AmountScreenConfig amountScreen();
FormPrintConfig print();
extern const efile::FireForm filing;
inline constexpr FormPlace place{&amountScreen, &print, &filing};

}  // namespace form1099r

}  // namespace tw::f1099
