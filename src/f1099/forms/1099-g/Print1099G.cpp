// Form 1099-G, certain government payments, and its Form 1096 on the 1099
// print-form family: three forms a sheet, the recipient's Copy B one record a
// sheet drawn twice.
#include "f1099/forms/1099-g/Form1099G.h"
#include "f1099/print/FormPrintConfig.h"

#include "f1099/print/F1099Text.h"
#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

namespace tw::f1099 {

using form1099g::box;

namespace {

using printing::offset;

constexpr int TradeOrBusinessField = 23;  // box 8
constexpr int StateField = 27;            // box 10a
constexpr int StateIdField = 28;          // box 10b
constexpr int StateCodeLength = 2;
// A state id longer than this prints a size smaller to fit box 10b.
constexpr int LongStateId = 14;
constexpr double LongStateIdSize = 8;

QString stateIdOf(const FormContext& form) { return form.amount.value(box("10")).toString(); }

// Box 8 is marked when the amount record holds any mark for it. Box 10a is
// the state, the first two characters of the state id; box 10b the rest.
void markAndState(std::vector<QString>& texts, const FormContext& form) {
    texts[TradeOrBusinessField] =
        markText(!vb::RTrim(form.amount.value(box("8")).toString()).isEmpty());
    const QString id = vb::RTrim(stateIdOf(form));
    texts[StateField] = fieldText(vb::Left(id, StateCodeLength));
    texts[StateIdField] = fieldText(vb::Mid(id, StateCodeLength + 1));
}

// A state id of more than 14 characters prints box 10b in 8 point; the per-
// payer table counts it without trailing blanks, the per-payee one as stored.
void longStateId(std::vector<printing::FormItem>& items, const FormContext& form) {
    const QString stored = stateIdOf(form);
    const int length = int((form.routine == PrintRoutine::PerPayer ? vb::RTrim(stored) : stored).size());
    if (length <= LongStateId) return;
    for (printing::FormItem& it : items)
        if (it.field == StateIdField) it.item.fontSize = LongStateIdSize;
}

FormPrintConfig make() {
    FormPrintConfig c;
    c.departmentForm = "1099-G";
    c.selection = {"Print Form 1099-G for the current Payer.", 360, 3600, 15, " 1099-G(s) to be printed.",
                   "There are no 1099-G records to be printed for this payer at this time. "
                   "Payee dollar amounts have not yet been entered."};
    c.payerScreen = {"Print Form 1099-G for this Payer",
                     "Select the copy to print or Close:",
                     4680, 5310, 720, 3135,
                     {{{"Federal Copy A", "Print Federal Copy A of Form 1099-G"},
                       {"Copy B for Recipient(s)", "Print Recipient's Copy B of Form 1099-G"},
                       {"Copy C for Filer", "Print Copy C for the Filer"},
                       {"Copy 1 for State or Extra File Copy",
                        "Print Copy 1 for the State Tax Dept. or an extra copy for the files"},
                       {"Form 1096 Transmittal", "Print Form 1096 Transmittal. Requires preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to the previous screen."}}}};
    c.payerScreen.copyMethod = "Print1099G";
    // The per-payer label and buttons stand higher.
    c.payerScreen.labelLeft = 360;
    c.payerScreen.labelTop = 120;
    c.payerScreen.buttonTop = 720;
    c.payeeScreen = {"Print Form 1099-G for this Payee",
                     "Select the Copy to be printed or Close:",
                     4680, 4890, 1200, 2535,
                     {{{"Federal Copy A", "Print Federal Copy A of Form 1099-G"},
                       {"Recipient's Copy B", "Print Recipient's Copy B of Form 1099-G"},
                       {"Payer's Copy C", "Print Payer's Copy C of Form 1099-G"},
                       {"Copy 1 for State Tax Dept", "Print Copy 1 for State Tax Dept. or Extra Copy for files"},
                       {"Form 1096 Transmittal", "Print a Form 1096 Transmittal. Requires a preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to Payee's dollar data entry screen."}}}};
    c.payeeScreen.copyMethod = "PrintPayeePatr";
    // The per-payee label stands at the screen's left edge.
    c.payeeScreen.labelLeft = 0;
    c.copyEngine = 3;

    c.templateFile = "1099divc.TFL";
    c.sheet = printing::ThreeUp;
    // Rows at the positions of Copies B, C and 1; Copy A's own where it differs.
    c.fields = {
        {0, 5.25, 0.36, blank(), shows(Shows::Title)},
        {1, 3.25, 0.31, shows(Shows::Corrected), blank()},
        {2, 0.6, 0.72, shows(Shows::PayerName1), shows(Shows::PayerName1)},
        {3, 4.1, 0.85, amountOf(box("1")), total(1)},
        {4, 0.6, 0.86, shows(Shows::PayerName2), shows(Shows::PayerName2)},
        {5, 0.6, 1.03, shows(Shows::PayerStreet), shows(Shows::PayerStreet)},
        {6, 4.1, 1.31, amountOf(box("2")), total(2), {{{CopyA, 4.1, 1.34}}}},
        {7, 0.6, 1.17, shows(Shows::PayerCityLine), shows(Shows::PayerCityLine)},
        {8, 0.6, 1.31, shows(Shows::PayerPhone), blank()},
        {9, 4.1, 1.68, blank(), blank(), {{{CopyA, 4.1, 1.7}}}},
        {10, 0.6, 1.66, shows(Shows::PayerTin), shows(Shows::PayerTin), {{{CopyA, 0.6, 1.69}}}},
        {11, 2.4, 1.66, shows(Shows::PayeeTin), blank(), {{{CopyA, 2.4, 1.69}}}},
        {12, 5.55, 1.66, amountOf(box("4")), total(4), {{{CopyA, 5.55, 1.69}}}},
        {13, 5.5, 1.62, blank(), blank()},
        {14, 0.6, 2.15, shows(Shows::PayeeName1), blank(), {{{CopyA, 0.6, 1.98}}}},
        {15, 4.1, 1.66, textOf(box("3")), blank(), {{{CopyA, 4.1, 1.69}}}},
        {16, 4.1, 2.02, amountOf(box("5")), total(5), {{{CopyA, 4.1, 2.05}}}},
        {17, 0.6, 2.36, shows(Shows::PayeeName2), blank(), {{{CopyA, 0.6, 2.14}}}},
        {18, 0.6, 2.54, shows(Shows::PayeeStreet), blank(), {{{CopyA, 0.6, 2.5}}}},
        {19, 5.55, 2.02, amountOf(box("6")), total(6), {{{CopyA, 5.55, 2.05}}}},
        {20, 4.1, 2.36, amountOf(box("7")), total(7), {{{CopyA, 4.1, 2.39}}}},
        {21, 0.6, 2.72, shows(Shows::PayeeCityLine), shows(Shows::RecordCount), {{{CopyA, 0.6, 2.86}}}},
        {22, 4.1, 2.82, blank(), blank()},
        {23, 6.5, 2.37, blank(), blank(), {{{CopyA, 6.5, 2.38}}}},  // box 8: markAndState
        {24, 0.6, 3.15, textOf("PayerAcct"), blank(), {{{CopyA, 0.6, 3.18}}}},
        {25, 3.65, 3.12, blank(), blank()},
        {26, 4.1, 2.68, amountOf(box("9")), total(9)},
        {27, 4.2, 3.15, blank(), blank(), {{{CopyA, 4.2, 3.07}}}},    // box 10a: markAndState
        {28, 4.65, 3.15, blank(), blank(), {{{CopyA, 4.6, 3.07}}}},   // box 10b: markAndState
        {29, 5.9, 3.15, amountOf(box("11")), total(11), {{{CopyA, 5.9, 3.07}}}},
    };
    c.copyFields = {1, 29};
    c.totalsFields = {0, 29};
    c.boxTotals = {{1, box("1")}, {2, box("2")}, {4, box("4")}, {5, box("5")},
                   {6, box("6")}, {7, box("7")}, {9, box("9")}, {11, box("11")}};
    c.recordCountLabel = "Total No. of Records ";

    // Copy B, the recipient's copy, takes a sheet alone: drawn at the top and
    // again 7.2 + 0.166 inches below the table's Y.
    constexpr double secondCopyY = 7.2 + 0.166;
    PrintCopy a{CopyA, "Print Federal Copy A of Form 1099-G", "",
                {offset(0, 0.12), offset(0, 0.16), offset(0, 0.19)}, offset(0, 0.1)};
    a.asksYearDigits = true;
    PrintCopy b{CopyB, "Print Recipient's Copy B of Form 1099-G", "1099gB22.wmf",
                {offset(0, 0.12), offset(0, 0.13), offset(0, 0.13)}, offset(0, 0.1)};
    b.slotsPerForm = 3;
    b.secondCopyDy = secondCopyY - 0.12;
    b.asksTruncation = true;
    PrintCopy cc{CopyC, "Print Filer's Copy C of Form 1099-G", "1099gC22.wmf",
                 {offset(0, 0.12), offset(0, 0.13), offset(0, 0.13)}, offset(0, 0.1)};
    PrintCopy one{Copy1, "Print the State Copy 1 or  Extra File Copy of Form 1099-G", "1099G122.wmf",
                  {offset(0, 0.12), offset(0, 0.13), offset(0, 0.13)}, offset(0, 0.1)};
    one.asksState = true;
    for (PrintCopy* p : {&a, &b, &cc, &one}) p->totalsTemplate = "1099divC.TFL";
    c.copies = {a, b, cc, one};

    // The per-payee copies: one form at the top of a sheet over another template.
    PrintCopy pa{CopyA, "Print Federal Copy A of Form 1099-G", "", {offset(0, 0.1)}, offset(0, 0.1)};
    pa.asksYearDigits = true;
    PrintCopy pb{CopyB, "Print Recipient's Copy B of Form 1099-G", "1099Gb22.wmf", {offset(0, 0.1)}, offset(0, 0.1)};
    pb.secondCopyDy = secondCopyY - 0.1;
    pb.asksTruncation = true;
    PrintCopy pc{CopyC, "Print Payer's Copy C of Form 1099-G", "1099Gc22.wmf", {offset(0, 0.1)}, offset(0, 0.1)};
    PrintCopy p1{Copy1, "Print State Copy 1 or Extra File Copy of Form 1099-G", "1099G122.wmf", {offset(0, 0.1)},
                 offset(0, 0.1)};
    for (PrintCopy* p : {&pa, &pb, &pc, &p1}) p->templateFile = "1099PATC.TFL";
    c.payeeCopies = {pa, pb, pc, p1};

    c.twoDigitYearPicture = "NECA22.wmf";
    c.fourDigitYearPicture = "99NECA22.wmf";
    c.stateLimit = 17;
    c.payerZipDigits = 5;
    c.payeePayerZipDigits = 5;
    c.adjustTexts = markAndState;
    c.adjustItems = longStateId;

    Form1096Config& f = c.form1096;
    f.jobTitle = "Print Transmittal Form 1096 for Form 1099-G";
    f.departmentForm = "1099-G";
    f.fields = form1096Fields({.filerCity = {2.33}, .contact = {2.66}, .numbers = {3.33},
                               .typeMark = {6.3, 4.06, 4.06}, .signature = {5.98},
                               .finalReturn = {7.49, 3.48, 3.48}});
    f.payerDy = 0.13;
    f.payeeDy = 0.13;
    // Box 4 is the federal income tax withheld; box 5 the amounts of boxes 1,
    // 2, 5, 6, 7 and 9, as the Form 1096 instructions total a 1099-G.
    f.totals = {{1, box("1")}, {2, box("2")}, {4, box("4")}, {5, box("5")},
                {6, box("6")}, {7, box("7")}, {9, box("9")}};
    f.box4 = {4};
    f.box5 = {1, 2, 5, 6, 7, 9};
    f.typeMark = "X";
    f.finalReturnMark = false;
    return c;
}

}  // namespace

FormPrintConfig form1099g::print() { return make(); }

}  // namespace tw::f1099
