// Every kind of file the program creates holds, or sits beside, taxpayer
// numbers: each is made without access for other users of the machine, the
// group keeping the owner's access. The tests run under the mask the program
// sets at start-up (test_main calls the same function).
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "f1099/efile/Magnet1.h"
#include "filing/OutputFiles.h"
#include "platform/core/FileMode.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/print/Renderer.h"
#include "platform/ui/Form.h"
#include "shell/ScreenColor.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "utilities/BackupDialogs.h"
#include "utilities/WholeTables.h"
#include "w2/efile/FilingSettings.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tw;
namespace mb = tw::ui::mb;

namespace {

// Read and write for the owner and the group, nothing for others.
constexpr unsigned Expected = 0666u & ~FileCreationMask;

unsigned modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 07777;
    return st.st_mode & 07777;
}

#define EXPECT_CLOSED_TO_OTHERS(path) EXPECT_EQ(modeOf(path), Expected) << (path).toStdString()

TEST(FileMode, TheTestsRunUnderTheProgramsMask) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(unsigned(mask), FileCreationMask);
    EXPECT_EQ(Expected, 0660u);
    EXPECT_EQ(newFilePermissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                        QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::WriteGroup);
}

class FileModeTest : public ::testing::Test {
protected:
    void TearDown() override {
        ui::Forms::unloadAll();
        test::settleEvents();
        db::Connection::releaseShared();
    }
    test::TempProgramFolder program;
    test::TempCurrentFolder cwd;
    test::TempFolder media;
};

TEST_F(FileModeTest, DatabasesAndTheirJournalFiles) {
    // The databases, form files and colour settings of a new program folder.
    const QStringList made = app::prepareProgramFolder(program.path());
    ASSERT_TRUE(made.contains("zevudu.mdb"));
    ASSERT_TRUE(made.contains("FormColorW2.txt"));
    for (const QString& name : made) EXPECT_CLOSED_TO_OTHERS(program.file(name));

    // The write-ahead log and its shared-memory file.
    {
        auto c = db::Connection::open(program.file("zevudu.mdb"));
        c->exec("INSERT INTO Employers (EmployerNo, Pyr_Taxid) VALUES (1, '123456789')");
        for (const char* f : {"zevudu.mdb-wal", "zevudu.mdb-shm"}) EXPECT_CLOSED_TO_OTHERS(program.file(f));
    }
    // The rollback journal (kept after the commit, to be seen).
    {
        auto c = db::Connection::open(program.file("db1099.mdb"));
        c->exec("PRAGMA journal_mode = PERSIST");
        c->exec("INSERT INTO Payers (PayerNo, PayerName1) VALUES (1, 'P')");
        EXPECT_CLOSED_TO_OTHERS(program.file("db1099.mdb-journal"));
    }
    // A database made by the engine's CreateDatabase.
    db::DBEngine::CreateDatabase(media.file("made.mdb"));
    EXPECT_CLOSED_TO_OTHERS(media.file("made.mdb"));

    // The record a change of several files writes beside the first file.
    QString redo;
    db::Workspace::onRedoWritten = [&redo](const QString& path) { redo = QString::number(modeOf(path), 8); };
    {
        db::Workspace ws(program.file("zevudu.mdb"), {{program.file("db1099_ID.mdb"), "ids"}});
        ws.BeginTrans();
        ws.touches("main", "Employers");
        ws.touches("ids", "Employers_ID");
        ws.deleteAll("main", "Employers");
        ws.connection().exec("UPDATE ids.Employers_ID SET NextCounter = 7");
        ws.CommitTrans();
    }
    db::Workspace::onRedoWritten = nullptr;
    EXPECT_EQ(redo, QString::number(Expected, 8)) << "the redo record";
}

TEST_F(FileModeTest, BackupFolderDatabaseAndMarker) {
    app::prepareProgramFolder(program.path());
    app::registerScreens();
    auto& dlg = ui::Forms::get<utilities::frmBUW2Dialog>();
    dlg.drvDrive1.setPath(media.path());
    const QString folder = dlg.backupFolder();
    {
        test::ScriptedDialogs d;
        d.message("When the selected drive is ready", mb::OK)
            .message("Do you want to create it now", mb::Yes)
            .message("Backup completed.", mb::OK);
        dlg.OKButton.Press();
    }
    EXPECT_EQ(modeOf(folder), 0777u & ~FileCreationMask) << "the backup folder";
    EXPECT_CLOSED_TO_OTHERS(folder + "/W2Backup.mdb");
    EXPECT_CLOSED_TO_OTHERS(program.file("LastW2Backup.txt"));
    // A second backup replaces the first under the same access.
    utilities::writeBackup(utilities::w2Side(), folder);
    EXPECT_CLOSED_TO_OTHERS(folder + "/W2Backup.mdb");
}

TEST_F(FileModeTest, FilingFilesPdfsAndSettings) {
    // Filing files: written under a temporary name, then given their own.
    for (int run = 0; run < 2; ++run) {
        filing::OutputFileSet files;
        files.open(media.file("W2REPORT.TXT")).line("RA123456789");
        files.open(media.file("CTW3.csv")).line("1,2");
        files.commit();
        EXPECT_CLOSED_TO_OTHERS(media.file("W2REPORT.TXT"));
        EXPECT_CLOSED_TO_OTHERS(media.file("CTW3.csv"));
    }

    // A PDF of a print job.
    print::PrintJob job{"Summary", {{"Page 1", "", "", {{1, 1, 7.5, 0, "Times New Roman", 12, false, "123-45-6789"}}}}};
    print::renderToPdf(job, media.file("summary.pdf"));
    EXPECT_CLOSED_TO_OTHERS(media.file("summary.pdf"));

    // The filing and colour settings in the current folder.
    ASSERT_TRUE(w2::efile::writeSettingsFile(cwd.file("W2Input.txt"), {}));
    ASSERT_TRUE(f1099::writeTransmitterSettings({"123456789", "PAT", "8605551212", "pat@example.com"}));
    shell::writeScreenColor(shell::W2ColorFile, 0x00808000);
    for (const QString& f : {QString("W2Input.txt"), f1099::transmitterSettingsFileName(), shell::W2ColorFile})
        EXPECT_CLOSED_TO_OTHERS(Paths::inCurrentFolder(f));
}

}  // namespace
