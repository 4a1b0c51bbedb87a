// Form 1099-S and its Form 1096 on the 1099 print-form family: three forms
// to a sheet; the transferor's sheet carries one record, at the top and again
// at the bottom.
#include "f1099/forms/1099-s/Form1099S.h"
#include "f1099/print/FormPrintConfig.h"

#include "f1099/print/F1099Text.h"
#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

namespace tw::f1099 {

using form1099s::box;

namespace {

using printing::offset;

// Builds the print configuration for Form 1099-S and its Form 1096. The field table gives each
// numbered field a position, a source for a payee's form and a source for the totals form; the
// copy lists then shift that table for each copy and place on the sheet. The closing date and the
// description are left blank in the table and written afterwards by closingDateAndDescription,
// which is stored as adjustTexts. Field numbers and total numbers are the links between these
// parts, so a number changed in one place must change in the others.
constexpr double SecondCopyY = 7.2 + 0.166;

// These three constants are field numbers of c.fields and also indexes into the texts vector.
// Entries 3, 15 and 16 there have blank sources, so the rule below overwrites nothing that the
// table supplied.
constexpr int ClosingDateField = 3;
constexpr int DescriptionLine1 = 15;
constexpr int DescriptionLine2 = 16;
// Box 3 holds 20 characters on its first line and 19 on its second.
constexpr int Line1Length = 20;
// Both lines together hold 39 characters, and what follows in a longer description is not printed.
constexpr int Line2Length = 19;

// Box 1, the date of closing, as MMDDYYYY; box 3, the address or legal
// description, in two lines.
void closingDateAndDescription(std::vector<QString>& texts, const FormContext& form) {
    // Writes by index without growing the vector, so texts must already hold at least 17 entries,
    // up to DescriptionLine2. A null date becomes a single space, while 3 May 2022 is handed on as
    // 05032022.
    const Value date = form.amount.value(box("1"));
    texts[ClosingDateField] =
        date.isNull() ? QStringLiteral(" ") : fieldText(date.toDateTime().date().toString(QStringLiteral("MMddyyyy")));
    const QString description = form.amount.value(box("3")).toString();
    // The cut is made by position and not at a word: this line takes characters 0 to 19 and the
    // next takes 20 to 38.
    texts[DescriptionLine1] = fieldText(description.left(Line1Length));
    // Trimming drops the space left when the cut falls between words. "12 Long Meadow Drive
    // Springfield" has its break after exactly 20 characters, so " Springfield" becomes
    // "Springfield". With 20 characters or fewer, mid() finds nothing and the second line is
    // empty.
    texts[DescriptionLine2] = fieldText(vb::Trim(description.mid(Line1Length, Line2Length)));
}

// Collects everything in one local value that is returned at the end. In the field entries the
// first source serves a payee's form and the second the totals form, and the trailing CopyA group
// replaces the position on that copy.
FormPrintConfig make() {
    FormPrintConfig c;
    c.departmentForm = "1099-S";
    c.selection = {"Print Form 1099-S for the current Payer", 2760, 3600, 8, " 1099-S record(s) to be printed.",
                   "There are no 1099-S records to be printed for this payer at this time. "
                   "Payee dollar amounts have not yet been entered."};
    c.payerScreen = {"Print Form 1099-S for this Payer",
                     "Select the copy to print or Close:",
                     4680, 4650, 720, 3135,
                     {{{"Federal Copy A", "Print Federal Copy A of Form 1099-S for this Payer"},
                       {"Copy B for Transferor(s)", "Print Transferors' copies of Form 1099-S"},
                       {"Copy C for Filer", "Print Copy C for the Filer"},
                       {"Copy 1 for State or Extra File Copy",
                        "Print Copy 1 for the State Tax Dept. or an extra copy for the files"},
                       {"Form 1096 Transmittal", "Print Form 1096 Transmittal. Requires preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to the previous screen."}}}};
    c.payeeScreen = {"Print Form 1099-S for this Payee",
                     "Select the Copy to be printed or Close:",
                     5205, 4830, 1440, 2535,
                     {{{"Federal Copy A", "Print Form 1099-S on a preprinted, red Federal Copy A"},
                       {"Copy B for Transferor", "Print Transferor's Copy B of Form 1099-S"},
                       {"Copy C for Filer", "Print Filer's Copy C of Form 1099-S"},
                       {"Copy 1 for State Tax Dept", "Print Copy 1 for State Tax Dept. or Extra Copy for files"},
                       {"Form 1096 Transmittal", "Print a Form 1096 Transmittal. Requires a preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to Payee's dollar data entry screen."}}}};
    c.payerScreen.labelLeft = 360;
    // One top for each of the six buttons listed above, 600 apart; adding a button to the list
    // needs another top here.
    c.payeeScreen.buttonTops = {960, 1560, 2160, 2760, 3360, 3960};
    c.payeeScreen.labelTop = 360;
    c.copyEngine = 3;
    c.closeBoxShowsSelection = false;

    c.templateFile = "1099SC.TFL";
    c.sheet = printing::ThreeUp;
    // Positions on Copies B, C and 1; the red Copy A places some boxes apart.
    // Box 1 (field 3) and box 3 (fields 15 and 16) are the named rule's.
    c.fields = {
        {0, 5.25, 0.36, blank(), shows(Shows::Title)},
        {1, 3.25, 0.31, shows(Shows::Corrected), blank()},
        {2, 0.6, 0.72, shows(Shows::PayerName1), shows(Shows::PayerName1)},
        {3, 4.2, 0.8, blank(), blank()},
        {4, 0.6, 0.87, shows(Shows::PayerName2), shows(Shows::PayerName2)},
        {5, 0.6, 1.02, shows(Shows::PayerStreet), shows(Shows::PayerStreet)},
        {6, 4.2, 1.3, amountOf(box("2")), total(2)},
        {7, 0.6, 1.17, shows(Shows::PayerCityLine), shows(Shows::PayerCityLine)},
        {8, 0.6, 1.32, shows(Shows::PayerPhone), blank()},
        {9, 4.2, 1.3, blank(), blank()},
        {10, 0.6, 1.62, shows(Shows::PayerTin), shows(Shows::PayerTin), {{{CopyA, 0.6, 1.64}}}},
        {11, 2.4, 1.62, shows(Shows::PayeeTin), blank(), {{{CopyA, 2.4, 1.64}}}},
        {12, 4.2, 1.62, blank(), blank()},
        {13, 5.5, 1.62, blank(), blank()},
        {14, 0.6, 2.15, shows(Shows::PayeeName1), blank(), {{{CopyA, 0.6, 1.96}}}},
        {15, 4.2, 1.7, blank(), blank()},
        {16, 4.2, 1.86, blank(), blank()},
        {17, 0.6, 2.36, shows(Shows::PayeeName2), blank(), {{{CopyA, 0.6, 2.12}}}},
        {18, 0.6, 2.54, shows(Shows::PayeeStreet), blank(), {{{CopyA, 0.6, 2.47}}}},
        {19, 4.2, 2.5, blank(), blank()},
        {20, 6.53, 2.69, codeMark(box("5"), "Y"), blank(), {{{CopyA, 6.49, 2.69}}}},
        {21, 0.6, 2.72, shows(Shows::PayeeCityLine), shows(Shows::RecordCount), {{{CopyA, 0.6, 2.82}}}},
        {22, 4.2, 2.82, blank(), blank()},
        {23, 6.53, 2.3, codeMark(box("4"), "Y"), blank(), {{{CopyA, 6.49, 2.35}}}},
        {24, 0.6, 3.14, textOf("PayerAcct"), blank()},
        {25, 3.55, 3.14, blank(), blank()},
        {26, 4.2, 3.14, amountOf(box("6")), total(5)},
        {27, 5.5, 3.14, blank(), blank()},
    };
    // The per-payee table places the red Copy A's lines a little apart.
    c.payeeFields = {
        {10, 0.6, 1.62, shows(Shows::PayerTin), shows(Shows::PayerTin), {{{CopyA, 0.6, 1.65}}}},
        {11, 2.4, 1.62, shows(Shows::PayeeTin), blank(), {{{CopyA, 2.4, 1.65}}}},
        {14, 0.6, 2.15, shows(Shows::PayeeName1), blank(), {{{CopyA, 0.6, 1.98}}}},
        {17, 0.6, 2.36, shows(Shows::PayeeName2), blank(), {{{CopyA, 0.6, 2.14}}}},
        {18, 0.6, 2.54, shows(Shows::PayeeStreet), blank(), {{{CopyA, 0.6, 2.51}}}},
        {20, 6.53, 2.7, codeMark(box("5"), "Y"), blank(), {{{CopyA, 6.49, 2.7}}}},
        {23, 6.53, 2.3, codeMark(box("4"), "Y"), blank(), {{{CopyA, 6.49, 2.36}}}},
        {24, 0.6, 3.14, textOf("PayerAcct"), blank(), {{{CopyA, 0.6, 3.18}}}},
        {26, 4.2, 3.14, amountOf(box("6")), total(5), {{{CopyA, 4.2, 3.18}}}},
    };
    // Both ranges end at field 27. The totals form starts at 0 because field 0, the title, has a
    // source only there; a payee's form starts at 1, the corrected mark.
    c.copyFields = {1, 27};
    c.totalsFields = {0, 27};
    // The keys are the numbers used by total(2) and total(5) in the tables. Key 5 stands for box
    // 6, whose column is Amt_5, and not for box 5, which holds a Y or N and cannot be summed.
    c.boxTotals = {{2, box("2")}, {5, box("6")}};
    c.adjustTexts = closingDateAndDescription;

    // The three offsets belong to the three forms on the sheet. On Copy A they grow downwards,
    // 0.13, 0.18 and 0.24, while the other copies use 0.13 throughout.
    PrintCopy a{CopyA, "Print Federal Copy A of Form 1099-S", "",
                {offset(0, 0.13), offset(0, 0.18), offset(0, 0.24)}, offset(0, 0.1)};
    a.asksYearDigits = true;
    PrintCopy b{CopyB, "Print Transferors' Copy B of Form 1099-S", "1099SB22.wmf",
                {offset(0, 0.13), offset(0, 0.13), offset(0, 0.13)}, offset(0, 0.1)};
    // One record takes up all three places of the sheet, leaving room for its repetition at the
    // bottom.
    b.slotsPerForm = 3;
    // The 0.13 already in the offsets is taken off, which gives 7.236. The per-payee Copy B takes
    // off its own 0.1 and gives 7.266, so shift and distance add up to 7.366 in both cases.
    b.secondCopyDy = SecondCopyY - 0.13;
    b.asksTruncation = true;
    PrintCopy cc{CopyC, "Print Filer's Copy C of Form 1099-S", "1099SC22.wmf",
                 {offset(0, 0.13), offset(0, 0.13), offset(0, 0.13)}, offset(0, 0.1)};
    PrintCopy one{Copy1, "Print the State Copy 1 or  Extra File Copy of Form 1099-S", "1099S122.wmf",
                  {offset(0, 0.13), offset(0, 0.13), offset(0, 0.13)}, offset(0, 0.1)};
    // The list receives copies of these objects, so flags such as asksYearDigits must be set
    // before this line.
    c.copies = {a, b, cc, one};

    // Per payee: one form at the top, 0.1 inch down on every copy.
    PrintCopy pa{CopyA, "Print Federal Copy A of Form 1099-S", "", {offset(0, 0.1)}};
    pa.asksYearDigits = true;
    PrintCopy pb{CopyB, "Print Transferor's Copy B of Form 1099-S", "1099SB22.wmf", {offset(0, 0.1)}};
    pb.slotsPerForm = 3;
    pb.secondCopyDy = SecondCopyY - 0.1;
    pb.asksTruncation = true;
    PrintCopy pc{CopyC, "Print Filer's Copy C of Form 1099-S", "1099SC22.wmf", {offset(0, 0.1)}};
    PrintCopy p1{Copy1, "Print State Copy 1 or  Extra File Copy of Form 1099-S", "1099S122.wmf", {offset(0, 0.1)}};
    c.payeeCopies = {pa, pb, pc, p1};

    c.recordCountLabel = "Total No. of Records ";
    c.twoDigitYearPicture = "NECA22.wmf";
    c.fourDigitYearPicture = "99NECA22.wmf";
    c.payerZipDigits = 5;
    c.payeePayerZipDigits = 5;

    // A reference, so the assignments below change c.form1096 itself and are part of the value
    // returned.
    Form1096Config& f = c.form1096;
    f.jobTitle = "Print Transmittal Form 1096 for Form 1099-S";
    f.departmentForm = "1099-S";
    f.fields = form1096Fields({.filerName = {1.33}, .filerName2 = {1.49}, .filerStreet = {1.85}, .filerCity = {2.33},
                               .contact = {2.66}, .numbers = {3.34}, .typeMark = {4.12, 4.72, 4.72}, .email = {3.01},
                               .finalReturn = {7.49, 3.49, 3.49}});
    f.payerDy = 0.13;
    f.payeeDy = 0.13;
    // Box 4 stays blank: 1099-S reports no federal tax withheld.
    f.totals = {{2, box("2")}};
    f.box4 = {};
    // Refers to total 2 in f.totals, the gross proceeds. The buyer's tax of box 6 is summed for
    // the 1099-S totals but does not enter the 1096.
    f.box5 = {2};
    f.typeMark = "X";
    f.finalReturnMark = false;
    return c;
}

}  // namespace

// Has external linkage because the form's place in the header takes its address, while make()
// stays private to this unit.
FormPrintConfig form1099s::print() { return make(); }

}  // namespace tw::f1099
