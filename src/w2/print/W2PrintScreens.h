#pragma once
// The two W-2 print screens.
//
// frmPrintW2 prints the W-2 on the W-2 amount screen: Copy A, D or 1, or
// Copies 2, B and C. frmPrintAllW2 prints every W-2 of the employer on the
// employer screen, whose print-run setup gives its Data1 (the employees in
// name order) and Data2 (their W-2 rows by employee number) their record
// sources. Each print button is a print engine button; the routines are in
// W2PrintRuns.h, the condensed four-up copies and Form W-3 among them.
#include "platform/print/DMWin.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Form.h"
#include "w2/entry/CurrentRecords.h"
#include "w2/print/W2Layout.h"

namespace tw::w2 {

class frmPrintW2 : public ui::Form {
    Q_OBJECT
public:
    frmPrintW2();
    void Form_Load() override;

    print::DMWin DMWin4{this, QStringLiteral("DMWin4"), QStringLiteral("Print Form W-2 Federal Copy A")};
    print::DMWin DMWin1{this, QStringLiteral("DMWin1"), QStringLiteral("Employee's Copies B, 2 and C  - 4 Up format")};
    print::DMWin DMWin5{this, QStringLiteral("DMWin5"), QStringLiteral("Employee's Copies B, 2 and C - 2 Up Format")};
    print::DMWin DMWin2{this, QStringLiteral("DMWin2"), QStringLiteral("Employer's Copy D - 2 Up format")};
    print::DMWin DMWin3{this, QStringLiteral("DMWin3"),
                        QStringLiteral("State, City or Local Tax Dept - Copy 1 - 2 Up format")};
    print::DMWin DMWin6{this, QStringLiteral("DMWin6"), QStringLiteral("Print Form W-3  Transmittal Statement")};
    ui::CommandButton cmdClose{this, QStringLiteral("cmdClose"), QStringLiteral("&Close")};

    void DMWin4_Click();
    void DMWin1_Click();
    void DMWin5_Click();
    void DMWin2_Click();
    void DMWin3_Click();
    void DMWin6_Click();
    void cmdClose_Click();

    // Copy A (FormCopy 1; UseWMF 1 over the black-and-white picture, 0 data
    // only), Copy D (4) or Copy 1 (5) of the W-2 on screen. PrintLevel is
    // not read.
    void PrintEmployeeW2(short& FormCopy, short& PrintLevel, short& UseWMF);
};

class frmPrintAllW2 : public ui::Form, public EmployerPrintForm {
    Q_OBJECT
public:
    frmPrintAllW2();
    void Form_Load() override;
    void Form_Terminate() override { Unload(); }

    ui::DataControl Data1{this, QStringLiteral("Data1")};
    ui::DataControl Data2{this, QStringLiteral("Data2")};
    ui::DataControl& employeeRecords() override { return Data1; }
    ui::DataControl& w2Records() override { return Data2; }

    print::DMWin DMWin1{this, QStringLiteral("DMWin1"), QStringLiteral("Print Form W-2 - Federal Copy A ")};
    print::DMWin DMWin2{this, QStringLiteral("DMWin2"),
                        QStringLiteral("Print Employees'  Form W-2 - Copies B, C , 2  - 4 up Format")};
    print::DMWin DMWin6{this, QStringLiteral("DMWin6"),
                        QStringLiteral("Print Employees' Form W-2 - Copies B, C, 2 - 2 Up Format")};
    print::DMWin DMWin3{this, QStringLiteral("DMWin3"), QStringLiteral("Print Employer's Form W-2 - Copy D")};
    print::DMWin DMWin4{this, QStringLiteral("DMWin4"),
                        QStringLiteral("Print Form W-2 - Copy 1 - State, City or Local Tax Dept. ")};
    print::DMWin DMWin5{this, QStringLiteral("DMWin5"), QStringLiteral("Print Form W-3 - Transmittal Statement")};
    ui::CommandButton cmdSelectPrinter{this, QStringLiteral("cmdSelectPrinter"),
                                       QStringLiteral("Change the Selected Printer")};
    ui::CommandButton CommandClose{this, QStringLiteral("CommandClose"), QStringLiteral("&Close")};

    void DMWin1_Click();
    void DMWin2_Click();
    void DMWin6_Click();
    void DMWin3_Click();
    void DMWin4_Click();
    void DMWin5_Click();
    void cmdSelectPrinter_Click();
    void CommandClose_Click();

    // Copy A, D or 1 of every W-2 of the employer (codes as PrintEmployeeW2).
    void PrintW2(short& FormCopy, short& PrintLevel, short& UseWMF);
};

// The copy a FormCopy / UseWMF pair asks for.
W2Copy copyOfFormCopy(short formCopy, short useWmf);

// Makes both screens known by their names "frmPrintW2" and "frmPrintAllW2".
void registerW2PrintScreens();

}  // namespace tw::w2
