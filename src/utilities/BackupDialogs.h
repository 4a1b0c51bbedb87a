#pragma once
// The backup dialogs (frmBUW2Dialog, frmBUDialog) and the restore dialogs
// (frmResW2Dialog, frmResDialog) of the two sides. Each pair are twins that
// differ only in the data of their Design.
#include "SideData.h"
#include "UtilityScreen.h"
#include "WholeTables.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <array>

namespace tw::utilities {

struct Place {
    int left, top, width, height;
};

class BackupDialog : public ui::Form {
    Q_OBJECT
public:
    struct Design {
        QString name, caption;
        const SideData* side;
        QString title;        // of the run's messages
        QString completion;   // the completion message after "Backup completed." and the folder
        QString label1;
        QString okTip, cancelTip, exitTip;
        bool exitUnloads;     // Exit unloads (W-2) or only hides (1099)
        QString menu;
        int width, height;
        // Label1, drvDrive1, Label2, lblDirName, Label3, OKButton, CancelButton, Command1
        std::array<Place, 8> places;
    };

    ui::Label Label1{this, QStringLiteral("Label1")};
    FolderChooser drvDrive1{this, QStringLiteral("drvDrive1"), QStringLiteral("Folder in which to save the backup")};
    ui::Label Label2{this, QStringLiteral("Label2"), QStringLiteral("The backup will be saved to the following destination:")};
    ui::Label lblDirName{this, QStringLiteral("lblDirName")};
    ui::Label Label3{this, QStringLiteral("Label3"),
                     QStringLiteral("(2)  Click on OK to start the backup. Or, click on Cancel to exit without performing a "
                                    "backup. Click on Exit to exit this screen.")};
    ui::CommandButton OKButton{this, QStringLiteral("OKButton"), QStringLiteral("&OK")};
    ui::CommandButton CancelButton{this, QStringLiteral("CancelButton"), QStringLiteral("&Cancel")};
    ui::CommandButton Command1{this, QStringLiteral("Command1"), QStringLiteral("E&xit")};

    void Form_Load() override;
    void Form_CloseBox() override { Command1_Click(); }
    void drvDrive1_Change() { showDestination(); }
    void OKButton_Click();
    void CancelButton_Click();
    void Command1_Click();

    // The folder a run started now would write into.
    QString backupFolder() const;

protected:
    explicit BackupDialog(Design d);

private:
    void showDestination();
    Design design_;
};

class frmBUW2Dialog : public BackupDialog {
    Q_OBJECT
public:
    frmBUW2Dialog();
};

class frmBUDialog : public BackupDialog {
    Q_OBJECT
public:
    frmBUDialog();
};

class RestoreDialog : public ui::Form {
    Q_OBJECT
public:
    struct Design {
        QString name, caption;
        const SideData* side;
        QString label1, selectMessage;
        QString menu;
        int width, height;
        // Label1, drvDrive, Label2, dirDirectory, Label3, lblDirName, Label4, OKButton, CancelButton, Command1
        std::array<Place, 10> places;
    };

    ui::Label Label1{this, QStringLiteral("Label1")};
    FolderChooser drvDrive{this, QStringLiteral("drvDrive"), QStringLiteral("Folder holding the backup")};
    ui::Label Label2{this, QStringLiteral("Label2"),
                     QStringLiteral("(2)  Double left click on the backup folder from which to restore the backup.")};
    BackupFolderList dirDirectory{this, QStringLiteral("dirDirectory"),
                                  [this](const QString& folder) { return holdsBackup(*design_.side, folder); }};
    ui::Label Label3{this, QStringLiteral("Label3"), QStringLiteral("The backup will be restored from the following location:")};
    ui::Label lblDirName{this, QStringLiteral("lblDirName")};
    ui::Label Label4{this, QStringLiteral("Label4"),
                     QStringLiteral("(3)  Click on OK to begin the restoration. Click on Cancel to cancel without restoring "
                                    "backed up data. Click on Exit to exit this screen.")};
    ui::CommandButton OKButton{this, QStringLiteral("OKButton"), QStringLiteral("&OK")};
    ui::CommandButton CancelButton{this, QStringLiteral("CancelButton"), QStringLiteral("&Cancel")};
    ui::CommandButton Command1{this, QStringLiteral("Command1"), QStringLiteral("E&xit")};

    void Form_Load() override;
    void Form_CloseBox() override { Command1_Click(); }
    void drvDrive_Change();
    void dirDirectory_Change();
    void OKButton_Click();
    void CancelButton_Click() { leave(); }
    void Command1_Click() { leave(); }

protected:
    explicit RestoreDialog(Design d);

private:
    void leave();
    Design design_;
};

class frmResW2Dialog : public RestoreDialog {
    Q_OBJECT
public:
    frmResW2Dialog();
};

class frmResDialog : public RestoreDialog {
    Q_OBJECT
public:
    frmResDialog();
};

// The message of the engine's invalid-path error in these screens.
extern const QString InvalidDriveMessage;

// Places a dialog's controls and gives it its fixed size.
void placeControls(ui::Form& f, const std::vector<ui::Control*>& controls, const Place* places, int width, int height);

}  // namespace tw::utilities
