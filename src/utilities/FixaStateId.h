#pragma once
// The state tax id repair screen: corrects one employer's StateId and the
// state line A id of its employees and W-2s that still carry the old one.
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/EntryFields.h"
#include "platform/ui/Form.h"

namespace tw::utilities {

class FixaStateId : public ui::Form {
    Q_OBJECT
public:
    FixaStateId();

    ui::Label Label1{this, QStringLiteral("Label1"), QStringLiteral("Employer No:")};
    ui::TextBox Text1{this, QStringLiteral("Text1")};
    ui::Label Label2{this, QStringLiteral("Label2"), QStringLiteral("Name:")};
    ui::TextBox Text2{this, QStringLiteral("Text2")};
    ui::Label Label3{this, QStringLiteral("Label3"), QStringLiteral("Tax  ID Type:")};
    ui::TextBox Text3{this, QStringLiteral("Text3")};
    ui::Label Label4{this, QStringLiteral("Label4"), QStringLiteral("Tax Id #:")};
    ui::TextBox Text4{this, QStringLiteral("Text4")};
    ui::Label Label5{this, QStringLiteral("Label5"), QStringLiteral("Kind of Employer")};
    ui::TextBox Text5{this, QStringLiteral("Text5")};
    ui::Label Label6{this, QStringLiteral("Label6"), QStringLiteral("State Id Number:")};
    ui::MaskedEdit mskStateId{this, QStringLiteral("mskStateId")};
    ui::Label Label8{this, QStringLiteral("Label8")};
    ui::Label Label9{this, QStringLiteral("Label9")};
    ui::Label Label10{this, QStringLiteral("Label10")};
    ui::Label Label11{this, QStringLiteral("Label11")};
    ui::DataControl Data1{this, QStringLiteral("Data1")};
    ui::CommandButton Command1{this, QStringLiteral("Command1"), QStringLiteral("&Edit")};
    ui::CommandButton Command2{this, QStringLiteral("Command2"), QStringLiteral("&Change State Id")};
    ui::CommandButton Command3{this, QStringLiteral("Command3"), QStringLiteral("Close / E&xit")};

    void Form_Load() override;
    void Form_CloseBox() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    bool editing() const { return editing_; }

private:
    void browse();
    bool hasEmployer();
    QString oldStateId_;
    bool editing_ = false;
};

}  // namespace tw::utilities
