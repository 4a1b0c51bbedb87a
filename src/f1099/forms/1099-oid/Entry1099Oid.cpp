// Form 1099-OID, original issue discount (form type code "D"). Column
// numbers do not follow box numbers: box 5 is Amt_10, box 10 is Amt_5.
#include "f1099/forms/1099-oid/Form1099Oid.h"
#include "f1099/entry/AmountScreens.h"

namespace tw::f1099 {

using form1099oid::box;

// Fills in the settings of the form's amount screen, from captions and tool tips to the field
// table, and returns them by value. The table ties each control to the column of a box, and the
// control names it introduces are the keys for all that follows: the special controls, the first
// field, the enable list, the chain and the zoom list. Neither control numbers nor column numbers
// can be read as box numbers, so a change has to start from the box() call in the table.
AmountScreenConfig form1099oid::amountScreen() {
    AmountScreenConfig c;
    c.caption = QStringLiteral("Form 1099-OID Details");
    // A maximized window cannot be dragged, so this goes together with the movable setting below.
    c.maximized = false;
    c.movable = true;
    c.navigatorCaption = QStringLiteral("1099-OID Dollars");
    c.printCaption = QStringLiteral("   &Print 1099-OID");
    c.addToolTip = QStringLiteral("Click to add a new 1099-OID dollar detail record for this Payee");
    c.deleteToolTip = QStringLiteral("Click to delete the currently displayed record for this Payee");
    c.editToolTip = QStringLiteral("Click to edit the currently displayed record for this Payee");
    c.printToolTip = QStringLiteral("Click to print the current Form 1099-OID for this Payee");
    c.saveToolTip =
        QStringLiteral("Click to save the current record after adding or editing the information for this Payee");
    c.payerTaxIdLabel = QStringLiteral("Tax ID No:");
    c.payerNoLabel = QStringLiteral(" Payer No:");
    c.payeeLabel = QStringLiteral("Payee:");
    c.payeeTaxIdLabel = QStringLiteral("Tax ID No:");
    // Go by box(), not by the digits in a control's name: mskAmt10 edits box 6, mskAmt6 box 8,
    // mskAmt7 box 9, mskAmt12 box 10 and mskAmt13 box 11. Boxes 12 and 13 share one control, which
    // takes the two-character state code followed by the state id.
    c.fields = {
        {"mskAmt1", box("1"), "(1) Original issue discount for the year.......................................",
         "Enter the amount of OID for the current year.", {}, 1},
        {"mskAmt2", box("2"), "(2) Other periodic interest .........................................................",
         "Enter the amount of other periodic interest, if applicable.", {}, 2},
        {"mskAmt3", box("3"), "(3) Early withdrawal penalty .....................................................",
         "Enter the amount of early withdrawal penalty, if applicable.", {}, 3},
        {"mskAmt4", box("4"), "(4) Federal income tax withheld  ................................................",
         "Enter the amount of Federal Income Tax withheld", {}, 4},
        {"mskAmt5", box("5"), "(5) Market Discount..................",
         "Enter the amount of market discount for a covered security, if applicable.", {}, 5},
        {"mskAmt10", box("6"), "(6) Acquisition premium.........................",
         "For a covered security, enter the amount of acquisition premium, if applicable.", {}, 5},
        {"MaskEdBox1", box("7"), "(7) Description  ...",
         "Enter the CUSIP number or other description of the obligation.", {}, 6},
        {"mskAmt6", box("8"), "(8) OID on U.S. Treas. obligations  ..",
         "Enter the amount of OID on US Treasury obligations, if applicable.", {}, 6},
        {"mskAmt7", box("9"), "(9) Investment expenses  ..",
         "Enter the amount of investment expenses for a single-class REMIC.", {}, 7},
        {"mskAmt12", box("10"), "(10) Bond premium.", "Enter the amount of Bond premium, if applicable.", {}, 7},
        {"mskAmt13", box("11"), "(11) Tax exempt OID.", "Enter the amount of tax exempt OID, if applicable.", {}, 7},
        {"MaskEdBox3", box("12-13"), "(12 -13) STate/STate ID No.",
         "Enter the two character STate code and state tax id number.", {}, 8},
        {"mskStateTaxWH", box("14"), "(14) State tax withheld.....................",
         "Enter the amount of state income tax withheld, if applicable.", {}, 8},
        {"MaskEdBox2", "PayerAcct", "Account number .........................",
         "Enter the optional Payer's account number for this Payee.", {}, 9},
    };
    // Not the same control as on the 1099-NEC screen, where MaskEdBox1 holds the account number
    // and MaskEdBox2 the state id. Here MaskEdBox1 is the description of box 7, so these two
    // settings cannot be carried over from one form to the other.
    c.accountControl = QStringLiteral("MaskEdBox2");
    c.stateControl = QStringLiteral("MaskEdBox3");
    c.checkCaption = QStringLiteral("Check if this is a Corrected Return  ...");
    c.checkToolTip = QStringLiteral("Check this box if this is a corrected return. Otherwise leave blank");
    // Row 9 is also the row of the account number, the table's last field.
    c.checkRow = 9;
    c.firstField = QStringLiteral("mskAmt1");
    // Boxes 5 and 6 are enabled at design and nothing disables them.
    c.addEnableList = {"mskAmt1",  "mskAmt2",  "mskAmt3",    "mskAmt4",    "mskAmt6",    "mskAmt7",       "mskAmt12",
                       "mskAmt13", "MaskEdBox1", "MaskEdBox2", "MaskEdBox3", "mskStateTaxWH", "Check1"};
    // Follows the order of the field table, and so the box order, with the check box added at the
    // end. Control numbers therefore jump: mskAmt5, mskAmt10, MaskEdBox1, then mskAmt6. A field
    // added to the table needs its place here as well. Unlike the enable list, the chain includes
    // mskAmt5 and mskAmt10.
    c.chain = {"mskAmt1",  "mskAmt2",  "mskAmt3",  "mskAmt4",    "mskAmt5",       "mskAmt10",   "MaskEdBox1", "mskAmt6",
               "mskAmt7",  "mskAmt12", "mskAmt13", "MaskEdBox3", "mskStateTaxWH", "MaskEdBox2", "Check1"};
    // Check1 closes the chain, so there is no further control for it to lead to.
    c.checkEnter = CheckEnter::Stay;
    c.saveFailedText = QStringLiteral("Unable to save the record. Process being aborted.");
    c.zoomFocusesClose = true;
    // Holds the table's controls except mskAmt5 and mskAmt10, the same two that the enable list
    // leaves out.
    c.zoomEmptyFields = {"mskAmt1", "mskAmt2", "mskAmt3", "mskAmt4", "MaskEdBox1", "mskAmt6", "mskAmt7",
                         "mskAmt12", "mskAmt13", "MaskEdBox3", "mskStateTaxWH", "MaskEdBox2"};
    return c;
}

}  // namespace tw::f1099
