// Form 1099-PATR and its Form 1096 on the 1099 print-form family: three
// forms a sheet, the recipient's Copy B one record a sheet, drawn twice.
#include "f1099/forms/1099-patr/Form1099Patr.h"
#include "f1099/print/FormPrintConfig.h"


namespace tw::f1099 {

using form1099patr::box;

namespace {

using printing::offset;

// The second recipient copy of Copy B stands 7.2 + 0.166 inches below the
// form's own Y; the copy offset of the first one is already in it.
constexpr double SecondRecipientCopy = 7.2 + 0.166;

// Rows are tied together by number. A row's first number is its field, and total(n) refers to a
// key of boxTotals, which follows the amount column and not the box. Box 7 is column Amt_11 and so
// uses total(11), while total(7) is box 10, column Amt_7. When a box is added, its field row, its
// boxTotals entry and, where Form 1096 needs it, its entry in f.totals must agree on that key.
FormPrintConfig make() {
    FormPrintConfig c;
    c.departmentForm = "1099-PATR";
    c.selection = {"Print Form 1099-PATR for the current Payer", 2760, 2400, 6, " 1099-PATR(s) to be printed.",
                   "There are no 1099-PATR records to be printed for this payer at this time. "
                   "Payee dollar amounts have not yet been entered."};
    c.payerScreen = {"Print Form 1099-PATR for this Payer",
                     "Select the copy to print or Close:",
                     4680, 5355, 720, 3135,
                     {{{"Federal Copy A", "Print Federal Copy A of Form 1099-PATR for this Payer"},
                       {"Copy B for Recipient(s)", "Print Recipients' copies of Form 1099-PATR"},
                       {"Copy C for Payer", "Print Copy C for the Payer"},
                       {"Copy 1 for State or Extra File Copy",
                        "Print Copy 1 for the State Tax Dept. or an extra copy for the files"},
                       {"Form 1096 Transmittal", "Print Form 1096 Transmittal. Requires preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to the previous screen."}}}};
    c.payeeScreen = {"Print Form 1099-PATR for this Payee",
                     "Select the Copy to be printed or Close:",
                     5145, 4875, 1440, 2535,
                     {{{"Federal Copy A",
                        "Print the Federal Copy A of Form 1099-PATR on a preprinted, red Federal Copy A"},
                       {"Recipient's Copy B", "Print Recipient's Copy B of Form 1099-PATR"},
                       {"Payer's Copy C", "Print Payer's Copy C of Form 1099-PATR"},
                       {"Copy 1 for State Tax Dept", "Print Copy 1 for State Tax Dept. or Extra Copy for files"},
                       {"Form 1096 Transmittal", "Print a Form 1096 Transmittal. Requires a preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to Payee's dollar data entry screen."}}}};
    // The single settings come after the braced assignments, which replace each screen description
    // as a whole and would undo them.
    c.payerScreen.labelLeft = 360;
    c.payeeScreen.labelTop = 360;
    c.payeeScreen.buttonTop = 960;
    c.copyEngine = 3;

    // None of the copies below names a template of its own, so this one serves them all.
    c.templateFile = "1099PATC.TFL";
    // Three forms a sheet is also why each copy below lists three slot offsets.
    c.sheet = printing::ThreeUp;
    // Every copy's bit except that of Copy B, used for the TIN_Not mark in field 25.
    const unsigned allButB = AllCopies & ~copyBit(CopyB);
    // The payee's name and address lines stand higher on the red Copy A.
    c.fields = {
        {0, 5.25, 0.36, blank(), shows(Shows::Title)},
        {1, 3.25, 0.31, shows(Shows::Corrected), blank()},
        {2, 0.6, 0.72, shows(Shows::PayerName1), shows(Shows::PayerName1)},
        {3, 4.1, 0.66, amountOf(box("1")), total(1)},
        {4, 0.6, 0.87, shows(Shows::PayerName2), shows(Shows::PayerName2)},
        {5, 0.6, 1.02, shows(Shows::PayerStreet), shows(Shows::PayerStreet)},
        {6, 4.1, 0.98, amountOf(box("2")), total(2)},
        {7, 0.6, 1.17, shows(Shows::PayerCityLine), shows(Shows::PayerCityLine)},
        {8, 0.6, 1.32, shows(Shows::PayerPhone), blank()},
        {9, 4.1, 1.3, amountOf(box("3")), total(3)},
        {10, 0.6, 1.66, shows(Shows::PayerTin), shows(Shows::PayerTin)},
        {11, 2.4, 1.66, shows(Shows::PayeeTin), blank()},
        {12, 4.1, 1.66, amountOf(box("4")), total(4)},
        {13, 5.5, 1.62, blank(), blank()},
        {14, 0.6, 2.15, shows(Shows::PayeeName1), blank(), {{{CopyA, 0.6, 1.94}}}},
        {15, 5.55, 1.66, amountOf(box("5")), total(5)},
        {16, 5.55, 2.17, amountOf(box("7")), total(11)},
        {17, 0.6, 2.36, shows(Shows::PayeeName2), blank(), {{{CopyA, 0.6, 2.1}}}},
        {18, 0.6, 2.54, shows(Shows::PayeeStreet), blank(), {{{CopyA, 0.6, 2.47}}}},
        {19, 4.1, 2.17, amountOf(box("6")), total(6)},
        {20, 4.1, 2.82, amountOf(box("10")), total(7)},
        {21, 0.6, 2.72, shows(Shows::PayeeCityLine), shows(Shows::RecordCount), {{{CopyA, 0.6, 2.82}}}},
        {22, 5.55, 2.82, amountOf(box("11")), total(8)},
        {23, 4.1, 2.5, amountOf(box("8")), total(9)},
        {24, 0.6, 3.17, textOf("PayerAcct"), blank()},
        // The second TIN notice is the filer's matter: never on the recipient's copy.
        {25, 3.58, 3.17, payeeMark("TIN_Not", allButB), blank()},
        {26, 4.1, 3.17, amountOf(box("12")), total(10)},
        {27, 5.5, 3.17, blank(), blank()},
        {28, 5.55, 2.5, amountOf(box("9")), total(12)},
        {29, 6.3, 3.19, amountFlag(box("13")), blank()},
    };
    // The per-payee copies place boxes 2, 3, 6 and 7 a little lower.
    c.payeeFields = {
        {6, 4.1, 1.01, amountOf(box("2")), total(2)},
        {9, 4.1, 1.34, amountOf(box("3")), total(3)},
        {16, 5.55, 2.19, amountOf(box("7")), total(11)},
        {19, 4.1, 2.19, amountOf(box("6")), total(6)},
    };
    // Field 29, the check for box 13, is on the copies but has no sum, so the totals page ends at
    // 28. Field 0, the title, is on the totals page alone, so the copies start at 1.
    c.copyFields = {1, 29};
    c.totalsFields = {0, 28};
    // Box 13 is a flag and has no entry. The other twelve boxes each have one, and the field rows
    // rely on these keys.
    c.boxTotals = {{1, box("1")}, {2, box("2")}, {3, box("3")}, {4, box("4")},   {5, box("5")},   {6, box("6")},
                   {7, box("10")}, {8, box("11")}, {9, box("8")}, {10, box("12")}, {11, box("7")}, {12, box("9")}};
    c.recordCountLabel = "Total No. of Records ";

    // Copy A goes onto the red form over the four-digit year picture; there
    // is no year question.
    PrintCopy a{CopyA, "Print Federal Copy A of Form 1099-PATR", "99NECA22.wmf",
                {offset(0, 0.12), offset(0, 0.145), offset(0, 0.196)}, offset(0, 0.1)};
    // All three offsets are equal, since a record fills the whole sheet and the slots do not each
    // carry a form of their own.
    PrintCopy b{CopyB, "Print Recipient's Copy B of Form 1099-PATR", "99Patb22.wmf",
                {offset(0, 0.12), offset(0, 0.12), offset(0, 0.12)}, offset(0, 0.1)};
    // One record takes all three slots of the sheet, which leaves room for the second drawing
    // below the first.
    b.slotsPerForm = 3;
    // The first copy's 0.12 is subtracted because it is added again when the form is placed: 7.366
    // - 0.12 = 7.246, and 7.246 + 0.12 brings the second copy back to 7.366 inches.
    b.secondCopyDy = SecondRecipientCopy - 0.12;
    b.asksTruncation = true;
    PrintCopy cc{CopyC, "Print Payer's Copy C of Form 1099-PATR", "99Patc22.wmf",
                 {offset(0, 0.12), offset(0, 0.1), offset(0, 0.1)}, offset(0, 0.1)};
    PrintCopy one{Copy1, "Print State Copy 1 or Extra File Copy of Form 1099-PATR", "99Pat122.wmf",
                  {offset(0, 0.12), offset(0, 0.1), offset(0, 0.1)}, offset(0, 0.1)};
    // The loop below starts from this list, so whatever the per-payee copies should share has to
    // be set on a, b, cc and one before this line.
    c.copies = {a, b, cc, one};
    // The per-payee copies print their one form 0.1 inch lower, Copy A too.
    for (PrintCopy p : c.copies) {
        // p is a copy of the list's element, so the per-payer offsets stay as they are. All three
        // slots get the same value, and the form stands at the same height whichever slot is used.
        p.slotOffsets = {offset(0, 0.1), offset(0, 0.1), offset(0, 0.1)};
        // The distance has to be worked out again for the new offset: 7.366 - 0.1 = 7.266. Keeping
        // 7.246 would put the second copy at 7.346, 0.02 inch too high.
        if (p.code == CopyB) p.secondCopyDy = SecondRecipientCopy - 0.1;
        // Appending in loop order keeps the per-payee list in the order of the per-payer one: A,
        // B, C, 1.
        c.payeeCopies.push_back(p);
    }
    c.payerZipDigits = 5;
    c.payeePayerZipDigits = 5;

    // A reference into c, so what is set here is part of the returned configuration.
    Form1096Config& f = c.form1096;
    f.jobTitle = "Print Transmittal Form 1096 for Form 1099-PATR";
    f.departmentForm = "1099-PATR";
    f.fields = form1096Fields({.filerCity = {2.3}, .contact = {2.63}, .numbers = {3.3},
                               .typeMark = {2.37, 4.72, 4.72}, .email = {2.97},
                               .finalReturn = {7.48, 3.44, 3.44, 7.44}});
    f.payerDy = 0.13;
    f.payeeDy = 0.13;
    // The keys are those of boxTotals. Keys 10, 11 and 12, which are boxes 12, 7 and 9, are not
    // carried to Form 1096.
    f.totals = {{1, box("1")}, {2, box("2")}, {3, box("3")}, {4, box("4")}, {5, box("5")},
                {6, box("6")}, {7, box("10")}, {8, box("11")}, {9, box("8")}};
    // box4 and box5 name keys from f.totals, not box numbers. For keys 1 to 6 the two happen to be
    // equal on this form.
    f.box4 = {4};
    // Box 5: patronage dividends, nonpatronage distributions, per-unit retain
    // allocations and redemptions (boxes 1, 2, 3 and 5).
    f.box5 = {1, 2, 3, 5};
    f.typeMark = "X";
    return c;
}

}  // namespace

// The form's place entry points at this function, and every call builds its own configuration.
FormPrintConfig form1099patr::print() { return make(); }

}  // namespace tw::f1099
