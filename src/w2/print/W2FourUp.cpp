/*
 * Turns one W-2, or an employer's totals, into positioned print items for the condensed four-up
 * sheet. Both paths fill an array of texts indexed by field number, starting from blanks, and then
 * match it with a position table through the form layout. The tables and layouts are built once,
 * on the first call of fourUpLayout(), and shared by all later calls. The employer's boxes are
 * filled by one helper for both kinds of page, while names, state ids and total labels get their
 * own treatment.
 */
#include "W2FourUp.h"

#include "platform/vb/Vb.h"

#include <array>

namespace tw::w2 {

namespace {

using printing::FieldRow;
using printing::fieldRow;
using vb::Left;
using vb::RTrim;
using vb::Trim;

// The text of a field with nothing to print. Both text arrays are filled with it first, so a field
// that no later step sets still holds a blank.
const QString kBlank = QStringLiteral(" ");

// The two routines' tables differ in a few widths, the control number's X
// and the sizes of the box 12, 13 and 14 fields.
printing::PositionTable fourUpRows(FourUpRoutine r) {
    const bool all = r == FourUpRoutine::AllW2s;
    const double nameWidth = all ? 3.6 : 4.1;
    const double box14Width = all ? 1.95 : 1.65;
    const double stateIdWidth = all ? 1.2 : 1.25;
    // Sizes: the box 14 lines; the box 12b to 12d places and box 13 (the
    // per-W-2 sheet prints them larger); the state lines' amounts.
    const double box14Size = all ? 8 : 8.5;
    const double box12Size = all ? 10 : 11.8;
    printing::PositionTable t;
    // Row 0 shifts the rest of the table by one: field 1 is at index 1 here but at index 0 in the
    // per-W-2 table. Rows have to be found by their field number, not by their index.
    if (all) t.push_back(fieldRow(0, 0.4, 0.625, 1.1, 0));
    // Each row is field, x, y, width and alignment, with a size where it differs from the
    // layout's. Positions are for the upper left form before the copy offset: field 1 at 1.3,
    // 0.625 is drawn at 1.3, 0.75, and on the lower right form at 5.325, 6.15.
    const FieldRow rows[] = {
        fieldRow(1, 1.3, 0.625, 1.3, 2),
        fieldRow(2, 2.7, 0.625, 1.3, 2),
        fieldRow(3, 1.3, 0.875, 1.3, 2),
        fieldRow(4, 2.7, 0.875, 1.3, 2),
        fieldRow(5, 0.4, 1.125, 1.1, 0),
        fieldRow(6, 1.3, 1.125, 1.3, 2),
        fieldRow(7, 2.7, 1.125, 1.3, 2),
        fieldRow(8, 0.5, 1.375, 3.6, 0),
        fieldRow(9, 0.5, 1.5, 3.6, 0),
        fieldRow(10, 0.5, 1.625, 3.6, 0),
        fieldRow(11, 0.5, 1.75, 3.6, 0),
        fieldRow(12, 0.5, 1.875, 3.6, 0),
        fieldRow(13, 0.4, 0.7, 3.6, 0),
        fieldRow(14, 0.5, 2.425, nameWidth, 0),
        fieldRow(15, 0.5, 2.55, 3.6, 0),
        fieldRow(16, 0.5, 2.675, 3.6, 0),
        fieldRow(17, 0.5, 2.8, 3.6, 0),
        fieldRow(18, 0.2, 3.125, 1.25, 2),
        fieldRow(19, 1.5, 3.125, 1.25, 2),
        fieldRow(20, 2.8, 3.125, 1.25, 2),
        fieldRow(21, 0.2, 3.375, 1.25, 2),
        fieldRow(22, 1.5, 3.375, 1.25, 2),
        fieldRow(23, 2.8, 3.375, 1.25, 2),
        fieldRow(24, 3.075, 3.38, 1.85, 0),
        fieldRow(25, 3.375, 3.38, 1.85, 0),
        fieldRow(26, 1.3, 3.625, box14Width, 0, box14Size),
        fieldRow(27, 1.3, 3.75, box14Width, 0, box14Size),
        fieldRow(28, 3.075, 3.625, 1.85, 0, box12Size),
        fieldRow(29, 3.375, 3.625, 1.85, 0, box12Size),
        fieldRow(30, 1.3, 3.875, box14Width, 0, box14Size),
        fieldRow(31, 1.3, 4.0, box14Width, 0, box14Size),
        fieldRow(32, 3.075, 3.9, 1.85, 0, box12Size),
        fieldRow(33, 3.375, 3.9, 1.85, 0, box12Size),
        fieldRow(34, 0.835, 3.6, 0.8, 0, box12Size),
        fieldRow(35, 3.075, 4.15, 0.8, 0, box12Size),
        fieldRow(36, 0.835, 3.875, 0.8, 0, box12Size),
        fieldRow(37, 0.835, 4.125, 0.8, 0, box12Size),
        fieldRow(38, 3.375, 4.15, 0.8, 0, box12Size),
        fieldRow(39, 0.35, 4.325, 1.35, 0, box12Size),
        fieldRow(40, 0.6, 4.325, stateIdWidth, 0),
        fieldRow(41, 1.5, 4.325, 1.25, 2),
        fieldRow(42, 2.8, 4.325, 1.25, 2),
        fieldRow(43, 0.35, 4.45, 1.35, 0),
        fieldRow(44, 0.6, 4.45, stateIdWidth, 0),
        fieldRow(45, 1.5, 4.45, 1.25, 2),
        fieldRow(46, 2.8, 4.45, 1.25, 2),
        fieldRow(47, 0.3, 4.78, 1.2, 2),
        fieldRow(48, 1.5, 4.78, 1.25, 2),
        fieldRow(49, 2.8, 4.78, 1.25, 2),
        fieldRow(50, 0.3, 4.9, 1.2, 2),
        fieldRow(51, 1.5, 4.9, 1.25, 2),
        fieldRow(52, 2.8, 4.9, 1.25, 2),
        fieldRow(53, all ? 0.4 : 0.5, 2.125, 1.1, 0),
    };
    t.insert(t.end(), std::begin(rows), std::end(rows));
    return t;
}

printing::FormLayout fourUpFormLayout(const printing::PositionTable& table, const char* title) {
    printing::FormLayout l;
    // Only the address is kept, so the table must outlive the layout; fourUpLayout() passes static
    // tables for this reason.
    l.table = &table;
    l.sheet = FourUpSheet;
    l.templateFile = FourUpTemplate;
    l.fontName = QStringLiteral("Courier New");
    l.fontSize = FourUpFontSize;
    printing::CopyLayout c;
    c.jobTitle = QString::fromUtf8(title);
    c.pictures = {FourUpPicture};
    c.offset = printing::offset(0, 0.125);
    c.totalsOffset = printing::offset(0, 0.125);
    // The layout has a single copy entry, which both layout functions take with front(). Its
    // normal and totals offsets are equal, so the totals page lines up with the W-2s.
    l.copies = {c};
    return l;
}

using FourUpTexts = std::array<QString, 54>;

// The four-up fields of a box of the employer's or the employee's row, and
// of a W2Dollars column.
consteval int partyField(std::string_view box) { return w2PartyBox(box).printed.fourUp; }
consteval int boxField(std::string_view box) { return w2Box(box).printed.fourUp; }

// The employer's boxes b and c and the control number, on a W-2 and on the
// totals page.
void putEmployerBoxes(const W2Employer& er, const QString& controlNo, FourUpTexts& t) {
    t[partyField("b")] = employerTaxIdText(er);
    t[partyField("c name")] = employerName1Text(er);
    const std::array<QString, 4> block = fourUpEmployerBlock(er);
    // "c lines" names the first of four fields in a row; the block fills that field and the three
    // after it. Those numbers must stay consecutive in the table.
    for (size_t i = 0; i < block.size(); ++i) t[partyField("c lines") + i] = block[i];
    t[partyField("d")] = controlNo.isEmpty() ? kBlank : controlNo;
}

// The state id fields print smaller when the id is longer than 12 characters.
double stateIdSize(const QString& stateId) {
    // Blanks at either end do not count: 12 characters keep size 10, and 13 drop to 7.1.
    return Trim(stateId).size() > 12 ? FourUpLongStateIdFontSize : FourUpFontSize;
}

}  // namespace

// The tables are declared before the layouts that point to them. The array is indexed by the enum
// value, so its entries must stay in the order of FourUpRoutine. The reference returned stays
// valid until the program ends.
const printing::FormLayout& fourUpLayout(FourUpRoutine r) {
    static const printing::PositionTable one = fourUpRows(FourUpRoutine::OneW2);
    static const printing::PositionTable all = fourUpRows(FourUpRoutine::AllW2s);
    static const printing::FormLayout layouts[] = {
        fourUpFormLayout(one, "Print Employee's Copies B, 2 and C of Form W-2 - 4 Up format"),
        fourUpFormLayout(all,
                         "Print Copies B, C and 2 of Form W-2 for Employees - Condensed 4 Up format"),
    };
    return layouts[int(r)];
}

QString fourUpNameLine(const W2Employee& e) {
    const QString f = RTrim(e.firstName);
    const QString m = RTrim(e.middleName);
    const QString l = RTrim(e.lastName);
    const QString s = RTrim(e.suffix);
    // The inner trim removes the blank left by a missing middle name: "Ann", "" and "Lee" give
    // "Ann Lee" with one blank between.
    QString line = RTrim(RTrim(f + ' ' + m) + ' ' + l + ' ' + s);
    // "Christopher Alexander Montgomery-Featherstone" has 45 characters, so the middle name goes
    // and 35 remain. That fits, and the step to initials is not taken.
    if (line.size() > 40) line = RTrim(f + ' ' + l + ' ' + s);
    // The last cut, and its result is not measured again: two initials and a last name of 37
    // characters still make 41.
    if (line.size() > 40) line = RTrim(Left(f, 1) + ' ' + Left(m, 1) + ' ' + l + ' ' + s);
    return line;
}

// Closes the gaps left by missing lines, so blanks collect at the bottom: with no second name and
// no first address line, the block is delivery address, city line, blank, blank.
std::array<QString, 4> fourUpEmployerBlock(const W2Employer& e) {
    std::array<QString, 4> block;
    block.fill(kBlank);
    size_t n = 0;
    const QString name2 = employerName2Text(e);
    const QString address1 = employerAddressText(e.locationAddress);
    if (!RTrim(name2).isEmpty()) block[n++] = name2;
    if (!RTrim(address1).isEmpty()) block[n++] = address1;
    // Takes its place even when blank, unlike the two lines above. At most three lines come before
    // the city, so the index never passes 3.
    block[n++] = employerAddressText(e.deliveryAddress);
    block[n] = employerCityLine(e);
    return block;
}

std::vector<printing::FormItem> layOutFourUp(FourUpRoutine r, const W2Record& w2, const QString& controlNo) {
    const W2Employer& er = w2.employer;
    const W2Employee& ee = w2.employee;
    // Text i belongs to field i, and 54 entries cover fields 0 to 53. The blank fill has to come
    // before the helpers, or it would wipe out what they set.
    FourUpTexts t;
    t.fill(kBlank);
    putEmployerBoxes(er, controlNo, t);
    putEmployeeBoxes(ee, fourUpNameLine(ee), &PrintedFields::fourUp, t);
    // Every box in its four-up field; the all-employee sheet prints a box 14
    // description whose amount is blank alone, the per-W-2 sheet neither.
    putBoxTexts(w2, &PrintedFields::fourUp, {.box14DescriptionAlone = r == FourUpRoutine::AllW2s}, t);

    const printing::FormLayout& layout = fourUpLayout(r);
    // Slot 0 is the upper left form. The range starts at 1, which leaves out the row 0 that the
    // all-employee table also has.
    std::vector<printing::FormItem> items = printing::layOutFields(layout, layout.copies.front(), t, 0, {1, 53});
    // The size depends on the id's length, which the fixed table cannot know, so it is set on the
    // finished items. This replaces the table's size for both state id fields, in both routines,
    // and finds them by field number.
    for (const W2Box* id : {&w2Box("15a id"), &w2Box("15b id")})
        for (printing::FormItem& it : items)
            if (it.field == id->printed.fourUp) it.item.fontSize = stateIdSize(id->textIn(w2.amounts));
    return items;
}

std::vector<printing::FormItem> layOutFourUpTotals(const W2Employer& employer, const W2Totals& totals,
                                                   const QString& controlNo) {
    FourUpTexts t;
    t.fill(kBlank);
    putEmployerBoxes(employer, controlNo, t);
    // Every box total in its four-up field, box 11 without its "G ".
    putBoxTotals(totals, &PrintedFields::fourUp, Box14Sum::UnlessBlank, t);
    // The labels of the page, in the fields of the boxes they stand in.
    t[partyField("f address 1")] = QStringLiteral("Total No. of Records ") + QString::number(totals.records);
    // Written after putBoxTotals(), so these labels stand whatever that call left in their fields.
    t[boxField("12a code")] = QStringLiteral("Deferred Comp");
    t[boxField("15a state")] = QStringLiteral("Totals 16A-19A");
    t[boxField("15b state")] = QStringLiteral("Totals 16B-19B");

    const printing::FormLayout& layout = fourUpLayout(FourUpRoutine::AllW2s);
    // The range includes field 0, which only the all-employee table has a row for; the layout
    // above is therefore fixed to that routine.
    return printing::layOutTotals(layout, layout.copies.front(), t, {0, 53});
}

}  // namespace tw::w2
