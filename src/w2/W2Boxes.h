#pragma once
// The boxes of Form W-2 as one table: for every column of a W2Dollars row,
// in the order the row reader reads them, the box it keeps, what the box is,
// the W-2 amount screen's entry field bound to it, what the EFW2 records make
// of it, the fields of the two-up and four-up copies that show it, the box
// total of the print runs and reports it adds to and the fields of the totals
// pages that print that total. The amount screen's binding, the row reader
// (W2Rows.h), the filing run, the copies, the totals pages, Form W-3 and the
// listings all take the columns, fields and totals from here: each column is
// spelled in this table alone. The tables that name a box look it up by its
// name while the program is compiled (`w2Box("12a")`), so a box the table
// does not have does not compile.
//
// Beside it stands the table of the boxes that show the employer's and the
// employee's own rows rather than a W2Dollars column (boxes a to f and box
// 13's marks, W2PartyBox): the fields of the two-up and four-up copies that
// show them, which the copies and their totals pages take from there
// (`w2PartyBox("b")`, checked while the program is compiled alike). The
// totals pages' own labels stand in the fields of the boxes they are printed
// in, read from the two tables. What neither table holds is the layouts'
// own: their position tables and the totals pages' title row.
//
// The column names keep an older box numbering: Box13Desc1 to Box13Amt4 are
// box 12a to 12d, Box16AState and Box16A_STID box 15, Box17A box 16, Box18A
// box 17, Box20A box 18, Box21A box 19, Box19ALocalName box 20, and the same
// with B for the second state line.
#include "platform/core/Currency.h"
#include "w2/W2Rows.h"

#include <QLatin1String>
#include <QString>
#include <span>
#include <string_view>

namespace tw::w2 {

// The amount elements of the EFW2 wage and total records: the 41 employer
// totals, index 0 to 40 (w2/efile/FederalRecords.h writes them).
namespace efw2 {
enum Element : int {
    FedWages = 1, FedTax = 2, SSWages = 3, SSTax = 4, MedicareWages = 5, MedicareTax = 6, SSTips = 7,
    AdvEic = 8, DependentCare = 9, AllocatedTips = 10, NonQual457 = 11, NonQualOther = 12,
    Code_AB = 13, Code_C = 14, Code_D = 15, Code_E = 16, Code_F = 17, Code_G = 18, Code_H = 19,
    Code_M = 20, Code_N = 21, Code_R = 22, Code_S = 23, Code_T = 24, Code_V = 25, Code_W = 26,
    Code_Q = 27, Code_Y = 28, Code_Z = 29, Code_AA = 30, Code_BB = 31, Code_CC = 32, Code_DD = 33,
    Code_EE = 34, Code_FF = 35, Code_GG = 36, Code_HH = 37,
};
constexpr int ElementCount = 41;
}  // namespace efw2

enum class BoxKind {
    Key,     // a key of the row, a whole number
    Amount,  // money
    Text,    // a text as stored
    Flag,    // Yes/No
};

// Which part of the W-2 a column belongs to: a federal filing reads the
// federal part alone, a state filing the state lines too and box 14 only
// where the state takes something of it.
enum class BoxPart { Federal, Box14, StateLine };

// What the EFW2 wage records make of an amount.
enum class Efw2Use {
    None,     // no record carries it
    Element,  // the element `element`
    Box11,    // box 11: Section 457 or not, as the row's Sec457 says
    Box12,    // a box 12 line: the element of the line's code
};

// How the printed copies show a column in its field.
enum class PrintedAs {
    Nothing,        // not printed
    Amount,         // the amount as every form prints it
    Box11,          // "G " in front of a Section 457 plan's amount
    Code,           // a box 12 code
    Box14,          // the box 14 description with its amount beside it
    Box14Amount,    // beside its description, in the description's field
    StateText,      // a state line's text
    LocalityOrPlan, // the locality, or the private plan label of a plan-number line
    LocalTaxOrPlan, // the local tax, or the private plan number of a plan-number line
};

// How an amount adds to its box total.
enum class TotalUse {
    Plain,     // with all its decimals
    Cents,     // taken to the nearest cent, halves away from zero
    Deferred,  // only when its box 12 code is deferred compensation
};

// The fields of the printed W-2 that show a box: on the two-up copies
// (w2/print/W2Layout: Copies A, D and 1 two to a sheet, Copies 2, B and C one
// to a page) and on the four-up copies (w2/print/W2FourUp); 0 for none. The
// totals pages of both print into the same fields.
struct PrintedFields {
    int twoUp = 0;
    int fourUp = 0;
};

struct W2Box {
    const char* box;          // its name in the tables: "1", "12a", "12a code", "15a state" ...
    const char* column;       // the W2Dollars column
    BoxKind kind;
    BoxPart part;
    const char* caption;      // what it is, as the printed field's name gives it
    // The W-2 amount screen's entry field, whose table of fields binds it
    // (w2BoxFields, w2/entry/W2DollarsScreen.h); "" for none.
    const char* screenField;
    Efw2Use efw2 = Efw2Use::None;
    int element = 0;          // Efw2Use::Element: its element
    PrintedFields printed;    // the fields of the copies that show it
    PrintedAs printedAs = PrintedAs::Nothing;
    int total = 0;            // the box total of the print runs and reports (W2Totals slot); 0 for none
    TotalUse totalUse = TotalUse::Plain;
    // The fields of the totals pages that print its box total: the copies'
    // own, but for the benefits, which no copy prints, and box 12, whose four
    // lines add to one deferred compensation total printed in box 12b's
    // amount field.
    PrintedFields totalPrinted;
    int line = 0;             // of box 12 and box 14: 0 to 3 for a to d; of the state lines: 0 for A, 1 for B
    // A new W-2 takes it from the employee's column of the same name (the
    // employee keeps the W-2's keys and its state line defaults).
    bool fromEmployee = false;
    // Where the row reader puts it; the one of its kind is set.
    qint64& (*key)(W2AmountRow&) = nullptr;
    Currency& (*amount)(W2AmountRow&) = nullptr;
    QString& (*text)(W2AmountRow&) = nullptr;
    bool& (*flag)(W2AmountRow&) = nullptr;

    QLatin1String columnName() const { return QLatin1String(column); }
    // The row's value of an amount box.
    Currency amountIn(const W2AmountRow& w2) const { return amount(const_cast<W2AmountRow&>(w2)); }
    const QString& textIn(const W2AmountRow& w2) const { return text(const_cast<W2AmountRow&>(w2)); }
};

namespace boxes {

using enum BoxPart;
using E = Efw2Use;
using P = PrintedAs;
using enum TotalUse;
using namespace efw2;
using R = W2AmountRow;

constexpr W2Box key(const char* box, const char* column, const char* screenField, qint64& (*at)(R&)) {
    W2Box b{box, column, BoxKind::Key, Federal, box, screenField};
    b.fromEmployee = true;
    b.key = at;
    return b;
}
constexpr W2Box flag(const char* box, const char* column, const char* caption, const char* screenField, bool& (*at)(R&)) {
    W2Box b{box, column, BoxKind::Flag, Federal, caption, screenField};
    b.flag = at;
    return b;
}
// An amount; its box total, when it has one, prints on the totals pages in
// its own fields unless `totals` names others.
constexpr W2Box amount(const char* box, const char* column, BoxPart part, int line, const char* caption,
                       const char* screenField, Efw2Use efw2, int element, PrintedFields printed, PrintedAs as,
                       int total, Currency& (*at)(R&), TotalUse use = Plain, PrintedFields totals = {}) {
    W2Box b{box, column, BoxKind::Amount, part, caption, screenField, efw2, element, printed, as, total, use};
    b.totalPrinted = totals.twoUp || totals.fourUp || !total ? totals : printed;
    b.line = line;
    b.amount = at;
    return b;
}
// An amount of boxes 1 to 11, carried by the EFW2 element `element`.
constexpr W2Box federal(const char* box, const char* column, const char* caption, const char* screenField,
                        int element, PrintedFields printed, int total, Currency& (*at)(R&), TotalUse use = Plain) {
    return amount(box, column, Federal, 0, caption, screenField, E::Element, element, printed, PrintedAs::Amount, total,
                  at, use);
}
constexpr W2Box text(const char* box, const char* column, BoxPart part, int line, const char* caption,
                     const char* screenField, PrintedFields printed, PrintedAs as, QString& (*at)(R&),
                     bool fromEmployee = false) {
    W2Box b{box, column, BoxKind::Text, part, caption, screenField};
    b.line = line;
    b.printed = printed;
    b.printedAs = as;
    b.fromEmployee = fromEmployee;
    b.text = at;
    return b;
}

// Where the reader puts the numbered lines' columns.
template <int L> QString& box12Code(R& r) { return r.box12[L].code; }
template <int L> Currency& box12Amount(R& r) { return r.box12[L].amount; }
template <int L> QString& box14Text(R& r) { return r.box14Description[L]; }
template <int L> Currency& box14Amount(R& r) { return r.box14Amount[L]; }
template <int L> QString& lineState(R& r) { return r.stateLine(L).state; }
template <int L> QString& lineStateId(R& r) { return r.stateLine(L).stateId; }
template <int L> Currency& lineStateWages(R& r) { return r.stateLine(L).stateWages; }
template <int L> Currency& lineStateTax(R& r) { return r.stateLine(L).stateIncomeTax; }
template <int L> Currency& lineLocalWages(R& r) { return r.stateLine(L).localWages; }
template <int L> Currency& lineLocalTax(R& r) { return r.stateLine(L).localIncomeTax; }
template <int L> QString& lineLocality(R& r) { return r.stateLine(L).localityName; }

// The table, in the order the row reader reads the columns. Each box 12
// line is followed by the box 14 line of its number; the screen's code lists
// CSComboBox4 and CSComboBox3 are 12c and 12d. The printed fields are given
// as {two-up, four-up}.
constexpr PrintedFields kDeferredTotal{27, 29};  // box 12b's amount fields

inline constexpr W2Box kTable[] = {
    key("employer", "EmployerNo", "txtEmployerNo", [](R& r) -> qint64& { return r.employerNo; }),
    key("employee", "EmployeeNo", "txtEmployeeNo", [](R& r) -> qint64& { return r.employeeNo; }),
    flag("11 sec. 457", "Sec457", "11 Section 457 plan", "Check1", [](R& r) -> bool& { return r.sec457; }),
    federal("1", "FedWages", "1 wages, tips, other compensation", "amtFedWages", FedWages, {2, 1}, 1,
            [](R& r) -> Currency& { return r.fedWages; }),
    federal("2", "FITWH", "2 federal income tax withheld", "amtFITWH", FedTax, {3, 2}, 2,
            [](R& r) -> Currency& { return r.fedTax; }),
    federal("3", "SSWages", "3 social security wages", "amtSSWages", SSWages, {5, 3}, 3,
            [](R& r) -> Currency& { return r.ssWages; }),
    federal("4", "SSTax", "4 social security tax withheld", "amtSSTax", SSTax, {6, 4}, 4,
            [](R& r) -> Currency& { return r.ssTax; }, Cents),
    federal("5", "MedicareWages", "5 Medicare wages and tips", "amtMedicareWages", MedicareWages, {9, 6}, 5,
            [](R& r) -> Currency& { return r.medicareWages; }),
    federal("6", "MedicareTax", "6 Medicare tax withheld", "amtMedTaxWH", MedicareTax, {10, 7}, 6,
            [](R& r) -> Currency& { return r.medicareTax; }, Cents),
    federal("7", "SSTips", "7 social security tips", "amtSSTips", SSTips, {13, 18}, 7,
            [](R& r) -> Currency& { return r.ssTips; }),
    federal("8", "AllocatedTips", "8 allocated tips", "amtAllocatedTips", AllocatedTips, {14, 19}, 8,
            [](R& r) -> Currency& { return r.allocatedTips; }),
    federal("9", "AdvEIC", "9", "amtAdvEIC", AdvEic, {16, 20}, 9, [](R& r) -> Currency& { return r.advEic; }),
    federal("10", "DependentCare", "10 dependent care benefits", "amtDependentCare", DependentCare, {17, 21}, 10,
            [](R& r) -> Currency& { return r.dependentCare; }),
    amount("11", "NonQualPlans", Federal, 0, "11 nonqualified plans", "amtNonQualPlans", Efw2Use::Box11, 0, {19, 22},
           PrintedAs::Box11, 11, [](R& r) -> Currency& { return r.nonQualPlans; }),
    // Kept with the W-2 on no box of the form: the totals pages and the report sum it.
    amount("benefits", "Benefits", Federal, 0, "benefits", "", Efw2Use::None, 0, {}, P::Nothing, 12,
           [](R& r) -> Currency& { return r.benefits; }, Plain, {20, 23}),
    text("12a code", "Box13Desc1", Federal, 0, "12a code", "CSComboBox1", {23, 24}, P::Code, box12Code<0>),
    amount("12a", "Box13Amt1", Federal, 0, "12a amount", "amtBox13Amt1", Efw2Use::Box12, 0, {24, 25},
           PrintedAs::Amount, 13, box12Amount<0>, Deferred, kDeferredTotal),
    text("14a text", "Box14Desc1", BoxPart::Box14, 0, "14 other, line 1", "mskBox14Desc1", {30, 26},
         PrintedAs::Box14, box14Text<0>),
    amount("14a", "Box14Amt1", BoxPart::Box14, 0, "14 other, line 1, amount", "amtBox14Amt1", Efw2Use::None, 0,
           {30, 26}, P::Box14Amount, 14, box14Amount<0>),
    text("12b code", "Box13Desc2", Federal, 1, "12b code", "CSComboBox2", {26, 28}, P::Code, box12Code<1>),
    amount("12b", "Box13Amt2", Federal, 1, "12b amount", "amtBox13Amt2", Efw2Use::Box12, 0, {27, 29},
           PrintedAs::Amount, 13, box12Amount<1>, Deferred, kDeferredTotal),
    text("14b text", "Box14Desc2", BoxPart::Box14, 1, "14 other, line 2", "mskBox14Desc2", {31, 27},
         PrintedAs::Box14, box14Text<1>),
    amount("14b", "Box14Amt2", BoxPart::Box14, 1, "14 other, line 2, amount", "amtBox14Amt2", Efw2Use::None, 0,
           {31, 27}, P::Box14Amount, 15, box14Amount<1>),
    text("12c code", "Box13Desc3", Federal, 2, "12c code", "CSComboBox4", {28, 32}, P::Code, box12Code<2>),
    amount("12c", "Box13Amt3", Federal, 2, "12c amount", "amtBox13Amt3", Efw2Use::Box12, 0, {29, 33},
           PrintedAs::Amount, 13, box12Amount<2>, Deferred, kDeferredTotal),
    text("14c text", "Box14Desc3", BoxPart::Box14, 2, "14 other, line 3", "mskBox14Desc3", {32, 30},
         PrintedAs::Box14, box14Text<2>),
    amount("14c", "Box14Amt3", BoxPart::Box14, 2, "14 other, line 3, amount", "amtBox14Amt3", Efw2Use::None, 0,
           {32, 30}, P::Box14Amount, 26, box14Amount<2>),
    text("12d code", "Box13Desc4", Federal, 3, "12d code", "CSComboBox3", {35, 35}, P::Code, box12Code<3>),
    amount("12d", "Box13Amt4", Federal, 3, "12d amount", "amtBox13Amt4", Efw2Use::Box12, 0, {38, 38},
           PrintedAs::Amount, 13, box12Amount<3>, Deferred, kDeferredTotal),
    text("14d text", "Box14Desc4", BoxPart::Box14, 3, "14 other, line 4", "mskBox14Desc4", {33, 31},
         PrintedAs::Box14, box14Text<3>),
    amount("14d", "Box14Amt4", BoxPart::Box14, 3, "14 other, line 4, amount", "amtBox14Amt4", Efw2Use::None, 0,
           {33, 31}, P::Box14Amount, 27, box14Amount<3>),
    // State line A; its local boxes add to totals 20 and 21 (19 stays unused).
    text("15a state", "Box16AState", StateLine, 0, "15 state, line A", "mskStateCode1", {39, 39}, P::StateText,
         lineState<0>, true),
    text("15a id", "Box16A_STID", StateLine, 0, "15 employer's state ID number, line A", "mskStateID1", {40, 40},
         P::StateText, lineStateId<0>, true),
    amount("16a", "Box17A", StateLine, 0, "16 state wages, line A", "amtBox17A", Efw2Use::None, 0, {41, 41},
           PrintedAs::Amount, 17, lineStateWages<0>),
    amount("17a", "Box18A", StateLine, 0, "17 state income tax, line A", "amtBox18A", Efw2Use::None, 0, {42, 42},
           PrintedAs::Amount, 18, lineStateTax<0>),
    amount("18a", "Box20A", StateLine, 0, "18 local wages, line A", "amtBox20A", Efw2Use::None, 0, {44, 47},
           PrintedAs::Amount, 20, lineLocalWages<0>),
    amount("19a", "Box21A", StateLine, 0, "19 local income tax, line A", "amtBox21A", Efw2Use::None, 0, {45, 48},
           P::LocalTaxOrPlan, 21, lineLocalTax<0>),
    text("20a", "Box19ALocalName", StateLine, 0, "20 locality name, line A", "mskLocality1", {43, 49},
         P::LocalityOrPlan, lineLocality<0>, true),
    // State line B; its local boxes add to totals 24 and 25.
    text("15b state", "Box16BState", StateLine, 1, "15 state, line B", "mskStateCode2", {46, 43}, P::StateText,
         lineState<1>, true),
    text("15b id", "Box16B_STID", StateLine, 1, "15 employer's state ID number, line B", "mskStateID2", {47, 44},
         P::StateText, lineStateId<1>, true),
    amount("16b", "Box17B", StateLine, 1, "16 state wages, line B", "amtBox17B", Efw2Use::None, 0, {48, 45},
           PrintedAs::Amount, 22, lineStateWages<1>),
    amount("17b", "Box18B", StateLine, 1, "17 state income tax, line B", "amtBox18B", Efw2Use::None, 0, {49, 46},
           PrintedAs::Amount, 23, lineStateTax<1>),
    amount("18b", "Box20B", StateLine, 1, "18 local wages, line B", "amtBox20B", Efw2Use::None, 0, {51, 50},
           PrintedAs::Amount, 24, lineLocalWages<1>),
    amount("19b", "Box21B", StateLine, 1, "19 local income tax, line B", "amtBox21B", Efw2Use::None, 0, {52, 51},
           P::LocalTaxOrPlan, 25, lineLocalTax<1>),
    text("20b", "Box19BLocalName", StateLine, 1, "20 locality name, line B", "mskLocality2", {50, 52},
         P::LocalityOrPlan, lineLocality<1>, true),
};

}  // namespace boxes

// A box of the printed W-2 that shows the employer's or the employee's row:
// its name and its fields on the copies (0 for none).
struct W2PartyBox {
    const char* box;  // "a", "b", "c name", ... "13 sick pay"
    PrintedFields printed;
};

namespace boxes {

// As {two-up, four-up}. The four-up copies print the employer's lines below
// the name ("c lines") packed upward over those that are blank, in four
// fields from the one given; the two-up copies give each line a field of its
// own. The four-up copies end the name line with the suffix.
inline constexpr W2PartyBox kParties[] = {
    {"a", {15, 13}},             // the employee's social security number
    {"b", {1, 5}},               // the employer identification number
    {"c name", {4, 8}},          // the employer's name, first line
    {"c name 2", {7, 0}},        // its second line
    {"c address 1", {8, 0}},     // the location address (suite, attention)
    {"c address 2", {11, 0}},    // the delivery address
    {"c city", {12, 0}},         // city, state and ZIP code
    {"c lines", {0, 9}},         // the four lines above, packed
    {"d", {53, 53}},             // the control number
    {"e name", {18, 14}},        // the employee's name
    {"e suffix", {54, 0}},       // the employee's suffix
    {"f address 1", {21, 15}},   // the employee's location address
    {"f address 2", {22, 16}},   // the delivery address
    {"f city", {25, 17}},        // city, state and ZIP code
    {"13 statutory", {34, 34}},  // box 13's marks
    {"13 retirement", {36, 36}},
    {"13 sick pay", {37, 37}},
};

}  // namespace boxes

// The party box named `box`, found while the program is compiled.
consteval const W2PartyBox& w2PartyBox(std::string_view box) {
    for (const W2PartyBox& b : boxes::kParties)
        if (box == b.box) return b;
    throw "the W-2 party box table has no such box";
}

// Every column of a W2Dollars row, in the order the row reader reads them.
constexpr std::span<const W2Box> w2Boxes() { return boxes::kTable; }

// The box named `box` ("1", "12a", "12a code", "14a text", "15a state",
// "15a id", "16a" ... "20b", "11 sec. 457", "benefits", "employer",
// "employee"), found while the program is compiled.
consteval const W2Box& w2Box(std::string_view box) {
    for (const W2Box& b : boxes::kTable)
        if (box == b.box) return b;
    throw "the W-2 box table has no such box";
}
// The column of box `box`.
consteval const char* w2Column(std::string_view box) { return w2Box(box).column; }

}  // namespace tw::w2
