// Form 1099-C, cancellation of debt, and its Form 1096 on the 1099 print-form
// family: three forms a sheet, the debtor's Copy B one record a sheet drawn
// twice.
#include "f1099/forms/1099-c/Form1099C.h"
#include "f1099/print/FormPrintConfig.h"

#include "f1099/print/F1099Text.h"
#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

namespace tw::f1099 {

using form1099c::box;

namespace {

using printing::offset;

constexpr int EventDateField = 12;     // box 1
constexpr int DescriptionLine1 = 15;   // box 4, first line
constexpr int DescriptionLine2 = 16;   // box 4, second line
constexpr int DescriptionLineLength = 20;
constexpr int DescriptionLength = 39;  // the box holds two lines; the rest is not printed

// Box 1 is the date of the identifiable event as MMDDYYYY; no date, a blank.
// Box 4 is the debt description on two lines: the first 20 characters as
// stored, then characters 21 to 39 without their surrounding blanks.
void dateAndDescription(std::vector<QString>& texts, const FormContext& form) {
    const QString date = vb::Format(form.amount.value(box("1")), QStringLiteral("mmddyyyy"));
    texts[EventDateField] = date.isEmpty() ? QStringLiteral(" ") : date;
    const QString desc = form.amount.value(box("4")).toString();
    const QString first = vb::Left(desc, DescriptionLineLength);
    texts[DescriptionLine1] = first.isEmpty() ? QStringLiteral(" ") : first;
    texts[DescriptionLine2] = fieldText(vb::Trim(
        vb::Mid(desc, DescriptionLineLength + 1, DescriptionLength - DescriptionLineLength)));
}

FormPrintConfig make() {
    FormPrintConfig c;
    c.departmentForm = "1099-C";
    c.selection = {"Click to print Form 1099-C for the current Payer.", 360, 2400, 12, " 1099-C record(s) to be printed.",
                   "There are no 1099-C records to be printed for this payer at this time. "
                   "Payee dollar amounts have not yet been entered."};
    c.payerScreen = {"Print Form 1099-C for this Payer",
                     "Select the copy to print or Close:",
                     5250, 4830, 1080, 3135,
                     {{{"Federal Copy A", "Print Federal Copy A of Form 1099-C for this Payer"},
                       {"Copy B for Debtor", "Print Debtor's Copy B of Form 1099-C"},
                       {"Copy C for Filer", "Print Copy C for the Filer"},
                       {"Copy 1 for State or Extra File Copy",
                        "Print Copy 1 for the State Tax Dept. or an extra copy for the files"},
                       {"Form 1096 Transmittal", "Print Form 1096 Transmittal. Requires preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to the previous screen."}}}};
    c.payerScreen.copyMethod = "PrintC";
    c.payeeScreen = {"Print Form 1099-C for this Payee",
                     "Select the Copy to be printed or Close:",
                     5130, 4845, 1440, 2535,
                     {{{"Federal Copy A", "Print Form 1099-C on a preprinted, red Federal Copy A"},
                       {"Copy B for Debtor", "Print Debtor's Copy B of Form 1099-C"},
                       {"Copy C for Creditor", "Print Creditor's Copy C of Form 1099-C"},
                       {"Copy 1 for State Tax Dept", "Print Copy 1 for State Tax Dept. or Extra Copy for files"},
                       {"Form 1096 Transmittal", "Print a Form 1096 Transmittal. Requires a preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to Payee's dollar data entry screen."}}}};
    c.payeeScreen.copyMethod = "PrintPayeeC";
    c.copyEngine = 3;

    c.templateFile = "1099SC.TFL";
    c.sheet = printing::ThreeUp;
    // Rows at the positions of Copies B, C and 1; Copy A's own where it differs.
    c.fields = {
        {0, 5.25, 0.36, blank(), shows(Shows::Title)},
        {1, 3.25, 0.31, shows(Shows::Corrected), blank()},
        {2, 0.6, 0.75, shows(Shows::PayerName1), shows(Shows::PayerName1)},
        {3, 4.2, 0.8, blank(), blank()},
        {4, 0.6, 0.89, shows(Shows::PayerName2), shows(Shows::PayerName2)},
        {5, 0.6, 1.03, shows(Shows::PayerStreet), shows(Shows::PayerStreet)},
        {6, 4.2, 1.3, blank(), blank()},
        {7, 0.6, 1.17, shows(Shows::PayerCityLine), shows(Shows::PayerCityLine)},
        {8, 0.6, 1.32, shows(Shows::PayerPhone), blank()},
        {9, 4.2, 1.3, blank(), blank()},
        {10, 0.6, 1.62, shows(Shows::PayerTin), shows(Shows::PayerTin), {{{CopyA, 0.6, 1.64}}}},
        {11, 2.4, 1.62, shows(Shows::PayeeTin), blank(), {{{CopyA, 2.4, 1.64}}}},
        {12, 4.2, 0.64, blank(), blank()},  // box 1: dateAndDescription
        {13, 4.2, 0.96, amountOf(box("2")), total(2)},
        {14, 0.6, 2.15, shows(Shows::PayeeName1), blank(), {{{CopyA, 0.6, 1.96}}}},
        {15, 4.2, 1.68, blank(), blank()},  // box 4: dateAndDescription
        {16, 4.2, 1.85, blank(), blank()},
        {17, 0.6, 2.36, shows(Shows::PayeeName2), blank(), {{{CopyA, 0.6, 2.12}}}},
        {18, 0.6, 2.54, shows(Shows::PayeeStreet), blank(), {{{CopyA, 0.6, 2.47}}}},
        {19, 4.2, 1.3, amountOf(box("3")), total(3)},
        {20, 5.55, 2.5, blank(), blank()},
        {21, 0.6, 2.72, shows(Shows::PayeeCityLine), shows(Shows::RecordCount), {{{CopyA, 0.6, 2.82}}}},
        {22, 6.51, 2.45, codeMark(box("5"), "Y"), blank(), {{{CopyA, 6.54, 2.48}}}},
        {23, 6.25, 2.82, blank(), blank()},
        {24, 0.6, 3.14, textOf("PayerAcct"), blank()},
        {25, 3.55, 3.14, blank(), blank()},
        {26, 4.57, 3.14, textOf(box("6")), blank()},
        {27, 5.5, 3.14, amountOf(box("7")), total(7)},
    };
    // The per-payee table places the payer's and payee's TINs alike on every
    // copy, and the payee's name lines and box 5 a little differently.
    c.payeeFields = {
        {10, 0.6, 1.62, shows(Shows::PayerTin), shows(Shows::PayerTin)},
        {11, 2.4, 1.62, shows(Shows::PayeeTin), blank()},
        {14, 0.6, 2.15, shows(Shows::PayeeName1), blank(), {{{CopyA, 0.6, 1.94}}}},
        {17, 0.6, 2.36, shows(Shows::PayeeName2), blank(), {{{CopyA, 0.6, 2.1}}}},
        {22, 6.51, 2.45, codeMark(box("5"), "Y"), blank(), {{{CopyA, 6.51, 2.48}}}},
    };
    c.copyFields = {1, 27};
    c.totalsFields = {0, 27};
    c.boxTotals = {{2, box("2")}, {3, box("3")}, {7, box("7")}};
    c.recordCountLabel = "Total No. of Records ";

    // Copy B, the debtor's copy, takes a sheet alone: drawn at the top and
    // again 7.2 + 0.166 inches below the table's Y.
    constexpr double secondCopyY = 7.2 + 0.166;
    PrintCopy a{CopyA, "Print Federal Copy A of Form 1099-C", "",
                {offset(0, 0.14), offset(0, 0.12, 0.08), offset(0, 0.24)}, offset(0, 0.1)};
    a.asksYearDigits = true;
    PrintCopy b{CopyB, "Print Debtor's Copy B of Form 1099-C", "1099CB22.wmf",
                {offset(0, 0.13), offset(0, 0.13), offset(0, 0.13)}, offset(0, 0.1)};
    b.slotsPerForm = 3;
    b.secondCopyDy = secondCopyY - 0.13;
    b.asksTruncation = true;
    PrintCopy cc{CopyC, "Print Filer's Copy C of Form 1099-C", "1099CC22.wmf",
                 {offset(0, 0.13), offset(0, 0.13), offset(0, 0.13)}, offset(0, 0.1)};
    PrintCopy one{Copy1, "Print the State Copy 1 or  Extra File Copy of Form 1099-C", "1099C122.wmf",
                  {offset(0, 0.13), offset(0, 0.13), offset(0, 0.13)}, offset(0, 0.1)};
    for (PrintCopy* p : {&a, &b, &cc, &one}) p->totalsTemplate = "1099divC.TFL";
    c.copies = {a, b, cc, one};

    // The per-payee copies: one form at the top of a sheet over another template.
    PrintCopy pa{CopyA, "Print Federal Copy A of Form 1099-C", "", {offset(0, 0.15)}, offset(0, 0.15)};
    pa.asksYearDigits = true;
    PrintCopy pb{CopyB, "Print Debtor's Copy B of Form 1099-C", "1099CB22.wmf", {offset(0, 0.1)}, offset(0, 0.1)};
    pb.secondCopyDy = secondCopyY - 0.1;
    pb.asksTruncation = true;
    PrintCopy pc{CopyC, "Print Creditor's Copy C of Form 1099-C", "1099CC22.wmf", {offset(0, 0.1)}, offset(0, 0.1)};
    PrintCopy p1{Copy1, "Print State Copy 1 or  Extra File Copy of Form 1099-C", "1099C122.wmf", {offset(0, 0.1)},
                 offset(0, 0.1)};
    for (PrintCopy* p : {&pa, &pb, &pc, &p1}) p->templateFile = "1099divC.TFL";
    c.payeeCopies = {pa, pb, pc, p1};

    c.twoDigitYearPicture = "NECA22.wmf";
    c.fourDigitYearPicture = "99NECA22.wmf";
    c.payerZipDigits = 5;
    c.payeePayerZipDigits = 5;
    c.adjustTexts = dateAndDescription;

    Form1096Config& f = c.form1096;
    f.jobTitle = "Print Transmittal Form 1096 for Form 1099-C";
    f.departmentForm = "1099-C";
    f.fields = form1096Fields({.filerName = {1.34}, .filerName2 = {1.5}, .filerStreet = {1.85}, .filerCity = {2.33},
                               .contact = {2.66}, .numbers = {3.34, 3.33}, .numbersX = {0.7, 2.125, 3.8, 4.76, 6.2},
                               .typeMark = {4.99, 4.06, 4.06}, .email = {2.97}, .finalReturn = {7.49, 3.45, 3.48}});
    f.payerDy = 0.13;
    f.payeeDy = 0.13;
    // Box 5 is the debt canceled; 1099-C reports no tax withheld in box 4.
    f.totals = {{2, box("2")}};
    f.box4 = {};
    f.box5 = {2};
    f.typeMark = "X";
    f.finalReturnMark = false;
    return c;
}

}  // namespace

FormPrintConfig form1099c::print() { return make(); }

}  // namespace tw::f1099
