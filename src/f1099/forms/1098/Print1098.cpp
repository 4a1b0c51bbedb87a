// Form 1098 and its Form 1096 on the 1099 print-form family. The payer is
// the recipient of the mortgage interest (the lender), each payee a payer of
// it (a borrower).
#include "f1099/forms/1098/Form1098.h"
#include "f1099/print/FormPrintConfig.h"

#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

namespace tw::f1099 {

using form1098::box;

namespace {

using printing::offset;

enum Field1098 {
    OriginationDate = 13,
    OtherLine1 = 23,
    OtherLine2 = 26,
    Properties = 27,
    PropertyLine1 = 28,  // 28, 29 the address; 30, 31 the description
    AcquisitionDate = 32,
};

const QString kBlank = QStringLiteral(" ");

QString columnText(const FormContext& form, const char* column) {
    return form.amount.value(QLatin1String(column)).toString();
}

// A date stored as YYYYMMDD prints as MMDDYYYY; nothing stored, or eight
// zeros where `zerosBlank`, prints blank.
QString dateText(const QString& stored, bool zerosBlank) {
    const QString d = vb::Trim(stored);
    if (d.isEmpty() || (zerosBlank && d == QLatin1String("00000000"))) return kBlank;
    return vb::Mid(d, 5, 4) + vb::Left(d, 4);
}

// A text of two lines: characters 1 to 20 and 21 to 39, each without blanks
// around it; the characters after the 39th are not printed. The per-payee
// copies follow the first line with a blank.
void twoLines(std::vector<QString>& texts, int first, int second, const QString& stored, PrintRoutine r) {
    const QString line1 = vb::Trim(vb::Left(stored, 20));
    const QString line2 = vb::Trim(vb::Mid(stored, 21, 19));
    texts[size_t(first)] = stored.isEmpty() ? kBlank : (r == PrintRoutine::PerPayee ? line1 + ' ' : line1);
    texts[size_t(second)] = line2.isEmpty() ? kBlank : line2;
}

// Boxes 3 and 11 (dates), 9 (the number of properties, after the place of
// its sign), 10 (two lines of other information) and 8 (two lines of the
// property's address and two of its description, all blank when box 7 says
// the property is at the borrower's own address).
void texts1098(std::vector<QString>& texts, const FormContext& form) {
    texts[OriginationDate] = dateText(columnText(form, box("3")), false);
    texts[AcquisitionDate] = dateText(columnText(form, box("11")), true);
    twoLines(texts, OtherLine1, OtherLine2, columnText(form, box("10")), form.routine);
    const qint64 properties = form.amount.value(box("9")).toLong();
    texts[Properties] = properties > 0 ? QStringLiteral(" ") + QString::number(properties) : kBlank;
    if (columnText(form, box("7")) == QLatin1String("Y")) {
        for (int f = PropertyLine1; f < PropertyLine1 + 4; ++f) texts[size_t(f)] = kBlank;
    } else {
        twoLines(texts, PropertyLine1, PropertyLine1 + 1, columnText(form, box("8")), form.routine);
        twoLines(texts, PropertyLine1 + 2, PropertyLine1 + 3, columnText(form, box("8", 2)), form.routine);
    }
}

FormPrintConfig make() {
    FormPrintConfig c;
    c.departmentForm = "1098";
    c.originalsForm = "1098";
    c.selection = {"Print Form 1098 for the current Payer", 360, 600, 2, " 1098 record(s) to be printed.",
                   "There are no 1098 records to be printed for this payer at this time. "
                   "Payee dollar amounts have not yet been entered."};
    c.payerScreen = {"Print Form 1098 for this Payer",
                     "Select the copy to print or Close:",
                     4800, 4635, 840, 3135,
                     {{{"Federal Copy A", "Print Federal Copy A of Form 1098 for this Payer"},
                       {"Copy B for Payer(s)/Borrower(s)", "Print the Payer(s)/Borrower(s)  copies of Form 1098"},
                       {"Copy C for the Recipient/Lender", "Print Copy C for the Recipient/Lender"},
                       {"Copy 1 for State or Extra File Copy",
                        "Print Copy 1 for the State Tax Dept. or an extra copy for the files"},
                       {"Form 1096 Transmittal", "Print Form 1096 Transmittal. Requires preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to the previous screen."}}}};
    c.payeeScreen = {"Print Form 1098 for this Payee",
                     "Select the copy to print or Close:",
                     4890, 4920, 840, 3135,
                     {{{"Federal Copy A", "Print Federal Copy A of Form 1098 for the Recipient/Lender"},
                       {"Copy B for Payer/Borrower", "Print Payer's/Borrower's Copy B of Form 1098"},
                       {"Copy C for the Recipient/Lender", "Print Copy C of Form 1098 for the Recipient/Lender"},
                       {"Copy 1 for State or Extra File Copy",
                        "Print Copy 1 for the State Tax Dept. or an extra copy for the files"},
                       {"Form 1096 Transmittal", "Print Form 1096 Transmittal. Requires preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to the previous screen."}}}};
    c.payerScreen.labelLeft = 480;
    // The per-payee label and buttons stand lower.
    c.payeeScreen.labelLeft = 480;
    c.payeeScreen.labelTop = 360;
    c.payeeScreen.buttonTop = 960;
    c.copyEngine = 3;
    c.printErrorNamesPayee = true;

    c.templateFile = "1099SC.TFL";
    c.sheet = printing::TwoUp;
    c.fields = {
        {0, 5.25, 0.36, blank(), shows(Shows::Title)},
        {1, 3.25, 0.31, shows(Shows::Corrected), blank()},
        {2, 0.6, 0.8, shows(Shows::PayerName1), shows(Shows::PayerName1)},
        {3, 4.2, 0.8, blank(), blank()},
        {4, 0.6, 0.94, shows(Shows::PayerName2), shows(Shows::PayerName2)},
        {5, 0.6, 1.08, shows(Shows::PayerStreet), shows(Shows::PayerStreet)},
        {6, 4.2, 1.3, blank(), blank()},
        {7, 0.6, 1.22, shows(Shows::PayerCityLine), shows(Shows::PayerCityLine)},
        {8, 0.6, 1.38, shows(Shows::PayerPhone), blank()},
        {9, 4.2, 1.3, blank(), blank()},
        {10, 0.6, 2.25, shows(Shows::PayerTin), shows(Shows::PayerTin), {{{CopyA, 0.6, 2.38}}}},
        {11, 2.4, 2.25, shows(Shows::PayeeTin), blank(), {{{CopyA, 2.4, 2.38}}}},
        {12, 4.16, 1.68, amountOf(box("1")), total(1)},
        {13, 5.5, 2.12, blank(), blank()},  // the origination date (texts1098)
        {14, 0.6, 2.68, shows(Shows::PayeeName1), blank()},
        {15, 4.16, 2.12, amountOf(box("2")), total(6)},
        {16, 4.05, 3.03, codeMark(box("7"), "Y"), blank(), {{{CopyA, 4.09, 3.03}}}},
        {17, 0.6, 2.93, shows(Shows::PayeeName2), blank(), {{{CopyA, 0.6, 2.9}}}},
        {18, 0.6, 3.22, shows(Shows::PayeeStreet), blank()},
        {19, 4.16, 2.49, amountOf(box("4")), total(3)},
        {20, 4.16, 2.85, amountOf(box("6")), total(2)},
        {21, 0.6, 3.7, shows(Shows::PayeeCityLine), shows(Shows::RecordCount)},
        {22, 5.55, 2.49, amountOf(box("5")), total(4)},
        {23, 2.25, 4.18, blank(), blank()},  // other information (texts1098)
        {24, 0.6, 4.8, textOf("PayerAcct"), blank()},
        {25, 3.55, 3.14, blank(), blank()},
        {26, 2.25, 4.35, blank(), blank()},
        {27, 1.2, 4.25, blank(), blank()},  // the number of properties (texts1098)
        {28, 4.16, 3.83, blank(), blank()},  // 28 to 31 the property (texts1098)
        {29, 4.16, 4.0, blank(), blank()},
        {30, 4.16, 4.6, blank(), blank()},
        {31, 4.16, 4.8, blank(), blank()},
        {32, 6.9, 4.7, blank(), blank()},  // the acquisition date (texts1098)
    };
    // The per-payee copies stand a little higher in the payer block, box 1
    // and the first name line, place both TINs by Copy A alone, and box 9
    // further left.
    c.payeeFields = {
        {2, 0.6, 0.75, shows(Shows::PayerName1), blank()},
        {4, 0.6, 0.89, shows(Shows::PayerName2), blank()},
        {5, 0.6, 1.03, shows(Shows::PayerStreet), blank()},
        {7, 0.6, 1.17, shows(Shows::PayerCityLine), blank()},
        {8, 0.6, 1.32, shows(Shows::PayerPhone), blank()},
        {10, 0.6, 2.25, shows(Shows::PayerTin), blank(), {{{CopyA, 0.6, 2.35}}}},
        {11, 2.4, 2.25, shows(Shows::PayeeTin), blank(), {{{CopyA, 2.4, 2.35}}}},
        {12, 4.16, 1.65, amountOf(box("1")), blank()},
        {14, 0.6, 2.65, shows(Shows::PayeeName1), blank()},
        {16, 4.05, 3.03, codeMark(box("7"), "Y"), blank()},
        {17, 0.6, 2.9, shows(Shows::PayeeName2), blank()},
        {27, 1.0, 4.25, blank(), blank()},
    };
    c.copyFields = {1, 32};
    c.totalsFields = {0, 27};
    c.boxTotals = {{1, box("1")}, {2, box("6")}, {3, box("4")}, {4, box("5")}, {5, box.unboxed("Amt_5")},
                   {6, box("2")}, {7, box.unboxed("Amt_7")}, {8, box.unboxed("Amt_8")}, {9, box.unboxed("Amt_9")}};
    c.recordCountLabel = "Total No. of Records ";

    // Every copy puts the lower form 5.5 + 0.12 inches below the top of the
    // sheet, the upper one and the totals page 0.1 inch.
    const std::array<printing::Offset, 3> perSlot{offset(0, 0.1), offset(0, 0.12)};
    PrintCopy a{CopyA, "Print the Federal Copy A of Form 1098", "", perSlot, offset(0, 0.1)};
    a.asksYearDigits = true;
    PrintCopy b{CopyB, "Print Copy B of Form 1098 for the Payer(s)/Borrower(s)", "1098B22.wmf", perSlot, offset(0, 0.1)};
    b.slotsPerForm = 2;
    b.asksTruncation = true;
    PrintCopy cc{CopyC, "Print Copy C of Form 1098 for the Recipient/Lender", "1098C22.wmf", perSlot, offset(0, 0.1)};
    PrintCopy one{Copy1, "Print the State Copy 1 or Extra File Copy of Form 1098", "1098-122.wmf", perSlot,
                  offset(0, 0.1)};
    for (PrintCopy* p : {&a, &b, &cc, &one}) p->totalsTemplate = "1098C.TFL";
    c.copies = {a, b, cc, one};
    PrintCopy pa{CopyA, "Print Federal Copy A of Form 1098", "", perSlot, offset(0, 0.1)};
    pa.asksYearDigits = true;
    PrintCopy pb{CopyB, "Print Payer's/Borrower's Copy B of Form 1098", "1098B22.wmf", perSlot, offset(0, 0.1)};
    pb.asksTruncation = true;
    PrintCopy pc{CopyC, "Print Recipient's/Lender's Copy C of Form 1098", "1098C22.wmf", perSlot, offset(0, 0.1)};
    PrintCopy p1{Copy1, "Print State Copy 1 or  Extra File Copy of Form 1098", "1098-122.wmf", perSlot, offset(0, 0.1)};
    c.payeeCopies = {pa, pb, pc, p1};
    // Copy A shares the 1099-DIV year pictures; its totals page the
    // 1099-INT four-digit one.
    c.twoDigitYearPicture = "DIVA22.wmf";
    c.fourDigitYearPicture = "99DIVA22.wmf";
    c.fourDigitYearTotalsPicture = "99INTA22.wmf";
    c.payerZipDigits = 0;
    c.totalsPayerZipDigits = 5;
    c.payeePayerZipDigits = 5;
    c.adjustTexts = texts1098;

    Form1096Config& f = c.form1096;
    f.jobTitle = "Print Transmittal Form 1096 for Form 1098";
    f.templateFile = "1099divc.tfl";
    f.departmentForm = "1098";
    f.fields = form1096Fields({.typeMark = {1.5, 4.05, 4.05, 1.49}, .email = {2.98},
                               .finalReturn = {7.48, 3.46, 3.48, 7.49}});
    f.payerDy = 0.13;
    f.payeeDy = 0.13;
    f.totals = {{1, box("1")}, {2, box("6")}, {3, box("4")}, {4, box("5")}};
    f.box4 = {};  // Form 1098 withholds no tax
    f.box5 = {1, 2};
    f.typeMark = "X";
    return c;
}

}  // namespace

FormPrintConfig form1098::print() { return make(); }

}  // namespace tw::f1099
