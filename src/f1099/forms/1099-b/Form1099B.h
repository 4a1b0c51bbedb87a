#pragma once
// Form 1099-B, proceeds from broker and barter exchange transactions: its box
// map and its place. Beside this header stand its amount screen
// (Entry1099B.cpp), its print configuration (Print1099B.cpp) and what it gives
// the filing file (Fire1099B.cpp).
#include "f1099/registry/FormTypes.h"
#include <QDate>
#include <QString>

namespace tw::f1099 {

namespace form1099b {

namespace detail {
using namespace boxmap;
inline constexpr BoxSlot boxes[] = {
    twoLines("1a", "Trans_Desc", ""),
    dateDigits("1b", "Acquired_Date"),
    date("1c", "Trans_Date", "yyyy/MM/dd"),
    amount("1d", "Amt_2"),
    amount("1e", "Amt_3"),
    amount("1f", "Amt_6", k9b),
    amount("1g", "Amt_5"),
    code("2", "DSC_4", "SLO "),
    code("3", "ClassOfStock", "CQ "),
    amount("4", "Amt_4"),
    code("5", "DSC_3", "X "),
    code("6", "DSC_1", "YN ", ""),
    code("7", "DSC_2", "X "),
    signedAmount("8", "Amt_9", -k1b99, k10b99),
    signedAmount("9", "Amt_10", -k100m99, k10b99),
    signedAmount("10", "Amt_11", -k100m99, k10b99),
    signedAmount("11", "Amt_12", -k100m99, k10b99),
    code("12", "DSC_5", "YN", "N"),
    amount("13", "Amt_7", k9b),
    text("CUSIP", "Cusip_No", 13),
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

}  // namespace form1099b


// Form 1099-B (proceeds from broker and barter exchange transactions)
// amount screen: its rules that can be tried without a window.
// The warning shown when the date acquired (box 1b) is later than the date
// sold (box 1c).
inline constexpr const char* DateAcquiredAfterSoldWarning =
    "Warning - Date Acquired is after the Date Sold. Please Review";

// Box 1b holds eight digits YYYYMMDD when complete. A date acquired that is
// empty or only partly typed is no date to compare, so it never warns.
bool dateAcquiredAfterSold(const QString& acquiredDigits, const QDate& sold);

}  // namespace tw::f1099
