#pragma once
// The employer screen: the W-2 side's record screen over table Employers.
// Its current row is the current employer of the whole W-2 side; the
// employee and W-2 amount screens, the W-2 print screens, the listings and
// the W-3 read that row (the screen plays CurrentEmployer), and a few of the
// fields below through its accessors, when they need them.
// From here the user goes down to the employer's employees (Zoom), prints
// the employer listing, prepares the all-employee W-2 print run and opens
// W-2 electronic filing.
#include "CurrentRecords.h"
#include "shell/RecordScreen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/EntryFields.h"

class QMouseEvent;

namespace tw::w2 {

class frmEmployersDE : public shell::RecordScreen, public CurrentEmployer {
    Q_OBJECT
public:
    frmEmployersDE();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // ---- Data source: its current row is the current employer ----
    ui::DataControl datEmployers{this, QStringLiteral("datEmployers")};

    // ---- Labels ----
    ui::Label lblEmployerNo{this, QStringLiteral("lblEmployerNo"), QStringLiteral("Employer No:")};
    ui::Label lblEmployerName{this, QStringLiteral("lblEmployerName"), QStringLiteral("Name:")};
    ui::Label lblTaxIdType{this, QStringLiteral("lblTaxIdType"), QStringLiteral("Tax Id Type:")};
    ui::Label lblPyr_Taxid{this, QStringLiteral("lblPyr_Taxid"), QStringLiteral("ID #:")};
    ui::Label lblTypePayer{this, QStringLiteral("lblTypePayer"), QStringLiteral("Kind of Employer:")};
    ui::Label Label2{this, QStringLiteral("Label2"), QStringLiteral("US Address Y/N:")};
    ui::Label lblAddressLine1{this, QStringLiteral("lblAddressLine1"), QStringLiteral("Suite # or Attn:")};
    ui::Label lblAddressLine2{this, QStringLiteral("lblAddressLine2"), QStringLiteral("Street:")};
    ui::Label lblCity{this, QStringLiteral("lblCity"), QStringLiteral("City:")};
    ui::Label lblState{this, QStringLiteral("lblState"), QStringLiteral("State:")};
    ui::Label Label3{this, QStringLiteral("Label3"), QStringLiteral("Zip Code:")};
    ui::Label Label4{this, QStringLiteral("Label4"), QStringLiteral("-")};
    ui::Label lblStateId{this, QStringLiteral("lblStateId"), QStringLiteral("Employer's State Id #:")};
    ui::Label Label5{this, QStringLiteral("Label5"), QStringLiteral("Dis.Ins.Plan #:")};
    ui::Label Label6{this, QStringLiteral("Label6"), QStringLiteral("Fam.Lv.Plan #:")};
    ui::Label lblEstablishmentNo{this, QStringLiteral("lblEstablishmentNo"), QStringLiteral("Estab. No:")};
    ui::Label Label1{this, QStringLiteral("Label1"), QStringLiteral("The information below is used to fill out Form W-3:")};
    ui::Label lblContactName{this, QStringLiteral("lblContactName"), QStringLiteral("Name of Contact Person:")};
    ui::Label Label7{this, QStringLiteral("Label7"), QStringLiteral("Contact's Tel. No:")};
    ui::Label lblContactFaxNo{this, QStringLiteral("lblContactFaxNo"), QStringLiteral("Contact's Fax No:")};
    ui::Label lblEmailAddress{this, QStringLiteral("lblEmailAddress"), QStringLiteral("Contact's Email Address:")};
    ui::Label Label8{this, QStringLiteral("Label8"), QStringLiteral("Name of Signer:")};
    ui::Label Label9{this, QStringLiteral("Label9"), QStringLiteral("Signer's Title:")};

    // ---- The employer number (written by the counter for a new employer) ----
    ui::TextBox txtEmployerNo{this, QStringLiteral("txtEmployerNo")};

    // ---- Entry fields, in the order of the field-entry chain ----
    ui::MaskedEdit mskEmployerName1{this, QStringLiteral("mskEmployerName1")};
    ui::MaskedEdit mskEmployerName2{this, QStringLiteral("mskEmployerName2")};
    ui::MaskedEdit mskIdType{this, QStringLiteral("mskIdType")};
    ui::MaskedEdit mskPyr_Taxid{this, QStringLiteral("mskPyr_Taxid")};
    ui::MaskedEdit mskTypePayer{this, QStringLiteral("mskTypePayer")};
    ui::MaskedEdit mskCountry{this, QStringLiteral("mskCountry")};
    ui::MaskedEdit mskAddressLine{this, QStringLiteral("mskAddressLine")};
    ui::MaskedEdit mskAddress{this, QStringLiteral("mskAddress")};
    ui::MaskedEdit mskCity{this, QStringLiteral("mskCity")};
    ui::MaskedEdit mskState{this, QStringLiteral("mskState")};
    ui::MaskedEdit mskEmployerZip{this, QStringLiteral("mskEmployerZip")};
    ui::MaskedEdit mskEmployerZipCodeExt{this, QStringLiteral("mskEmployerZipCodeExt")};
    ui::MaskedEdit mskStateId{this, QStringLiteral("mskStateId")};
    ui::MaskedEdit mskDIPP_No{this, QStringLiteral("mskDIPP_No")};
    ui::MaskedEdit mskFLIPP_No{this, QStringLiteral("mskFLIPP_No")};
    ui::MaskedEdit mskEstabNo{this, QStringLiteral("mskEstabNo")};

    // The W-3 kind-of-employer boxes: a stored employer has exactly one ticked.
    ui::Frame Frame1{this, QStringLiteral("Frame1"), QStringLiteral("Type of Employer  -  Check only one")};
    ui::CheckBox Check3{this, QStringLiteral("Check3"), QStringLiteral("501c non-govt")};
    ui::CheckBox Check4{this, QStringLiteral("Check4"), QStringLiteral("State/Local non-501c")};
    ui::CheckBox Check5{this, QStringLiteral("Check5"), QStringLiteral("State/Local 501c")};
    ui::CheckBox Check6{this, QStringLiteral("Check6"), QStringLiteral("Federal govt")};
    ui::CheckBox Check7{this, QStringLiteral("Check7"), QStringLiteral("None apply")};

    ui::MaskedEdit mskContactName{this, QStringLiteral("mskContactName")};
    ui::MaskedEdit mskContactPhone{this, QStringLiteral("mskContactPhone")};
    ui::MaskedEdit mskContactFax{this, QStringLiteral("mskContactFax")};
    ui::MaskedEdit mskEMailAddress{this, QStringLiteral("mskEMailAddress")};
    ui::MaskedEdit mskNameOfSigner{this, QStringLiteral("mskNameOfSigner")};
    ui::MaskedEdit mskTitleOfSigner{this, QStringLiteral("mskTitleOfSigner")};
    ui::CheckBox Check1{this, QStringLiteral("Check1"), QStringLiteral("Check if boxes 13 and/or 14 are used on Form W-3")};
    ui::CheckBox Check2{this, QStringLiteral("Check2"),
                        QStringLiteral("Check if 941 and 3rd Party Sick Pay boxes apply on Form W-3 ")};

    // ---- The list of employers behind List Records ----
    ui::DataGrid VSFlexGrid1{this, QStringLiteral("VSFlexGrid1")};

    // ---- Record-command bar and launchers ----
    ui::CommandButton cmdAddRecord{this, QStringLiteral("cmdAddRecord"), QStringLiteral("&Add")};
    ui::CommandButton cmdEditRecord{this, QStringLiteral("cmdEditRecord"), QStringLiteral("&Edit ")};
    ui::CommandButton cmdSaveRecord{this, QStringLiteral("cmdSaveRecord"), QStringLiteral("&Save Record")};
    ui::CommandButton cmdDeleteRecord{this, QStringLiteral("cmdDeleteRecord"), QStringLiteral("&Delete")};
    ui::CommandButton cmdFind{this, QStringLiteral("cmdFind"), QStringLiteral("&Find ")};
    ui::CommandButton cmdListRecords{this, QStringLiteral("cmdListRecords"), QStringLiteral("List &Records")};
    ui::CommandButton cmdZoom{this, QStringLiteral("cmdZoom"), QStringLiteral("&Zoom")};
    ui::CommandButton cmdPrint{this, QStringLiteral("cmdPrint"), QStringLiteral("Print &List")};
    ui::CommandButton cmdPrintW2{this, QStringLiteral("cmdPrintW2"), QStringLiteral("Print Form &W-2")};
    ui::CommandButton Command1{this, QStringLiteral("Command1"),
                               QStringLiteral("Prepare Electronic Filing for selected Employer(s)")};
    ui::CommandButton cmdClose{this, QStringLiteral("cmdClose"), QStringLiteral("&Close")};

    // ---- Event handlers ----
    void cmdAddRecord_Click();
    void cmdEditRecord_Click();
    void cmdSaveRecord_Click();
    void cmdDeleteRecord_Click();
    void cmdFind_Click();
    void cmdListRecords_Click();
    void cmdZoom_Click();
    void cmdPrint_Click();
    void cmdPrintW2_Click();
    void Command1_Click();
    void cmdClose_Click();


    // Whether the record set has a current employer (a row not deleted, or
    // a new one being added).
    bool hasCurrentEmployer() const { return hasCurrentRecord(); }
    // The State field as it shows, unfilled positions as blanks and the
    // blanks at its end cut.
    QString shownState() const override;
    ui::DataControl& rowSource() override { return datEmployers; }
    // The employer listing opened by Print List has closed: Close, off
    // while it was open, can be used again.
    void listingClosed() { cmdClose.setEnabled(true); }

protected:
    bool checkFields() override;
    void newRowDefaults() override;
    void afterSave(SaveResult r) override;
    void reportError(shell::Handler h, const VbError& e) override;
    void recordDeleted() override;
    void noRecordLeft() override;
    void deleteFailed(const VbError& e) override;
    void fieldKeyPress(ui::Control& c, int& keyAscii) override;
    void fieldGotFocus(ui::Control& c) override;
    void fieldLostFocus(ui::Control& c) override;
    // The commands' focus moves are the program's own (programFocus); an
    // error reaches the command, which reports it.
    void focusOn(ui::Control& c) override { programFocus(c); }
    // A click on the screen's background unloads the screens below it.
    void mousePressEvent(QMouseEvent* e) override;

private:
    void layOut();
    // After every change of state: a launcher whose screen is not part of
    // the program stays disabled, and so do Zoom, Find and the print
    // launchers while there is no current employer.
    void updateCommands();
    // Moves the focus as the program's own step (not the user's leaving a
    // field), so that the fields' leaving rules do not run for it.
    void programFocus(ui::Control& c);
    // Sends the focus on from a field's leaving rule.
    void redirectFocus(ui::Control& to);
    bool inFieldChain(ui::Control* c) const;
    void unloadScreensBelow();
    void showUnexpected(const VbError& e, const QString& title);
    void taxIdTypeMessage();

    // The control the program is moving the focus to, while that move's
    // focus events are still to come.
    ui::Control* programTarget_ = nullptr;
    // The control a leaving rule sent the focus to, while that move's focus
    // events are still to come.
    ui::Control* redirect_ = nullptr;
};

// Makes the employer screen known by name ("frmEmployersDE").
void registerEmployerScreen();

}  // namespace tw::w2
