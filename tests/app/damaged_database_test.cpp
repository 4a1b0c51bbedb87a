// A database file that is damaged, or is no database at all, is left byte
// for byte as it was, and the user is told which file it is and that the
// restore of its side brings the data back; the restore then does. A file
// that is only read-only or locked keeps its own messages.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "f1099/records/PayerScreen.h"
#include "platform/core/VbError.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "support/LeftLog.h"
#include "support/LockWait.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/UnwritableFolder.h"
#include "utilities/SideData.h"
#include "utilities/WholeTables.h"
#include "w2/entry/EmployerScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tw;
namespace mb = tw::ui::mb;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void writeBytes(const QString& path, const QByteArray& b) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}
int pageSizeOf(const QByteArray& file) { return (quint8(file[16]) << 8) | quint8(file[17]); }

// The ways a file was found spoilt: each changes the file's bytes.
struct Damage {
    const char* what;
    std::function<QByteArray(const QByteArray&)> spoil;
};
const Damage kDamages[] = {
    {"cut short to half its pages", [](const QByteArray& b) { return b.left(b.size() / pageSizeOf(b) / 2 * pageSizeOf(b)); }},
    {"cut short in a page", [](const QByteArray& b) { return b.left(b.size() - 100); }},
    {"emptied", [](const QByteArray&) { return QByteArray(); }},
    {"pages 2 to 4 zeroed",
     [](const QByteArray& b) {
         QByteArray z = b;
         const int page = pageSizeOf(b);
         z.replace(page, 3 * page, QByteArray(3 * page, '\0'));
         return z;
     }},
    {"text", [](const QByteArray&) { return QByteArray("EmployerNo,EmployerName1\r\n7,ACME TOOLS\r\n"); }},
    {"random bytes",
     [](const QByteArray& b) {
         QRandomGenerator random(41);
         QByteArray r(b.size(), '\0');
         for (char& c : r) c = char(random.bounded(256));
         return r;
     }},
};

class DamagedDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::prepareProgramFolder(program.path());
        app::registerScreens();
        // The databases as a user leaves them: with rows, in write-ahead log mode.
        db::DBEngine::OpenDatabase(file("zevudu.mdb"))
            ->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid) VALUES (7, 'ACME TOOLS', '1', "
                      "'123456789')");
        db::DBEngine::OpenDatabase(file("db1099.mdb"))
            ->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType) VALUES (3, 'PAT', '1')");
        db::Connection::releaseShared();
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        test::settleEvents();
        db::Connection::releaseShared();
    }
    QString file(const QString& name) const { return program.file(name); }
    // Spoils a sound database and returns its bytes as they then are.
    QByteArray spoil(const QString& name, const Damage& d) {
        if (!sound_.contains(name)) sound_[name] = bytesOf(file(name));
        const QByteArray spoilt = d.spoil(sound_[name]);
        writeBytes(file(name), spoilt);
        return spoilt;
    }
    // The file as it was, and nothing beside it.
    void expectLeftAsItWas(const QString& name, const QByteArray& spoilt) {
        EXPECT_EQ(bytesOf(file(name)), spoilt) << name.toStdString();
        for (const char* suffix : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(QFileInfo::exists(file(name) + suffix)) << name.toStdString() << suffix;
    }
    static QString native(const QString& p) { return QDir::toNativeSeparators(p); }
    // The ways a file is opened: alone (the screens and the runs), attached
    // to a workspace, and named by a statement reading its `table`.
    std::vector<std::function<void()>> waysToOpen(const QString& name, const QString& table) const {
        return {
            [this, name] { db::Connection::open(file(name)); },
            [this, name] { db::Workspace ws(file("db1099_ID.mdb"), {{file(name), "side"}}); },
            [this, name, table] {
                db::DBEngine::OpenDatabase(file("db1099_ID.mdb"))
                    ->Execute(QString("INSERT INTO Employers_ID (NextCounter) SELECT 8 AS n FROM %1 IN '%2'")
                                  .arg(table, file(name)));
            },
        };
    }

    test::TempProgramFolder program;
    test::TempCurrentFolder cwd;
    QHash<QString, QByteArray> sound_;
};

TEST_F(DamagedDatabaseTest, OpeningNamesTheFileAndChangesNothingInIt) {
    for (const char* name : {"zevudu.mdb", "db1099.mdb"}) {
        for (const Damage& d : kDamages) {
            SCOPED_TRACE(std::string(name) + ", " + d.what);
            const QByteArray spoilt = spoil(name, d);
            for (const auto& open : waysToOpen(name, "Employers_ID")) {
                try {
                    open();
                    ADD_FAILURE() << "opened";
                } catch (const VbError& e) {
                    EXPECT_TRUE(db::Connection::isDamaged(e)) << e.number() << " " << e.description().toStdString();
                    EXPECT_TRUE(e.description().startsWith("The database file " + native(file(name)) +
                                                           " is damaged or is not a database: "))
                        << e.description().toStdString();
                    EXPECT_TRUE(e.description().contains("The program changed nothing in it."));
                    EXPECT_TRUE(e.description().contains("\"Restore\"")) << e.description().toStdString();
                }
                expectLeftAsItWas(name, spoilt);
            }
        }
        writeBytes(file(name), sound_[name]);
    }
}

// The screen has nothing to work on without its records: it closes after
// the box, back to its side's menu, and none of its commands is left to
// answer with the data source's errors.
TEST_F(DamagedDatabaseTest, TheSidesFirstScreenSaysSoOnceNamesItsRestoreAndCloses) {
    const struct {
        const char* name;
        const char* screen;
        const char* restore;
    } sides[] = {
        {"zevudu.mdb", "frmEmployersDE",
         "on the W-2 main menu choose \"Utility Programs\", then \"BackUp / Restore\", then \"Restore\"."},
        {"db1099.mdb", "frm1099PayersDE",
         "on the 1099 main menu choose \"Utility Programs\", then \"Backup/Restore\", then \"Restore\"."},
    };
    // The menus the screens go back to read their colours here.
    for (const char* colours : {"FormColorW2.txt", "FormColor.txt"}) QFile::copy(file(colours), cwd.file(colours));
    for (const auto& side : sides) {
        SCOPED_TRACE(side.name);
        const QByteArray spoilt = spoil(side.name, kDamages[3]);
        {
            test::ScriptedDialogs d;
            d.message("The database file " + native(file(side.name)) + " is damaged or is not a database", mb::OK,
                      "Damaged database file");
            ui::Forms::getByName(side.screen)->Show();
            test::settleEvents();
            test::settleEvents();
            EXPECT_TRUE(d.lastMessage.prompt.endsWith(side.restore)) << d.lastMessage.prompt.toStdString();
            EXPECT_TRUE(d.done());
            const ui::Form* screen = ui::Forms::findByName(side.screen);
            EXPECT_TRUE(screen == nullptr || !screen->isVisible()) << "the screen closed after the box";
        }
        ui::Forms::unloadAll();
        test::settleEvents();
        db::Connection::releaseShared();
        expectLeftAsItWas(side.name, spoilt);
    }
}

TEST_F(DamagedDatabaseTest, TheRestoreBringsTheDataBackAndKeepsTheDamagedFile) {
    for (const utilities::SideData* side : {&utilities::w2Side(), &utilities::side1099()}) {
        SCOPED_TRACE(side->database.toStdString());
        QDir().mkpath(cwd.file("bk"));
        utilities::writeBackup(*side, cwd.file("bk"));
        for (const Damage& d : {kDamages[0], kDamages[3], kDamages[4]}) {
            SCOPED_TRACE(d.what);
            const QByteArray spoilt = spoil(side->database, d);
            QString kept;
            const utilities::TableCounts n =
                utilities::restoreBackup(*side, cwd.file("bk/" + side->backupFile), &kept);
            EXPECT_EQ(n[0], 1);
            EXPECT_EQ(bytesOf(kept), spoilt) << "the damaged file is kept as it was";
            EXPECT_TRUE(kept.startsWith(file(side->database) + ".damaged")) << kept.toStdString();
            auto c = db::Connection::open(file(side->database));
            db::Statement st = c->prepare("SELECT COUNT(*) FROM " + side->tables[0]);
            ASSERT_TRUE(st.step());
            EXPECT_EQ(st.int64(0), 1);
            QFile::remove(kept);
        }
    }
}

// ---- A log or journal a crash left beside the file ----

quint32 bigEndianWord(const QByteArray& b, qsizetype at) {
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) | (quint32(quint8(b[at + 2])) << 8) |
           quint32(quint8(b[at + 3]));
}

// The pages a log or journal holds, by number, and the pages of the file it
// leaves: a damage there cannot be mended by it.
struct LoggedPages {
    QSet<quint32> held;
    quint32 fileEnds = 0;  // the last page of the file once the log is applied; 0: the file's own end
};
LoggedPages pagesInWal(const QByteArray& wal) {
    LoggedPages p;
    const qsizetype page = bigEndianWord(wal, 8);
    for (qsizetype at = 32; at + 24 + page <= wal.size(); at += 24 + page) p.held << bigEndianWord(wal, at);
    return p;
}
LoggedPages pagesInJournal(const QByteArray& journal) {
    LoggedPages p;
    // The header: the count of records, the file's size before the
    // transaction, the sector and page sizes; the records from the sector's end.
    const qsizetype sector = bigEndianWord(journal, 20), page = bigEndianWord(journal, 24);
    p.fileEnds = bigEndianWord(journal, 16);
    for (qsizetype at = sector; at + 8 + page <= journal.size(); at += 8 + page) p.held << bigEndianWord(journal, at);
    return p;
}

TEST_F(DamagedDatabaseTest, ALogOrJournalACrashLeftBesideADamagedFileStaysWithItAndTheRestoreKeepsBoth) {
    for (const utilities::SideData* side : {&utilities::w2Side(), &utilities::side1099()}) {
        for (const char* mode : {"wal", "journal"}) {
            const QString name = side->database;
            const QString log = file(name) + (QString(mode) == "wal" ? "-wal" : "-journal");
            SCOPED_TRACE(name.toStdString() + ", " + mode);
            QDir().mkpath(cwd.file("bk"));
            utilities::writeBackup(*side, cwd.file("bk"));
            db::Connection::releaseShared();
            // A crash leaves the log or journal beside the file.
            test::leaveLog(file(name), mode);
            if (HasFatalFailure()) return;
            const QByteArray logBytes = bytesOf(log);
            ASSERT_FALSE(logBytes.isEmpty()) << "the crash left no log";

            // The file damaged where the log cannot stand in for it: three
            // pages it neither holds nor takes away, zeroed.
            QByteArray spoilt = bytesOf(file(name));
            const int page = pageSizeOf(spoilt);
            const LoggedPages logged = QString(mode) == "wal" ? pagesInWal(logBytes) : pagesInJournal(logBytes);
            const quint32 last = logged.fileEnds ? logged.fileEnds : quint32(spoilt.size() / page);
            int zeroed = 0;
            for (quint32 p = 2; p <= last && zeroed < 3; ++p)
                if (!logged.held.contains(p)) {
                    spoilt.replace(qsizetype(p - 1) * page, page, QByteArray(page, '\0'));
                    ++zeroed;
                }
            ASSERT_EQ(zeroed, 3);
            writeBytes(file(name), spoilt);

            // Opened by the screens and runs, attached, named by a
            // statement, backed up, and by the restore's first attempt.
            std::vector<std::function<void()>> opens = waysToOpen(name, side->tables[0]);
            opens.push_back([&] { utilities::writeBackup(*side, cwd.file("bk2")); });
            QDir().mkpath(cwd.file("bk2"));
            for (const auto& open : opens) {
                try {
                    open();
                    ADD_FAILURE() << "opened";
                } catch (const VbError& e) {
                    EXPECT_TRUE(db::Connection::isDamaged(e)) << e.number() << " " << e.description().toStdString();
                    EXPECT_TRUE(e.description().startsWith("The database file " + native(file(name)) + " is damaged"))
                        << e.description().toStdString();
                }
                db::Connection::releaseShared();
                EXPECT_EQ(bytesOf(file(name)), spoilt) << "the damaged file as it was";
                EXPECT_EQ(bytesOf(log), logBytes) << "its log as it was";
            }

            QString kept;
            const utilities::TableCounts n = utilities::restoreBackup(*side, cwd.file("bk/" + side->backupFile), &kept);
            EXPECT_EQ(n[0], 1) << "the backup's rows";
            EXPECT_EQ(bytesOf(kept), spoilt) << "the damaged file kept as it was";
            EXPECT_EQ(bytesOf(kept + (QString(mode) == "wal" ? "-wal" : "-journal")), logBytes) << "its log kept beside it";
            for (const char* suffix : {"-wal", "-journal"}) EXPECT_FALSE(QFileInfo::exists(file(name) + suffix)) << suffix;
            for (const QString& f : QDir(program.path()).entryList({"*.damaged*"}, QDir::Files)) QFile::remove(program.file(f));
        }
    }
}

TEST_F(DamagedDatabaseTest, AReadOnlyOrLockedFileKeepsItsOwnMessages) {
    // Read only: opened for reading, a change refused as read-only.
    const QString name = file("zevudu.mdb");
    {
        test::UnwritableFolder ro(program.path());
        if (ro.active()) {
            auto c = db::Connection::open(name);
            EXPECT_TRUE(c->readOnly());
            try {
                c->exec("DELETE FROM Employers");
                ADD_FAILURE() << "changed";
            } catch (const VbError& e) {
                EXPECT_EQ(e.number(), err::ReadOnly) << e.description().toStdString();
            }
        }
    }
    // Locked: another user writes it through the rollback journal.
    db::Connection::open(name)->exec("PRAGMA journal_mode = DELETE");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(name).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; DELETE FROM Employers;", nullptr, nullptr, nullptr), SQLITE_OK);
    test::LockWait wait(50);
    try {
        db::Connection::open(name);
        ADD_FAILURE() << "opened";
    } catch (const VbError& e) {
        EXPECT_TRUE(e.number() == err::TableLocked || e.number() == err::RecordLocked)
            << e.number() << " " << e.description().toStdString();
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

}  // namespace
