#pragma once
// Form 5498, IRA contribution information: its box map and its place. Beside
// this header stand its amount screen (Entry5498.cpp), its print configuration
// (Print5498.cpp) and what it gives the filing file (Fire5498.cpp).
#include "f1099/registry/FormTypes.h"
#include <QString>

namespace tw::f1099 {

namespace form5498 {

namespace detail {
using namespace boxmap;
inline constexpr BoxSlot boxes[] = {
    amount("1", "Amt_1"),
    amount("2", "Amt_2"),
    amount("3", "Amt_3"),
    amount("4", "Amt_4"),
    amount("5", "Amt_5"),
    amount("6", "Amt_6", k9b),
    code("7", "DSC_1", "1234", "1"),
    amount("8", "Amt_8"),
    amount("9", "Amt_9", k9b),
    amount("10", "Amt_10", k9b),
    code("11", "DSC_2", "YN", "N"),
    date("12a", "Trans_Date"),
    amount("12b", "Amt_11", k9b),
    amount("13a", "Amt_12", k9b),
    year("13b", "Year", "0000"),
    text("13c", "For_Ctry", 8, "SC|PO|FD|PL106-21|EO13119|EO12744|EO13239"),
    amount("14a", "Amt_13", k9b),
    text("14b", "LocName_B", 2, "QR|DD|BA"),
    amount("15a", "Amt_15", k9b),
    // Up to two characters, each one of A to H.
    BoxSlot{"15b", "ClassOfStock", SlotKind::Text, 0, 0, 2, "ABCDEFGH"}.notTabStop(),
};
}  // namespace detail
using detail::boxes;
// The columns of its boxes, for the tables that name a box.
inline constexpr BoxColumns box{boxes};

AmountScreenConfig amountScreen();
FormPrintConfig print();
extern const efile::FireForm filing;
inline constexpr FormPlace place{&amountScreen, &print, &filing};

}  // namespace form5498


// Form 5498 (IRA contribution information) amount screen: its rules
// that can be tried without a window.
// Box 15b: one or two category letters A to H, in either case; trailing
// blanks do not count, any other blank does.
bool isCategoryCode(const QString& value);

}  // namespace tw::f1099
