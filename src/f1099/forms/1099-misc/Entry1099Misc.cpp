// Form 1099-MISC, miscellaneous information (form type code "A").
#include "f1099/forms/1099-misc/Form1099Misc.h"
#include "f1099/entry/AmountScreens.h"

namespace tw::f1099 {

using form1099misc::box;

// Describes the data entry screen for the 1099-MISC boxes: its texts, then one entry per control
// with its column, caption, tooltip and position, then settings that pick out some controls by
// name. Columns come from the form's box map by box number, except for the account number and two
// hidden columns. Control names are no guide to box numbers: "sicrEdit12" holds box 10,
// "sicrEdit10" box 16 and "mskAmt_12" box 18. When changing a box, follow its box() argument, and
// keep the later name lists in step with the entries.
AmountScreenConfig form1099misc::amountScreen() {
    AmountScreenConfig c;
    c.caption = QStringLiteral("Payee's Details Form 1099-Misc ");
    c.navigatorCaption = QStringLiteral("1099-Misc Dollars");
    c.printCaption = QStringLiteral("    &Print 1099-Misc");
    c.addToolTip = QStringLiteral("Click to add a new 1099-Misc dollar record for this payee.");
    c.deleteToolTip = QStringLiteral("Click to delete this 1099-Misc dollar record for this Payee");
    c.editToolTip = QStringLiteral("Click to edit this 1099-Misc dollar record for this Payee");
    c.printToolTip = QStringLiteral("Click to print the currently displayed 1099-Misc dollar record for this Payee");
    // Entries run in box order, and their position number rises from 1 to 9 without going back.
    // Several entries may share a number: 8 is used by boxes 16, 17 and 18. The last two entries
    // take their column through box.hidden, have no caption and end in true.
    c.fields = {
        {"mskAmt1", box("1"), "(1) Rents .............:", "Enter the amount of Rents applicable to box 1.", {}, 1},
        {"sicrEdit2", box("2"), "(2) Royalties.........:", "Enter the amount of Royalties paid to this payee.", {}, 1},
        {"sicrEdit3", box("3"), "(3) Other income....:", "Enter the amount of Other income in box 3, if applicable.", {}, 2},
        {"sicrEdit4", box("4"), "(4) Fed. income tax withheld..:",
         "Enter the amount of Federal income tax withheld, if applicable.", {}, 2},
        {"sicrEdit5", box("5"), "(5) Fishing boat proceeds..:",
         "Enter the amount of fishing boat proceeds in box 5, if applicable.", {}, 3},
        {"sicrEdit6", box("6"), "(6) Medical/health care..:",
         "Enter the amount of medical/health care payments, if applicable.", {}, 3},
        {"MaskEdBox5", box("7"), "(7) Direct Sales Indicator Y/N:", "Y = Direct Sales Indicator,  N = Not Applicable",
         {}, 4},
        {"sicrEdit8", box("8"), "(8) Substitute payments in lieu of div/int...:",
         "Enter the amount of substitute payments in lieu of dividends or interest.", {}, 4},
        {"sicrEdit9", box("9"), "(9) Crop Insurance Proceeds...............",
         "Enter the amount of Crop Insurance proceeds paid, if applicable.", {}, 5},
        {"sicrEdit12", box("10"), "(10) Gross proceeds paid to an attorney:",
         "Enter the amount of Gross proceeds paid to an attorney, if applicable.", {}, 5},
        {"fpCurrency1", box("11"), "(11) Fish purchased for resale..............",
         "Enter the amount of fish purchased for resale, if applicable.", {}, 6},
        {"mskAmt_15a", box("12"), "(12) Section 409A deferrals....................:",
         "Enter the amount of Section 409A Deferral, if applicable.", {}, 6},
        {"sicrEdit11", box("14"), "(14)  Excess Golden Parachute payment",
         "Enter the amount of Excess Golden Parachute payment, if applicable. ", {}, 7},
        {"mskAmt_15b", box("15"), "(15) Nonqualified deferred compensation:",
         "Enter the amount of Nonqualified Deferred Compensation, if applicable.", {}, 7},
        {"sicrEdit10", box("16"), "(16) State tax w/h :",
         "Enter the amount of state income tax withheld, if applicable.", {}, 8},
        {"MaskEdBox2", box("17"), "(17) ST / Payer's state ID :",
         "Enter the Payer's State code and state ID #. Ex: CT 123456789", {}, 8},
        {"mskAmt_12", box("18"), "(18) State income:", "Enter the amount of State Income in box 18, if applicable.",
         {}, 8},
        {"MaskEdBox1", "PayerAcct", "Account Number (optional)",
         "Enter the optional Payer's account number for this Payee.", {}, 9},
        // Kept as their columns hold them; the print forms read Amt_7.
        {"sicrEdit7", box.hidden("Amt_7"), {}, "Enter the amount of nonemployee compensation in box 7, if applicable.", {}, 9,
         true},
        {"MaskEdBox3", box.hidden("For_Ctry"), {}, {}, {}, 9, true},
    };
    // Control names carry no shared meaning between forms. Here "MaskEdBox1" is the account
    // number, while on the 1099-INT screen that name is box 7 and the account number is
    // "MaskEdBox2". Copying these two settings from one form to another would point them at the
    // wrong inputs.
    c.accountControl = QStringLiteral("MaskEdBox1");
    // The box 17 control, which takes the state code and the payer's state number together, as its
    // tooltip shows with "CT 123456789".
    c.stateControl = QStringLiteral("MaskEdBox2");
    c.checkCaption = QStringLiteral("Check if this is a  Corrected Return  ......................");
    c.checkToolTip = QStringLiteral("Check this box if this is a corrected return. Otherwise leave blank");
    // Matches the position number of the account entry and the two hidden entries, the last one
    // used in the field list.
    c.checkRow = 9;
    c.firstField = QStringLiteral("mskAmt1");
    // Names all 20 controls of the field list in the same order, including the two hidden ones. A
    // renamed control has to be changed here as well, since nothing in this function links the two
    // lists.
    c.zoomEmptyFields = {"mskAmt1", "sicrEdit2", "sicrEdit3", "sicrEdit4", "sicrEdit5", "sicrEdit6", "MaskEdBox5",
                         "sicrEdit8", "sicrEdit9", "sicrEdit12", "fpCurrency1", "mskAmt_15a", "sicrEdit11",
                         "mskAmt_15b", "sicrEdit10", "MaskEdBox2", "mskAmt_12", "MaskEdBox1", "sicrEdit7",
                         "MaskEdBox3"};
    return c;
}

}  // namespace tw::f1099
