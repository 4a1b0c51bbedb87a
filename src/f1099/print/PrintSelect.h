#pragma once
// The print selection frm1099PrintSelect: for the current payer, one button
// for each of the fourteen form types, each running the print-run setup of
// its type (PrintRunSetup.h); the printer choice; Close, back to the payer
// screen.
#include "PrintRunSetup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "shell/ScreenRoles.h"

namespace tw::f1099 {

class frm1099PrintSelect : public ui::Form, public shell::ClosedOver {
    Q_OBJECT
public:
    frm1099PrintSelect();
    void Form_Load() override;

    ui::Label Label1{this, QStringLiteral("Label1"), QStringLiteral("Select the type of 1099 to print:")};
    ui::CommandButton cmdClose{this, QStringLiteral("cmdClose"), QStringLiteral("&Close")};
    // One button a form type (all but Command9): the registry gives each its
    // form type, and the form type's print configuration its texts and place.
    ui::CommandButton Command1{this, QStringLiteral("Command1")};
    ui::CommandButton Command2{this, QStringLiteral("Command2")};
    ui::CommandButton Command3{this, QStringLiteral("Command3")};
    ui::CommandButton Command4{this, QStringLiteral("Command4")};
    ui::CommandButton Command5{this, QStringLiteral("Command5")};
    ui::CommandButton Command6{this, QStringLiteral("Command6")};
    ui::CommandButton Command7{this, QStringLiteral("Command7")};
    ui::CommandButton Command8{this, QStringLiteral("Command8")};
    ui::CommandButton Command9{this, QStringLiteral("Command9"), QStringLiteral("Change Selected Printer")};
    ui::CommandButton Command10{this, QStringLiteral("Command10")};
    ui::CommandButton Command11{this, QStringLiteral("Command11")};
    ui::CommandButton Command12{this, QStringLiteral("Command12")};
    ui::CommandButton Command13{this, QStringLiteral("Command13")};
    ui::CommandButton Command14{this, QStringLiteral("Command14")};
    ui::CommandButton Command15{this, QStringLiteral("Command15")};

    // A form-type button: the print-run setup of its type.
    SetupResult formType_Click(const PrintFormType& type);
    void Command9_Click();
    void cmdClose_Click();

    // The button of a form type.
    ui::CommandButton& button(const PrintFormType& type);
    // The form type button Command<number>; std::logic_error for a number no
    // form type button has.
    ui::CommandButton& formButton(int number);

protected:
    ui::CommandButton& closeCommand() override { return cmdClose; }
};

// Makes the print selection and the two listing screens known by name.
void registerPrintSelectionScreens();

}  // namespace tw::f1099
