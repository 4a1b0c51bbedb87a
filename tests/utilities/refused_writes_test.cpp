// A disk or device that refuses one of the syncs a backup, a restore or an
// import makes (an input/output error, as a failing disk or a medium taken
// away gives it), whichever sync of whichever file: the run fails, saying
// what refused it and what was kept, in the words of a full disk; nothing is
// told as saved, nothing stands under the backup's name, and the earlier
// backup, the side's data or its damaged database stays as it was. After a
// failed sync the system may have dropped what it held of the file and tell
// the next sync written all the same: a refusal the database engine passes
// over fails the run as well.
#include "UtilityFixture.h"
#include "app/Startup.h"
#include "platform/core/ReplacingFile.h"
#include "platform/core/VbError.h"
#include "platform/db/Connection.h"
#include "platform/db/EngineWrites.h"
#include "support/ScriptedDialogs.h"
#include "utilities/BackupDialogs.h"
#include "utilities/WholeTables.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

using namespace tw;
using namespace tw::utilities;
namespace mb = tw::ui::mb;

namespace {

QString native(const QString& p) { return QDir::toNativeSeparators(p); }

// A path as the system names it: its real folder, then its name.
QString real(const QString& p) {
    const QFileInfo f(p);
    return QFileInfo(f.absolutePath()).canonicalFilePath() + '/' + f.fileName();
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The syncs a run makes of the files under one folder, counted in the order
// they come through both places the program makes a file durable: the
// database engine's (its files and their folders, db::refuseEngineSync) and
// the program's own (ReplacingFile::commitSync). The one numbered `refused`
// (from 1) is refused with an input/output error; none when 0.
class CountedSyncs {
public:
    CountedSyncs(const QString& under, int refused) {
        state() = State{QDir(under).canonicalPath(), refused, 0, {}};
        db::refuseEngineSync = engineSync;
        ReplacingFile::commitSync = ownSync;
    }
    ~CountedSyncs() {
        db::refuseEngineSync = nullptr;
        ReplacingFile::commitSync = ::fsync;
    }
    CountedSyncs(const CountedSyncs&) = delete;
    CountedSyncs& operator=(const CountedSyncs&) = delete;

    // What was synced, in order: each file or folder by its path.
    static QStringList synced() { return state().synced; }

private:
    struct State {
        QString under;
        int refused = 0;
        int seen = 0;
        QStringList synced;
    };
    static State& state() {
        static State s;
        return s;
    }
    // Whether the sync of `path` is the one to refuse.
    static bool refuses(const QString& path) {
        State& s = state();
        if (path != s.under && !path.startsWith(s.under + '/')) return false;
        s.synced << path;
        return ++s.seen == s.refused;
    }
    static int engineSync(const char* file) { return refuses(QString::fromUtf8(file)) ? EIO : 0; }
    static int ownSync(int fd) {
        const QString path = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
        if (refuses(path)) {
            errno = EIO;
            return -1;
        }
        return ::fsync(fd);
    }
};

const QString Refused = "the disk or device refused to write it (Input/output error).";

struct SideCase {
    const char* name;
    const SideData& (*side)();
};
void PrintTo(const SideCase& s, std::ostream* os) { *os << s.name; }

class RefusedWritesTest : public ::testing::TestWithParam<SideCase> {
protected:
    void SetUp() override {
        test::makeDatabases(program.path());
        test::fillRows(program.path(), 100);
        QDir().mkpath(bkFolder());
    }
    void TearDown() override { db::Connection::releaseShared(); }
    const SideData& side() const { return GetParam().side(); }
    QString bkFolder() const { return media.file(backupFolderName(side(), QDate(2023, 3, 5))); }
    QString bkFile() const { return QDir(bkFolder()).filePath(side().backupFile); }
    QString database() const { return program.file(side().database); }
    QString dump() const { return test::dumpSide(program.path(), side()); }
    QStringList inBkFolder() const { return QDir(bkFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    // The syncs of one run under `folder`, the run done without a refusal.
    QStringList syncsOf(const QString& folder, const std::function<void()>& run) {
        const CountedSyncs counted(folder, 0);
        run();
        return CountedSyncs::synced();
    }

    test::TempProgramFolder program;
    test::TempFolder media;
};

// Every sync of a backup refused in turn: of its lock, of the engine's
// journals and log and of the backup file as it is made and filled, of
// their folder, and the backup's own of the file and the folder before the
// file takes its name. Each fails the backup, with or without an earlier
// backup in the folder.
TEST_P(RefusedWritesTest, ABackupWhoseSyncIsRefusedSavesNothingAndKeepsTheEarlierBackup) {
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "over an earlier backup" : "into an empty folder");
        QFile::remove(bkFile());
        if (earlier) writeBackup(side(), bkFolder());
        const QByteArray before = bytesOf(bkFile());
        // The data changed since, so that a new backup is another file.
        test::fillRows(program.path(), earlier ? 700 : 900);
        const QStringList syncs = syncsOf(bkFolder(), [&] { writeBackup(side(), bkFolder()); });
        const QString partial = bkFile() + PartialSuffix, lock = partial + "-lock";
        for (const QString& kind : {partial, partial + "-journal", lock, bkFolder()})
            EXPECT_TRUE(syncs.contains(real(kind))) << "synced: " << kind.toStdString() << "\n" << syncs.join('\n').toStdString();
        // The earlier backup back for every case.
        QFile::remove(bkFile());
        if (earlier) {
            QFile f(bkFile());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        for (int i = 1; i <= syncs.size(); ++i) {
            SCOPED_TRACE("sync " + std::to_string(i) + " of " + std::to_string(syncs.size()) + " refused: " +
                         syncs[i - 1].toStdString());
            try {
                const CountedSyncs refusing(bkFolder(), i);
                writeBackup(side(), bkFolder());
                ADD_FAILURE() << "backed up";
            } catch (const VbError& e) {
                EXPECT_TRUE(isWriteRefused(e)) << e.number() << " " << e.description().toStdString();
                const QString kept = earlier ? "The earlier file " + native(bkFile()) + " was kept as it was."
                                             : "No file " + native(bkFile()) + " was made.";
                if (syncs[i - 1] == real(lock)) {
                    EXPECT_EQ(e.description(), "The backup could not begin: its lock file " + native(lock) +
                                                   " could not be saved: " + Refused + " No file " + native(lock) +
                                                   " was made.");
                } else {
                    EXPECT_EQ(e.description(), "The backup " + native(bkFile()) + " could not be saved: " + Refused + " " + kept);
                }
            }
            EXPECT_EQ(inBkFolder(), earlier ? QStringList{side().backupFile} : QStringList{})
                << "nothing of the new backup stays";
            EXPECT_EQ(bytesOf(bkFile()), before) << "the earlier backup as it was";
        }
    }
}

// The backup dialog: a refused sync of the backup file is told as the
// refusal, with what was kept, in the words of a full disk; no completion,
// and the last-backup marker as it was.
TEST_P(RefusedWritesTest, TheBackupDialogTellsARefusedSyncAndNoCompletion) {
    app::registerScreens();
    test::TempCurrentFolder current;
    writeBackup(side(), bkFolder());
    writeBackupMarker(side(), media.path());
    const QByteArray marker = program.read(side().marker);
    auto& dlg = side().backupFile == "W2Backup.mdb" ? static_cast<BackupDialog&>(ui::Forms::get<frmBUW2Dialog>())
                                                    : static_cast<BackupDialog&>(ui::Forms::get<frmBUDialog>());
    dlg.drvDrive1.setPath(media.path());
    const QString folder = dlg.backupFolder();
    QDir().mkpath(folder);
    writeBackup(side(), folder);
    const QString file = QDir(folder).filePath(side().backupFile);
    const QStringList syncs = syncsOf(folder, [&] { writeBackup(side(), folder); });
    const qsizetype first = syncs.indexOf(real(file + PartialSuffix));
    ASSERT_GE(first, 0) << syncs.join('\n').toStdString();
    {
        const CountedSyncs refusing(folder, int(first) + 1);
        test::ScriptedDialogs d;
        d.message("When the selected drive is ready", mb::OK)
            .message("has been found.", mb::OK)
            .message("Overwrite the file?", mb::OK)
            .message("The backup " + native(file) + " could not be saved: " + Refused + " The earlier file " + native(file) +
                         " was kept as it was.\n\nNothing was backed up; the earlier backup in this folder is kept.",
                     mb::OK);
        dlg.OKButton.Press();
        EXPECT_TRUE(d.done());
        for (const QString& s : d.shown) EXPECT_FALSE(s.contains("Backup completed")) << s.toStdString();
    }
    EXPECT_EQ(program.read(side().marker), marker) << "the marker as it was";
    ui::Forms::unloadAll();
    test::settleEvents();
}

// Every sync of a restore and of an import refused in turn (the other
// windows' connections keep the side's files open, as open screens do):
// the run fails, and the side's tables and counters are as they were. The
// side's database commits first, the counter database after it: a refusal
// of the counters' commit leaves the side's tables with the new rows, and
// the run says so, and to run it again.
TEST_P(RefusedWritesTest, ARestoreOrAnImportWhoseSyncIsRefusedChangesNothingOrSaysWhatItSaved) {
    writeBackup(side(), bkFolder());
    test::fillRows(program.path(), 300);
    const QString before = dump();
    // A backup of the data before, which puts it back after each run.
    QDir().mkpath(media.file("before"));
    writeBackup(side(), media.file("before"));
    const QString putBack = QDir(media.file("before")).filePath(side().backupFile);
    const QString counterFile = program.file("db1099_ID.mdb");
    const struct {
        const char* what;
        std::function<void()> run;
        QString told;    // the run's result as its message names it
        QString inPart;  // what stands after a refusal of the counters
    } runs[] = {
        {"restore", [&] { restoreBackup(side(), bkFile()); }, "The restore of " + native(database()),
         native(database()) + " holds the data of the backup, but the record counters may not have been saved: restore "
                              "the backup again."},
        {"import",
         [&] { importPriorYear(side(), importFiles(side(), bkFolder(), ImportSource::BackupFile), ImportSource::BackupFile); },
         "The import into " + native(database()),
         native(database()) + " holds last year's names and addresses, but the record counters may not have been "
                              "saved: import them again."},
    };
    // Each run from the same start: the data before, and the files open
    // as the open screens hold them.
    struct Open {
        std::shared_ptr<db::Connection> screens, counters;
    };
    auto start = [&] {
        db::Connection::releaseShared();
        restoreBackup(side(), putBack);
        return Open{db::Connection::open(database()), db::Connection::open(counterFile)};
    };
    auto tables = [&] {
        QString out;
        for (const QString& t : side().tables) out += t + ":\n" + test::dumpTable(database(), t) + '\n';
        return out;
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.what);
        QStringList syncs;
        {
            const Open open = start();
            ASSERT_EQ(dump(), before);
            syncs = syncsOf(program.path(), r.run);
        }
        const QString tablesAfter = tables();
        ASSERT_TRUE(syncs.contains(real(database() + "-wal")) && syncs.contains(real(counterFile + "-wal")))
            << syncs.join('\n').toStdString();
        // The counters' commit comes after the side's database's.
        const qsizetype countersFrom = syncs.indexOf(real(counterFile + "-wal"));
        for (int i = 1; i <= syncs.size(); ++i) {
            SCOPED_TRACE("sync " + std::to_string(i) + " of " + std::to_string(syncs.size()) + " refused: " +
                         syncs[i - 1].toStdString());
            const bool inPart = i > countersFrom;
            try {
                const Open open = start();
                const CountedSyncs refusing(program.path(), i);
                r.run();
                ADD_FAILURE() << "the run went through";
            } catch (const VbError& e) {
                EXPECT_TRUE(isWriteRefused(e)) << e.number() << " " << e.description().toStdString();
                EXPECT_EQ(savedInPart(e), inPart);
                if (syncs[i - 1].endsWith(".restore-lock")) {
                    EXPECT_TRUE(e.description().startsWith("The restore could not begin: its lock file "))
                        << e.description().toStdString();
                } else if (inPart) {
                    EXPECT_EQ(e.description(), r.told + " could not be saved whole: " + Refused + " " + r.inPart);
                } else if (syncs[i - 1].contains("/.tw-")) {
                    // The record of the change that spans both files.
                    EXPECT_TRUE(e.description().contains(Refused)) << e.description().toStdString();
                } else {
                    EXPECT_EQ(e.description(), r.told + " could not be saved: " + Refused + " The earlier file " +
                                                   native(database()) + " was kept as it was.");
                }
            }
            if (inPart) {
                EXPECT_EQ(tables(), tablesAfter) << "the side's tables hold the new rows";
            } else {
                EXPECT_EQ(dump(), before) << "the side as it was";
            }
            EXPECT_FALSE(restoreCutShort(side(), program.path())) << "no working file of the restore stays";
        }
    }
}

// A restore over a damaged database whose sync is refused, whichever of
// the new database, its journals and log, their folder, the plan or the
// lock: the damaged file stays where it is, byte for byte, the record
// counters as they were (also where they had committed with the new
// database's rows), and nothing of the restore's working files stays.
TEST_P(RefusedWritesTest, ARestoreOverADamagedDatabaseWhoseSyncIsRefusedKeepsTheDamagedFile) {
    writeBackup(side(), bkFolder());
    const QString counterFile = program.file("db1099_ID.mdb");
    auto counters = [&] {
        QString out;
        for (const auto& c : side().counters) out += test::dumpTable(counterFile, c.program) + '\n';
        return out;
    };
    // The counters differ from the backup's.
    db::Connection::open(counterFile)->exec("UPDATE Employers_ID SET NextCounter = 777");
    db::Connection::open(counterFile)->exec("UPDATE Pyr_ID SET NextCounter = 777");
    const QString countersBefore = counters();
    db::Connection::releaseShared();
    QByteArray damaged;
    {
        QFile f(database());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        damaged = f.readAll();
        const int page = (quint8(damaged[16]) << 8) | quint8(damaged[17]);
        damaged.replace(page, 3 * page, QByteArray(3 * page, '\0'));
    }
    // Each run from the same start: the side's database damaged, the
    // counters as before and open as an open screen holds them.
    auto start = [&] {
        db::Connection::releaseShared();
        for (const QString& f : QDir(program.path()).entryList({"*.damaged*"}, QDir::Files)) QFile::remove(program.file(f));
        for (const char* ending : {"-wal", "-shm", "-journal"}) QFile::remove(database() + ending);
        QFile f(database());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(damaged);
        f.close();
        auto open = db::Connection::open(counterFile);
        open->exec("UPDATE Employers_ID SET NextCounter = 777");
        open->exec("UPDATE Pyr_ID SET NextCounter = 777");
        return open;
    };
    QStringList syncs;
    {
        const auto open = start();
        syncs = syncsOf(program.path(), [&] { restoreBackup(side(), bkFile()); });
    }
    for (const char* made : {".restoring.new", ".restoring", ".restore-lock"})
        EXPECT_TRUE(syncs.contains(real(database() + made))) << made << "\n" << syncs.join('\n').toStdString();
    for (int i = 1; i <= syncs.size(); ++i) {
        SCOPED_TRACE("sync " + std::to_string(i) + " of " + std::to_string(syncs.size()) + " refused: " +
                     syncs[i - 1].toStdString());
        try {
            const auto open = start();
            const CountedSyncs refusing(program.path(), i);
            restoreBackup(side(), bkFile());
            ADD_FAILURE() << "restored";
        } catch (const VbError& e) {
            EXPECT_TRUE(isWriteRefused(e)) << e.number() << " " << e.description().toStdString();
            EXPECT_FALSE(savedInPart(e));
            if (syncs[i - 1].endsWith(".restore-lock")) {
                EXPECT_TRUE(e.description().startsWith("The restore could not begin: its lock file "))
                    << e.description().toStdString();
            } else if (syncs[i - 1].contains("/.tw-") && e.description().contains("-redo")) {
                // The record of the change that spans both files.
                EXPECT_TRUE(e.description().contains(Refused)) << e.description().toStdString();
            } else {
                EXPECT_EQ(e.description(), "The restore of " + native(database()) + " could not be saved: " + Refused +
                                               " The earlier file " + native(database()) + " was kept as it was.");
            }
        }
        EXPECT_EQ(bytesOf(database()), damaged) << "the damaged file where it was";
        EXPECT_EQ(counters(), countersBefore) << "the counters as they were";
        EXPECT_TRUE(QDir(program.path()).entryList({"*.damaged*"}, QDir::Files).isEmpty());
        EXPECT_FALSE(restoreCutShort(side(), program.path())) << "no working file of the restore stays";
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, RefusedWritesTest,
                         ::testing::Values(SideCase{"W2", &w2Side}, SideCase{"F1099", &side1099}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
