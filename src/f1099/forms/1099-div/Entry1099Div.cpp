// Form 1099-DIV, dividends and distributions (form type code "1").
#include "f1099/forms/1099-div/Form1099Div.h"
#include "f1099/entry/AmountScreens.h"

namespace tw::f1099 {

AmountScreenConfig form1099div::amountScreen() {
    AmountScreenConfig c;
    c.caption = QStringLiteral("Form 1099-Div Details");
    c.navigatorCaption = QStringLiteral("1099-Div Dollars");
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
        {"mskAmt1", "Amt_1", "(1a) Ordinary dividends  ...............................",
         "Enter the amount of ordinary dividends for this payee.", {}, 1},
        {"mskAmt2", "Amt_2", "(1b) Qualified dividends...............................",
         "Enter the amount of Qualified dividends, if applicable.", {}, 2},
        {"mskAmt3", "Amt_3", "(2a) Total capital gain distribution  ..............",
         "Enter the amount of Total capital gain distribution, if applicable.", {}, 3},
        {"mskAmt6", "Amt_6", "(2b) Unrecaptured section 1250 gain..........",
         "Enter the amount of Post-May 5 capital gain distribution, if applicable.", {}, 4},
        {"mskAmt7", "Amt_7", "(2c) Section 1202 gain.................................",
         "Enter the amount of Section 1202 gain, if applicable..", {}, 5},
        {"mskAmt8", "Amt_8", "(2d) Collectibles (28%) gain............................",
         "Enter the amount of Collectibles (28%) gain, if applicable .", {}, 6},
        {"mskAmt4", "Amt_17", "(2e) Section 897 ordinary dividends..............",
         "Enter the amount of Section 897 ordinary dividends, if applicable.", {}, 7},
        {"mskAmt17", "Amt_18", "(2f) Section 897 capital gain.........................",
         "Enter the amount of Section 897 capital gain, if applicable.", {}, 8},
        {"mskAmt9", "Amt_9", "(3) Nondividend distributions.......................",
         "Enter the amount of Nondividend distributions, if applicable.", {}, 9},
        {"mskAmt10", "Amt_10", "(4) Federal income tax withheld  .....................",
         "Enter the amount of Federal income tax withheld, if applicable.", {}, 1},
        {"mskamt5", "Amt_5", "(5) Section 199A dividends .............................",
         "Enter the amount of Section 199A dividends, if applicable.", {}, 2},
        {"mskAmt11", "Amt_11", "(6) Investment expenses  ...............................",
         "Enter the amount of Investment expenses, if applicable.", {}, 3},
        {"mskAmt12", "Amt_12", "(7) Foreign taxes paid  ....................................",
         "Enter the amount of Foreign taxes paid, if applicable. Report in U.S. dollars.", {}, 4},
        {"MaskEdBox1", "For_Ctry", "(8) Name of foreign country or US possession  ",
         "Enter the name of the foreign country or US possession to which the withheld tax foreign tax applies", {},
         5},
        {"mskAmt13", "Amt_13", "(9) Cash liquidation distributions  ....................",
         "Enter the amount of Cash liquidation distributions, if applicable.", {}, 6},
        {"mskAmt14", "Amt_14", "(10) Noncash liquidation distributions .............",
         "Enter the amount of Noncash liquidation distributions, if applicable. Show at Fair Market Value.", {}, 7},
        {"mskAmt15", "Amt_15", "(12) Exempt-interest dividends ......................",
         "Enter the amount of exempt-interest dividends, if applicable.", {}, 8},
        {"mskAmt16", "Amt_16", "(13) Specified private activity",
         "Enter the amount of Specified private activity bond interest dividends, if applicable.", {}, 10, false,
         false, {}, "bond interest dividends........"},
        {"MaskEdBox2", "St_Idnum", "(14 - 15) STate/Payer`s State ID..........................", {}, {}, 10},
        {"mskStateTaxWH", "StateTaxWH", "(16) State tax withheld ..........",
         "Enter the amount of state income tax withheld, if applicable.", {}, 10},
        {"mskPayerAcct", "PayerAcct", "Account number ........", {}, {}, 11},
    };
    c.accountControl = QStringLiteral("mskPayerAcct");
    c.stateControl = QStringLiteral("MaskEdBox2");
    c.checkCaption = QStringLiteral("Check if this is a Corrected Return  ");
    c.checkToolTip = QStringLiteral("Check this box if this return is a Corrected Return. Otherwise leave blank");
    c.checkRow = 11;
    c.firstField = QStringLiteral("mskAmt1");
    c.addClearsCheck = true;
    c.editDisablesClose = true;
    c.saveFailedText = QStringLiteral("Unable to save the record. Record Add or Edit process aborted.");
    c.zoomEmptyFields = {"mskAmt1", "mskAmt2", "mskAmt3", "mskAmt6", "mskAmt7", "mskAmt8", "mskAmt9", "mskAmt10",
                         "mskAmt11", "mskAmt12", "MaskEdBox1", "mskAmt13", "mskAmt14", "mskAmt15", "mskAmt16",
                         "MaskEdBox2", "mskStateTaxWH", "mskPayerAcct"};
    return c;
}

const AmountScreenConfig& form1099DivConfig() { return amountScreenConfigOf(formTypeOf(form1099div::place)); }

}  // namespace tw::f1099
