// Form 1099-MISC and its Form 1096 on the 1099 print-form family.
#include "f1099/forms/1099-misc/Form1099Misc.h"
#include "f1099/print/FormPrintConfig.h"
#include "filing/StateTable.h"

#include "platform/db/Database.h"

namespace tw::f1099 {

using form1099misc::box;

namespace {

using printing::offset;

// A long state id (Wisconsin's), named by the state abbreviation it starts
// with: box 17 prints it a size smaller.
constexpr double LongStateIdSize = 8.8;
// The number must match the box 17 row of the field table in make(), {30, 5.39, 4.58,
// textOf(box("17"))}. If that row is renumbered and this constant is not, longStateId changes the
// size of another field or of none.
constexpr int StateIdField = 30;

// Runs over the items of one form through the c.adjustItems hook and changes only the font size,
// never the text or the position. The state is not looked up from the payer or payee address but
// from the box 17 text itself: an id that starts with "WI" is looked up as "WI".
void longStateId(std::vector<printing::FormItem>& items, const FormContext& form) {
    // The first two characters are used as they stand, with no trimming here: " WI 123" would be
    // looked up as " W". An empty box 17 gives an empty key, as left(2) of a shorter string
    // returns the whole string.
    const filing::StateRow* row = filing::stateRow(form.amount.value(box("17")).toString().left(2));
    // The null test has to come first, since the second test reads through the row. With no row,
    // or a state whose ids are of normal length, the items keep the size they came with.
    if (!row || !row->f1099.longStateId) return;
    // There is no break after a match, so every item that carries field 30 takes the smaller size,
    // however many the list holds.
    for (printing::FormItem& it : items)
        if (it.field == StateIdField) it.item.fontSize = LongStateIdSize;
}

// Three sets of numbers meet in this function and none of them is the box number: the field
// numbers of c.fields, the total slots of c.boxTotals, and the slots of f.totals for Form 1096. A
// change to a box has to be followed through each set separately.
FormPrintConfig make() {
    FormPrintConfig c;
    c.departmentForm = "1099-Misc";
    c.selection = {"Print Form 1099-MISC for the current Payer", 2760, 600, 5, " 1099-MISC(s) to be printed.",
                   "There are no 1099-MISC records to be printed for this payer at this time. "
                   "Payee dollar amounts have not yet been entered."};
    // The first four captions stand in the same order as c.copies below: A, B, C and 1. Form 1096
    // and Close follow them.
    c.payerScreen = {"Print Form 1099-MISC for this Payer",
                     "Select the copy to print or Close:",
                     4680, 4665, 720, 3135,
                     {{{"Federal Copy A", "Print Federal Copy A of Form 1099-MISC. Requires preprinted, red Form 1099-MISC"},
                       {"Copy B for Recipient(s)", "Print Recipients' copies of Form 1099-MISC"},
                       {"Copy C for Payer", "Print the Payer's copies of Form 1099-MISC"},
                       {"Copy 1 for State or Extra File Copy",
                        "Print Copy 1 for the State Tax Dept. or an extra copy for the files"},
                       {"Form 1096 Transmittal", "Print Form 1096 Transmittal. Requires preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to the previous screen."}}}};
    // Same button order as the payer's screen; only the wording and the measures differ.
    c.payeeScreen = {"Print this Payee's Form 1099-MISC",
                     "Select the Copy to be printed or Close:",
                     5310, 4635, 1440, 2535,
                     {{{"Federal Copy A", "Print Form 1099-MISC on a preprinted, red Federal Copy A"},
                       {"Recipient's Copy B", "Print Recipient's Copy B of Form 1099-MISC"},
                       {"Payer's Copy C", "Print Payer's Copy C of Form 1099-MISC"},
                       {"Copy 1 for State Tax Dept", "Print Copy 1 for State Tax Dept. or Extra Copy for files"},
                       {"Form 1096 Transmittal", "Print a Form 1096 Transmittal. Requires a preprinted, red Form 1096"},
                       {"&Close", "Close this screen and return to Payee's dollar data entry screen."}}}};

    c.templateFile = "1099MISC.TFL";
    // Two forms share a sheet, which is why each PrintCopy below lists two offsets in its braces,
    // one for each place on the sheet.
    c.sheet = printing::TwoUp;
    // Used by the TIN_Not mark (field 25), which is thereby limited to Copies A and C; the
    // recipient's copy and Copy 1 leave it out.
    const unsigned copiesAC = copyBit(CopyA) | copyBit(CopyC);
    // Clears the Copy B bit from the full set. Field 34 uses it, so the mark on the totals page
    // appears for every copy but the recipient's.
    const unsigned allButB = AllCopies & ~copyBit(CopyB);
    // Each row gives the field number, x and y, then what a record page prints and what the totals
    // page prints, with an optional list of positions for single copies. The argument of total()
    // is a slot of c.boxTotals, not a box: field 20 prints box 9 on a record but total(10) on the
    // totals page, because slot 10 sums box 9.
    c.fields = {
        {0, 5.25, 0.28, blank(), shows(Shows::Title)},
        {1, 3.215, 0.28, shows(Shows::Corrected), blank()},
        {2, 0.6, 0.75, shows(Shows::PayerName1), shows(Shows::PayerName1)},
        {3, 4.16, 0.75, amountOf(box("1")), total(1)},
        {4, 0.6, 0.9, shows(Shows::PayerName2), shows(Shows::PayerName2)},
        {5, 0.6, 1.05, shows(Shows::PayerStreet), shows(Shows::PayerStreet)},
        {6, 4.16, 1.24, amountOf(box("2")), total(2)},
        {7, 0.6, 1.21, shows(Shows::PayerCityLine), shows(Shows::PayerCityLine)},
        {8, 4.16, 1.635, amountOf(box("3")), total(3)},
        {9, 5.6, 1.635, amountOf(box("4")), total(4)},
        {10, 0.6, 2.285, shows(Shows::PayerTin), shows(Shows::PayerTin)},
        {11, 2.4, 2.285, shows(Shows::PayeeTin), blank()},
        {12, 4.16, 2.285, amountOf(box("5")), total(5)},
        {13, 5.6, 2.285, amountOf(box("6")), total(6)},
        {14, 0.6, 2.625, shows(Shows::PayeeName1), blank()},
        {15, 0.6, 2.785, shows(Shows::PayeeName2), shows(Shows::RecordCount)},
        // The former box 7 (Amt_7) is no box of the form: its place stays blank.
        {16, 4.16, 2.95, blank(), blank()},
        {17, 5.6, 2.77, amountOf(box("8")), total(8)},
        {18, 0.6, 3.225, shows(Shows::PayeeStreet), blank()},
        {19, 5.1, 2.78, codeMark(box("7"), "Y"), blank()},
        {20, 4.16, 3.28, amountOf(box("9")), total(10)},
        {21, 0.6, 3.65, shows(Shows::PayeeCityLine), blank()},
        {22, 0.6, 1.37, shows(Shows::PayerPhone), shows(Shows::PayerPhone)},
        {23, 4.16, 3.77, amountOf(box("11")), total(19)},
        {24, 0.6, 4.75, textOf("PayerAcct"), blank()},
        {25, 3.58, 4.6, payeeMark("TIN_Not", copiesAC), blank(), {{{CopyA, 3.5, 4.6}}}},
        {26, 4.16, 4.28, amountOf(box("14")), total(11)},
        {27, 5.6, 3.28, amountOf(box("10")), total(14)},
        {28, 5.6, 3.77, blank(), blank()},
        {29, 4.16, 4.58, amountOf(box("16")), total(9)},
        {30, 5.39, 4.58, textOf(box("17")), blank()},
        {31, 6.95, 4.58, amountOf(box("18")), total(12)},
        {32, 5.6, 3.79, amountOf(box("12")), total(17)},
        {33, 5.6, 4.28, amountOf(box("15")), total(18)},
        {34, 2.415, 0.28, blank(), shows(Shows::Mark, allButB)},
        {35, 3.51, 4.24, shows(Shows::PayerFatca), blank(), {{{CopyA, 3.51, 4.27}}}},
    };
    // The per-payee copies place the FATCA mark by copy.
    c.payeeFields = {
        {35, 3.6, 4.24, shows(Shows::PayerFatca), blank(), {{{CopyA, 3.5, 4.27}, {Copy1, 3.5, 4.24}}}},
    };
    // First and last field number of a record page. It starts at 1 because field 0, the title, has
    // nothing to print on a record.
    c.copyFields = {1, 35};
    // The totals page starts with the title, field 0, and stops at 34, so the FATCA mark in field
    // 35 stays off it.
    c.totalsFields = {0, 34};
    // Slot number first, then the box it sums. Up to 6, and at 8, the two agree; after that they
    // part: slot 9 is box 16, slot 11 is box 14, slot 19 is box 11. Each slot named by a total()
    // in c.fields needs its entry here.
    c.boxTotals = {{1, box("1")},   {2, box("2")},   {3, box("3")},       {4, box("4")},   {5, box("5")},
                   {6, box("6")},   {8, box("8")},   {9, box("16")},  {10, box("9")}, {11, box("14")},
                   {12, box("18")}, {14, box("10")}, {17, box("12")},    {18, box("15")}, {19, box("11")}};

    // Copy A has no picture name of its own, as it goes on the preprinted red form; its offsets
    // differ slightly from those of the other copies.
    PrintCopy a{CopyA, "Print Federal Copy A of Form 1099-Misc", "",
                {offset(0, 0.2), offset(0, 0.2)}, offset(0, 0.16)};
    // Set for Copy A alone. The pictures for a two-digit and a four-digit year are given further
    // down, on the config and not on the copy.
    a.asksYearDigits = true;
    PrintCopy b{CopyB, "Print Payee's Copy B of Form 1099-Misc", "99MISB22.wmf",
                {offset(0, 0.19), offset(0, 0.18)}, offset(0, 0.19)};
    // One record takes both places of the two-up sheet, so ten recipients need ten sheets. The
    // other copies keep the default.
    b.slotsPerForm = 2;
    // Only the recipient's copy asks this: IRS rules allow a shortened payee TIN on the
    // recipient's statement but not on the copy filed with the IRS.
    b.asksTruncation = true;
    PrintCopy cc{CopyC, "Print Payer's Copy C of Form 1099-Misc", "99MISC22.wmf",
                 {offset(0, 0.19), offset(0, 0.18)}, offset(0, 0.19)};
    PrintCopy one{Copy1, "Print State/Local Tax Dept Copy 1, or Extra File Copy, of Form 1099-Misc", "99MIS122.wmf",
                  {offset(0, 0.19), offset(0, 0.18)}, offset(0, 0.19)};
    // Copy 1 is the one that goes to a state, so it alone asks for the state.
    one.asksState = true;
    // The list takes the copies as they are at this point, so flags such as asksState must be set
    // above it; a later change to a, b, cc or one would not reach the config.
    c.copies = {a, b, cc, one};
    c.twoDigitYearPicture = "MISCA22.wmf";
    c.fourDigitYearPicture = "99MISA22.wmf";
    c.stateLimit = 17;
    c.payeePayerZipDigits = 5;
    // This is the only use of longStateId; without it box 17 would print at its normal size for
    // long ids too.
    c.adjustItems = longStateId;

    // A reference, so that the settings below land in c; a plain copy would be lost when make()
    // returns.
    Form1096Config& f = c.form1096;
    f.jobTitle = "Print Transmittal Form 1096 for Form 1099-MISC";
    f.fields = form1096Fields({.filerName = {1.35, 1.33}, .filerName2 = {1.51, 1.49}, .filerStreet = {1.88, 1.86},
                               .filerCity = {2.33, 2.31}, .contact = {2.68, 2.66}, .phoneX = 3.43, .numbers = {3.34},
                               .numbersX = {0.85, 2.125, 3.9, 4.85, 6.25}, .typeMark = {1.07, 4.73, 4.72},
                               .signature = {5.98, 5.96}, .signerTitleX = 5.2, .email = {2.99, 2.97},
                               .finalReturn = {7.52, 3.53, 3.53}});
    f.payerDy = 0.116;
    f.payeeDy = 0.11;
    // Amt_11 is read twice (slots 11 and 13); box 5 sums it once.
    f.totals = {{1, box("1")}, {2, box("2")},   {3, box("3")},   {4, box("4")},   {5, box("5")},
                {6, box("6")}, {8, box("8")},   {9, box.unboxed("Amt_9")},   {10, box("9")}, {11, box("14")},
                {13, box("14")}, {14, box("10")}, {15, box("11")}};
    // These are slots of f.totals. Slot 4, the tax withheld, goes to box 4 alone and is kept out
    // of the box 5 list.
    f.box4 = {4};
    // Slots again, not boxes: 10 is box 9, 13 is box 14, 14 is box 10 and 15 is box 11. Slot 11 is
    // left out because it reads box 14 as slot 13 does; with 500 in box 14, listing both would add
    // 1,000. Slots 4 and 9 are not part of the sum either.
    f.box5 = {1, 2, 3, 5, 6, 8, 10, 13, 14, 15};
    f.typeMark = "X";
    // The hidden legacy column Amt_7 once set the final-return mark, which
    // would tell the IRS that the filer stops filing: the mark is not printed.
    f.finalReturnMark = false;
    return c;
}

}  // namespace

FormPrintConfig form1099misc::print() { return make(); }

}  // namespace tw::f1099
