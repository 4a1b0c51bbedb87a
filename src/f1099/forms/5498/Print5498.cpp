// Form 5498 and its Form 1096 on the 1099 print-form family.
//
// Copies A, C and 1 print two forms a sheet, Copy B one; Copy A goes onto
// the red form without a picture. The per-payer screen's copy method, which
// the form's own design calls Print1098T, is the family's per-payer copy
// run; the per-payee screen's is the per-payee copy run.
#include "f1099/forms/5498/Form5498.h"
#include "f1099/print/FormPrintConfig.h"

#include "f1099/print/F1099Text.h"
#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

#include <array>

namespace tw::f1099 {

using form5498::box;

namespace {

using printing::offset;

constexpr int IraTypeField = 19;
constexpr int RmdMarkField = 27;
constexpr int RmdDateField = 28;
constexpr int RmdAmountField = 29;
constexpr int PostponedAmountField = 30;
constexpr int PostponedYearField = 31;
constexpr int PostponedCodeField = 32;
constexpr int RepaymentField = 33;
constexpr int RepaymentCodeField = 34;
constexpr int SpecifiedAssetCodeField = 36;

const QString kBlank = QStringLiteral(" ");

QString column(const FormContext& form, const char* name) {
    return form.amount.value(QLatin1String(name)).toString();
}

// The per-payee copies B, C and 1 read the codes without leading blanks;
// Copy A and the per-payer copies as stored.
QString iraTypeCode(const FormContext& form) {
    const QString code = column(form, box("7"));
    return form.routine == PrintRoutine::PerPayee && form.copy != CopyA ? vb::LTrim(code) : code;
}
bool rmdNextYear(const FormContext& form) {
    const QString code = column(form, box("11"));
    return (form.routine == PrintRoutine::PerPayee ? vb::LTrim(code) : code) == QLatin1String("Y");
}

// Box 7 marks the account type; boxes 11 to 12b print only for a required
// minimum distribution next year; 13b and 13c only with a postponed
// contribution in 13a, and 13b never as the "0000" of a year not given.
void boxRules(std::vector<QString>& texts, const FormContext& form) {
    const QString type = iraTypeCode(form);
    texts[IraTypeField] = type.size() == 1 && type >= QLatin1String("1") && type <= QLatin1String("4")
                              ? QStringLiteral("X")
                              : kBlank;
    const bool rmd = rmdNextYear(form);
    texts[RmdMarkField] = rmd ? QStringLiteral("X") : kBlank;
    texts[RmdDateField] = kBlank;
    if (rmd) {
        const Value date = form.amount.value(box("12a"));
        if (!date.isNull()) texts[RmdDateField] = vb::Format(date, QStringLiteral("mmddyyyy"));
    } else {
        texts[RmdAmountField] = kBlank;
    }

    const bool postponed = texts[PostponedAmountField] != kBlank;
    const QString year = vb::RTrim(column(form, box("13b")));
    texts[PostponedYearField] = postponed && !year.isEmpty() && year != QLatin1String("0000") ? year : kBlank;
    const QString code13c = vb::Trim(column(form, box("13c")));
    texts[PostponedCodeField] = postponed && !code13c.isEmpty() ? code13c : kBlank;

    // The per-payee copies print the repayment code only beside a repayment.
    const QString code14b = vb::Trim(column(form, box("14b")));
    const bool repaid = form.routine == PrintRoutine::PerPayer || texts[RepaymentField] != kBlank;
    texts[RepaymentCodeField] = repaid && !code14b.isEmpty() ? code14b : kBlank;
    texts[SpecifiedAssetCodeField] = fieldText(column(form, box("15b")));
}

// The box 7 mark stands in the square of its account type: IRA, SEP,
// SIMPLE or Roth IRA, placed by copy and routine.
void iraTypeMark(std::vector<printing::FormItem>& items, const FormContext& form) {
    using Steps = std::array<double, 4>;
    constexpr Steps payerA{0.09, 0.67, 1.38, 2.2};
    constexpr Steps payerOthers{0, 0.67, 1.393, 2.17};
    constexpr Steps payeeA{0.13, 0.72, 1.43, 2.2};
    constexpr Steps payeeOthers{0.02, 0.67, 1.39, 2.18};
    const bool perPayer = form.routine == PrintRoutine::PerPayer;
    const bool copyA = form.copy == CopyA;
    const Steps& steps = perPayer ? (copyA ? payerA : payerOthers) : (copyA ? payeeA : payeeOthers);
    const QString type = iraTypeCode(form);
    if (type.size() != 1 || type < QLatin1String("1") || type > QLatin1String("4")) return;
    const double step = steps[size_t(type.at(0).unicode() - '1')];
    for (printing::FormItem& it : items)
        if (it.field == IraTypeField) it.item.left += step;
}

FormPrintConfig make() {
    FormPrintConfig c;
    c.departmentForm = "Form 5498";
    c.originalsForm = "5498";
    c.selection = {"Print Form 5498 for the current Payer.", 2760, 4200, 14, " 5498 record(s) to be printed.",
                   "There are no Form 5498 records to be printed for this payer at this time. "
                   "Payee dollar amounts have not yet been entered."};
    c.payerScreen = {"Print Form 5498 for this Payer",
                     "Select the copy to print or Close:",
                     5130, 4830, 720, 3135,
                     {{{"Federal Copy A", "Print Federal Copy A of Form 5498 for this Payer"},
                       {"Copy B for Recipient(s)", "Print Recipients' copies of Form 5498"},
                       {"Copy C for Payer", "Print Copy C for the Payer"},
                       {"Copy 1 for State or Extra File Copy",
                        "Print Copy 1 for the State Tax Dept. or an extra copy for the files"},
                       {"Form 1096 Transmittal", "Print Form 1096 Transmittal. Requires preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to the previous screen."}}}};
    c.payeeScreen = {"Print Form 5498 for this Payee",
                     "Select the Copy to be printed or Close:",
                     5790, 5040, 1560, 2535,
                     {{{"Federal Copy A", "Print the Federal Copy A of Form 5498 on a preprinted, red Federal Copy A"},
                       {"Recipient's Copy B", "Print Recipient's Copy B of Form 5498"},
                       {"Payer's Copy C", "Print Payer's Copy C of Form 5498"},
                       {"Copy 1 for State Tax Dept", "Print Copy 1 for State Tax Dept. or Extra Copy for files"},
                       {"Form 1096 Transmittal", "Print a Form 1096 Transmittal. Requires a preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to Payee's dollar data entry screen."}}}};
    // The per-payee label and buttons stand lower.
    c.payeeScreen.labelLeft = 360;
    c.payeeScreen.labelTop = 360;
    c.payeeScreen.buttonTop = 960;
    c.copyEngine = 3;

    c.templateFile = "1099DIVC.TFL";
    c.sheet = printing::TwoUp;
    // Rows at their Copy B, C and 1 places; Copy A's red form has the TIN
    // row higher and the recipient's name lines elsewhere.
    c.fields = {
        {0, 5.25, 0.36, blank(), shows(Shows::Title)},
        {1, 3.25, 0.31, shows(Shows::Corrected), blank()},
        {2, 0.6, 0.9, shows(Shows::PayerName1), shows(Shows::PayerName1)},
        {3, 4.2, 0.9, amountOf(box("1")), total(1)},
        {4, 0.6, 1.06, shows(Shows::PayerName2), shows(Shows::PayerName2)},
        {5, 0.6, 1.22, shows(Shows::PayerStreet), shows(Shows::PayerStreet)},
        {6, 4.2, 1.33, amountOf(box("2")), total(2)},
        {7, 0.6, 1.38, shows(Shows::PayerCityLine), shows(Shows::PayerCityLine)},
        {8, 0.6, 1.66, shows(Shows::PayerPhone), blank()},
        {9, 4.2, 1.77, amountOf(box("3")), total(3)},
        {10, 0.6, 2.26, shows(Shows::PayerTin), shows(Shows::PayerTin), {{{CopyA, 0.6, 2.3}}}},
        {11, 2.4, 2.26, shows(Shows::PayeeTin), blank(), {{{CopyA, 2.4, 2.3}}}},
        {12, 5.55, 1.77, amountOf(box("4")), total(4)},
        {13, 5.5, 1.89, blank(), blank()},
        {14, 0.6, 2.85, shows(Shows::PayeeName1), blank(), {{{CopyA, 0.6, 2.7}}}},
        {15, 4.2, 2.3, amountOf(box("5")), total(5)},
        {16, 5.55, 2.3, amountOf(box("6")), total(6)},
        {17, 0.6, 3.17, shows(Shows::PayeeName2), blank(), {{{CopyA, 0.6, 2.87}}}},
        {18, 0.6, 3.34, shows(Shows::PayeeStreet), blank()},
        {19, 4.35, 2.52, blank(), blank()},  // box 7, by the account type
        // Amt_7 has no box; a value prints where box 9 prints.
        {20, 5.55, 2.85, amountOf(box.unboxed("Amt_7")), total(7)},
        {21, 0.6, 3.82, shows(Shows::PayeeCityLine), shows(Shows::RecordCount)},
        {22, 4.2, 2.85, amountOf(box("8")), total(8)},
        {23, 5.55, 2.85, amountOf(box("9")), total(9)},
        {24, 0.6, 4.82, textOf("PayerAcct"), blank()},
        {25, 3.55, 3.12, blank(), blank()},
        {26, 4.2, 3.15, amountOf(box("10")), total(10)},
        {27, 6.55, 3.15, blank(), blank()},  // boxes 11 to 12b, by the RMD code
        {28, 4.2, 3.5, blank(), blank()},
        {29, 5.5, 3.5, amountOf(box("12b")), total(11)},
        {30, 4.2, 3.82, amountOf(box("13a")), total(12)},
        {31, 5.4, 3.82, blank(), blank()},  // boxes 13b and 13c, beside box 13a
        {32, 6.0, 3.82, blank(), blank()},
        {33, 4.2, 4.32, amountOf(box("14a")), total(13)},
        {34, 5.9, 4.32, blank(), blank()},
        {35, 4.2, 4.82, amountOf(box("15a")), total(15)},
        {36, 5.9, 4.82, blank(), blank()},
    };
    c.copyFields = {1, 36};
    c.totalsFields = {0, 36};
    c.boxTotals = {{1, box("1")}, {2, box("2")},   {3, box("3")},   {4, box("4")},   {5, box("5")},
                   {6, box("6")}, {7, box.unboxed("Amt_7")},   {8, box("8")},   {9, box("9")},   {10, box("10")},
                   {11, box("12b")}, {12, box("13a")}, {13, box("14a")}, {15, box("15a")}};

    PrintCopy a{CopyA, "Print Federal Copy A of Form 5498", "", {offset(0, 0.12), offset(0, 0.15)}, offset(0, 0.1)};
    PrintCopy b{CopyB, "Print Recipient's Copy B of Form 5498", "5498b22.wmf", {offset(0, 0.12)}, offset(0, 0.1)};
    b.slotsPerForm = 2;
    b.asksTruncation = true;
    PrintCopy cc{CopyC, "Print Payer's Copy C of Form 5498", "5498c22.wmf", {offset(0, 0.12), offset(0, 0.13)},
                 offset(0, 0.1)};
    PrintCopy one{Copy1, "Print State Copy 1 or Extra File Copy of Form 5498", "5498122.wmf",
                  {offset(0, 0.12), offset(0, 0.13)}, offset(0, 0.1)};
    for (PrintCopy* p : {&a, &b, &cc, &one}) p->totalsTemplate = "1099Divc.TFL";
    c.copies = {a, b, cc, one};

    // One form at the top of one page.
    PrintCopy pa = a;
    pa.slotOffsets = {offset(0, 0.12)};
    PrintCopy pb = b;
    PrintCopy pc = cc;
    PrintCopy p1 = one;
    for (PrintCopy* p : {&pb, &pc, &p1}) p->slotOffsets = {offset(0, 0.1)};
    for (PrintCopy* p : {&pa, &pb, &pc, &p1}) p->templateFile = "1099divC.TFL";
    c.payeeCopies = {pa, pb, pc, p1};

    c.recordCountLabel = "Total No. of Records ";
    c.payerZipDigits = 5;
    c.payeePayerZipDigits = 5;
    c.adjustTexts = boxRules;
    c.adjustItems = iraTypeMark;

    Form1096Config& f = c.form1096;
    f.jobTitle = "Print Transmittal Form 1096 for Form 5498";
    f.templateFile = "1099divc.tfl";
    f.departmentForm = "Form 5498";
    f.originalsForm = "5498";
    f.fields = form1096Fields({.filerCity = {2.3}, .contact = {2.63}, .numbers = {3.3},
                               .typeMark = {6.28, 4.71, 4.71, 6.27}, .email = {2.97},
                               .finalReturn = {7.48, 3.48, 3.48, 7.49}});
    f.payerDy = 0.13;
    f.payeeDy = 0.13;
    // Amt_7 has no box of the form and is no part of box 5.
    f.totals = {{1, box("1")}, {2, box("2")}, {3, box("3")},   {4, box("4")},   {5, box("5")},   {6, box("6")},
                {8, box("8")}, {9, box("9")}, {10, box("10")}, {11, box("12b")}, {12, box("13a")}, {13, box("14a")}};
    f.box4 = {};
    f.box5 = {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13};
    f.typeMark = "X";
    f.finalReturnMark = false;
    return c;
}

}  // namespace

FormPrintConfig form5498::print() { return make(); }

}  // namespace tw::f1099
