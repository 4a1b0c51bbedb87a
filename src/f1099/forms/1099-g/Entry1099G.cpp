// Form 1099-G, certain government payments (form type code "F"). Box 11,
// the state income tax withheld, is kept in Amt_11.
#include "f1099/forms/1099-g/Form1099G.h"
#include "f1099/entry/AmountRules.h"
#include "f1099/entry/AmountScreens.h"

namespace tw::f1099 {

using form1099g::box;

// Describes the 1099-G dollar screen as data: window settings and captions, the table that ties
// each control to its column, and then lists and behavior settings that name controls of that
// table. The control names are plain strings, so renaming one in the table means renaming it in
// each setting below that uses it. Nothing is loaded or stored here.
AmountScreenConfig form1099g::amountScreen() {
    AmountScreenConfig c;
    c.caption = QStringLiteral("Form 1099-G Data Entry");
    c.maximized = false;
    c.movable = true;
    c.navigatorCaption = QStringLiteral("1099-G Dollars");
    c.navigatorToolTip =
        QStringLiteral("|< = First record,  < = Previous record,  > = Next record,  >| = Last record");
    c.printCaption = QStringLiteral("&Print 1099-G");
    c.addToolTip = QStringLiteral("Click to add a new 1099-G dollar record for this payee.");
    c.deleteToolTip = QStringLiteral("Click to delete the currently displayed 1099-G dollar record for this Payee.");
    c.editToolTip = QStringLiteral("Click to edit the currently displayed 1099-G dollar record for this Payee");
    c.printToolTip = QStringLiteral("Click to print the currently displayed 1099-G dollar record for this Payee");
    c.payerTaxIdLabel = QStringLiteral("Tax Id No:");
    c.payeeLabel = QStringLiteral("Payee:");
    c.payeeTaxIdLabel = QStringLiteral("Tax Id No:");
    // Fields go in box order, mostly two to a row; box 9 has row 5 to itself. Only two carry an
    // input mask: box 3 takes four digits for a year, and box 10 takes the state code, a slash and
    // the state number. Box 8 has a gate instead, for a mark or a blank.
    c.fields = {
        {"mskAmt1", box("1"), "(1) Unemployment compensation ...................: ",
         "Enter the amount of unemployment compensation  paid during the year to this payee/recipient", {}, 1},
        {"mskAmt2", box("2"), "(2) State or local income tax refunds..",
         "Enter the amount of state or local tax refunds, credits or offsets paid during the year to this "
         "payee/recipient.",
         {}, 1},
        {"fpMask_year", box("3"), "(3) Box 2 amount is for tax year ...............:",
         "Enter the year for which the amount in Box 2 pertains. If year is 2018, box 3 can be blank.", "9999", 2},
        {"mskAmt4", box("4"), "(4) Federal income tax withheld.........",
         "Enter the amount of Federal income tax withheld, if applicable.", {}, 2},
        {"mskAmt5", box("5"), "(5)  RTAA payments.....................................",
         "Enter the amount of RTAA payments, if applicable.", {}, 3},
        {"mskAmt6", box("6"), "(6) Taxable grants..............................",
         "Enter the amount of any taxable grants paid  to the payee/recipient, if applicable.", {}, 3},
        {"mskAmt7", box("7"), "(7) Agricultural payments.............................",
         "Enter the amount of agricultural payments paid to this payee/recipient, if applicable.", {}, 4},
        {"MaskEdBox2", box("8"), "(8) If Box 2 is for a trade or business, enter X",
         "Enter X , if amount in box 2 is for a trade or business. Otherwise, enter blank.", {}, 4, false, false,
         markOrBlankGate()},
        {"mskAmt9", box("9"), "(9) Market gain.........................................", {}, {}, 5},
        {"MaskEdBox3", box("10"), "(10) State / State identification no........",
         "Enter the Payer's State code and state ID #. Ex: CT 123456789", ">CC / CCCCCCCCCCCCCCC", 6},
        {"mskAmt11", box("11"), "(11) State income tax withheld.................",
         "Enter the amount of state income tax withheld, if applicable.", {}, 6},
        {"MaskEdBox1", "PayerAcct", "Account Number ......................:",
         "Enter the optional Payer's account number for this Payee/Recipient.", {}, 7},
    };
    // The account number is MaskEdBox1 here, a name that means the foreign country on the 1099-DIV
    // screen.
    c.accountControl = QStringLiteral("MaskEdBox1");
    c.stateControl = QStringLiteral("MaskEdBox3");
    c.checkCaption = QStringLiteral("Check if this is a  Corrected Return  ................................");
    c.checkToolTip = QStringLiteral("Check this box if this is a corrected return. Otherwise leave blank");
    // Puts the check box on the row of the account number, the last row of the table.
    c.checkRow = 7;
    c.firstField = QStringLiteral("mskAmt1");
    // Boxes 10 and 11 are enabled at design and nothing disables them.
    c.addEnableList = {"mskAmt1", "mskAmt2", "fpMask_year", "mskAmt4",    "mskAmt5",   "mskAmt6",
                       "mskAmt7", "mskAmt9", "MaskEdBox1",  "MaskEdBox2", "Check1"};
    c.addClearsCheck = true;
    c.checkEnter = CheckEnter::ToClose;
    // Fixes the order when a save fails: the entry is discarded first and the message comes after
    // it.
    c.discardBeforeSaveFailedMessage = true;
    c.zoomFocusesClose = true;
    // Holds the same ten fields as addEnableList, without Check1; boxes 10 and 11 are in neither
    // list.
    c.zoomEmptyFields = {"mskAmt1", "mskAmt2", "fpMask_year", "mskAmt4", "mskAmt5", "mskAmt6", "mskAmt7",
                         "MaskEdBox2", "mskAmt9", "MaskEdBox1"};
    return c;
}

}  // namespace tw::f1099
