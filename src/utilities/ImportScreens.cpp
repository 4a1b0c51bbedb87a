#include "ImportScreens.h"
#include "shell/ScreenNames.h"
#include "WholeTables.h"
#include "platform/core/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Screen.h"
#include "shell/ScreenColor.h"
#include "platform/core/TaxYear.h"

#include <QDir>
#include <QFileInfo>

namespace tw::utilities {

QString PriorYearFolder() { return QDir(Paths::programFolder()).absoluteFilePath(QStringLiteral("../Tarnwell ") + taxYearText(-1)); }

ImportScreen::ImportScreen(Design d) : ui::Form(d.name), design_(std::move(d)) {
    setCaption(design_.caption);
    useUtilityFont(*this);
    setBackColor(ui::color::DesignColor);
    Label1.setCaption(design_.label1);
    Label5.setCaption(design_.label5);
    Label4.setCaption(design_.label4);
    Label3.setCaption(design_.label3);
    setBoxedLabel(Label1, false);
    Label1.setBackColor(ui::color::SysWindowBackground);
    setBoxedLabel(Label2, true);
    for (ui::Label* l : {&Label4, &Label3, &lblDirName}) l->setBackColor(ui::color::White);
    Label5.setBackColor(design_.label5Back);
    cmdOK.setToolTipText(QStringLiteral("Click on this button to import last year's data"));
    cmdCancel.setToolTipText(QStringLiteral("Cancel out of import routine without importing."));
    cmdExit.setToolTipText(QStringLiteral("Click on this button to exit from the import screen."));
    placeControls(*this,
                  {&Label1, &Label5, &drvDrive, &Label4, &dirDirectory, &Label3, &lblDirName, &Label2, &cmdOK, &cmdCancel,
                   &cmdExit},
                  design_.places.data(), design_.width, design_.height);
    if (!design_.fixed) setFixedBorder(false);
    setMovable(!design_.fixed);
    enableResize();
    drvDrive.Change = [this] { drvDrive_Change(); };
    dirDirectory.Change = [this] { dirDirectory_Change(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdExit.Click = [this] { cmdExit_Click(); };
}

void ImportScreen::Form_Load() {
    const int w = ui::Screen::Width(), h = ui::Screen::Height();
    Move(int(0.1 * w), int(0.1 * h), int(0.85 * w), int(0.85 * h));
    shell::applyScreenColor(*this, design_.colorFile, {});
    try {
        dirDirectory.setPath(dirDirectory.Path());
        const QString folder = PriorYearFolder();
        if (!QFileInfo(folder).isDir()) VbError::raise(err::PathNotFound, folder);
        drvDrive.setPath(QFileInfo(folder).absolutePath());
        dirDirectory.setPath(folder);
    } catch (const VbError& e) {
        if (e.number() == err::PathNotFound)
            ui::MsgBox(QStringLiteral("Please select the disk drive and directory where last year's data is located."),
                       ui::mb::OKOnly | ui::mb::Information,
                       QStringLiteral("Unable to locate last year's files in default location"));
    }
    dirDirectory_Change();
}

void ImportScreen::drvDrive_Change() { openChosenFolder(drvDrive, dirDirectory); }

void ImportScreen::cmdOK_Click() {
    const QString& title = design_.title;
    const QString folder = QDir::fromNativeSeparators(lblDirName.Caption());
    const SideData& side = *design_.side;

    const int answer = ui::MsgBox(
        QStringLiteral("Are you importing from last year's program, or are you importing from a backup file of last year's "
                       "data? Click Yes, if you are importing from last year's program. Click No, if you are importing a "
                       "backup file containing last year's data."),
        ui::mb::YesNo, QStringLiteral("Importing from last year's program or from a backup file?"));
    const ImportSource source = answer == ui::mb::Yes ? ImportSource::LastYearsProgram : ImportSource::BackupFile;
    ImportFiles files = importFiles(side, folder, source);
    // Something that is no file at a source's name is told as what it is.
    const auto notAFileThere = [&](const QString& file) {
        const QString what = notAFile(file);
        if (what.isEmpty()) return false;
        ui::MsgBox(notAFileText(QStringLiteral("The prior year's data file"), file, what) +
                       QStringLiteral(" Nothing was imported; this year's data is as it was."),
                   ui::mb::OKOnly | ui::mb::Exclamation, title);
        return true;
    };
    const QString found = Paths::findFile(files.database);
    if (found.isEmpty()) {
        if (notAFileThere(files.database)) return;
        ui::MsgBox(QStringLiteral("Cannot find the prior year's data files ") + QDir::toNativeSeparators(files.database),
                   ui::mb::OKOnly, title);
        return;
    }
    files.database = found;
    if (source == ImportSource::BackupFile) files.counters = found;
    else if (const QString c = Paths::findFile(files.counters); !c.isEmpty()) files.counters = c;
    else if (notAFileThere(files.counters)) return;

    if (const QString refusal = ownFilesRefusal(side, files); !refusal.isEmpty()) {
        ui::MsgBox(refusal + QStringLiteral("\n\nNothing was imported; this year's data is as it was."),
                   ui::mb::OKOnly | ui::mb::Exclamation, title);
        return;
    }
    ui::MsgBox(QStringLiteral("The prior year's data files in ") + QDir::toNativeSeparators(files.database) +
                   QStringLiteral(" will be used to initialize current year's data files."),
               ui::mb::OKOnly, title);
    if (ui::MsgBox(QStringLiteral("Is it Okay to proceed with the importation of prior year's data? NOTE: Existing data in "
                                  "current year's file will be erased and the files re-initialized using your prior "
                                  "year's data."),
                   ui::mb::OKCancel, title) != ui::mb::OK)
        return;

    ui::HourglassScope hourglass;
    try {
        std::array<qint64, 2> n{};
        QStringList counterNotes;
        {
            ui::RunProgress progress(QStringLiteral("Import of last year's data"));
            n = importPriorYear(side, files, source, &counterNotes);
        }
        QString done = QStringLiteral("%1 %2 and %3 %4  records were imported from prior year's data.")
                           .arg(n[0]).arg(side.words[0]).arg(n[1]).arg(side.words[1]);
        for (const QString& note : counterNotes) done += ' ' + note;
        ui::MsgBox(done, ui::mb::OKOnly, title);
    } catch (const VbError& e) {
        const QString kept = QStringLiteral("Nothing was imported; this year's data is as it was.");
        if (e.number() == err::InvalidPath)
            ui::MsgBox(InvalidDriveMessage, ui::mb::OKOnly, title);
        else if (e.number() == err::BadFileName)
            ui::MsgBox(QStringLiteral("Check that the backup disc is in drive ") + folder.left(2), ui::mb::OKOnly, title);
        else if (savedInPart(e))
            ui::MsgBox(e.description(), ui::mb::OKOnly | ui::mb::Exclamation, title);
        else if (e.number() == err::PathFileAccess)  // this year's own files named as the source
            ui::MsgBox(e.description() + QStringLiteral("\n\n") + kept, ui::mb::OKOnly | ui::mb::Exclamation, title);
        else
            reportUnexpected(e, QString(), kept);
    }
    cmdExit.setFocus();
}

void ImportScreen::leave() {
    Unload();
    showScreen(design_.menu);
}

frmImportW2::frmImportW2()
    : ImportScreen({screens::frmImportW2,
                    QStringLiteral("Import Prior Year's Tarnwell W-2 Employer/Employee Information"),
                    shell::W2ColorFile,
                    &w2Side(),
                    QStringLiteral("Tarnwell W-2 Prior Year's Data Import Utility"),
                    QStringLiteral("This utility will import your Employers' and Employees' name and address information "
                                   "from last year's W-2 program for Windows."),
                    QStringLiteral("(1)  Select the disk drive from which to import last year's data."),
                    QStringLiteral("(2)  Double left click on the folder containing last year's W-2 data."),
                    QStringLiteral("Last year's W-2 name and address data will be imported from the following folder:"),
                    screens::frmW2UtilityMenu,
                    true,
                    ui::color::White,
                    9165,
                    7215,
                    {{{360, 120, 7935, 495},
                      {360, 840, 6200, 255},
                      {2040, 1440, 5175, 315},
                      {360, 2040, 6600, 255},
                      {2040, 2400, 5175, 1665},
                      {960, 4320, 7800, 255},
                      {1920, 4800, 5175, 375},
                      {360, 5640, 8415, 495},
                      {1320, 6480, 1335, 495},
                      {3840, 6480, 1215, 495},
                      {6240, 6480, 1215, 495}}}}) {}

frmImport1099::frmImport1099()
    : ImportScreen({screens::frmImport1099,
                    QStringLiteral("Import Prior Year's Tarnwell 1099 Payer/Payee Information"),
                    shell::ColorFile1099,
                    &side1099(),
                    QStringLiteral("Tarnwell 1099 Prior Year's Data Import Utility"),
                    QStringLiteral("This utility will import your Payers' and Payees' name and address information from "
                                   "last year's Tarnwell 1099 program for Windows."),
                    QStringLiteral("(1)  Select the disk drive where last year's program is located."),
                    QStringLiteral("(2)  Double left click on the folder containing  last year's 1099 data."),
                    QStringLiteral("Last year's 1099 name and address data will be imported from the following folder:"),
                    screens::frm1099UtilityMenu,
                    false,
                    ui::color::SysWindowBackground,
                    9570,
                    6855,
                    {{{600, 240, 8415, 495},
                      {600, 960, 6400, 255},
                      {3000, 1440, 5175, 315},
                      {600, 1920, 6600, 255},
                      {3000, 2400, 5175, 1215},
                      {1080, 3960, 7800, 255},
                      {3000, 4440, 5175, 375},
                      {600, 5040, 8415, 495},
                      {1080, 5880, 1215, 495},
                      {4080, 5880, 1215, 495},
                      {7080, 5880, 1215, 495}}}}) {}

}  // namespace tw::utilities
