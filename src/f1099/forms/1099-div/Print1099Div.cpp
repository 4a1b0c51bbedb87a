// Form 1099-DIV and its Form 1096 on the 1099 print-form family.
#include "f1099/forms/1099-div/Form1099Div.h"
#include "f1099/print/FormPrintConfig.h"

#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

namespace tw::f1099 {

using form1099div::box;

namespace {

using printing::offset;

// These three numbers are both positions in the texts vector and the row numbers of c.fields in
// make(), where rows 27, 33 and 34 are declared blank() on purpose. Renumbering a row there means
// changing its constant here, or the text lands in another field's place.
constexpr int CountryField = 27;
constexpr int StateField = 33;
constexpr int StateIdField = 34;

// Stands in for a text that comes out empty, so divTexts puts a single space and not an empty
// string into its three places.
const QString kBlank = QStringLiteral(" ");

// Box 8 prints the country without blanks around it; boxes 14 and 15 share
// the state id: its two letters, then the payer's state number.
void divTexts(std::vector<QString>& texts, const FormContext& form) {
    // Trimming comes before the test for empty, so a country made up of blanks only counts as
    // none.
    const QString country = vb::Trim(form.amount.value(box("8")).toString());
    texts[CountryField] = country.isEmpty() ? kBlank : country;
    // The trim has to come before the split: a leading blank would shift the two state letters and
    // put one of them into the number.
    const QString stateId = vb::Trim(form.amount.value(box("14-15")).toString());
    texts[StateField] = stateId.isEmpty() ? kBlank : vb::Left(stateId, 2);
    // Mid counts from 1, so 3 is the first character after the two letters: "CT123456" gives "CT"
    // and "123456". For an id of two characters or fewer nothing is left, and the number field
    // gets the blank. Any separator after the letters stays at the front of the number.
    const QString number = vb::Mid(stateId, 3);
    texts[StateIdField] = number.isEmpty() ? kBlank : number;
}

// Gathers what the shared print code needs for Form 1099-DIV: the two copy-selection screens, the
// place and content of each printed field, the copies, and the Form 1096 transmittal. Three tables
// hang together by number. A row of c.fields says what a copy shows and what the totals page
// shows; its total(n) points to entry n of c.boxTotals; and c.payeeFields gives some rows again,
// under the same numbers, for the per-payee run. The Form 1096 part has a totals list of its own,
// with its own numbering.
FormPrintConfig make() {
    FormPrintConfig c;
    c.departmentForm = "1099-DIV";
    c.selection = {"Print Form 1099-DIV for the current Payer", 360, 3000, 3, " 1099-DIV form(s) to be printed.",
                   "There are no 1099-DIV records to be printed for this payer at this time. "
                   "Payee dollar amounts have not been entered yet."};
    c.payerScreen = {"Print Form 1099-DIV for this Payer",
                     "Select the copy to print or Close:",
                     4680, 4515, 960, 2775,
                     {{{"Federal Copy A", "Print Federal Copy A of Form 1099-DIV. Requires preprinted, red Form "
                                          "1099-Div. Requires preprinted, red Form 1099-DIV"},
                       {"Copy B for Recipient(s)", "Print Copy B for Recipient(s)"},
                       {"Copy C for Payer", "Print Form 1099-DIV for Payer"},
                       {"Copy 1 for State or Extra File Copy",
                        "Print Copy 1 for State Tax Dept. or print extra copy for your files"},
                       {"Form 1096 Transmittal", "Print Form 1096 Transmittal. Requires preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to the previous screen."}}}};
    c.payeeScreen = {"Print Form 1099-DIV for this Payee",
                     "",
                     5385, 4710, 1200, 2775,
                     {{{"Federal Copy A",
                        "Print Federal Copy A of Form 1099-DIV for this Payee. Requires preprinted, red Form 1099-DIV"},
                       {"Recipient's Copy B", "Print Recipient's Copy  B  of Form 1099-DIV"},
                       {"Copy C for Payer", "Print Copy C of Form 1099-DIV for the Payer"},
                       {"Copy 1 for State Tax Dept", "Print Copy 1 for State Tax Dept. or Extra Copy for files"},
                       {"Form 1096 Transmittal", "Print Form 1096 Transmittal. Requires preprinted, red Form 1096"},
                       {"&Close", "Click to close this screen and return to the Payee's 1099-DIV dollar data entry "
                                  "screen"}}}};
    // One top for each of the six buttons, in the order of the list above. The first five are 600
    // apart and Close stands 720 below the fifth, which sets it off from the print buttons.
    c.payerScreen.buttonTops = {600, 1200, 1800, 2400, 3000, 3720};
    // The per-payee screen has no label; its buttons are taller.
    c.payeeScreen.buttonTops = {240, 960, 1680, 2400, 3120, 3840};
    // With tops 720 apart, a height of 615 leaves 105 between two buttons; a taller button needs
    // wider steps in buttonTops as well.
    c.payeeScreen.buttonHeight = 615;
    // Close comes first in the tab order of both screens: it holds the focus
    // when a screen opens, so Enter does not start a print run.
    c.payerScreen.tabOrder = {6, 1, 2, 3, 4, 5};
    // The entries are button numbers counted from 1, so 6 is Close and 1 is Federal Copy A.
    c.payeeScreen.tabOrder = {6, 1, 2, 3, 4, 5};
    c.copyEngine = 1;

    c.templateFile = "1099DivB.TFL";
    c.sheet = printing::TwoUp;
    // Limits the TIN notice mark of field 25 to Copies A and C; the recipient's Copy B and the
    // state's Copy 1 do not get it. Both the common row 25 and its per-payee replacement use this
    // mask, so they stay alike.
    const unsigned copiesAC = copyBit(CopyA) | copyBit(CopyC);
    // The red Copy A's boxes stand a little apart from the drawn copies':
    // the rows give the drawn copies' place and Copy A's where it differs.
    c.fields = {
        {0, 5.25, 0.28, blank(), shows(Shows::Title)},
        {1, 3.225, 0.28, shows(Shows::Corrected), blank()},
        {2, 0.7, 0.75, shows(Shows::PayerName1), shows(Shows::PayerName1)},
        {3, 4.25, 0.75, amountOf(box("1a")), total(1)},
        {4, 0.7, 0.9, shows(Shows::PayerName2), shows(Shows::PayerName2)},
        {5, 0.7, 1.05, shows(Shows::PayerStreet), shows(Shows::PayerStreet)},
        {6, 4.25, 1.24, amountOf(box("1b")), total(2)},
        {7, 0.7, 1.21, shows(Shows::PayerCityLine), shows(Shows::PayerCityLine)},
        {8, 4.25, 1.61, amountOf(box("2a")), total(3)},
        {9, 5.6, 1.61, amountOf(box("2b")), total(6)},
        {10, 0.7, 2.29, shows(Shows::PayerTin), shows(Shows::PayerTin)},
        {11, 2.4, 2.29, shows(Shows::PayeeTin), blank()},
        {12, 4.25, 2.93, amountOf(box("5")), total(5)},
        {13, 5.6, 2.25, blank(), blank()},
        {14, 0.7, 2.595, shows(Shows::PayeeName1), blank()},
        {15, 0.7, 2.755, shows(Shows::PayeeName2), shows(Shows::RecordCount)},
        {16, 4.25, 1.95, amountOf(box("2c")), total(7)},
        {17, 5.6, 1.95, amountOf(box("2d")), total(8)},
        {18, 0.7, 3.125, shows(Shows::PayeeStreet), blank()},
        {19, 4.25, 2.625, amountOf(box("3")), total(9), {{{CopyA, 4.25, 2.61}}}},
        {20, 5.6, 2.625, amountOf(box("4")), total(10), {{{CopyA, 5.6, 2.61}}}},
        {21, 0.7, 3.55, shows(Shows::PayeeCityLine), blank(), {{{CopyA, 0.7, 3.6}}}},
        {22, 0.7, 1.37, shows(Shows::PayerPhoneDigits), shows(Shows::PayerPhoneDigits)},
        {23, 5.6, 2.95, amountOf(box("6")), total(11), {{{CopyA, 5.6, 2.93}}}},
        {24, 0.7, 4.57, textOf("PayerAcct"), blank(), {{{CopyA, 0.7, 4.62}}}},
        {25, 3.49, 4.57, payeeMark("TIN_Not", copiesAC), blank(), {{{CopyA, 3.46, 4.62}}}},
        {26, 4.25, 3.43, amountOf(box("7")), total(12)},
        {27, 5.6, 3.43, blank(), blank()},  // the country (divTexts)
        {28, 4.25, 3.77, amountOf(box("9")), total(13), {{{CopyA, 4.25, 3.79}}}},
        {29, 5.6, 3.77, amountOf(box("10")), total(14), {{{CopyA, 5.6, 3.79}}}},
        {30, 2.415, 0.28, blank(), shows(Shows::Mark, copyBit(CopyA))},
        {31, 4.25, 4.275, amountOf(box("12")), total(15)},
        {32, 5.6, 4.275, amountOf(box("13")), total(16)},
        {33, 4.1, 4.57, blank(), blank(), {{{CopyA, 4.1, 4.59}}}},   // the state (divTexts)
        {34, 4.45, 4.57, blank(), blank(), {{{CopyA, 4.45, 4.59}}}},  // its number (divTexts)
        {35, 5.6, 4.57, amountOf(box("16")), total(17), {{{CopyA, 5.6, 4.59}}}},
        {36, 3.49, 4.24, shows(Shows::PayerFatca), blank(), {{{CopyA, 3.46, 4.29}}}},
        {37, 4.25, 2.25, amountOf(box("2e")), total(4)},
        {38, 5.6, 2.25, amountOf(box("2f")), total(18)},
    };
    // The per-payee copies print both TINs a little higher on every copy,
    // and the city line, account number and TIN notice of Copy A.
    c.payeeFields = {
        {10, 0.7, 2.27, shows(Shows::PayerTin), shows(Shows::PayerTin)},
        {11, 2.4, 2.27, shows(Shows::PayeeTin), blank()},
        {21, 0.7, 3.55, shows(Shows::PayeeCityLine), blank(), {{{CopyA, 0.7, 3.58}}}},
        {24, 0.7, 4.57, textOf("PayerAcct"), blank(), {{{CopyA, 0.7, 4.6}}}},
        {25, 3.49, 4.57, payeeMark("TIN_Not", copiesAC), blank(), {{{CopyA, 3.46, 4.6}}}},
    };
    // First and last row number to print. Copies start at 1 because row 0, the title, has content
    // for the totals page only. A row added after 38 is outside both ranges until the two upper
    // ends are raised.
    c.copyFields = {1, 38};
    c.totalsFields = {0, 38};
    // The numbers are those used by total(n) in the field rows. They follow the Amt_ column
    // numbers except for 4 and 17: field 37 shows total(4), which is box 2e from Amt_17, since
    // Amt_4 stays 0, and 17 is the state tax withheld, from StateTaxWH. A number changed here must
    // be changed in its field row too, or a total prints under the wrong box.
    c.boxTotals = {{1, box("1a")},   {2, box("1b")},   {3, box("2a")},   {4, box("2e")},  {5, box("5")},  {6, box("2b")},
                   {7, box("2c")},   {8, box("2d")},   {9, box("3")},   {10, box("4")}, {11, box("6")}, {12, box("7")},
                   {13, box("9")}, {14, box("10")}, {15, box("12")}, {16, box("13")}, {17, box("16")},
                   {18, box("2f")}};

    PrintCopy a{CopyA, "Print Federal Copy A of Form 1099-Div", "", {offset(0, 0.18), offset(0, 0.18)},
                offset(0, 0.16)};
    // Set for Copy A alone. The answer goes with the two pictures named further down, one for a
    // two-digit and one for a four-digit year.
    a.asksYearDigits = true;
    PrintCopy b{CopyB, "Print Payee's Copy B of Form 1099-Div", "99DivB22.wmf", {offset(0, 0.19), offset(0, 0.18)},
                offset(0, 0.19)};
    // Copy B is the one copy that takes two slots for a form and asks about truncation; the others
    // keep the defaults of PrintCopy for both.
    b.slotsPerForm = 2;
    b.asksTruncation = true;
    PrintCopy cc{CopyC, "Print Payer's Copy C of Form 1099-Div", "99DivC22.wmf", {offset(0, 0.19), offset(0, 0.18)},
                 offset(0, 0.19)};
    PrintCopy one{Copy1, "Print State/Local Tax Dept Copy 1, or Extra File Copy, of Form 1099-Div", "99Div122.wmf",
                  {offset(0, 0.19), offset(0, 0.18)}, offset(0, 0.19)};
    // Only Copy 1 goes to a state, so only this copy asks which one.
    one.asksState = true;
    c.copies = {a, b, cc, one};
    c.twoDigitYearPicture = "DivA22.wmf";
    c.fourDigitYearPicture = "99DivA22.wmf";
    c.stateLimit = 17;
    c.payerZipDigits = 5;
    c.payeePayerZipDigits = 5;
    // Hooks in the function that fills fields 27, 33 and 34. Without it they would stay blank, as
    // their rows give no source of their own.
    c.adjustTexts = divTexts;

    // A reference, so the assignments below land in the configuration that is returned; a copy
    // would be lost at the end of the function.
    Form1096Config& f = c.form1096;
    f.jobTitle = "Print Transmittal Form 1096";
    f.payeeJobTitle = "Print Transmittal Form 1096 for Form 1099-DIV";
    f.templateFile = "1099divc.tfl";
    f.payeeTemplateFile = "1099divb.tfl";
    f.departmentForm = "1099-DIV";
    // The per-payee page stands 0.02 inch higher but for its top blank and
    // the type mark.
    f.fields = form1096Fields({.filerName = {1.35, 1.33}, .filerName2 = {1.51, 1.49}, .filerStreet = {1.88, 1.86},
                               .filerCity = {2.36, 2.34}, .contact = {2.73, 2.71}, .numbers = {3.38, 3.36},
                               .typeMark = {5.81, 4.10, 4.10}, .signature = {6.01, 5.99}, .signerTitleX = 5.12,
                               .email = {3.04, 3.02}, .finalReturn = {}});
    f.fieldCount = 17;  // no final-return box
    f.payerDy = 0.09;
    f.payeeDy = 0.09;
    // Here the numbers match the Amt_ columns from 1 to 16 without exception, so 4 is Amt_4 and
    // not box 2e as in c.boxTotals. No box is kept in Amt_4, hence unboxed(), and its sum is 0.
    f.totals = {{1, box("1a")},   {2, box("1b")},   {3, box("2a")},   {4, box.unboxed("Amt_4")},   {5, box("5")},   {6, box("2b")},
                {7, box("2c")},   {8, box("2d")},   {9, box("3")},   {10, box("4")}, {11, box("6")}, {12, box("7")},
                {13, box("9")}, {14, box("10")}, {15, box("12")}, {16, box("13")}};
    // Total 10 is box 4 of the dividend form, the federal tax withheld, which Form 1096 also
    // reports in its box 4.
    f.box4 = {10};
    // Sums boxes 1a, 2a, 3, 9, 10 and 12. Boxes such as 1b and 2b are left out because they are
    // already part of 1a and 2a: with 500 in 1a, 300 of it in 1b, and 50 in box 3, the result is
    // 550, not 850.
    f.box5 = {1, 3, 9, 13, 14, 15};
    f.typeMark = "X";
    return c;
}

}  // namespace

// make() has internal linkage, so this is the entry the header declares and FormPlace points to.
// Each call builds a new configuration, and a caller that changes its own does not affect the
// next.
FormPrintConfig form1099div::print() { return make(); }

}  // namespace tw::f1099
