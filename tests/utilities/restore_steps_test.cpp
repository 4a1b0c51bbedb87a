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
#include "platform/db/Transaction.h"
#include "platform/ui/Form.h"
#include "support/ScriptedDialogs.h"
#include "utilities/WholeTables.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdlib>

using namespace tw;
using namespace tw::utilities;

namespace {

const char* StepVar = "TW_RESTORE_STEP";

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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
    // The restore, ended at `step`.
    void restoreEndedAt(const QString& step) {
        QProcess worker;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(StepVar, step);
        env.insert("TW_RESTORE_PROGRAM", program.path());
        env.insert("TW_RESTORE_BACKUP", backup());
        env.insert("TW_RESTORE_SIDE", side_ == &side1099() ? "1099" : "W-2");
        worker.setProcessEnvironment(env);
        worker.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=RestoreStepWorker.Run"});
        ASSERT_TRUE(worker.waitForFinished(60000));
        ASSERT_EQ(worker.exitCode(), 0) << "the restore did not reach " << step.toStdString() << "\n"
                                        << worker.readAllStandardOutput().toStdString();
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
