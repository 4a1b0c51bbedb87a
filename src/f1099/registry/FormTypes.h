#pragma once
// The registry of the 1099 form types: one row per form type with what the
// program knows it by (its form type code and name), the screens it names and
// its place, the folder src/f1099/forms/<form>/ that holds everything else of
// the form type: its box map (Form<Type>.h), its amount screen
// (Entry<Type>.cpp), its print configuration (Print<Type>.cpp) and what it
// gives the filing file (Fire<Type>.cpp). The box map (BoxMap.h), the payee
// screen's options and Zoom (ZoomDispatch), the filing screen's options
// (Magnet1), the print selection (PrintRunSetup), the amount and print
// screens and the filing run all read the form types here.
#include "f1099/registry/Boxes.h"

#include <QString>
#include <QStringView>
#include <span>
#include <vector>

namespace tw::f1099 {

struct AmountScreenConfig;
struct FormPrintConfig;
namespace efile {
struct FireForm;
}

// What a form type's place gives the registry. The registry completes each
// configuration with the form type's code, name and screens from its row.
struct FormPlace {
    AmountScreenConfig (*amountScreen)();
    FormPrintConfig (*print)();
    const efile::FireForm* filing;  // nullptr: the filing run does not file the form type
};

struct FormType {
    const char* code;              // Dollars.FormNo
    const char* name;              // "1099-MISC"
    const char* screen;            // the amount screen
    const char* payerPrintScreen;  // the per-payer print screen, opened by the print selection
    const char* payeePrintScreen;  // the per-payee print screen, opened by the amount screen's Print
    int payeeOption;               // the payee screen's option button (Option<n>) that zooms to the amount screen
    const char* optionCaption;     // that option button's caption
    int printButton;               // the print selection's button (Command<n>)
    int filingOption;              // the filing screen's option button (Option<n>); 0: the run does not file it
    const char* filingCaption;     // that option button's caption
    std::span<const BoxSlot> boxes;  // its entry fields, in screen order
    const FormPlace& place;
    const char* summaryName = "";  // as the filing summary names it ("Form 1099-Misc"); "": not filed
};

// The name without "1099-" ("MISC", "R", "1098-T"), as state file names and
// the states' lists of the form types they take use it.
QString shortName(const FormType& type);

// All form types, in the order of the form type code table.
std::span<const FormType> formTypes();
// All form types, in the order of one of their numbers (&FormType::payeeOption,
// &FormType::printButton, &FormType::filingOption).
std::vector<const FormType*> formTypesBy(int FormType::*number);
// The form type of a code (compared exactly); nullptr when unknown.
const FormType* formTypeByCode(QStringView code);
// The form type whose place is `place`.
const FormType& formTypeOf(const FormPlace& place);

// The amount screen and the print configuration of a form type, built once
// from its place and completed from its row.
const AmountScreenConfig& amountScreenConfigOf(const FormType& type);
const FormPrintConfig& printConfigOf(const FormType& type);

// How the payee screen's Zoom leaves a form type's amount screen, as its
// amount screen's configuration says: with records, whether the focus goes
// to Close; without, the message shown first (nullptr: none) and the entry
// fields disabled. The texts stay where the configuration keeps them.
struct PayeeZoomState {
    bool focusCloseWithRows = false;
    const char* emptyMessage = nullptr;
    const char* emptyTitle = nullptr;
    std::span<const char* const> emptyFields;
};
PayeeZoomState payeeZoomStateOf(const FormType& type);

}  // namespace tw::f1099
