#pragma once
// What a 1099 form type's box map is made of: one slot per entry field, the
// box of the form it fills and the Dollars column it is kept in, of what kind,
// with the limits of its entry. Each form type's place states its box map
// once (src/f1099/forms/<form>/Form<Type>.h, built with the makers of
// `boxmap`); its amount screen, print tables and filing amount codes name the
// box and take the column from the map through `BoxColumns`.
#include <QtGlobal>
#include <span>
#include <string_view>

namespace tw::f1099 {

enum class SlotKind {
    Amount,          // money; minimum and maximum in cents
    Code,            // one character; accepted lists the characters
    Text,            // up to width characters; accepted lists whole values, "|"-separated
    StateAndNumber,  // state code directly followed by an id of up to width characters
    TwoLineText,     // up to 39 characters: 20 on the first printed line, 19 on the second
    Date,            // a date of the tax year, shown in dateFormat
    DateDigits,      // 8 digits YYYYMMDD, shown YYYY/MM/DD
    Year,            // 4 digits
    Digits,          // width digits
    WholeNumber,     // minimum to maximum
    Flag,            // Yes/No check box
};

// One entry field of a form type: the box it fills and the column it is kept in.
struct BoxSlot {
    const char* box;       // the box as the form prints it ("1", "2a", "15-16"); "" for a hidden field
    const char* column;    // the Dollars column
    SlotKind kind;
    qint64 minimum = 0;    // Amount: cents; WholeNumber: the value
    qint64 maximum = 0;
    int width = 0;         // Text, StateAndNumber (the id part), Digits; Code: 1
    // Code: the accepted characters, a blank among them meaning "no code" is
    // accepted too; Text: the accepted values separated by "|". Empty: free.
    const char* accepted = "";
    const char* addValue = nullptr;   // what a new row gets; nullptr: the column default
    bool copiesPayerStateId = false;  // a new row gets the payer's StateID
    const char* dateFormat = "";      // Date: the display format
    bool hidden = false;              // a field without a visible label
    bool tabStop = true;

    constexpr BoxSlot hiddenField() const { BoxSlot s = *this; s.hidden = true; s.tabStop = false; return s; }
    constexpr BoxSlot notTabStop() const { BoxSlot s = *this; s.tabStop = false; return s; }
};

// The makers of a box map's slots.
namespace boxmap {

// Amount ranges in cents.
constexpr qint64 k10b99 = 999999999999;  // 9,999,999,999.99
constexpr qint64 k10b = 999999999900;    // 9,999,999,999
constexpr qint64 k9b = 900000000000;     // 9,000,000,000
constexpr qint64 k1b99 = 99999999999;    // 999,999,999.99
constexpr qint64 k100m99 = 9999999999;   // 99,999,999.99

constexpr BoxSlot amount(const char* box, const char* col, qint64 max = k10b99, qint64 min = 0) {
    return {box, col, SlotKind::Amount, min, max};
}
constexpr BoxSlot signedAmount(const char* box, const char* col, qint64 min = -k9b, qint64 max = k9b) {
    return {box, col, SlotKind::Amount, min, max};
}
constexpr BoxSlot code(const char* box, const char* col, const char* accepted, const char* addValue = nullptr) {
    return {box, col, SlotKind::Code, 0, 0, 1, accepted, addValue};
}
constexpr BoxSlot text(const char* box, const char* col, int width, const char* accepted = "") {
    return {box, col, SlotKind::Text, 0, 0, width, accepted};
}
constexpr BoxSlot stateId(const char* box, const char* col, int width = 17, bool fromPayer = true) {
    return {box, col, SlotKind::StateAndNumber, 0, 0, width, "", nullptr, fromPayer};
}
constexpr BoxSlot twoLines(const char* box, const char* col, const char* addValue = nullptr) {
    return {box, col, SlotKind::TwoLineText, 0, 0, 39, "", addValue};
}
constexpr BoxSlot date(const char* box, const char* col, const char* format = "MM/dd/yyyy") {
    return {box, col, SlotKind::Date, 0, 0, 0, "", nullptr, false, format};
}
constexpr BoxSlot dateDigits(const char* box, const char* col) { return {box, col, SlotKind::DateDigits, 0, 0, 8}; }
constexpr BoxSlot year(const char* box, const char* col, const char* addValue = nullptr) {
    return {box, col, SlotKind::Year, 0, 0, 4, "", addValue};
}
constexpr BoxSlot digits(const char* box, const char* col, int width) { return {box, col, SlotKind::Digits, 0, 0, width}; }
constexpr BoxSlot wholeNumber(const char* box, const char* col) { return {box, col, SlotKind::WholeNumber, 0, 9999}; }
constexpr BoxSlot flag(const char* box, const char* col) { return {box, col, SlotKind::Flag}; }

}  // namespace boxmap

// The columns of one form type's box map, for the tables that name a box
// instead of its column. Every lookup is made while the program is compiled:
// a table that names a box the map does not have, or names by its column a
// column that has a box, does not compile.
class BoxColumns {
public:
    consteval explicit BoxColumns(std::span<const BoxSlot> map) : slots_(map) {}

    // The column of box `box`; of a box of several fields (1099-R 2b, 7 and
    // 8; 1098 box 8), the column of its `field`th, counted from 1.
    consteval const char* operator()(std::string_view box, int field = 1) const {
        for (const BoxSlot& s : slots_)
            if (!box.empty() && box == s.box && --field == 0) return s.column;
        throw "the box map has no such box";
    }
    // The number n of the code column DSC_n that holds box `box` (its
    // `field`th field), for the readers that take a record's code columns
    // by number.
    consteval int codeNumber(std::string_view box, int field = 1) const {
        const std::string_view c = (*this)(box, field);
        if (c.size() != 5 || c.substr(0, 4) != "DSC_" || c[4] < '1' || c[4] > '5') throw "the box is not a code column";
        return c[4] - '0';
    }
    // A hidden field of the map (a slot without a box), by its column.
    consteval const char* hidden(const char* column) const {
        for (const BoxSlot& s : slots_)
            if (std::string_view(column) == s.column && !*s.box) return column;
        throw "the box map has no hidden field of this column";
    }
    // A Dollars column that no slot of the map holds: an amount the form type
    // keeps without a box of its own.
    consteval const char* unboxed(const char* column) const {
        for (const BoxSlot& s : slots_)
            if (std::string_view(column) == s.column) throw "the column has a slot: name it by its box";
        return column;
    }
    // Whether a box of the map is kept in `column` (a hidden field is no box).
    consteval bool holdsABox(std::string_view column) const {
        for (const BoxSlot& s : slots_)
            if (column == s.column && *s.box) return true;
        return false;
    }

private:
    std::span<const BoxSlot> slots_;
};

}  // namespace tw::f1099
