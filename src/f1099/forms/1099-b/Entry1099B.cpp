// Form 1099-B, proceeds from broker and barter exchange transactions (form
// type code "B").
#include "f1099/forms/1099-b/Form1099B.h"

#include "f1099/entry/AmountScreen.h"
#include "f1099/entry/AmountScreens.h"
#include "f1099/entry/AmountRules.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryFields.h"
#include "platform/core/TaxYear.h"

namespace tw::f1099 {

using form1099b::box;

// Builds the data-entry screen of Form 1099-B and holds the rules that tie its boxes together. The
// configuration from amountScreen carries the field table, hooks for single fields, a set-up step
// for the date sold and the checks of a save. The comparison of the two dates takes plain values
// and answers false when the acquired text is not eight characters or the sold date is invalid, so
// an incomplete pair raises no warning. Field hooks return true to let the focus move on; the save
// checks return true to let the save proceed. Values are read from and written to the screen's
// fields by control name, with no other state shared.
bool dateAcquiredAfterSold(const QString& acquired, const QDate& sold) {
    if (acquired.size() != 8 || !sold.isValid()) return false;
    // Both in the shown order year, month, day: comparing the texts
    // character by character is comparing the dates.
    return acquired > sold.toString(QStringLiteral("yyyyMMdd"));
}

}  // namespace tw::f1099

namespace tw::f1099 {

namespace {

namespace mb = ui::mb;


// Box 1c, the date sold: it must hold a date of the tax year before the
// focus leaves it; a date acquired later than it is worth a warning.
bool dateSoldEntered(AmountScreen& s, ui::Control&) {
    auto* sold = s.fieldAs<ui::DateEdit>(QStringLiteral("fpDateTime1"));
    // A missing control and an invalid date end the same way, with the focus kept here. The null
    // test must come first, and the validity test must precede the use of Value below.
    if (!sold || !sold->IsValid()) return false;
    // With "20240605" acquired and June 1, 2024 sold, the texts compared are "20240605" and
    // "20240601", so the warning follows. Equal dates pass, since only a later acquisition counts.
    if (!dateAcquiredAfterSold(valueOf(s, "mskDateAcquired"), sold->Value())) return true;
    ui::MsgBox(QString::fromUtf8(DateAcquiredAfterSoldWarning), mb::OKOnly);
    // The focus goes back to box 1b, where the acquired date can be corrected. The false below
    // keeps the chain from moving on from box 1c, so the warning returns on the next Enter there
    // while both dates stay as they are.
    s.focusField(QStringLiteral("mskDateAcquired"));
    return false;
}

// Box 3: collectibles or QOF; an empty box becomes a blank.
bool collectiblesEntered(AmountScreen& s, ui::Control&) {
    const QString v = valueOf(s, "mskClassOfStock");
    // The empty text must be in this list, or the line that turns it into a blank would never be
    // reached. Other values are refused without a message.
    if (!oneOf(v, {"", " ", "Q", "C"})) return false;
    if (v.isEmpty()) s.setFieldText(QStringLiteral("mskClassOfStock"), QStringLiteral(" "));
    return true;
}

// Box 12: basis reported, "Y" or "N"; an empty box becomes "N".
bool basisReportedEntered(AmountScreen& s, ui::Control&) {
    const QString v = valueOf(s, "mskCode1F");
    if (v.isEmpty()) s.setFieldText(QStringLiteral("mskCode1F"), QStringLiteral("N"));
    // v still holds the text read before the default was written, so the empty case has to be
    // accepted by name; testing v against "N" and "Y" alone would hold the focus although the box
    // now shows "N". A single blank is not accepted.
    return v.isEmpty() || oneOf(v, {"N", "Y"});
}

// The checks of a save, before its question: with proceeds, box 6 must say
// whether they are gross and box 7 may only be "X" or blank; without, box 7
// is blank.
bool saveChecks(AmountScreen& s) {
    // Read once, before any branch, because box 7 matters both with and without proceeds.
    const QString lossNotAllowed = valueOf(s, "mskDSC_2");
    // Only an amount above zero counts as proceeds. Zero or a negative amount in box 1d skips the
    // questions on boxes 6 and 7 and goes straight to the blanking of box 7.
    if (s.fieldValue(QStringLiteral("mskAmt2")).toCurrency() > Currency()) {
        // Box 6 is tested before box 7, so when both need attention the user is sent to box 6
        // first and meets the box 7 message on a later save.
        if (oneOf(valueOf(s, "mskDSC_1"), {"", " "})) {
            ui::MsgBox(QStringLiteral("Please indicate whether or not Payee received Gross Proceeds."), mb::OKOnly,
                       QStringLiteral("Gross Proceeds Y or N"));
            s.focusField(QStringLiteral("mskDSC_1"));
            return false;
        }
        // Must return here: the last step of this function replaces anything but a blank in box 7,
        // and would erase a valid "X".
        if (lossNotAllowed == QLatin1String("X")) return true;
        if (!oneOf(lossNotAllowed, {"", " "})) {
            ui::MsgBox(QStringLiteral("Please indicate whether or not Payee cannot take a loss on tax return based on "
                                      "amount in box 2."),
                       mb::OKOnly, QStringLiteral("Can Payee take loss or not?"));
            s.focusField(QStringLiteral("mskDSC_2"));
            return false;
        }
    }
    // Two paths meet here. With proceeds, box 7 is empty or blank by now, and an empty text
    // becomes one blank. Without proceeds, whatever box 7 holds, an "X" included, is replaced
    // without a message. For example, proceeds of 0 with "X" are saved with a blank.
    if (lossNotAllowed != QLatin1String(" ")) s.setFieldText(QStringLiteral("mskDSC_2"), QStringLiteral(" "));
    return true;
}

// Box 1c (a date of the tax year) is never empty; the focus does not leave
// it while it holds anything but a date of that year.
void dateSoldLimits(AmountScreen& s) {
    // Needs the finished screen, since it looks up the date control by name; that is why it is
    // attached as the afterBuild step and not called while the configuration is put together.
    auto* sold = s.fieldAs<ui::DateEdit>(QStringLiteral("fpDateTime1"));
    if (!sold) return;
    // The default and the ban on null work together: the box has a date of the tax year to start
    // from and cannot be emptied.
    sold->setDateDefault(taxYearFirstDay());
    sold->setAllowNull(false);
    // While a row is being added or edited; a row only shown is not being
    // entered.
    sold->InvalidData = [&s, sold](int code) {
        // This handler keeps the screen by reference and the control by pointer, so both must
        // still exist whenever the control calls it.
        if (s.state() != shell::RecordState::Edit) return;
        // Either sign is enough to bring the focus back: the control reports an invalid entry, or
        // its present value fails its own validity test. Other codes with a valid date are
        // ignored.
        if (code == ui::DateEdit::InvalidEntry || !sold->IsValid()) s.focusField(QStringLiteral("fpDateTime1"));
    };
}

}  // namespace

// Control names do not follow box numbers: mskAmt2 holds box 1d, mskAmt8 box 9 and mskAmt7 box 10.
// The hooks above use control names, so check the pair in the field table before changing either
// side.
AmountScreenConfig form1099b::amountScreen() {
    AmountScreenConfig c;
    c.caption = QStringLiteral("Form 1099-B Data Entry");
    c.navigatorCaption = QStringLiteral("1099-B Dollars");
    c.navigatorToolTip =
        QStringLiteral("|< = First record,  < = Previous record,  > = Next record,  >| = Last record");
    c.printCaption = QStringLiteral("&Print 1099-B");
    c.payerTaxIdLabel = QStringLiteral("Tax Id No:");
    c.payeeLabel = QStringLiteral("Payee:");
    c.payeeTaxIdLabel = QStringLiteral("Tax Id No:");

    // Rows with a last argument after the column flags attach a hook: a function from above, or a
    // choiceGate listing the values the box may hold. Boxes 9 and 10 have a second label text
    // instead, and their years differ: for tax year 2024, box 9 reads 12/31/2023 and box 10 reads
    // 12/31/2024.
    c.fields = {
        {"MaskEdBox2", box("1a"), "(1a) Description:", "Enter a brief description of the transaction.", {}, 1},
        {"mskDateAcquired", box("1b"), "(1b) Date acquired YYYY/MM/DD..:",
         "Enter the date of acquisition when applicable.", {}, 1},
        {"fpDateTime1", box("1c"), "(1c) Date sold or disposed..:", "Enter the date of sale.", {}, 2, false,
         false, dateSoldEntered},
        {"mskAmt2", box("1d"), "(1d) Proceeds...", "Enter the amount of the sale transaction.", {}, 2},
        {"mskAmt10", box("1e"), "(1e) Cost or other basis....",
         "Enter the cost or other basis of the securities sold.", {}, 2},
        {"mskAmt1f", box("1f"), "(1f) Accrued mkt. discnt:",
         "Enter the amount of accrued market discount, if applicable.", {}, 3},
        {"mskAmt11", box("1g"), "(1g) Wash sale loss disallowed :",
         "Enter the wash sale loss disallowed, if applicable.", {}, 3},
        {"mskDSC_4", box("2"),
         "(2) Type of gain or loss: S = Short term, L = Long term, O = Ordinary..................",
         "If securities were sold, enter the type of gain or loss. L = Long term, S = Short term, blank = not "
         "applicable.",
         {}, 3, false, false, choiceGate({QString(), QStringLiteral(" "), QStringLiteral("O"), QStringLiteral("S"),
                                          QStringLiteral("L")})},
        {"mskClassOfStock", box("3"), "(3) Proceeds from C collectibles, Q QOF, or Blank = Not applicable......",
         "Enter C for Collectibles, Q for QOF or Blank is Not Applicable.", {}, 4, false, false,
         collectiblesEntered},
        {"mskAmt4", box("4"), "(4) Fed. inc. tax w/h..",
         "Enter the amount of Federal income tax withheld, if applicable.", {}, 4},
        {"mskDSC_3", box("5"), "(5) Enter X if a) Noncovered security",
         "Enter X if a noncovered security. Otherwise, enter blank.", {}, 4},
        {"mskDSC_1", box("6"), "(6) Is amount in box 1d Gross Proceeds?  Y/N or blank = n/a..",
         "If amount in box 2 is gross proceeds, enter Y. If not, enter N. Otherwise leave blank.", {}, 5},
        {"mskDSC_2", box("7"), "(7) Enter X if loss not allowed based on box 1d (blank = N/A):",
         "If Proceeds in box 1d are greater than 0, enter X or blank. (Space bar = blank)", {}, 5, false, false,
         choiceGate({QStringLiteral(" "), QString(), QStringLiteral("X")})},
        {"mskAmt6", box("8"),
         QStringLiteral("(8) Profit or (loss) realized in %1 on closed contracts.............................")
             .arg(taxYearText()),
         "Enter the amount of profit or loss realized in the current year, if applicable.", {}, 6},
        {"mskAmt8", box("9"), "(9) Unrealized profit or (loss) on",
         "Enter the amount of unrealized profit or loss on open contracts as of the end of the prior year, if "
         "applicable.",
         {}, 6, false, false, {}, QStringLiteral("open contracts - 12/31/%1....").arg(taxYearText(-1))},
        {"mskAmt7", box("10"), "(10) Unrealized profit or (loss) on",
         "Enter the amount of unrealized profit or loss on open contracts as of the end of the current year, if "
         "applicable.",
         {}, 7, false, false, {}, QStringLiteral("open contracts - 12/31/%1.....").arg(taxYearText())},
        {"mskAmt9", box("11"), "(11) Aggregate profit or (loss) ...........:",
         "Enter the amount of aggregate profit or loss, if applicable.", {}, 7},
        {"mskCode1F", box("12"), "(12) Basis reported to IRS?  Y/N:",
         "Enter \"Y\" if the basis was reported to the IRS. Otherwise, enter \"N\".", {}, 8, false, false,
         basisReportedEntered},
        {"mskAmt3", box("13"), "(13) Bartering :", "Enter the amount of bartering, if applicable.", {}, 8},
        {"mskCusipNo", box("CUSIP"), "CUSIP number :", "Enter the security's CUSIP number, if applicable.", {}, 8},
        {"MaskEdBox4", box("14-15"), "(14/15) ST/ST identification number...",
         "If applicable, enter the taxing state and taxing state's identification number of the payer. If not "
         "applicable, leave blank.",
         {}, 9},
        {"mskStateTaxWH", box("16"), "(16) State tax withheld...",
         "Enter the amount of state income tax withheld, if applicable.", {}, 9},
        {"MaskEdBox1", "PayerAcct", "Account Number  ....................:",
         "Enter the optional Payer's account number for this Payee.", {}, 10},
    };
    c.accountControl = QStringLiteral("MaskEdBox1");
    // One control holds both the state and the state's identification number, boxes 14 and 15.
    c.stateControl = QStringLiteral("MaskEdBox4");
    c.checkCaption = QStringLiteral("Check if this is a corrected return.................");
    c.checkToolTip = QStringLiteral("If this is a corrected return, check this box. Otherwise, leave blank.");
    c.checkRow = 10;
    c.firstField = QStringLiteral("MaskEdBox2");
    // Differs from firstField: an edit has box 1c as its first field, past the description and the
    // acquired date.
    c.editFirstField = QStringLiteral("fpDateTime1");
    // Boxes 3, 14/15 and 16 are never disabled, so Add leaves them alone.
    c.addEnableList = {"fpDateTime1", "mskCusipNo", "mskAmt2",  "mskDSC_1", "mskDSC_2",   "mskDSC_3",
                       "mskDSC_4",    "mskCode1F",  "mskAmt1f", "mskAmt3",  "mskAmt4",    "mskDateAcquired",
                       "mskAmt6",     "mskAmt7",    "mskAmt8",  "mskAmt9",  "mskAmt10",   "mskAmt11",
                       "MaskEdBox1",  "MaskEdBox2", "Check1"};
    // Box 1a and box 6 start empty and box 12 "N" by the box map.
    c.afterBuild = dateSoldLimits;
    // The gate on box 7 knows only its three permitted values. The rule that ties box 7 to the
    // proceeds is kept at the save, because box 1d can still change after box 7 has been filled
    // in.
    c.saveChecks = saveChecks;
    c.zoomEmptyMessage = "There are no 1099-B dollar records for this Payee. Select Add or Close.";
    c.zoomEmptyTitle = "Payee's 1099-B Dollar Form";
    c.zoomEmptyFields = {"MaskEdBox2", "fpDateTime1", "mskAmt2", "mskAmt10", "mskAmt11", "mskDSC_4", "mskAmt4",
                         "mskDSC_3", "mskDSC_1", "mskDSC_2", "mskAmt6", "mskAmt8", "mskAmt7", "mskAmt9",
                         "mskCode1F", "mskAmt3", "mskCusipNo", "MaskEdBox1"};
    return c;
}

}  // namespace tw::f1099
