// Form 1099-B and its Form 1096 on the 1099 print-form family.
#include "f1099/forms/1099-b/Form1099B.h"
#include "f1099/print/FormPrintConfig.h"

#include "f1099/print/F1099Text.h"
#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

#include <algorithm>

namespace tw::f1099 {

using form1099b::box;

namespace {

using printing::offset;

const QString kBlank = QStringLiteral(" ");

QString columnText(const db::Recordset& r, const char* column) { return r.value(QLatin1String(column)).toString(); }

// Fields whose texts the rules below give.
enum Field {
    DateSold = 3,
    Cusip = 6,
    Description = 15,
    StateName = 29,
    StateNumber = 30,
    DateAcquired = 33,
    Shares = 37,
    StockSymbol = 38,
    Noncovered = 39,
    Form8949 = 43,
    Collectibles = 44,
    Qof = 46,
};

// A date stored as a date, as eight digits month, day, year; none, a blank.
QString dateSoldText(const Value& v) {
    const QDateTime d = v.toDateTime();
    return d.isValid() ? d.toString(QStringLiteral("MMddyyyy")) : kBlank;
}

// Box 1b is stored as eight digits year, month, day; it prints month, day, year.
QString dateAcquiredText(const QString& stored) {
    if (vb::Trim(stored).isEmpty()) return kBlank;
    return vb::Mid(stored, 5, 4) + vb::Left(stored, 4);
}

// A text less its leading blanks; nothing left, a blank.
QString leftTrimmed(const QString& stored) {
    const QString t = vb::LTrim(stored);
    return t.isEmpty() ? kBlank : t;
}

// The checkbox letter of Form 8949: short-term A (basis reported) or B,
// long-term D (basis reported) or E; ordinary or no type, none.
QString form8949Letter(const QString& term, const QString& basisReported) {
    const bool reported = basisReported == QLatin1String("Y");
    if (term == QLatin1String("S")) return reported ? QStringLiteral("A") : QStringLiteral("B");
    if (term == QLatin1String("L")) return reported ? QStringLiteral("D") : QStringLiteral("E");
    return kBlank;
}

// The texts no table row says: the dates, the description and CUSIP number
// without leading blanks, box 14 and box 15 from the one stored state id,
// the shares and symbol of older records, the box 3 marks by the class's
// first letter, the Form 8949 letter; and what the per-payer and per-payee
// copies print differently (shares below zero, box 5 marked for any code).
void formTextRules(std::vector<QString>& texts, const FormContext& form) {
    const db::Recordset& a = form.amount;
    const bool perPayer = form.routine == PrintRoutine::PerPayer;
    const auto at = [&](int field) -> QString& { return texts[size_t(field)]; };

    at(DateSold) = dateSoldText(a.value(box("1c")));
    at(DateAcquired) = dateAcquiredText(columnText(a, box("1b")));
    at(Cusip) = leftTrimmed(columnText(a, box("CUSIP")));
    at(Description) = leftTrimmed(columnText(a, box("1a")));

    const QString stateId = vb::RTrim(columnText(a, box("14-15")));
    at(StateName) = stateId.isEmpty() ? kBlank : vb::Left(stateId, 2);
    at(StateNumber) = stateId.size() > 2 ? vb::Mid(stateId, 3) : kBlank;

    const qint64 shares = a.value(box.unboxed("NumberOfShares")).toLong();
    at(Shares) = (perPayer ? shares != 0 : shares > 0) ? QString::number(shares) : kBlank;
    const QString symbol = columnText(a, box.unboxed("Stock_Symbol"));
    at(StockSymbol) = vb::Trim(symbol).isEmpty() ? kBlank : symbol;

    const QString noncovered = columnText(a, box("5"));
    at(Noncovered) = markText(perPayer ? !vb::Trim(noncovered).isEmpty() : noncovered == QLatin1String("X"));

    const QString stockClass = vb::Left(columnText(a, box("3")), 1);
    at(Collectibles) = markText(stockClass == QLatin1String("C"));
    at(Qof) = markText(stockClass == QLatin1String("Q"));
    at(Form8949) = form8949Letter(columnText(a, box("2")), columnText(a, box("12")));
}

// A row of `rows` at another position (the recipient copies' own rows).
PrintField moved(const std::vector<PrintField>& rows, int field, double x, double y) {
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const PrintField& f) { return f.field == field; });
    PrintField f = *it;
    f.x = x;
    f.y = y;
    f.atCopy = {};
    return f;
}

FormPrintConfig make() {
    FormPrintConfig c;
    c.departmentForm = "1099-B";
    c.selection = {"Print Form 1099-B for the current Payer.", 360, 1800, 9, " 1099-B record(s) to be printed.",
                   "There are no 1099-B records to be printed for this payer at this time. "
                   "Payee dollar amounts have not yet been entered."};
    c.payerScreen = {"Print Form 1099-B for this Payer",
                     "Please select one of the following:",
                     4680, 4395, 840, 2775,
                     {{{"Federal Copy A ", "Print Federal Copy A of Form 1099-B. Requires Pre-printed Red Copy A."},
                       {"Copies B and 2 for Recipient(s)", "Print Form 1099-B Copy B for Recipient"},
                       {"Copy C for Payer", ""},
                       {"Copy 1 for State or Extra File Copy", ""},
                       {"Form 1096 Transmittal Copy", ""},
                       {"Close", ""}}}};
    // The per-payer buttons start higher, right under the label.
    c.payerScreen.buttonTop = 600;
    c.payerScreen.labelLeft = 120;
    c.payeeScreen = {"Print Form 1099-B for this Payee",
                     "Select the Copy to be printed or Close:",
                     5115, 4635, 1320, 2535,
                     {{{"Federal Copy A", "Print the Federal Copy A of Form 1099-B on a preprinted, red Federal Copy A"},
                       {"Recipient's Copies B and 2", "Print Recipient's Copy B of Form 1099-B"},
                       {"Payer's Copy C", "Print Payer's Copy C of Form 1099-B"},
                       {"Copy 1 for State Tax Dept", "Print Copy 1 for State Tax Dept. or Extra Copy for files"},
                       {"Form 1096 Transmittal", "Print a Form 1096 Transmittal. Requires a preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to Payee's dollar data entry screen."}}}};
    // Close first, so that it has the focus when the screen opens.
    c.payeeScreen.tabOrder = {6, 5, 4, 3, 2, 1};
    c.payeeScreen.labelLeft = 120;
    c.copyEngine = 3;
    c.closeBoxShowsSelection = true;

    c.templateFile = "1099divb.TFL";
    c.sheet = printing::TwoUp;
    const unsigned copiesAC = copyBit(CopyA) | copyBit(CopyC);
    // X and Y on Copies B, C and 1; the red Copy A's boxes where they stand
    // elsewhere (its box 2 marks 0.04 inch left of the other copies').
    c.fields = {
        {0, 5.25, 0.36, blank(), shows(Shows::Title)},
        {1, 3.25, 0.31, shows(Shows::Corrected), blank()},
        {2, 0.6, 0.76, shows(Shows::PayerName1), shows(Shows::PayerName1)},
        {3, 5.5, 1.68, blank(), total(1)},  // box 1c; the totals page shows Amt_1 here
        {4, 0.6, 0.92, shows(Shows::PayerName2), shows(Shows::PayerName2)},
        {5, 0.6, 1.08, shows(Shows::PayerStreet), shows(Shows::PayerStreet)},
        {6, 0.6, 4.51, blank(), blank()},
        {7, 0.6, 1.24, shows(Shows::PayerCityLine), shows(Shows::PayerCityLine)},
        {8, 0.6, 1.4, shows(Shows::PayerPhone), blank()},
        {9, 4.1, 2.01, amountOf(box("1d")), total(2)},
        {10, 0.6, 2.275, shows(Shows::PayerTin), shows(Shows::PayerTin), {{{CopyA, 0.6, 2.35}}}},
        {11, 2.4, 2.275, shows(Shows::PayeeTin), blank(), {{{CopyA, 2.4, 2.35}}}},
        {12, 5.5, 2.01, amountOf(box("1e")), total(3)},
        {13, 4.1, 3.17, amountOf(box("4")), total(4)},
        {14, 0.6, 2.625, shows(Shows::PayeeName1), blank(), {{{CopyA, 0.6, 2.645}}}},
        {15, 4.1, 1.33, blank(), blank()},
        {16, 4.1, 4.66, amountOf(box("10")), total(11)},
        {17, 0.6, 2.775, shows(Shows::PayeeName2), blank(), {{{CopyA, 0.6, 2.795}}}},
        {18, 0.6, 3.2, shows(Shows::PayeeStreet), blank(), {{{CopyA, 0.6, 3.22}}}},
        {19, 4.1, 2.355, amountOf(box("1f")), total(6)},
        {20, 5.5, 5.01, amountOf(box("13")), total(7)},
        {21, 0.6, 3.65, shows(Shows::PayeeCityLine), shows(Shows::RecordCount), {{{CopyA, 0.6, 3.67}}}},
        // Amt_8 has no box on the 2022 form; a stored amount prints under box 10.
        {22, 4.1, 4.82, amountOf(box.unboxed("Amt_8")), total(8)},
        {23, 4.1, 4.18, amountOf(box("8")), total(9)},
        {24, 0.6, 4.18, textOf("PayerAcct"), blank()},
        {25, 3.55, 4.17, payeeMark("TIN_Not", copiesAC), blank()},
        {26, 5.13, 3.51, codeMark(box("6"), "Y"), blank(), {{{CopyA, 5.07, 3.51}}}},
        {27, 5.13, 3.69, codeMark(box("6"), "N"), blank(), {{{CopyA, 5.07, 3.69}}}},
        {28, 4.55, 2.355, blank(), blank()},
        {29, 1.01, 4.83, blank(), blank()},
        {30, 1.69, 4.83, blank(), blank()},
        {31, 6.48, 3.69, codeMark(box("7"), "X"), blank(), {{{CopyA, 6.4, 3.69}}}},
        {32, 5.55, 4.18, amountOf(box("9")), total(10)},
        {33, 4.1, 1.68, blank(), blank()},
        {34, 5.5, 2.355, amountOf(box("1g")), total(5)},
        {35, 5.12, 2.52, codeMark(box("2"), "S"), blank(), {{{CopyA, 5.09, 2.52}}}},
        {36, 5.12, 2.69, codeMark(box("2"), "L"), blank(), {{{CopyA, 5.09, 2.69}}}},
        // Shares and symbol have no box on the 2022 form; older records print them.
        {37, 6.875, 1.675, blank(), blank()},
        {38, 5.625, 1.675, blank(), blank()},
        {39, 6.48, 3.16, blank(), blank(), {{{CopyA, 6.41, 3.16}}}},
        {40, 5.01, 5.04, codeMark(box("12"), "Y"), blank()},
        {41, 2.91, 4.83, amountOf(box("16")), total(16)},
        {42, 5.5, 4.66, amountOf(box("11")), total(12)},
        {43, 4.8, 0.8, blank(), blank()},
        {44, 6.51, 2.7, blank(), blank(), {{{CopyA, 6.46, 2.7}}}},
        {45, 5.13, 2.85, codeMark(box("2"), "O"), blank(), {{{CopyA, 5.09, 2.85}}}},
        {46, 6.51, 2.85, blank(), blank(), {{{CopyA, 6.46, 2.85}}}},
    };
    c.copyFields = {1, 46};
    c.totalsFields = {0, 43};
    c.boxTotals = {{1, box.unboxed("Amt_1")}, {2, box("1d")}, {3, box("1e")},   {4, box("4")},   {5, box("1g")},
                   {6, box("1f")}, {7, box("13")}, {8, box.unboxed("Amt_8")},   {9, box("8")},   {10, box("9")},
                   {11, box("10")}, {12, box("11")}, {16, box("16")}};
    c.recordCountLabel = "Total No. of Records ";
    c.stateLimit = 17;
    c.payeePayerZipDigits = 5;
    c.totalsPayerZipDigits = 5;
    c.adjustTexts = formTextRules;

    // The recipient's Copy B and Copy 2 stand a little higher in the payer
    // block, the CUSIP and account boxes, and the QOF mark a little right.
    const std::vector<PrintField> recipientRows = {
        moved(c.fields, 2, 0.6, 0.74),  moved(c.fields, 4, 0.6, 0.90),  moved(c.fields, 5, 0.6, 1.06),
        moved(c.fields, 6, 0.6, 4.49),  moved(c.fields, 7, 0.6, 1.22),  moved(c.fields, 8, 0.6, 1.38),
        moved(c.fields, 24, 0.6, 4.16), moved(c.fields, 46, 6.53, 2.85),
    };

    // Two forms a sheet at Y + 0.12, the lower one 5.5 inches further and a
    // little lower again; the totals page at Y + 0.1.
    PrintCopy a{CopyA, "Print Federal Copy A of Form 1099-B", "", {offset(0, 0.12), offset(0, 0.14)}, offset(0, 0.1)};
    PrintCopy b{CopyB, "Print Recipient's Copy B and Copy 2 of Form 1099-B", "1099BB22.wmf", {offset(0, 0.12)},
                offset(0, 0.1)};
    b.asksTruncation = true;
    b.pages = {{"", "1099BB22.wmf"}, {"", "1099B222.wmf"}};
    b.totalsPicture = "1099Bb22.wmf";
    b.fields = recipientRows;
    PrintCopy cc{CopyC, "Print Payer's Copy C of Form 1099-B", "1099BC22.wmf", {offset(0, 0.12), offset(0, 0.125)},
                 offset(0, 0.1)};
    cc.totalsPicture = "1099Bc22.wmf";
    PrintCopy one{Copy1, "Print State Copy 1 or Extra File Copy of Form 1099-B", "1099B122.wmf",
                  {offset(0, 0.12), offset(0, 0.125)}, offset(0, 0.1)};
    one.asksState = true;
    c.copies = {a, b, cc, one};

    // One form at the top of the sheet over the per-payee template; the
    // recipient pages ask only the truncation.
    PrintCopy pa = a;
    PrintCopy pb = b;
    pb.jobTitle = "Print Recipient's Copy B and 2 of Form 1099-B";
    PrintCopy pc = cc;
    PrintCopy p1 = one;
    p1.asksState = false;
    for (PrintCopy* p : {&pa, &pb, &pc, &p1}) p->templateFile = "1099PATC.TFL";
    c.payeeCopies = {pa, pb, pc, p1};

    Form1096Config& f = c.form1096;
    f.jobTitle = "Print Transmittal Form 1096 for Form 1099-B";
    f.departmentForm = "1099-B";
    f.fields = form1096Fields({.typeMark = {4.5, 4.06, 4.06}, .signature = {5.96}, .email = {2.98}});
    f.payerDy = 0.13;
    f.payeeDy = 0.13;
    f.totals = {{1, box.unboxed("Amt_1")}, {2, box("1d")}, {3, box("1e")},   {4, box("4")},   {5, box("1g")},   {6, box("1f")},
                {7, box("13")}, {8, box.unboxed("Amt_8")}, {9, box("8")},   {10, box("9")}, {11, box("10")}, {12, box("11")}};
    f.box4 = {4};
    f.box5 = {2, 7};  // proceeds and bartering
    f.typeMark = "X";
    f.finalReturnMark = false;
    // The per-payee page ends with the fax number: no final-return item.
    f.payeeLastField = 16;
    return c;
}

}  // namespace

FormPrintConfig form1099b::print() { return make(); }

}  // namespace tw::f1099
