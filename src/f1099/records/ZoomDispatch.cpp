#include "ZoomDispatch.h"
#include "platform/core/VbError.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "f1099/registry/FormTypes.h"

#include <string>

namespace tw::f1099 {

namespace {

// The form types in the order of their option buttons: from the registry,
// with the state Zoom leaves each amount screen in. The rows point into the
// option names made here, which stay where they are.
class ZoomTable {
public:
    ZoomTable() {
        const std::vector<const FormType*> rows = formTypesBy(&FormType::payeeOption);
        options_.reserve(rows.size());
        for (const FormType* t : rows) {
            const PayeeZoomState z = payeeZoomStateOf(*t);
            options_.push_back("Option" + std::to_string(t->payeeOption));
            targets_.push_back({options_.back().c_str(), t->payeeOption, t->optionCaption, t->name, t->code, t->screen,
                                z.focusCloseWithRows, z.emptyMessage, z.emptyTitle,
                                std::vector<const char*>(z.emptyFields.begin(), z.emptyFields.end())});
        }
    }
    ZoomTable(const ZoomTable&) = delete;
    const std::vector<PayeeZoomTarget>& targets() const { return targets_; }

private:
    std::vector<std::string> options_;
    std::vector<PayeeZoomTarget> targets_;
};

}  // namespace

const std::vector<PayeeZoomTarget>& payeeZoomTable() {
    static const ZoomTable table;
    return table.targets();
}

QString payeeZoomQuery(qint64 payerNo, qint64 payeeNo, const QString& code) {
    return QStringLiteral("SELECT * FROM [Dollars]") + QStringLiteral(" WHERE [PayerNo] = ") + QString::number(payerNo) +
           QStringLiteral(" AND [PayeeNo] = ") + QString::number(payeeNo) + QStringLiteral(" AND FormNo = '") + code +
           QStringLiteral("'");
}

bool payeeZoomScreenAvailable(const PayeeZoomTarget& t) {
    return ui::Forms::isAvailable(QString::fromLatin1(t.screen));
}

void openPayeeAmountScreen(ui::Form& payeeScreen, const PayeeZoomTarget& t, qint64 payerNo, qint64 payeeNo) {
    const QString name = QString::fromLatin1(t.screen);
    ui::Form* amounts = ui::Forms::findByName(name);
    if (!amounts) amounts = ui::Forms::getByName(name);
    if (!amounts) return;
    // The amount screen loads completely (its header reads the current
    // payer and payee) before this screen is hidden.
    amounts->Show();
    payeeScreen.Hide();

    auto* screen = dynamic_cast<AmountZoomTarget*>(amounts);
    if (!screen) return;
    ui::DataControl& dat = screen->zoomRecords();
    dat.setRecordSource(payeeZoomQuery(payerNo, payeeNo, QString::fromLatin1(t.code)));
    dat.Refresh();
    if (dat.Recordset().RecordCount() != 0) {
        screen->zoomedWithRecords(t.focusCloseWithRows);
        return;
    }
    if (t.emptyMessage)
        ui::MsgBox(QString::fromUtf8(t.emptyMessage), ui::mb::OKOnly, QString::fromUtf8(t.emptyTitle));
    screen->zoomedWithoutRecords(t.emptyStateFields);
}

}  // namespace tw::f1099
