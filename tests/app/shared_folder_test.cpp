// A folder whose locks stay on this machine (a FUSE mount such as sshfs)
// cannot be shared by several workstations: the program says so once a run,
// when it first opens a database there. The folder's file system comes from
// the statfs seam.
#include "app/Startup.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tw;
using db::Connection;

namespace {

constexpr std::uint64_t Fuse = 0x65735546;

TEST(SharedFolder, OnlyFuseKeepsItsLocksOnThisMachine) {
    const struct {
        const char* fileSystem;
        std::uint64_t type;
        bool stays;
    } cases[] = {
        {"ext4", 0xEF53, false}, {"NFS", 0x6969, false},          {"SMB", 0x517B, false},
        {"CIFS", 0xFF534D42, false}, {"SMB2", 0xFE534D42, false}, {"FUSE (sshfs)", Fuse, true},
        {"FUSE as a 32-bit signed word", std::uint64_t(std::int64_t(std::int32_t(Fuse))), true},
    };
    for (const auto& c : cases) EXPECT_EQ(db::locksStayOnThisMachine(c.type), c.stays) << c.fileSystem;
}

class SharedFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = Connection::fileSystemOf;
        const QString mount = QDir(sshfs.path()).canonicalPath();
        Connection::fileSystemOf = [this, mount](const QString& folder) -> std::uint64_t {
            return QDir(folder).canonicalPath() == mount ? Fuse : saved_(folder);
        };
        for (const char* name : {"zevudu.mdb", "db1099.mdb"}) {
            db::createDatabaseFromSchema(sshfs.file(name), "CREATE TABLE T (a INTEGER);");
            db::createDatabaseFromSchema(local.file(name), "CREATE TABLE T (a INTEGER);");
        }
        app::useSharedFolderNotice();
    }
    void TearDown() override {
        Connection::fileSystemOf = saved_;
        Connection::onLocksStayOnThisMachine = nullptr;
    }
    test::TempFolder local, sshfs;
    std::function<std::uint64_t(const QString&)> saved_;
};

TEST_F(SharedFolderTest, AFuseFolderIsToldOnceARunThatWorkstationsMustNotShareIt) {
    test::ScriptedDialogs d;
    // A local folder: nothing to tell.
    Connection::open(local.file("zevudu.mdb"));
    EXPECT_TRUE(d.shown.isEmpty());
    d.message("The database file " + QDir::toNativeSeparators(sshfs.file("zevudu.mdb")) +
                  " is in a folder of a FUSE file system (such as sshfs), whose locks do not reach other machines. "
                  "Several workstations must not share this folder",
              ui::mb::OK, "Folder not to be shared");
    Connection::open(sshfs.file("zevudu.mdb"))->exec("INSERT INTO T VALUES (1)");
    EXPECT_TRUE(d.done());
    // Once a run: neither the same file again nor the other one says it again.
    Connection::open(sshfs.file("zevudu.mdb"));
    db::DBEngine::OpenDatabase(sshfs.file("db1099.mdb"))->Execute("INSERT INTO T VALUES (2)");
    EXPECT_EQ(d.shown.size(), 1);
    // Used there with the rollback journal, as on a network file system.
    EXPECT_EQ(Connection::open(sshfs.file("zevudu.mdb"))->journalMode(), "delete");
}

}  // namespace
