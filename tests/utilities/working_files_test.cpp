// The files the backup and the restore make for their own work: never
// written through a link someone left at their names (the link is refused,
// named), and a lock that cannot be made told as what stopped it, not as
// another window's work.
#include "UtilityFixture.h"
#include "app/Startup.h"
#include "platform/core/VbError.h"
#include "support/ScriptedDialogs.h"
#include "support/UnwritableFolder.h"
#include "utilities/BackupDialogs.h"
#include "utilities/WholeTables.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <functional>
#include <sys/stat.h>

using namespace tw;
using namespace tw::utilities;
namespace mb = tw::ui::mb;

namespace {

struct SideCase {
    const char* name;
    const SideData& (*side)();
};
void PrintTo(const SideCase& s, std::ostream* os) { *os << s.name; }

QString native(const QString& p) { return QDir::toNativeSeparators(p); }

class WorkingFilesTest : public ::testing::TestWithParam<SideCase> {
protected:
    void SetUp() override {
        test::makeDatabases(program.path());
        test::fillRows(program.path(), 100);
        QDir().mkpath(bkFolder());
        QDir().mkpath(elsewhere.file("folder"));
    }
    const SideData& side() const { return GetParam().side(); }
    QString bkFolder() const { return media.file(backupFolderName(side(), QDate(2023, 3, 5))); }
    QString inBk(const QString& name) const { return QDir(bkFolder()).filePath(name); }

    test::TempProgramFolder program;
    test::TempFolder media, elsewhere;
};

// A link at each name a backup makes for itself, leading nowhere or to a
// file or folder elsewhere: the backup is refused naming the link, and
// nothing is written where it leads.
TEST_P(WorkingFilesTest, ALinkWhereTheBackupMakesItsOwnFileOrFolderIsRefusedAndNothingIsWrittenThroughIt) {
    const QByteArray kept = "A FILE OF SOMEONE ELSE'S\n";
    elsewhere.write("file", kept);
    ::chmod(QFile::encodeName(elsewhere.file("folder")).constData(), 0755);
    const QString partial = side().backupFile + PartialSuffix;
    const struct {
        QString link;  // in the backup folder; "" for the folder itself
        QString to;    // in `elsewhere`
    } cases[] = {
        {partial, "nothing"},
        {partial, "file"},
        {partial + "-journal", "nothing"},
        {partial + "-lock", "file"},
        {"", "folder"},
    };
    for (const auto& c : cases) {
        const QString link = c.link.isEmpty() ? media.file("linked") : inBk(c.link);
        SCOPED_TRACE(link.toStdString() + " -> " + c.to.toStdString());
        ASSERT_TRUE(QFile::link(elsewhere.file(c.to), link));
        try {
            writeBackup(side(), c.link.isEmpty() ? link : bkFolder());
            ADD_FAILURE() << "backed up";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), err::PathFileAccess);
            EXPECT_TRUE(e.description().startsWith("The backup could not begin: " + native(link) +
                                                   " is a link to another place."))
                << e.description().toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(elsewhere.file("nothing")));
        EXPECT_EQ(elsewhere.read("file"), kept);
        EXPECT_TRUE(QDir(elsewhere.file("folder")).isEmpty());
        EXPECT_EQ(QFile(elsewhere.file("folder")).permissions() & QFile::ReadOther, QFile::ReadOther) << "its access as it was";
        EXPECT_FALSE(QFileInfo::exists(inBk(side().backupFile)));
        QFile::remove(link);
    }
    // Without the links the backup goes as ever.
    writeBackup(side(), bkFolder());
    EXPECT_TRUE(QFileInfo::exists(inBk(side().backupFile)));
}

// The dialog tells the dated folder's link before anything is written.
TEST_P(WorkingFilesTest, TheBackupDialogRefusesADatedFolderThatIsALink) {
    app::registerScreens();
    test::TempCurrentFolder current;  // no colour files
    BackupDialog& dlg = &side() == &w2Side() ? static_cast<BackupDialog&>(ui::Forms::get<frmBUW2Dialog>())
                                             : static_cast<BackupDialog&>(ui::Forms::get<frmBUDialog>());
    const QString drive = media.file("drive");
    QDir().mkpath(drive);
    dlg.drvDrive1.setPath(drive);
    const QString folder = dlg.backupFolder();
    ASSERT_TRUE(QFile::link(elsewhere.file("folder"), folder));
    const QString title = &side() == &w2Side() ? "Tarnwell W-2 Backup Utility" : "Tarnwell 1099 Backup Utility";
    {
        test::ScriptedDialogs d;
        d.message("When the selected drive is ready for use", mb::OK, title)
            .message("The backup could not begin: " + native(folder) + " is a link to another place.", mb::OK, title);
        dlg.OKButton.Press();
        EXPECT_TRUE(d.lastMessage.prompt.endsWith(" Nothing was backed up.")) << d.lastMessage.prompt.toStdString();
    }
    EXPECT_TRUE(QDir(elsewhere.file("folder")).isEmpty());
    ui::Forms::unloadAll();
    test::settleEvents();
}

// A lock that cannot be made in a folder the user may not write is told
// as that, naming the folder; another window's lock as another window's.
TEST_P(WorkingFilesTest, ALockThatCannotBeMadeIsToldAsWhatStoppedItNotAsAnotherWindow) {
    writeBackup(side(), bkFolder());
    const QString file = inBk(side().backupFile);
    const QString before = test::dumpSide(program.path(), side());
    auto message = [](const std::function<void()>& run) {
        try {
            run();
        } catch (const VbError& e) {
            return e.description();
        }
        return QString("no error");
    };
    {
        test::UnwritableFolder locked(bkFolder());
        if (!locked.active()) GTEST_SKIP() << "no folder can be made unwritable here";
        EXPECT_EQ(message([&] { writeBackup(side(), bkFolder()); }),
                  "The backup could not begin: the folder " + native(bkFolder()) +
                      " cannot be written: this user may not write into it.");
    }
    {
        test::UnwritableFolder locked(program.path());
        EXPECT_EQ(message([&] { restoreBackup(side(), file); }),
                  "The restore could not begin: the folder " + native(program.path()) +
                      " cannot be written: this user may not write into it.");
    }
    EXPECT_EQ(test::dumpSide(program.path(), side()), before);
    // Another window at work holds the lock.
    QLockFile backingUp(inBk(side().backupFile + PartialSuffix + "-lock"));
    ASSERT_TRUE(backingUp.tryLock(0));
    EXPECT_TRUE(message([&] { writeBackup(side(), bkFolder()); })
                    .startsWith("Another window of the program is writing a backup into " + native(bkFolder())));
    QLockFile restoring(program.file(side().database) + ".restore-lock");
    ASSERT_TRUE(restoring.tryLock(0));
    EXPECT_TRUE(message([&] { restoreBackup(side(), file); }).startsWith("Another window of the program is restoring"));
}

INSTANTIATE_TEST_SUITE_P(Sides, WorkingFilesTest,
                         ::testing::Values(SideCase{"W2", &w2Side}, SideCase{"F1099", &side1099}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
