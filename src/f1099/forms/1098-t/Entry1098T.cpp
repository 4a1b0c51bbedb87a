// Form 1098-T, tuition statement (form type code "8"). Boxes 2 and 3 are
// reserved on the 2022 form: box 2 is disabled until Add, neither is a Tab
// stop, and Enter in box 1 passes over both.
#include "f1099/forms/1098-t/Form1098T.h"
#include "f1099/entry/AmountRules.h"
#include "f1099/entry/AmountScreen.h"
#include "f1099/entry/AmountScreens.h"

namespace tw::f1099 {

using form1098t::box;

// Fills one configuration and returns it by value. The field table names the controls; the chain,
// the Add list, the empty-Zoom list and the two hooks refer to them again by plain text, so
// renaming a control means changing every list, and the compiler won't notice a mismatch. Check1
// is in the lists but not in the table, because it is a member of the screen itself.
AmountScreenConfig form1098t::amountScreen() {
    AmountScreenConfig c;
    c.caption = QStringLiteral("Form 1098-T Data Entry");
    c.maximized = false;
    c.movable = true;
    c.navigatorCaption = QStringLiteral("1098-T Dollars");
    c.navigatorToolTip =
        QStringLiteral("|< = First record,  < = Previous record,  > = Next record,  >| = Last record");
    c.printCaption = QStringLiteral("&Print 1098-T");
    c.addToolTip = QStringLiteral("Click to add a new 1098-T dollar record for this payee.");
    c.deleteToolTip = QStringLiteral("Click to delete the currently displayed 1098-T dollar record for this Payee.");
    c.editToolTip = QStringLiteral("Click to edit the currently displayed 1098-T dollar record for this Payee");
    c.printToolTip = QStringLiteral("Click to print the currently displayed 1098-T dollar record for this Payee");
    c.payerTaxIdLabel = QStringLiteral("Tax Id No:");
    c.payeeLabel = QStringLiteral("Payee:");
    c.payeeTaxIdLabel = QStringLiteral("Tax Id No:");
    // One gate serves boxes 7, 8 and 9. Text other than "X" turns into a blank and the focus still
    // moves on, whereas the choice gate of box 3 holds the focus until the text fits.
    const auto mark = markGate();
    // Control names follow the Dollars columns, not the box numbers: mskAmt3 is bound to box("4"),
    // which is Amt_3, and mskAmt7 to box("10"), which is Amt_7. PayerAcct is written out because
    // the box map has no slot for it. Box 1 names mskAmt3 as its Enter target; following the chain
    // instead would lead through mskAmt2 to mskDSC_4, whose gate keeps the focus until it reads
    // exactly "Y" or "N".
    c.fields = {
        {"mskAmt1", box("1"), "(1) Payments received for qualified tuition and related expenses....................",
         "Enter the amount of payments received for qualified tuition and related expenses, if applicable.", {}, 1,
         false, false, enterMovesTo(QStringLiteral("mskAmt3"))},
        {"mskAmt2", box("2"),
         "(2) Reserved for future use............................................................................",
         "Reserved for future use.", {}, 2, false, true},
        {"mskDSC_4", box("3"),
         "(3) Reserved for future use............................................................................",
         "Reserved for future use.", {}, 3, false, false, choiceGate({"Y", "N"})},
        {"mskAmt3", box("4"), "(4) Adjustments made for a prior year..............................................................",
         "Enter the amount of adjustments made for a prior year, if applicable.", {}, 4},
        {"mskAmt4", box("5"), "(5) Scholarships or grants................................................................................",
         "Enter the scholarship or grant amount, if applicable.", {}, 5},
        {"mskAmt5", box("6"), "(6) Adjustments to scholarships or grants for a prior year.................................",
         "Enter the amount of adjustments to scholarships or grants for a prior year, if applicable.", {}, 6},
        {"MaskEdBox2", box("7"), "(7) If amounts in (1) or (2) includes amounts for Jan  - Mar 23 mark with \"X\"", {},
         {}, 7, false, false, mark, "otherwise leave blank..............................................................................."},
        {"MaskEdBox3", box("8"), "(8) If at least a half-time student, mark with \"X\"",
         "Check this box with an \"X\", if the student is at least a half-time student. Otherwise, leave it blank.",
         {}, 8, false, false, mark, "otherwise leave blank ................................"},
        {"MaskEdBox4", box("9"), "(9 If a graduate student, mark with \"X\"", {}, {}, 8, false, false, mark,
         "otherwise leave blank......................."},
        {"mskAmt7", box("10"), "(10) Ins. contract reimbursement / refund....................................................... ",
         "Enter the amount of insurance reimbursements or refunds of qualified tuition and related expenses, if "
         "applicable.",
         {}, 9},
        {"MaskEdBox1", "PayerAcct", "Account Number  ..................:",
         "Enter the optional Payer's account number for this Payee.", {}, 10},
    };
    // Must name the table row bound to PayerAcct, here the last one.
    c.accountControl = QStringLiteral("MaskEdBox1");
    c.checkCaption = QStringLiteral("Check if this is a  Corrected Return  ......................");
    c.checkToolTip = QStringLiteral("Check this box if this is a corrected return. Otherwise leave blank");
    c.checkRow = 10;
    c.firstField = QStringLiteral("mskAmt1");
    // The same twelve controls as the chain below, in another order. The reserved boxes are
    // included, so Add enables box 2 as well.
    c.addEnableList = {"mskAmt1",    "mskAmt2",    "mskDSC_4",   "mskAmt3",    "mskAmt4", "mskAmt5",
                       "mskAmt7",    "MaskEdBox1", "MaskEdBox2", "MaskEdBox3", "MaskEdBox4", "Check1"};
    // Keeps the corrected mark of the record shown before from carrying over to a new row.
    c.addClearsCheck = true;
    // Enter follows screen order here, so box 10 comes after the three mark boxes although its
    // column is an amount. Both reserved boxes keep their place; only the jump set on box 1 passes
    // over them.
    c.chain = {"mskAmt1",    "mskAmt2",    "mskDSC_4", "mskAmt3",    "mskAmt4", "mskAmt5",
               "MaskEdBox2", "MaskEdBox3", "MaskEdBox4", "mskAmt7", "MaskEdBox1", "Check1"};
    // Tab runs the command bar first, then the boxes, so a screen that
    // opens with records has the focus on Close.
    c.afterBuild = [](AmountScreen& s) {
        tabOrder(s, {"cmdClose", "cmdAddRecord", "cmdDeleteRecord", "cmdEditRecord", "cmdPrint1099", "cmdSaveRecord"},
                 {});
    };
    c.afterLoad = [](AmountScreen& s) {
        // This takes the two boxes out of the Tab order only. The Enter chain is separate and
        // still lists them.
        noTabStops(s, {"mskAmt2", "mskDSC_4"});
        // The graduate-student box explains itself on its caption.
        if (ui::Label* l = s.labelOf(QStringLiteral("MaskEdBox4")))
            l->setToolTipText(QStringLiteral(
                "If the student is a graduate student, mark this box with an \"X\". Otherwise, leave it blank."));
        // The reserved boxes show 0 and a blank; the data source still
        // stands on the whole table, so no stored row takes them.
        s.setFieldText(QStringLiteral("mskAmt2"), QStringLiteral("0"));
        // A blank is neither "Y" nor "N", so Enter pressed in box 3 stays there while it shows
        // this starting text.
        s.setFieldText(QStringLiteral("mskDSC_4"), QStringLiteral(" "));
        // setFieldText works as if the user had typed, so the changed flags are cleared after both
        // texts are set; clearing them earlier would leave the later text marked as an edit. A
        // name the screen lacks, or a control that isn't bound, gives a null cast and is passed
        // over.
        for (const char* n : {"mskAmt2", "mskDSC_4"})
            if (auto* b = dynamic_cast<ui::Bindable*>(s.field(QString::fromLatin1(n)))) b->setDataChanged(false);
    };
    c.checkEnter = CheckEnter::ToClose;
    // When the data source cancels a save, the pending row is already gone by the time the message
    // appears.
    c.discardBeforeSaveFailedMessage = true;
    // The chain without Check1: these are the eleven entry fields of the table.
    c.zoomEmptyFields = {"mskAmt1", "mskAmt2", "mskDSC_4", "mskAmt3", "mskAmt4", "mskAmt5", "MaskEdBox2",
                         "MaskEdBox3", "MaskEdBox4", "mskAmt7", "MaskEdBox1"};
    return c;
}

}  // namespace tw::f1099
