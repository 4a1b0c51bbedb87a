// Form 1099-R and its Form 1096 on the 1099 print-form family.
//
// Copies A, D (copy code 3) and 1 print two to a sheet; the recipient button
// prints each record's Copy 2, Copy B and Copy C on pages of their own, at
// the top of the sheet, with a table of its own in five rows. The per-payee
// copies print one form at the top of the sheet on every copy.
#include "f1099/forms/1099-r/Form1099R.h"
#include "f1099/print/FormPrintConfig.h"

#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

#include <algorithm>

namespace tw::f1099 {

using form1099r::box;

namespace {

using printing::offset;

// Copy D is the 1099-R payer's copy; it takes the copy code of Copy C.
constexpr int CopyD = CopyC;
constexpr int RecipientCopies = CopyB;

constexpr int Box2aField = 6;
constexpr int Box8PercentField = 23;
constexpr int Box9aPercentField = 25;

QString columnText(const db::Recordset& r, const char* column) { return r.value(QLatin1String(column)).toString(); }

// Box 2a of a zero taxable amount prints "0" when a distribution code says
// the distribution is a rollover, a direct rollover or a corrective one (G,
// H, R or N; exact letters), so that it does not read as "not determined".
bool zeroTaxableShowsZero(const db::Recordset& amount) {
    if (!amount.value(box("2a")).toCurrency().isZero()) return false;
    const QString code1 = columnText(amount, box("7"));
    const QString code2 = columnText(amount, box("7", 2));
    for (const char* code : {"G", "H", "R", "N"})
        if (code1 == QLatin1String(code) || code2 == QLatin1String(code)) return true;
    return false;
}

// A percentage as a whole number without leading zeros ("087" prints 87, 0
// prints nothing); a blank column prints a blank.
QString percentText(const db::Recordset& amount, const char* column) {
    const QString stored = columnText(amount, column);
    if (vb::Trim(stored).isEmpty()) return QStringLiteral(" ");
    const QString t = vb::Format(Value(vb::Trim(stored)), QStringLiteral("##"));
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

void rTexts(std::vector<QString>& texts, const FormContext& form) {
    if (zeroTaxableShowsZero(form.amount)) texts[Box2aField] = QStringLiteral("0");
    texts[Box8PercentField] = percentText(form.amount, box("8", 2));
    texts[Box9aPercentField] = percentText(form.amount, box("9a"));
}

// A row of `rows` at another place.
PrintField movedRow(const std::vector<PrintField>& rows, int field, double x, double y) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const PrintField& f) { return f.field == field; });
    PrintField moved = *it;
    moved.x = x;
    moved.y = y;
    moved.atCopy = {};
    return moved;
}

FormPrintConfig make() {
    FormPrintConfig c;
    c.departmentForm = "1099-R";
    c.selection = {"Print Form 1099-R for the current Payer", 2760, 3000, 7, " 1099-R(s) to be printed.",
                   "There are no 1099-R records to be printed for this payer at this time. "
                   "Payee dollar amounts have not yet been entered."};
    c.payerScreen = {"Print Form 1099-R for this Payer",
                     "Select the copy to print or Close:",
                     4680, 4680, 720, 3135,
                     {{{"Federal Copy A", "Print Federal Copy A of Form 1099-R for this Payer. Preprint Red Copy A required."},
                       {"Copy B, C and 2 for Recipient(s)", "Print Recipients' copies of Form 1099-R"},
                       {"Copy D for Payer", "Print Copy D of Form 1099-R for this Payer"},
                       {"Copy 1 for State or Extra File Copy",
                        "Print Copy 1 for the State Tax Dept. or an extra copy for the files"},
                       {"Form 1096 Transmittal", "Print Form 1096 Transmittal. Requires preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to the previous screen."}}},
                     // Copy A and Copy D are teal.
                     (1u << 1) | (1u << 3),
                     true,
                     {1, 3, 6, 5, 4, 2}};
    c.payeeScreen = {"Print Form 1099-R for this Payee",
                     "Select the Copy to be printed or Close:",
                     4965, 4770, 1320, 2535,
                     {{{"Federal Copy A", "Print Form 1099-R on a preprinted, red Federal Copy A"},
                       {"Recipient's Copies B, C and 2", "Print Recipient's Copies B, C and 2 of Form 1099-R"},
                       {"Payer's Copy D", "Print Payer's Copy D of Form 1099-R"},
                       {"Copy 1 for State Tax Dept", "Print Copy 1 for State Tax Dept. or Extra Copy for files"},
                       {"Form 1096 Transmittal", "Print a Form 1096 Transmittal. Requires a preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to Payee's dollar data entry screen."}}},
                     0,
                     true,
                     {5, 4, 3, 2, 1, 6}};
    c.payerScreen.labelLeft = 360;
    c.payeeScreen.labelLeft = 120;
    c.copyEngine = 1;
    c.closeBoxShowsSelection = true;

    c.templateFile = "1099MISC.TFL";
    c.sheet = printing::TwoUp;
    // The rows stand where Copies D and 1 have them; the red Copy A has some
    // boxes a little lower or further left.
    const auto onA = [](double x, double y) { return std::array<CopyPosition, 3>{{{CopyA, x, y}}}; };
    c.fields = {
        {0, 5.25, 0.28, blank(), shows(Shows::Title)},
        {1, 3.25, 0.27, shows(Shows::Corrected), blank()},
        {2, 0.6, 0.75, shows(Shows::PayerName1), shows(Shows::PayerName1)},
        {3, 4.16, 0.75, amountOf(box("1")), total(1)},
        {4, 0.6, 0.9, shows(Shows::PayerName2), shows(Shows::PayerName2)},
        {5, 0.6, 1.05, shows(Shows::PayerStreet), shows(Shows::PayerStreet)},
        {6, 4.16, 1.21, amountOf(box("2a")), total(2)},
        {7, 0.6, 1.21, shows(Shows::PayerCityLine), shows(Shows::PayerCityLine)},
        {8, 5.1, 1.6, codeMark(box("2b"), "X"), blank(), onA(5.01, 1.63)},
        {9, 6.48, 1.6, codeMark(box("2b", 2), "X"), blank(), onA(6.21, 1.63)},
        {10, 0.6, 2.25, shows(Shows::PayerTin), shows(Shows::PayerTin), onA(0.6, 2.3)},
        {11, 2.4, 2.25, shows(Shows::PayeeTin), blank(), onA(2.4, 2.3)},
        {12, 4.16, 2.25, amountOf(box("3")), total(3), onA(4.16, 2.3)},
        {13, 5.5, 2.25, amountOf(box("4")), total(4), onA(5.5, 2.3)},
        {14, 0.6, 2.625, shows(Shows::PayeeName1), blank()},
        {15, 0.6, 2.785, shows(Shows::PayeeName2), shows(Shows::RecordCount)},
        {16, 4.16, 2.91, amountOf(box("5")), total(5)},
        {17, 5.5, 2.91, amountOf(box("6")), total(6)},
        {18, 0.6, 3.375, shows(Shows::PayeeStreet), blank()},
        {19, 4.25, 3.45, textOf(box("7")), blank(), onA(4.25, 3.46)},
        {20, 4.35, 3.45, textOf(box("7", 2)), blank(), onA(4.35, 3.46)},
        {21, 5.1, 3.45, textOf(box("7", 3)), blank(), onA(5.05, 3.47)},
        {22, 5.5, 3.45, amountOf(box("8")), total(8), onA(5.5, 3.46)},
        {23, 6.42, 3.45, textOf(box("8", 2)), blank(), onA(6.42, 3.46)},
        {24, 0.6, 3.75, shows(Shows::PayeeCityLine), blank(), onA(0.6, 3.78)},
        {25, 4.78, 3.75, textOf(box("9a")), blank(), onA(4.78, 3.78)},
        {26, 5.5, 3.75, amountOf(box("9b")), blank(), onA(5.5, 3.78)},
        {27, 0.6, 4.75, textOf("PayerAcct"), blank(), onA(0.6, 4.81)},
        {28, 4.16, 4.09, amountOf(box("14a")), total(9), onA(4.16, 4.11)},
        {29, 5.36, 4.09, textOf(box("15a")), blank(), onA(5.36, 4.11)},
        {30, 6.95, 4.09, amountOf(box("16a")), total(12), onA(6.95, 4.11)},
        {31, 4.16, 4.26, amountOf(box("14b")), total(13), onA(4.16, 4.3)},
        {32, 5.36, 4.26, textOf(box("15b")), blank(), onA(5.36, 4.3)},
        {33, 6.95, 4.26, amountOf(box("16b")), total(14), onA(6.95, 4.3)},
        {34, 4.16, 4.58, amountOf(box("17a")), total(10), onA(4.16, 4.61)},
        {35, 5.5, 4.58, textOf(box("18a")), blank(), onA(5.5, 4.61)},
        {36, 6.95, 4.58, amountOf(box("19a")), total(11), onA(6.95, 4.61)},
        {37, 4.16, 4.76, amountOf(box("17b")), total(15), onA(4.16, 4.81)},
        {38, 5.5, 4.76, textOf(box("18b")), blank(), onA(5.5, 4.81)},
        {39, 6.95, 4.76, amountOf(box("19b")), total(16), onA(6.95, 4.81)},
        {40, 2.6, 4.26, textOf(box("11")), blank()},
        {41, 0.7, 4.26, amountOf(box("10")), blank()},
        {42, 3.5, 4.27, shows(Shows::PayerFatca), blank(), onA(3.47, 4.3)},
        {43, 3.23, 4.75, textOf(box("13")), blank()},
    };
    // The per-payee Copy A has the FATCA mark further right.
    c.payeeFields = {
        {42, 3.5, 4.27, shows(Shows::PayerFatca), blank(), onA(3.5, 4.3)},
    };
    c.copyFields = {1, 43};
    c.totalsFields = {0, 39};
    // Boxes 9b and 10 are not totalled.
    c.boxTotals = {{1, box("1")},   {2, box("2a")},   {3, box("3")},   {4, box("4")},    {5, box("5")},
                   {6, box("6")},   {8, box("8")},   {9, box("14a")},   {10, box("17a")},  {11, box("19a")},
                   {12, box("16a")}, {13, box("14b")}, {14, box("16b")}, {15, box("17b")}, {16, box("19b")}};

    PrintCopy a{CopyA, "Print Federal Copy A of Form 1099-R", "",
                {offset(0, 0.2), offset(0, 0.22)}, offset(0, 0.16)};
    PrintCopy d{CopyD, "Print Payer's Copy D of Form 1099-R", "1099RD22.wmf",
                {offset(0, 0.19), offset(0, 0.18)}, offset(0, 0.19)};
    PrintCopy one{Copy1, "Print State/Local Tax Dept Copy 1, or Extra File Copy, of Form 1099-R", "1099R122.wmf",
                  {offset(0, 0.19), offset(0, 0.18)}, offset(0, 0.19)};
    one.asksState = true;
    // The recipient copies: Copy 2, B and C of each record, each on a page of
    // its own; the totals page over Copy 2.
    PrintCopy recipient{RecipientCopies, "Print Recipient Copies B, C, and 2 of Form 1099-R", "1099R222.wmf",
                        {offset(0, 0.19)}, offset(0, 0.14)};
    recipient.slotsPerForm = 2;
    recipient.asksTruncation = true;
    recipient.pages = {{"", "1099R222.wmf"}, {"", "1099RB22.wmf"}, {"", "1099RC22.wmf"}};
    recipient.totalsPicture = "1099R222.wmf";
    recipient.fields = {movedRow(c.fields, 27, 0.6, 4.7), movedRow(c.fields, 28, 4.16, 4.1),
                        movedRow(c.fields, 29, 5.36, 4.1), movedRow(c.fields, 30, 6.95, 4.1),
                        movedRow(c.fields, 42, 3.53, 4.28)};
    c.copies = {a, recipient, d, one};

    // Per payee every copy prints its one form at Y + 0.19; a copy code other
    // than Copy A, D and the recipient copies prints Copy 1.
    const printing::Offset payeeDy = offset(0, 0.19);
    PrintCopy payeeA = a;
    payeeA.slotOffsets = {payeeDy};
    PrintCopy payeeD = d;
    payeeD.slotOffsets = {payeeDy};
    PrintCopy payeeOne = one;
    payeeOne.slotOffsets = {payeeDy};
    payeeOne.asksState = false;
    PrintCopy payeeRecipient = recipient;
    payeeRecipient.jobTitle = "Print Recipient's Copies B, C, and 2 of Form 1099-R";
    c.payeeCopies = {payeeOne, payeeA, payeeRecipient, payeeD};

    c.stateLimit = 15;
    c.statePrompt = "Press Enter to print All records or Please enter the STate/Payer's state no. of the State to be "
                    "printed, EX:  CT123456789 ";
    c.payerZipDigits = 5;
    c.payeePayerZipDigits = 5;
    c.adjustTexts = rTexts;

    Form1096Config& f = c.form1096;
    f.jobTitle = "Print Transmittal Form 1096 for Form 1099-R";
    f.departmentForm = "1099-R";
    f.fields = form1096Fields({.filerName = {1.34}, .filerName2 = {1.5}, .filerStreet = {1.85},
                               .filerCity = {2.33, 2.35}, .contact = {2.66, 2.67}, .numbers = {3.34},
                               .typeMark = {3.68, 4.72, 4.72}, .finalReturn = {7.48, 3.48, 3.48, 7.49}});
    f.payerDy = 0.13;
    f.payeeDy = 0.13;
    f.totals = {{1, box("1")}, {2, box("2a")}, {3, box("3")}, {4, box("4")}, {5, box("5")},
                {6, box("6")}, {7, box.unboxed("Amt_7")}, {8, box("8")}, {9, box("14a")}};
    f.box4 = {4};
    f.box5 = {1};
    f.typeMark = "X";
    f.finalReturnMark = false;
    return c;
}

}  // namespace

FormPrintConfig form1099r::print() { return make(); }

}  // namespace tw::f1099
