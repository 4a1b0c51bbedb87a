#include "PrintRunSetup.h"
#include "f1099/records/CurrentRecords.h"
#include "f1099/registry/FormTypes.h"
#include "f1099/print/FormPrintConfig.h"
#include "shell/ScreenNames.h"

#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

#include <string>
#include <vector>

namespace tw::f1099 {

namespace mb = ui::mb;

namespace {

// The form types' buttons, in the order of their numbers: from the registry
// and each form type's print configuration. The rows point into the texts
// made here, which stay where they are.
class SelectionTable {
public:
    SelectionTable() {
        const std::vector<const FormType*> rows = formTypesBy(&FormType::printButton);
        buttons_.reserve(rows.size());
        captions_.reserve(rows.size());
        for (const FormType* t : rows) {
            const SelectionButton& b = printConfigOf(*t).selection;
            buttons_.push_back("Command" + std::to_string(t->printButton));
            captions_.push_back(std::string("Form ") + t->name);
            types_.push_back({buttons_.back().c_str(), t->printButton, captions_.back().c_str(), b.toolTip, b.left, b.top, b.tabIndex,
                              t->code, t->payerPrintScreen, b.countEnding, b.noRecords});
        }
    }
    SelectionTable(const SelectionTable&) = delete;
    std::span<const PrintFormType> types() const { return types_; }

private:
    std::vector<std::string> buttons_, captions_;
    std::vector<PrintFormType> types_;
};

}  // namespace

db::Recordset& currentPayer() {
    db::Recordset* payers = shell::openRowsOf<CurrentPayer>();
    if (!payers) VbError::raise(err::NoCurrentRecord);
    return *payers;
}

Value currentPayerNo() { return currentPayer().value(QStringLiteral("PayerNo")); }

QString PrintFormType::formName() const { return QString::fromLatin1(caption).mid(5); }

QString PrintFormType::title() const { return QStringLiteral("Print ") + QString::fromLatin1(caption); }

std::span<const PrintFormType> printFormTypes() {
    static const SelectionTable table;
    return table.types();
}

const PrintFormType* printFormTypeOfCode(const QString& code) {
    for (const PrintFormType& t : printFormTypes())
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
