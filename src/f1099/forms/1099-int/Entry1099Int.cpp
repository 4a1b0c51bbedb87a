// Form 1099-INT, interest income (form type code "6").
#include "f1099/forms/1099-int/Form1099Int.h"
#include "f1099/entry/AmountScreens.h"

namespace tw::f1099 {

using form1099int::box;

// Builds the data entry screen for the 1099-INT boxes as plain data: captions, tooltips, and one
// entry per input control that ties it to a storage column. Columns are looked up by box number in
// the form's box map, so "MaskEdBox1" goes through box("7") to For_Ctry. The settings after the
// field list refer back to controls by name, and those names are plain strings that must match the
// list exactly. Each call fills a new object, and Form1099Int.h publishes the function by address
// in its FormPlace.
AmountScreenConfig form1099int::amountScreen() {
    AmountScreenConfig c;
    c.caption = QStringLiteral("Form 1099-Int Details");
    c.navigatorCaption = QStringLiteral("1099-Int Dollars");
    // In Qt button and menu text the ampersand makes the next letter the keyboard shortcut, here
    // P. The leading spaces belong to the caption.
    c.printCaption = QStringLiteral("   &Print 1099-INT");
    c.addToolTip = QStringLiteral("Click to add a new 1099-Int dollar detail record for this Payee");
    c.deleteToolTip = QStringLiteral("Click to delete the currently displayed record for this Payee");
    c.editToolTip = QStringLiteral("Click to edit the currently displayed record for this Payee");
    c.printToolTip = QStringLiteral("Click to print the current Form 1099-Int for this Payee");
    c.saveToolTip =
        QStringLiteral("Click to save the current record after adding or editing the information for this Payee");
    c.payerTaxIdLabel = QStringLiteral("Tax ID No:");
    c.payerNoLabel = QStringLiteral(" Payer No:");
    c.payeeLabel = QStringLiteral("Payee:");
    c.payeeTaxIdLabel = QStringLiteral("Tax ID No:");
    // Boxes 8 and 9 take negative amounts too (their limits are in the box map).
    c.fields = {
        {"mskAmt1", box("1"), "(1) Interest income not included in Box (3)  .............................",
         "Enter the amount of interest income. Do not include amount shown in box 3.", {}, 1},
        {"mskAmt2", box("2"), "(2) Early withdrawal penalty  ..........", "Enter the amount of early withdrawal penalty",
         {}, 1},
        {"mskAmt3", box("3"), "(3) Interest on US Savings Bonds and Treasury obligations  ....",
         "Enter the amount of interest on US Treasury obligations", {}, 2},
        {"mskAmt4", box("4"), "(4) Federal income tax withheld  ......", "Enter the amount of Federal Income Tax withheld",
         {}, 2},
        {"mskAmt5", box("5"), "(5) Investment expenses  .....................................................",
         "Enter the investment expenses deductible by a single-class REMIC", {}, 3},
        {"mskAmt6", box("6"), "(6) Foreign tax paid  ........................",
         "Enter the amount of any foreign tax withheld and paid on interest. Report amount in U.S. Dollars.", {}, 3},
        {"MaskEdBox1", box("7"), "(7) Name of foreign country or US possession  ....................",
         "Enter the name of the foreign country or US possession to which the withheld tax applies", {}, 4},
        {"mskAmt8", box("8"), "(8) Tax-exempt interest ...................",
         "Enter the amount of tax-exempt interest, if applicable.", {}, 4},
        {"mskAmt9", box("9"), "(9) Specified private activity bond interest ..........................",
         "Enter the amount of specified private activity bond interest, if applicable. See IRS instructions.", {}, 5},
        {"mskAmt10", box("10"), "(10) Market discount ......................",
         "Enter the amount of Market discount for the security, if applicable.", {}, 5},
        {"mskAmt11", box("11"), "(11) Bond premium:", "Enter the amount of Bond premium for the security, if applicable.",
         {}, 6},
        {"mskAmt12", box("12"), "(12) Bond prem. - Treasury obligations:",
         "Enter the amount of Bond premium on Treasury obligations, if applicable.", {}, 6},
        {"mskAmt13", box("13"), "13) Tax-exempt bond premium....",
         "If applicable, enter the tax-exempt bond premium. Otherwise, enter 0.00.", {}, 6},
        {"MaskEdBox3", box("14"), "(14) CUSIP no:",
         "If applicable, enter the CUSIP No. of the tax exempt or tax credit bond.", {}, 7},
        {"MaskEdBox4", box("15-16"), "(15 - 16) ST\\Payer`s ST ID no:",
         "If applicable, enter the taxing state and taxing state's identification number of the payer. If not "
         "applicable, leave blank.",
         {}, 7},
        {"mskStateTaxWH", box("17"), "(17) State inc tax w/h...",
         "Enter the amount of state income tax withheld, if applicable.", {}, 7},
        {"MaskEdBox2", "PayerAcct", "Account number (optional)  ........",
         "Enter the optional Payer's account number for this Payee.", {}, 8},
    };
    // The account entry is the one entry bound by column name, PayerAcct, because the account
    // number is not a numbered box. The print table reads the same column.
    c.accountControl = QStringLiteral("MaskEdBox2");
    // This control holds boxes 15 and 16 as one value, state letters first. The print side cuts it
    // after two characters, so "CT123456789" prints "CT" and "123456789"; putting the number first
    // would break that split.
    c.stateControl = QStringLiteral("MaskEdBox4");
    c.checkCaption = QStringLiteral("Check if this is a Corrected Return  ...");
    c.checkToolTip = QStringLiteral("Check this box if this is a corrected return. Otherwise leave blank");
    // Same number as ends the account entry above, the highest in the field list.
    c.checkRow = 8;
    // Must name a control from the field list; this is the box 1 entry.
    c.firstField = QStringLiteral("mskAmt1");
    c.editDisablesClose = true;
    c.saveFailedText = QStringLiteral("Unable to save the record. Process being aborted.");
    // A chosen subset, not a copy of the field list: 13 of the 17 controls, without those of boxes
    // 10 to 13. A control added to the list above does not join this one by itself.
    c.zoomEmptyFields = {"mskAmt1", "mskAmt2", "mskAmt3", "mskAmt4", "mskAmt5", "mskAmt6", "MaskEdBox1",
                         "mskAmt8", "mskAmt9", "MaskEdBox3", "MaskEdBox4", "mskStateTaxWH", "MaskEdBox2"};
    return c;
}

}  // namespace tw::f1099
