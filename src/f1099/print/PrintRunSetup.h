#pragma once
// The 1099 print-run setup: what a form-type button of the print selection
// does for the current payer. It opens the form type's per-payer print form,
// gives the form's two data sources their record sources (the payer's payees
// in name, TIN type and TIN order; their amount records of the form type code
// in payee number order, the payer number a bound parameter), counts the
// amount records and tells the user how many there are, or that there are
// none. The per-payer print forms never build these queries themselves.
#include "platform/core/Value.h"

#include <QString>
#include <span>
#include <vector>

namespace tw::db {
class Recordset;
}
namespace tw::ui {
class DataControl;
class Form;
}  // namespace tw::ui

namespace tw::f1099 {

// What a per-payer print form offers the setup: its two data sources. A
// per-payer print form derives from ui::Form and from this, and is
// registered by its name (frmPrint1099MISC ...) to take part.
class PayerPrintForm {
public:
    virtual ~PayerPrintForm() = default;
    virtual ui::DataControl& payeeRecords() = 0;   // Data1
    virtual ui::DataControl& amountRecords() = 0;  // Data2
    // The payer whose records the two sources hold, by its key, given before
    // them; the form's runs read the payer block of this payer.
    virtual void setPayer(const Value& payerNo) { (void)payerNo; }
};

// One form type of the print selection: its button, the form type code and
// print form (from the registry), and the texts of its messages (from the
// form type's print configuration).
struct PrintFormType {
    const char* button;       // Command1 ...: Command<number>
    int number;
    const char* caption;      // "Form 1099-MISC"
    const char* toolTip;
    int left, top, tabIndex;  // twips
    const char* code;         // FormNo: "A"
    const char* printForm;    // frmPrint1099MISC
    const char* countEnding;  // " 1099-MISC(s) to be printed."
    const char* noRecords;
    QString formName() const;  // "1099-MISC"
    QString title() const;     // "Print Form 1099-MISC"
};

// The form types of the registry, in the order of their button numbers.
std::span<const PrintFormType> printFormTypes();
const PrintFormType* printFormTypeOfCode(const QString& code);

// The current payer's number, the current row of the payer screen's
// datPayers, read at the moment it is needed; error 3021 without one.
Value currentPayerNo();
// The record set whose current row is the current payer; error 3021 when the
// payer screen is not open.
db::Recordset& currentPayer();

// The record sources the setup gives; each takes the payer number, the
// amount one also the form type code, as bound parameters.
QString payeeRecordSource();
QString amountRecordSource();

// The outcome of one setup.
enum class SetupResult {
    Counted,       // the print form is open with both record sets on their first rows
    NoRecords,     // no current payer, no payees or no amount records of the type
    Failed,        // any other error; the message was shown
    NotAvailable,  // the form type's print form is not part of the program yet
};

// Runs the setup of `type` for the current payer (the current row of the
// payer screen's datPayers), from the print selection `selection`, which it
// hides while the print form is open and shows again when the setup fails.
SetupResult setUpPrintRun(const PrintFormType& type, ui::Form& selection);

}  // namespace tw::f1099
