#pragma once
// The colour screens: each side's screen colour is chosen here in the system
// colour dialog, shown at once on the colour screen, and saved to the side's
// setting file in the current folder ("FormColorW2.txt" by frmColorW2,
// "FormColor.txt" by frmCommon). Besides them only the preparing of a program
// folder writes the settings, in the screens' teal where they are not there yet.
//
// Both screens share one pattern: a sample text (Label1), instructions
// (Label2: on the W-2 screen in view throughout, on the 1099 screen while the
// colour dialog is open, which opens beside them), a prompt (Label3), and the
// commands Select (Command1), Save (cmdSave) and Close (cmdClose). They differ
// in their texts, fonts, positions and in which labels each step paints, which
// each screen states in its ColorScreen::Design.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <QString>
#include <vector>

namespace tw::shell {

class ColorScreen : public ui::Form {
    Q_OBJECT
public:
    ui::Label Label1{this, QStringLiteral("Label1"), QStringLiteral("This is sample text on the background color.")};
    ui::Label Label2{this, QStringLiteral("Label2")};
    ui::Label Label3{this, QStringLiteral("Label3")};
    ui::CommandButton Command1{this, QStringLiteral("Command1")};
    ui::CommandButton cmdSave{this, QStringLiteral("cmdSave"), QStringLiteral("&Save new color")};
    ui::CommandButton cmdClose{this, QStringLiteral("cmdClose"), QStringLiteral("&Close")};

    // The colour held by the screen's colour dialog: 0 when the screen loads,
    // then the colour last chosen; a cancelled dialog leaves it as it was.
    ui::VbColor chosenColor() const { return chosenColor_; }
    // The colour the dialog opens on: the colour last chosen, and before
    // any choice the colour the side's screens have (their setting, or
    // their design colour where the setting cannot be read).
    ui::VbColor chartStartColor() const { return chosenColor_ != 0 ? chosenColor_ : screensColor_; }

    void Form_Load() override;
    // The close box does what Close does.
    void Form_CloseBox() override { cmdClose_Click(); }

    void Command1_Click();
    void cmdSave_Click();
    void cmdClose_Click();

protected:
    using LabelMember = ui::Label ColorScreen::*;
    struct FontSpec {
        double points;
        bool bold;
    };
    // What one colour screen states about itself.
    struct Design {
        QString name;
        QString caption;
        QString colorFile;
        QString utilityMenu;  // shown again after Save (Yes) and Close
        QString label2Text;
        FontSpec label2Font;
        QString label3Text;
        FontSpec label3Font;
        ui::VbColor label1Back;  // until the setting paints it
        ui::VbColor label3Back;
        QString command1Caption;
        QString command1Tip;
        QString saveTip;
        QString closeTip;
        bool command1IsDefault;
        double command1Left;  // fraction of the screen's width
        // The labels painted with the setting at load, and with the chosen
        // colour after the dialog (the screen itself always is).
        std::vector<LabelMember> paintedAtLoad;
        std::vector<LabelMember> paintedAfterChoice;
        // Whether the prompt hides while the colour dialog is open.
        bool promptHidesWhileChoosing;
        // Whether loading with a setting gives Select and Close the button
        // face colour again and makes the three commands visible.
        bool buttonsToFaceAtLoad;
        // Whether the instructions stand above the sample text from the
        // load on, to be read while the colour is chosen and saved, rather
        // than in its place while the dialog is open.
        bool instructionsStay;
    };

    explicit ColorScreen(Design design);

private:
    void placeControls();
    // Where the instructions stand on the screen, as far as their text goes.
    QRect instructionsOnScreen() const;
    void paint(ui::VbColor c, const std::vector<LabelMember>& labels);
    void showUtilityMenu();

    Design design_;
    ui::VbColor chosenColor_ = 0;
    ui::VbColor screensColor_ = ui::color::DesignColor;  // the side's setting as read at load
};

// The W-2 side's colour screen; writes "FormColorW2.txt".
class frmColorW2 : public ColorScreen {
    Q_OBJECT
public:
    frmColorW2();
};

// The 1099 side's colour screen; writes "FormColor.txt".
class frmCommon : public ColorScreen {
    Q_OBJECT
public:
    frmCommon();
};

}  // namespace tw::shell
