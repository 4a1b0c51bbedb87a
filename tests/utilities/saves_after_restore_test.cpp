// A window's saves after another window's restore, prior-year import, or
// deletion and addition land on the record they were made on, or are
// refused: over each of the four record tables (employers, employees,
// payers, payees), whose rows such a change writes anew at other places in
// the file. A window whose database file another window's restore replaced
// (a restore over a damaged file sets that file aside and puts the restored
// one in its place) stores nothing more, in the file set aside or anywhere,
// and says why; opened again, it works on the restored database.
#include "UtilityFixture.h"
#include "platform/core/VbError.h"
#include "platform/db/Connection.h"
#include "support/ErrorOf.h"
#include "utilities/WholeTables.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <functional>

using namespace tw;
using namespace tw::utilities;

namespace {

using tw::test::errorOf;

// A record table and what a window edits in it.
struct RecordTable {
    const SideData& (*side)();
    const char* table;
    const char* key;
    const char* name;
};
const RecordTable kTables[] = {
    {&w2Side, "Employers", "EmployerNo", "EmployerName1"},
    {&w2Side, "Employees", "EmployeeNo", "FirstName"},
    {&side1099, "Payers", "PayerNo", "PayerName1"},
    {&side1099, "Payees", "PayeeNo", "PayeeName1"},
};

// Six rows in each record table, keys 1 to 6: employees and payees of the
// employer or payer 1. The counters give 100 next.
void fillRecordTables(const QString& folder) {
    auto w2 = db::DBEngine::OpenDatabase(QDir(folder).filePath("zevudu.mdb"));
    auto f = db::DBEngine::OpenDatabase(QDir(folder).filePath("db1099.mdb"));
    for (int k = 1; k <= 6; ++k) {
        const Value key(k);
        w2->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid) VALUES (?, ?, '1', ?)",
                    {key, Value(QString("EMPLOYER %1").arg(k)), Value(QString("12345678%1").arg(k))});
        w2->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName) VALUES (?, 1, ?, 'DOE')",
                    {key, Value(QString("EMPLOYEE %1").arg(k))});
        f->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType) VALUES (?, ?, '1')",
                   {key, Value(QString("PAYER %1").arg(k))});
        f->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType) VALUES (?, 1, ?, '2')",
                   {key, Value(QString("PAYEE %1").arg(k))});
    }
    auto ids = db::DBEngine::OpenDatabase(QDir(folder).filePath("db1099_ID.mdb"));
    for (const char* t : {"Employers_ID", "Employees_ID", "Pyr_ID", "Pye_ID"})
        ids->Execute(QString("UPDATE %1 SET NextCounter = 100").arg(t));
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The side's database in the program folder of the case.
QString database(const RecordTable& t) { return Paths::inProgramFolder(t.side().database); }

// The screen's record set over the table in a window of its own.
std::unique_ptr<db::Recordset> window(const RecordTable& t) {
    return std::make_unique<db::Recordset>(db::Connection::open(database(t)), QString::fromLatin1(t.table),
                                           std::vector<Value>{}, db::LockMode::Optimistic);
}

// Every row's name by its key, as the file holds it.
QMap<qint64, QString> names(const RecordTable& t) {
    QMap<qint64, QString> out;
    auto rs = db::DBEngine::OpenDatabase(database(t))->OpenForwardOnly(QString("SELECT %1, %2 FROM %3").arg(t.key, t.name, t.table));
    for (; !rs->Eof(); rs->MoveNext()) out.insert(rs->value(0).toLong(), rs->value(1).toString());
    return out;
}

// A program folder of its own for each case, with the six rows in each
// record table.
struct CaseFolder {
    CaseFolder() {
        test::makeDatabases(program.path());
        fillRecordTables(program.path());
    }
    test::TempProgramFolder program;
    test::TempFolder elsewhere;
};

// One row had been deleted before another window wrote every row anew from
// a backup or from last year's data: each save of every row lands on the
// row it was made on, and the table keeps its rows.
TEST(SavesAfterRestore, EverySaveLandsOnItsOwnRowAfterARestoreOrAnImport) {
    for (const bool restore : {true, false}) {
        for (const RecordTable& t : kTables) {
            SCOPED_TRACE(std::string(t.table) + (restore ? ", after a restore" : ", after an import"));
            CaseFolder c;
            db::DBEngine::OpenDatabase(database(t))->Execute(QString("DELETE FROM %1 WHERE %2 = 2").arg(t.table, t.key));
            const SideData& side = t.side();
            const QString from = c.elsewhere.path();
            if (restore) {
                writeBackup(side, from);
            } else {
                QFile::copy(database(t), QDir(from).filePath(side.database));
                QFile::copy(Paths::inProgramFolder(CounterFile), QDir(from).filePath(CounterFile));
            }
            auto rs = window(t);
            if (restore)
                restoreBackup(side, QDir(from).filePath(side.backupFile));
            else
                importPriorYear(side, importFiles(side, from, ImportSource::LastYearsProgram), ImportSource::LastYearsProgram);
            // Each row the window shows, edited and saved with a text of its
            // own key.
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
                rs->Edit();
                rs->setValue(QString::fromLatin1(t.name), QString("SAVED %1").arg(rs->value(QString::fromLatin1(t.key)).toLong()));
                rs->Update();
            }
            const QMap<qint64, QString> now = names(t);
            EXPECT_EQ(now.keys(), (QList<qint64>{1, 3, 4, 5, 6}));
            for (auto it = now.cbegin(); it != now.cend(); ++it)
                EXPECT_EQ(it.value(), QString("SAVED %1").arg(it.key())) << it.key();
        }
    }
}

// Another window deletes the last row and adds one, which the engine files
// where the deleted one stood: an edit of the deleted row is refused as
// deleted, and the new row keeps what it was given.
TEST(SavesAfterRestore, ARowAddedWhereADeletedOneStoodTakesNoSaveMeantForIt) {
    for (const RecordTable& t : kTables) {
        SCOPED_TRACE(t.table);
        CaseFolder c;
        auto rs = window(t);
        rs->MoveLast();
        rs->Edit();
        auto other = db::DBEngine::OpenDatabase(database(t));
        other->Execute(QString("DELETE FROM %1 WHERE %2 = 6").arg(t.table, t.key));
        QString add = QString("INSERT INTO %1 (%2, %3) VALUES (7, 'NEWCOMER')").arg(t.table, t.key, t.name);
        if (QLatin1String(t.table) == QLatin1String("Employees"))
            add = "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName) VALUES (7, 1, 'NEWCOMER')";
        if (QLatin1String(t.table) == QLatin1String("Payees"))
            add = "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1) VALUES (7, 1, 'NEWCOMER')";
        other->Execute(add);
        rs->setValue(QString::fromLatin1(t.name), "TYPED");
        EXPECT_EQ(errorOf([&] { rs->Update(); }), err::RecordDeleted);
        EXPECT_EQ(names(t).value(7), "NEWCOMER");
        EXPECT_FALSE(names(t).values().contains("TYPED"));
    }
}

// ---- A database file replaced under an open window ----

// The side's database file damaged while a window has it open: pages 2 to 4
// zeroed.
void damage(const QString& file) {
    QByteArray b = bytesOf(file);
    const int page = (quint8(b[16]) << 8) | quint8(b[17]);
    b.replace(page, 3 * page, QByteArray(3 * page, '\0'));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write(b);
}

// A window has one of the record tables open (and, in one case, is editing a
// row) when another window's restore over the damaged file puts the restored
// database in its place: its next edit and its next save are refused as made
// on a replaced file, nothing reaches the file set aside or its log, and a
// window opened again saves into the restored database. With the
// write-ahead log of a local folder and the rollback journal of a network
// folder.
TEST(SavesAfterRestore, AWindowWhoseDatabaseWasReplacedStoresNothingAndSaysSo) {
    const auto localFileSystem = db::Connection::fileSystemOf;
    for (const bool network : {false, true}) {
        if (network) db::Connection::fileSystemOf = [](const QString&) -> std::uint64_t { return 0x6969; };  // NFS
        for (const RecordTable* t : {&kTables[0], &kTables[1], &kTables[2], &kTables[3]}) {
            for (const bool editing : {true, false}) {
                SCOPED_TRACE(std::string(t->table) + (network ? ", rollback journal" : ", write-ahead log") +
                             (editing ? ", editing" : ", browsing"));
                CaseFolder c;
                const SideData& side = t->side();
                const QString file = database(*t);
                writeBackup(side, c.elsewhere.path());
                auto opened = db::Connection::shared(file);
                auto rs = std::make_unique<db::Recordset>(opened, QString::fromLatin1(t->table), std::vector<Value>{},
                                                          db::LockMode::Optimistic);
                EXPECT_EQ(opened->journalMode(), network ? "delete" : "wal");
                if (editing) rs->Edit();
                damage(file);
                QString kept;
                restoreBackup(side, QDir(c.elsewhere.path()).filePath(side.backupFile), &kept);
                ASSERT_FALSE(kept.isEmpty()) << "the restore set the damaged file aside";
                const QByteArray keptBytes = bytesOf(kept), keptLog = bytesOf(kept + "-wal");

                int refused = 0;
                if (editing) {
                    rs->setValue(QString::fromLatin1(t->name), "TYPED");
                    try {
                        rs->Update();
                    } catch (const VbError& e) {
                        refused = e.number();
                        EXPECT_TRUE(e.description().contains("was replaced after this window opened it"))
                            << e.description().toStdString();
                        EXPECT_TRUE(e.description().contains("Close this screen and open it again"));
                    }
                    EXPECT_EQ(rs->editMode(), db::EditMode::Edit) << "what was typed stays";
                    rs->CancelUpdate();
                } else {
                    refused = errorOf([&] { rs->Edit(); });
                }
                EXPECT_EQ(refused, err::DatabaseReplaced);
                EXPECT_EQ(errorOf([&] { rs->Delete(); }), err::DatabaseReplaced);
                rs->AddNew();
                rs->setValue(QString::fromLatin1(t->key), 50);
                rs->setValue(QString::fromLatin1(t->name), "ADDED");
                EXPECT_EQ(errorOf([&] { rs->Update(); }), err::DatabaseReplaced);
                rs->CancelUpdate();
                // A statement that writes through the same connection.
                EXPECT_EQ(errorOf([&] {
                              db::Database(opened).Execute(QString("UPDATE %1 SET %2 = 'STATEMENT'").arg(t->table, t->name));
                          }),
                          err::DatabaseReplaced);

                // The screen opened again works on the restored database,
                // also once the earlier window has let go of the file it had.
                auto again = db::Connection::shared(file);
                EXPECT_NE(again.get(), opened.get());
                db::Recordset reopened(again, QString::fromLatin1(t->table), {}, db::LockMode::Optimistic);
                reopened.Edit();
                reopened.setValue(QString::fromLatin1(t->name), "SAVED AFTER");
                reopened.Update();
                rs.reset();
                opened.reset();
                const QMap<qint64, QString> stored = names(*t);
                EXPECT_EQ(stored.size(), 6) << "the restored rows";
                EXPECT_EQ(stored.value(1), "SAVED AFTER");
                for (const char* lost : {"TYPED", "STATEMENT", "ADDED"}) EXPECT_FALSE(stored.values().contains(lost)) << lost;
                EXPECT_EQ(bytesOf(kept), keptBytes) << "the damaged file is kept as it was";
                EXPECT_EQ(bytesOf(kept + "-wal"), keptLog) << "and its log";
                db::Connection::releaseShared();
            }
        }
    }
    db::Connection::fileSystemOf = localFileSystem;
}

}  // namespace
