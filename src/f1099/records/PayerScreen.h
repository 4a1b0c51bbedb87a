#pragma once
// The payer screen: the 1099 side's top record screen over table Payers.
// Its current row is the current payer of the whole 1099 side; the payee
// screen, the amount screens, the print selection, the listings, the print
// forms and electronic filing read that row (the screen plays CurrentPayer),
// and electronic filing reads the transmitter fields below
// (shownTransmitter), when they need them. From here the user goes
// down to the payer's payees (Zoom), prints the payer listing, opens the
// print selection and opens 1099 electronic filing.
#include "CurrentRecords.h"
#include "Transmitter.h"
#include "shell/RecordScreen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/EntryFields.h"

namespace tw::f1099 {

class frm1099PayersDE : public shell::RecordScreen, public CurrentPayer, public TransmitterScreen {
    Q_OBJECT
public:
    frm1099PayersDE();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // ---- Data source: its current row is the current payer ----
    ui::DataControl datPayers{this, QStringLiteral("datPayers")};

    // ---- Labels and headings ----
    ui::Label lblPayerNo{this, QStringLiteral("lblPayerNo"), QStringLiteral("Payer No:")};
    ui::Label lblPayerName{this, QStringLiteral("lblPayerName"), QStringLiteral("Name:")};
    ui::Label lblIdType{this, QStringLiteral("lblIdType"), QStringLiteral("Tax ID Type:")};
    ui::Label lblTaxId{this, QStringLiteral("lblTaxId"), QStringLiteral("Tax ID#:")};
    ui::Label lblPayerStr{this, QStringLiteral("lblPayerStr"), QStringLiteral("Street:")};
    ui::Label lblPayerCity{this, QStringLiteral("lblPayerCity"), QStringLiteral("City:")};
    ui::Label lblPayerST{this, QStringLiteral("lblPayerST"), QStringLiteral("State:")};
    ui::Label lblPayerZip{this, QStringLiteral("lblPayerZip"), QStringLiteral("Zip:")};
    ui::Label lblPayerPhone{this, QStringLiteral("lblPayerPhone"), QStringLiteral("Telephone No. to print on Form 1099:")};
    ui::Label lblStateID{this, QStringLiteral("lblStateID"), QStringLiteral("STate/State TaxID:")};
    ui::Label Label1{this, QStringLiteral("Label1"), QStringLiteral("The information below is used to complete Form 1096:")};
    ui::Label lblContactName{this, QStringLiteral("lblContactName"), QStringLiteral("Name of Contact:")};
    ui::Label lblContactPhone{this, QStringLiteral("lblContactPhone"), QStringLiteral("Contact's Telephone:")};
    ui::Label lblContactFax{this, QStringLiteral("lblContactFax"), QStringLiteral("Contact's Fax:")};
    ui::Label lblContactEmail{this, QStringLiteral("lblContactEmail"), QStringLiteral("Contact's Email Address:")};
    ui::Label lblSignersName{this, QStringLiteral("lblSignersName"), QStringLiteral("Name of Signer:")};
    ui::Label lblSignersTitle{this, QStringLiteral("lblSignersTitle"), QStringLiteral("Signer's Title:")};
    ui::Label Label2{this, QStringLiteral("Label2"),
                     QStringLiteral("***********  The information below pertains to Magnetic/Electronic Filers ONLY:  "
                                    "****************")};
    ui::Label lblTCC{this, QStringLiteral("lblTCC"), QStringLiteral("Transmitter's Control Code:")};
    ui::Label lblPayernmcon{this, QStringLiteral("lblPayernmcon"), QStringLiteral("Payer's Name Control  :")};
    ui::Label Label3{this, QStringLiteral("Label3"), QStringLiteral("Please enter the Transmitter's:")};
    ui::Label lblTransName{this, QStringLiteral("lblTransName"), QStringLiteral("Name:")};
    ui::Label lblTransAddrs{this, QStringLiteral("lblTransAddrs"), QStringLiteral("Street:")};
    ui::Label lblTransCity{this, QStringLiteral("lblTransCity"), QStringLiteral("City:")};
    ui::Label lblTransSt{this, QStringLiteral("lblTransSt"), QStringLiteral("State:")};
    ui::Label lblTransZip{this, QStringLiteral("lblTransZip"), QStringLiteral("Zip:")};

    // ---- The payer number (written by the counter for a new payer) ----
    ui::TextBox txtPayerNo{this, QStringLiteral("txtPayerNo")};

    // ---- Entry fields, in the order of the field-entry chain ----
    ui::MaskedEdit mskPayername1{this, QStringLiteral("mskPayername1")};
    ui::MaskedEdit mskPayername2{this, QStringLiteral("mskPayername2")};
    ui::ComboBox CSComboBox1{this, QStringLiteral("CSComboBox1")};
    ui::MaskedEdit txtTaxId{this, QStringLiteral("txtTaxId")};
    ui::MaskedEdit mskPayer_Str{this, QStringLiteral("mskPayer_Str")};
    ui::MaskedEdit mskPayer_City{this, QStringLiteral("mskPayer_City")};
    ui::MaskedEdit mskPayer_ST{this, QStringLiteral("mskPayer_ST")};
    ui::MaskedEdit mskPayer_Zip{this, QStringLiteral("mskPayer_Zip")};
    ui::CheckBox Check3{this, QStringLiteral("Check3"), QStringLiteral("Check If Payer has FATCA requirement:")};
    ui::MaskedEdit mskPayerPhone{this, QStringLiteral("mskPayerPhone")};
    ui::MaskedEdit mskStateID{this, QStringLiteral("mskStateID")};
    ui::MaskedEdit mskContactName{this, QStringLiteral("mskContactName")};
    ui::MaskedEdit MaskEdBox1{this, QStringLiteral("MaskEdBox1")};
    ui::MaskedEdit mskContactFax{this, QStringLiteral("mskContactFax")};
    ui::MaskedEdit mskContactEmail{this, QStringLiteral("mskContactEmail")};
    ui::MaskedEdit mskSignersName{this, QStringLiteral("mskSignersName")};
    ui::MaskedEdit mskSignersTitle{this, QStringLiteral("mskSignersTitle")};
    ui::MaskedEdit mskTCC{this, QStringLiteral("mskTCC")};
    ui::MaskedEdit mskPayernmcon{this, QStringLiteral("mskPayernmcon")};
    ui::CheckBox Check1{this, QStringLiteral("Check1"), QStringLiteral("Check if Transmitter is a US Company:")};
    ui::CheckBox Check2{this, QStringLiteral("Check2"), QStringLiteral("Check if Transfer Agent:")};
    ui::MaskedEdit mskTransName1{this, QStringLiteral("mskTransName1")};
    ui::MaskedEdit mskTransName2{this, QStringLiteral("mskTransName2")};
    ui::MaskedEdit mskTransAddrs{this, QStringLiteral("mskTransAddrs")};
    ui::MaskedEdit mskTransCity{this, QStringLiteral("mskTransCity")};
    ui::MaskedEdit mskTransSt{this, QStringLiteral("mskTransSt")};
    ui::MaskedEdit mskTrans_Zip{this, QStringLiteral("mskTrans_Zip")};

    // ---- The list of payers behind List Records ----
    ui::DataGrid VSFlexGrid1{this, QStringLiteral("VSFlexGrid1")};

    // ---- Record-command bar and launchers ----
    ui::CommandButton cmdZoom{this, QStringLiteral("cmdZoom"), QStringLiteral("&Zoom")};
    ui::CommandButton cmdAddRecord{this, QStringLiteral("cmdAddRecord"), QStringLiteral("&Add")};
    ui::CommandButton cmdEditRecord{this, QStringLiteral("cmdEditRecord"), QStringLiteral("&Edit")};
    ui::CommandButton cmdDeleteRecord{this, QStringLiteral("cmdDeleteRecord"), QStringLiteral("&Delete")};
    ui::CommandButton cmdFindRecord{this, QStringLiteral("cmdFindRecord"), QStringLiteral("&Find")};
    ui::CommandButton cmdListRecords{this, QStringLiteral("cmdListRecords"), QStringLiteral("List &Records")};
    ui::CommandButton cmdPrintList{this, QStringLiteral("cmdPrintList"), QStringLiteral("Print &List")};
    ui::CommandButton cmdPrint1099{this, QStringLiteral("cmdPrint1099"), QStringLiteral("&Print Form 1099")};
    ui::CommandButton cmdMagMediaPrep{this, QStringLiteral("cmdMagMediaPrep"),
                                      QStringLiteral("Electronic/Magnetic Media Preparation for selected  Payer(s)")};
    ui::CommandButton cmdSaveRecord{this, QStringLiteral("cmdSaveRecord"), QStringLiteral("&Save Record")};
    ui::CommandButton cmdClose{this, QStringLiteral("cmdClose"), QStringLiteral("&Close")};

    // ---- Event handlers ----
    void cmdZoom_Click();
    void cmdAddRecord_Click();
    void cmdEditRecord_Click();
    void cmdDeleteRecord_Click();
    void cmdFindRecord_Click();
    void cmdListRecords_Click();
    void cmdPrintList_Click();
    void cmdPrint1099_Click();
    void cmdMagMediaPrep_Click();
    void cmdSaveRecord_Click();
    void cmdClose_Click();


    // Whether the record set has a current payer (a row not deleted, or a
    // new one being added).
    bool hasCurrentPayer() const { return hasCurrentRecord(); }
    ui::DataControl& rowSource() override { return datPayers; }

    // The transmitter data of the filing section as the screen shows them.
    Transmitter shownTransmitter() const override;
    void focusEdit() override;

protected:
    // Save refuses a payer without a tax id type.
    bool checkFields() override;
    void afterSave(SaveResult r) override;
    void reportError(shell::Handler h, const VbError& e) override;
    // Delete asks for a current payer before it deletes.
    void deleteCurrentRow() override;
    void recordDeleted() override;
    void noRecordLeft() override;

private:
    void layOut();
    // After every change of state: a launcher whose screen is not part of
    // the program stays disabled, and so do Zoom, Find, List Records and the
    // launchers while there is no current payer.
    void updateCommands();
    void openScreen(const char* name);
};

// Makes the payer screen known by name ("frm1099PayersDE").
void registerPayerScreen();

}  // namespace tw::f1099
