/*
 * Lays out Form W-3: where its 53 fields stand and which text goes into each. w3Layout builds one
 * layout for each of the two routines on first use and keeps it for the life of the program.
 * layOutW3 fills an array indexed by field number from the employer row and the W-2 totals, has
 * printing::layOutFields place the texts, and last moves two of the marks sideways. The box totals
 * reach their fields through kW3Boxes, which w3PrintsTotalOf consults too, so both agree on what
 * the form prints.
 */
#include "W3Layout.h"

#include "platform/core/Paths.h"
#include "platform/vb/Vb.h"

#include <array>
#include <optional>

namespace tw::w2 {

namespace {

using printing::FieldRow;
using vb::Mid;
using vb::RTrim;
using vb::Trim;

const QString kBlank = QStringLiteral(" ");
const QString kMark = QStringLiteral("X");

constexpr double ItemWidth = 3.5;
constexpr double EmailWidth = 4.1;

// The two routines' tables differ in box 11 and 12a, the kind-of-payer row,
// the e-mail address and the control number.
printing::PositionTable w3Rows(W3Routine r) {
    const bool one = r == W3Routine::OneW2;
    const double box11Y = one ? 3.15 : 3.17;
    const double kindY = one ? 0.82 : 0.825;
    const double emailX = one ? 4.1 : 4.0;
    const double controlY = one ? 0.47 : 0.49;
    // The index is the field number, so a pair added or removed in the middle shifts every later
    // field. Pairs 15 and 18 repeat the positions of 4 and 7; nothing overprints because layOutW3
    // leaves 15 and 18 blank.
    const std::array<std::pair<double, double>, 54> xy = {{
        {3.75, 0.375},   // 0: never printed
        {0.8, 1.83},     {4.25, 1.49},   {6.5, 1.49},   {0.8, 2.15},   {4.25, 1.83},  {6.5, 1.83},
        {0.8, 2.48},     {0.8, 2.645},   {4.25, 2.15},  {6.5, 2.15},   {0.8, 2.805},  {0.8, 2.965},
        {4.25, 2.4825},  {6.5, 2.4825},  {0.8, 2.15},   {4.25, 2.815}, {6.5, 2.815},  {0.8, 2.48},
        {4.25, box11Y},  {6.5, box11Y},  {0.8, 1.49},   {4.25, 3.49},  {4.25, 3.826}, {4.25, 2.795},
        {0.8, 3.165},    {0.925, 4.19},  {2.5, 4.19},   {4.25, 4.19},  {6.5, 4.19},   {6.5, 2.795},
        {6.5, 2.965},    {5.5, 3.132},   {5.5, 3.299},  {3.85, 3.66},  {3.29, kindY}, {5.19, kindY},
        {5.19, 1.15},    {6.25, 3.66},   {0.8, 3.84},   {0.8, 4.51},   {4.1, 4.51},   {0.8, 4.83},
        {emailX, 4.83},  {1.3, 5.33},    {4.35, 5.33},  {7.6, 1.15},   {1.81, kindY}, {2.29, kindY},
        {2.79, kindY},   {1.81, 1.15},   {2.29, 1.15},  {2.79, 1.15},  {1.8, controlY},
    }};
    printing::PositionTable t;
    // Starts at 1, so the row of field f is element f - 1 of the table. Only field 43, the e-mail
    // address, gets the wider column.
    for (int f = 1; f <= 53; ++f)
        t.push_back(printing::fieldRow(f, xy[size_t(f)].first, xy[size_t(f)].second, f == 43 ? EmailWidth : ItemWidth, 0));
    return t;
}

printing::CopyLayout w3Copy(W3Version v, const char* title, printing::Offset o) {
    printing::CopyLayout c;
    c.copy = int(v);
    c.jobTitle = QString::fromUtf8(title);
    // No picture first, then the version's own: none on the red form.
    c.pictures = {QString(), v == W3Version::BlackWhite ? W3Picture : QString()};
    c.offset = o;
    return c;
}

printing::FormLayout w3FormLayout(const printing::PositionTable& table, printing::Offset blackWhite,
                                  printing::Offset red) {
    printing::FormLayout l;
    // Keeps a pointer, not a copy: the table passed in must outlive the layout, as the static
    // tables in w3Layout do.
    l.table = &table;
    l.sheet = printing::OneUp;
    l.templateFile = QStringLiteral("W2_2UP98.TFL");
    l.fontName = QStringLiteral("Courier New");
    l.fontSize = W3FontSize;
    const char* title = "Print Employer's Form W-3";
    l.copies = {w3Copy(W3Version::Red, title, red), w3Copy(W3Version::BlackWhite, title, blackWhite)};
    return l;
}

// The W-2 boxes whose totals the W-3 prints, each in its field; the totals
// of a box of both state lines add in one field. Box 12a of the W-3 is the
// deferred compensation of the W-2s, the one total of their box 12 lines.
struct W3Box {
    const W2Box* box;
    int field;
};
// A field may appear twice: 16a and 16b both point to 26, so their totals print as one sum. A new
// row needs a box with a total slot and a field below 54.
constexpr W3Box kW3Boxes[] = {
    {&w2Box("1"), 2},   {&w2Box("2"), 3},   {&w2Box("3"), 5},   {&w2Box("4"), 6},   {&w2Box("5"), 9},
    {&w2Box("6"), 10},  {&w2Box("7"), 13},  {&w2Box("8"), 14},  {&w2Box("9"), 16},  {&w2Box("10"), 17},
    {&w2Box("11"), 19}, {&w2Box("12a"), 20}, {&w2Box("16a"), 26}, {&w2Box("16b"), 26}, {&w2Box("17a"), 27},
    {&w2Box("17b"), 27}, {&w2Box("18a"), 28}, {&w2Box("18b"), 28}, {&w2Box("19a"), 29}, {&w2Box("19b"), 29},
};

// Text of blanks only counts as empty; other text keeps its leading blanks.
QString blankWhenEmpty(const QString& s) { return Trim(s).isEmpty() ? kBlank : RTrim(s); }
QString mark(bool ticked) { return ticked ? kMark : kBlank; }

}  // namespace

const printing::FormLayout& w3Layout(W3Routine r) {
    static const printing::PositionTable one = w3Rows(W3Routine::OneW2);
    static const printing::PositionTable employer = w3Rows(W3Routine::Employer);
    // The tables above have to be built first because the layouts point to them. The entries must
    // follow the values of W3Routine, which index this array, and in each the black-and-white
    // offset comes before the red one.
    static const printing::FormLayout layouts[] = {
        w3FormLayout(one, printing::offset(-0.1, 0.166, 0.15), printing::offset(-0.1, 0.166, 0.13)),
        w3FormLayout(employer, printing::offset(-0.1, 0.166, 0.12, 0.02), printing::offset(-0.1, 0.166, 0.16)),
    };
    return layouts[int(r)];
}

const printing::CopyLayout& w3CopyLayout(W3Routine r, W3Version v) { return w3Layout(r).copy(int(v)); }

QString w3Template() { return Paths::programFolder() + QStringLiteral("\\W2_2UP98.TFL"); }

// Expects ten bare digits: 1234567890 becomes "123 456 7890". Ten zeros count as no number and
// print blank.
QString w3PhoneText(const QString& digits) {
    if (Trim(digits).isEmpty()) return kBlank;
    const QString text = Mid(digits, 1, 3) + ' ' + Mid(digits, 4, 3) + ' ' + Mid(digits, 7, 4);
    return text == QLatin1String("000 000 0000") ? kBlank : text;
}

// Compares total slots, not boxes, so a box that shares its slot with a listed one counts as
// printed. Slot 0 means the box has no total.
bool w3PrintsTotalOf(const W2Box& box) {
    for (const W3Box& b : kW3Boxes)
        if (box.total && b.box->total == box.total) return true;
    return false;
}

QString w3StateText(const W2Totals& totals, const QString& stateAnswer) {
    const Currency zero;
    const auto stateWages = [&](const W2Box& b) { return totals.slot[size_t(b.total)]; };
    // Wages above zero on both state lines print an X in place of a state and number. Otherwise
    // the answer is split after two characters: "NJ123456" gives "NJ", four blanks and "123456".
    if (stateWages(w2Box("16a")) > zero && stateWages(w2Box("16b")) > zero) return kMark;
    return vb::Left(stateAnswer, 2) + QStringLiteral("    ") + Trim(Mid(stateAnswer, 3));
}

std::vector<printing::FormItem> layOutW3(W3Routine r, W3Version v, const W2Employer& e, const W3Page& page) {
    const printing::BoxTotals& sums = page.totals;
    std::array<QString, 54> t;
    // Fields that nothing below sets print as a blank.
    t.fill(kBlank);
    t[1] = employerTaxIdText(e);
    t[4] = employerName1Text(e);
    t[7] = employerName2Text(e);
    t[8] = employerAddressText(e.locationAddress);
    t[11] = employerAddressText(e.deliveryAddress);
    // The city line carries the five-digit ZIP code only.
    t[12] = employerCityLine(e, false);
    // The box totals, each in its field.
    std::array<std::optional<Currency>, 54> sumOfField;
    for (const W3Box& b : kW3Boxes) {
        // The optional tells a field with a total from one without. Plain zeros would make the
        // next loop overwrite the names and addresses already placed in `t`. Wages of 100.00 in
        // 16a and 50.00 in 16b leave 150.00 in field 26.
        std::optional<Currency>& sum = sumOfField[size_t(b.field)];
        sum = sum.value_or(Currency()) + sums.slot[size_t(b.box->total)];
    }
    for (size_t f = 0; f < sumOfField.size(); ++f)
        if (sumOfField[f]) t[f] = printedAmount(*sumOfField[f]);
    t[21] = QString::number(sums.records);
    // Boxes 13 and 14 belong to an employer that pays third-party sick pay.
    if (e.thirdPartySickPayer) {
        t[22] = printedAmount(page.sickPay);
        t[23] = printedAmount(page.sickPayTax);
    }
    t[39] = w3StateText(page.totals, page.stateAnswer);
    t[40] = blankWhenEmpty(e.contactName);
    t[41] = w3PhoneText(e.contactPhone);
    t[42] = e.contactFax.isEmpty() ? kBlank : w3PhoneText(e.contactFax);
    t[43] = blankWhenEmpty(e.emailAddress);
    t[44] = blankWhenEmpty(e.signerName);
    t[45] = blankWhenEmpty(e.signerTitle);
    // Box b, kind of payer.
    const QString& kind = e.typePayer;
    // One letter picks one mark, and an unknown letter picks none. The both941And3rdParty flag is
    // separate: it marks fields 47 and 46 together, whatever the letter.
    t[47] = mark(kind == QLatin1String("R") || e.both941And3rdParty);
    t[48] = mark(kind == QLatin1String("M"));
    t[49] = mark(kind == QLatin1String("A"));
    t[35] = mark(kind == QLatin1String("F"));
    t[50] = mark(kind == QLatin1String("X"));
    t[51] = mark(kind == QLatin1String("H"));
    t[52] = mark(kind == QLatin1String("Q"));
    t[46] = mark(kind == QLatin1String("T") || e.both941And3rdParty);
    // Box b, kind of employer: the first flag of each row that is set.
    double shift36 = 0, shift37 = 0;
    if (e.w3NoneApply) {
        t[36] = kMark;
    } else if (e.w3_501cNonGovt) {
        t[36] = kMark;
        shift36 = 0.7;
    }
    if (e.w3Non501cStLocal) {
        t[37] = kMark;
    } else if (e.w3_501cStLocal) {
        t[37] = kMark;
        shift37 = 0.7;
    } else if (e.w3FedGovt) {
        t[37] = kMark;
        shift37 = 1.5;
    }
    t[53] = page.controlNo.isEmpty() ? kBlank : page.controlNo;

    const printing::FormLayout& layout = w3Layout(r);
    std::vector<printing::FormItem> items = printing::layOutFields(layout, layout.copy(int(v)), t, 0, {1, 53});
    // The shifts are applied to the finished items because the position table is shared by every
    // later W-3 and must not change for one employer.
    for (printing::FormItem& it : items) {
        if (it.field == 36) it.item.left += shift36;
        if (it.field == 37) it.item.left += shift37;
    }
    return items;
}

}  // namespace tw::w2
