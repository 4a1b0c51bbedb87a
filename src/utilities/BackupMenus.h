#pragma once
// The backup and restore menus, frmBackup (W-2) and frmBackup1099 (1099):
// when loaded they tell how many rows of the side's three main tables a
// backup would copy; their buttons open the side's backup and restore
// dialogs or lead back to the utility menu.
#include "SideData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace tw::utilities {

class BackupMenuScreen : public ui::Form {
    Q_OBJECT
public:
    struct Design {
        QString name, caption, colorFile;
        const SideData* side;
        QString backupDialog, restoreDialog, utilityMenu;
    };

protected:
    BackupMenuScreen(Design d);
    // The count message, or the error message when the tables cannot be counted.
    void loadCounts();
    void openDialog(const QString& dialog);
    void exitToMenu();
    // A notice whose wrapped text is longer than its box grows to show it
    // all; the controls below it and the window grow down as far.
    void fitNotice(ui::Label& notice);
    Design design_;
};

class frmBackup : public BackupMenuScreen {
    Q_OBJECT
public:
    frmBackup();
    ui::Label Label1{this, QStringLiteral("Label1")};
    ui::TextBox Text1{this, QStringLiteral("Text1")};
    ui::CommandButton Command1{this, QStringLiteral("Command1"), QStringLiteral("&Backup ")};
    ui::CommandButton Command2{this, QStringLiteral("Command2"), QStringLiteral("&Restore")};
    ui::CommandButton Command3{this, QStringLiteral("Command3"), QStringLiteral("&Exit")};

    void Form_Load() override;
    void Form_CloseBox() override { Command3_Click(); }
    void Command1_Click() { openDialog(design_.backupDialog); }
    void Command2_Click() { openDialog(design_.restoreDialog); }
    void Command3_Click() { exitToMenu(); }
};

class frmBackup1099 : public BackupMenuScreen {
    Q_OBJECT
public:
    frmBackup1099();
    ui::Label Label2{this, QStringLiteral("Label2")};
    ui::Label Label1{this, QStringLiteral("Label1"), QStringLiteral("Please select one of the following or Exit:")};
    ui::CommandButton cmdBackup{this, QStringLiteral("cmdBackup"), QStringLiteral("&Backup")};
    ui::CommandButton cmdRestore{this, QStringLiteral("cmdRestore"), QStringLiteral("&Restore")};
    ui::CommandButton cmdClose{this, QStringLiteral("cmdClose"), QStringLiteral("&Exit")};

    void Form_Load() override;
    void Form_CloseBox() override { cmdClose_Click(); }
    void cmdBackup_Click() { openDialog(design_.backupDialog); }
    void cmdRestore_Click() { openDialog(design_.restoreDialog); }
    void cmdClose_Click() { exitToMenu(); }
};

}  // namespace tw::utilities
