// Every kind of file the program writes holds, or sits beside, taxpayer
// numbers: each ends without access for other users of the machine. A new
// file takes the user's own mask with the others' bits added (never looser
// than the user asked); a file that was there before loses the others' bits
// when the program writes it again, the group keeping what it had. The tests
// run under the mask the program sets at start-up (test_main calls the same
// function); a test that sets a user's mask of its own gives the run's back.
#include "app/ProgramFolder.h"
#include "f1099/efile/Magnet1.h"
#include "filing/OutputFiles.h"
#include "platform/core/FileMode.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/print/Renderer.h"
#include "shell/ScreenColor.h"
#include "support/TempFolder.h"
#include "utilities/SideData.h"
#include "utilities/WholeTables.h"
#include "w2/efile/FilingSettings.h"

#include <QDate>
#include <QDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tw;

namespace {

unsigned modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 07777;
    return st.st_mode & 07777;
}

// The process's mask as a user's shell would leave it, with the program's
// bits added as at start-up; the run's mask again at the end.
class UserMask {
public:
    explicit UserMask(mode_t user) : run_(::umask(user)) { useFileCreationMask(); }
    ~UserMask() {
        ::umask(run_);
        useFileCreationMask();
    }

private:
    mode_t run_;
};

TEST(FileMode, TheProgramsMaskAddsTheOthersBitsToTheUsersOwn) {
    const struct {
        mode_t user, program;
    } cases[] = {{0, 0007}, {0002, 0007}, {0022, 0027}, {0027, 0027}, {0077, 0077}, {0070, 0077}};
    const mode_t run = ::umask(0);
    ::umask(run);
    for (const auto& c : cases) {
        {
            UserMask m(c.user);
            const mode_t now = ::umask(0);
            ::umask(now);
            EXPECT_EQ(unsigned(now), unsigned(c.program)) << std::oct << c.user;
            EXPECT_EQ(fileCreationMask(), unsigned(c.program)) << std::oct << c.user;
        }
        const mode_t after = ::umask(0);
        ::umask(after);
        EXPECT_EQ(after, run) << "the run's mask is given back";
    }
    EXPECT_EQ(run & ClosedToOthers, ClosedToOthers) << "the tests run under the program's mask";
    UserMask owner(0077);
    EXPECT_EQ(newFilePermissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                        QFileDevice::WriteUser);
}

// A file or folder the program wrote, and its mode just after (the log
// files only live while a connection holds the database).
struct Seen {
    QString what;
    unsigned mode;
    bool folder = false;
    bool alwaysNew = false;  // made anew at every write, never rewritten
};

// The folders the program writes in: the program folder, the folder it runs
// in and an output folder.
struct Places {
    test::TempProgramFolder program;
    test::TempCurrentFolder cwd;
    test::TempFolder media;
};

class FileModeTest : public ::testing::Test {
protected:
    void TearDown() override {
        db::Connection::releaseShared();
        db::Workspace::onRedoWritten = nullptr;
    }

    // Writes every kind of file the program writes: the databases and their
    // log, shared-memory and journal files, the redo record of a change of
    // two files, a backup with its folder and marker, filing files, a PDF
    // and the settings. `before` is given each file that is there already,
    // just before the program writes it again.
    std::vector<Seen> writeEveryKind(Places& p, const std::function<void(const QString&)>& before) {
        std::vector<Seen> seen;
        auto look = [&](const QString& what, const QString& path, bool folder = false, bool alwaysNew = false) {
            seen.push_back({what, modeOf(path), folder, alwaysNew});
        };
        auto ahead = [&](const QString& path) {
            if (QFileInfo::exists(path)) before(path);
        };

        // The databases, form files and colour settings of a new program
        // folder; each database is written again by a save.
        if (!QFileInfo::exists(p.program.file("zevudu.mdb"))) {
            const QStringList made = app::prepareProgramFolder(p.program.path());
            EXPECT_TRUE(made.contains("zevudu.mdb"));
            EXPECT_TRUE(made.contains("FormColorW2.txt"));
            for (const QString& name : made) look(name, p.program.file(name));
        }
        for (const char* f : {"zevudu.mdb", "db1099.mdb", "db1099.mdb-journal", "db1099_ID.mdb"}) ahead(p.program.file(f));

        // A save while another connection holds the write-ahead log open.
        const QString key = QString::number(++rows_);
        {
            auto holder = db::Connection::open(p.program.file("zevudu.mdb"));
            holder->exec("INSERT INTO Employers (EmployerNo, Pyr_Taxid) VALUES (" + key + ", '12345678" + key + "')");
            for (const char* f : {"zevudu.mdb-wal", "zevudu.mdb-shm"}) ahead(p.program.file(f));
            auto c = db::Connection::open(p.program.file("zevudu.mdb"));
            c->exec("UPDATE Employers SET EmployerName1 = 'SAVED' WHERE EmployerNo = " + key);
            for (const char* f : {"zevudu.mdb", "zevudu.mdb-wal", "zevudu.mdb-shm"}) look(f, p.program.file(f));
        }
        // The rollback journal, kept after the commit to be seen.
        {
            auto c = db::Connection::open(p.program.file("db1099.mdb"));
            c->exec("PRAGMA journal_mode = PERSIST");
            c->exec("INSERT INTO Payers (PayerNo, PayerName1) VALUES (" + key + ", 'P')");
            for (const char* f : {"db1099.mdb", "db1099.mdb-journal"}) look(f, p.program.file(f));
        }
        // A change of two files: the redo record beside the first, the
        // counter database attached.
        db::Workspace::onRedoWritten = [&](const QString& path) { look("redo record", path, false, true); };
        {
            db::Workspace ws(p.program.file("zevudu.mdb"), {{p.program.file("db1099_ID.mdb"), "ids"}});
            ws.BeginTrans();
            ws.touches("main", "Employers");
            ws.touches("ids", "Employers_ID");
            ws.connection().exec("UPDATE Employers SET EmployerName1 = 'CHANGED' WHERE EmployerNo = " + key);
            ws.connection().exec("UPDATE ids.Employers_ID SET NextCounter = NextCounter + 1");
            ws.CommitTrans();
        }
        db::Workspace::onRedoWritten = nullptr;
        look("db1099_ID.mdb", p.program.file("db1099_ID.mdb"));
        // A database the engine's CreateDatabase makes.
        if (!QFileInfo::exists(p.media.file("made.mdb"))) {
            db::DBEngine::CreateDatabase(p.media.file("made.mdb"));
            look("made.mdb", p.media.file("made.mdb"), false, true);
        }

        // A backup in its dated folder (made as the backup dialog makes it),
        // and the marker that names it. The backup database is a new file
        // each time, put in the place of the earlier one.
        const QString folder =
            utilities::joinFolder(p.media.path(), utilities::backupFolderName(utilities::w2Side(), QDate::currentDate()));
        if (!QFileInfo::exists(folder)) {
            EXPECT_TRUE(QDir().mkdir(folder));
        }
        for (const QString& f : {folder, folder + "/W2Backup.mdb", p.program.file("LastW2Backup.txt")}) ahead(f);
        utilities::writeBackup(utilities::w2Side(), folder);
        utilities::writeBackupMarker(utilities::w2Side(), folder);
        look("backup folder", folder, true);
        look("W2Backup.mdb", folder + "/W2Backup.mdb", false, true);
        look("LastW2Backup.txt", p.program.file("LastW2Backup.txt"));

        // Filing files, written under a temporary name, then given their own.
        {
            for (const char* f : {"W2REPORT.TXT", "irstax.001"}) ahead(p.media.file(f));
            filing::OutputFileSet files;
            files.open(p.media.file("W2REPORT.TXT")).line("RA123456789");
            files.open(p.media.file("irstax.001")).line("T2022");
            files.commit();
            for (const char* f : {"W2REPORT.TXT", "irstax.001"}) look(f, p.media.file(f));
        }
        // A PDF of a print job.
        ahead(p.media.file("summary.pdf"));
        print::PrintJob job{"Summary", {{"Page 1", "", "", {{1, 1, 7.5, 0, "Times New Roman", 12, false, "123-45-6789"}}}}};
        print::renderToPdf(job, p.media.file("summary.pdf"));
        look("summary.pdf", p.media.file("summary.pdf"));

        // The filing and colour settings in the current folder.
        const QStringList settings{"W2Input.txt", f1099::transmitterSettingsFileName(), shell::W2ColorFile};
        for (const QString& f : settings) ahead(p.cwd.file(f));
        EXPECT_EQ(w2::efile::writeSettingsFile(p.cwd.file("W2Input.txt"), {}), OwnFileWrite::Written);
        EXPECT_EQ(f1099::writeTransmitterSettings({"123456789", "PAT", "8605551212", "pat@example.com"}), OwnFileWrite::Written);
        shell::writeScreenColor(shell::W2ColorFile, 0x00808000);
        for (const QString& f : settings) look(f, p.cwd.file(f));
        db::Connection::releaseShared();
        return seen;
    }

    int rows_ = 0;
};

TEST_F(FileModeTest, NewFilesTakeTheUsersMaskClosedToOthers) {
    const mode_t userMasks[] = {0002, 0022, 0077};
    for (const mode_t user : userMasks) {
        SCOPED_TRACE(testing::Message() << "umask " << std::oct << user);
        UserMask mask(user);
        const unsigned m = fileCreationMask();
        Places places;
        const std::vector<Seen> seen = writeEveryKind(places, [](const QString&) {});
        for (const Seen& s : seen)
            EXPECT_EQ(s.mode, (s.folder ? 0777u : 0666u) & ~m) << s.what.toStdString() << " " << std::oct << s.mode;
    }
}

TEST_F(FileModeTest, RewrittenFilesLoseTheOthersAccessOnly) {
    const unsigned priorModes[] = {0644, 0664};
    for (const unsigned prior : priorModes) {
        SCOPED_TRACE(testing::Message() << "before " << std::oct << prior);
        Places places;
        writeEveryKind(places, [](const QString&) {});
        // An earlier program, or the user, left every file open to others.
        const std::vector<Seen> seen = writeEveryKind(places, [prior](const QString& path) {
            ::chmod(QFile::encodeName(path).constData(), QFileInfo(path).isDir() ? prior | 0111 : prior);
        });
        for (const Seen& s : seen) {
            if (s.alwaysNew) continue;
            const unsigned expected = (s.folder ? prior | 0111 : prior) & ~ClosedToOthers;
            EXPECT_EQ(s.mode, expected) << s.what.toStdString() << " " << std::oct << s.mode;
        }
    }
}

}  // namespace
