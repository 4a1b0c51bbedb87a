#pragma once
// The 1099 amount screen: one payee's amount records (rows of Dollars) of one
// form type, one at a time. The payee screen's Zoom shows it, narrows its
// datDollars to the payee's rows of the form type and sets its starting
// state (browse with records, empty without); Add, Edit, Delete and Save
// work on the current row; Close and every answered Save return to the
// payee screen and unload this screen; Print shows the per-payee print form.
//
// Every form type is the same screen with its own AmountScreenConfig: the
// entry fields, their captions, masks and limits, the values a new row
// takes, the field-entry chain and its gates, the checks at Save and the
// wordings that differ.
#include "AmountConfig.h"
#include "f1099/records/CurrentRecords.h"
#include "f1099/records/ZoomDispatch.h"
#include "shell/RecordScreen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/EntryFields.h"

#include <QStringList>
#include <map>
#include <vector>

namespace tw::f1099 {

class AmountScreen : public shell::RecordScreen,
                     public AmountZoomTarget,
                     public CurrentAmount,
                     public shell::ClosedOver {
    Q_OBJECT
public:
    explicit AmountScreen(const AmountScreenConfig& config);

    void Form_Load() override;

    const AmountScreenConfig& config() const { return config_; }

    // ---- Data source: its current row is the current amount record ----
    ui::DataControl datDollars{this, QStringLiteral("datDollars")};

    // ---- Header, display only; the three bound boxes carry the keys ----
    ui::Label lblPayer{this, QStringLiteral("lblPayer")};
    ui::Label lblPayerTaxId{this, QStringLiteral("lblPayerTaxId")};
    ui::Label lblPayerNo{this, QStringLiteral("lblPayerNo")};
    ui::Label lblPayee{this, QStringLiteral("lblPayee")};
    ui::Label lblPayeeTaxId{this, QStringLiteral("lblPayeeTaxId")};
    ui::Label lblPayeeNo{this, QStringLiteral("lblPayeeNo")};
    ui::Label lblFormNo{this, QStringLiteral("lblFormNo"), QStringLiteral("Form No:")};
    ui::TextBox txtPayerName{this, QStringLiteral("txtPayerName")};
    ui::TextBox txtPayerTaxId{this, QStringLiteral("txtPayerTaxId")};
    ui::TextBox txtPayerNo{this, QStringLiteral("txtPayerNo")};
    ui::TextBox txtPayeeNameLine1{this, QStringLiteral("txtPayeeNameLine1")};
    ui::TextBox txtPayeeTaxIdNo{this, QStringLiteral("txtPayeeTaxIdNo")};
    ui::TextBox txtPayeeNo{this, QStringLiteral("txtPayeeNo")};
    ui::TextBox txtFormNo{this, QStringLiteral("txtFormNo")};

    // ---- Corrected return ----
    ui::CheckBox Check1{this, QStringLiteral("Check1")};

    // ---- Record-command bar ----
    ui::CommandButton cmdAddRecord{this, QStringLiteral("cmdAddRecord"), QStringLiteral("&Add")};
    ui::CommandButton cmdDeleteRecord{this, QStringLiteral("cmdDeleteRecord"), QStringLiteral("&Delete")};
    ui::CommandButton cmdEditRecord{this, QStringLiteral("cmdEditRecord"), QStringLiteral("&Edit")};
    ui::CommandButton cmdPrint1099{this, QStringLiteral("cmdPrint1099")};
    ui::CommandButton cmdSaveRecord{this, QStringLiteral("cmdSaveRecord"), QStringLiteral("&Save")};
    ui::CommandButton cmdClose{this, QStringLiteral("cmdClose"), QStringLiteral("&Close")};

    // ---- Event handlers ----
    void cmdAddRecord_Click();
    void cmdEditRecord_Click();
    void cmdSaveRecord_Click();
    void cmdDeleteRecord_Click();
    void cmdClose_Click();
    void cmdPrint1099_Click();
    void datDollars_Reposition();

    // ---- The entry fields ----
    // The control of an entry field (or of Check1) by name; nullptr when the
    // screen has none of that name.
    ui::Control* field(const QString& name) const;
    template <class T> T* fieldAs(const QString& name) const { return dynamic_cast<T*>(field(name)); }
    // Every entry field, in screen order.
    const std::vector<ui::Control*>& entryFields() const { return fields_; }
    // The label of a field, or nullptr.
    ui::Label* labelOf(const QString& name) const;
    // The value of a field as its column would store it (typed characters of
    // a masked field, the amount of an amount field, ...).
    Value fieldValue(const QString& name) const;
    // Puts a value into a field as if typed (masked text, amount text, date).
    void setFieldText(const QString& name, const QString& text);
    // Moves the focus to a field or a button of this screen; false (focus
    // unchanged) when it cannot take the focus.
    bool focusField(const QString& name);
    // The field Add fills with the payer's StateID: the configured one, or
    // the one whose box map slot copies it; empty for none.
    QString stateField() const;
    // The editing flag: false after Add, true after Edit.
    bool editing() const { return editing_; }
    // The chain's control names, in order.
    const std::vector<QString>& chain() const { return chainNames_; }

    // The per-payee print form is part of the program.
    bool printFormAvailable() const;

    // ---- The payee screen's Zoom ----
    ui::DataControl& zoomRecords() override { return datDollars; }
    // Its current row, the current amount record of its form type.
    ui::DataControl& rowSource() override { return datDollars; }
    void zoomedWithRecords(bool focusClose) override;
    void zoomedWithoutRecords(const std::vector<const char*>& fields) override;

protected:
    ui::CommandButton& closeCommand() override { return cmdClose; }
    void reportError(shell::Handler h, const VbError& e) override;
    void recordDeleted() override;
    void noRecordLeft() override;
    void enterInLastWithSaveDisabled() override;
    void fieldKeyPress(ui::Control& c, int& keyAscii) override;
    // Save, answered either way, returns to the payee screen.
    bool saveClosesScreen() const override { return true; }
    void Form_Unload(int& cancel) override;

private:
    void buildFields();
    void layOut();
    void fillHeader();
    // The browse state: the navigator, Add, Edit, Delete, Print and Close on,
    // Save off.
    void browseCommands();
    void focusOn(QWidget* w);
    void returnToPayeeScreen();
    // A save the data source cancelled: the screen's message, the pending
    // row discarded (before or after it, as configured), the browse state.
    void saveFailed(db::Recordset& rs);

    AmountScreenConfig config_;
    std::vector<ui::Control*> fields_;
    std::map<QString, ui::Control*> byName_;
    std::map<QString, ui::Label*> labels_;
    std::map<QString, EnterRule> gates_;
    std::vector<QString> chainNames_;
    QWidget* fieldsArea_ = nullptr;
    QString headerPayerNo_, headerPayeeNo_;
    bool editing_ = false;
};

// ---- Gates shared by the form types ----
// Choice gate: the field's text must be one of `allowed` (compared exactly);
// otherwise nothing happens and the focus stays.
EnterRule choiceGate(QStringList allowed);
// Mark gate: any text but "X" becomes " "; the focus then moves on.
EnterRule markGate();

}  // namespace tw::f1099
