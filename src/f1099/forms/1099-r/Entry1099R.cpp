// Form 1099-R, distributions from pensions, annuities, retirement plans and
// IRAs (form type code "9").
#include "f1099/forms/1099-r/Form1099R.h"
#include "f1099/entry/AmountScreen.h"
#include "f1099/entry/AmountScreens.h"
#include "f1099/entry/AmountRules.h"
#include "f1099/forms/1099-r/DistributionCodes.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"

namespace tw::f1099 {

using form1099r::box;

namespace {

namespace mb = ui::mb;

// Title shared by the save messages on boxes 2a, 2b and total distribution. The box 7 messages
// carry titles of their own.
const QString DataEntryError = QStringLiteral("Form 1099-R data entry error");

// Strictly above zero: 0.01 counts as a taxable amount, while 0.00 and a negative amount do not.
// The entry handler of box 2a and the save checks both ask here, so they agree on when box 2b must
// be blank.
bool amountAboveZero(AmountScreen& s, const char* control) {
    return s.fieldValue(QString::fromLatin1(control)).toCurrency() > Currency();
}
void put(AmountScreen& s, const char* control, const QString& text) { s.setFieldText(QString::fromLatin1(control), text); }
void focus(AmountScreen& s, const char* control) { s.focusField(QString::fromLatin1(control)); }

// Box 2a: with a taxable amount box 2b ("not determined") is blanked and
// passed by.
bool taxableAmountEntered(AmountScreen& s, ui::Control&) {
    // Without a taxable amount the chain goes on to box 2b as usual. With 1500.00 in box 2a, box
    // 2b is blanked and the focus lands on the total distribution box, the next one after it in
    // the chain.
    if (!amountAboveZero(s, "mskAmt2")) return true;
    // One blank, not an empty text: saveChecks compares box 2b with exactly one blank and would
    // show its message for an empty box.
    put(s, "MaskEdBox1", QStringLiteral(" "));
    focus(s, "MaskEdBox2");
    // False although nothing was refused: the focus has already been placed, and the ordinary step
    // to the next field would go to box 2b.
    return false;
}

// Box 7, first code: refused codes keep the focus.
bool firstCodeEntered(AmountScreen& s, ui::Control&) {
    // The comparison is case-sensitive, so "G" passes and "g" brings up the message. An empty box
    // and a blank are refused too, which makes the first code mandatory.
    if (isFirstDistributionCode(valueOf(s, "MaskEdBox3"))) return true;
    ui::MsgBox(QString::fromUtf8(FirstDistributionCodeMessage), mb::OKOnly, QString::fromUtf8(DistributionCodeErrorTitle));
    return false;
}

// The second code against the first; false when it is refused (the message
// is shown). A second code the first allows none beside becomes a blank.
bool pairAccepted(AmountScreen& s) {
    // Both codes are read from the screen, not from the control being left, so the same check
    // serves the entry of the second code and the save.
    const PairCheck c = checkDistributionPair(valueOf(s, "MaskEdBox3"), valueOf(s, "MaskEdBox4"));
    switch (c.outcome) {
    case PairCheck::Allowed: return true;
    // Counts as accepted: whatever was typed gives way to the blank without a message. The blank
    // has to be written here because distributionCode, which builds the filing record, throws when
    // a second code stands beside a first code that takes none.
    case PairCheck::Blanked: put(s, "MaskEdBox4", QStringLiteral(" ")); return true;
    case PairCheck::Refused: break;
    }
    // The text comes from the row of the first code, so it differs from one first code to another.
    // The typed value is left in the box to be corrected.
    ui::MsgBox(c.message, mb::OKOnly, QString::fromUtf8(DistributionCodeErrorTitle));
    return false;
}

// No focus call is needed on a refusal here, since false keeps the focus on the box being left.
// saveChecks, which can start from another field, sets the focus itself.
bool secondCodeEntered(AmountScreen& s, ui::Control&) { return pairAccepted(s); }

// The box 8 percentage: box 9a is only asked for a total distribution.
bool percentageEntered(AmountScreen& s, ui::Control&) {
    // Only an exact "X" leads on to box 9a. With a blank or anything else in the total
    // distribution box, box 9a is emptied and skipped.
    if (valueOf(s, "MaskEdBox2") == QLatin1String("X")) return true;
    // Two blanks fill the two places of the box 9a mask "99". The filing tail trims the stored
    // percentage, so blanks are filed as no percentage.
    put(s, "MaskEdBox7", QStringLiteral("  "));
    focus(s, "mskT_Emcontrb");
    return false;
}

// A box that holds "X" or a blank: an empty one becomes a blank; anything
// else shows the message and puts the focus on the box.
bool markOrBlank(AmountScreen& s, const char* control, const QString& message, const QString& title) {
    // Three cases follow: "X" or one blank passes untouched, a value with other content such as
    // "x" is refused, and an empty text or a run of blanks is normalised.
    const QString v = valueOf(s, control);
    if (v == QLatin1String("X") || v == QLatin1String(" ")) return true;
    if (!vb::Trim(v).isEmpty()) {
        ui::MsgBox(message, mb::OKOnly, title);
        focus(s, control);
        return false;
    }
    // Reached only by an empty text or several blanks. Storing one blank gives the box one of the
    // two values its box map entry allows, "X" or a blank.
    put(s, control, QStringLiteral(" "));
    return true;
}

// The checks of a save, in their order, before its question.
bool saveChecks(AmountScreen& s) {
    // The checks stop at the first refusal, so one problem is shown at a time, with the focus on
    // its box. Box 2b is tested only against an amount in box 2a; an "X" beside 0.00 is a valid
    // entry.
    if (amountAboveZero(s, "mskAmt2")) {
        const QString notDetermined = valueOf(s, "MaskEdBox1");
        // taxableAmountEntered blanks box 2b only when box 2a is left, so an "X" typed there
        // afterwards is caught at this point.
        if (notDetermined == QLatin1String("X")) {
            ui::MsgBox(QStringLiteral("Box 2b Taxable amount not determined cannot be X if box 2a is greater than "
                                      "0.00. Please check your data."),
                       mb::OKOnly, DataEntryError);
            focus(s, "MaskEdBox1");
            return false;
        }
        // This case corrects and does not stop: after the message the box is set to one blank and
        // the checks go on. An empty box also lands here, since it is not equal to a blank.
        if (notDetermined != QLatin1String(" ")) {
            ui::MsgBox(QStringLiteral("Box 2a contains an amount. Box 2b must be blank."), mb::OKOnly, DataEntryError);
            put(s, "MaskEdBox1", QStringLiteral(" "));
        }
    }
    if (!markOrBlank(s, "MaskEdBox2", QStringLiteral("Total distribution box must be blank or X. Please re-enter."),
                     DataEntryError))
        return false;
    // The same test as on entry, repeated because a save does not depend on the field having been
    // left through firstCodeEntered. It must precede the pair check, which merely blanks the
    // second box when the first value is no code.
    if (!isFirstDistributionCode(valueOf(s, "MaskEdBox3"))) {
        ui::MsgBox(QString::fromUtf8(FirstDistributionCodeMessage), mb::OKOnly,
                   QString::fromUtf8(DistributionCodeErrorTitle));
        focus(s, "MaskEdBox3");
        return false;
    }
    // The pair is checked again: the first code may have changed after the
    // second was entered.
    if (!pairAccepted(s)) {
        focus(s, "MaskEdBox4");
        return false;
    }
    // The last check, so its result decides the whole save check. markOrBlank sets the focus
    // itself when it refuses.
    return markOrBlank(s, "MaskEdBox5", QStringLiteral("IRA/SEP/SIMPLE box must be blank or X. Please re-enter."),
                       QStringLiteral("Form 1099-R Box 7 data error"));
}

}  // namespace

// Builds the screen description anew on each call. The control names tie its parts together: the
// field rows, the lists further down and the handlers above all refer to a field by the same text,
// so a renamed control must be changed in each of them.
AmountScreenConfig form1099r::amountScreen() {
    AmountScreenConfig c;
    c.caption = QStringLiteral("Form 1099-R Data Entry");
    c.navigatorCaption = QStringLiteral("1099-R Dollars");
    c.navigatorToolTip =
        QStringLiteral("|< = First record, < = Previous record, > = Next Record, >| = Last record");
    c.printCaption = QStringLiteral("&Print Form 1099-R");
    c.addToolTip = QStringLiteral("Click to add a new Form 1099-R record for this payee.");
    c.deleteToolTip = QStringLiteral("Click to delete the currently displayed record.");
    c.editToolTip = QStringLiteral("Click to edit the currently displayed record.");
    c.printToolTip = QStringLiteral("Click to print the currently displayed 1099-R record.");
    c.saveToolTip = QStringLiteral("Click to save the record currently  being added or edited.");
    c.closeToolTip = QStringLiteral("Click to close this screen and return to the Payee's Data Entry screen.");
    c.payeeLabel = QStringLiteral("Payee:");
    c.payeeTaxIdLabel = QStringLiteral("TaxId No:");

    // The box argument picks the stored column, and control names do not follow box numbers:
    // mskAmt13 holds box 10 and mskAmt9 holds box 14a. A second argument picks a further slot
    // under the same label, so box("2b", 2) is the total distribution mark. The number after the
    // mask is the screen row; fields with the same number share a row. The two false values are
    // there to reach the handler that follows them by position.
    c.fields = {
        {"mskAmt1", box("1"), "(1) Gross Distribution:", "Enter the amount of the Gross Distribution in box 1.", {}, 1},
        {"mskAmt2", box("2a"), "(2a) Taxable amount:",
         "Enter the taxable amount of the distribution, if determinable.", {}, 1, false, false,
         taxableAmountEntered},
        {"MaskEdBox1", box("2b"), "(2b) Taxable amount not determined ( blank or X ):",
         "If taxable amount cannot be determined, enter X in box. Otherwise leave blank. Use delete key when "
         "changing contents of box.",
         {}, 2},
        {"MaskEdBox2", box("2b", 2), "Total distribution (blank or X):",
         "If this is a total distribution, enter  X  in the box. Otherwise, leave blank. Use delete key when "
         "changing contents of box.",
         {}, 2},
        {"mskAmt3", box("3"), "(3) Capital gain (included in box 2a):",
         "Enter the amount of capital gain included in the amount entered in box 2a.", {}, 3},
        {"mskAmt4", box("4"), "(4) Federal inc. tax w/h:",
         "Enter the amount of Federal income tax withheld, if applicable.", {}, 3},
        {"mskAmt5", box("5"), "(5) Employee contributions or Designated Roth",
         "Enter the amount of the employee's contributions, Designated Roth contributions  or insurance premiums, "
         "if applicable.",
         {}, 4, false, false, {}, "contributions or insurance premiums:"},
        {"mskAmt6", box("6"), "(6) NUA in employer's securities:",
         "Enter the amount of net unrealized appreciation in the employer's securities.", {}, 4},
        {"MaskEdBox3", box("7"), "(7) Distribution code: ",
         "Enter the Distribution code. Use delete key when changing contents of box.", {}, 5, false, false,
         firstCodeEntered},
        {"MaskEdBox4", box("7", 2), {},
         "Enter a valid distribution code.  Use delete key when changing contents of box.", {}, 5, false, false,
         secondCodeEntered},
        {"MaskEdBox5", box("7", 3), "ira/sep/simple - blank or X:",
         "If the distribution is from an IRA/SEP/ or SIMPLE, enter  X . Otherwise leave blank. Use delete key "
         "when changing contents of box.",
         {}, 5},
        {"mskAmt8", box("8"), "(8) Other:",
         "Enter \"other\" amounts here, generally an annuity contract received as part of a distribution.", {}, 5},
        {"MaskEdBox6", box("8", 2), "Percentage:",
         "If distributed to more than 1 person, enter the percentage of annuity contract distributed to the "
         "payee. Example:   087  for  87%. Use delete key when changing contents of box.",
         "999", 5, false, false, percentageEntered},
        {"MaskEdBox7", box("9a"), "(9a) Your percentage of total distribution:",
         "If a total distribution to more than one person, enter the percentage distributed here. Use delete key "
         "when changing contents of box.",
         "99", 6},
        {"mskT_Emcontrb", box("9b"), "(9b) Total employee contributions:",
         "Enter the amount of the employee's total investment contributions in the contract, if applicable.", {},
         6},
        {"mskYear", box("11"), "1st Year desig. Roth contrib.",
         "Enter the 1st year of a designated Roth contribution, if applicable.", "9999", 6},
        {"mskAmt13", box("10"), "(10) Amount allocable to IRR within 5 yrs..",
         "Enter the amount allocable to IRR within 5 years, if applicable.", {}, 7},
        // The first state and locality on the left, the second on the right.
        {"mskAmt9", box("14a"), "(14a) State income tax w/h:",
         "Enter the amount of state income tax withheld, if applicable.", {}, 8},
        {"MaskEdBox8", box("15a"), "(15a) ST / Payer's state number:",
         "Enter the STate and state id number here. Example:   CT/012345", {}, 9},
        {"mskAmt12", box("16a"), "(16a) State distribution:",
         "Enter the amount of the state distribution for state number 1.", {}, 10},
        {"mskAmt10", box("17a"), "(17a) Local tax withheld:",
         "Enter the amount of local income tax withheld for the locality in box 14.", {}, 11},
        {"MaskEdBox9", box("18a"), "(18a) Name of locality:", "Enter the name of the locality, if applicable.", {},
         12},
        {"mskAmt11", box("19a"), "(19a) Local distribution:",
         "Enter the amount of the local distribution for the locality shown in box 14.", {}, 13},
        {"mskAmt9B", box("14b"), "(14b) State income tax w/h:",
         "Enter the amount of state income tax withheld for the state entered in box 11b.", {}, 8},
        {"MaskEdBox10", box("15b"), "(15b) ST / Payer's state number:",
         "Enter the STate and state id number of the second state if applicable.", {}, 9},
        {"mskAmt12B", box("16b"), "(16b) State distribution:",
         "Enter the amount of the state distribution for the state entered in box 11b.", {}, 10},
        {"mskAmt10B", box("17b"), "(17b) Local tax withheld:",
         "Enter the amount of the local income tax withheld for the locality shown in box 14b.", {}, 11},
        {"MaskEdBox11", box("18b"), "(18b) Name of locality:",
         "Enter the name of the second locality, if applicable.", {}, 12},
        {"mskAmt11B", box("19b"), "(19b) Local distribution:",
         "Enter the amount of local distribution for the locality shown in box 14b.", {}, 13},
        {"mskPayerAcct", "PayerAcct", "Payer's account number (optional):",
         "Enter the optional Payer's account number for this payee.", {}, 14},
        {"mskDate", box("13"), "Date of payment (YYYY/MM/DD):",
         "Enter the date of a payment of reportable death benefits, if applicable.", {}, 14},
    };
    // This name and the next must match controls in the field rows. The state control is box 15a,
    // the first of the two state numbers.
    c.accountControl = QStringLiteral("mskPayerAcct");
    c.stateControl = QStringLiteral("MaskEdBox8");
    c.checkCaption = QStringLiteral("Check if corrected return:");
    c.checkToolTip = QStringLiteral(
        "If this is a corrected return, check this box. If it is an original return, leave it blank.");
    // The same row as the payer's account number and the date of payment.
    c.checkRow = 14;
    c.firstField = QStringLiteral("mskAmt1");
    // The 31 controls of the field rows plus Check1, which has no field row of its own. A new
    // field has to be added here as well as to the chain.
    c.addEnableList = {"mskAmt1",    "mskAmt2",    "mskAmt3",    "mskAmt4",    "mskAmt5",      "mskAmt6",
                       "mskAmt8",    "mskAmt9",    "mskAmt9B",   "mskAmt10",   "mskAmt10B",    "mskAmt11",
                       "mskAmt11B",  "mskAmt12",   "mskAmt12B",  "mskAmt13",   "mskT_Emcontrb", "mskYear",
                       "MaskEdBox1", "MaskEdBox2", "MaskEdBox3", "MaskEdBox4", "MaskEdBox5",   "MaskEdBox6",
                       "MaskEdBox7", "MaskEdBox8", "MaskEdBox9", "MaskEdBox10", "MaskEdBox11", "mskPayerAcct",
                       "mskDate",    "Check1"};
    c.addClearsCheck = true;
    // The order of entry, which differs from the screen rows in the state part: the whole first
    // state and locality, then the whole second. Two handlers rely on neighbours in this list: box
    // 2a jumps over MaskEdBox1 to MaskEdBox2, and the box 8 percentage jumps over MaskEdBox7 to
    // mskT_Emcontrb. Reordering these means changing the handlers too.
    c.chain = {"mskAmt1",    "mskAmt2",     "MaskEdBox1", "MaskEdBox2",    "mskAmt3",     "mskAmt4",
               "mskAmt5",    "mskAmt6",     "MaskEdBox3", "MaskEdBox4",    "MaskEdBox5",  "mskAmt8",
               "MaskEdBox6", "MaskEdBox7",  "mskT_Emcontrb", "mskYear",    "mskAmt13",    "mskAmt9",
               "MaskEdBox8", "mskAmt12",    "mskAmt10",   "MaskEdBox9",    "mskAmt11",    "mskAmt9B",
               "MaskEdBox10", "mskAmt12B",  "mskAmt10B",  "MaskEdBox11",   "mskAmt11B",   "mskPayerAcct",
               "mskDate",    "Check1"};
    // Needed beside the field handlers because those see the values at the moment one field is
    // left, while these rules span several boxes that can change later.
    c.saveChecks = saveChecks;
    c.saveFailedText = QStringLiteral("Unable to save record. Add or Edit process being cancelled.");
    c.discardBeforeSaveFailedMessage = true;
    // Narrower than the chain, so the two are not interchangeable: box 9b, both state numbers,
    // both locality names and Check1 are absent.
    c.zoomEmptyFields = {"mskAmt1", "mskAmt2", "MaskEdBox1", "MaskEdBox2", "mskAmt3", "mskAmt4", "mskAmt5",
                         "mskAmt6", "MaskEdBox3", "MaskEdBox4", "MaskEdBox5", "mskAmt8", "MaskEdBox6",
                         "MaskEdBox7", "mskAmt13", "mskYear", "mskDate", "mskAmt9", "mskAmt9B", "mskAmt12",
                         "mskAmt12B", "mskAmt10", "mskAmt10B", "mskAmt11", "mskAmt11B", "mskPayerAcct"};
    return c;
}

}  // namespace tw::f1099
