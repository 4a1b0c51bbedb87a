// Form 1099-INT and its Form 1096 on the 1099 print-form family.
//
// Copies A, C and 1 print two to a sheet without a copy offset; the red
// Copy A takes a column of positions of its own. The recipient's Copy B and
// Copy 2 print in one run: each record gives a Copy B page and a Copy 2 page,
// counted once, and the run ends with one totals page.
#include "f1099/forms/1099-int/Form1099Int.h"
#include "f1099/print/FormPrintConfig.h"

#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

namespace tw::f1099 {

using form1099int::box;

namespace {

constexpr int StateField = 29;
constexpr int StateIdField = 30;

// Boxes 15 and 16 share one stored value: the state's two letters followed
// by the payer's state identification number. A value too short to hold a
// number (two characters or fewer) leaves box 16 blank.
void splitStateId(std::vector<QString>& texts, const FormContext& form) {
    const QString stored = vb::RTrim(form.amount.value(box("15-16")).toString());
    if (stored.isEmpty()) return;
    texts[size_t(StateField)] = vb::Left(stored, 2);
    texts[size_t(StateIdField)] = stored.size() > 2 ? stored.mid(2) : QStringLiteral(" ");
}

FormPrintConfig make() {
    FormPrintConfig c;
    c.departmentForm = "1099-Int";
    c.selection = {"Print Form 1099-INT for the current Payer", 360, 4200, 4, " 1099-INT form(s) to be printed.",
                   "There are no 1099-INT records to be printed for this payer at this time. "
                   "Payee dollar amounts have not yet been entered."};
    c.payerScreen = {"Print Form 1099-INT for this Payer",
                     "Select the copy to print or Close:",
                     4680, 4440, 720, 3015,
                     {{{"Federal Copy A", "Print Federal Copy A of Form 1099-INT. Requires preprinted, red Form 1099-INT"},
                       {"Copies B and 2  for Recipient(s)", "Print Recipients' Copy B of Form 1099-INT"},
                       {"Copy C for Payer", "Print Copy C of Form 1099-INT for the Payer"},
                       {"Copy 1 for State or Extra File Copy",
                        "Print Copy 1 for State Tax Dept. or Extra Copy for your files"},
                       {"Form 1096 Transmittal", "Print Form 1096 Transmittal. Requires preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to the previous screen"}}}};
    c.payeeScreen = {"Print Form 1099-INT for this Payee",
                     "Select the copy to print or Close:",
                     5340, 4470, 1320, 2535,
                     {{{"Federal Copy A", "Print Federal Copy A for this Payee. Requires preprinted, red Form 1099-INT"},
                       {"Recipient's Copies B and 2 ", "Print Recipient's copy B of Form 1099-INT"},
                       {"Payer's Copy C", "Print Copy C of Form 1099-INT for the Payer"},
                       {"Copy 1 for State Tax Dept", "Print Copy 1 for State Tax Dept. or Extra Copy for files"},
                       {"Form 1096 Transmittal", "Print Form 1096 Transmittal copy. Requires preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to the Payee's 1099-INT dollar screen"}}}};
    c.payerScreen.buttonTops = {600, 1200, 1800, 2400, 3000, 3600};
    c.payeeScreen.buttonTops = {480, 1080, 1680, 2280, 2880, 3480};
    c.payeeScreen.labelTop = 120;

    c.templateFile = "1099intc.tfl";
    c.sheet = printing::TwoUp;
    const unsigned copiesAC = copyBit(CopyA) | copyBit(CopyC);
    const unsigned allButB = AllCopies & ~copyBit(CopyB);
    // Copy A has positions of its own; the recipient copies place the 2nd TIN
    // notice and FATCA marks at X 3.59.
    c.fields = {
        {0, 5.25, 0.3, blank(), shows(Shows::Title)},
        {1, 3.225, 0.47, shows(Shows::Corrected), blank()},
        {2, 0.65, 0.95, shows(Shows::PayerName1), shows(Shows::PayerName1)},
        {3, 4.16, 0.9, blank(), blank()},
        {4, 0.65, 1.11, shows(Shows::PayerName2), shows(Shows::PayerName2)},
        {5, 0.65, 1.27, shows(Shows::PayerStreet), shows(Shows::PayerStreet)},
        {6, 4.16, 1.44, amountOf(box("1")), total(1)},
        {7, 0.65, 1.44, shows(Shows::PayerCityLine), shows(Shows::PayerCityLine)},
        {8, 0.65, 1.75, shows(Shows::PayerPhone), blank()},
        {9, 4.16, 1.95, amountOf(box("2")), total(2)},
        {10, 0.65, 2.46, shows(Shows::PayerTin), shows(Shows::PayerTin), {{{CopyA, 0.65, 2.48}}}},
        {11, 2.4, 2.46, shows(Shows::PayeeTin), blank(), {{{CopyA, 2.4, 2.48}}}},
        {12, 4.16, 2.46, amountOf(box("3")), total(3)},
        {13, 5.62, 1.62, blank(), blank()},
        {14, 0.65, 2.78, shows(Shows::PayeeName1), blank()},
        {15, 4.16, 2.8, amountOf(box("4")), total(4)},
        {16, 5.62, 2.8, amountOf(box("5")), total(5)},
        {17, 0.65, 2.95, shows(Shows::PayeeName2), blank()},
        {18, 0.65, 3.32, shows(Shows::PayeeStreet), blank()},
        {19, 4.16, 3.15, amountOf(box("6")), total(6), {{{CopyA, 4.16, 3.13}}}},
        {20, 5.62, 3.15, textOf(box("7")), blank(), {{{CopyA, 5.62, 3.13}}}},
        {21, 0.65, 3.79, shows(Shows::PayeeCityLine), shows(Shows::RecordCount)},
        {22, 4.16, 4.15, amountOf(box("10")), total(10), {{{CopyA, 4.16, 4.13}}}},
        {23, 5.62, 4.15, amountOf(box("11")), total(11), {{{CopyA, 5.62, 4.13}}}},
        {24, 0.65, 4.8, textOf("PayerAcct"), blank()},
        {25, 3.58, 4.8, payeeMark("TIN_Not", copiesAC), blank(), {{{CopyA, 3.56, 4.8}, {CopyB, 3.59, 4.8}}}},
        {26, 4.16, 3.65, amountOf(box("8")), total(8), {{{CopyA, 4.16, 3.63}}}},
        {27, 5.62, 3.65, amountOf(box("9")), total(9), {{{CopyA, 5.62, 3.63}}}},
        {28, 4.16, 4.79, textOf(box("14")), blank(), {{{CopyA, 4.16, 4.86}}}},
        // Boxes 15 and 16 split St_Idnum (splitStateId).
        {29, 5.4, 4.79, textOf(box("15-16")), blank()},
        {30, 5.747, 4.79, textOf(box("15-16")), blank()},
        {31, 6.9, 4.79, amountOf(box("17")), total(14)},
        // The VOID box: marked on the totals page, except the recipient run's.
        {32, 2.45, 0.47, blank(), shows(Shows::Mark, allButB)},
        {33, 5.62, 4.45, amountOf(box("13")), total(13)},
        {34, 3.58, 4.42, shows(Shows::PayerFatca), blank(), {{{CopyA, 3.56, 4.45}, {CopyB, 3.59, 4.42}}}},
        {35, 4.16, 4.45, amountOf(box("12")), total(12)},
    };
    // The per-payee Copy A keeps the TINs and the two marks where the other
    // copies have them and box 14 a little higher than the per-payer one.
    c.payeeFields = {
        {10, 0.65, 2.46, shows(Shows::PayerTin), shows(Shows::PayerTin)},
        {11, 2.4, 2.46, shows(Shows::PayeeTin), blank()},
        {25, 3.58, 4.8, payeeMark("TIN_Not", copiesAC), blank(), {{{CopyB, 3.59, 4.8}}}},
        {28, 4.16, 4.79, textOf(box("14")), blank(), {{{CopyA, 4.16, 4.85}}}},
        {34, 3.58, 4.42, shows(Shows::PayerFatca), blank(), {{{CopyA, 3.58, 4.45}, {CopyB, 3.59, 4.42}}}},
    };
    c.copyFields = {1, 35};
    c.totalsFields = {0, 35};
    c.boxTotals = {{1, box("1")},   {2, box("2")},   {3, box("3")},   {4, box("4")},   {5, box("5")},
                   {6, box("6")},   {8, box("8")},   {9, box("9")},   {10, box("10")}, {11, box("11")},
                   {12, box("12")}, {13, box("13")}, {14, box("17")}};
    c.recordCountLabel = "Total No. of Records ";

    PrintCopy a{CopyA, "Print Federal Copy A of Form 1099-INT", ""};
    a.asksYearDigits = true;
    // The recipient run: a Copy B page, then a Copy 2 page, for each record.
    PrintCopy b{CopyB, "Print Recipient's Copies B and 2 of Form 1099-INT", "99intb22.wmf"};
    b.asksTruncation = true;
    b.templateFile = "1099intb.tfl";
    b.pages = {{"1099intb.tfl", "99intb22.wmf"}, {"1099intc.tfl", "99int222.wmf"}};
    b.totalsTemplate = "1099intb.tfl";
    b.totalsPicture = "99intb22.wmf";
    PrintCopy cc{CopyC, "Print Payer's Copy C of Form 1099-INT", "99intc22.wmf"};
    PrintCopy one{Copy1, "Print State Copy 1 or Extra File Copy of Form 1099-INT", "99int122.wmf"};
    one.asksState = true;
    c.copies = {a, b, cc, one};
    // The per-payee recipient run prints both pages on the Copy B template.
    PrintCopy payeeB = b;
    payeeB.jobTitle = "Print Recipient's Copy B of Form 1099-INT";
    payeeB.pages = {{"1099intb.tfl", "99intb22.wmf"}, {"1099intb.tfl", "99int222.wmf"}};
    c.payeeCopies = {a, payeeB, cc, one};
    c.twoDigitYearPicture = "INTa22.wmf";
    c.fourDigitYearPicture = "99inta22.wmf";
    c.stateLimit = 17;
    c.payerZipDigits = 5;
    c.payeePayerZipDigits = 5;
    c.adjustTexts = splitStateId;

    Form1096Config& f = c.form1096;
    f.jobTitle = "Print Transmittal Form 1096 for Form 1099-INT";
    f.departmentForm = "1099-Int";
    // The per-payee page stands 0.02 inch higher, its type mark 0.01 lower.
    f.fields = form1096Fields({.filerName = {1.38, 1.36}, .filerName2 = {1.54, 1.52}, .filerStreet = {1.91, 1.89},
                               .filerCity = {2.39, 2.37}, .contact = {2.73, 2.71}, .numbers = {3.4, 3.38},
                               .typeMark = {6.7, 4.11, 4.12}, .signature = {6.01, 5.99}, .signerTitleX = 5.12,
                               .email = {3.04, 3.02}, .finalReturn = {}});
    f.fieldCount = 17;
    f.payerDy = 0.066;
    f.payeeDy = 0.066;
    // Amt_7 is no box of the 2022 form: it is neither summed nor read.
    f.totals = {{1, box("1")}, {2, box("2")},   {3, box("3")},   {4, box("4")},   {5, box("5")}, {6, box("6")},
                {8, box("8")}, {9, box("9")},   {10, box("10")}, {11, box("11")}, {13, box("13")}};
    f.box4 = {4};
    f.box5 = {1, 3, 8, 10, 11, 13};
    f.typeMark = "X";
    return c;
}

}  // namespace

FormPrintConfig form1099int::print() { return make(); }

}  // namespace tw::f1099
