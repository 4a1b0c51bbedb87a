// Form 5498, IRA contribution information (form type code "L").
#include "f1099/forms/5498/Form5498.h"
#include "f1099/forms/5498/Form5498.h"

#include "f1099/entry/AmountScreen.h"
#include "f1099/entry/AmountScreens.h"
#include "f1099/entry/AmountRules.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryFields.h"
#include "platform/vb/Vb.h"
#include "platform/core/TaxYear.h"

namespace tw::f1099 {

using form5498::box;

// Supplies the Form 5498 amount screen and the rules that run as the user moves through its
// fields. A rule returns true to let the entry chain move to the next field; it returns false when
// it refuses the value or has already set the focus further on itself. Amounts of zero in boxes
// 13a, 14a and 15a blank their code fields and skip them, and N in box 11 skips the distribution
// fields. The rules hold no state of their own: they read and write the screen's controls by name.
bool isCategoryCode(const QString& value) {
    // Trailing blanks are dropped first, so a single code padded to "A " counts as one letter. A
    // blank field shrinks to nothing and fails the length test.
    const QString t = vb::RTrim(value);
    if (t.size() != 1 && t.size() != 2) return false;
    // Each character is tested by itself and in either case, so "bd" passes and "AJ" fails. A
    // leading blank is not removed above, so " A" fails here.
    for (QChar c : t)
        if (!QStringLiteral("ABCDEFGH").contains(c, Qt::CaseInsensitive)) return false;
    return true;
}

}  // namespace tw::f1099

namespace tw::f1099 {

namespace {

namespace mb = ui::mb;

// Takes the control's name, not the box number, and compares the value as currency, so the way the
// amount is formatted does not matter.
bool isZero(AmountScreen& s, const char* control) {
    return s.fieldValue(QString::fromLatin1(control)).toCurrency().isZero();
}
// Moves past a box whose amount is zero: its code field is blanked and the
// focus goes to `next`; false, so the chain does not move as well.
bool skipWhenZero(AmountScreen& s, const char* amount, const char* code, const char* next) {
    // A nonzero amount returns true and the chain goes on to the code field. With zero, the code
    // is blanked as well as skipped, so a code entered earlier does not remain beside an empty
    // amount.
    if (!isZero(s, amount)) return true;
    s.setFieldText(QString::fromLatin1(code), QStringLiteral("  "));
    s.focusField(QString::fromLatin1(next));
    return false;
}
// A code field whose value is refused shows the message and keeps the focus.
bool refuse(const char* text, const char* title) {
    // The result is false in every case, so a rule can show its message and refuse the value in
    // one return statement.
    ui::MsgBox(QString::fromUtf8(text), mb::OKOnly | mb::Critical, QString::fromUtf8(title));
    return false;
}

// Box 7, the contribution type 1 to 4; anything else becomes a blank.
bool contributionTypeEntered(AmountScreen& s, ui::Control&) {
    // Gives no message: a wrong entry is blanked and the false result stops the chain from moving
    // on. A blank is not among the four types either, so leaving the field empty does not get past
    // this rule.
    if (oneOf(valueOf(s, "MaskEdBox2"), {"1", "2", "3", "4"})) return true;
    s.setFieldText(QStringLiteral("MaskEdBox2"), QStringLiteral(" "));
    return false;
}

// Box 11, RMD for next year: "Y" asks for its date and amount, "N" zeroes
// the amount and passes them by; anything else is cleared.
bool rmdEntered(AmountScreen& s, ui::Control&) {
    // The three outcomes differ in who moves the focus: after Y the chain does, after N this rule
    // does, and after anything else the field is emptied and the chain still moves.
    const QString v = valueOf(s, "MaskEdBox3");
    if (v == QLatin1String("Y")) return true;
    if (v == QLatin1String("N")) {
        // The control numbers run behind the boxes here: mskAmt11 is box 12b and mskAmt12 is box
        // 13a. The jump therefore passes the date in 12a and the amount in 12b.
        s.setFieldText(QStringLiteral("mskAmt11"), QStringLiteral("0"));
        s.focusField(QStringLiteral("mskAmt12"));
        return false;
    }
    s.setFieldText(QStringLiteral("MaskEdBox3"), QString());
    return true;
}

// Box 13a: without a postponed contribution its year is "0000" and its code
// two blanks.
bool postponedAmountEntered(AmountScreen& s, ui::Control&) {
    // Does the work of skipWhenZero for two dependent fields, the year and the code, which is why
    // it is written out. The jump lands on mskAmt13, box 14a.
    if (!isZero(s, "mskAmt12")) return true;
    s.setFieldText(QStringLiteral("mskYear"), QStringLiteral("0000"));
    s.setFieldText(QStringLiteral("msk13cCode"), QStringLiteral("  "));
    s.focusField(QStringLiteral("mskAmt13"));
    return false;
}

// Box 13b: the contribution was credited to a prior year, not the tax year.
bool postponedYearEntered(AmountScreen& s, ui::Control&) {
    // Both sides are compared as text. If the tax year is 2022, an entry of 2022 is refused and
    // 2021 is accepted.
    if (valueOf(s, "mskYear") != taxYearText()) return true;
    return refuse("Please enter a prior year to which the postponed contribution in Box 13a was credited.",
                  "Box 13b - Prior Year of Postponed Contribution");
}

// The chain reaches this rule when box 13a is not zero, so a code is then required and a blank is
// refused. The codes in the list and those in the message must be kept the same.
bool postponedCodeEntered(AmountScreen& s, ui::Control&) {
    if (oneOf(valueOf(s, "msk13cCode"), {"SC", "PO", "FD", "PL106-21", "EO13119", "EO12744", "EO13239"})) return true;
    return refuse("Valid codes are FD, PO, SC, EO13239 - Afghanistan, EO12744 - Arabian Peninsula, EO13119 - "
                  "Yugoslavia, and PL106-21 - Yugoslavia .",
                  "Box 13c Postponed Contribution Code");
}

// With zero in box 14a, the code in 14b is blanked and the focus goes to box 15a. Otherwise the
// chain goes on to 14b, where repaymentCodeEntered takes over.
bool repaymentEntered(AmountScreen& s, ui::Control&) { return skipWhenZero(s, "mskAmt13", "msk14bCode", "mskAmt15"); }

// Blank is not an accepted value: a repayment that is not zero needs one of the three codes before
// the chain can go on. An amount of zero does not come this way, because repaymentEntered has
// jumped past the field.
bool repaymentCodeEntered(AmountScreen& s, ui::Control&) {
    if (oneOf(valueOf(s, "msk14bCode"), {"BA", "DD", "QR"})) return true;
    return refuse("Enter QR for a qualified reservist distribution or DD for a federally designated disaster "
                  "distribution repayment or BA - repayment of qualified birth or adoption distribution.",
                  "Box 14a - Repayment Code error");
}

// With zero in box 15a the focus goes to MaskEdBox1, the account number, which is the last field
// of the chain.
bool specifiedAssetsEntered(AmountScreen& s, ui::Control&) {
    return skipWhenZero(s, "mskAmt15", "msk15bCode", "MaskEdBox1");
}

// Leaves the test to isCategoryCode, which stands outside the unnamed namespace and so can be
// called from other units too.
bool categoryCodeEntered(AmountScreen& s, ui::Control&) {
    if (isCategoryCode(valueOf(s, "msk15bCode"))) return true;
    return refuse("Please enter a valid code. Valid code(s) for box 15b are a combination of A, B, C, D, E, F, or G, "
                  "or Code H, if more than 2 codes apply.",
                  "Box 15b - Category Code Error");
}

// Tab reaches box 15a after the account number and passes box 15b by;
// Enter reaches both. A date typed outside the range of box 12a is not
// taken, so the focus stays until it is corrected or cleared.
void fieldSettings(AmountScreen& s) {
    // Controls are looked up by name and each pointer is tested before use, so a control that is
    // not found leaves its setting out instead of failing.
    keepFocusOnInvalidDate(s, QStringLiteral("fpDateTime1"));
    ui::Control* repaymentCode = s.field(QStringLiteral("msk14bCode"));
    ui::Control* account = s.field(QStringLiteral("MaskEdBox1"));
    // Qt places the second widget directly after the first, so Tab goes from the repayment code in
    // box 14b to the account number.
    if (repaymentCode && account) QWidget::setTabOrder(repaymentCode->widget(), account->widget());
    // Click focus takes the field out of the Tab order but still lets the mouse, or code that sets
    // the focus, reach it.
    if (ui::Control* c = s.field(QStringLiteral("msk15bCode"))) c->widget()->setFocusPolicy(Qt::ClickFocus);
}

}  // namespace

// Nine entries carry a rule of their own: boxes 7, 11, 13a, 13b, 13c, 14a, 14b, 15a and 15b. Those
// rules jump to controls by name, so after reordering the fields their targets need checking, or
// the focus may land in the wrong place. Texts and date limits that use an argument of 1 refer to
// the year after the tax year: for 2022 the caption of box 11 asks about 2023, and box 12a takes
// dates from the first to the last day of 2023.
AmountScreenConfig form5498::amountScreen() {
    AmountScreenConfig c;
    c.caption = QStringLiteral("Form 5498 Data Entry");
    c.maximized = false;
    c.navigatorCaption = QStringLiteral("Form 5498 Dollars");
    c.navigatorToolTip =
        QStringLiteral("|< = First record,  < = Previous record,  > = Next record,  >| = Last record");
    c.printCaption = QStringLiteral("&Print 5498");
    c.addToolTip = QStringLiteral("Click to add a new 5498 dollar record for this payee.");
    c.deleteToolTip = QStringLiteral("Click to delete the currently displayed 5498 dollar record for this Payee.");
    c.editToolTip = QStringLiteral("Click to edit the currently displayed 5498 dollar record for this Payee");
    c.printToolTip = QStringLiteral("Click to print the currently displayed 5498 dollar record for this Payee");
    c.payerTaxIdLabel = QStringLiteral("Tax Id No:");
    c.payeeLabel = QStringLiteral("Payee:");
    c.payeeTaxIdLabel = QStringLiteral("Tax Id No:");

    // In the order of the field-entry chain.
    c.fields = {
        {"mskAmt1", box("1"),
         "(1) IRA contributions (other than amounts in boxes 2 - 4,   boxes 8 - 10, box 13a,  and box 14a)............. "
         "................",
         "Enter the amount of IRA contributions other than amounts included in boxes 2 - 4 and 8 - 10, box 13a and "
         "box 14a.",
         {}, 1},
        {"mskAmt2", box("2"), "(2) Rollover contributions ...............",
         "Enter the amount of rollover contributions, if applicable.", {}, 2},
        {"mskAmt3", box("3"), "(3) Roth IRA conversion amount ......................................",
         "Enter the amount of Roth IRA conversion amount, if applicable.", {}, 2},
        {"mskAmt4", box("4"), "(4) Recharacterized contributions ....",
         "Enter any recharacterized contributions, if applicable.", {}, 3},
        {"mskAmt5", box("5"), "(5) Fair market value of account ........................................",
         "Enter the Fair Market Value of the account.", {}, 3},
        {"mskAmt6", box("6"), "(6) Life insurance cost included in box 1 ................................................",
         "Enter the amount of Life insurance cost included in box 1.", {}, 4},
        {"MaskEdBox2", box("7"), "(7) Contribution type: 1 = IRA. 2 = SEP, 3 = SIMPLE, 4 = Roth IRA .............",
         "Indicate the type of contribution:  1 = IRA, 2 = SEP, 3 = SIMPLE, or 4 = Roth IRA.", {}, 4, false, false,
         contributionTypeEntered},
        {"mskAmt8", box("8"), "(8) SEP contributions ........................",
         "Enter the amount of SEP contributions, if applicable.", {}, 5},
        {"mskAmt9", box("9"), "(9) SIMPLE contributions .....................................................",
         "Enter the amount of SIMPLE contributions, if applicable.", {}, 5},
        {"mskAmt10", box("10"), "(10) Roth IRA contributions ...............",
         "Enter the amount of Roth IRA contributions, if applicable.", {}, 6},
        {"MaskEdBox3", box("11"), QStringLiteral("(11)  RMD for %1, enter Y or N.........").arg(taxYearText(1)),
         "If there is a Required Minimum Distribution for next year, enter Y. Otherwise, enter N.", {}, 6, false,
         false, rmdEntered},
        // The date of the distribution required for the year after the
        // tax year lies in that year.
        {"fpDateTime1", box("12a"), "(12a) RMD date.........",
         QStringLiteral("Enter the date of the Required Minimum Distribution in %1.").arg(taxYearText(1)), {}, 7, false,
         false, {}, {}, taxYearFirstDay(1), taxYearLastDay(1)},
        {"mskAmt11", box("12b"), "(12b) RMD amount.....", "Enter the RMD amount, if applicable.", {}, 7},
        {"mskAmt12", box("13a"), "(13a) Postponed contribution.....",
         "Enter the amount of any postponed contribution, if applicable.", {}, 8, false, false,
         postponedAmountEntered},
        {"mskYear", box("13b"), "(13b) Year...",
         "Enter the year to which the postponed contribution in box 13a was credited, if applicable.", {}, 8, false,
         false, postponedYearEntered},
        {"msk13cCode", box("13c"), "(13c) Code.................",
         "Enter the appropriate code.See the instructions for Form 1099-r and 5498 for the appropriate codes.", {},
         8, false, false, postponedCodeEntered},
        {"mskAmt13", box("14a"), "(14a) Repayments......................", "Enter any applicable repayment amounts.",
         {}, 9, false, false, repaymentEntered},
        {"msk14bCode", box("14b"), "(14b) Code..",
         "Enter the appropriate code: QR - Qualified Reservist Distribution or DD - Designated Disaster "
         "Distribution or BA - Repayment of Qualified Birth or Adoption Distribution. See IRS Instructions.",
         {}, 9, false, false, repaymentCodeEntered},
        {"mskAmt15", box("15a"), "15a FMV of certain specified assets:",
         "Enter the FMV of assets specified by codes in box 15b, if applicable.", {}, 10, false, false,
         specifiedAssetsEntered},
        {"msk15bCode", box("15b"), "(15b) Code..",
         "See the Instructions for Forms 1099-R and 5498 for the appropriate code(s), if there is an amount in Box "
         "15a.",
         {}, 10, false, false, categoryCodeEntered},
        {"MaskEdBox1", "PayerAcct", "Account Number  ........",
         "Enter the Trustee's or Issuer's  account number for this Participant, if applicable.", {}, 11},
    };
    // This name is also the jump target of specifiedAssetsEntered and part of the Tab order set in
    // fieldSettings, so all three must agree.
    c.accountControl = QStringLiteral("MaskEdBox1");
    c.checkCaption = QStringLiteral("Check if this is a  Corrected Return  .....");
    c.checkToolTip = QStringLiteral("Check this box if this is a corrected return. Otherwise leave blank");
    // Puts the check box level with the account number, which has 11 as well.
    c.checkRow = 11;
    c.firstField = QStringLiteral("mskAmt1");
    // Holds control names, which are matched as text, so a control renamed in c.fields must be
    // renamed here too. Check1 is the one name that has no entry in c.fields.
    c.addEnableList = {"mskAmt1",    "mskAmt2",     "mskAmt3",    "mskAmt4",    "mskAmt5",
                       "mskAmt6",    "mskAmt8",     "mskAmt9",    "mskAmt10",   "mskAmt11",
                       "mskAmt12",   "mskAmt13",    "fpDateTime1", "MaskEdBox1", "MaskEdBox2",
                       "MaskEdBox3", "msk13cCode",  "msk14bCode", "msk15bCode", "Check1"};
    // Box 7 starts "1", box 11 "N" and box 13b "0000" by the box map.
    c.addClearsCheck = true;
    c.checkEnter = CheckEnter::ToClose;
    // Has to run once the controls exist, since fieldSettings looks them up by name and changes
    // their widgets.
    c.afterBuild = fieldSettings;
    c.discardBeforeSaveFailedMessage = true;
    c.zoomFocusesClose = true;
    // Covers boxes 1 to 11 and the account number; boxes 12a to 15b are not in the list.
    c.zoomEmptyFields = {"mskAmt1", "mskAmt2", "mskAmt3", "mskAmt4", "mskAmt5", "mskAmt6", "MaskEdBox2",
                         "mskAmt8", "mskAmt9", "mskAmt10", "MaskEdBox3", "MaskEdBox1"};
    return c;
}

}  // namespace tw::f1099
