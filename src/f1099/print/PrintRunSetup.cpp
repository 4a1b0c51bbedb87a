#include "PrintRunSetup.h"
#include "f1099/records/CurrentRecords.h"
#include "shell/ScreenNames.h"

#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"


namespace tw::f1099 {

namespace mb = ui::mb;

namespace {

#define NO_RECORDS(form) \
    "There are no " form " records to be printed for this payer at this time. Payee dollar amounts have not yet been entered."

// The tool tips and texts as the screen has them, differences in wording
// included.
const std::array<PrintFormType, 14> Types = {{
    {"Command1", "Form 1099-MISC", "Print Form 1099-MISC for the current Payer", 2760, 600, 5, "A", screens::frmPrint1099MISC,
     " 1099-MISC(s) to be printed.", NO_RECORDS("1099-MISC")},
    {"Command2", "Form 1099-INT", "Print Form 1099-INT for the current Payer", 360, 4200, 4, "6", screens::frmPrint1099INT,
     " 1099-INT form(s) to be printed.", NO_RECORDS("1099-INT")},
    {"Command3", "Form 1099-DIV", "Print Form 1099-DIV for the current Payer", 360, 3000, 3, "1", screens::frmPrint1099DIV,
     " 1099-DIV form(s) to be printed.",
     "There are no 1099-DIV records to be printed for this payer at this time. Payee dollar amounts have not been "
     "entered yet."},
    {"Command4", "Form 1098", "Print Form 1098 for the current Payer", 360, 600, 2, "3", screens::frmPrint1098,
     " 1098 record(s) to be printed.", NO_RECORDS("1098")},
    {"Command5", "Form 1099-S", "Print Form 1099-S for the current Payer", 2760, 3600, 8, "S", screens::frmPrint1099S,
     " 1099-S record(s) to be printed.", NO_RECORDS("1099-S")},
    {"Command6", "Form 1099-PATR", "Print Form 1099-PATR for the current Payer", 2760, 2400, 6, "7",
     screens::frmPrint1099Patr, " 1099-PATR(s) to be printed.", NO_RECORDS("1099-PATR")},
    {"Command7", "Form 1099-R", "Print Form 1099-R for the current Payer", 2760, 3000, 7, "9", screens::frmPrint1099R,
     " 1099-R(s) to be printed.", NO_RECORDS("1099-R")},
    {"Command8", "Form 1099-B", "Print Form 1099-B for the current Payer.", 360, 1800, 9, "B", screens::frmPrint1099B,
     " 1099-B record(s) to be printed.", NO_RECORDS("1099-B")},
    {"Command10", "Form 1098-T", "Click to print Form 1098-T for this Payer.", 360, 1200, 11, "8", screens::frmPrint1098T,
     " 1098-T form(s) to be printed.", NO_RECORDS("1098-T")},
    {"Command11", "Form 1099-C", "Click to print Form 1099-C for the current Payer.", 360, 2400, 12, "5",
     screens::frmPrint1099C, " 1099-C record(s) to be printed.", NO_RECORDS("1099-C")},
    {"Command12", "Form 1099-OID", "Click to print Form 1099-OID for this Payer.", 2760, 1800, 13, "D",
     screens::frmPrint1099OID, " 1099-OID record(s) to be printed.", NO_RECORDS("1099-OID")},
    {"Command13", "Form 5498", "Print Form 5498 for the current Payer.", 2760, 4200, 14, "L", screens::frmPrint5498,
     " 5498 record(s) to be printed.", NO_RECORDS("Form 5498")},
    {"Command14", "Form 1099-G", "Print Form 1099-G for the current Payer.", 360, 3600, 15, "F", screens::frmPrint1099G,
     " 1099-G(s) to be printed.", NO_RECORDS("1099-G")},
    {"Command15", "Form 1099-NEC", "Click to print Form 1099-NEC for this Payer.", 2760, 1200, 16, "E",
     screens::frmPrint1099NEC, " 1099-NEC(s) to be printed.", NO_RECORDS("1099-NEC")},
}};

#undef NO_RECORDS

}  // namespace

db::Recordset& currentPayer() {
    db::Recordset* payers = shell::openRowsOf<CurrentPayer>();
    if (!payers) VbError::raise(err::NoCurrentRecord);
    return *payers;
}

Value currentPayerNo() { return currentPayer().value(QStringLiteral("PayerNo")); }

QString PrintFormType::formName() const { return QString::fromLatin1(caption).mid(5); }

QString PrintFormType::title() const { return QStringLiteral("Print ") + QString::fromLatin1(caption); }

const std::array<PrintFormType, 14>& printFormTypes() { return Types; }

const PrintFormType* printFormTypeOfCode(const QString& code) {
    for (const PrintFormType& t : Types)
        if (code == QLatin1String(t.code)) return &t;
    return nullptr;
}

QString payeeRecordSource() {
    return QStringLiteral("SELECT * FROM [Payees] WHERE PayerNo = ? ORDER BY [PayeeName1], [TaxIdType], [PayeeTaxId]");
}

QString amountRecordSource() {
    return QStringLiteral("SELECT * FROM [Dollars] WHERE PayerNo = ? AND FormNo = ? ORDER BY Dollars.[PayeeNo]");
}

SetupResult setUpPrintRun(const PrintFormType& type, ui::Form& selection) {
    const QString formName = QString::fromLatin1(type.printForm);
    const QString title = type.title();
    if (!ui::Forms::hasFactory(formName)) {
        ui::MsgBox(QStringLiteral("The Form ") + type.formName() + QStringLiteral(" print screen is not available yet."),
                   mb::OKOnly | mb::Information, title);
        return SetupResult::NotAvailable;
    }
    ui::Form* form = nullptr;
    try {
        form = ui::Forms::getByName(formName);
        auto* printForm = dynamic_cast<PayerPrintForm*>(form);
        if (!printForm) VbError::raise(err::ObjectRequired, formName);
        form->Show();
        selection.Hide();

        printForm->setPayer(currentPayerNo());
        ui::DataControl& payees = printForm->payeeRecords();
        payees.setRecordSource(payeeRecordSource(), {currentPayerNo()});
        payees.Refresh();
        db::Recordset& payeeRows = payees.Recordset();
        payeeRows.MoveFirst();
        while (!payeeRows.Eof()) payeeRows.MoveNext();
        payeeRows.MoveFirst();

        ui::DataControl& amounts = printForm->amountRecords();
        amounts.setRecordSource(amountRecordSource(), {currentPayerNo(), Value(QString::fromLatin1(type.code))});
        amounts.Refresh();
        db::Recordset& amountRows = amounts.Recordset();
        amountRows.MoveFirst();
        // A 32-bit count, like every counter of the program: a payer may have
        // more than 32,767 forms of one type.
        int count = 0;
        while (!amountRows.Eof()) {
            ++count;
            amountRows.MoveNext();
        }
        ui::MsgBox(QStringLiteral("This Payer has ") + QString::number(count) + QString::fromLatin1(type.countEnding),
                   mb::OKOnly, title);
        amountRows.MoveFirst();
        return SetupResult::Counted;
    } catch (const VbError& e) {
        const bool none = e.number() == err::NoCurrentRecord;
        if (none)
            ui::MsgBox(QString::fromLatin1(type.noRecords), mb::OKOnly | mb::Exclamation, title);
        else
            ui::MsgBox(QStringLiteral("Error # ") + QString::number(e.number()) + ' ' + e.description() +
                           QStringLiteral("  in ") + e.source(),
                       mb::OKOnly, title);
        if (ui::Form* open = ui::Forms::findByName(formName)) open->Unload();
        selection.Show();
        return none ? SetupResult::NoRecords : SetupResult::Failed;
    }
}

}  // namespace tw::f1099
