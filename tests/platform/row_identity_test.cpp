// A record set finds its rows again by their table's key. What another
// window does to the table (deletes a row and adds one that the engine
// files where the deleted one stood, writes every row anew as a restore
// does, deletes a row and gives its key to a new one, changes the row being
// edited) never sends a save or a delete to another row: each lands on the
// row it was made on or is refused, and a refusal stores nothing.
#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "support/ErrorOf.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::db;

namespace {

using tw::test::errorOf;

// A record table keyed by a number the program gives (not the row id), and
// an amounts table whose key is the row id, which the engine gives again
// once the last row was deleted.
const char* kSchema = R"(
CREATE TABLE People (PersonNo LONG PRIMARY KEY NOT NULL, Name TEXT(20) COLLATE NOCASE DEFAULT '');
CREATE TABLE Amounts (RecordNo INTEGER PRIMARY KEY, PersonNo LONG NOT NULL, Amount CURRENCY DEFAULT 0);
)";

class RowIdentityTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.file("rows.mdb");
        ASSERT_TRUE(createDatabaseFromSchema(path, QString::fromLatin1(kSchema)));
        other = DBEngine::OpenDatabase(path);
        for (int p = 1; p <= 5; ++p)
            other->Execute("INSERT INTO People (PersonNo, Name) VALUES (?, ?)", {Value(p), Value(QString("PERSON %1").arg(p))});
        for (int p = 1; p <= 3; ++p)
            other->Execute("INSERT INTO Amounts (PersonNo, Amount) VALUES (?, ?)", {Value(p), Value(Currency::fromCents(p * 100))});
    }
    // A screen's record set in a window of its own (a connection of its own).
    std::unique_ptr<Recordset> window(const QString& source) {
        return std::make_unique<Recordset>(Connection::open(path), source, std::vector<Value>{}, LockMode::Optimistic);
    }
    QString nameOf(int person) {
        auto rs = other->OpenRecordset("SELECT Name FROM People WHERE PersonNo = ?", {Value(person)});
        return rs->Eof() ? QStringLiteral("(none)") : rs->value("Name").toString();
    }
    QString amountRow(int record) {
        auto rs = other->OpenRecordset("SELECT PersonNo, Amount FROM Amounts WHERE RecordNo = ?", {Value(record)});
        return rs->Eof() ? QStringLiteral("(none)")
                         : rs->value("PersonNo").toString() + ' ' + rs->value("Amount").toCurrency().toPlainString();
    }
    // Goes to the row of `column` = `key`.
    static void goTo(Recordset& rs, const char* column, int key) {
        ASSERT_TRUE(rs.FindFirst(QString("%1 = ?").arg(column), {Value(key)})) << column << " " << key;
    }

    test::TempFolder folder;
    QString path;
    std::unique_ptr<Database> other;  // the other window
};

// Another window deletes the last person and adds one, which the engine
// files where the deleted one stood: an edit of the deleted person, begun
// before or after, is refused as deleted, and the new person is untouched.
TEST_F(RowIdentityTest, ARowAddedWhereADeletedOneStoodTakesNoSaveMeantForIt) {
    for (const bool editFirst : {true, false}) {
        SCOPED_TRACE(editFirst ? "Edit before the other window's change" : "Edit after it");
        const int last = editFirst ? 5 : 6;
        auto rs = window("SELECT * FROM People ORDER BY PersonNo");
        goTo(*rs, "PersonNo", last);
        if (editFirst) rs->Edit();
        other->Execute("DELETE FROM People WHERE PersonNo = ?", {Value(last)});
        other->Execute("INSERT INTO People (PersonNo, Name) VALUES (?, 'NEWCOMER')", {Value(last + 1)});
        if (editFirst) {
            rs->setValue("Name", "TYPED");
            EXPECT_EQ(errorOf([&] { rs->Update(); }), err::RecordDeleted);
            rs->CancelUpdate();
        } else {
            EXPECT_EQ(errorOf([&] { rs->Edit(); }), err::RecordDeleted);
        }
        EXPECT_EQ(nameOf(last + 1), "NEWCOMER");
        EXPECT_EQ(errorOf([&] { rs->Delete(); }), err::RecordDeleted);
        EXPECT_EQ(nameOf(last + 1), "NEWCOMER") << "nor a delete meant for it";
    }
}

// Another window writes every row anew (a restore deletes and inserts them
// all) after a person had been deleted: the rows after the gap stand at
// other places in the file, and every save and delete still lands on the
// person it was made on.
TEST_F(RowIdentityTest, EverySaveLandsOnItsRowAfterEveryRowWasWrittenAnew) {
    other->Execute("DELETE FROM People WHERE PersonNo = 2");
    auto rs = window("People");
    auto table = window("SELECT * FROM People WHERE PersonNo > 0 ORDER BY Name");
    other->Execute("CREATE TABLE Kept AS SELECT * FROM People");
    other->Execute("DELETE FROM People");
    other->Execute("INSERT INTO People SELECT * FROM Kept ORDER BY PersonNo");
    for (int p : {1, 3, 4}) {
        goTo(*rs, "PersonNo", p);
        rs->Edit();
        rs->setValue("Name", QString("SAVED %1").arg(p));
        rs->Update();
    }
    goTo(*table, "PersonNo", 5);
    table->Delete();
    EXPECT_EQ(nameOf(1), "SAVED 1");
    EXPECT_EQ(nameOf(3), "SAVED 3");
    EXPECT_EQ(nameOf(4), "SAVED 4");
    EXPECT_EQ(nameOf(5), "(none)");
    EXPECT_EQ(other->OpenRecordset("People")->RecordCount(), 3);
}

// The engine gives the key of a deleted last amount row to the next row
// added, of the same person or another: neither a save nor a delete meant
// for the deleted row reaches it. The delete then shows the row as it
// stands, and deletes it when asked again.
TEST_F(RowIdentityTest, AnAmountKeyGivenAgainIsNeverTakenForTheRowThatHadIt) {
    for (const int newOwner : {3, 1}) {
        SCOPED_TRACE(newOwner == 3 ? "the same person's new row" : "another person's row");
        auto rs = window("SELECT * FROM Amounts ORDER BY RecordNo");
        rs->MoveLast();
        const int record = int(rs->value("RecordNo").toLong());
        ASSERT_EQ(rs->value("PersonNo").toLong(), 3);
        rs->Edit();
        other->Execute("DELETE FROM Amounts WHERE RecordNo = ?", {Value(record)});
        other->Execute("INSERT INTO Amounts (PersonNo, Amount) VALUES (?, 55)", {Value(newOwner)});
        ASSERT_EQ(amountRow(record), QString("%1 55").arg(newOwner)) << "the engine gave the key again";
        rs->setValue("Amount", Value(Currency::fromCents(99900)));
        EXPECT_EQ(errorOf([&] { rs->Update(); }), err::ChangedByOtherUser);
        EXPECT_EQ(rs->editMode(), EditMode::Edit) << "the change stays pending";
        EXPECT_EQ(amountRow(record), QString("%1 55").arg(newOwner));
        rs->CancelUpdate();

        EXPECT_EQ(errorOf([&] { rs->Delete(); }), err::ChangedByOtherUser);
        EXPECT_EQ(amountRow(record), QString("%1 55").arg(newOwner)) << "not deleted";
        EXPECT_EQ(rs->value("PersonNo").toLong(), newOwner) << "the set shows the row as it stands";
        rs->Delete();
        EXPECT_EQ(amountRow(record), "(none)");
        other->Execute("INSERT INTO Amounts (PersonNo, Amount) VALUES (3, 3)");
    }
}

// A row another window changed between Edit and Update is not written over

// A screen shows one person's amounts. Another window deletes that person's
// last row and adds a row for another person, which the engine gives the
// same key: to this window the row is gone, whether its Edit came before the
// key was given again or after, and the other person's row is never edited
// or deleted through it.
TEST_F(RowIdentityTest, AnAmountKeyGivenAgainToAnotherPersonFindsNoRowOfTheSet) {
    for (const char* step : {"Edit before", "Edit after", "Delete"}) {
        SCOPED_TRACE(step);
        auto rs = std::make_unique<Recordset>(Connection::open(path), "SELECT * FROM Amounts WHERE PersonNo = ?",
                                              std::vector<Value>{Value(3)}, LockMode::Optimistic);
        ASSERT_FALSE(rs->Eof());
        const int record = int(rs->value("RecordNo").toLong());
        const bool editFirst = QLatin1String(step) == QLatin1String("Edit before");
        if (editFirst) rs->Edit();
        other->Execute("DELETE FROM Amounts WHERE RecordNo = ?", {Value(record)});
        other->Execute("INSERT INTO Amounts (PersonNo, Amount) VALUES (1, 55)");
        ASSERT_EQ(amountRow(record), "1 55") << "the engine gave the key again";
        if (QLatin1String(step) == QLatin1String("Delete")) {
            EXPECT_EQ(errorOf([&] { rs->Delete(); }), err::RecordDeleted);
        } else {
            if (!editFirst) EXPECT_EQ(errorOf([&] { rs->Edit(); }), err::RecordDeleted);
            else {
                rs->setValue("Amount", Value(Currency::fromCents(99900)));
                EXPECT_EQ(errorOf([&] { rs->Update(); }), err::RecordDeleted);
            }
        }
        EXPECT_EQ(amountRow(record), "1 55") << "the other person's row is as it was";
        other->Execute("DELETE FROM Amounts WHERE RecordNo = ?", {Value(record)});
        other->Execute("INSERT INTO Amounts (PersonNo, Amount) VALUES (3, 3)");
    }
}
// what this window never showed; edited again, it saves.
TEST_F(RowIdentityTest, ARowChangedByAnotherWindowDuringAnEditIsRefusedThenSavesOnceEditedAgain) {
    auto rs = window("People");
    rs->Edit();
    other->Execute("UPDATE People SET Name = 'CHANGED THERE' WHERE PersonNo = 1");
    rs->setValue("Name", "TYPED HERE");
    EXPECT_EQ(errorOf([&] { rs->Update(); }), err::ChangedByOtherUser);
    EXPECT_EQ(nameOf(1), "CHANGED THERE");
    EXPECT_FALSE(rs->connection().inTransaction());
    EXPECT_EQ(rs->value("Name").toString(), "TYPED HERE") << "the pending row stays for the user to drop";
    EXPECT_EQ(errorOf([&] { rs->Update(); }), err::ChangedByOtherUser) << "and stays refused";
    rs->CancelUpdate();
    rs->Edit();
    EXPECT_EQ(rs->value("Name").toString(), "CHANGED THERE") << "Edit shows the row as it stands";
    rs->setValue("Name", "TYPED HERE");
    rs->Update();
    EXPECT_EQ(nameOf(1), "TYPED HERE");

    // A row the set added itself is found again by the key the engine gave.
    auto amounts = window("Amounts");
    amounts->AddNew();
    amounts->setValue("PersonNo", 4);
    amounts->Update();
    amounts->MoveLast();
    EXPECT_EQ(amounts->value("RecordNo").toLong(), 4);
    amounts->Edit();
    amounts->setValue("Amount", 7);
    amounts->Update();
    EXPECT_EQ(amountRow(4), "4 7");
}

}  // namespace
