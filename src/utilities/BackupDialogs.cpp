/*
 * Runs the dialogues that back up one side's data into a dated folder and restore it from a chosen
 * folder. BackupDialog and RestoreDialog hold all behaviour; the four classes built on them supply
 * only a Design: texts, side, menu screen and control positions. A backup readies its folder, asks
 * before replacing an earlier file, writes the data and then the marker naming that folder. The
 * restore dialogue reads the marker on loading to preselect the folder, and its OK hands the
 * backup file to restoreBackup. Errors from these steps arrive as VbError and are turned into
 * messages here, so the dialogue stays open for another try.
 */
#include "BackupDialogs.h"
#include "shell/ScreenNames.h"
#include "WholeTables.h"
#include "platform/core/DiskFull.h"
#include "platform/core/Paths.h"
#include "platform/core/WorkingFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Screen.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace tw::utilities {

// Shared by both directions: shown when a file stands in the backup folder's place, and when
// writing or restoring raises InvalidPath.
const QString InvalidDriveMessage = QStringLiteral(
    "The drive specified is not a valid drive. Please specify a removable drive, such as floppy drive A: or a removable "
    "Zip Drive. Remember to enter the drive letter followed by a colon, for example  A:  ");

namespace {

// Looks at the first two characters only, in either case: "A:/W2" and "a:" qualify, "/media/a:"
// does not. The answer chooses the wording of a prompt and nothing else.
bool onDriveA(const QString& path) { return path.startsWith(QStringLiteral("a:"), Qt::CaseInsensitive); }

// For texts the user sees; the paths handed to file functions keep Qt's forward slashes.
QString native(const QString& p) { return QDir::toNativeSeparators(p); }

// Whether a folder holds an ordinary file (not a folder, not hidden).
bool holdsFiles(const QString& folder) { return !QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty(); }

// The dated folder of a backup made ready, every message of the way shown:
// the medium asked for, a link at the folder refused, an earlier backup's
// folder named, a missing folder made when the user wants it (a failure
// told in the program's words), a file in its place refused. False when the
// backup is not to go on.
bool backupFolderReady(const QString& folder, const QString& title) {
    // The prompt comes before the first look at the folder, so that the checks below see the
    // medium the user has just put in.
    if (onDriveA(folder))
        ui::MsgBox(QStringLiteral("Place a formatted, blank diskette in Drive A: and then click on OK."), ui::mb::OKOnly, title);
    else
        ui::MsgBox(QStringLiteral("When the selected drive is ready for use, Click on OK to continue."), ui::mb::OKOnly, title);

    const QFileInfo info(folder);
    // Tested ahead of the other cases because QFileInfo follows links: a link to a folder would
    // pass as a folder, and a link to nothing as a missing one that may be made.
    if (isLink(folder)) {
        // The dated folder is the backup's own; a link there leads elsewhere.
        ui::MsgBox(linkRefused(folder, QStringLiteral("the backup")).description() + QStringLiteral(" Nothing was backed up."),
                   ui::mb::OKOnly, title);
        return false;
    }
    // An existing folder without ordinary files matches none of these branches and goes through to
    // the final return without a message.
    if (info.isDir() && holdsFiles(folder)) {
        ui::MsgBox(QStringLiteral("The subdirectory ") + native(folder) + QStringLiteral("  has been found."));
    } else if (!info.exists()) {
        if (ui::MsgBox(QStringLiteral("Cannot find the directory ") + native(folder) +
                           QStringLiteral(". Do you want to create it now and backup your data?"),
                       ui::mb::YesNo, title) != ui::mb::Yes)
            return false;
        // mkdir makes one level only, so the parent must exist already; if it does not, the call
        // fails and the message names the parent. The mode 0777 is reduced by the process's umask.
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0) {
            // Saved at once, since the Qt and file calls that follow may overwrite errno.
            const int why = errno;
            const QString parent = QFileInfo(folder).absolutePath();
            if (isNoRoom(why))
                reportUnexpected(diskFullError(parent, QStringLiteral("the folder %1 could not be made").arg(native(folder))),
                                 title, QStringLiteral("Nothing was backed up."));
            else
                ui::MsgBox(QStringLiteral("The folder %1 could not be made in %2: %3. Nothing was backed up.")
                               .arg(native(folder), native(parent), cannotWriteReason(why)),
                           ui::mb::OKOnly, title);
            return false;
        }
    } else if (!info.isDir()) {
        // A file stands where the folder should be.
        if (ui::MsgBox(QStringLiteral("Cannot find the subdirectory ") + native(folder) +
                           QStringLiteral(" Do you want to create it now?"),
                       ui::mb::YesNo, title) != ui::mb::Yes) {
            ui::MsgBox(QStringLiteral("Aborting backup. Please remember to backup in the future."), ui::mb::OKOnly, title);
            return false;
        }
        // Saying Yes cannot help here, because no folder can be made under a name that a file
        // holds; both answers end the backup.
        ui::MsgBox(InvalidDriveMessage, ui::mb::OKOnly, title);
        return false;
    }
    return true;
}

}  // namespace

// Positions and window size are in twips. places is read in step with controls and must hold at
// least as many entries, in the same order; the loop has no other check. Fonts, captions and word
// wrap must be set before the call, because the label widths are measured from them and labels
// that already wrap keep their designed size.
void placeControls(ui::Form& f, const std::vector<ui::Control*>& controls, const Place* places, int width, int height) {
    for (size_t i = 0; i < controls.size(); ++i) {
        controls[i]->Move(places[i].left, places[i].top, places[i].width, places[i].height);
        // A one-line label is as wide as its text needs, within the window;
        // a text wider than that takes a second line.
        if (auto* l = dynamic_cast<ui::Label*>(controls[i]); l && !l->wordWrap() && l->frameShape() == QFrame::NoFrame) {
            // In pixels, with 8 kept free at the window's right edge. In a window 405 wide with
            // the label at 16, room is 381: a text 360 wide needs 368 and stays on one line, one
            // 380 wide needs 388 and wraps.
            const int room = ui::Screen::twipsToPixelsX(width) - l->x() - 8;
            const int needed = l->fontMetrics().horizontalAdvance(l->text()) + 8;
            if (needed <= room) {
                // The label only ever grows: a short text keeps the designed width.
                l->resize(std::max(l->width(), needed), l->height());
            } else {
                // Wrapping is switched on first, because heightForWidth counts further lines only
                // for a label that wraps.
                l->setWordWrap(true);
                l->resize(room, std::max(l->height(), l->heightForWidth(room)));
            }
        }
    }
    f.resize(ui::Screen::twipsToPixelsX(width), ui::Screen::twipsToPixelsY(height));
    f.setFixedBorder(true);
}

// ---- Backup ----

BackupDialog::BackupDialog(Design d) : ui::Form(d.name), design_(std::move(d)) {
    // The base class took d.name before d was moved into design_; from here on only design_ may be
    // read.
    setCaption(design_.caption);
    useUtilityFont(*this);
    setBackColor(ui::color::SysButtonFace);
    Label1.setCaption(design_.label1);
    // Must come before placeControls, which would otherwise widen these labels as one-line texts.
    for (ui::Label* l : {&Label1, &Label3}) l->setWordWrap(true);
    setBoxedLabel(lblDirName, false);
    lblDirName.setToolTipText(QStringLiteral("Your data will be backed up to the drive and folder shown."));
    OKButton.setToolTipText(design_.okTip);
    CancelButton.setToolTipText(design_.cancelTip);
    Command1.setToolTipText(design_.exitTip);
    // The order of this list is the order of the eight rows in each Design's places; moving a
    // control here means moving its row in both backup designs.
    placeControls(*this, {&Label1, &drvDrive1, &Label2, &lblDirName, &Label3, &OKButton, &CancelButton, &Command1},
                  design_.places.data(), design_.width, design_.height);
    drvDrive1.Change = [this] { drvDrive1_Change(); };
    OKButton.Click = [this] { OKButton_Click(); };
    CancelButton.Click = [this] { CancelButton_Click(); };
    Command1.Click = [this] { Command1_Click(); };
}

void BackupDialog::Form_Load() {
    centreOnScreen();
    drvDrive1.setPath(QDir::currentPath());
    // Called directly, so that the label is right whether or not setting the path fired the
    // drive's Change.
    showDestination();
    // The dialogue opens with the focus on the first step, the folder's "...".
    drvDrive1.setFocus(Qt::OtherFocusReason);
}

// Nothing is stored: each call joins the drive control's present path with the side's folder name
// for today, so the label and OK follow one rule.
QString BackupDialog::backupFolder() const {
    return joinFolder(drvDrive1.Path(), backupFolderName(*design_.side, QDate::currentDate()));
}

// The label is display only; OK works out the folder again instead of reading it back.
void BackupDialog::showDestination() { lblDirName.setCaption(native(backupFolder())); }

void BackupDialog::OKButton_Click() {
    const QString& title = design_.title;
    // Computed afresh: the date may have changed since the dialog opened.
    const QString folder = backupFolder();
    // Serves the question about overwriting; writeBackup itself is given the folder.
    const QString database = joinFolder(folder, design_.side->backupFile);

    if (!backupFolderReady(folder, title)) return;

    // Kept in a flag because it is needed twice: for the question here and, if writing fails, to
    // tell the user that the earlier backup is still there.
    const bool replacing = !Paths::findFile(database).isEmpty();
    if (replacing) {
        // The earlier backup stays until the new one is complete.
        if (ui::MsgBox(QStringLiteral("The file ") + native(database) + QStringLiteral(" already exists on Drive ") +
                           native(folder) + QStringLiteral(" . Overwrite the file?"),
                       ui::mb::OKCancel, title) != ui::mb::OK) {
            ui::MsgBox(QStringLiteral("Cancelling Backup as requested. Please remember to backup at a later time."),
                       ui::mb::OKOnly, title);
            return;
        }
    }

    ui::HourglassScope hourglass;
    try {
        // Lives in the try block, so it is gone before a handler shows its message; the hourglass
        // lasts until the method returns.
        ui::RunProgress progress(QStringLiteral("Backup"));
        writeBackup(*design_.side, folder);
    } catch (const VbError& e) {
        // Two error numbers get advice about the drive or disc; every other one is reported with a
        // sentence on what became of the data.
        if (e.number() == err::InvalidPath)
            ui::MsgBox(InvalidDriveMessage, ui::mb::OKOnly, title);
        else if (e.number() == err::BadFileName)
            ui::MsgBox(QStringLiteral("Check that there is a formatted disc in drive ") + native(folder) +
                           QStringLiteral(" Or, you may need to try a different disc."),
                       ui::mb::OKOnly, title);
        else
            reportUnexpected(e, title,
                             replacing ? QStringLiteral("Nothing was backed up; the earlier backup in this folder is kept.")
                                       : QStringLiteral("Nothing was backed up."));
        // Leaves before the marker is written, so a failed backup is never the one a restore
        // preselects.
        return;
    }
    // A separate try block, because the data is already complete: a failure here costs only the
    // preselection, and the message must not say that the backup failed.
    try {
        writeBackupMarker(*design_.side, folder);
    } catch (const VbError& e) {
        ui::MsgBox(QStringLiteral("The backup in %1 is complete. %2 The restore will not preselect this backup.")
                       .arg(native(folder), e.description()),
                   ui::mb::OKOnly, title);
        return;
    }
    // The message names the folder, so that the user knows what to label.
    ui::MsgBox(QStringLiteral("Backup completed. The backup is in ") + native(folder) + QStringLiteral(". ") +
                   design_.completion,
               ui::mb::OKOnly, title);
}

void BackupDialog::CancelButton_Click() {
    Unload();
    // design_ is read after Unload, here and in the other closing methods, so the dialogue object
    // must outlive that call.
    showScreen(design_.menu);
}

void BackupDialog::Command1_Click() {
    // The designs differ here: the W-2 dialogue is unloaded on Exit, the 1099 one only hidden.
    // Cancel unloads both.
    if (design_.exitUnloads) Unload();
    else Hide();
    showScreen(design_.menu);
}

// The values are matched to Design's members by position, and two swapped texts would still
// compile. The rows are left, top, width and height in twips and must lie within the window: the
// last button ends at 4320 + 1215 = 5535 of 6075 across and 4800 + 375 = 5175 of 5595 down.
frmBUW2Dialog::frmBUW2Dialog()
    : BackupDialog({screens::frmBUW2Dialog,
                    QStringLiteral("Backup your W-2 data"),
                    &w2Side(),
                    QStringLiteral("Tarnwell W-2 Backup Utility"),
                    QStringLiteral("Remove disc and label it as Tarnwell W-2 Employer, Employee, and Dollar "
                                   "Backup as of today's date and time."),
                    QStringLiteral("(1) Select the drive on which to save the backup."),
                    QStringLiteral("Click on OK to begin the backup of your W-2 data."),
                    QStringLiteral("Click on Cancel to cancel without backing up your data."),
                    QStringLiteral("Click on Exit to exit this screen."),
                    true,
                    screens::frmBackup,
                    6075,
                    5595,
                    {{{240, 480, 5655, 495},
                      {1320, 1080, 3735, 315},
                      {360, 2160, 5415, 255},
                      {360, 2760, 5055, 495},
                      {240, 3960, 5535, 495},
                      {480, 4800, 1215, 375},
                      {2400, 4800, 1215, 375},
                      {4320, 4800, 1215, 375}}}}) {}

// The false makes Exit hide this dialogue instead of unloading it. The last button ends at 4080 +
// 1215 = 5295 of 6135 across and 4440 + 375 = 4815 of 5190 down.
frmBUDialog::frmBUDialog()
    : BackupDialog({screens::frmBUDialog,
                    QStringLiteral("Backup your 1099 data"),
                    &side1099(),
                    QStringLiteral("Tarnwell 1099 Backup Utility"),
                    QStringLiteral("Remove disc and label it as Tarnwell 1099 Payer, Payee, and Dollar "
                                   "Backup as of today's date and time."),
                    QStringLiteral("(1)  Select the drive on which to save the backup."),
                    QStringLiteral("Click to backup to the location shown above."),
                    QStringLiteral("Click Cancel to exit without performing a backup."),
                    QStringLiteral("Click on this button to exit from this screen."),
                    false,
                    screens::frmBackup1099,
                    6135,
                    5190,
                    {{{240, 480, 5655, 495},
                      {1200, 1200, 3735, 315},
                      {480, 2040, 5415, 255},
                      {480, 2520, 5055, 495},
                      {360, 3480, 5535, 495},
                      {720, 4440, 1215, 375},
                      {2520, 4440, 1215, 375},
                      {4080, 4440, 1215, 375}}}}) {}

// ---- Restore ----

RestoreDialog::RestoreDialog(Design d) : ui::Form(d.name), design_(std::move(d)) {
    setCaption(design_.caption);
    useUtilityFont(*this);
    setBackColor(ui::color::SysButtonFace);
    Label1.setCaption(design_.label1);
    for (ui::Label* l : {&Label1, &Label4}) l->setWordWrap(true);
    setBoxedLabel(lblDirName, false);
    drvDrive.setToolTipText(QStringLiteral(
        "Click on the black pull down arrow and select the drive where your backup is located."));
    dirDirectory.setToolTipText(
        QStringLiteral("Double left click on the backup folder from which to restore the backed up data."));
    // Ten controls for the ten rows of each restore design, in the same order.
    placeControls(*this,
                  {&Label1, &drvDrive, &Label2, &dirDirectory, &Label3, &lblDirName, &Label4, &OKButton, &CancelButton,
                   &Command1},
                  design_.places.data(), design_.width, design_.height);
    // Each call puts its second control right after its first, so the four must run in this order
    // to give the chain OK, Cancel, Exit, drive, folder.
    setTabOrder(&OKButton, &CancelButton);
    setTabOrder(&CancelButton, &Command1);
    setTabOrder(&Command1, &drvDrive);
    setTabOrder(&drvDrive, &dirDirectory);
    drvDrive.Change = [this] { drvDrive_Change(); };
    dirDirectory.Change = [this] { dirDirectory_Change(); };
    OKButton.Click = [this] { OKButton_Click(); };
    CancelButton.Click = [this] { CancelButton_Click(); };
    Command1.Click = [this] { Command1_Click(); };
}

void RestoreDialog::Form_Load() {
    centreOnScreen();
    // Set before the try block, which returns early when the marker names no folder.
    OKButton.setFocus();
    // What the marker names, for a message about it: its file and line.
    QString marker;
    try {
        dirDirectory.setPath(dirDirectory.Path());
        // Emptied after the path is set, in case that call fired Change and filled the label.
        lblDirName.setCaption(QString());
        int line = 0;
        const QString last = readBackupMarker(*design_.side, &line);
        // No earlier backup is known, so the dialogue opens without a message. The comparison is
        // exact: any other spelling is taken as a folder name.
        if (last == QStringLiteral("NONE") || last == QStringLiteral("None") || last.isEmpty()) return;
        const QString folder = QDir::fromNativeSeparators(last);
        // Prepared before the folder is opened, because the handler needs it if opening raises
        // PathNotFound.
        marker = QStringLiteral("The last backup marker %1, line %2, names the folder %3, which is not there. ")
                     .arg(native(Paths::inProgramFolder(design_.side->marker)))
                     .arg(line)
                     .arg(native(folder));
        // For a marker naming "/media/disk/W2" the drive control goes to "/media/disk". If the
        // parent is missing too, the drive stays where it is and opening the folder below is still
        // tried.
        const QString parent = QFileInfo(folder).absolutePath();
        if (QFileInfo(parent).isDir()) drvDrive.setPath(parent);
        // Must follow the drive's setPath, whose Change handler opens the drive's own folder in
        // the list and would replace this choice.
        dirDirectory.setPath(folder);
    } catch (const VbError& e) {
        // An unreadable marker gets its own text, and PathNotFound keeps the one prepared above,
        // which is still empty if reading the marker raised it. FileNotFound shows the request to
        // select a folder alone; other numbers show no message.
        if (e.number() == err::PathFileAccess)
            marker = QStringLiteral("The last backup marker %1 cannot be read. ")
                         .arg(native(Paths::inProgramFolder(design_.side->marker)));
        else if (e.number() != err::PathNotFound)
            marker.clear();
        if (e.number() == err::FileNotFound || e.number() == err::PathNotFound || e.number() == err::PathFileAccess)
            ui::MsgBox(marker + design_.selectMessage, ui::mb::OKOnly, QStringLiteral("Select Backup Drive and Folder"));
    }
}

void RestoreDialog::drvDrive_Change() { openChosenFolder(drvDrive, dirDirectory); }

// Display only: OK reads the folder list itself, so it works even while this label is still empty.
void RestoreDialog::dirDirectory_Change() { lblDirName.setCaption(native(dirDirectory.Path())); }

void RestoreDialog::OKButton_Click() {
    const QString folder = dirDirectory.Path();
    const QString database = Paths::resolve(folder, design_.side->backupFile);

    if (onDriveA(folder))
        ui::MsgBox(QStringLiteral("Place the backup diskette in ") + native(folder) + QStringLiteral(" . Then click on OK."));
    else
        ui::MsgBox(QStringLiteral("When the selected drive is ready for use, Click on OK to continue."));

    // Checked after the prompt, when the medium is in place. isFile is false both for a missing
    // name and for a folder, which the two messages tell apart.
    if (!QFileInfo(database).isFile()) {
        // Something that is no file at the name is told as what it is.
        if (const QString found = notAFile(database); !found.isEmpty())
            ui::MsgBox(notAFileText(QStringLiteral("The Backup file"), database, found) +
                       QStringLiteral(" Nothing was restored; your data is as it was."));
        else
            ui::MsgBox(QStringLiteral("Cannot find the Backup file ") + native(database));
        return;
    }
    ui::MsgBox(QStringLiteral("The backup file ") + native(database) + QStringLiteral(" will be used to restore data"));
    // The last point at which the user can turn back; nothing has been changed so far.
    if (ui::MsgBox(QStringLiteral("Is it Okay to proceed with the data restoration?"), ui::mb::OKCancel) != ui::mb::OK) return;

    // Declared outside the try block because the closing message reads them; restoreBackup returns
    // the counts and fills the other two through pointers.
    TableCounts n{};
    QString damagedKeptAs;
    QStringList counterNotes;
    ui::HourglassScope hourglass;
    try {
        ui::RunProgress progress(QStringLiteral("Restore"));
        n = restoreBackup(*design_.side, database, &damagedKeptAs, &counterNotes);
    } catch (const VbError& e) {
        // A restore over a damaged database stopped once it was putting its
        // new database in place is completed later; any other keeps the
        // data as it was.
        const QString kept = savedInPart(e) ? QString()
                             : restoreAwaitsCompletion(*design_.side, Paths::programFolder())
                                 ? QStringLiteral("The restore is not complete yet: the next start of the program, or "
                                                  "the next restore, completes it.")
                                 : QStringLiteral("Nothing was restored; your data is as it was.");
        // The first two messages speak of the drive alone; the last adds what became of the data.
        // That sentence is empty when savedInPart(e) holds, so such an error never comes with the
        // claim that the data is as it was.
        if (e.number() == err::InvalidPath)
            ui::MsgBox(InvalidDriveMessage);
        else if (e.number() == err::BadFileName)
            ui::MsgBox(QStringLiteral("Check that the backup disc is in drive ") + native(folder));
        else
            reportUnexpected(e, QString(), kept);
        return;
    }
    // Counts and words run in step: 2, 30 and 28 with the words a, b and c give "2 a, 30 b and 28
    // c records were restored from backup data."
    const auto& w = design_.side->words;
    QString done = QStringLiteral("%1 %2, %3 %4 and %5 %6 records were restored from backup data.")
                       .arg(n[0]).arg(w[0]).arg(n[1]).arg(w[1]).arg(n[2]).arg(w[2]);
    // Stays empty unless restoreBackup set it, and then the sentence is left out.
    if (!damagedKeptAs.isEmpty())
        done += QStringLiteral(" The damaged database file is kept as %1.").arg(native(damagedKeptAs));
    for (const QString& note : counterNotes) done += ' ' + note;
    ui::MsgBox(done);
}

// Unloads in every case; the restore designs have no choice between unloading and hiding.
void RestoreDialog::leave() {
    Unload();
    showScreen(design_.menu);
}

// The second long text is the request Form_Load shows when the marker leads nowhere. Label4 wraps
// already, so placeControls does not enlarge it: its text must fit the 615 twips given, which end
// at 5655, above the buttons at 5880.
frmResW2Dialog::frmResW2Dialog()
    : RestoreDialog({screens::frmResW2Dialog,
                     QStringLiteral("Restore backed up W-2 data"),
                     &w2Side(),
                     QStringLiteral("(1)  Select the drive from which to restore the backup."),
                     QStringLiteral("Please select the disk drive and backup folder from which you wish to restore your data."),
                     screens::frmBackup,
                     6510,
                     6555,
                     {{{240, 480, 5055, 255},
                       {600, 960, 4575, 315},
                       {240, 1680, 5655, 255},
                       {600, 2160, 4575, 1665},
                       {360, 4080, 5175, 255},
                       {360, 4560, 5055, 420},
                       {240, 5040, 5415, 615},
                       {600, 5880, 1215, 375},
                       {2640, 5880, 1215, 375},
                       {4680, 5880, 1215, 375}}}}) {}

// Tighter than the W-2 layout: Label4 ends at 4920 + 555 = 5475 and the buttons start at 5520, so
// a longer text there needs the buttons and the window height moved as well.
frmResDialog::frmResDialog()
    : RestoreDialog({screens::frmResDialog,
                     QStringLiteral("Restore backed up 1099 data"),
                     &side1099(),
                     QStringLiteral("(1)  Please select the drive from which to restore the backup."),
                     QStringLiteral("Please select the Drive and Backup Folder from which you wish to restore your data."),
                     screens::frmBackup1099,
                     6030,
                     6270,
                     {{{240, 360, 5055, 255},
                       {600, 960, 4575, 315},
                       {240, 1560, 5535, 255},
                       {600, 2040, 4575, 1665},
                       {360, 3960, 5175, 255},
                       {360, 4440, 5055, 420},
                       {240, 4920, 5535, 555},
                       {480, 5520, 1215, 375},
                       {2400, 5520, 1215, 375},
                       {4320, 5520, 1215, 375}}}}) {}

}  // namespace tw::utilities
