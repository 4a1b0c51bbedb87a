#include "W2Layout.h"

#include "platform/vb/Vb.h"

namespace tw::w2 {

namespace {

using printing::FieldRow;
using printing::offset;

// A row whose Copy A position is the same as on the other copies.
constexpr FieldRow same(int f, double x, double y, double w, int al) { return printing::fieldRow(f, x, y, w, al); }
// A row with its own Copy A position.
constexpr FieldRow withA(int f, double x, double y, double xa, double ya, double w, int al) {
    return printing::fieldRowAlt(f, x, y, xa, ya, w, al);
}
// A box 14 line, in the smaller size.
constexpr FieldRow box14(int f, double x, double y, double w, int al) {
    return printing::fieldRow(f, x, y, w, al, W2Box14FontSize);
}

// Copies A, D and 1 of the W-2 on screen.
const printing::PositionTable kOneEmployeeADOne = {
    same(1, 0.6, 0.8, 3.5, 0),
    withA(2, 4.7, 0.8, 4.7, 0.825, 1.4, 2),
    withA(3, 6.4, 0.8, 6.4, 0.825, 1.4, 2),
    same(4, 0.6, 1.135, 3.5, 0),
    withA(5, 4.7, 1.135, 4.7, 1.16, 1.4, 2),
    withA(6, 6.4, 1.135, 6.4, 1.16, 1.4, 2),
    same(7, 0.6, 1.301, 3.5, 0),
    same(8, 0.6, 1.435, 3.5, 0),
    same(9, 4.7, 1.485, 1.4, 2),
    same(10, 6.4, 1.485, 1.4, 2),
    same(11, 0.6, 1.605, 3.5, 0),
    same(12, 0.6, 1.76, 3.5, 0),
    same(13, 4.7, 1.8, 1.4, 2),
    same(14, 6.4, 1.8, 1.4, 2),
    withA(15, 2.2, 0.47, 2.2, 0.49, 3.5, 0),
    same(16, 4.7, 2.15, 1.4, 2),
    same(17, 6.4, 2.15, 1.4, 2),
    same(18, 0.6, 2.48, 4.1, 0),
    same(19, 4.7, 2.48, 1.4, 2),
    same(20, 6.4, 2.48, 1.4, 2),
    withA(21, 0.6, 2.628, 0.6, 2.68, 3.5, 0),
    withA(22, 0.6, 2.795, 0.6, 2.847, 3.5, 0),
    withA(23, 6.5, 2.43, 6.5, 2.48, 3.5, 0),
    withA(24, 6.8, 2.43, 6.8, 2.48, 1.0, 2),
    withA(25, 0.6, 2.965, 0.6, 3.037, 3.5, 0),
    withA(26, 6.5, 2.795, 6.5, 2.825, 3.5, 0),
    withA(27, 6.8, 2.795, 6.8, 2.825, 1.0, 2),
    withA(28, 6.5, 3.11, 6.5, 3.14, 3.5, 0),
    withA(29, 6.8, 3.11, 6.8, 3.14, 1.0, 2),
    box14(30, 4.58, 3.132, 1.6, 0),
    box14(31, 4.58, 3.299, 1.6, 0),
    box14(32, 4.58, 3.449, 1.6, 0),
    box14(33, 4.58, 3.599, 1.6, 0),
    withA(34, 4.73, 2.85, 4.78, 2.85, 3.5, 0),
    withA(35, 6.5, 3.43, 6.5, 3.45, 3.5, 0),
    withA(36, 5.23, 2.85, 5.28, 2.85, 3.5, 0),
    withA(37, 5.73, 2.85, 5.78, 2.85, 3.5, 0),
    withA(38, 6.8, 3.43, 6.8, 3.45, 1.0, 2),
    same(39, 0.55, 3.99, 3.5, 0),
    same(40, 0.9, 3.99, 3.5, 0),
    same(41, 2.5, 3.99, 1.2, 2),
    same(42, 3.7, 3.99, 1.1, 2),
    withA(43, 7.25, 3.99, 7.27, 3.99, 3.5, 0),
    same(44, 4.8, 3.99, 1.2, 2),
    same(45, 5.95, 3.99, 1.1, 2),
    same(46, 0.55, 4.31, 3.5, 0),
    same(47, 0.9, 4.31, 3.5, 0),
    same(48, 2.5, 4.31, 1.2, 2),
    same(49, 3.7, 4.31, 1.1, 2),
    withA(50, 7.25, 4.31, 7.27, 4.31, 3.5, 0),
    same(51, 4.8, 4.31, 1.2, 2),
    same(52, 5.95, 4.31, 1.1, 2),
    same(53, 0.6, 2.15, 1.1, 0),
    same(54, 4.24, 2.48, 0.33, 0),
};

// Copies 2, B and C, one W-2 to a page. The all-employee table differs in
// row 0 (totals page title), the control number and the box 19 widths.
printing::PositionTable copies2BCRows(bool allEmployees) {
    printing::PositionTable t;
    if (allEmployees) t.push_back(same(0, 5.2, 0.375, 3.75, 0));
    const double box19Width = allEmployees ? 1.2 : 1.1;
    const FieldRow rows[] = {
        same(1, 0.7, 0.8, 3.5, 0),
        same(2, 4.7, 0.8, 1.4, 2),
        same(3, 6.4, 0.8, 1.4, 2),
        same(4, 0.7, 1.2, 3.5, 0),
        same(5, 4.7, 1.135, 1.4, 2),
        same(6, 6.4, 1.135, 1.4, 2),
        same(7, 0.7, 1.36, 3.5, 0),
        same(8, 0.7, 1.52, 3.5, 0),
        same(9, 4.7, 1.485, 1.4, 2),
        same(10, 6.4, 1.485, 1.4, 2),
        same(11, 0.7, 1.68, 3.5, 0),
        same(12, 0.7, 1.84, 3.5, 0),
        same(13, 4.7, 1.8, 1.4, 2),
        same(14, 6.4, 1.8, 1.4, 2),
        same(15, 2.2, 0.47, 3.5, 0),
        same(16, 4.7, 2.15, 1.4, 2),
        same(17, 6.4, 2.15, 1.4, 2),
        same(18, 0.7, 2.8, 4.1, 0),
        same(19, 4.7, 2.48, 1.4, 2),
        same(20, 6.4, 2.48, 1.4, 2),
        same(21, 0.7, 2.96, 3.5, 0),
        same(22, 0.7, 3.12, 3.5, 0),
        same(23, 6.5, 2.43, 3.5, 0),
        same(24, 6.8, 2.43, 1.0, 2),
        same(25, 0.7, 3.28, 3.5, 0),
        same(26, 6.5, 2.795, 3.5, 0),
        same(27, 6.8, 2.795, 1.0, 2),
        same(28, 6.5, 3.11, 3.5, 0),
        same(29, 6.8, 3.11, 1.0, 2),
        box14(30, 4.58, 3.132, 1.8, 0),
        box14(31, 4.58, 3.299, 1.8, 0),
        box14(32, 4.58, 3.449, 1.8, 0),
        box14(33, 4.58, 3.599, 1.8, 0),
        same(34, 4.76, 2.85, 3.5, 0),
        same(35, 6.5, 3.43, 3.5, 0),
        same(36, 5.26, 2.85, 3.5, 0),
        same(37, 5.76, 2.85, 3.5, 0),
        same(38, 6.8, 3.43, 1.0, 2),
        same(39, 0.55, 3.99, 3.5, 0),
        same(40, 0.9, 3.99, 3.5, 0),
        same(41, 2.5, 3.99, 1.2, 2),
        same(42, 3.7, 3.99, 1.1, 2),
        same(43, 7.25, 3.99, 3.5, 0),
        same(44, 4.8, 3.99, 1.2, 2),
        same(45, 5.95, 3.99, box19Width, 2),
        same(46, 0.55, 4.31, 3.5, 0),
        same(47, 0.9, 4.31, 3.5, 0),
        same(48, 2.5, 4.31, 1.2, 2),
        same(49, 3.7, 4.31, 1.1, 2),
        same(50, 7.25, 4.31, 3.5, 0),
        same(51, 4.8, 4.31, 1.2, 2),
        same(52, 5.95, 4.31, box19Width, 2),
        same(53, allEmployees ? 0.7 : 0.6, 2.15, 1.1, 0),
        same(54, 4.24, 2.8, 0.33, 0),
    };
    t.insert(t.end(), std::begin(rows), std::end(rows));
    return t;
}

// Copies A, D and 1 of every W-2 of an employer, two to a sheet: the
// per-employee table with the totals page title (row 0), and the employer's
// address, the employee's address lines on Copy A, box 14's width, two box 13
// marks on Copy A and the box 19 widths placed otherwise.
const printing::PositionTable kAllEmployeesADOne = printing::changedRows(kOneEmployeeADOne, {
    same(0, 1.72, 0.43, 6.5, 0),
    same(8, 0.6, 1.46, 3.5, 0),
    withA(21, 0.6, 2.628, 0.6, 2.7, 3.5, 0),
    withA(22, 0.6, 2.795, 0.6, 2.867, 3.5, 0),
    withA(25, 0.6, 2.965, 0.6, 3.057, 3.5, 0),
    box14(30, 4.58, 3.132, 1.8, 0),
    box14(31, 4.58, 3.299, 1.8, 0),
    box14(32, 4.58, 3.449, 1.8, 0),
    box14(33, 4.58, 3.599, 1.8, 0),
    withA(34, 4.73, 2.85, 4.79, 2.83, 3.5, 0),
    withA(37, 5.73, 2.85, 5.79, 2.85, 3.5, 0),
    same(45, 5.95, 3.99, 1.2, 2),
    same(52, 5.95, 4.31, 1.2, 2),
});

const printing::PositionTable kOneEmployee2BC = copies2BCRows(false);
const printing::PositionTable kAllEmployees2BC = copies2BCRows(true);

// How each routine prints each copy: job title, the pictures
// named at each page start (Copy A names no picture first, then its own:
// none on the red form), the Copy A positions, the copy offset and the
// totals page offset.
using printing::CopyLayout;

CopyLayout copyRow(W2Copy c, const char* title, QStringList pictures, printing::Offset o,
                   printing::Offset totals) {
    CopyLayout row;
    row.copy = int(c);
    row.jobTitle = QString::fromUtf8(title);
    row.pictures = std::move(pictures);
    row.alternatePositions = isCopyA(c);
    row.offset = o;
    row.totalsOffset = totals;
    return row;
}

const QString kRedA;
const QString kBlackWhiteA = QStringLiteral("frmW2a22.wmf");
const QString kPictureD = QStringLiteral("frmW2D22.wmf");
const QString kPicture1 = QStringLiteral("frmW2122.wmf");
const QString kPicture2 = QStringLiteral("frmW2222.wmf");
const QString kPictureB = QStringLiteral("frmW2B22.wmf");
const QString kPictureC = QStringLiteral("frmW2C22.wmf");

printing::FormLayout w2FormLayout(const printing::PositionTable& table, printing::Sheet sheet,
                                  std::vector<CopyLayout> copies) {
    printing::FormLayout l;
    l.table = &table;
    l.sheet = sheet;
    l.templateFile = W2PageTemplate;
    l.fontName = W2FontName;
    l.fontSize = W2FontSize;
    l.copies = std::move(copies);
    return l;
}

const printing::Offset kPlain = offset(0, 0.166, 0.05);
const printing::Offset kCopyA = offset(0.05, 0.186, 0.1);

std::vector<CopyLayout> copies2BC(const char* title) {
    return {copyRow(W2Copy::Two, title, {kPicture2}, kPlain, kPlain),
            copyRow(W2Copy::B, title, {kPictureB}, kPlain, kPlain),
            copyRow(W2Copy::C, title, {kPictureC}, kPlain, kPlain)};
}

const printing::FormLayout& layoutOf(W2Routine r) {
    static const printing::FormLayout layouts[] = {
        w2FormLayout(kOneEmployeeADOne, printing::OneUp,
                     {copyRow(W2Copy::ARed, "Print Federal Red Copy A of Form W-2 - 2 Up format", {QString(), kRedA},
                              kCopyA, kPlain),
                      copyRow(W2Copy::ABlackWhite,
                              "Print laser generated Black & White Copy A of Form W-2 - 2 Up format",
                              {QString(), kBlackWhiteA}, kCopyA, kPlain),
                      copyRow(W2Copy::D, "Print Employer's Copy D of Form W-2 - 2 Up format", {kPictureD}, kPlain,
                              kPlain),
                      copyRow(W2Copy::One, "Print State, City, or Local Copy 1 of Form W-2 - 2 Up format",
                              {kPicture1}, kPlain, kPlain)}),
        w2FormLayout(kOneEmployee2BC, printing::OneUp,
                     copies2BC("Print Employee's Copies B, 2 and C of Form W-2 - 2 Up format")),
        w2FormLayout(
            kAllEmployeesADOne, printing::TwoUp,
            {copyRow(W2Copy::ARed,
                     "Print Form W-2 Federal Copy A - 2 Up format. NOTE: Preprinted red form(s) required.",
                     {QString(), kRedA}, offset(0.05, 0.186, 0.1, 0.05), offset(0.15, 0.166, 0.1)),
             copyRow(W2Copy::ABlackWhite,
                     "Print Form W-2 Federal Copy A - 2 Up format. Using laser generated black & white Copy A.",
                     {QString(), kBlackWhiteA}, offset(0.05, 0.186, 0.1, 0.02), offset(0.15, 0.166, 0.1)),
             copyRow(W2Copy::D, "Print Employer's Copy D of Form W-2 - 2 Up format", {kPictureD},
                     offset(0, 0.166, 0.05, 0.02), kPlain),
             copyRow(W2Copy::One, "Print Form W-2 Copy 1 For State, City or Local Tax Dept. - 2 Up format",
                     {kPicture1}, offset(0, 0.166, 0.05, 0.02), kPlain)}),
        w2FormLayout(kAllEmployees2BC, printing::OneUp,
                     copies2BC("Print Employees' Copies B, C, & 2 of Form W-2 - 2 Up format")),
    };
    return layouts[int(r)];
}

}  // namespace

const printing::FormLayout& w2Layout(W2Routine r) { return layoutOf(r); }
const printing::CopyLayout& w2CopyLayout(W2Routine r, W2Copy c) { return layoutOf(r).copy(int(c)); }

namespace {
// The per-employee routine that prints a copy: every copy has the same code
// and picture in both screens' routines.
const printing::CopyLayout& copyOnScreen(W2Copy c) {
    return w2CopyLayout(isCopy2BC(c) ? W2Routine::OneEmployee2BC : W2Routine::OneEmployeeADOne, c);
}
}  // namespace

QString copyPicture(W2Copy c) { return copyOnScreen(c).picture(); }

namespace {

using W2Texts = std::array<QString, 55>;

// The two-up fields of a box of the employer's or the employee's row, and of
// a W2Dollars column.
consteval int partyField(std::string_view box) { return w2PartyBox(box).printed.twoUp; }
consteval int boxField(std::string_view box) { return w2Box(box).printed.twoUp; }

// The employer's boxes b and c and the control number, on a W-2 and on its
// employer's totals page (which prints the ZIP code without its extension).
void putEmployerBoxes(const W2Employer& er, bool zipExtension, const QString& controlNo, W2Texts& t) {
    t[partyField("b")] = employerTaxIdText(er);
    t[partyField("c name")] = employerName1Text(er);
    t[partyField("c name 2")] = employerName2Text(er);
    t[partyField("c address 1")] = employerAddressText(er.locationAddress);
    t[partyField("c address 2")] = employerAddressText(er.deliveryAddress);
    t[partyField("c city")] = employerCityLine(er, zipExtension);
    t[partyField("d")] = controlNo.isEmpty() ? QStringLiteral(" ") : controlNo;
}

// The texts of fields 0 to 54 of one W-2: the employer's and the employee's
// boxes in their fields of the party box table, every other box in its
// two-up field of the box table.
W2Texts fieldTexts(W2Routine r, W2Copy c, const W2Record& w2, const QString& controlNo) {
    const W2Employee& ee = w2.employee;
    W2Texts t;
    t.fill(QStringLiteral(" "));
    putEmployerBoxes(w2.employer, true, controlNo, t);
    putEmployeeBoxes(ee, employeeNameLine(ee.firstName, ee.middleName, ee.lastName), &PrintedFields::twoUp, t);
    t[partyField("e suffix")] = vb::RTrim(ee.suffix);
    // The all-employee Copy A leaves the private plan label and number out.
    const bool blankOnCopyA = r == W2Routine::AllEmployeesADOne && isCopyA(c);
    putBoxTexts(w2, &PrintedFields::twoUp, {.planNumbers = !blankOnCopyA}, t);
    return t;
}

}  // namespace

std::vector<W2Item> layOutW2(W2Routine r, W2Copy c, const W2Record& w2, const QString& controlNo, int slot) {
    const W2Texts texts = fieldTexts(r, c, w2, controlNo);
    const printing::FormLayout& l = layoutOf(r);
    return printing::layOutFields(l, l.copy(int(c)), texts, slot, {1, 54});
}

std::vector<W2Item> layOutTotalsPage(W2Routine r, W2Copy c, const W2Employer& employer, const W2Totals& totals,
                                     const QString& controlNo) {
    const bool twoUpRun = r == W2Routine::AllEmployeesADOne;
    W2Texts t;
    t.fill(QStringLiteral(" "));
    const QString title = QStringLiteral("Employer's Dollar Totals");
    if (twoUpRun)
        t[0] = (c == W2Copy::One ? QStringLiteral(" ") : QStringLiteral("X")) + QString(32, QLatin1Char(' ')) + title;
    else
        t[0] = title;
    putEmployerBoxes(employer, false, controlNo, t);
    putBoxTotals(totals, &PrintedFields::twoUp, Box14Sum::UnlessZero, t);
    // The labels of the page, in the fields of the boxes they stand in.
    t[partyField("f address 1")] = QStringLiteral("Total No. of Records ") + QString::number(totals.records);
    t[boxField("12a code")] = QStringLiteral("Total Def.Comp");
    t[boxField("15a state")] = twoUpRun ? QStringLiteral("Totals 16A - 19A") : QStringLiteral("Totals 17A - 21A");
    t[boxField("15b state")] = twoUpRun ? QStringLiteral("Totals 16B - 19B") : QStringLiteral("Totals 17B - 21B");

    const printing::FormLayout& l = layoutOf(r);
    return printing::layOutTotals(l, l.copy(int(c)), t, {0, 53});
}

}  // namespace tw::w2
