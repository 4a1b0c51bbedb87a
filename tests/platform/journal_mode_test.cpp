// The journal of a database file follows the file system of its folder: the
// write-ahead log on a local disk, the rollback journal on a network file
// system, where workstations share the file through the file system's locks.
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "support/TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::db;

namespace {

TEST(JournalMode, ChosenByTheFileSystemType) {
    const struct {
        const char* fileSystem;
        std::uint64_t type;
        JournalMode mode;
    } cases[] = {
        {"ext4", 0xEF53, JournalMode::WriteAheadLog},
        {"xfs", 0x58465342, JournalMode::WriteAheadLog},
        {"btrfs", 0x9123683E, JournalMode::WriteAheadLog},
        {"tmpfs", 0x01021994, JournalMode::WriteAheadLog},
        {"overlayfs", 0x794C7630, JournalMode::WriteAheadLog},
        {"unknown (statfs failed)", 0, JournalMode::WriteAheadLog},
        {"NFS", 0x6969, JournalMode::Rollback},
        {"SMB", 0x517B, JournalMode::Rollback},
        {"CIFS", 0xFF534D42, JournalMode::Rollback},
        {"CIFS as a 32-bit signed word", std::uint64_t(std::int64_t(std::int32_t(0xFF534D42))), JournalMode::Rollback},
        {"SMB2", 0xFE534D42, JournalMode::Rollback},
        {"9P", 0x01021997, JournalMode::Rollback},
        {"Ceph", 0x00C36400, JournalMode::Rollback},
        {"AFS", 0x5346414F, JournalMode::Rollback},
        {"FUSE (sshfs)", 0x65735546, JournalMode::Rollback},
        {"VirtualBox shared folder", 0x786F4256, JournalMode::Rollback},
    };
    for (const auto& c : cases) EXPECT_EQ(journalModeForFileSystem(c.type), c.mode) << c.fileSystem;
}

// The journal a file's header records: 2 in bytes 18 and 19 for the
// write-ahead log, 1 for the rollback journal.
int headerJournal(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray h = f.read(20);
    return h.size() == 20 ? h[18] : -1;
}

class JournalModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (journalModeForFile(local.file("x.mdb")) != JournalMode::WriteAheadLog)
            GTEST_SKIP() << "the temporary folder is on a network file system";
        saved_ = Connection::fileSystemOf;
        // The folder `network` stands for a share of a network file system.
        const QString share = QDir(network.path()).canonicalPath();
        Connection::fileSystemOf = [this, share](const QString& folder) -> std::uint64_t {
            return QDir(folder).canonicalPath() == share ? 0x6969 : saved_(folder);
        };
    }
    void TearDown() override {
        if (saved_) Connection::fileSystemOf = saved_;
    }
    // A database in write-ahead log mode, made in the local folder and then
    // moved to `folder`.
    QString walFile(const QString& folder, const QString& name) {
        const QString made = local.file(name);
        {
            auto c = Connection::open(made, true);
            c->exec("CREATE TABLE T (a INTEGER)");
            c->exec("INSERT INTO T VALUES (1)");
            EXPECT_EQ(c->journalMode(), "wal");
        }
        const QString to = QDir(folder).filePath(name);
        if (made != to) {
            EXPECT_TRUE(QFile::rename(made, to));
        }
        EXPECT_EQ(headerJournal(to), 2);
        return to;
    }
    test::TempFolder local, network;
    std::function<std::uint64_t(const QString&)> saved_;
};

TEST_F(JournalModeTest, ALocalFolderKeepsTheWriteAheadLog) {
    const QString file = walFile(local.path(), "local.mdb");
    auto c = Connection::open(file);
    EXPECT_EQ(c->journalMode(), "wal");
    c->exec("INSERT INTO T VALUES (2)");
    EXPECT_TRUE(QFileInfo::exists(file + "-wal"));
}

TEST_F(JournalModeTest, AFolderOnANetworkFileSystemUsesTheRollbackJournal) {
    // A new file, and one that came in write-ahead log mode.
    {
        auto made = Connection::open(network.file("new.mdb"), true);
        made->exec("CREATE TABLE T (a INTEGER)");
        EXPECT_EQ(made->journalMode(), "delete");
    }
    const QString moved = walFile(network.path(), "moved.mdb");
    {
        auto c = Connection::open(moved);
        EXPECT_EQ(c->journalMode(), "delete");
        c->exec("INSERT INTO T VALUES (2)");
        EXPECT_FALSE(QFileInfo::exists(moved + "-wal"));
        EXPECT_FALSE(QFileInfo::exists(moved + "-shm"));
    }
    EXPECT_EQ(headerJournal(moved), 1);

    // Attached to a workspace on a local file.
    const QString main = walFile(local.path(), "main.mdb");
    const QString attached = walFile(network.path(), "attached.mdb");
    {
        Workspace ws(main, {{attached, "net"}});
        EXPECT_EQ(ws.connection().journalMode("main"), "wal");
        EXPECT_EQ(ws.connection().journalMode("net"), "delete");
    }
    EXPECT_EQ(headerJournal(attached), 1);

    // Named by a statement of the screens' dialect (IN '<file>').
    const QString named = walFile(network.path(), "named.mdb");
    auto db = DBEngine::OpenDatabase(main);
    db->Execute(QString("INSERT INTO T (a) SELECT a FROM T IN '%1'").arg(named));
    EXPECT_EQ(headerJournal(named), 1);
}

}  // namespace
