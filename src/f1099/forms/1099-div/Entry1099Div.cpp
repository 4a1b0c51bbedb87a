// Form 1099-DIV, dividends and distributions (form type code "1").
#include "f1099/forms/1099-div/Form1099Div.h"
#include "f1099/entry/AmountScreens.h"

namespace tw::f1099 {

using form1099div::box;

// Builds the layout of the dividend dollar screen as plain data: captions and tooltips first, then
// the field table, then settings that refer back to fields of that table by control name. The
// table ties each control to a database column, for the boxes by asking box() for it, so a column
// change in the box map reaches this screen without an edit here. Nothing is read or saved in this
// function; the header's FormPlace holds its address, through which the screen is reached.
AmountScreenConfig form1099div::amountScreen() {
    // Whatever is not assigned below keeps the default of AmountScreenConfig. The window settings
    // maximized and movable, for example, are left at their defaults here, while the 1099-G screen
    // sets both.
    AmountScreenConfig c;
    c.caption = QStringLiteral("Form 1099-Div Details");
    c.navigatorCaption = QStringLiteral("1099-Div Dollars");
    // The ampersand makes P the keyboard mnemonic of the button, and the blanks around the words
    // are part of the caption.
    c.printCaption = QStringLiteral("    &Print     1099-Div");
    c.addToolTip = QStringLiteral("Click to add a new 1099-Div dollar record for this Payee");
    c.deleteToolTip = QStringLiteral("Click to delete the currently displayed 1099-Div dollar record for this Payee");
    c.editToolTip = QStringLiteral("Click to edit the currently displayed 1099-Div dollar record for this Payee");
    c.printToolTip = QStringLiteral("Click to print the currently displayed 1099-Div dollar record for this Payee");
    c.saveToolTip = QStringLiteral("Click to save the current record after adding or editing it");
    c.payerTaxIdLabel = QStringLiteral("Tax ID No:");
    c.payeeLabel = QStringLiteral("Payee:");
    c.payeeTaxIdLabel = QStringLiteral("Tax ID No:");
    // In the order of the field-entry chain: down the left column (1a to
    // 3), down the right one (4 to 12), then the two bottom rows. Box 4 is
    // kept in Amt_10; Amt_4 has no field and stays 0.
    c.fields = {
        {"mskAmt1", box("1a"), "(1a) Ordinary dividends  ...............................",
         "Enter the amount of ordinary dividends for this payee.", {}, 1},
        {"mskAmt2", box("1b"), "(1b) Qualified dividends...............................",
         "Enter the amount of Qualified dividends, if applicable.", {}, 2},
        {"mskAmt3", box("2a"), "(2a) Total capital gain distribution  ..............",
         "Enter the amount of Total capital gain distribution, if applicable.", {}, 3},
        {"mskAmt6", box("2b"), "(2b) Unrecaptured section 1250 gain..........",
         "Enter the amount of Post-May 5 capital gain distribution, if applicable.", {}, 4},
        {"mskAmt7", box("2c"), "(2c) Section 1202 gain.................................",
         "Enter the amount of Section 1202 gain, if applicable..", {}, 5},
        {"mskAmt8", box("2d"), "(2d) Collectibles (28%) gain............................",
         "Enter the amount of Collectibles (28%) gain, if applicable .", {}, 6},
        {"mskAmt4", box("2e"), "(2e) Section 897 ordinary dividends..............",
         "Enter the amount of Section 897 ordinary dividends, if applicable.", {}, 7},
        {"mskAmt17", box("2f"), "(2f) Section 897 capital gain.........................",
         "Enter the amount of Section 897 capital gain, if applicable.", {}, 8},
        {"mskAmt9", box("3"), "(3) Nondividend distributions.......................",
         "Enter the amount of Nondividend distributions, if applicable.", {}, 9},
        {"mskAmt10", box("4"), "(4) Federal income tax withheld  .....................",
         "Enter the amount of Federal income tax withheld, if applicable.", {}, 1},
        {"mskamt5", box("5"), "(5) Section 199A dividends .............................",
         "Enter the amount of Section 199A dividends, if applicable.", {}, 2},
        {"mskAmt11", box("6"), "(6) Investment expenses  ...............................",
         "Enter the amount of Investment expenses, if applicable.", {}, 3},
        {"mskAmt12", box("7"), "(7) Foreign taxes paid  ....................................",
         "Enter the amount of Foreign taxes paid, if applicable. Report in U.S. dollars.", {}, 4},
        {"MaskEdBox1", box("8"), "(8) Name of foreign country or US possession  ",
         "Enter the name of the foreign country or US possession to which the withheld tax foreign tax applies", {},
         5},
        {"mskAmt13", box("9"), "(9) Cash liquidation distributions  ....................",
         "Enter the amount of Cash liquidation distributions, if applicable.", {}, 6},
        {"mskAmt14", box("10"), "(10) Noncash liquidation distributions .............",
         "Enter the amount of Noncash liquidation distributions, if applicable. Show at Fair Market Value.", {}, 7},
        {"mskAmt15", box("12"), "(12) Exempt-interest dividends ......................",
         "Enter the amount of exempt-interest dividends, if applicable.", {}, 8},
        {"mskAmt16", box("13"), "(13) Specified private activity",
         "Enter the amount of Specified private activity bond interest dividends, if applicable.", {}, 10, false,
         false, {}, "bond interest dividends........"},
        {"MaskEdBox2", box("14-15"), "(14 - 15) STate/Payer`s State ID..........................", {}, {}, 10},
        {"mskStateTaxWH", box("16"), "(16) State tax withheld ..........",
         "Enter the amount of state income tax withheld, if applicable.", {}, 10},
        {"mskPayerAcct", "PayerAcct", "Account number ........", {}, {}, 11},
    };
    // Must repeat the control name in the last row of the table exactly. That row names its
    // column, PayerAcct, directly because the account number has no box number and so no entry in
    // the box map.
    c.accountControl = QStringLiteral("mskPayerAcct");
    // MaskEdBox2 is the control of boxes 14-15, whose column St_Idnum holds the state letters and
    // the payer's state number together. The same control name stands for box 8 on the 1099-G
    // screen, so this setting cannot be copied from one form to another.
    c.stateControl = QStringLiteral("MaskEdBox2");
    c.checkCaption = QStringLiteral("Check if this is a Corrected Return  ");
    c.checkToolTip = QStringLiteral("Check this box if this return is a Corrected Return. Otherwise leave blank");
    // Row 11 is also the row of the account number, the last one in the table, so the check box
    // shares that line. A row added below boxes 13 to 16 means moving both.
    c.checkRow = 11;
    // Names the first entry of the field chain, box 1a; if the table is reordered, this has to
    // follow.
    c.firstField = QStringLiteral("mskAmt1");
    // A new record starts with the corrected-return check cleared, so the mark of the record shown
    // before does not carry over to it.
    c.addClearsCheck = true;
    c.editDisablesClose = true;
    c.saveFailedText = QStringLiteral("Unable to save the record. Record Add or Edit process aborted.");
    // These are control names, not columns or box numbers, and the digits in them can mislead:
    // mskAmt4 is box 2e, kept in Amt_17, and mskAmt17 is box 2f, kept in Amt_18. Look a name up in
    // the table above before changing the list.
    c.zoomEmptyFields = {"mskAmt1", "mskAmt2", "mskAmt3", "mskAmt6", "mskAmt7", "mskAmt8", "mskAmt9", "mskAmt10",
                         "mskAmt11", "mskAmt12", "MaskEdBox1", "mskAmt13", "mskAmt14", "mskAmt15", "mskAmt16",
                         "MaskEdBox2", "mskStateTaxWH", "mskPayerAcct"};
    return c;
}

}  // namespace tw::f1099
