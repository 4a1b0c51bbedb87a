// Form 1099-PATR, taxable distributions received from cooperatives (form
// type code "7").
#include "f1099/forms/1099-patr/Form1099Patr.h"
#include "f1099/entry/AmountRules.h"
#include "f1099/entry/AmountScreen.h"
#include "f1099/entry/AmountScreens.h"

namespace tw::f1099 {

using form1099patr::box;

namespace {

// Box 13 goes on to the account number; when that cannot take the focus
// (the empty state leaves boxes 11 to 13 enabled), to Close.
bool box13Enter(AmountScreen& s, ui::Control&) {
    // focusField reports whether the control took the focus, and that result alone decides if
    // Close is tried. The result of the second call is dropped, so if Close refuses as well,
    // nothing further is tried here.
    if (!s.focusField(QStringLiteral("MaskEdBox1"))) s.focusField(QStringLiteral("cmdClose"));
    return false;
}

}  // namespace

// Each row of the field table ties a screen control to a column through the box map, so the
// control's number is the box number and not the column number: mskAmt7 is box 7, which is column
// Amt_11, while column Amt_7 belongs to box 10. The number after the enter text is the screen row.
// Two boxes share each row, so box n stands on row (n + 1) / 2 with the fraction dropped: box 5 on
// row 3, box 12 on row 6.
AmountScreenConfig form1099patr::amountScreen() {
    AmountScreenConfig c;
    c.caption = QStringLiteral("Form 1099-Patr Data Entry");
    c.maximized = true;
    c.movable = true;
    c.navigatorCaption = QStringLiteral("1099-Patr Dollars");
    c.printCaption = QStringLiteral("&Print 1099-Patr");
    c.addToolTip = QStringLiteral("Click to add a new 1099-Patr dollar record for this payee.");
    c.editToolTip = QStringLiteral("Click to edit the currently displayed 1099-Patr dollar record for this Payee");
    c.deleteToolTip =
        QStringLiteral("Click to delete the currently displayed 1099-Patr dollar record for this Payee.");
    c.printToolTip = QStringLiteral("Click to print the currently displayed 1099-Patr dollar record for this Payee");
    // Odd boxes on the left, even boxes on the right.
    c.fields = {
        {"mskAmt1", box("1"), "(1) Patronage dividends ...................:",
         "Enter the amount of patronage dividends paid during the year to this payee.", {}, 1},
        {"mskAmt2", box("2"), "(2) Nonpatronage distributions................:",
         "Enter the amount of nonpatronage dividends paid during the year to this payee.", {}, 1},
        {"mskAmt3", box("3"), "(3) Per-unit retain allocations ............:",
         "Enter the amount of per-unit retain allocations paid during the year to this payee.", {}, 2},
        {"mskAmt4", box("4"), "(4) Federal income tax withheld..............:",
         "Enter the amount of Federal income tax withheld, if applicable.", {}, 2},
        {"mskAmt5", box("5"), "(5) Redemption of nonqualified",
         "Enter the amount of redemption of nonqualified notices and retain allocations, if applicable.", {}, 3,
         false, false, {}, "notices and retain allocations  ......"},
        {"mskAmt6", box("6"), "(6) Section 199A(g) deduction................:",
         "Enter the amount of any Section 199A(g) deduction being passed through to the payee.", {}, 3},
        {"mskAmt7", box("7"), "(7) Qualified payments Sec. 199A(b)(7)",
         "Enter the amount of Qualified payments being passed through to this payee, if applicable.", {}, 4},
        {"mskAmt8", box("8"), "(8) Section 199A(a) qualified items..........:",
         "Enter the amount of qualified items reported in boxes 1, 2, 3, and 5 that are non SSTB items.", {}, 4},
        {"mskAmt9", box("9"), "(9) Section 199A(a) SSTB items...........:",
         "Enter the amounts in boxes 1, 2, 3, and 5 from an SSTB that may qualify for a Sec. 199A(a) deduction.",
         {}, 5},
        {"mskAmt10", box("10"), "(10) Investment credit................................:",
         "Enter the amount of Investment credit being passed through to the payee, if applicable.", {}, 5},
        {"mskAmt11", box("11"), "11) Work opportunity credit..................:",
         "Enter the amount of Work opportunity credit being passed through to the payee, if applicable.", {}, 6},
        {"mskAmt12", box("12"), "(12) Other credits and deductions.............:", {}, {}, 6},
        {"Check2", box("13"), "13) Check if Specified Coop:",
         "Check if information reported is from a specified agricultural or horticultural coop per Section "
         "199A(g)(4)(A).",
         {}, 7, false, false, box13Enter},
        {"MaskEdBox1", "PayerAcct", "Account Number ..:", "Enter the optional Payer's account number for this Payee.",
         {}, 7},
    };
    // This name has to match the last row of the field table. The same control name also stands in
    // box13Enter and in zoomEmptyFields, so a rename touches all of them.
    c.accountControl = QStringLiteral("MaskEdBox1");
    c.checkCaption = QStringLiteral("Check if this is a  Corrected Return  ...");
    c.checkToolTip = QStringLiteral("Check this box if this is a corrected return. Otherwise leave blank");
    // The corrected-return check shares row 7 with box 13 and the account number.
    c.checkRow = 7;
    // Must name a control from the field table above, here the one for box 1.
    c.firstField = QStringLiteral("mskAmt1");
    c.addClearsCheck = true;
    // Box 13 is the one flag in the table, among amounts and the account number, so it alone gets
    // the check box colouring. The control is found by its name, which must stay the same as in
    // its row. The lambda captures nothing and works only on the screen it is handed.
    c.afterLoad = [](AmountScreen& s) { colourAsCheckBox(s, QStringLiteral("Check2")); };
    c.checkEnter = CheckEnter::ToClose;
    c.discardBeforeSaveFailedMessage = true;
    // Boxes 11, 12 and 13 are not in this list. These are the same three that stay enabled in the
    // empty state, which is the case box13Enter has to handle.
    c.zoomEmptyFields = {"mskAmt1", "mskAmt2", "mskAmt3", "mskAmt4", "mskAmt5", "mskAmt6", "mskAmt7", "mskAmt8",
                         "mskAmt9", "mskAmt10", "MaskEdBox1"};
    return c;
}

}  // namespace tw::f1099
