#pragma once
// The start-up screen, the two main menus and the two utility menus.
//
// A menu is a column of command buttons under the label "Please select one
// of the following:"; each button opens another screen by name. A button
// whose screen is not part of the program yet shows disabled.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "shell/ScreenNames.h"

#include <QMenu>
#include <functional>
#include <vector>

namespace tw::shell {

class frmStartup : public ui::Form {
    Q_OBJECT
public:
    frmStartup();
    void Form_Load() override;
    void Form_CloseBox() override { mnuExit_Click(); }

    ui::Label lblProduct{this, QStringLiteral("lblProduct"), QStringLiteral("Tarnwell 1099/W-2")};
    ui::Label lblPrompt{this, QStringLiteral("lblPrompt"), QStringLiteral("Click on File. Select an application, or Exit.")};
    QAction* mnuFormW2 = nullptr;
    QAction* mnuForm1099 = nullptr;
    QAction* mnuExit = nullptr;

    void mnuFormW2_Click();
    void mnuForm1099_Click();
    void mnuExit_Click();
};

// What a menu shows and does: built once, each menu gives its own rows.
class MenuScreen : public ui::Form {
    Q_OBJECT
public:
    struct Row {
        const char* name;
        const char* caption;
        const char* toolTip;
        std::function<void()> run;
        QString opens;  // the screen the command opens, when it must exist
    };
    MenuScreen(const QString& name, const QString& caption, const QString& colorFile);

    ui::Label Label1{this, QStringLiteral("Label1"), QStringLiteral("Please select one of the following:")};
    ui::CommandButton* button(const QString& name) const;
    void Form_CloseBox() override;

protected:
    void addRows(const std::vector<Row>& rows);
    // Hand-over: show the screen named, then hide this menu.
    void openAndHide(const QString& screen);
    // Show the screen named over this menu, which stays visible.
    void openOver(const QString& screen);
    QString colorFile_;
    std::vector<ui::CommandButton*> buttons_;
    QString exitButton_;
};

class frmW2MainScreen : public MenuScreen {
    Q_OBJECT
public:
    frmW2MainScreen();
    void Form_Load() override;
    void Command1_Click() { openAndHide(screens::frmEmployersDE); }
    void cmdUtility_Click();
    void cmdExit_Click();
};

class frm1099MainScreen : public MenuScreen {
    Q_OBJECT
public:
    frm1099MainScreen();
    void Form_Load() override;
    void Command1_Click() { openAndHide(screens::frm1099PayersDE); }
    void Command2_Click();
    void cmdExit_Click();
};

class frmW2UtilityMenu : public MenuScreen {
    Q_OBJECT
public:
    frmW2UtilityMenu();
    void Form_Load() override;
    void Command4_Click();
};

class frm1099UtilityMenu : public MenuScreen {
    Q_OBJECT
public:
    frm1099UtilityMenu();
    void Form_Load() override;
    void command4_Click();
};

// The backup reminder of a main menu's Exit: true when the user wants to
// back up now (then the side's utility menu follows), false to leave.
bool askBackupReminder(const QString& side);

// Registers every shell screen by name so menus and other screens can open it.
void registerShellScreens();

}  // namespace tw::shell
