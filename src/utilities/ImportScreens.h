#pragma once
// The prior-year import screens, frmImportW2 and frmImport1099: last year's
// employers and employees (payers and payees) and counters replace this
// year's, from last year's program folder or a backup; the amount table is
// emptied. Twins that differ only in the data of their Design.
#include "BackupDialogs.h"
#include "SideData.h"
#include "UtilityScreen.h"
#include "WholeTables.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <QDir>

namespace tw::utilities {

// Last year's program folder, the import screens' default folder: the
// folder "Tarnwell 2021" beside this year's program folder.
QString PriorYearFolder();

class ImportScreen : public ui::Form {
    Q_OBJECT
public:
    struct Design {
        QString name, caption, colorFile;
        const SideData* side;
        QString title;  // of the run's messages
        QString label1, label5, label4, label3;
        QString menu;
        bool fixed;
        ui::VbColor label5Back;
        int width, height;
        // Label1, Label5, drvDrive, Label4, dirDirectory, Label3, lblDirName, Label2, cmdOK, cmdCancel, cmdExit
        std::array<Place, 11> places;
    };

    ui::Label Label1{this, QStringLiteral("Label1")};
    ui::Label Label5{this, QStringLiteral("Label5")};
    FolderChooser drvDrive{this, QStringLiteral("drvDrive"), QStringLiteral("Folder holding last year's data")};
    ui::Label Label4{this, QStringLiteral("Label4")};
    BackupFolderList dirDirectory{this, QStringLiteral("dirDirectory"),
                                  [this](const QString& folder) { return holdsPriorYearData(*design_.side, folder); }};
    ui::Label Label3{this, QStringLiteral("Label3")};
    ui::Label lblDirName{this, QStringLiteral("lblDirName")};
    ui::Label Label2{this, QStringLiteral("Label2"),
                     QStringLiteral("(3)   When you are ready to begin, click on the OK button. Otherwise, click on Cancel "
                                    "or Exit. After you have imported your prior year's data, click on Exit.")};
    ui::CommandButton cmdOK{this, QStringLiteral("cmdOK"), QStringLiteral("&OK")};
    ui::CommandButton cmdCancel{this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel")};
    ui::CommandButton cmdExit{this, QStringLiteral("cmdExit"), QStringLiteral("E&xit")};

    void Form_Load() override;
    void Form_CloseBox() override { cmdExit_Click(); }
    void drvDrive_Change();
    void dirDirectory_Change() { lblDirName.setCaption(QDir::toNativeSeparators(dirDirectory.Path())); }
    void cmdOK_Click();
    void cmdCancel_Click() { leave(); }
    void cmdExit_Click() { leave(); }

protected:
    explicit ImportScreen(Design d);

private:
    void leave();
    Design design_;
};

class frmImportW2 : public ImportScreen {
    Q_OBJECT
public:
    frmImportW2();
};

class frmImport1099 : public ImportScreen {
    Q_OBJECT
public:
    frmImport1099();
};

}  // namespace tw::utilities
