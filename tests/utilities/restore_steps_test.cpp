// The restore over a damaged database killed after each of its steps: the
// next start of the program (or the next restore) completes what the restore
// began or takes it back, the side always has its database, and nothing of
// the backup or of the damaged file and its log and journal is lost.
//
// The restore runs in a worker (this test program started again) that ends
// at once, as a killed process does, when the restore reaches the step it
// was given.
#include "UtilityFixture.h"
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/db/EngineWrites.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Form.h"
#include "support/ScriptedDialogs.h"
#include "utilities/BackupDialogs.h"
#include "utilities/WholeTables.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

using namespace tw;
using namespace tw::utilities;

namespace {

const char* StepVar = "TW_RESTORE_STEP";

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file whose first sync ends the worker (or, with TW_RESTORE_HOLD, stops
// it there until it is killed, as a live restore that holds its files): a
// restore ended while it made its new database.
const char* SyncVar = "TW_RESTORE_AT_SYNC";

int stopAtSync(const char* file) {
    static const QByteArray at = qgetenv(SyncVar);
    if (!QByteArray(file).endsWith(at)) return 0;
    if (qEnvironmentVariableIsSet("TW_RESTORE_HOLD")) {
        std::fputs("holding\n", stdout);
        std::fflush(stdout);
        for (;;) ::pause();
    }
    std::_Exit(0);
}

TEST(RestoreStepWorker, Run) {
    const QString step = qEnvironmentVariable(StepVar);
    if (step.isEmpty()) GTEST_SKIP() << "run by RestoreSteps";
    Paths::setProgramFolder(qEnvironmentVariable("TW_RESTORE_PROGRAM"));
    test::useStoredRules();
    const SideData& side = qEnvironmentVariable("TW_RESTORE_SIDE") == QLatin1String("1099") ? side1099() : w2Side();
    auto end = [step](const QString& reached) {
        if (reached == step) std::_Exit(0);
    };
    onRestoreStep = end;
    if (qEnvironmentVariableIsSet(SyncVar)) db::refuseEngineSync = stopAtSync;
    // The new database's own transaction, between its two files' commits.
    db::Workspace::onRedoWritten = [end](const QString&) { end(QStringLiteral("commit")); };
    restoreBackup(side, qEnvironmentVariable("TW_RESTORE_BACKUP"));
    std::_Exit(3);  // the step was never reached
}

class RestoreStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::makeDatabases(program.path());
        test::fillRows(program.path(), 100);
        QDir().mkpath(backups.file("bk"));
        useSide(w2Side());
    }
    // The side whose restore the case runs, with its backup made.
    void useSide(const SideData& side) {
        side_ = &side;
        writeBackup(side, backups.file("bk"));
        restored = test::dumpSide(program.path(), side);
        backupBytes = bytesOf(backup());
    }
    const SideData& side() const { return *side_; }
    QString database() const { return program.file(side().database); }
    QString backup() const { return backups.file("bk/" + side().backupFile); }

    // The side's database damaged, with a log and a journal beside it.
    void damage() {
        db::Connection::releaseShared();
        QByteArray b = bytesOf(database());
        const int page = (quint8(b[16]) << 8) | quint8(b[17]);
        b.replace(page, 3 * page, QByteArray(3 * page, '\0'));
        damaged = {{"", b}, {"-wal", QByteArray("a log a crash left", 18)}, {"-journal", QByteArray("a journal", 9)}};
        for (const auto& [ending, bytes] : damaged) {
            QFile f(database() + ending);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
    }
    // The restore's worker, to end at `step` (or at the first sync of the
    // file whose name ends in `atSync`, and to hold there when `hold`).
    void startWorker(QProcess& worker, const QString& step, const QString& atSync = QString(), bool hold = false) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(StepVar, step);
        env.insert("TW_RESTORE_PROGRAM", program.path());
        env.insert("TW_RESTORE_BACKUP", backup());
        env.insert("TW_RESTORE_SIDE", side_ == &side1099() ? "1099" : "W-2");
        if (!atSync.isEmpty()) env.insert(SyncVar, atSync);
        if (hold) env.insert("TW_RESTORE_HOLD", "1");
        worker.setProcessEnvironment(env);
        worker.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=RestoreStepWorker.Run"});
    }
    // The restore, ended at `step` (or at the first sync of `atSync`).
    void restoreEndedAt(const QString& step, const QString& atSync = QString()) {
        QProcess worker;
        startWorker(worker, step, atSync);
        ASSERT_TRUE(worker.waitForFinished(60000));
        ASSERT_EQ(worker.exitCode(), 0) << "the restore did not reach " << step.toStdString() << atSync.toStdString()
                                        << "\n" << worker.readAllStandardOutput().toStdString();
    }
    // Whether the damaged file, its log and its journal stand under `name`
    // as they were.
    bool damagedKeptAs(const QString& name) const {
        for (const auto& [ending, bytes] : damaged)
            if (bytesOf(name + ending) != bytes) return false;
        return true;
    }

    test::TempProgramFolder program;
    test::TempFolder backups;
    const SideData* side_ = nullptr;
    QString restored;
    QByteArray backupBytes;
    std::vector<std::pair<QString, QByteArray>> damaged;
};

TEST_F(RestoreStepsTest, ARestoreKilledAtAnyStepIsCompletedOrTakenBack) {
    const struct {
        const char* step;
        bool completed;  // after this step the restore is completed, not taken back
    } steps[] = {
        {"commit", false}, {"filled", false}, {"planned", true}, {"-wal", true},
        {"-journal", true}, {"file", true},       {"-shm", true},    {"in place", true},
    };
    for (const auto& s : steps) {
        for (const bool byRestore : {false, true}) {
            SCOPED_TRACE(std::string("killed after \"") + s.step + (byRestore ? "\", then the next restore" : "\", then the next start"));
            damage();
            restoreEndedAt(QString::fromLatin1(s.step));
            const QString kept = database() + ".damaged";
            if (byRestore) {
                QString keptNow;
                const TableCounts n = restoreBackup(side(), backup(), &keptNow);
                EXPECT_EQ(n[0], 2);
                if (!s.completed) {
                    EXPECT_EQ(keptNow, kept);
                }
            } else {
                settleInterruptedRestore(side());
                if (s.completed) {
                    EXPECT_TRUE(damagedKeptAs(kept)) << "the damaged file and its log and journal are kept";
                } else {
                    EXPECT_TRUE(damagedKeptAs(database())) << "the side keeps its file as it was";
                    EXPECT_FALSE(QFileInfo::exists(kept));
                }
            }
            // The side has its database: the backup's data, or the damaged
            // file the next restore brings the data back over.
            ASSERT_TRUE(QFileInfo::exists(database()));
            if (s.completed || byRestore) {
                EXPECT_EQ(test::dumpSide(program.path(), side()), restored);
                EXPECT_TRUE(damagedKeptAs(kept)) << "the damaged file and its log and journal are kept";
            }
            EXPECT_EQ(bytesOf(backup()), backupBytes) << "the backup as it was";
            for (const char* left : {".restoring", ".restoring-redo", ".restore", ".restore-lock"})
                EXPECT_FALSE(QFileInfo::exists(database() + left)) << left;
            db::Connection::releaseShared();
            for (const QString& f : QDir(program.path()).entryList({"*.damaged*"}, QDir::Files)) QFile::remove(program.file(f));
        }
    }
}

// Killed at any step after its plan, the restore left a folder the program
// starts in, even where it had set the damaged file aside and the restored
// database stands under its working name only. The start completes it and
// says so; the preparation of the folder that run.sh makes before every
// start completes it the same way and lays no empty database in its place.
TEST_F(RestoreStepsTest, ARestoreKilledAtItsRenamesIsCompletedBeforeTheProgramStarts) {
    for (const SideData* s : {&w2Side(), &side1099()})
    for (const char* step : {"planned", "-wal", "-journal", "file", "-shm", "in place"}) {
        for (const bool prepared : {false, true}) {
            useSide(*s);
            SCOPED_TRACE(s->database.toStdString() + ", killed after \"" + step +
                         (prepared ? "\", the folder prepared, then a start" : "\", then a start"));
            damage();
            restoreEndedAt(QString::fromLatin1(step));
            const QString kept = database() + ".damaged";
            const QString told = "A restore of " + QDir::toNativeSeparators(database()) +
                                 " was cut short when the program last ran; it is complete now";
            {
                test::ScriptedDialogs dlg;
                if (prepared) {
                    QStringList notes;
                    app::prepareProgramFolder(program.path(), &notes);
                    ASSERT_EQ(notes.size(), 1);
                    EXPECT_TRUE(notes[0].startsWith(told)) << notes[0].toStdString();
                } else {
                    dlg.message(told, tw::ui::mb::OK, "Restore");
                }
                EXPECT_TRUE(app::startProgram());
                EXPECT_TRUE(dlg.done());
                if (!prepared) {
                    EXPECT_TRUE(dlg.lastMessage.prompt.endsWith("the damaged file is kept as " +
                                                                 QDir::toNativeSeparators(kept) + "."))
                        << dlg.lastMessage.prompt.toStdString();
                }
                ui::Forms::unloadAll();
                test::settleEvents();
                db::Connection::releaseShared();
            }
            EXPECT_EQ(test::dumpSide(program.path(), side()), restored);
            EXPECT_TRUE(damagedKeptAs(kept)) << "the damaged file and its log and journal are kept";
            for (const char* left : {".restoring", ".restoring-redo", ".restore", ".restore-lock", ".damaged2"})
                EXPECT_FALSE(QFileInfo::exists(database() + left)) << left;
            for (const QString& f : QDir(program.path()).entryList({"*.damaged*"}, QDir::Files)) QFile::remove(program.file(f));
        }
    }
}

// A folder an earlier program prepared over such a restore (an empty
// database laid in the place of the restored one): the restore is completed
// all the same, and the empty database is set aside beside the damaged file.
TEST_F(RestoreStepsTest, AnEmptyDatabaseLaidOverARestoreCutShortIsSetAsideAndTheRestoreCompleted) {
    damage();
    restoreEndedAt("file");
    ASSERT_FALSE(QFileInfo::exists(database()));
    db::createDatabaseFromSchema(database(), test::resourceText(":/schema/zevudu.sql"));
    const QString told = settleInterruptedRestore(side());
    EXPECT_TRUE(told.contains("it is complete now")) << told.toStdString();
    EXPECT_EQ(test::dumpSide(program.path(), side()), restored);
    EXPECT_TRUE(damagedKeptAs(database() + ".damaged"));
    EXPECT_TRUE(QFileInfo::exists(database() + ".damaged2")) << "the empty database, set aside";
    EXPECT_FALSE(QFileInfo::exists(database() + ".restore"));
}

// A plan that names a place other than a file beside the database (one a
// careless or hostile hand wrote) moves nothing: the restore is refused,
// naming the plan, and this year's database stays where it is.
TEST_F(RestoreStepsTest, APlanThatNamesAnotherPlaceIsRefusedAndMovesNothing) {
    damage();
    restoreEndedAt("filled");
    for (const char* named : {"../outside/stolen.mdb", "/tmp/stolen.mdb", "zevudu.mdb.restoring", "other.mdb"}) {
        SCOPED_TRACE(named);
        QFile plan(database() + ".restore");
        ASSERT_TRUE(plan.open(QIODevice::WriteOnly | QIODevice::Truncate));
        plan.write(QByteArray(named) + "\n");
        plan.close();
        const QByteArray before = bytesOf(database());
        try {
            restoreBackup(side(), backup());
            ADD_FAILURE() << "restored";
        } catch (const VbError& e) {
            EXPECT_TRUE(e.description().startsWith("The restore's plan " + QDir::toNativeSeparators(database() + ".restore") +
                                                   " names \"" + named + "\""))
                << e.description().toStdString();
        }
        EXPECT_EQ(bytesOf(database()), before) << "the database where it was";
        EXPECT_FALSE(QFileInfo::exists(program.file("../outside/stolen.mdb")));
    }
}

// A restore of an earlier program killed between its two renames left the
// damaged file set aside and the restored one under its working name only:
// the next start puts the restored database in its place.
TEST_F(RestoreStepsTest, ARestoreCutShortBetweenItsRenamesWithoutAPlanIsCompleted) {
    damage();
    restoreEndedAt("planned");
    QFile::remove(database() + ".restore");
    for (const char* ending : {"-wal", "-journal", ""}) QFile::rename(database() + ending, database() + ".damaged" + ending);
    ASSERT_FALSE(QFileInfo::exists(database()));
    settleInterruptedRestore(side());
    EXPECT_EQ(test::dumpSide(program.path(), side()), restored);
    EXPECT_TRUE(damagedKeptAs(database() + ".damaged"));
    EXPECT_FALSE(QFileInfo::exists(database() + ".restoring"));
}

}  // namespace

// A restore killed while it made its new database (at its journal's sync,
// at the database's own, at its log's) left the new database under its
// working name and the lock: the next start takes the restore back and says
// so, and the next restore does the same before it restores; the side keeps
// its file until then.
TEST_F(RestoreStepsTest, ARestoreKilledWhileItMadeItsNewDatabaseIsTakenBackAtTheNextStartOrRestore) {
    const QStringList made = {".restoring.new", ".restoring.new-journal", ".restoring.new-wal", ".restoring.new-shm"};
    for (const char* atSync : {".restoring.new-journal", ".restoring.new", ".restoring.new-wal"}) {
        for (const bool byRestore : {false, true}) {
            SCOPED_TRACE(std::string("killed at the sync of ") + atSync + (byRestore ? ", then a restore" : ", then a start"));
            damage();
            restoreEndedAt("never", atSync);
            ASSERT_TRUE(QFileInfo::exists(database() + ".restoring.new"));
            ASSERT_TRUE(QFileInfo::exists(database() + ".restore-lock"));
            if (byRestore) {
                QString keptAs;
                const TableCounts n = restoreBackup(side(), backup(), &keptAs);
                EXPECT_EQ(n[0], 2);
                EXPECT_EQ(keptAs, database() + ".damaged");
                EXPECT_EQ(test::dumpSide(program.path(), side()), restored);
                EXPECT_TRUE(damagedKeptAs(database() + ".damaged"));
            } else {
                test::ScriptedDialogs dlg;
                dlg.message("A restore of " + QDir::toNativeSeparators(database()) +
                                " was cut short when the program last ran, before the restored data were complete; it "
                                "was taken back: " +
                                QDir::toNativeSeparators(database()) + " is as it was before the restore.",
                            tw::ui::mb::OK, "Restore");
                app::startProgram();
                EXPECT_TRUE(dlg.done());
                ui::Forms::unloadAll();
                test::settleEvents();
                db::Connection::releaseShared();
                EXPECT_TRUE(damagedKeptAs(database())) << "the side keeps its file as it was";
            }
            for (const QString& left : made + QStringList{".restoring", ".restore", ".restore-lock"})
                EXPECT_FALSE(QFileInfo::exists(database() + left)) << left.toStdString();
            db::Connection::releaseShared();
            for (const QString& f : QDir(program.path()).entryList({"*.damaged*"}, QDir::Files)) QFile::remove(program.file(f));
        }
    }
}

// The working files of a restore that runs in another window stay while it
// runs: neither the start nor a restore removes them (the restore is
// refused); once that window is killed, they go.
TEST_F(RestoreStepsTest, ALiveRestoresWorkingFilesStayUntilItsWindowIsStopped) {
    damage();
    QProcess worker;
    startWorker(worker, "never", ".restoring.new", true);
    // The worker goes when the case ends, whatever the case found.
    const std::unique_ptr<QProcess, void (*)(QProcess*)> stop(&worker, [](QProcess* w) {
        if (w->state() == QProcess::NotRunning) return;
        w->kill();
        w->waitForFinished(60000);
    });
    QByteArray said;
    while (!said.contains("holding") && worker.waitForReadyRead(60000)) said += worker.readAllStandardOutput();
    ASSERT_TRUE(said.contains("holding")) << said.toStdString();
    EXPECT_EQ(settleInterruptedRestore(side()), "");
    try {
        restoreBackup(side(), backup());
        ADD_FAILURE() << "restored";
    } catch (const VbError& e) {
        EXPECT_TRUE(e.description().startsWith("Another window of the program is restoring")) << e.description().toStdString();
    }
    for (const char* held : {".restoring.new", ".restore-lock"})
        EXPECT_TRUE(QFileInfo::exists(database() + held)) << held;
    worker.kill();
    ASSERT_TRUE(worker.waitForFinished(60000));
    EXPECT_TRUE(settleInterruptedRestore(side()).contains("it was taken back"));
    for (const char* left : {".restoring.new", ".restoring.new-journal", ".restore-lock"})
        EXPECT_FALSE(QFileInfo::exists(database() + left)) << left;
    EXPECT_TRUE(damagedKeptAs(database()));
}

// A link at the database's name when a restore cut short is finished
// (leading nowhere, to a file elsewhere, or to the damaged file moved
// elsewhere): nothing is restored or moved through it, the restored data and
// the damaged file stay where they are, and the message names the link and
// no file that is not there. With the link gone, the restore completes,
// naming the damaged file only where the restore set it aside.
TEST_F(RestoreStepsTest, ALinkAtTheDatabasesNameStopsTheRestoreFromFinishingThroughIt) {
    test::TempFolder outside;
    const QString target = outside.file("elsewhere.mdb");
    const QByteArray elsewhere("a file elsewhere", 16);
    const struct {
        const char* what;
        const char* step;
        bool targetStands;
        bool damagedMoved;  // the damaged file moved to the link's target
        bool planGone;      // a restore of an earlier program: the damaged file set aside, no plan
    } cases[] = {
        {"set aside, a link leading nowhere", "file", false, false, false},
        {"set aside, a link to a file elsewhere", "file", true, false, false},
        {"planned, a link to the damaged file moved elsewhere", "planned", true, true, false},
        {"set aside without a plan, a link leading nowhere", "planned", false, false, true},
    };
    for (const auto& c : cases) {
        for (const bool byRestore : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (byRestore ? ", then a restore" : ", then a start"));
            damage();
            restoreEndedAt(c.step);
            if (c.planGone) {
                QFile::remove(database() + ".restore");
                for (const char* ending : {"-wal", "-journal", ""})
                    QFile::rename(database() + ending, database() + ".damaged" + ending);
            }
            QFile::remove(target);
            if (c.damagedMoved) {
                for (const char* ending : {"-wal", "-journal"}) QFile::remove(database() + ending);
                ASSERT_TRUE(QFile::rename(database(), target));
            } else if (c.targetStands) {
                QFile f(target);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(elsewhere);
            }
            ASSERT_FALSE(QFileInfo::exists(database()) && !QFileInfo(database()).isSymLink());
            ASSERT_TRUE(QFile::link(target, database()));
            const QByteArray targetBefore = bytesOf(target);
            const QByteArray freshBefore = bytesOf(database() + ".restoring");
            ASSERT_FALSE(freshBefore.isEmpty());
            const QString refused = "The restore could not begin: " + QDir::toNativeSeparators(database()) +
                                    " is a link to another place. The program makes its own files and folders there "
                                    "itself and writes through no link; remove the link and try again";
            try {
                if (byRestore) {
                    restoreBackup(side(), backup());
                } else {
                    settleInterruptedRestore(side());
                }
                ADD_FAILURE() << "finished";
            } catch (const VbError& e) {
                EXPECT_EQ(e.description(), byRestore ? refused + "."
                                                     : "A restore of " + QDir::toNativeSeparators(database()) +
                                                           " was cut short when the program last ran, and it cannot be "
                                                           "completed now: " +
                                                           refused + ".");
            }
            EXPECT_EQ(QFileInfo(database()).symLinkTarget(), target) << "the link as it was";
            EXPECT_EQ(QFileInfo::exists(target), c.targetStands);
            EXPECT_EQ(bytesOf(target), targetBefore) << "nothing written through the link";
            EXPECT_EQ(bytesOf(database() + ".restoring"), freshBefore) << "the restored data kept";
            if (!c.damagedMoved) {
                EXPECT_TRUE(damagedKeptAs(database() + ".damaged"));
            }
            // Without the link the restore completes, and says where the
            // damaged file is kept only where it is.
            QFile::remove(database());
            const QString told = settleInterruptedRestore(side());
            EXPECT_TRUE(told.contains("it is complete now")) << told.toStdString();
            EXPECT_EQ(told.contains(".damaged"), !c.damagedMoved && !c.planGone) << told.toStdString();
            EXPECT_EQ(test::dumpSide(program.path(), side()), restored);
            for (const char* left : {".restoring", ".restore", ".restore-lock", ".damaged2"})
                EXPECT_FALSE(QFileInfo::exists(database() + left)) << left;
            db::Connection::releaseShared();
            for (const QString& f : QDir(program.path()).entryList({"*.damaged*"}, QDir::Files)) QFile::remove(program.file(f));
        }
    }
}

// The restore dialog over a restore that a link keeps from finishing: the
// refusal, and that the restore completes later (not that nothing was
// restored: the damaged file was set aside already).
TEST_F(RestoreStepsTest, TheRestoreDialogTellsARestoreThatAwaitsCompletion) {
    app::registerScreens();
    test::TempCurrentFolder current;
    writeBackupMarker(side(), backups.file("bk"));
    damage();
    restoreEndedAt("file");
    ASSERT_TRUE(QFile::link(backups.file("nowhere.mdb"), database()));
    {
        test::ScriptedDialogs d;
        auto& dlg = ui::Forms::get<frmResW2Dialog>();
        d.message("When the selected drive is ready", tw::ui::mb::OK)
            .message("will be used to restore data", tw::ui::mb::OK)
            .message("Is it Okay", tw::ui::mb::OK)
            .message(QDir::toNativeSeparators(database()) +
                         " is a link to another place. The program makes its own files and folders there itself and "
                         "writes through no link; remove the link and try again.\n\nThe restore is not complete yet: "
                         "the next start of the program, or the next restore, completes it.",
                     tw::ui::mb::OK);
        dlg.OKButton.Press();
        EXPECT_TRUE(d.done());
        for (const QString& s : d.shown) EXPECT_FALSE(s.contains("Nothing was restored")) << s.toStdString();
    }
    ui::Forms::unloadAll();
    test::settleEvents();
    EXPECT_FALSE(QFileInfo::exists(backups.file("nowhere.mdb"))) << "nothing written through the link";
    EXPECT_TRUE(damagedKeptAs(database() + ".damaged"));
}
