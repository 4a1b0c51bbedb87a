// Form 1098, mortgage interest statement (form type code "3").
#include "f1099/forms/1098/Form1098.h"
#include "f1099/forms/1098/Form1098.h"

#include "f1099/entry/AmountScreen.h"
#include "f1099/entry/AmountScreens.h"
#include "f1099/entry/AmountRules.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"
#include "platform/core/TaxYear.h"

namespace tw::f1099 {

using form1098::box;

// Builds the data-entry screen of Form 1098 and holds the rules its fields follow. The
// configuration from amountScreen carries the field table and the hooks: two belong to single
// fields (boxes 7 and 11) and one to the save. The box 11 hook passes the typed text to the date
// check, which touches no screen, and turns the outcome it gets back into a field change, a
// message or a refusal. The hooks keep no state of their own; they read and write the screen's
// fields by control name, and return true to let the entry chain or the save go on.
AcquisitionDateCheck checkAcquisitionDate(const QString& v) {
    // Must come before the length test, which would otherwise report an empty box as Incomplete
    // and leave the focus stuck in it.
    if (v.isEmpty()) return {AcquisitionDateCheck::SetToZeros, {}, {}};
    if (v.size() != 8) return {AcquisitionDateCheck::Incomplete, {}, {}};
    // Has to precede the year test: the first four zeros are not the tax year, so the "not
    // acquired this year" value would be refused.
    if (v == QStringLiteral("00000000")) return {AcquisitionDateCheck::Accepted, {}, {}};
    auto refused = [](const char* text, const char* title) {
        return AcquisitionDateCheck{AcquisitionDateCheck::Refused, QString::fromUtf8(text), QString::fromUtf8(title)};
    };
    if (v.left(4) != taxYearText())
        return refused("Date of must be within the current year. Please review.", "Invalid Date.");
    // Positions count from 0: in "20240431" the month is "04" at 4 and the day "31" at 6. With
    // 2024 as the tax year, that date passes the year, month and 1 to 31 tests and is refused by
    // the 30-day test.
    const int month = static_cast<int>(vb::Val(v.mid(4, 2)));
    const int day = static_cast<int>(vb::Val(v.mid(6, 2)));
    // The month is settled before the day, because the tests for the length of a month below rely
    // on a month from 1 to 12.
    if (month < 1 || month > 12)
        return refused("Invalid Month. Month must be between 01 and 12. Please review.", "Date not in current year");
    if (day < 1 || day > 31)
        return refused("Invalid Day. The day must be between 01 and 31. Please review.", "Date not in valid.");
    if (month == 2 && day > 28)
        return refused("Please review the number of days entered for February.", "Review number of days.");
    if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30)
        return refused(
            "Please review the number of days entered for the month. April, June, September and November have only "
            "30 days in them.",
            "Review number of days.");
    return {AcquisitionDateCheck::Accepted, {}, {}};
}

}  // namespace tw::f1099

namespace tw::f1099 {

namespace {

namespace mb = ui::mb;

const QString TenBlanks(10, QLatin1Char(' '));

// Clears both lines of box 8, stored as Property_Address and Property_Desc. Box 7 and the save
// share it, so the two places leave the same blanks behind.
void blankPropertyAddress(AmountScreen& s) {
    s.setFieldText(QStringLiteral("MaskEdBox3"), TenBlanks);
    s.setFieldText(QStringLiteral("MaskEdBox5"), TenBlanks);
}

// Box 7: "Y" (the property is at the borrower's address) blanks box 8 and
// passes it by, "N" goes on to it, anything else keeps the focus.
bool sameAddressEntered(AmountScreen& s, ui::Control&) {
    const QString v = valueOf(s, "MaskEdBox2");
    if (v == QLatin1String("N")) return true;
    if (v == QLatin1String("Y")) {
        blankPropertyAddress(s);
        // Box 9 is the one field whose control bears its column's name, so the box map gives the
        // control to focus.
        s.focusField(box("9"));
    }
    // Also reached after "Y": the focus is already on box 9, and true would let the chain go on as
    // it does for "N".
    return false;
}

// Box 11, the acquisition date.
bool acquisitionDateEntered(AmountScreen& s, ui::Control&) {
    const AcquisitionDateCheck c = checkAcquisitionDate(valueOf(s, "MaskEdBox7"));
    switch (c.outcome) {
    case AcquisitionDateCheck::Accepted: return true;
    // The zeros are stored as a value, but the print and filing code both turn eight zeros in this
    // column into blanks.
    case AcquisitionDateCheck::SetToZeros: s.setFieldText(QStringLiteral("MaskEdBox7"), QStringLiteral("00000000")); return true;
    case AcquisitionDateCheck::Incomplete: return false;
    case AcquisitionDateCheck::Refused: break;
    }
    // Only a refused date gets here, with the text and title that the check chose.
    ui::MsgBox(c.message, mb::OKOnly, c.title);
    return false;
}

// The checks of a save, before its question: the origination date (box 3)
// is required, and a property at the borrower's address has no address of
// its own.
bool saveChecks(AmountScreen& s) {
    // Box 3 has no hook in the field table, so this is where its date is required. The test is on
    // length: eight characters pass.
    if (valueOf(s, "MaskEdBox6").size() != 8) {
        ui::MsgBox(QStringLiteral("Please provide the origination date of the mortgage."), mb::OKOnly | mb::Critical,
                   QStringLiteral("Mortgage Origination Date Required"));
        s.focusField(QStringLiteral("MaskEdBox6"));
        return false;
    }
    const QString same = valueOf(s, "MaskEdBox2");
    // Box 7 starts as "Y", so a record can reach the save without its hook having run. Both lines
    // need clearing: for "Y" the filing tail leaves out Property_Address by itself, but it writes
    // Property_Desc whatever box 7 says.
    if (same == QLatin1String("Y") || same == QLatin1String("y")) blankPropertyAddress(s);
    return true;
}

}  // namespace

// Control names do not follow box numbers: mskAmt2 holds box 6 and mskAmt6 holds box 2, matching
// the columns Amt_2 and Amt_6. Look up the pair in the field table before using a control name in
// a hook or a list.
AmountScreenConfig form1098::amountScreen() {
    AmountScreenConfig c;
    c.caption = QStringLiteral("Form 1098 Data Entry");
    c.navigatorCaption = QStringLiteral("1098 Dollars");
    c.printCaption = QStringLiteral("&Print  1098");
    c.addToolTip = QStringLiteral("Click to Add a new record for this payee.");
    c.deleteToolTip = QStringLiteral("Click to delete the currently displayed record.");
    c.editToolTip = QStringLiteral("Click to edit the currently displayed record for this payee.");
    c.printToolTip = QStringLiteral("Click to print the currently displayed Form 1098 for this payee.");
    c.saveToolTip = QStringLiteral("Click to Save the record you are currently adding or editing.");
    c.closeToolTip = QStringLiteral("Click to close this screen and return to the Payee's data entry screen.");
    c.payeeLabel = QStringLiteral("Payee:");

    // In the order of the field-entry chain.
    c.fields = {
        {"mskAmt1", box("1"), "1) Mortgage interest received from payer(s)/borrower(s):",
         "Enter the amount of mortgage interest received from the payer(s)/borrower(s).", {}, 1},
        {"mskAmt6", box("2"), QStringLiteral("2) Outstanding mortgage principal as of 1/1/%1:").arg(taxYearText()),
         "Enter the amount of outstanding mortgage principal as of January 1 of the calendar year.", {}, 2},
        {"MaskEdBox6", box("3"), "3) Mortgage origination date in YYYY/MM/DD format:",
         "Enter the Mortgages's origination date.", {}, 3},
        {"mskAmt3", box("4"), "4) Refund of overpaid interest:",
         "Enter the amount of refund, or credit, for overpayments of interest made in prior years.", {}, 4},
        {"mskAmt4", box("5"), "5) Mortgage insurance premiums:",
         "Enter the amount of Mortgage insurance premiums, if applicable.", {}, 4},
        {"mskAmt2", box("6"), "6) Points paid on purchase of principal residence:",
         "Enter the amount of points paid this year for the purchase of principal purchase.", {}, 5},
        {"MaskEdBox2", box("7"),
         "7) Is address of property securing mortgage the same as Payer's/Borrower's address? Y or "
         "N....................",
         "Enter \"Y\" if address of property securing mortgage is the same as Payer's/Borrower's. Otherwise, "
         "enter \"N\".",
         {}, 5, false, false, sameAddressEntered},
        {"MaskEdBox3", box("8"),
         "8) Address or description of property securing mortgage..............................:  ", {}, {}, 6},
        // The box 8 label stands beside both lines.
        {"MaskEdBox5", box("8", 2), {},
         "If property securing the mortgage has no address, enter a description of the property.", {}, 7},
        {box("9"), box("9"), "9) Number of  mortgaged properties....",
         "Enter the number of mortgaged properties ", {}, 6},
        {"MaskEdBox1", box("10"), "10) Other information:",
         "Enter other information, such as real estate taxes or insurance paid from escrow.", {}, 8},
        {"MaskEdBox7", box("11"), "11) Mortgage acquisition date YYYY/MM/DD:",
         "Enter Mortgage Acquisition Date if acquired in current year. Otherwise enter 0000/00/00.", {}, 8, false,
         false, acquisitionDateEntered},
        {"MaskEdBox4", "PayerAcct", "Account number ..............................",
         "Enter the optional Payer's account number for this payee.", {}, 9},
    };
    c.accountControl = QStringLiteral("MaskEdBox4");
    c.checkCaption = QStringLiteral("Check if this is a corrected return  ..............");
    c.checkRow = 9;
    // The same control as the first row of the field table; keep the two in step if the chain gets
    // a new start.
    c.firstField = QStringLiteral("mskAmt1");
    // Names the control of every row in the field table, plus the check box. A field added to the
    // table needs its control here too if Add is to enable it.
    c.addEnableList = {"mskAmt1",    "mskAmt2",    "mskAmt3",    "mskAmt4",    "mskAmt6",
                       "MaskEdBox1", "MaskEdBox2", "MaskEdBox3", "MaskEdBox4", "MaskEdBox5",
                       "MaskEdBox6", "MaskEdBox7", box("9"), "Check1"};
    // Box 7 starts "Y" by the box map.
    c.addDefaults = {{box("9"), QStringLiteral("1")}};
    c.addClearsCheck = true;
    c.saveChecks = saveChecks;
    c.saveFailedText = QStringLiteral("Unable to save the record. Record Add or Edit process aborted.");
    c.zoomFocusesClose = true;
    c.zoomEmptyFields = {"mskAmt1", "mskAmt6", "MaskEdBox6", "mskAmt3", "mskAmt4", "mskAmt2", "MaskEdBox2",
                         "MaskEdBox3", box("9"), "MaskEdBox1", "MaskEdBox4"};
    return c;
}

}  // namespace tw::f1099
