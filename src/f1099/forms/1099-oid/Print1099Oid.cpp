// Form 1099-OID and its Form 1096 on the 1099 print-form family.
//
// Copies A, C and 1 print two forms a sheet; Copy A goes onto the red form
// and only its Payer's Report Totals page prints over a picture. The
// recipient button prints, for each record, a Copy B page and a Copy 2 page
// at the top of their sheets, then the totals page over the Copy B picture.
#include "f1099/forms/1099-oid/Form1099Oid.h"
#include "f1099/print/FormPrintConfig.h"

#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

namespace tw::f1099 {

using form1099oid::box;

namespace {

using printing::offset;

// These four are places in the texts vector and also the field numbers of rows 15, 16, 26 and 27
// in the field tables below. The rows hold only the positions and blank() contents, so a
// renumbered row must be renumbered here too, or the text lands at another field's place.
constexpr int DescriptionLine1 = 15;
constexpr int DescriptionLine2 = 16;
constexpr int StateField = 26;
constexpr int StateIdField = 27;
// The per-payee copies print at most this many characters of the state id.
constexpr int PayeeStateIdLength = 12;

// Box 7 on two lines: characters 1 to 20, then 21 to 39. The per-payer
// routines trim the second line; the per-payee ones print it as stored.
// Box 12 is the state code, box 13 the rest of the state id.
void descriptionAndState(std::vector<QString>& texts, const FormContext& form) {
    // The routine decides two details below: how an empty or padded second line comes out, and how
    // much of the state id is kept.
    const bool perPayer = form.routine == PrintRoutine::PerPayer;
    const QString desc = form.amount.value(box("7")).toString();
    // A description of blanks alone counts as none, and both lines then get a single space.
    if (vb::Trim(desc).isEmpty()) {
        texts[DescriptionLine1] = texts[DescriptionLine2] = QStringLiteral(" ");
    } else {
        texts[DescriptionLine1] = vb::Left(desc, 20);
        // vb::Mid counts from 1, so this takes characters 21 to 39. A description of 45 characters
        // loses its last six, while one of 20 or fewer leaves line2 empty.
        const QString line2 = vb::Mid(desc, 21, 19);
        // For a 20-character description the per-payer routine therefore puts a single space on
        // the second line, and the per-payee one an empty string.
        if (perPayer) texts[DescriptionLine2] = vb::Trim(line2).isEmpty() ? QStringLiteral(" ") : vb::Trim(line2);
        else texts[DescriptionLine2] = line2;
    }
    // Only the right end is trimmed, because the split below goes by position: the state code has
    // to stand in the first two characters of the column.
    const QString state = vb::RTrim(form.amount.value(box("12-13")).toString());
    if (state.isEmpty()) {
        texts[StateField] = texts[StateIdField] = QStringLiteral(" ");
    } else {
        texts[StateField] = vb::Left(state, 2);
        // mid(2) counts from 0 and vb::Mid(state, 3, ...) from 1, so both start at the third
        // character. With "CA123456789012345" box 12 gets "CA", and box 13 gets "123456789012345"
        // per payer but "123456789012" per payee.
        texts[StateIdField] = perPayer ? state.mid(2) : vb::Mid(state, 3, PayeeStateIdLength);
    }
}

// Two numberings run through this function. The first number of a field row is the field itself,
// which copyFields, totalsFields, lastField and descriptionAndState all refer to. The number in
// total(n) is instead a key of boxTotals, and it follows the amount column, not the box: box 10 is
// column Amt_5 and uses total(5), while box 5 is column Amt_10 and uses total(10). A box number
// put into total() would print another box's sum.
FormPrintConfig make() {
    FormPrintConfig c;
    c.departmentForm = "1099-OID";
    c.selection = {"Click to print Form 1099-OID for this Payer.", 2760, 1800, 13, " 1099-OID record(s) to be printed.",
                   "There are no 1099-OID records to be printed for this payer at this time. "
                   "Payee dollar amounts have not yet been entered."};
    c.payerScreen = {"Print Form 1099-OID for this Payer",
                     "Select the copy to print or Close:",
                     4680, 4620, 720, 3135,
                     {{{"Federal Copy A", "Print Federal Copy A of Form 1099-OID for this Payer"},
                       {"Copy B and 2 for Recipient(s)", "Print Recipients' copies of Form 1099-OID"},
                       {"Copy C for Filer", "Print Copy C for the Filer"},
                       {"Copy 1 for State or Extra File Copy",
                        "Print Copy 1 for the State Tax Dept. or an extra copy for the files"},
                       {"Form 1096 Transmittal", "Print Form 1096 Transmittal. Requires preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to the previous screen."}}}};
    // This has to follow the braced assignment above, which replaces the whole screen description
    // and would reset a value set earlier. The same holds for the three payeeScreen settings
    // further down.
    c.payerScreen.labelLeft = 360;
    c.payeeScreen = {"Print Form 1099-OID for this Payee",
                     "Select the Copy to be printed or Close:",
                     5325, 4875, 1320, 2535,
                     {{{"Federal Copy A", "Print Form 1099-OID on a preprinted, red Federal Copy A"},
                       {"Recipient's Copies B and 2", "Print Recipient's Copy B of Form 1099-OID"},
                       {"Payer's Copy C", "Print Payer's Copy C of Form 1099-OID"},
                       {"Copy 1 for State Tax Dept", "Print Copy 1 for State Tax Dept. or Extra Copy for files"},
                       {"Form 1096 Transmittal", "Print a Form 1096 Transmittal. Requires a preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to Payee's dollar data entry screen."}}}};
    // The per-payee label and buttons stand higher.
    c.payeeScreen.labelLeft = 120;
    c.payeeScreen.labelTop = 120;
    c.payeeScreen.buttonTop = 720;
    c.copyEngine = 3;

    // The template for copies that name none of their own. Copy B lists a template with each of
    // its pages instead.
    c.templateFile = "1099divc.TFL";
    c.sheet = printing::TwoUp;
    // Limits the TIN_Not mark in field 25 to Copies A and C, both in the common table and in the
    // per-payee one.
    const unsigned copiesAC = copyBit(CopyA) | copyBit(CopyC);
    // Rows at their Copy C and Copy 1 places; Copy A's red form puts some
    // boxes a little lower.
    c.fields = {
        {0, 5.25, 0.36, blank(), shows(Shows::Title)},
        {1, 3.25, 0.31, shows(Shows::Corrected), blank()},
        {2, 0.6, 0.82, shows(Shows::PayerName1), shows(Shows::PayerName1)},
        {3, 4.1, 0.84, amountOf(box("1")), total(1)},
        {4, 0.6, 0.98, shows(Shows::PayerName2), shows(Shows::PayerName2)},
        {5, 0.6, 1.14, shows(Shows::PayerStreet), shows(Shows::PayerStreet)},
        {6, 4.1, 1.69, amountOf(box("2")), total(2)},
        {7, 0.6, 1.3, shows(Shows::PayerCityLine), shows(Shows::PayerCityLine)},
        {8, 0.6, 1.46, shows(Shows::PayerPhone), blank()},
        {9, 4.1, 2.03, amountOf(box("3")), total(3)},
        {10, 0.6, 2.36, shows(Shows::PayerTin), shows(Shows::PayerTin)},
        {11, 2.4, 2.36, shows(Shows::PayeeTin), blank()},
        {12, 5.55, 2.03, amountOf(box("4")), total(4)},
        {13, 5.5, 1.62, blank(), blank()},
        {14, 0.6, 2.67, shows(Shows::PayeeName1), blank()},
        {15, 4.1, 3.0, blank(), blank()},  // box 7, by the description rule
        {16, 4.1, 3.17, blank(), blank()},
        {17, 0.6, 2.83, shows(Shows::PayeeName2), blank()},
        {18, 0.6, 3.17, shows(Shows::PayeeStreet), blank()},
        {19, 4.1, 3.84, amountOf(box("8")), total(6), {{{CopyA, 4.1, 3.87}}}},
        {20, 5.55, 3.84, amountOf(box("9")), total(7), {{{CopyA, 5.55, 3.87}}}},
        {21, 0.6, 3.7, shows(Shows::PayeeCityLine), shows(Shows::RecordCount)},
        {22, 4.1, 2.52, amountOf(box("5")), total(10), {{{CopyA, 4.1, 2.54}}}},
        {23, 5.55, 2.52, amountOf(box("6")), total(11), {{{CopyA, 5.55, 2.54}}}},
        {24, 0.6, 4.85, textOf("PayerAcct"), blank()},
        {25, 3.59, 4.73, payeeMark("TIN_Not", copiesAC), blank(), {{{CopyA, 3.55, 4.73}}}},
        {26, 4.05, 4.67, blank(), blank(), {{{CopyA, 4.05, 4.69}}}},  // boxes 12 and 13, by the state rule
        {27, 4.45, 4.67, blank(), blank(), {{{CopyA, 4.31, 4.69}}}},
        {28, 5.75, 4.67, amountOf(box("14")), total(13), {{{CopyA, 5.75, 4.69}}}},
        {29, 3.59, 4.33, shows(Shows::PayerFatca), blank(), {{{CopyA, 3.55, 4.36}}}},
        {30, 4.1, 4.36, amountOf(box("10")), total(5), {{{CopyA, 4.1, 4.38}}}},
        {31, 5.5, 4.36, amountOf(box("11")), total(12), {{{CopyA, 5.5, 4.38}}}},
        {32, 5.6, 1.68, shows(Shows::TaxYear, copyBit(CopyA)), shows(Shows::TaxYear, copyBit(CopyA))},
    };
    // The per-payee copies' own table.
    c.payeeFields = {
        {3, 4.1, 0.82, amountOf(box("1")), total(1)},
        {6, 4.1, 1.66, amountOf(box("2")), total(2)},
        {9, 4.1, 2.0, amountOf(box("3")), total(3)},
        {10, 0.6, 2.33, shows(Shows::PayerTin), shows(Shows::PayerTin)},
        {11, 2.4, 2.33, shows(Shows::PayeeTin), blank()},
        {12, 5.55, 2.0, amountOf(box("4")), total(4)},
        {18, 0.6, 3.15, shows(Shows::PayeeStreet), blank(), {{{CopyA, 0.6, 3.27}}}},
        {19, 4.1, 3.84, amountOf(box("8")), total(6)},
        {20, 5.55, 3.84, amountOf(box("9")), total(7)},
        {22, 4.1, 2.52, amountOf(box("5")), total(10)},
        {23, 5.55, 2.52, amountOf(box("6")), total(11)},
        {25, 3.55, 4.73, payeeMark("TIN_Not", copiesAC), blank()},
        {26, 4.05, 4.68, blank(), blank()},
        {27, 4.45, 4.68, blank(), blank(), {{{CopyA, 4.31, 4.68}}}},
        {28, 5.75, 4.68, amountOf(box("14")), total(13)},
        {29, 3.55, 4.33, shows(Shows::PayerFatca), blank()},
        {30, 4.1, 4.36, amountOf(box("10")), total(5)},
        {31, 5.55, 4.36, amountOf(box("11")), total(12)},
    };
    // A copy starts at field 1, since field 0 is the title and has contents for the totals page
    // alone.
    c.copyFields = {1, 32};
    // The totals page takes each row's second content, so the payer's lines repeat there, the
    // amounts become sums and most payee fields turn blank. Field 21 changes its meaning: the
    // payee's city line on a copy, the record count on the totals page.
    c.totalsFields = {0, 32};
    // Amt_8 and Amt_9 are summed but print on no page.
    c.boxTotals = {{1, box("1")}, {2, box("2")},   {3, box("3")},   {4, box("4")},   {5, box("10")},
                   {6, box("8")}, {7, box("9")},   {8, box.unboxed("Amt_8")},   {9, box.unboxed("Amt_9")},   {10, box("5")},
                   {11, box("6")}, {12, box("11")}, {13, box("14")}};

    // The picture name is empty because Copy A goes onto the preprinted form. The two offsets
    // belong to the two forms of the sheet, so the second one is shifted 0.14 inch down and the
    // first 0.12.
    PrintCopy a{CopyA, "Print Federal Copy A of Form 1099-OID", "",
                {offset(0, 0.12), offset(0, 0.14)}, offset(0, 0.1)};
    // Copy A is the one copy that asks for the year digits. The twoDigitYearPicture and
    // fourDigitYearPicture set near the end are the two pictures this question is about.
    a.asksYearDigits = true;
    a.yearPictureOnTotalsOnly = true;
    a.totalsTemplate = "1099divC.TFL";
    // The recipient's copies: a Copy B and a Copy 2 page per record, at the
    // top of their sheets, with their own table and no year.
    PrintCopy b{CopyB, "Print Recipient's Copy B of Form 1099-OID", "", {offset(0, 0.12)}, offset(0, 0.1)};
    b.asksTruncation = true;
    // Each entry is one page for the same record, a template with its picture: first Copy B, then
    // Copy 2. This is why the copy itself carries no picture name.
    b.pages = {{"1099divc.TFL", "99oidb22.wmf"}, {"1099divc.TFL", "99oid222.wmf"}};
    b.totalsTemplate = "1099divC.TFL";
    b.totalsPicture = "99OIDB22.wmf";
    // Field 32 is the tax year, so ending at 31 leaves it out.
    b.lastField = 31;
    // The numbers mean the same fields as in the common table, only the places or contents differ:
    // box 2 stands at 1.51 here and at 1.69 there. Field 25 is blank on both kinds of page, so no
    // TIN_Not mark comes from this table. Fields 26 and 27 are blank too, but they get their text
    // from descriptionAndState.
    b.fields = {
        {3, 4.1, 0.82, amountOf(box("1")), total(1)},
        {6, 4.1, 1.51, amountOf(box("2")), total(2)},
        {9, 4.1, 2.0, amountOf(box("3")), total(3)},
        {10, 0.6, 2.33, shows(Shows::PayerTin), shows(Shows::PayerTin)},
        {11, 2.4, 2.33, shows(Shows::PayeeTin), blank()},
        {12, 5.55, 2.0, amountOf(box("4")), total(4)},
        {25, 3.62, 4.73, blank(), blank()},
        {26, 4.05, 4.68, blank(), blank()},
        {27, 4.45, 4.68, blank(), blank()},
        {28, 5.75, 4.68, amountOf(box("14")), total(13)},
    };
    // Unlike Copy A, Copies C and 1 name a picture for their pages, and they name one for the
    // totals page as well.
    PrintCopy cc{CopyC, "Print Filer's Copy C of Form 1099-OID", "99OIDC22.wmf",
                 {offset(0, 0.12), offset(0, 0.11)}, offset(0, 0.1)};
    cc.totalsTemplate = "1099divC.TFL";
    cc.totalsPicture = "99oidC22.wmf";
    PrintCopy one{Copy1, "Print the State Copy 1 or  Extra File Copy of Form 1099-OID", "99OID122.wmf",
                  {offset(0, 0.12), offset(0, 0.11)}, offset(0, 0.1)};
    one.asksState = true;
    one.totalsTemplate = "1099divC.TFL";
    one.totalsPicture = "99oid122.wmf";
    // The list holds copies of these objects, so a setting made on a, b, cc or one after this line
    // would not reach the configuration. The order is that of the first four buttons on the payer
    // screen.
    c.copies = {a, b, cc, one};

    // One form at the top of one page, 0.1 inch down on every copy.
    PrintCopy pa{CopyA, "Print Federal Copy A of Form 1099-OID", "", {offset(0, 0.1)}};
    pa.asksYearDigits = true;
    pa.yearPictureOnTotalsOnly = true;
    pa.templateFile = "1099divC.TFL";
    PrintCopy pb{CopyB, "Print Recipient's Copy B of Form 1099-OID", "", {offset(0, 0.1)}};
    pb.asksTruncation = true;
    pb.pages = {{"1099divC.TFL", "99oidb22.wmf"}, {"1099divC.TFL", "99oid222.wmf"}};
    // As on the per-payer Copy B, this stops before the tax year in field 32.
    pb.lastField = 31;
    // Only three fields are given here. Box 2 moves up to 1.51 from the 1.66 of payeeFields, the
    // TIN_Not mark is blanked, and the FATCA mark stands at 3.59 instead of 3.55.
    pb.fields = {
        {6, 4.1, 1.51, amountOf(box("2")), total(2)},
        {25, 3.62, 4.73, blank(), blank()},
        {29, 3.59, 4.33, shows(Shows::PayerFatca), blank()},
    };
    PrintCopy pc{CopyC, "Print Payer's Copy C of Form 1099-OID", "99oidc22.wmf", {offset(0, 0.1)}};
    pc.templateFile = "1099divC.TFL";
    PrintCopy p1{Copy1, "Print State Copy 1 or Extra File Copy of Form 1099-OID", "99oid122.wmf", {offset(0, 0.1)}};
    p1.templateFile = "1099divC.TFL";
    c.payeeCopies = {pa, pb, pc, p1};

    // The label belongs to the record count, which field 21 shows on the totals page.
    c.recordCountLabel = "Total No. of Records ";
    c.twoDigitYearPicture = "DIVA22.wmf";
    c.fourDigitYearPicture = "99DivA22.wmf";
    c.stateLimit = 17;
    c.payerZipDigits = 5;
    c.payeePayerZipDigits = 5;
    // Without this hook boxes 7, 12 and 13 would stay empty, because their rows in the tables
    // above are blank().
    c.adjustTexts = descriptionAndState;

    // A reference, so the settings below go straight into c. A plain copy would be lost when c is
    // returned.
    Form1096Config& f = c.form1096;
    f.jobTitle = "Print Transmittal Form 1096 for Form 1099-OID";
    f.templateFile = "1099divc.tfl";
    f.departmentForm = "1099-OID";
    f.fields = form1096Fields({.filerCity = {2.33}, .contact = {2.66}, .numbers = {3.33},
                               .typeMark = {1.93, 4.72, 4.72}, .finalReturn = {7.48, 3.44, 3.44}});
    f.payerDy = 0.13;
    f.payeeDy = 0.13;
    // The keys repeat those of boxTotals, and box4 and box5 below pick from them, so a key used
    // there must also be listed here.
    f.totals = {{1, box("1")}, {2, box("2")}, {4, box("4")}, {6, box("8")}, {10, box("5")}, {11, box("6")}};
    // Key 4 is box 4, the federal income tax withheld, which Form 1096 reports apart from the
    // other amounts.
    f.box4 = {4};
    // Boxes 1, 2, 5, 6 and 8 of the form.
    f.box5 = {1, 2, 10, 11, 6};
    f.typeMark = "XX";
    f.finalReturnMark = false;
    return c;
}

}  // namespace

// The place entry in the header holds this function's address. Each call builds a new
// configuration, so a caller may change its own without affecting the next.
FormPrintConfig form1099oid::print() { return make(); }

}  // namespace tw::f1099
