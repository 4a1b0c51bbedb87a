#include "platform/core/VbError.h"
#include "platform/db/Transaction.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::db;

namespace {

QString rows(const QString& file, const QString& table) {
    auto c = Connection::open(file);
    Statement st = c->prepare(QString("SELECT * FROM %1 ORDER BY rowid").arg(table));
    QStringList out;
    while (st.step()) out << st.value(0, ColumnKind::Other).toString();
    return out.join(',');
}

// Two files, changed together: the rows of T in the first and the counter C
// in the second.
class WorkspaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Connection::open(first, true)->exec("CREATE TABLE T (a LONG); INSERT INTO T VALUES (1), (2)");
        Connection::open(second, true)->exec("CREATE TABLE C (n LONG); INSERT INTO C VALUES (10)");
    }
    void TearDown() override { Workspace::onRedoWritten = nullptr; }
    // Replaces both tables in one transaction.
    void change(bool commit) {
        Workspace ws(first, {{second, "ids"}});
        ws.touches("main", "T");
        ws.touches("ids", "C");
        ws.BeginTrans();
        ws.deleteAll("main", "T");
        ws.connection().exec("INSERT INTO T VALUES (3), (4); UPDATE ids.C SET n = 20");
        if (commit) ws.CommitTrans();
    }
    void keep(const QString& file) {
        QFile::remove(file + ".old");
        QFile::copy(file, file + ".old");
    }
    void putBack(const QString& file) {
        for (const char* s : {"", "-wal", "-shm"}) QFile::remove(file + s);
        QFile::copy(file + ".old", file);
    }
    test::TempFolder folder;
    QString first = folder.file("side.mdb");
    QString second = folder.file("ids.mdb");
};

TEST_F(WorkspaceTest, RollsBackEveryFileAndCommitsEveryFile) {
    change(false);  // never committed: the workspace rolls back
    EXPECT_EQ(rows(first, "T"), "1,2");
    EXPECT_EQ(rows(second, "C"), "10");
    change(true);
    EXPECT_EQ(rows(first, "T"), "3,4");
    EXPECT_EQ(rows(second, "C"), "20");
    EXPECT_FALSE(QFile::exists(first + "-redo"));
}

// A crash after the first file committed and before the second did.
TEST_F(WorkspaceTest, ACrashBetweenTheFilesCommitsIsCompletedOrDropped) {
    keep(first);
    keep(second);
    Workspace::onRedoWritten = [](const QString& redo) { QFile::copy(redo, redo + ".kept"); };
    change(true);
    const QString redo = first + "-redo";

    putBack(second);  // only the first file took the change
    QFile::copy(redo + ".kept", redo);
    Workspace::recoverInterrupted(first);
    EXPECT_EQ(rows(first, "T"), "3,4");
    EXPECT_EQ(rows(second, "C"), "20");
    EXPECT_FALSE(QFile::exists(redo));

    putBack(first);  // neither file took it
    putBack(second);
    QFile::copy(redo + ".kept", redo);
    Workspace(first, {{second, "ids"}});  // opening the file recovers
    EXPECT_EQ(rows(first, "T"), "1,2");
    EXPECT_EQ(rows(second, "C"), "10");
    EXPECT_FALSE(QFile::exists(redo));
}

}  // namespace
