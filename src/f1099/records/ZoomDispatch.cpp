#include "ZoomDispatch.h"
#include "platform/core/VbError.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "shell/ScreenNames.h"

namespace tw::f1099 {

const std::vector<PayeeZoomTarget>& payeeZoomTable() {
    static const std::vector<PayeeZoomTarget> table = {
        {"Option1", "1099-Misc", "1099-MISC", "A", screens::frm1099MiscDE, false, nullptr, nullptr,
         {"mskAmt1", "sicrEdit2", "sicrEdit3", "sicrEdit4", "sicrEdit5", "sicrEdit6", "MaskEdBox5", "sicrEdit8",
          "sicrEdit9", "sicrEdit12", "fpCurrency1", "mskAmt_15a", "sicrEdit11", "mskAmt_15b", "sicrEdit10",
          "MaskEdBox2", "mskAmt_12", "MaskEdBox1", "sicrEdit7", "MaskEdBox3"}},
        {"Option2", "1099-Int", "1099-INT", "6", screens::frm1099IntDE, false, nullptr, nullptr,
         {"mskAmt1", "mskAmt2", "mskAmt3", "mskAmt4", "mskAmt5", "mskAmt6", "MaskEdBox1", "mskAmt8", "mskAmt9",
          "MaskEdBox3", "MaskEdBox4", "mskStateTaxWH", "MaskEdBox2"}},
        {"Option3", "1099-Div", "1099-DIV", "1", screens::frm1099DivDE, false, nullptr, nullptr,
         {"mskAmt1", "mskAmt2", "mskAmt3", "mskAmt6", "mskAmt7", "mskAmt8", "mskAmt9", "mskAmt10", "mskAmt11",
          "mskAmt12", "MaskEdBox1", "mskAmt13", "mskAmt14", "mskAmt15", "mskAmt16", "MaskEdBox2", "mskStateTaxWH",
          "mskPayerAcct"}},
        {"Option4", "1099-Patr", "1099-PATR", "7", screens::frm1099PatrDE, false, nullptr, nullptr,
         {"mskAmt1", "mskAmt2", "mskAmt3", "mskAmt4", "mskAmt5", "mskAmt6", "mskAmt7", "mskAmt8", "mskAmt9",
          "mskAmt10", "MaskEdBox1"}},
        {"Option5", "1099-R", "1099-R", "9", screens::frm1099RDE, false, nullptr, nullptr,
         {"mskAmt1", "mskAmt2", "MaskEdBox1", "MaskEdBox2", "mskAmt3", "mskAmt4", "mskAmt5", "mskAmt6", "MaskEdBox3",
          "MaskEdBox4", "MaskEdBox5", "mskAmt8", "MaskEdBox6", "MaskEdBox7", "mskAmt13", "mskYear", "mskDate",
          "mskAmt9", "mskAmt9B", "mskAmt12", "mskAmt12B", "mskAmt10", "mskAmt10B", "mskAmt11", "mskAmt11B",
          "mskPayerAcct"}},
        {"Option6", "1098", "1098", "3", screens::frm1098DE, true, nullptr, nullptr,
         {"mskAmt1", "mskAmt6", "MaskEdBox6", "mskAmt3", "mskAmt4", "mskAmt2", "MaskEdBox2", "MaskEdBox3",
          "NumberOfShares", "MaskEdBox1", "MaskEdBox4"}},
        {"Option7", "1099-S", "1099-S", "S", screens::frm1099SDE, false, nullptr, nullptr,
         {"fpDateTime1", "mskAmt2", "MaskEdBox2", "MaskEdBox3", "MaskEdBox1", "mskAmt5", "MaskEdBox4"}},
        {"Option8", "1099-B", "1099-B", "B", screens::frm1099BDE, false,
         "There are no 1099-B dollar records for this Payee. Select Add or Close.", "Payee's 1099-B Dollar Form",
         {"MaskEdBox2", "fpDateTime1", "mskAmt2", "mskAmt10", "mskAmt11", "mskDSC_4", "mskAmt4", "mskDSC_3",
          "mskDSC_1", "mskDSC_2", "mskAmt6", "mskAmt8", "mskAmt7", "mskAmt9", "mskCode1F", "mskAmt3", "mskCusipNo",
          "MaskEdBox1"}},
        {"Option9", "1098-T", "1098-T", "8", screens::frm1098TDE, false, nullptr, nullptr,
         {"mskAmt1", "mskAmt2", "mskDSC_4", "mskAmt3", "mskAmt4", "mskAmt5", "MaskEdBox2", "MaskEdBox3",
          "MaskEdBox4", "mskAmt7", "MaskEdBox1"}},
        {"Option10", "1099-C", "1099-C", "5", screens::frm1099CDE, false, nullptr, nullptr,
         {"fpDateTime1", "mskAmt2", "mskAmt3", "MaskEdBox2", "MaskEdBox1", "MaskEdBox3", "mskAmt7", "MaskEdBox4"}},
        {"Option11", "1099-OID", "1099-OID", "D", screens::frm1099oidDE, true, nullptr, nullptr,
         {"mskAmt1", "mskAmt2", "mskAmt3", "mskAmt4", "MaskEdBox1", "mskAmt6", "mskAmt7", "mskAmt12", "mskAmt13",
          "MaskEdBox3", "mskStateTaxWH", "MaskEdBox2"}},
        {"Option12", "5498", "5498", "L", screens::frm5498DE, true, nullptr, nullptr,
         {"mskAmt1", "mskAmt2", "mskAmt3", "mskAmt4", "mskAmt5", "mskAmt6", "MaskEdBox2", "mskAmt8", "mskAmt9",
          "mskAmt10", "MaskEdBox3", "MaskEdBox1"}},
        {"Option13", "1099-G", "1099-G", "F", screens::frm1099GDE, true, nullptr, nullptr,
         {"mskAmt1", "mskAmt2", "fpMask_year", "mskAmt4", "mskAmt5", "mskAmt6", "mskAmt7", "MaskEdBox2", "mskAmt9",
          "MaskEdBox1"}},
        {"Option14", "1099-NEC", "1099-NEC", "E", screens::frm1099necDE, false, nullptr, nullptr,
         {"mskAmt1", "sicrEdit3", "sicrEdit4", "sicrEdit10", "MaskEdBox2", "mskAmt_12", "MaskEdBox1", "sicrEdit2"}},
    };
    return table;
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
