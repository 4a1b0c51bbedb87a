// Form 1099-S, proceeds from real estate transactions (form type code "S").
#include "f1099/forms/1099-s/Form1099S.h"
#include "f1099/entry/AmountRules.h"
#include "f1099/entry/AmountScreen.h"
#include "f1099/entry/AmountScreens.h"

namespace tw::f1099 {

using form1099s::box;

// Fills the configuration of the 1099-S amount screen: its texts, one entry per input field and
// the switches that steer adding, saving and closing. Box fields get their column through the box
// map, so the box number written here decides which column is read and written, while the account
// number names PayerAcct directly. Later settings refer back to fields by control name, so
// renaming a control means changing those names too. Control names do not follow box numbers:
// mskAmt5, for instance, is box 6.
AmountScreenConfig form1099s::amountScreen() {
    AmountScreenConfig c;
    c.caption = QStringLiteral("Form 1099-S Data Entry");
    c.maximized = true;
    c.movable = true;
    c.navigatorCaption = QStringLiteral("1099-S Dollars");
    c.printCaption = QStringLiteral("&Print 1099-S");
    // No command button has a tool tip of its own.
    c.saveToolTip.clear();
    c.closeToolTip.clear();
    c.payeeLabel = QStringLiteral("Payee:");
    c.payeeTaxIdLabel = QStringLiteral("TaxId No:");
    // One gate is shared by boxes 4 and 5, the two questions answered with Y or N.
    const auto yesNo = choiceGate({"Y", "N"});
    c.fields = {
        {"fpDateTime1", box("1"), "1) Date of closing   MM/DD/YYYY ..........", "Enter the date of closing.", {},
         1},
        {"mskAmt2", box("2"), "2) Gross proceeds ..........",
         "Enter the amount of Gross proceeds from the real estate transaction, generally the sales price.", {}, 2},
        {"MaskEdBox2", box("3"), "3) Address or legal description ..........",
         "Enter the address or legal description of the property transferred . The / indicates the break point "
         "for printing on 2 lines.",
         {}, 3},
        // Box 4 is DSC_1 and box 5 DSC_2, whatever their control names.
        {"MaskEdBox3", box("4"), "4) Transferor received or will receive property or services as",
         "Enter Y if Yes, or N if No.", {}, 4, false, false, yesNo,
         "    part of the consideration,   Y/N ..........", {}, {}},
        {"MaskEdBox1", box("5"),
         "5) Is the Transferor a foreign person (nonresident alien, foreign partnership, foreign estate,", {}, {}, 5,
         false, false, yesNo, "or foreign trust? Y/N ..........", {}, {}},
        {"mskAmt5", box("6"), "6) Buyer's part of real estate tax ..........",
         "Enter the amount of real estate tax charged to the buyer at settlement.", {}, 6},
        {"MaskEdBox4", "PayerAcct", "Account number (optional) ..........",
         "Enter the optional Payer's account number for this payee.", {}, 7},
    };
    c.accountControl = QStringLiteral("MaskEdBox4");
    c.checkCaption = QStringLiteral("Check if this is a corrected return  -->");
    // Matches the 7 given to the account number, the last field above.
    c.checkRow = 7;
    c.firstField = QStringLiteral("fpDateTime1");
    c.addClearsCheck = true;
    // The lambda captures nothing and works on the screen it is handed, so it can be kept and
    // called after this function has returned.
    c.afterLoad = [](AmountScreen& s) { keepFocusOnInvalidDate(s, QStringLiteral("fpDateTime1")); };
    c.checkEnter = CheckEnter::MessageClose;
    c.saveFailedText = QStringLiteral("Unable to save record. Add or Edit process being cancelled.");
    c.discardBeforeSaveFailedMessage = true;
    // Names the seven controls of c.fields in the same order.
    c.zoomEmptyFields = {"fpDateTime1", "mskAmt2", "MaskEdBox2", "MaskEdBox3", "MaskEdBox1", "mskAmt5",
                         "MaskEdBox4"};
    return c;
}

}  // namespace tw::f1099
