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
#include "support/LockWait.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/UnwritableFolder.h"
#include "utilities/SideData.h"
#include "utilities/WholeTables.h"
#include "w2/entry/EmployerScreen.h"

#include <QDir>
#include <QRandomGenerator>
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
            ->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, Pyr_Taxid) VALUES (7, 'ACME TOOLS', '123456789')");
        db::DBEngine::OpenDatabase(file("db1099.mdb"))->Execute("INSERT INTO Payers (PayerNo, PayerName1) VALUES (3, 'PAT')");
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

    test::TempProgramFolder program;
    test::TempCurrentFolder cwd;
    QHash<QString, QByteArray> sound_;
};

TEST_F(DamagedDatabaseTest, OpeningNamesTheFileAndChangesNothingInIt) {
    for (const char* name : {"zevudu.mdb", "db1099.mdb"}) {
        for (const Damage& d : kDamages) {
            SCOPED_TRACE(std::string(name) + ", " + d.what);
            const QByteArray spoilt = spoil(name, d);
            // Opened alone, attached to a workspace, and named by a statement.
            const std::function<void()> opens[] = {
                [&] { db::Connection::open(file(name)); },
                [&] { db::Workspace ws(file("db1099_ID.mdb"), {{file(name), "side"}}); },
                [&] {
                    db::DBEngine::OpenDatabase(file("db1099_ID.mdb"))
                        ->Execute(QString("INSERT INTO Employers_ID (NextCounter) SELECT 8 AS n FROM Employers_ID IN '%1'")
                                      .arg(file(name)));
                },
            };
            for (const auto& open : opens) {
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

TEST_F(DamagedDatabaseTest, TheSidesFirstScreenSaysSoOnceAndNamesItsRestore) {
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
    for (const auto& side : sides) {
        SCOPED_TRACE(side.name);
        const QByteArray spoilt = spoil(side.name, kDamages[3]);
        {
            test::ScriptedDialogs d;
            d.message("The database file " + native(file(side.name)) + " is damaged or is not a database", mb::OK,
                      "Damaged database file");
            ui::Forms::getByName(side.screen)->Show();
            test::settleEvents();
            EXPECT_TRUE(d.lastMessage.prompt.endsWith(side.restore)) << d.lastMessage.prompt.toStdString();
            EXPECT_TRUE(d.done());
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
