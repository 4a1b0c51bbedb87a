/*
 * Drives the utility screens of a tax forms program the way a user would and checks what they say,
 * what they store and which buttons they leave enabled. A test prepares databases, backups or
 * markers in temporary folders, scripts the message boxes it expects with their answers, then gets
 * a screen from Forms and presses its buttons. Several screens already show a box while they load,
 * so the script has to stand before Forms::get. Where data must survive, a text dump of one side
 * taken beforehand is compared with one taken afterwards.
 */
#include "UtilityFixture.h"
#include "app/Startup.h"
#include "platform/db/Transaction.h"
#include "shell/Menus.h"
#include "support/ScriptedDialogs.h"
#include "utilities/BackupDialogs.h"
#include "utilities/BackupMenus.h"
#include "utilities/FixaStateId.h"
#include "utilities/ImportScreens.h"
#include "utilities/WholeTables.h"

#include <QFile>
#include <sys/stat.h>

using namespace tw;
using namespace tw::utilities;
using tw::ui::Forms;
namespace mb = tw::ui::mb;

namespace {

// The first box of a backup or restore run in these tests; the import runs script no such box.
const QString Ready = "When the selected drive is ready for use, Click on OK to continue.";

// Gives a test its own program folder with filled databases and a second folder, media, that plays
// the drive holding backups or last year's data.
class UtilityScreensTest : public ::testing::Test {
protected:
    // Screens have to be registered before Forms::get can build them, and the databases have to
    // exist before rows go in. The number 100 decides the keys and contents, as with employer 101
    // and employee 111 further down; tests call fillRows again with 300 or 500 to make the live
    // data differ from a backup.
    void SetUp() override {
        app::registerScreens();
        test::makeDatabases(program.path());
        test::fillRows(program.path(), 100);
    }
    // Runs before the temporary folders below are destroyed, so the screens are gone while their
    // database files still exist. Unloading also makes the next Forms::get load a fresh screen
    // instead of handing back one tied to this test's folder.
    void TearDown() override {
        Forms::unloadAll();
        test::settleEvents();
    }
    // Qt builds paths with forward slashes, while the screens show and store them in the
    // platform's form, so expected texts go through this first.
    QString native(const QString& p) const { return QDir::toNativeSeparators(p); }
    test::TempProgramFolder program;
    test::TempCurrentFolder current;  // no colour files
    test::TempFolder media;
};

TEST_F(UtilityScreensTest, UtilityMenusOfferTheUtilities) {
    auto& w2 = Forms::get<shell::frmW2UtilityMenu>();
    for (const char* b : {"Command1", "Command3", "Command7"}) EXPECT_TRUE(w2.button(b)->isEnabled()) << b;
    auto& m1099 = Forms::get<shell::frm1099UtilityMenu>();
    for (const char* b : {"Command1", "Command3"}) EXPECT_TRUE(m1099.button(b)->isEnabled()) << b;
}

// Without a colour file the menu still counts, in its design colour.
TEST_F(UtilityScreensTest, BackupMenuCountsEvenWithoutAColourFile) {
    // Scripted before the menu is fetched, because the count appears during loading. The numbers
    // 2, 3 and 1 are the W-2 rows that SetUp put in; the 1099 side further down has one of each.
    test::ScriptedDialogs d;
    d.message("There are 2 Employer, 3 Employee and 1 W2 Dollar records in need of backing up.", mb::OK,
              "Tarnwell W-2 Backup/Restore Utility");
    auto& menu = Forms::get<frmBackup>();
    EXPECT_EQ(menu.BackColor(), ui::color::DesignColor);
    // The prompt shows from its first letter, whatever of its end the box cuts.
    EXPECT_EQ(menu.Text1.cursorPosition(), 0);
    d.message("There are 1 Payer, 1 Payee and 1 1099 Dollar records in need of backing up.", mb::OK,
              "Tarnwell 1099 Backup/Restore Utility");
    Forms::get<frmBackup1099>();
}

TEST_F(UtilityScreensTest, BackupRunWritesTheBackupAndTheMarkerThenReports) {
    auto& dlg = Forms::get<frmBUW2Dialog>();
    dlg.drvDrive1.setPath(media.path());
    // Taken from the dialog after the drive is set, since the folder name is worked out from that
    // drive. The folder does not exist yet, which is why the first run asks to create it.
    const QString folder = dlg.backupFolder();
    EXPECT_EQ(dlg.lblDirName.Caption(), native(folder));
    const QString title = "Tarnwell W-2 Backup Utility";
    const QString done = "Backup completed. The backup is in " + native(folder) +
                         ". Remove disc and label it as Tarnwell W-2 Employer, Employee, and Dollar Backup as of today's "
                         "date and time.";
    {
        test::ScriptedDialogs d;
        d.message(Ready, mb::OK, title)
            .message("Cannot find the directory " + native(folder) + ". Do you want to create it now and backup your data?",
                     mb::Yes, title)
            .message(done, mb::OK, title);
        dlg.OKButton.Press();
    }
    EXPECT_TRUE(QFileInfo::exists(folder + "/W2Backup.mdb"));
    // The marker is one line: the backup folder in native form and the local 8-bit encoding,
    // closed by a carriage return and line feed. The restore dialog finds the last backup through
    // it.
    EXPECT_EQ(program.read("LastW2Backup.txt"), (native(folder) + "\r\n").toLocal8Bit());

    // Again the same day: the folder is found, the backup replaced on OK, kept on Cancel.
    {
        // A new script for the second run. Now the folder exists, so the question about creating
        // it gives way to the notice that it was found, and the backup file from the first run
        // brings up the overwrite question. Texts may be given as fragments, as the one beginning
        // with a space shows.
        test::ScriptedDialogs d;
        d.message(Ready, mb::OK, title)
            .message("The subdirectory " + native(folder) + "  has been found.", mb::OK, "Tarnwell 1099/W-2")
            .message(" already exists on Drive " + native(folder) + " . Overwrite the file?", mb::Cancel, title)
            .message("Cancelling Backup as requested.", mb::OK, title);
        dlg.OKButton.Press();
    }
    // A marker that cannot be written is reported instead of the completion.
    QFile::remove(program.file("LastW2Backup.txt"));
    // A folder standing at the marker's name makes opening it for writing fail. The file from the
    // first run has to be removed first, because a folder cannot be created where a file stands.
    QDir().mkpath(program.file("LastW2Backup.txt"));
    {
        test::ScriptedDialogs d;
        d.message(Ready, mb::OK, title)
            .message("has been found.", mb::OK)
            .message("Overwrite the file?", mb::OK, title)
            .message("The backup in " + native(folder) + " is complete. The file " + native(program.file("LastW2Backup.txt")) +
                         " could not be written: ",
                     mb::OK, title);
        dlg.OKButton.Press();
        // The backup itself succeeded here, so the usual completion text could slip in beside the
        // error; looking through the shown texts rules that out.
        for (const QString& s : d.shown) EXPECT_FALSE(s.contains(done));
    }
}

TEST_F(UtilityScreensTest, RestoreDialogPreselectsTheLastBackupAndRestores) {
    QDir().mkpath(media.file("bk"));
    writeBackup(w2Side(), media.file("bk"));
    writeBackupMarker(w2Side(), media.file("bk"));
    const QString before = test::dumpSide(program.path(), w2Side());
    // Changes the live data after the backup was taken. Without this the dump would match at the
    // end even if the restore did nothing.
    test::fillRows(program.path(), 300);

    auto& dlg = Forms::get<frmResW2Dialog>();
    // The dialog shows the resolved path, so the expected one is resolved too; otherwise a
    // temporary folder reached through a link would not compare equal.
    EXPECT_EQ(dlg.lblDirName.Caption(), native(QDir(media.file("bk")).canonicalPath()));
    const QString file = native(QDir(media.file("bk")).canonicalPath() + "/W2Backup.mdb");
    {
        test::ScriptedDialogs d;
        d.message(Ready, mb::OK)
            .message("The backup file " + file + " will be used to restore data", mb::OK)
            .message("Is it Okay to proceed with the data restoration?", mb::OK)
            .message("2 Employer, 3 Employee and 1 W2 Dollar records were restored from backup data.", mb::OK);
        dlg.OKButton.Press();
    }
    EXPECT_EQ(test::dumpSide(program.path(), w2Side()), before);

    // A damaged backup: the error, and the data as it was.
    {
        // Cutting the file to a third leaves it in place under its name, so the run still passes
        // the three questions and fails in the restore itself.
        QFile f(media.file("bk/W2Backup.mdb"));
        f.resize(f.size() / 3);
    }
    // New rows again, so that the live data differs from what the backup held and a partly applied
    // restore would show in the dump.
    test::fillRows(program.path(), 500);
    const QString changed = test::dumpSide(program.path(), w2Side());
    {
        test::ScriptedDialogs d;
        d.message(Ready, mb::OK).message("will be used", mb::OK).message("Is it Okay", mb::OK)
            .message("Nothing was restored; your data is as it was.", mb::OK);
        dlg.OKButton.Press();
    }
    EXPECT_EQ(test::dumpSide(program.path(), w2Side()), changed);
}

TEST_F(UtilityScreensTest, AMarkerNamingAFolderThatIsNotThereIsNamedWithItsLine) {
    const QString gone = media.file("W2Backup for 2022 on Jan 02 2023");
    program.write("LastW2Backup.txt", "\r\n" + native(gone).toLocal8Bit() + "\r\n");
    test::ScriptedDialogs d;
    d.message("The last backup marker " + native(program.file("LastW2Backup.txt")) + ", line 2, names the folder " +
                  native(gone) + ", which is not there. Please select the disk drive and backup folder",
              mb::OK, "Select Backup Drive and Folder");
    // Loading the dialog is the whole action: it reads the marker and reports the absent folder
    // before a button is pressed.
    Forms::get<frmResW2Dialog>();
    EXPECT_TRUE(d.done());
}

TEST_F(UtilityScreensTest, RestoreDialogWithoutAMarkerAsksForTheFolder) {
    test::ScriptedDialogs d;
    d.message("Please select the Drive and Backup Folder from which you wish to restore your data.", mb::OK,
              "Select Backup Drive and Folder");
    // This is the restore dialog of the 1099 side, which looks for Backup99.mdb. With no marker
    // there is nothing to preselect, so the caption starts empty.
    auto& dlg = Forms::get<frmResDialog>();
    EXPECT_EQ(dlg.lblDirName.Caption(), "");

    // A folder without a backup, then a backup the user does not confirm: nothing changes.
    dlg.drvDrive.setPath(media.path());
    EXPECT_EQ(dlg.lblDirName.Caption(), native(QDir(media.path()).canonicalPath()));
    d.message(Ready, mb::OK).message("Cannot find the Backup file " + native(QDir(media.path()).canonicalPath() + "/Backup99.mdb"), mb::OK);
    dlg.OKButton.Press();
    writeBackup(side1099(), media.path());
    // The data must differ from the backup just written, or a restore carried out in spite of the
    // Cancel would go unnoticed.
    test::fillRows(program.path(), 300);
    const QString changed = test::dumpSide(program.path(), side1099());
    d.message(Ready, mb::OK).message("will be used to restore data", mb::OK).message("Is it Okay", mb::Cancel);
    dlg.OKButton.Press();
    EXPECT_EQ(test::dumpSide(program.path(), side1099()), changed);
}

TEST_F(UtilityScreensTest, ImportRefusesThisYearsProgramFolder) {
    test::ScriptedDialogs d;
    d.message("Please select the disk drive and directory where last year's data is located.", mb::OK,
              "Unable to locate last year's files in default location");
    auto& scr = Forms::get<frmImportW2>();
    scr.dirDirectory.setPath(program.path());
    const QString before = test::dumpSide(program.path(), w2Side());
    const QString title = "Tarnwell W-2 Prior Year's Data Import Utility";
    // Yes takes the folder as last year's program, so the import looks for database files there
    // and meets this year's own.
    d.message("Are you importing from last year's program", mb::Yes, "Importing from last year's program or from a backup file?")
        .message("is one of this year's own files", mb::OK, title);
    scr.cmdOK.Press();
    EXPECT_EQ(test::dumpSide(program.path(), w2Side()), before);
    // No backup file in the folder: nothing changes.
    d.message("Are you importing", mb::No).message("Cannot find the prior year's data files ", mb::OK, title);
    // No makes the import look for a backup file instead. The program folder has none, so the run
    // ends differently although the folder is the same.
    scr.cmdOK.Press();
}

// Something at a source's name that is there but is no file (a folder, a
// pipe, a link to a device) is told as what it is, not as a file that
// cannot be found; nothing is restored or imported.
TEST_F(UtilityScreensTest, ASourceThatIsThereButIsNoFileIsToldAsWhatItIs) {
    // The found text completes the expected sentence and make puts such a thing at a given path.
    // The pipe is the delicate case: a plain open for reading waits until a writer comes, so a
    // source opened before its kind is checked could hang the test.
    const struct {
        const char* found;
        void (*make)(const QString& path);
    } kinds[] = {
        {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }},
        {"a pipe", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }},
        {"a device", [](const QString& p) { ASSERT_TRUE(QFile::link("/dev/null", p)); }},
    };
    const QString folder = QDir(media.path()).canonicalPath();
    // This year's W-2 database, a file, beside a counter database that is none.
    QDir().mkpath(media.file("lastyear"));
    ASSERT_TRUE(QFile::copy(program.file("zevudu.mdb"), media.file("lastyear/zevudu.mdb")));
    const QString lastYear = folder + "/lastyear";
    const QString title = "Tarnwell W-2 Prior Year's Data Import Utility";
    const QString before1099 = test::dumpSide(program.path(), side1099()), beforeW2 = test::dumpSide(program.path(), w2Side());
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.found);
        // For the pipe this gives " is there, but it is a pipe, not a file.", which follows the
        // path in the messages of both the restore and the import.
        const QString told = QString(" is there, but it is ") + k.found + ", not a file.";
        {
            SCOPED_TRACE("the restore");
            const QString at = folder + "/Backup99.mdb";
            k.make(at);
            test::ScriptedDialogs d;
            d.message("Please select the Drive and Backup Folder", mb::OK);
            auto& dlg = Forms::get<frmResDialog>();
            dlg.drvDrive.setPath(folder);
            d.message(Ready, mb::OK)
                .message("The Backup file " + native(at) + told + " Nothing was restored; your data is as it was.", mb::OK);
            dlg.OKButton.Press();
            EXPECT_TRUE(d.done());
            // The same refusal without the dialog: restoreBackup throws a text ending in "Nothing
            // was restored.", and the screen's version adds that the data is as it was. Returning
            // normally counts as a failure.
            try {
                restoreBackup(side1099(), at);
                ADD_FAILURE() << "restored";
            } catch (const VbError& e) {
                EXPECT_EQ(e.description(), "The Backup file " + native(at) + told + " Nothing was restored.");
            }
            // Unloading makes the next round load the dialog anew, with its opening message,
            // instead of reusing this one.
            Forms::unloadAll();
            test::settleEvents();
            // The name must be free for the next kind. The first call clears a folder, the second
            // a pipe or a link; removing the link leaves the device it points to alone.
            QDir(at).removeRecursively();
            QFile::remove(at);
        }
        // Each entry gives the answer to the program-or-backup question and the path to spoil; the
        // folder of that path becomes the source. In the third, zevudu.mdb is a proper file, so
        // the import gets as far as the counter database.
        const struct {
            const char* from;
            bool lastYearsProgram;
            QString at;  // the name that is no file
        } imports[] = {
            {"a backup", false, folder + "/W2Backup.mdb"},
            {"last year's program", true, folder + "/zevudu.mdb"},
            {"last year's counters", true, lastYear + "/db1099_ID.mdb"},
        };
        for (const auto& im : imports) {
            SCOPED_TRACE(std::string("the import from ") + im.from);
            k.make(im.at);
            test::ScriptedDialogs d;
            d.message("Please select the disk drive and directory", mb::OK);
            auto& scr = Forms::get<frmImportW2>();
            scr.dirDirectory.setPath(QFileInfo(im.at).path());
            d.message("Are you importing from last year's program", im.lastYearsProgram ? mb::Yes : mb::No)
                .message("The prior year's data file " + native(im.at) + told +
                             " Nothing was imported; this year's data is as it was.",
                         mb::OK, title);
            scr.cmdOK.Press();
            EXPECT_TRUE(d.done());
            Forms::unloadAll();
            test::settleEvents();
            QDir(im.at).removeRecursively();
            QFile::remove(im.at);
        }
    }
    EXPECT_EQ(test::dumpSide(program.path(), side1099()), before1099);
    EXPECT_EQ(test::dumpSide(program.path(), w2Side()), beforeW2);
}

// The folder lists show the folders that hold a backup (or, for the import,
// last year's program), a chosen one highlighted among them; other folders
// and the backups of the other side are not listed.
TEST_F(UtilityScreensTest, RestoreAndImportListTheFoldersThatHoldABackup) {
    const QString march = "W2Backup for 2022 on Mar 05 2023", april = "W2Backup for 2022 on Apr 01 2023";
    const QString backup1099 = "1099Backup for 2022 on Mar 05 2023", lastYear = "Tarnwell 2021";
    // Photos holds no backup itself, only a folder that does, so it must stay out of the list of
    // its parent yet show that backup once it is chosen.
    for (const QString& f : {march, april, backup1099, lastYear, QString("Photos"), QString("Photos/" + march)})
        ASSERT_TRUE(QDir().mkpath(media.file(f)));
    writeBackup(w2Side(), media.file(march));
    writeBackup(w2Side(), media.file("Photos/" + march));
    // The copy gets a name in other letter case, so April is listed only if the backup file is
    // recognised regardless of case.
    ASSERT_TRUE(QFile::copy(media.file(march + "/W2Backup.mdb"), media.file(april + "/w2backup.MDB")));
    writeBackup(side1099(), media.file(backup1099));
    test::makeDatabases(media.file(lastYear));
    writeBackupMarker(w2Side(), media.file(march));
    const QString place = QDir(media.path()).canonicalPath();
    // Without a highlighted row there is no current item, and the result is an empty string.
    auto selected = [](const BackupFolderList& l) { return l.currentItem() ? l.currentItem()->text() : QString(); };

    // The last backup preselected: shown among the W-2 backups beside it.
    auto& w2 = Forms::get<frmResW2Dialog>();
    EXPECT_EQ(w2.dirDirectory.entries(), QStringList({"..", april, march}));
    EXPECT_EQ(selected(w2.dirDirectory), march);
    EXPECT_EQ(w2.dirDirectory.listedFolder(), place);
    EXPECT_EQ(w2.lblDirName.Caption(), native(place + "/" + march));
    // A double click on another backup chooses it; the list stays.
    emit w2.dirDirectory.itemDoubleClicked(w2.dirDirectory.item(1));
    EXPECT_EQ(w2.dirDirectory.Path(), place + "/" + april);
    EXPECT_EQ(w2.lblDirName.Caption(), native(place + "/" + april));
    EXPECT_EQ(w2.dirDirectory.entries(), QStringList({"..", april, march}));
    EXPECT_EQ(selected(w2.dirDirectory), april);
    // A folder without a backup lists the backups inside it.
    w2.drvDrive.setPath(media.file("Photos"));
    EXPECT_EQ(w2.dirDirectory.entries(), QStringList({"..", march}));
    EXPECT_EQ(selected(w2.dirDirectory), "");
    EXPECT_EQ(w2.lblDirName.Caption(), native(place + "/Photos"));

    test::ScriptedDialogs d;
    d.message("Please select the Drive and Backup Folder", mb::OK);
    auto& r1099 = Forms::get<frmResDialog>();
    r1099.drvDrive.setPath(media.path());
    EXPECT_EQ(r1099.dirDirectory.entries(), QStringList({"..", backup1099}));

    // The import also lists last year's program folder, never this year's.
    for (int side = 0; side < 2; ++side) {
        d.message("Please select the disk drive and directory where last year's data is located.", mb::OK,
                  "Unable to locate last year's files in default location");
        // The two screens are different types, so both are cast to their common base to let one
        // variable refer to either.
        ImportScreen& imp = side == 0 ? static_cast<ImportScreen&>(Forms::get<frmImportW2>())
                                      : static_cast<ImportScreen&>(Forms::get<frmImport1099>());
        imp.drvDrive.setPath(media.path());
        // Last year's folder appears for both sides because makeDatabases put the databases of
        // both there, while a backup shows up just for its own side.
        EXPECT_EQ(imp.dirDirectory.entries(),
                  side == 0 ? QStringList({"..", lastYear, april, march}) : QStringList({"..", backup1099, lastYear}));
        emit imp.dirDirectory.itemDoubleClicked(imp.dirDirectory.item(1));
        EXPECT_EQ(imp.lblDirName.Caption(), native(place + "/" + (side == 0 ? lastYear : backup1099)));
    }
    for (const QString& shown : d.shown) EXPECT_FALSE(shown.contains("Convert Utility")) << shown.toStdString();
    // Both folders got their databases from makeDatabases, so what tells them apart is that this
    // one is the running program's own folder.
    EXPECT_FALSE(holdsPriorYearData(w2Side(), program.path())) << "this year's program folder";
    EXPECT_TRUE(holdsPriorYearData(w2Side(), media.file(lastYear)));
}

TEST_F(UtilityScreensTest, StateIdRepairEditsOnlyWithAnEmployerAndReturnsToBrowsing) {
    auto db = db::DBEngine::OpenDatabase(program.file("zevudu.mdb"));
    // An employer without a state id makes the old value in the coming message blank, hence the
    // text "The old state id is . Change it".
    db->Execute("UPDATE Employers SET StateId = NULL WHERE EmployerNo = 101");
    auto& scr = Forms::get<FixaStateId>();
    scr.Show();
    ASSERT_TRUE(scr.Command1.isEnabled());
    test::ScriptedDialogs d;
    d.message("The old state id is . Change it to the new State Id number.", mb::OK);
    scr.Command1.Press();
    EXPECT_FALSE(scr.Command3.isEnabled());
    scr.mskStateId.setText("nj123");
    d.message("Update completed. 1 Employer, 0 Employee and 0 W2 Dollar records were changed.", mb::OK);
    scr.Command2.Press();
    EXPECT_TRUE(scr.Command1.isEnabled());
    EXPECT_FALSE(scr.Command2.isEnabled());
    EXPECT_EQ(scr.Data1.Recordset().value("StateId").toString(), "nj123");

    // An error: reported, nothing changed, back to browsing.
    db->Execute("UPDATE Employees SET Box16A_STID = 'nj123' WHERE EmployeeNo = 111");
    auto c = db::Connection::open(program.file("zevudu.mdb"));
    // The trigger makes an update of an employee row fail in the middle of the repair. The
    // employer must still read nj123 afterwards, even if its row was written before the failure.
    c->exec("CREATE TRIGGER stop BEFORE UPDATE ON Employees BEGIN SELECT RAISE(ABORT, 'locked'); END");
    d.message("The old state id is nj123", mb::OK);
    scr.Command1.Press();
    scr.mskStateId.setText("OTHER");
    d.message("No state id was changed.", mb::OK);
    scr.Command2.Press();
    EXPECT_TRUE(scr.Command1.isEnabled());
    EXPECT_TRUE(scr.Command3.isEnabled());
    EXPECT_EQ(scr.Data1.Recordset().value("StateId").toString(), "nj123");
    // Without this, Forms::get below would return the screen already loaded with an employer
    // instead of one that loads on the emptied table.
    scr.Unload();

    // No employer at all: Edit is disabled.
    db->Execute("DELETE FROM Employers");
    auto& empty = Forms::get<FixaStateId>();
    EXPECT_FALSE(empty.Command1.isEnabled());
}

}  // namespace
