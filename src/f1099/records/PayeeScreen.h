#pragma once
// The payee screen: the record screen over the payees of the current payer
// (the payer screen's Zoom limits it to them: the screen is its ZoomTarget).
// Its current row is the current payee, which the amount screens, the payee
// listing and the per-payee print forms read (the screen plays CurrentPayee,
// and PayeeHeader for the payer its header shows). The user chooses here the
// form type whose amount records Zoom opens for the current payee.
#include "CurrentRecords.h"
#include "shell/RecordScreen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/EntryFields.h"

#include <vector>

namespace tw::f1099 {

struct PayeeZoomTarget;

class frm1099PayeesDE : public shell::RecordScreen,
                        public CurrentPayee,
                        public PayeeHeader,
                        public shell::ZoomTarget {
    Q_OBJECT
public:
    frm1099PayeesDE();

    void Form_Load() override;
    // The amount screens print and store under this screen's current payee:
    // they go with it.
    void Form_Unload(int& cancel) override;

    // ---- Data source: its current row is the current payee ----
    ui::DataControl datPayees{this, QStringLiteral("datPayees")};

    // ---- Labels ----
    ui::Label lblPayer{this, QStringLiteral("lblPayer"), QStringLiteral("Payer:")};
    ui::Label lblPayerTaxId{this, QStringLiteral("lblPayerTaxId"), QStringLiteral("TaxId No:")};
    ui::Label lblPayerNo{this, QStringLiteral("lblPayerNo"), QStringLiteral("Payer No:")};
    ui::Label lblPayeeNo{this, QStringLiteral("lblPayeeNo"), QStringLiteral("Payee No:")};
    ui::Label lblName{this, QStringLiteral("lblName"), QStringLiteral("Name:")};
    ui::Label lblTaxIdType{this, QStringLiteral("lblTaxIdType"), QStringLiteral("Tax Id Type:")};
    ui::Label lblTaxId{this, QStringLiteral("lblTaxId"), QStringLiteral("Tax ID No:")};
    ui::Label lblStreet{this, QStringLiteral("lblStreet"), QStringLiteral("Street:")};
    ui::Label lblCity{this, QStringLiteral("lblCity"), QStringLiteral("City:")};
    ui::Label lblState{this, QStringLiteral("lblState"), QStringLiteral("State:")};
    ui::Label lblZip{this, QStringLiteral("lblZip"), QStringLiteral("Zip:")};
    ui::Label lblHomePhone{this, QStringLiteral("lblHomePhone"), QStringLiteral("Home Phone:")};
    ui::Label lblWorkPhone{this, QStringLiteral("lblWorkPhone"), QStringLiteral("Work Phone:")};
    ui::Label lblNameControl{this, QStringLiteral("lblNameControl"), QStringLiteral("1st Four Letters of Payee's Last Name:")};
    ui::Label lblAcctNo{this, QStringLiteral("lblAcctNo"), QStringLiteral("Payer's Account No. for this Payee     :")};
    ui::Label lblDeptNo{this, QStringLiteral("lblDeptNo"), QStringLiteral("Dept No:")};

    // ---- Header boxes, display only ----
    ui::TextBox txtPayerName{this, QStringLiteral("txtPayerName")};
    ui::TextBox txtPayerTaxId{this, QStringLiteral("txtPayerTaxId")};
    // Bound to PayerNo of the current payee row; Add puts the payer's number in.
    ui::TextBox txtPayerNo{this, QStringLiteral("txtPayerNo")};
    // Bound to PayeeNo; the counter writes a new payee's number into it.
    ui::TextBox txtPayeeNo{this, QStringLiteral("txtPayeeNo")};

    // ---- Entry fields, in the order of the field-entry chain ----
    ui::MaskedEdit mskPayeename1{this, QStringLiteral("mskPayeename1")};
    ui::MaskedEdit mskPayeeName2{this, QStringLiteral("mskPayeeName2")};
    ui::ComboBox CSComboBox1{this, QStringLiteral("CSComboBox1")};
    ui::MaskedEdit mskPayeeTaxId{this, QStringLiteral("mskPayeeTaxId")};
    ui::CheckBox Check1{this, QStringLiteral("Check1"),
                        QStringLiteral("Check this box if Payee has a US Address. If foreign address, leave blank")};
    ui::MaskedEdit mskPayeeStr{this, QStringLiteral("mskPayeeStr")};
    ui::MaskedEdit mskPayeeCity{this, QStringLiteral("mskPayeeCity")};
    ui::MaskedEdit mskPayeeState{this, QStringLiteral("mskPayeeState")};
    ui::MaskedEdit mskPayeeZip{this, QStringLiteral("mskPayeeZip")};
    ui::MaskedEdit mskP_Home_Tel{this, QStringLiteral("mskP_Home_Tel")};
    ui::MaskedEdit MaskEdBox1{this, QStringLiteral("MaskEdBox1")};
    ui::MaskedEdit mskNameControl{this, QStringLiteral("mskNameControl")};
    ui::MaskedEdit mskPayeeAcctNo{this, QStringLiteral("mskPayeeAcctNo")};
    ui::MaskedEdit mskDeptNo{this, QStringLiteral("mskDeptNo")};
    ui::CheckBox Check2{this, QStringLiteral("Check2"),
                        QStringLiteral("If checked, a second TIN notice has been received for this Payee within last 3 years")};

    // ---- Form type choice ----
    ui::Frame Frame1{this, QStringLiteral("Frame1"), QStringLiteral("Select the type of Form 1099 to work on for this Payee")};
    // One option a form type: the registry gives each its form type and caption.
    ui::OptionButton Option1{&Frame1, QStringLiteral("Option1")};
    ui::OptionButton Option2{&Frame1, QStringLiteral("Option2")};
    ui::OptionButton Option3{&Frame1, QStringLiteral("Option3")};
    ui::OptionButton Option4{&Frame1, QStringLiteral("Option4")};
    ui::OptionButton Option5{&Frame1, QStringLiteral("Option5")};
    ui::OptionButton Option6{&Frame1, QStringLiteral("Option6")};
    ui::OptionButton Option7{&Frame1, QStringLiteral("Option7")};
    ui::OptionButton Option8{&Frame1, QStringLiteral("Option8")};
    ui::OptionButton Option9{&Frame1, QStringLiteral("Option9")};
    ui::OptionButton Option10{&Frame1, QStringLiteral("Option10")};
    ui::OptionButton Option11{&Frame1, QStringLiteral("Option11")};
    ui::OptionButton Option12{&Frame1, QStringLiteral("Option12")};
    ui::OptionButton Option13{&Frame1, QStringLiteral("Option13")};
    ui::OptionButton Option14{&Frame1, QStringLiteral("Option14")};

    // ---- The list of payees behind List Records ----
    ui::DataGrid VSFlexGrid2{this, QStringLiteral("VSFlexGrid2")};

    // ---- Record-command bar ----
    ui::CommandButton cmdAddRecord{this, QStringLiteral("cmdAddRecord"), QStringLiteral("&Add")};
    ui::CommandButton cmdEditRecord{this, QStringLiteral("cmdEditRecord"), QStringLiteral("&Edit")};
    ui::CommandButton cmdDeleteRecord{this, QStringLiteral("cmdDeleteRecord"), QStringLiteral("&Delete")};
    ui::CommandButton cmdSaveRecord{this, QStringLiteral("cmdSaveRecord"), QStringLiteral("&Save")};
    ui::CommandButton cmdFindRecord{this, QStringLiteral("cmdFindRecord"), QStringLiteral("&Find")};
    ui::CommandButton cmdListRecord{this, QStringLiteral("cmdListRecord"), QStringLiteral("List &Records")};
    ui::CommandButton cmdPrintList{this, QStringLiteral("cmdPrintList"), QStringLiteral("Print &List")};
    ui::CommandButton cmdZoom{this, QStringLiteral("cmdZoom"), QStringLiteral("&Zoom")};
    ui::CommandButton cmdClose{this, QStringLiteral("cmdClose"), QStringLiteral("&Close")};

    // ---- Event handlers ----
    void cmdAddRecord_Click();
    void cmdEditRecord_Click();
    void cmdDeleteRecord_Click();
    void cmdSaveRecord_Click();
    void cmdFindRecord_Click();
    void cmdListRecord_Click();
    void cmdPrintList_Click();
    void cmdZoom_Click();
    void cmdClose_Click();
    void Option_Click();
    void datPayees_Reposition();

    // The fourteen form type options, Option1 to Option14, in the order of
    // their numbers.
    std::vector<ui::OptionButton*> options();
    // The form type option Option<number>; std::logic_error for a number no
    // form type option has.
    ui::OptionButton& option(int number);


    // Whether the record set has a stored current payee.
    bool hasCurrentPayee() const { return hasStoredCurrentRecord(); }

    // ---- What the neighbouring screens read and set ----
    ui::DataControl& rowSource() override { return datPayees; }
    ShownPayer shownPayer() const override;
    ui::DataControl& zoomRecords() override { return datPayees; }
    // Zoom found payees: Save and Zoom stay off until a payee is chosen.
    void zoomedWithRecords() override;
    // None: only Add and Close (and List Records), the focus on Add.
    void zoomedWithoutRecords() override;

protected:
    bool checkFields() override;
    void newRowDefaults() override;
    void afterSave(SaveResult r) override;
    void reportError(shell::Handler h, const VbError& e) override;
    void fieldGotFocus(ui::Control& c) override;
    void placeList() override;
    void foundRecord() override;
    void deleteFailed(const VbError& e) override;

private:
    void layOut();
    void fillHeader();
    // After every change: the empty state while the record set has no row,
    // Zoom, Find and Print List only with a current payee, and launchers of
    // screens that are not part of the program disabled.
    void updateCommands();

    // The payer number a new row takes.
    Value newPayerNo_;
    // Zoom may be used: a form type was clicked, a Save ended or Find found.
    bool zoomArmed_ = false;
    // The number of the error that ended the last Save.
    int lastSaveError_ = 0;
};

// Makes the payee screen known by name ("frm1099PayeesDE").
void registerPayeeScreen();

}  // namespace tw::f1099
