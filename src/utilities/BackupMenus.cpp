#include "BackupMenus.h"
#include "platform/ui/Fonts.h"
#include "shell/ScreenNames.h"
#include "UtilityScreen.h"
#include "WholeTables.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "shell/ScreenColor.h"

namespace tw::utilities {

BackupMenuScreen::BackupMenuScreen(Design d) : ui::Form(d.name), design_(std::move(d)) {
    setCaption(design_.caption);
    useUtilityFont(*this);
    setBackColor(ui::color::DesignColor);
    setFixedBorder(true);
    setMovable(false);
}

void BackupMenuScreen::loadCounts() {
    try {
        const TableCounts n = countSideRows(*design_.side);
        const auto& w = design_.side->words;
        ui::MsgBox(QStringLiteral("There are %1 %2, %3 %4 and %5 %6 records in need of backing up.")
                       .arg(n[0]).arg(w[0]).arg(n[1]).arg(w[1]).arg(n[2]).arg(w[2]),
                   ui::mb::OKOnly, design_.caption);
    } catch (const VbError& e) {
        reportUnexpected(e);
    }
}

void BackupMenuScreen::openDialog(const QString& dialog) {
    showScreen(dialog);
    Hide();
}

void BackupMenuScreen::fitNotice(ui::Label& notice) {
    const int need = notice.heightForWidth(notice.width());
    const int grow = need - notice.height();
    if (grow <= 0) return;
    const int below = notice.y() + notice.height();
    for (QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c != &notice && !c->isWindow() && c->y() >= below) c->move(c->x(), c->y() + grow);
    notice.resize(notice.width(), need);
    setFixedBorder(false);  // the size is fixed again once it is set
    resize(width(), height() + grow);
}

void BackupMenuScreen::exitToMenu() {
    Unload();
    showScreen(design_.utilityMenu);
}

// ---- W-2 ----

frmBackup::frmBackup()
    : BackupMenuScreen({screens::frmBackup, QStringLiteral("Tarnwell W-2 Backup/Restore Utility"),
                        shell::W2ColorFile, &w2Side(), screens::frmBUW2Dialog, screens::frmResW2Dialog,
                        screens::frmW2UtilityMenu}) {
    Label1.setCaption(QStringLiteral(
        "The Tarnwell W-2 Backup/Restore Utility is intended for use with removable media, such as USB Flash Drive, an "
        "External Hard Drive, a ZIP Drive, or a Floppy  Drive A:. Backing up to removable media ensures that your data is "
        "stored in a safe  place and can be restored in the event of a hard drive failure. It is also possible to backup "
        "to a folder on your hard drive, C:. HOWEVER, it is recommended that you backup to removable media. It is also "
        "recommended that you backup frequently."));
    setBoxedLabel(Label1, true);
    Label1.Move(720, 240, 7575, 1215);
    Text1.setText(QStringLiteral("Please select one of the following:"));
    Text1.setBackColor(ui::color::DesignColor);
    Text1.setFrame(false);
    Text1.setReadOnly(true);
    Text1.setFont(ui::screenFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    Text1.Move(720, 1680, 3735, 285);
    // The box is as wide as its text, shown from the start.
    Text1.resize(std::max(Text1.width(), Text1.fontMetrics().horizontalAdvance(Text1.text()) + 12), Text1.height());
    Text1.setCursorPosition(0);
    Command1.setToolTipText(QStringLiteral("Backup all Employers, Employees, and Dollars "));
    Command2.setToolTipText(QStringLiteral("Restore all Employers, Employees, and Dollar amounts from Backup files."));
    Command3.setToolTipText(QStringLiteral("Exit from the Backup/Restore Utility and return to the Utility Menu"));
    Command1.Move(3240, 2280, 3495, 495);
    Command2.Move(3240, 3600, 3495, 495);
    Command3.Move(3240, 4920, 3495, 495);
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    setTabOrder(&Command1, &Command2);
    setTabOrder(&Command2, &Command3);
    resize(ui::Screen::twipsToPixelsX(9555), ui::Screen::twipsToPixelsY(7185));
    fitNotice(Label1);
    setFixedBorder(true);
}

void frmBackup::Form_Load() {
    centreOnScreen();
    // A colour file that cannot be read leaves the design colour.
    shell::applyScreenColor(*this, design_.colorFile, {&Text1});
    Command1.setFocus();
    loadCounts();
}

// ---- 1099 ----

frmBackup1099::frmBackup1099()
    : BackupMenuScreen({screens::frmBackup1099, QStringLiteral("Tarnwell 1099 Backup/Restore Utility"),
                        shell::ColorFile1099, &side1099(), screens::frmBUDialog, screens::frmResDialog,
                        screens::frm1099UtilityMenu}) {
    Label2.setCaption(QStringLiteral(
        "The Tarnwell 1099 Backup/Restore Utility is intended for use with removable media, such as a USB Flash Drive, a  "
        "Zip Drive, an External Hard Drive, or a Floppy Drive A:. Backing up to removable media ensures that your data is "
        "stored in a safe place and can be restored  in the event of a hard drive failure. It is also possible to backup "
        "to a directory on your local hard drive, C:. HOWEVER, it is recommended that you backup to removable media. It is "
        "also recommended that you backup frequently."));
    setBoxedLabel(Label2, true);
    Label2.Move(600, 120, 7215, 1335);
    Label1.Move(720, 1680, 4815, 255);
    cmdBackup.setToolTipText(QStringLiteral("Click to backup all Payers, Payees, and 1099 Dollar amounts."));
    cmdRestore.setToolTipText(QStringLiteral("Click to restore all Payers, Payees and 1099 Dollar amounts"));
    cmdClose.setToolTipText(QStringLiteral("Click to close this screen and return to the Tarnwell 1099 Utility Menu"));
    cmdBackup.Move(2280, 2160, 3735, 735);
    cmdRestore.Move(2280, 3360, 3735, 735);
    cmdClose.Move(2280, 4560, 3735, 735);
    cmdBackup.Click = [this] { cmdBackup_Click(); };
    cmdRestore.Click = [this] { cmdRestore_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    setTabOrder(&cmdBackup, &cmdRestore);
    setTabOrder(&cmdRestore, &cmdClose);
    resize(ui::Screen::twipsToPixelsX(8415), ui::Screen::twipsToPixelsY(6795));
    fitNotice(Label2);
    setFixedBorder(true);
}

void frmBackup1099::Form_Load() {
    centreOnScreen();
    shell::applyScreenColor(*this, design_.colorFile, {&Label1});
    cmdBackup.setFocus();
    loadCounts();
}

}  // namespace tw::utilities
