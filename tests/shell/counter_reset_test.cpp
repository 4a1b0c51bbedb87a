/*
 * Checks the screens that compare the two counters of a side with the highest keys in its tables
 * and set them right. The keys lie in the side's own database and the counters in a second one
 * shared by both sides; a test fills both, queues the answers to the boxes, presses Command1 and
 * reads the counters back over a connection of its own. The rule throughout is that a right
 * counter is the highest key plus one, and that a reset sets both counters or neither. Every test
 * runs for the W-2 and for the 1099 side.
 */
#include "platform/db/Database.h"
#include "shell/Counters.h"
#include "shell/CounterReset.h"
#include "support/CurrentFolder.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <vector>

using namespace tw;
using namespace tw::shell;
using tw::ui::Forms;
namespace mb = tw::ui::mb;

namespace {

// One side: counter1 gives the keys of table1 and counter2 those of table2, so the pairs must be
// kept together. The constants below fill the fields by position.
struct Side {
    const char* screen;
    QString database;
    QString table1, key1, table2, key2;
    QString counter1, counter2;
};
// Test names and messages show the screen's name.
void PrintTo(const Side& s, std::ostream* os) { *os << s.screen; }


const Side W2{"frmCounterReset", "zevudu.mdb", "Employers", "EmployerNo", "Employees", "EmployeeNo",
              "Employers_ID", "Employees_ID"};
const Side Side1099{"frm1099CounterReset", "db1099.mdb", "Payers", "PayerNo", "Payees", "PayeeNo", "Pyr_ID", "Pye_ID"};

const QString Okay = QStringLiteral("Counters are okay and do not need to be reset");
// OK to this question resets the counters; Cancel leads to the warning below and leaves them as
// they are.
const QString Question = QStringLiteral("The database counters need to be reset. Click OK button to reset counters, click "
                                        "Cancel button to exit. ");
const QString NotReset = QStringLiteral("Database counters have not been reset. You may encounter problems when trying to "
                                        "add new records.");
const QString NowReset = QStringLiteral("Database counters are now reset");

// Builds both databases anew for each test in a temporary program folder, so the counters one test
// leaves do not reach the next.
class CounterResetTest : public ::testing::TestWithParam<Side> {
protected:
    void SetUp() override {
        registerColorAndCounterScreens();
        const Side& s = side();
        // The key tables get a single number column and no index, so rows stay as they are put in
        // and nothing but the screen looks for the highest key.
        ASSERT_TRUE(db::createDatabaseFromSchema(
            folder.file(s.database),
            QStringLiteral("CREATE TABLE %1 (%2 LONG); CREATE TABLE %3 (%4 LONG);").arg(s.table1, s.key1, s.table2, s.key2)));
        ASSERT_TRUE(db::createDatabaseFromSchema(folder.file(CounterDatabase), test::resourceText(":/schema/db1099_ID.sql")));
    }
    void TearDown() override {
        Forms::unloadAll();
        test::settleEvents();
    }
    const Side& side() const { return GetParam(); }

    // Replaces all keys of a table; an empty list leaves the table empty. The table's name is put
    // into the text because a bound parameter can stand for a value but not for a name.
    void setKeys(const QString& table, const std::vector<int>& keys) {
        auto d = db::DBEngine::OpenDatabase(folder.file(side().database));
        d->Execute(QStringLiteral("DELETE FROM [%1]").arg(table));
        for (int k : keys) d->Execute(QStringLiteral("INSERT INTO [%1] VALUES (?)").arg(table), {Value(k)});
    }
    // Changes the row that the schema supplies. On a table without a row it does nothing, so it
    // cannot bring back a deleted one.
    void setCounter(const QString& table, qint64 v) {
        auto d = db::DBEngine::OpenDatabase(folder.file(CounterDatabase));
        d->Execute(QStringLiteral("UPDATE [%1] SET NextCounter = ?").arg(table), {Value(v)});
    }
    // Reads what is stored, not what the screen holds. A table without its row gives -99, a number
    // no test expects, so that it cannot pass for a counter of 0.
    qint64 counter(const QString& table) {
        auto d = db::DBEngine::OpenDatabase(folder.file(CounterDatabase));
        auto rs = d->OpenRecordset(table);
        return rs->RecordCount() ? rs->value("NextCounter").toLong() : -99;
    }
    // Highest keys 40 and 300 (rows stored out of order).
    void usualKeys() {
        setKeys(side().table1, {12, 40, 9});
        setKeys(side().table2, {300, 7, 150});
    }
    // Loading already looks for the databases, so they must be in the state wanted, and any
    // message about them queued, before this call.
    CounterResetScreen& open() {
        auto* f = dynamic_cast<CounterResetScreen*>(Forms::getByName(side().screen));
        EXPECT_NE(f, nullptr);
        f->Show();
        return *f;
    }
    bool isOpen() const { return Forms::findByName(side().screen) != nullptr; }

    test::TempProgramFolder folder;
    test::ScriptedDialogs dlg;
};

// In the second row counter1 is 40 and the highest key is 40 too, so the next record would
// collide; the reset makes it 41. The 900 of counter2 comes down to 301 in the same step. An empty
// table counts as highest key 0, which makes 1 the right counter and 0 one to reset.
TEST_P(CounterResetTest, ComparesBothCountersWithTheHighestKeys) {
    const struct {
        const char* what;
        std::vector<int> keys1, keys2;
        qint64 counter1, counter2;
        bool needsReset;
        qint64 after1, after2;  // after OK
    } cases[] = {
        {"both above", {12, 40, 9}, {300, 7}, 41, 301, false, 41, 301},
        {"first equal, second far above", {40, 12}, {300}, 40, 900, true, 41, 301},
        {"first far above, second behind", {40}, {150, 300}, 1000, 100, true, 41, 301},
        {"second table empty, counter 1", {40}, {}, 41, 1, false, 41, 1},
        {"second table empty, counter 0", {40}, {}, 41, 0, true, 41, 1},
        {"first table empty, counter 0", {}, {300}, 0, 301, true, 1, 301},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setKeys(side().table1, c.keys1);
        setKeys(side().table2, c.keys2);
        setCounter(side().counter1, c.counter1);
        setCounter(side().counter2, c.counter2);
        auto& f = open();
        if (c.needsReset) {
            // The question comes first and the report after the counters are written; when nothing
            // is wrong, a single box says so.
            dlg.message(Question, mb::OK, "Reset the Counters?").message(NowReset, mb::OK, "Reset Database Counters");
        } else {
            dlg.message(Okay, mb::OK, ui::programTitle());
        }
        f.Command1.Press();
        // Whichever way it went, the last box has nothing to decide.
        EXPECT_EQ(dlg.lastMessage.buttons(), mb::OKOnly);
        EXPECT_EQ(counter(side().counter1), c.after1);
        EXPECT_EQ(counter(side().counter2), c.after2);
        EXPECT_FALSE(isOpen()) << "the screen unloads after the okay and after a reset";
        test::settleEvents();
    }
}

TEST_P(CounterResetTest, CancelLeavesBothCountersAndTheScreenOpenForAnotherTry) {
    usualKeys();
    // 40 equals the highest key, so a reset is needed. The 500 of the other counter shows that a
    // Cancel does not lower it either.
    setCounter(side().counter1, 40);
    setCounter(side().counter2, 500);
    auto& f = open();
    dlg.message(Question, mb::Cancel, "Reset the Counters?").message(NotReset, mb::OK, "Reset DataBase Counters");
    f.Command1.Press();
    EXPECT_EQ(counter(side().counter1), 40);
    EXPECT_EQ(counter(side().counter2), 500);
    ASSERT_TRUE(isOpen());

    // A key added meanwhile counts on the next try.
    setKeys(side().table1, {12, 40, 77});
    dlg.message(Question, mb::OK).message(NowReset, mb::OK);
    f.Command1.Press();
    EXPECT_EQ(counter(side().counter1), 78);
    EXPECT_EQ(counter(side().counter2), 301);
}

TEST_P(CounterResetTest, ACounterTableWithoutItsRowIsReportedAndNothingIsWritten) {
    usualKeys();
    setCounter(side().counter1, 5);
    {
        auto d = db::DBEngine::OpenDatabase(folder.file(CounterDatabase));
        // Counter1 is in need of a reset (5 against 40) and could be written, while counter2 has
        // no row to write to.
        d->Execute(QStringLiteral("DELETE FROM [%1]").arg(side().counter2));
    }
    auto& f = open();
    // The error comes in place of the question: both counters are read before the user is asked
    // anything.
    dlg.message("Error 3021", mb::OK, "Reset Database Counters");
    f.Command1.Press();
    EXPECT_TRUE(dlg.lastMessage.prompt.contains(side().counter2));
    EXPECT_EQ(counter(side().counter1), 5) << "the counter in need is not set alone";
    EXPECT_TRUE(isOpen());
}

TEST_P(CounterResetTest, ACounterLockedByAnotherUserIsReportedAndNeitherCounterChanges) {
    usualKeys();
    setCounter(side().counter1, 5);
    setCounter(side().counter2, 6);
    auto& f = open();

    // Another user draws a number and holds the second counter's row.
    auto other = db::DBEngine::OpenDatabase(folder.file(CounterDatabase));
    auto held = other->OpenRecordset(side().counter2);
    held->MoveFirst();
    // Edit takes the lock on the row, and it lasts until CancelUpdate below.
    held->Edit();

    // The question still appears, since a locked row can be read; the refusal comes when the reset
    // tries to write.
    dlg.message(Question, mb::OK).message("Error 3260", mb::OK, "Reset Database Counters");
    f.Command1.Press();
    // The lock is given up here, so that the second press can succeed.
    held->CancelUpdate();
    // The first counter was not locked, yet it must not have moved on its own.
    EXPECT_EQ(counter(side().counter1), 5);
    EXPECT_EQ(counter(side().counter2), 6);
    ASSERT_TRUE(isOpen());

    dlg.message(Question, mb::OK).message(NowReset, mb::OK);
    f.Command1.Press();
    EXPECT_EQ(counter(side().counter1), 41);
    EXPECT_EQ(counter(side().counter2), 301);
}

TEST_P(CounterResetTest, AMissingDatabaseIsReportedAtLoadAndOnResetAndCloseStillWorks) {
    ASSERT_TRUE(QFile::remove(folder.file(side().database)));
    setCounter(side().counter1, 5);
    // Queued before open() because loading the screen reports the missing database itself.
    dlg.message("Error 3024", mb::OK, "Reset Database Counters");
    auto& f = open();
    EXPECT_TRUE(dlg.lastMessage.prompt.contains(side().database, Qt::CaseInsensitive));
    dlg.message("Error 3024", mb::OK, "Reset Database Counters");
    f.Command1.Press();
    EXPECT_EQ(counter(side().counter1), 5);
    ASSERT_TRUE(isOpen());
    // Closing must work although the screen could not reach its data.
    f.Command2.Press();
    EXPECT_FALSE(isOpen());
}

TEST_P(CounterResetTest, CloseAndTheCloseBoxUnloadWithoutWriting) {
    usualKeys();
    // 3 is far behind the highest key of 40, so a reset slipped into closing would show in the
    // counter.
    setCounter(side().counter1, 3);
    for (bool closeBox : {false, true}) {
        auto& f = open();
        if (closeBox) f.close();
        else f.Command2.Press();
        EXPECT_FALSE(isOpen());
        test::settleEvents();
    }
    EXPECT_EQ(counter(side().counter1), 3);
}

INSTANTIATE_TEST_SUITE_P(BothSides, CounterResetTest, ::testing::Values(W2, Side1099),
                         [](const ::testing::TestParamInfo<Side>& i) { return std::string(i.param.screen); });

}  // namespace
