#pragma once
// The employee screen: the record screen over the employees of the current
// employer (the employer screen's Zoom limits it to them: the screen is its
// ZoomTarget). Its current row is the current employee, which the W-2 amount
// screen and the W-2 print screens read (the screen plays CurrentEmployee),
// with the box 13 marks as shown (shownBox13). Each employee keeps
// its name, Social Security number, a US or a foreign address, the box 13
// marks and the defaults of the two state lines of its W-2s. Zoom goes down
// to the employee's W-2 amount records, "Verification Reports" opens the
// employee reports over this screen and Close returns to the employer screen.
#include "CurrentRecords.h"
#include "shell/RecordScreen.h"
#include "w2/W2Rows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/EntryFields.h"

class QMouseEvent;

namespace tw::w2 {

class frmEmployeesDE : public shell::RecordScreen, public CurrentEmployee, public shell::ZoomTarget {
    Q_OBJECT
public:
    frmEmployeesDE();

    void Form_Load() override;

    // ---- Data sources ----
    // Its current row is the current employee; everything below is bound to it.
    ui::DataControl datEmployees{this, QStringLiteral("datEmployees")};
    // The rows of the state and country pick lists.
    ui::DataControl datState{this, QStringLiteral("datState")};
    ui::DataControl datCountry{this, QStringLiteral("datCountry")};

    // ---- Labels ----
    ui::Label Label1{this, QStringLiteral("Label1"), QStringLiteral("Employer:")};
    ui::Label Label2{this, QStringLiteral("Label2"), QStringLiteral("Tax ID No:")};
    ui::Label Label3{this, QStringLiteral("Label3"), QStringLiteral("Employee:")};
    ui::Label Label4{this, QStringLiteral("Label4"), QStringLiteral("First name    ")};
    ui::Label Label5{this, QStringLiteral("Label5"), QStringLiteral("Middle name or initial")};
    ui::Label Label6{this, QStringLiteral("Label6"), QStringLiteral("Last name")};
    ui::Label Label7{this, QStringLiteral("Label7"), QStringLiteral("Jr, etc.")};
    ui::Label Label8{this, QStringLiteral("Label8"), QStringLiteral("Soc. Sec. No.")};
    ui::Label Label9{this, QStringLiteral("Label9"), QStringLiteral("Dept. No.")};
    ui::Label Label10{this, QStringLiteral("Label10"), QStringLiteral("Ste./Apt #:")};
    ui::Label Label11{this, QStringLiteral("Label11"), QStringLiteral("Street:")};
    ui::Label Label12{this, QStringLiteral("Label12"), QStringLiteral("City:")};
    ui::Label Label13{this, QStringLiteral("Label13"), QStringLiteral("State:")};
    ui::Label Label14{this, QStringLiteral("Label14"), QStringLiteral("Zip:")};
    ui::Label Label15{this, QStringLiteral("Label15"), QStringLiteral("  -  ")};
    ui::Label Label16{this, QStringLiteral("Label16"), QStringLiteral("Foreign State/Province")};
    ui::Label Label17{this, QStringLiteral("Label17"), QStringLiteral("Foreign Postal Code")};
    ui::Label Label18{this, QStringLiteral("Label18"), QStringLiteral("Foreign country")};
    ui::Label Label19{this, QStringLiteral("Label19"), QStringLiteral("Box 13:")};
    ui::Label Label20{this, QStringLiteral("Label20"), QStringLiteral("Box 15  State         Employer ID no.")};
    ui::Label Label21{this, QStringLiteral("Label21"), QStringLiteral("Box 20 Locality Name")};
    ui::Label Label22{this, QStringLiteral("Label22"), QStringLiteral("(A)")};
    ui::Label Label23{this, QStringLiteral("Label23"), QStringLiteral("(B)")};

    // ---- Header: the current employer, display only ----
    ui::TextBox txtEmployerName{this, QStringLiteral("txtEmployerName")};
    ui::TextBox txtEmployerTaxID{this, QStringLiteral("txtEmployerTaxID")};

    // ---- Hidden key boxes ----
    // The owning employer's number (put in by Add) and the employee's own
    // number (written by the counter when a new employee is saved).
    ui::TextBox txtEmployerNo{this, QStringLiteral("txtEmployerNo")};
    ui::TextBox txtEmployeeNo{this, QStringLiteral("txtEmployeeNo")};

    // ---- Entry fields, in the order of the field-entry chain ----
    ui::MaskedEdit MaskEdBox1{this, QStringLiteral("MaskEdBox1")};    // FirstName
    ui::MaskedEdit MaskEdBox2{this, QStringLiteral("MaskEdBox2")};    // MiddleName
    ui::MaskedEdit mskLastName{this, QStringLiteral("mskLastName")};  // LastName
    ui::MaskedEdit MaskEdBox8{this, QStringLiteral("MaskEdBox8")};    // Suffix
    ui::MaskedEdit mskSSN{this, QStringLiteral("mskSSN")};            // SSN
    ui::CheckBox Check1{this, QStringLiteral("Check1"),
                        QStringLiteral("Check this box if employee has a US Address. If foreign address, leave blank.")};
    ui::MaskedEdit MaskEdBox18{this, QStringLiteral("MaskEdBox18")};  // DepartmentNo
    ui::MaskedEdit MaskEdBox3{this, QStringLiteral("MaskEdBox3")};    // AddressLine1
    ui::MaskedEdit MaskEdBox4{this, QStringLiteral("MaskEdBox4")};    // AddressLine2
    ui::MaskedEdit MaskEdBox5{this, QStringLiteral("MaskEdBox5")};    // City
    ui::ComboBox CSComboBox2{this, QStringLiteral("CSComboBox2")};    // State
    ui::MaskedEdit MaskEdBox6{this, QStringLiteral("MaskEdBox6")};    // ZipCode
    ui::MaskedEdit MaskEdBox7{this, QStringLiteral("MaskEdBox7")};    // ZipCodeExtension
    ui::MaskedEdit MaskEdBox10{this, QStringLiteral("MaskEdBox10")};  // ForeignState
    ui::MaskedEdit MaskEdBox11{this, QStringLiteral("MaskEdBox11")};  // ForeignPostalCode
    ui::ComboBox CSComboBox1{this, QStringLiteral("CSComboBox1")};    // ForeignCountryCode
    ui::CheckBox Check2{this, QStringLiteral("Check2"), QStringLiteral("Statutory Employee")};    // StatEmp
    ui::CheckBox Check4{this, QStringLiteral("Check4"), QStringLiteral("Retirement Plan")};       // PenPlan
    ui::CheckBox Check5{this, QStringLiteral("Check5"), QStringLiteral("Third Party Sick Pay")};  // LegalRep
    ui::MaskedEdit MaskEdBox12{this, QStringLiteral("MaskEdBox12")};  // the W-2 column of box 15, line A
    ui::MaskedEdit MaskEdBox13{this, QStringLiteral("MaskEdBox13")};  // Box16A_STID
    ui::MaskedEdit MaskEdBox14{this, QStringLiteral("MaskEdBox14")};  // box 20, line A
    ui::MaskedEdit MaskEdBox15{this, QStringLiteral("MaskEdBox15")};  // Box16BState
    ui::MaskedEdit MaskEdBox16{this, QStringLiteral("MaskEdBox16")};  // Box16B_STID
    ui::MaskedEdit MaskEdBox17{this, QStringLiteral("MaskEdBox17")};  // box 20, line B

    // ---- The list of employees behind List Records ----
    ui::DataGrid VSFlexGrid1{this, QStringLiteral("VSFlexGrid1")};

    // ---- Record-command bar, left to right ----
    ui::CommandButton cmdZoom{this, QStringLiteral("cmdZoom"), QStringLiteral("&Zoom")};
    ui::CommandButton Command1{this, QStringLiteral("Command1"), QStringLiteral("List &Records")};
    ui::CommandButton cmdAddNew{this, QStringLiteral("cmdAddNew"), QStringLiteral("&Add ")};
    ui::CommandButton cmdDeleteRecord{this, QStringLiteral("cmdDeleteRecord"), QStringLiteral("&Delete")};
    ui::CommandButton cmdEditRecord{this, QStringLiteral("cmdEditRecord"), QStringLiteral("&Edit ")};
    ui::CommandButton cmdFind{this, QStringLiteral("cmdFind"), QStringLiteral("&Find ")};
    ui::CommandButton cmdPrintEmployees{this, QStringLiteral("cmdPrintEmployees"), QStringLiteral("&Verification Reports")};
    ui::CommandButton cmdSaveRecord{this, QStringLiteral("cmdSaveRecord"), QStringLiteral("&Save ")};
    ui::CommandButton cmdClose{this, QStringLiteral("cmdClose"), QStringLiteral("&Close")};

    // ---- Event handlers ----
    void cmdAddNew_Click();
    void cmdEditRecord_Click();
    void cmdSaveRecord_Click();
    void cmdDeleteRecord_Click();
    void cmdFind_Click();
    void Command1_Click();
    void cmdPrintEmployees_Click();
    void cmdZoom_Click();
    void cmdClose_Click();
    void Check1_Click();
    void datEmployees_Reposition();
    // A click on the screen's background.
    void Form_Click();


    // Whether the record set has a current employee (a stored row).
    bool hasCurrentEmployee() const { return hasStoredCurrentRecord(); }
    // The current employer's name as the header shows it.
    QString headerEmployerName() const { return txtEmployerName.Text(); }
    // Puts the box 13 marks as the check boxes show them into `employee`.
    void shownBox13(EmployeeRow& employee) const override {
        employee.statutory = Check2.Value() == 1;
        employee.retirementPlan = Check4.Value() == 1;
        employee.thirdPartySickPay = Check5.Value() == 1;
    }

    // ---- What the neighbouring screens read and set ----
    ui::DataControl& rowSource() override { return datEmployees; }
    ui::DataControl& zoomRecords() override { return datEmployees; }
    // Zoom found no employee: only Add and Close (and List Records), no
    // field until Add, the focus on Add.
    void zoomedWithoutRecords() override;

protected:
    void newRowDefaults() override;
    bool checkFields() override;
    void afterSave(SaveResult r) override;
    void reportError(shell::Handler h, const VbError& e) override;
    void fieldKeyPress(ui::Control& c, int& keyAscii) override;
    void fieldGotFocus(ui::Control& c) override;
    void fieldLostFocus(ui::Control& c) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void placeList() override;
    // The database deletes the employee's W-2 amount records with it.
    void deleteCurrentRow() override;

private:
    void layOut();
    void fillHeader();
    // Enables the US or the foreign address fields by the value of Check1.
    void applyAddressSwitch();
    // After every change of state: the empty state while the record set has
    // no row, launchers of screens that are not part of the program
    // disabled, and the list not to be chosen from while a row is pending.
    void updateCommands();
    void showUnexpected(const QString& prefix, const VbError& e, const QString& title = QString());
    void cautionBlankSsn();

    // The owner and state line A defaults of the row being added.
    Value newEmployerNo_;
    QString newState_, newStateId_;
    // Enter in the SSN field gives the caution itself; its leaving must not.
    bool ssnLeftByEnter_ = false;
    // The number of the error that ended the last Save.
    int lastSaveError_ = 0;
};

// Makes the employee screen known by name ("frmEmployeesDE").
void registerEmployeeScreen();

}  // namespace tw::w2
