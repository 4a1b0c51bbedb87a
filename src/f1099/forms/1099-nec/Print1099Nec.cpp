// Form 1099-NEC and its Form 1096 on the 1099 print-form family: three forms
// to a sheet; the recipient's sheet carries one record, as Copy B at the top
// and again as Copy 2 at the bottom.
#include "f1099/forms/1099-nec/Form1099Nec.h"
#include "f1099/print/FormPrintConfig.h"


namespace tw::f1099 {

using form1099nec::box;

namespace {

using printing::offset;

// The record pages' template; the totals page and the per-payee copies print
// over the Form 1099-DIV copy template.
constexpr const char* RecordTemplate = "1099SC.TFL";
constexpr const char* TotalsTemplate = "1099divC.TFL";

// The recipient's Copy 2 lies 7.366 inches below the Copy B position table.
constexpr double SecondCopyY = 7.2 + 0.166;

FormPrintConfig make() {
    FormPrintConfig c;
    c.departmentForm = "1099-NEC";
    c.selection = {"Click to print Form 1099-NEC for this Payer.", 2760, 1200, 16, " 1099-NEC(s) to be printed.",
                   "There are no 1099-NEC records to be printed for this payer at this time. "
                   "Payee dollar amounts have not yet been entered."};
    c.payerScreen = {"Print Form 1099-NEC for this Payer",
                     "Select the copy to print or Close:",
                     5250, 4920, 1080, 3135,
                     {{{"Federal Copy A", ""},
                       {"Recipients'  Copies B and 2", "Click to print the Recipient's Copy B and Copy 2."},
                       {"Payer's Copy C", "Click to print the Payer's Copy C."},
                       {"Copy 1 for State or Extra File Copy",
                        "Click to print Copy 1 for the state or an extra file copy."},
                       {"Form 1096 Transmittal", "Click to print Form 1096 Transmittal. Requires preprinted red form."},
                       {"&Close", "Close this screen and return to the previous screen."}}}};
    c.payeeScreen = {"Print Form 1099-Nec for this Payee",
                     "Select the Copy to be printed or Close:",
                     5130, 4845, 1440, 2535,
                     {{{"Federal Copy A", "Click to print Federal Copy A - Preprinted  Red Copy A required."},
                       {"Recipient's Copies B and 2", "Click to print Recipient's Copies B and 2."},
                       {"Payer's Copy C", "Click to print the Payer's Copy C."},
                       {"Copy 1 for State", "Click to print Copy 1 for the State or an extra file copy."},
                       {"Form 1096 Transmittal", "Click to print the Transmittal Form 1096."},
                       {"&Close", "Close this screen and return to Payee's dollar data entry screen."}}}};
    c.payerScreen.labelLeft = 720;
    c.payeeScreen.buttonTops = {720, 1320, 1920, 2520, 3120, 3720};
    c.copyEngine = 3;
    // The window's close box leaves the screen as Close does, so that the
    // hidden print selection is shown again.
    c.closeBoxShowsSelection = true;

    c.templateFile = RecordTemplate;
    c.sheet = printing::ThreeUp;
    const unsigned copiesAC = copyBit(CopyA) | copyBit(CopyC);
    // Positions on Copies B, C and 1; the red Copy A places some boxes apart.
    c.fields = {
        {0, 5.25, 0.36, blank(), shows(Shows::Title)},
        {1, 3.23, 0.35, shows(Shows::Corrected), blank()},
        {2, 0.6, 0.75, shows(Shows::PayerName1), shows(Shows::PayerName1)},
        {3, 4.2, 0.8, blank(), blank()},
        {4, 0.6, 0.89, shows(Shows::PayerName2), shows(Shows::PayerName2)},
        {5, 0.6, 1.03, shows(Shows::PayerStreet), shows(Shows::PayerStreet)},
        {6, 4.2, 1.3, blank(), blank()},
        {7, 0.6, 1.17, shows(Shows::PayerCityLine), shows(Shows::PayerCityLine)},
        {8, 0.6, 1.32, shows(Shows::PayerPhone), blank()},
        {9, 4.2, 1.3, blank(), blank()},
        {10, 0.6, 1.66, shows(Shows::PayerTin), shows(Shows::PayerTin)},
        {11, 2.4, 1.66, shows(Shows::PayeeTin), blank()},
        {12, 4.2, 0.64, blank(), blank()},
        {13, 4.2, 1.66, amountOf(box("1")), total(1)},
        {14, 0.6, 2.15, shows(Shows::PayeeName1), blank(), {{{CopyA, 0.6, 1.98}}}},
        {15, 6.57, 2.05, blank(), blank()},
        {16, 4.2, 1.85, blank(), blank()},
        {17, 0.6, 2.36, shows(Shows::PayeeName2), blank(), {{{CopyA, 0.6, 2.14}}}},
        {18, 0.6, 2.54, shows(Shows::PayeeStreet), blank(), {{{CopyA, 0.6, 2.50}}}},
        {19, 4.2, 2.66, amountOf(box("4")), total(4)},
        {20, 5.55, 2.5, blank(), blank()},
        {21, 0.6, 2.72, shows(Shows::PayeeCityLine), shows(Shows::RecordCount), {{{CopyA, 0.6, 2.82}}}},
        {22, 6.523, 1.98, codeMark(box("2"), "Y"), blank(), {{{CopyA, 6.513, 2.02}}}},
        {23, 3.59, 3.14, payeeMark("TIN_Not", copiesAC), blank(), {{{CopyA, 3.57, 3.20}}}},
        {24, 0.6, 3.14, textOf("PayerAcct"), blank()},
        {25, 4.1, 2.94, amountOf(box("5")), total(5), {{{CopyA, 4.1, 2.98}}}},
        {26, 5.05, 2.94, textOf(box("6")), blank(), {{{CopyA, 5.05, 2.98}}}},
        {27, 6.85, 2.94, amountOf(box("7")), total(7), {{{CopyA, 6.85, 2.98}}}},
    };
    // The per-payee copies place the direct-sales mark and the state line a
    // little apart.
    c.payeeFields = {
        {22, 6.5, 1.98, codeMark(box("2"), "Y"), blank(), {{{CopyA, 6.53, 2.02}}}},
        {25, 4.1, 2.94, amountOf(box("5")), total(5), {{{CopyA, 4.1, 2.97}}}},
        {26, 5.05, 2.94, textOf(box("6")), blank(), {{{CopyA, 5.05, 2.97}}}},
        {27, 6.85, 2.94, amountOf(box("7")), total(7), {{{CopyA, 6.85, 2.97}}}},
    };
    c.copyFields = {1, 27};
    c.totalsFields = {0, 27};
    c.boxTotals = {{1, box("1")}, {4, box("4")}, {5, box("5")}, {7, box("7")}};

    // Per payer: each slot of the sheet takes its own copy offset; the red
    // Copy A's lower forms sit lower on their stock.
    PrintCopy a{CopyA, "Print Federal Copy A of Form 1099-NEC", "",
                {offset(0, 0.14), offset(0, 0.12, 0.08), offset(0, 0.24)}, offset(0, 0.1)};
    a.asksYearDigits = true;
    PrintCopy b{CopyB, "Print Recipients' Copy B and 2 of Form 1099-NEC", "99NECB22.wmf",
                {offset(0, 0.13), offset(0, 0.13), offset(0, 0.13)}, offset(0, 0.1)};
    b.slotsPerForm = 3;
    b.secondCopyDy = SecondCopyY - 0.13;
    b.asksTruncation = true;
    PrintCopy cc{CopyC, "Print Filer's Copy C of Form 1099-NEC", "99NECC22.wmf",
                 {offset(0, 0.13), offset(0, 0.13), offset(0, 0.13)}, offset(0, 0.1)};
    PrintCopy one{Copy1, "Print the State Copy 1 or Extra File Copy of Form 1099-NEC", "99NEC122.wmf",
                  {offset(0, 0.13), offset(0, 0.13), offset(0, 0.13)}, offset(0, 0.1)};
    for (PrintCopy* p : {&a, &b, &cc, &one}) p->totalsTemplate = TotalsTemplate;
    c.copies = {a, b, cc, one};

    // Per payee: one form at the top, over the totals page's template.
    PrintCopy pa{CopyA, "Print Federal Copy A of Form 1099-NEC", "", {offset(0, 0.15)}};
    pa.asksYearDigits = true;
    PrintCopy pb{CopyB, "Print Recipients' Copy B and 2 of Form 1099-NEC", "99NECB22.wmf", {offset(0, 0.1)}};
    pb.slotsPerForm = 3;
    pb.secondCopyDy = SecondCopyY - 0.1;
    pb.asksTruncation = true;
    PrintCopy pc{CopyC, "Print Filer's Copy C of Form 1099-NEC", "99NECC22.wmf", {offset(0, 0.1)}};
    PrintCopy p1{Copy1, "Print State Copy 1 or  Extra File Copy of Form 1099-NEC", "99NEC122.wmf", {offset(0, 0.1)}};
    for (PrintCopy* p : {&pa, &pb, &pc, &p1}) p->templateFile = TotalsTemplate;
    c.payeeCopies = {pa, pb, pc, p1};

    c.recordCountLabel = "Total No. of Records ";
    c.twoDigitYearPicture = "NECA22.wmf";
    c.fourDigitYearPicture = "99NECA22.wmf";
    c.payerZipDigits = 5;
    c.payeePayerZipDigits = 5;

    Form1096Config& f = c.form1096;
    f.jobTitle = "Print Transmittal Form 1096 for Form 1099-NEC";
    f.departmentForm = "1099-NEC";
    f.fields = form1096Fields({.filerName = {1.34, 1.32}, .filerName2 = {1.50, 1.48}, .filerStreet = {1.85, 1.83},
                               .filerCity = {2.32, 2.30}, .contact = {2.65, 2.63}, .numbers = {3.33, 3.30},
                               .numbersX = {0.70, 2.125, 3.80, 4.76, 6.20}, .typeMark = {1.49, 4.72, 4.72},
                               .signature = {5.99, 5.97}, .email = {2.99, 2.97}, .finalReturn = {7.49, 3.48, 3.48}});
    // The per-payer page draws no item in the final-return box; the
    // per-payee page draws a blank there.
    f.payerLastField = 16;
    f.payerDy = 0.13;
    f.payeeDy = 0.13;
    f.totals = {{1, box("1")}, {4, box("4")}};
    f.box4 = {4};
    f.box5 = {1};
    f.typeMark = "X";
    f.finalReturnMark = false;
    return c;
}

}  // namespace

FormPrintConfig form1099nec::print() { return make(); }

}  // namespace tw::f1099
