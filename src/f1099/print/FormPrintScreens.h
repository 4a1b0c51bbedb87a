#pragma once
// The two print screens of the 1099 print-form family, each one class made
// into a form type's screen by its configuration (FormPrintConfig.h).
//
// The per-payer screen (frmPrint1099MISC ...) holds the two record sources
// the print selection gives it (the payer's payees, their amount records of
// the type) and the payer's key; its four copy buttons run the copy run of
// Copy A, B, C and 1, its fifth Form 1096. Close unloads it and shows the
// print selection; the window's close box unloads it only.
//
// The per-payee screen (frmPrintMISC ...) prints the current amount record
// of the type's amount screen, which opens it; it has no record sources and
// is unloaded with that amount screen.
#include "f1099/print/FormPrintConfig.h"
#include "f1099/print/PrintRunSetup.h"
#include "platform/core/Value.h"
#include "platform/print/DMWin.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Form.h"

namespace tw::f1099 {

// What both screens share: the label, the five print buttons and Close.
class FormPrintScreen : public ui::Form {
    Q_OBJECT
public:
    FormPrintScreen(const FormPrintConfig& config, const PrintScreenConfig& screen);
    void Form_Load() override;

    const FormPrintConfig& config() const { return config_; }

    ui::Label Label1{this, QStringLiteral("Label1")};
    print::DMWin DMWin1{this, QStringLiteral("DMWin1")};
    print::DMWin DMWin2{this, QStringLiteral("DMWin2")};
    print::DMWin DMWin3{this, QStringLiteral("DMWin3")};
    print::DMWin DMWin4{this, QStringLiteral("DMWin4")};
    print::DMWin DMWin5{this, QStringLiteral("DMWin5")};
    ui::CommandButton cmdClose{this, QStringLiteral("cmdClose")};

    // The copy buttons' copy code (DMWin1 Copy A ... DMWin4 Copy 1).
    virtual void printCopy(int formCopy) = 0;
    // The copy print method by the name the form type gives it ("PrintC",
    // "PrintPayeePatr" ...): prints copy `formCopy` as its button does.
    // False, printing nothing, for a name the screen does not have.
    bool callCopyMethod(const QString& method, int formCopy);
    virtual void print1096() = 0;
    virtual void cmdClose_Click() = 0;

protected:
    // The engine of the copy runs.
    print::DMWin& copyEngine();
    const FormPrintConfig& config_;
    const PrintScreenConfig& screen_;
};

class PayerPrintScreen : public FormPrintScreen, public PayerPrintForm {
    Q_OBJECT
public:
    explicit PayerPrintScreen(const FormPrintConfig& config);
    void Form_Load() override;

    ui::DataControl Data1{this, QStringLiteral("Data1")};
    ui::DataControl Data2{this, QStringLiteral("Data2")};

    ui::DataControl& payeeRecords() override { return Data1; }
    ui::DataControl& amountRecords() override { return Data2; }
    void setPayer(const Value& payerNo) override { payerNo_ = payerNo; }
    const Value& payerNo() const { return payerNo_; }

    void printCopy(int formCopy) override;
    void print1096() override;
    void cmdClose_Click() override;

protected:
    void Form_CloseBox() override;

private:
    Value payerNo_;
};

class PayeePrintScreen : public FormPrintScreen {
    Q_OBJECT
public:
    explicit PayeePrintScreen(const FormPrintConfig& config);

    void printCopy(int formCopy) override;
    void print1096() override;
    void cmdClose_Click() override;

protected:
    void Form_Unload(int& cancel) override;
};

// Makes every configured form type's two print screens known by name.
void registerFormPrintScreens();

}  // namespace tw::f1099
