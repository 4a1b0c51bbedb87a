// Form 1099-C, cancellation of debt (form type code "5").
#include "f1099/forms/1099-c/Form1099C.h"
#include "f1099/entry/AmountRules.h"
#include "f1099/entry/AmountScreen.h"
#include "f1099/entry/AmountScreens.h"
#include "platform/ui/Dialogs.h"

namespace tw::f1099 {

using form1099c::box;

namespace {

// Save asks its question only when box 6 holds an identifiable event code:
// the same codes its Enter lets pass.
bool box6Checked(AmountScreen& s) {
    // The value is read back from the control through its name and compared as text, so this check
    // sees what is on the screen, not what is stored in the record.
    if (!isIdentifiableEventCode(s.fieldValue(QStringLiteral("MaskEdBox3")).toString())) {
        ui::MsgBox(QStringLiteral("Enter a valid code in box 6. Please review."), ui::mb::OKOnly,
                   QStringLiteral("Invalid code in Box 6"));
        // Focus returns to box 6 after the message is closed, so the user lands on the entry to
        // correct; the false result then keeps Save from going on to its question.
        s.focusField(QStringLiteral("MaskEdBox3"));
        return false;
    }
    // With a code that passes, focus moves on to box 7, the row after box 6, before Save
    // continues.
    s.focusField(QStringLiteral("mskAmt7"));
    return true;
}

}  // namespace

// Fills in a description of the screen and touches no control itself: the lambdas and box6Checked
// are only stored here and run later, when they are handed the live AmountScreen. Controls are
// tied together by name alone, so renaming one means changing its row in the fields table, the
// lists below, the hooks and box6Checked together.
AmountScreenConfig form1099c::amountScreen() {
    AmountScreenConfig c;
    c.caption = QStringLiteral("Form 1099-C Details");
    c.maximized = false;
    c.movable = true;
    c.navigatorCaption = QStringLiteral("1099-C Dollars");
    c.printCaption = QStringLiteral("&Print 1099-C");
    // No command button has a tool tip of its own.
    c.saveToolTip.clear();
    c.closeToolTip.clear();
    c.payeeLabel = QStringLiteral("Payee:");
    c.payeeTaxIdLabel = QStringLiteral("TaxId No:");
    // Control numbers do not follow box numbers: MaskEdBox2 is box 4, MaskEdBox1 is box 5 and
    // MaskEdBox3 is box 6. The account number has no slot in the form's box map, so its row names
    // the column PayerAcct directly.
    c.fields = {
        {"fpDateTime1", box("1"), "1) Date of identifiable event  MM/DD/YYYY  ...........",
         "Enter the date the debt was canceled.", {}, 1},
        {"mskAmt2", box("2"), "2) Amount of debt canceled   ...................................",
         "Enter the amount of debt canceled.", {}, 2},
        {"mskAmt3", box("3"), "3) Interest if included in box 2  ..................................",
         "Enter the amount of interest if interest is included in box 2.", {}, 3},
        {"MaskEdBox2", box("4"), "4) Debt description   ..................................................",
         "Enter the address or legal description of the property transferred . The / indicates the break point "
         "for printing on 2 lines.",
         {}, 4},
        {"MaskEdBox1", box("5"), "5) Was borrower personally liable for repayment of the debt?  Y/N ",
         "If borrower is personally liable for debt repayment, enter Y. Otherwise, enter N.", {}, 5, false, false,
         choiceGate({"N", "Y"})},
        {"MaskEdBox3", box("6"), "6) Enter Identifiable event code - A, B, C, D, E, F, G, or H............  ",
         "Enter a valid Identifiable event code. Choices are A, B, C, D, E, F, G, H or I. See instructions for "
         "Form 1000-C.",
         {}, 6, false, false, choiceGate({"B", "A", "D", "C", "F", "E", "H", "G"})},
        {"mskAmt7", box("7"), "7) Fair market value of property  ..............................",
         "Enter the fair market value of the property.", {}, 7},
        {"MaskEdBox4", "PayerAcct", "Account number  ............................",
         "Enter the optional Payer's account number for this payee.", {}, 8},
    };
    c.accountControl = QStringLiteral("MaskEdBox4");
    c.checkCaption = QStringLiteral("Check if this is a corrected return  -->");
    c.checkRow = 8;
    c.firstField = QStringLiteral("fpDateTime1");
    // Holds the eight controls of the fields table plus Check1, which has no row there; a field
    // added to the table needs its name added here too.
    c.addEnableList = {"fpDateTime1", "mskAmt2",    "mskAmt3", "MaskEdBox1", "MaskEdBox2",
                       "MaskEdBox3",  "mskAmt7", "MaskEdBox4", "Check1"};
    c.addClearsCheck = true;
    // After the boxes Tab runs the command bar from Add to Close.
    c.afterBuild = [](AmountScreen& s) {
        // The names stand in the order Tab visits them, so moving one changes the keyboard path.
        tabOrder(s, {}, {"cmdAddRecord", "cmdDeleteRecord", "cmdEditRecord", "cmdPrint1099", "cmdSaveRecord", "cmdClose"});
    };
    c.afterLoad = [](AmountScreen& s) {
        keepFocusOnInvalidDate(s, QStringLiteral("fpDateTime1"));
        // Box 3 keeps its colour while it has the focus.
        if (ui::Control* box3 = s.field(QStringLiteral("mskAmt3"))) {
            // Both handlers are dropped as a pair, since either one left in place would still run
            // on a focus change. This replaces whatever they did for box 3, and is skipped if the
            // screen has no such control.
            box3->GotFocus = nullptr;
            box3->LostFocus = nullptr;
        }
    };
    c.checkEnter = CheckEnter::MessageClose;
    c.saveChecks = box6Checked;
    c.saveFailedText = QStringLiteral("Unable to save record. Add or Edit process being cancelled.");
    c.discardBeforeSaveFailedMessage = true;
    // The same eight controls as the fields table, without Check1.
    c.zoomEmptyFields = {"fpDateTime1", "mskAmt2", "mskAmt3", "MaskEdBox2", "MaskEdBox1", "MaskEdBox3", "mskAmt7",
                         "MaskEdBox4"};
    return c;
}

}  // namespace tw::f1099
