#pragma once
// The 1099 box map: for each of the fourteen form types, which column of a
// Dollars row holds which box of the form, of what kind, and the limits of
// its entry field. The amount screens, the print forms and the filing writer
// all take the layout from here.
#include <QLatin1String>
#include <QStringView>
#include <QtGlobal>
#include <span>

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

struct FormType {
    const char* code;    // Dollars.FormNo
    const char* name;    // "1099-MISC"
    const char* screen;  // the amount screen's name
    std::span<const BoxSlot> boxes;  // its entry fields, in screen order
};

// The columns every form type has beside its boxes.
std::span<const char* const> commonColumns();
// All fourteen form types, in the order of the form type code table.
std::span<const FormType> formTypes();
// The form type of a code (compared exactly); nullptr when unknown.
const FormType* formTypeByCode(QStringView code);
// The slots of a form type, in screen order; empty when the code is unknown.
std::span<const BoxSlot> slotsOf(QStringView code);
// The column of the first field of a box (compared exactly, "2a", "15-16");
// empty when the type or the box is unknown. Boxes with several fields
// (1099-R 2b, 7 and 8; 1098 box 8) are listed in full by slotsOf.
QLatin1String columnForBox(QStringView code, QStringView box);

}  // namespace tw::f1099
