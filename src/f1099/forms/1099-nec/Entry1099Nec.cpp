// Form 1099-NEC, nonemployee compensation (form type code "E").
#include "f1099/forms/1099-nec/Form1099Nec.h"
#include "f1099/entry/AmountScreen.h"
#include "f1099/entry/AmountScreens.h"

namespace tw::f1099 {

using form1099nec::box;

// Builds the settings of the form's amount screen and returns them by value; no record is read or
// written here. The field table ties each control name to a record column, mostly through box(),
// so that column names stay in the box map. The settings after the table refer to controls by the
// same names, so a renamed control must be changed in every list that holds it.
AmountScreenConfig form1099nec::amountScreen() {
    AmountScreenConfig c;
    c.caption = QStringLiteral("Payee's Details Form 1099-NEC");
    c.movable = true;
    c.navigatorCaption = QStringLiteral("1099-NEC Dollars");
    c.printCaption = QStringLiteral("    &Print 1099-Nec");
    // Rows are shared on purpose: state tax, state id and state income all stand on row 5.
    c.fields = {
        {"mskAmt1", box("1"), "(1) Nonemployee compensation......:",
         "Enter the amount of nonemployee compensation applicable to box 1.", {}, 1},
        // Direct sales: only "N" or "Y" lead on to box 4.
        {"MaskEdBox3", box("2"), "(2) Direct Sales Indicator Y/N.........:", {}, {}, 2, false, false,
         choiceGate({QStringLiteral("N"), QStringLiteral("Y")})},
        // Reserved boxes: shown as the record holds them, never written.
        {"sicrEdit2", box.hidden("Amt_2"), {}, "Reserved for future use.", {}, 2, true, true},
        {"sicrEdit3", box("3"), "(3) Reserved for future use..............:", "Reserved for future use.", {}, 3,
         false, true},
        {"sicrEdit4", box("4"), "(4) Federal income tax withheld........:",
         "Enter the amount of Federal income tax withheld, if applicable.", {}, 4},
        {"sicrEdit10", box("5"), "(5) State tax w/h :",
         "Enter the amount of state income tax withheld, if applicable.", {}, 5},
        {"MaskEdBox2", box("6"), "(6) ST / Payer's state ID :",
         "Enter the Payer's State code and state ID #. Ex: CT 123456789", {}, 5},
        {"mskAmt_12", box("7"), "(7) State income:", "Enter the amount of State Income, if applicable.", {}, 5},
        {"MaskEdBox1", "PayerAcct", "Account Number (optional):",
         "Enter the optional Payer's account number for this Payee.", {}, 6},
    };
    // Must be the name of the table's PayerAcct control, as stateControl must be that of box 6.
    c.accountControl = QStringLiteral("MaskEdBox1");
    c.stateControl = QStringLiteral("MaskEdBox2");
    c.checkCaption = QStringLiteral("Check if this is a  Corrected Return  ..........");
    c.checkToolTip = QStringLiteral("Check this box if this is a corrected return. Otherwise leave blank");
    c.checkRow = 6;
    c.checkLeavesWindowColor = true;
    c.firstField = QStringLiteral("mskAmt1");
    // The reserved controls sicrEdit2 and sicrEdit3 are left out. Check1 is the corrected-return
    // check box, which has no row in the field table.
    c.addEnableList = {"mskAmt1", "sicrEdit4", "MaskEdBox3", "sicrEdit10", "MaskEdBox2", "MaskEdBox1", "Check1",
                       "mskAmt_12"};
    // Unlike the list above, this one does include the two reserved controls.
    c.zoomEmptyFields = {"mskAmt1", "sicrEdit3", "sicrEdit4", "sicrEdit10", "MaskEdBox2", "mskAmt_12",
                         "MaskEdBox1", "sicrEdit2"};
    return c;
}

}  // namespace tw::f1099
