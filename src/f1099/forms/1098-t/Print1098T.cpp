// Form 1098-T and its Form 1096 on the 1099 print-form family: three forms a
// sheet, the recipient's Copy B one record a sheet, drawn twice; Copy A goes
// onto the red form without a picture.
#include "f1099/forms/1098-t/Form1098T.h"
#include "f1099/print/FormPrintConfig.h"

#include "f1099/print/F1099Text.h"
#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

namespace tw::f1099 {

using form1098t::box;

namespace {

using printing::offset;

// Where the second drawing of Copy B lands, 7.366. Each use subtracts the first drawing's own
// offset, so the second one stays put when the first moves: 0.12 + 7.246 and 0.1 + 7.266 both give
// 7.366.
constexpr double SecondRecipientCopy = 7.2 + 0.166;

// The check boxes of the form: box 3 (DSC_4 "Y"), boxes 7, 8 and 9 (DSC_1,
// DSC_2 and DSC_3 "X").
struct CheckBox {
    // Number of the field in the table of make(), used directly as an index into the texts.
    int field;
    const char* column;
    const char* value;
};
// Must agree with the codeMark rows 13, 19, 26 and 27 of the field table in number, box and
// letter. If a row is renumbered there but not here, a per-payee print overwrites another field's
// text.
constexpr CheckBox CheckBoxes[] = {{13, box("3"), "Y"}, {19, box("7"), "X"}, {26, box("8"), "X"}, {27, box("9"), "X"}};

// The per-payee copies take a check code with leading blanks too.
void payeeCheckMarks(std::vector<QString>& texts, const FormContext& form) {
    // Other routines keep the texts the field table gave them.
    if (form.routine != PrintRoutine::PerPayee) return;
    // Replaces each mark's text with one judged after dropping leading blanks, so " X" counts as
    // "X". The comparison is exact, so a lower-case "x" gives no mark. The texts must reach at
    // least index 27.
    for (const CheckBox& b : CheckBoxes)
        texts[size_t(b.field)] =
            markText(vb::LTrim(form.amount.value(QLatin1String(b.column)).toString()) == QLatin1String(b.value));
}

// Box 8's mark stands 0.1 inch further right on the red Copy A.
constexpr int HalfTimeField = 26;
void copyAHalfTimeMark(std::vector<printing::FormItem>& items, const FormContext& form) {
    if (form.copy != CopyA) return;
    // Shifts every item of field 26, however many the list holds, so the 3.59 given for Copy A in
    // the field table becomes 3.69. The shift is added to the present position, so running this
    // twice on the same items would move them twice.
    for (printing::FormItem& it : items)
        if (it.field == HalfTimeField) it.item.left += 0.1;
}

// Builds the whole print configuration: screen texts, field table, the payer's copies, the
// per-payee copies derived from them, and Form 1096. The payer's copies have to be finished before
// the per-payee loop, since that loop duplicates them and later changes wouldn't carry over.
FormPrintConfig make() {
    FormPrintConfig c;
    c.departmentForm = "1098-T";
    c.originalsForm = "1098-T";
    c.selection = {"Click to print Form 1098-T for this Payer.", 360, 1200, 11, " 1098-T form(s) to be printed.",
                   "There are no 1098-T records to be printed for this payer at this time. "
                   "Payee dollar amounts have not yet been entered."};
    c.payerScreen = {"Print Form 1098-T for this Payer",
                     "Select the copy to print or Close:",
                     5205, 4815, 1080, 3135,
                     {{{"Federal Copy A", "Print Federal Copy A of Form 1098-T for this Payer"},
                       {"Copy B for Recipient(s)", "Print Recipients' copies of Form 1098-T"},
                       {"Copy C for Payer", "Print Copy C for the Payer"},
                       {"Copy 1 for State or Extra File Copy",
                        "Print Copy 1 for the State Tax Dept. or an extra copy for the files"},
                       {"Form 1096 Transmittal", "Print Form 1096 Transmittal. Requires preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to the previous screen."}}}};
    c.payeeScreen = {"Print Form 1098-T for this Payee",
                     "Select the Copy to be printed or Close:",
                     4935, 4710, 1200, 2535,
                     {{{"Federal Copy A",
                        "Print the Federal Copy A of Form 1098-T on a preprinted, red Federal Copy A"},
                       {"Recipient's Copy B", "Print Recipient's Copy B of Form 1098-T"},
                       {"Payer's Copy C", "Print Payer's Copy C of Form 1098-T"},
                       {"Copy 1 for State Tax Dept", "Print Copy 1 for State Tax Dept. or Extra Copy for files"},
                       {"Form 1096 Transmittal", "Print a Form 1096 Transmittal. Requires a preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to Payee's dollar data entry screen."}}}};
    c.payerScreen.labelLeft = 720;
    c.payerScreen.labelTop = 120;
    c.payerScreen.buttonTop = 720;
    c.payeeScreen.labelLeft = 0;
    c.copyEngine = 3;

    c.templateFile = "1099DIVC.TFL";
    // Three forms a sheet is why each copy below lists three slot offsets. A row of the table that
    // follows gives number, left, top, the text on a form, the text on the totals page and, where
    // needed, Copy A's own position: field 13 stands at 6.53, on Copy A at 6.49. Rows 16, 22, 23
    // and 25 print nothing but keep the numbering unbroken from 0 to 27.
    c.sheet = printing::ThreeUp;
    // The check marks and the payee's name and address lines stand elsewhere
    // on the red Copy A.
    c.fields = {
        {0, 5.25, 0.36, blank(), shows(Shows::Title)},
        {1, 3.25, 0.31, shows(Shows::Corrected), blank()},
        {2, 0.6, 0.75, shows(Shows::PayerName1), shows(Shows::PayerName1)},
        {3, 4.1, 0.85, amountOf(box("1")), total(1)},
        {4, 0.6, 0.89, shows(Shows::PayerName2), shows(Shows::PayerName2)},
        {5, 0.6, 1.03, shows(Shows::PayerStreet), shows(Shows::PayerStreet)},
        {6, 4.1, 1.33, amountOf(box("2")), total(2)},
        {7, 0.6, 1.17, shows(Shows::PayerCityLine), shows(Shows::PayerCityLine)},
        {8, 0.6, 1.32, shows(Shows::PayerPhone), blank()},
        {9, 4.1, 2.17, amountOf(box("4")), total(3)},
        {10, 0.6, 1.66, shows(Shows::PayerTin), shows(Shows::PayerTin)},
        {11, 2.4, 1.66, shows(Shows::PayeeTin), blank()},
        {12, 5.55, 2.17, amountOf(box("5")), total(4)},
        {13, 6.53, 1.67, codeMark(box("3"), "Y"), blank(), {{{CopyA, 6.49, 1.67}}}},
        {14, 0.6, 2.15, shows(Shows::PayeeName1), blank(), {{{CopyA, 0.6, 2.0}}}},
        {15, 4.1, 2.85, amountOf(box("6")), total(5)},
        {16, 5.5, 2.15, blank(), blank()},
        {17, 0.6, 2.36, shows(Shows::PayeeName2), blank(), {{{CopyA, 0.6, 2.17}}}},
        {18, 0.6, 2.54, shows(Shows::PayeeStreet), blank(), {{{CopyA, 0.6, 2.47}}}},
        {19, 6.53, 2.84, codeMark(box("7"), "X"), blank(), {{{CopyA, 6.49, 2.84}}}},
        {20, 5.55, 3.17, amountOf(box("10")), total(7)},
        {21, 0.6, 2.72, shows(Shows::PayeeCityLine), shows(Shows::RecordCount), {{{CopyA, 0.6, 2.82}}}},
        {22, 4.1, 2.82, blank(), blank()},
        {23, 5.55, 2.82, blank(), blank()},
        {24, 1.1, 3.17, textOf("PayerAcct"), blank()},
        {25, 3.55, 3.16, blank(), blank()},
        {26, 3.77, 3.17, codeMark(box("8"), "X"), blank(), {{{CopyA, 3.59, 3.17}}}},
        {27, 5.15, 3.17, codeMark(box("9"), "X"), blank(), {{{CopyA, 5.09, 3.17}}}},
    };
    // Field 0 is blank on a form and holds the title on the totals page, so forms start at field 1
    // and totals at field 0.
    c.copyFields = {1, 27};
    c.totalsFields = {0, 27};
    // The first number is the one total() takes in the field table, and it follows the column, not
    // the box. Field 9 prints box 4 on a form and total(3) on the totals page, and {3, box("4")}
    // feeds that total from Amt_3. No entry has number 6.
    c.boxTotals = {{1, box("1")}, {2, box("2")}, {3, box("4")}, {4, box("5")}, {5, box("6")}, {7, box("10")}};
    // Goes with field 21, which holds the payee's city line on a form and the record count on the
    // totals page.
    c.recordCountLabel = "Total No. of Records ";

    // Copy A: no picture; its lower forms stand lower on the red sheet (the
    // bottom one at 7.32 + 0.14 where the sheet's slot is 7.26).
    PrintCopy a{CopyA, "Print Federal Copy A of Form 1098-T", "",
                {offset(0, 0.12), offset(0, 0.16), offset(0, 0.06, 0.14)}, offset(0, 0.1)};
    PrintCopy b{CopyB, "Print Recipient's Copy B of Form 1098-T", "1098tb22.wmf",
                {offset(0, 0.12), offset(0, 0.12), offset(0, 0.12)}, offset(0, 0.1)};
    // One record takes all three slots of the sheet, which leaves room for its second drawing
    // lower down.
    b.slotsPerForm = 3;
    // 7.366 - 0.12 = 7.246, measured from the first drawing.
    b.secondCopyDy = SecondRecipientCopy - 0.12;
    // Copy B alone sets this; its per-payee version inherits it in the loop below.
    b.asksTruncation = true;
    PrintCopy cc{CopyC, "Print Payer's Copy C of Form 1098-T", "1098tc22.wmf",
                 {offset(0, 0.12), offset(0, 0.1), offset(0, 0.1)}, offset(0, 0.1)};
    PrintCopy one{Copy1, "Print State Copy 1 or Extra File Copy of Form 1098-T", "1098t122.wmf",
                  {offset(0, 0.12), offset(0, 0.1), offset(0, 0.1)}, offset(0, 0.1)};
    // The list holds duplicates, so later changes to a, b, cc or one would have no effect.
    c.copies = {a, b, cc, one};
    for (PrintCopy& p : c.copies) p.totalsTemplate = "1099Divc.TFL";
    // The per-payee copies: Copy A at Y + 0.12, the others at Y + 0.1.
    for (PrintCopy p : c.copies) {
        // p is a duplicate, so the payer's copies keep their own settings, while title, picture
        // and slots per form carry over unchanged.
        p.templateFile = "1099divC.TFL";
        // Undoes the totals template set on all copies just above.
        p.totalsTemplate = "";
        // Copy A keeps its uneven offsets, which fit the red sheet.
        if (p.code != CopyA) p.slotOffsets = {offset(0, 0.1), offset(0, 0.1), offset(0, 0.1)};
        // The first drawing has just moved from 0.12 to 0.1, so the distance is worked out again;
        // the inherited 7.246 would put the second drawing 0.02 too high.
        if (p.code == CopyB) p.secondCopyDy = SecondRecipientCopy - 0.1;
        c.payeeCopies.push_back(p);
    }
    c.payerZipDigits = 5;
    c.payeePayerZipDigits = 5;
    // Both hooks are set for the whole form and test the context themselves: the first acts only
    // on per-payee prints, the second only on Copy A.
    c.adjustTexts = payeeCheckMarks;
    c.adjustItems = copyAHalfTimeMark;

    // Form 1096 counts the forms; boxes 4 and 5 stay blank.
    Form1096Config& f = c.form1096;
    f.jobTitle = "Print Transmittal Form 1096 for Form 1098-T";
    f.departmentForm = "1098-T";
    f.fields = form1096Fields({.typeMark = {3.68, 4.06, 4.06}, .finalReturn = {7.49, 3.45, 3.44}});
    f.payerDy = 0.13;
    f.payeeDy = 0.13;
    f.typeMark = "X";
    return c;
}

}  // namespace

// The form's place in the header points to this function, while make() stays private to this file.
FormPrintConfig form1098t::print() { return make(); }

}  // namespace tw::f1099
