/*
 * Checks how glrGetNextCounter draws numbers: it returns the value stored in a counter's row and
 * stores the next one, or returns -1. The tests play the other user through a second connection
 * that holds the row with Edit, and watch the retries through the callback the draw calls while it
 * waits. A lock is tried again a limited number of times; other errors are reported in a box at
 * once.
 */
#include "platform/db/Database.h"
#include "shell/Counters.h"
#include "support/ScriptedDialogs.h"
#include "support/LockWait.h"
#include "support/TempFolder.h"

#include <QFile>
#include <csignal>
#include <sys/resource.h>
#include <future>
#include <thread>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::shell;

namespace {

// Starts each test with new counters, Employers_ID at 17 and the others as the schema sets them.
class CountersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(db::createDatabaseFromSchema(folder.file(CounterDatabase), test::resourceText(":/schema/db1099_ID.sql")));
        setCounter("Employers_ID", 17);
    }
    // The callbacks set by the tests refer to their local variables, so none may stay in place
    // after the test has ended.
    void TearDown() override { setCounterYield(nullptr); }
    void setCounter(const QString& table, qint64 v) {
        auto d = db::DBEngine::OpenDatabase(folder.file(CounterDatabase));
        d->Execute(QStringLiteral("UPDATE [%1] SET NextCounter = ?").arg(table), {Value(v)});
    }
    // -99 stands for a table without its row.
    qint64 counter(const QString& table) {
        auto d = db::DBEngine::OpenDatabase(folder.file(CounterDatabase));
        auto rs = d->OpenRecordset(table);
        return rs->RecordCount() ? rs->value("NextCounter").toLong() : -99;
    }
    test::TempProgramFolder folder;
};

// The number returned is the one stored before the draw: 17 is given out and 18 is left. Pyr_ID
// starts from 1 and its draw does not touch the 18.
TEST_F(CountersTest, DrawsTheNextNumberAndCountersAdvanceIndependently) {
    EXPECT_EQ(glrGetNextCounter("Employers_ID"), 17);
    EXPECT_EQ(counter("Employers_ID"), 18);
    EXPECT_EQ(glrGetNextCounter("Pyr_ID"), 1);
    EXPECT_EQ(counter("Employers_ID"), 18);
    EXPECT_EQ(counter("Pyr_ID"), 2);
}

TEST_F(CountersTest, ACounterHeldForAMomentIsWaitedFor) {
    auto other = db::DBEngine::OpenDatabase(folder.file(CounterDatabase));
    auto held = other->OpenRecordset("Employers_ID");
    held->MoveFirst();
    held->Edit();
    held->setValue("NextCounter", 40);  // what the other user will store
    int yields = 0;
    // Everything runs on one thread, so the other user can move on only from inside the wait. The
    // third call falls in the first wait, which has at least 5, and that wait runs to its end;
    // hence the 5 or more below.
    setCounterYield([&] {
        if (++yields == 3) held->Update();  // the other user finishes
    });
    EXPECT_EQ(glrGetNextCounter("Employers_ID"), 40) << "the draw starts from what the other user stored";
    EXPECT_EQ(counter("Employers_ID"), 41);
    EXPECT_GE(yields, 5);
}

TEST_F(CountersTest, ACounterHeldWithinTheLockWaitIsDrawnAtTheFirstTry) {
    // The database itself now waits up to 5 seconds for a lock, and the row is held for 300 ms, so
    // the draw gets it without coming back for a retry.
    const test::LockWait longWait(5000);
    std::promise<void> locked;
    std::thread otherUser([&] {
        auto other = db::DBEngine::OpenDatabase(folder.file(CounterDatabase));
        auto held = other->OpenRecordset("Employers_ID");
        held->MoveFirst();
        held->Edit();
        held->setValue("NextCounter", 40);
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        held->Update();
    });
    // The draw must not begin before the other thread holds the row, or it would be given 17.
    locked.get_future().wait();
    int yields = 0;
    setCounterYield([&] { ++yields; });
    EXPECT_EQ(glrGetNextCounter("Employers_ID"), 40);
    // The thread has to end before its handle is destroyed.
    otherUser.join();
    EXPECT_EQ(yields, 0) << "no retry was needed";
    EXPECT_EQ(counter("Employers_ID"), 41);
}

TEST_F(CountersTest, ACounterHeldForGoodFailsTheAddAndIsUnchanged) {
    auto other = db::DBEngine::OpenDatabase(folder.file(CounterDatabase));
    auto held = other->OpenRecordset("Employers_ID");
    held->MoveFirst();
    held->Edit();
    int n = 0;
    setCounterYield([&] { ++n; });
    // The squares of 1 to 5 add up to 55, so the waits together call back between 5 x 55 = 275 and
    // 24 x 55 = 1320 times.
    EXPECT_EQ(glrGetNextCounter("Employers_ID"), -1);
    // Five waits, growing with the square of the try: 5..24 x k^2 yields each.
    EXPECT_GE(n, 5 * (1 + 4 + 9 + 16 + 25));
    EXPECT_LE(n, 24 * (1 + 4 + 9 + 16 + 25));
    held->CancelUpdate();
    EXPECT_EQ(counter("Employers_ID"), 17);
}

TEST_F(CountersTest, AWriteErrorIsReportedWithItsCauseAndNotTriedAgain) {
    glrGetNextCounter("Employers_ID");  // the file and its log exist
    int yields = 0;
    setCounterYield([&] { ++yields; });
    test::ScriptedDialogs dlg;
    dlg.message("Error 3000: disk I/O error", ui::mb::OK, "glrGetNextCounter");
    // Files may not grow: every write of the counter fails as on a full disk.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit none = before;
    // Just the soft limit is lowered. The hard one stays, which lets the process raise the soft
    // one again afterwards.
    none.rlim_cur = 0;
    // By default this signal ends the process. It must be ignored before the limit is set, so that
    // the write fails with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    const std::int32_t key = glrGetNextCounter("Employers_ID");
    // Put back before the checks, since they read the database and may have to write to the test's
    // output.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(key, -1);
    EXPECT_TRUE(dlg.done());
    EXPECT_EQ(yields, 0) << "only a lock is worth another try";
    // 18 is what the first draw left; the failed one used up no number.
    EXPECT_EQ(counter("Employers_ID"), 18);
}

TEST_F(CountersTest, AnEmptiedTableOrAFullCounterIsReportedAndGivesNoNumber) {
    auto d = db::DBEngine::OpenDatabase(folder.file(CounterDatabase));
    d->Execute("DELETE FROM [Employees_ID]");
    // The largest 32-bit number. Drawing it would require storing 2147483648, so the draw fails
    // and the counter stays as it is.
    setCounter("Pye_ID", 2147483647);
    test::ScriptedDialogs dlg;
    dlg.message("Error 3021: No current record", ui::mb::OK, "glrGetNextCounter");
    EXPECT_EQ(glrGetNextCounter("Employees_ID"), -1);
    dlg.message("Error 6: Overflow", ui::mb::OK, "glrGetNextCounter");
    EXPECT_EQ(glrGetNextCounter("Pye_ID"), -1);
    EXPECT_EQ(counter("Pye_ID"), 2147483647);
}

}  // namespace
