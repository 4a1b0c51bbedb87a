/*
 * Runs the database layer against real SQLite files in a temporary folder and checks it by rows,
 * counts and error numbers. The fixture builds a small file of payers and payees for each test.
 * Tests of contention open a second connection to the same file, and tests of attached or
 * read-only files make further files in the folder. Record sets from the fixture's database lock
 * at Edit, while screen sets do not hold their row during an edit, and several tests depend on
 * that difference. The last test translates SQL text without opening a file.
 */
#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "platform/db/JetSql.h"
#include "support/ErrorOf.h"
#include "support/LockWait.h"
#include "support/TempFolder.h"
#include "support/UnwritableFolder.h"

#include <QDir>
#include <QFileInfo>
#include <future>
#include <functional>
#include <gtest/gtest.h>
#include <grp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace tw;
using namespace tw::db;

namespace {

using tw::test::errorOf;

// The declared types matter: reads of a CURRENCY or YESNO column give money or a Yes/No because of
// them. The unique index covers the default '' too, so a second payer added without a Pyr_Taxid
// would collide with the first; the inserts here that add payers give one.
const char* kSchema = R"(
CREATE TABLE Payers (PayerNo LONG PRIMARY KEY, PayerName1 TEXT(40) COLLATE NOCASE DEFAULT '',
  Pyr_Taxid TEXT(9) COLLATE NOCASE DEFAULT '', Active YESNO NOT NULL DEFAULT 0);
CREATE UNIQUE INDEX PayersTaxid ON Payers (Pyr_Taxid);
CREATE TABLE Payees (PayeeNo LONG PRIMARY KEY, PayerNo LONG NOT NULL REFERENCES Payers (PayerNo) ON DELETE CASCADE,
  PayeeName1 TEXT(40) COLLATE NOCASE DEFAULT '', Amount CURRENCY NOT NULL DEFAULT 0, Note TEXT(20));
)";

// Gives the error number and text joined by a space, such as "3167 Record is deleted.", or a null
// string when f raises nothing. An exception of another type passes through and fails the test.
QString descriptionOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VbError& e) {
        return QStringLiteral("%1 %2").arg(e.number()).arg(e.description());
    }
    return QString();
}

class DatabaseTest : public ::testing::Test {
protected:
    // Amount is given for payee 10 only, so 11 and 12 hold the default 0, and Note is left null in
    // all three. Payer 1 has two payees, payer 2 has one and payer 3 none; the counts in the tests
    // rest on this.
    void SetUp() override {
        path = folder.file("test.mdb");
        ASSERT_TRUE(createDatabaseFromSchema(path, QString::fromLatin1(kSchema)));
        db = DBEngine::OpenDatabase(path);
        db->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_Taxid) VALUES (1, 'ACME SUPPLY', '111111111')");
        db->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_Taxid) VALUES (2, 'baker bros', '222222222')");
        db->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_Taxid) VALUES (3, 'Acorn Farm', '333333333')");
        db->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, Amount) VALUES (10, 1, 'ZED', 12.5)");
        db->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1) VALUES (11, 1, 'amy')");
        db->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1) VALUES (12, 2, 'Bob')");
    }
    // A record set as the screens' data sources open it.
    std::unique_ptr<Recordset> screenSet(const QString& source) {
        // Uses the shared connection for the path and optimistic locking: another connection can
        // change or delete the row between Edit and Update, which the tests of lost rows need.
        return std::make_unique<Recordset>(Connection::shared(path), source, std::vector<Value>{}, LockMode::Optimistic);
    }
    // Declared before db, so it is destroyed after it: members go in reverse order, and the folder
    // must outlive the database object that uses a file in it.
    test::TempProgramFolder folder;
    QString path;
    std::unique_ptr<Database> db;
};

TEST_F(DatabaseTest, EngineErrorNumbers) {
    // A set without rows is at its end from the start, so even MoveFirst has no row to go to and
    // raises 3021.
    auto empty = db->OpenRecordset("SELECT * FROM [Payees] WHERE PayerNo = 99");
    EXPECT_EQ(empty->RecordCount(), 0);
    EXPECT_TRUE(empty->Eof());
    EXPECT_EQ(errorOf([&] { empty->MoveFirst(); }), 3021);
    EXPECT_EQ(errorOf([&] { empty->value("PayeeName1"); }), 3021);

    auto rs = db->OpenRecordset("Payers");
    // Update needs a pending Edit or AddNew; with neither it raises 3020.
    EXPECT_EQ(errorOf([&] { rs->Update(); }), 3020);
    rs->AddNew();
    rs->setValue("PayerNo", 4);
    rs->setValue("Pyr_Taxid", "111111111");  // duplicate of ACME
    EXPECT_EQ(errorOf([&] { rs->Update(); }), 3022);
    // The refused row stays pending after 3022. CancelUpdate drops it, and the count is back to
    // the three stored payers.
    rs->CancelUpdate();
    EXPECT_EQ(rs->RecordCount(), 3);
    rs->MoveLast();
    // The step from the last row to the end is allowed. Only a further step, taken when already at
    // the end, raises 3021.
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(errorOf([&] { rs->MoveNext(); }), 3021);
    // The set is still at its end here, yet the unknown column gives 3265 and not 3021: the name
    // is looked up before the current row is asked for.
    EXPECT_EQ(errorOf([&] { rs->value("NoSuchColumn"); }), 3265);
}

TEST_F(DatabaseTest, NamesAndTextComparesIgnoreCase) {
    // The closing bracket runs straight into ORDER, which the dialect allows, and the table and
    // column names are in another case than in the schema.
    auto rs = db->OpenRecordset("select * from [payers]ORDER BY payername1");
    QStringList names;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) names << rs->value("PAYERNAME1").toString();
    EXPECT_EQ(names, (QStringList{"ACME SUPPLY", "Acorn Farm", "baker bros"}));

    // Parameters fill the question marks in order: 3 is the length and "bak" the text, so the
    // first three letters of 'baker bros' match and payer 2 becomes current.
    EXPECT_TRUE(rs->FindFirst("left(PayerName1, ?) = ?", {3, "bak"}));
    EXPECT_EQ(rs->value("PayerNo").toLong(), 2);
    // A user's text with a quote is a value, not SQL.
    EXPECT_FALSE(rs->FindFirst("left(PayerName1,10) = ?", {"O'BRIEN"}));
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_EQ(rs->value("PayerNo").toLong(), 2) << "a failed find leaves the current row";
}

TEST_F(DatabaseTest, ABookmarkReturnsToItsRowAfterAFind) {
    auto rs = db->OpenRecordset("SELECT * FROM [Payees] ORDER BY PayeeNo");
    // Payees 10 and 11 both belong to payer 1; the set is ordered by PayeeNo, so the first match
    // is 10.
    ASSERT_TRUE(rs->FindFirst("[PayerNo] = 1"));
    EXPECT_EQ(rs->value("PayeeNo").toLong(), 10);
    const auto mark = rs->Bookmark();
    // Moves the set to payee 12, stored as 'Bob', so that the bookmark has to bring it back from
    // another row.
    EXPECT_TRUE(rs->FindFirst("PayerNo = 2 AND PayeeName1 = 'BOB'"));
    rs->setBookmark(mark);
    EXPECT_EQ(rs->value("PayeeNo").toLong(), 10);
}

TEST_F(DatabaseTest, MoneyIsExactAndNullReadsAsEmpty) {
    auto rs = db->OpenRecordset("SELECT * FROM [Payees] ORDER BY PayeeNo");
    // The kind comes from the column: 12.5 was inserted as a plain number literal and still reads
    // back as money.
    EXPECT_EQ(rs->value("Amount").kind(), Value::Kind::Money);
    EXPECT_EQ(rs->value("Amount").toCurrency(), Currency::parse("12.5"));
    EXPECT_EQ(rs->value("Note").toString(), QString());
    rs->Edit();
    rs->setValue("Amount", Currency::parse("0.1"));
    rs->Update();
    // Adding 0.1 three times as binary floating point gives 0.30000000000000004; as money it is
    // exactly 0.3.
    Currency sum;
    for (int i = 0; i < 3; ++i) sum += rs->value("Amount").toCurrency();
    EXPECT_EQ(sum, Currency::parse("0.3"));
    auto yes = db->OpenRecordset("Select DISTINCTROW * FROM Payers WHERE [Active] = False AND [PayerNo] = 1");
    EXPECT_EQ(yes->RecordCount(), 1);
    EXPECT_EQ(yes->value("Active").toLong(), 0);
}

// An amount means the same whether a statement writes it as a literal, a
// record set stores it or a bound parameter carries it, and SQL compares and
// sums amounts in dollars.
TEST_F(DatabaseTest, AmountsInSqlTextAreDollars) {
    // Payee 11 gets its amount as a literal and payee 12 as a bound value. If the file held scaled
    // whole numbers, the literal 600 would read back as a small fraction of a dollar.
    db->Execute("UPDATE Payees SET Amount = 600 WHERE PayeeNo = 11");
    // Four decimals are the finest a money value holds, and all four must survive the way to the
    // file and back.
    db->Execute("UPDATE Payees SET Amount = ? WHERE PayeeNo = 12", {Value(Currency::parse("1234567890.1234"))});
    auto rs = db->OpenRecordset("SELECT * FROM [Payees] ORDER BY PayeeNo");
    ASSERT_TRUE(rs->FindFirst("[PayeeNo] = 11"));
    EXPECT_EQ(rs->value("Amount").toCurrency(), Currency::fromLong(600));
    ASSERT_TRUE(rs->FindFirst("[PayeeNo] = 12"));
    EXPECT_EQ(rs->value("Amount").toCurrency(), Currency::parse("1234567890.1234"));
    rs->Edit();
    rs->setValue("Amount", Currency::parse("599.99"));
    rs->Update();

    // The amounts are now 12.5, 600 and 599.99. Only 600 passes the first test, and only 12.5 lies
    // between 12.49 and 12.51.
    EXPECT_EQ(db->OpenRecordset("SELECT * FROM Payees WHERE Amount >= 600")->RecordCount(), 1);
    EXPECT_EQ(db->OpenRecordset("SELECT * FROM Payees WHERE Amount > 12.49 AND Amount < 12.51")->RecordCount(), 1);
    // A sum is not a column of the table, so it carries no declared type; toCurrency must still
    // give 12.5 + 600 + 599.99 = 1212.49.
    auto total = db->OpenRecordset("SELECT SUM(Amount) AS Total FROM Payees");
    EXPECT_EQ(total->value("Total").toCurrency(), Currency::parse("1212.49"));
}

TEST_F(DatabaseTest, AddedRowIsLastAndDeletesCascade) {
    auto rs = db->OpenRecordset("SELECT * FROM [Payers] ORDER BY [PayerName1]");
    rs->AddNew();
    rs->setValue("PayerNo", 9);
    // This name sorts before every other payer, so finding the row last shows that the set appends
    // it and does not sort again.
    rs->setValue("PayerName1", "AAA FIRST BY NAME");
    rs->setValue("Pyr_Taxid", "999999999");
    rs->Update();
    rs->MoveLast();
    EXPECT_EQ(rs->value("PayerNo").toLong(), 9) << "a new row shows at the end until the set is opened again";

    ASSERT_TRUE(rs->FindFirst("[PayerNo] = 1"));
    // Delete leaves the set on the deleted row, and reading from it raises 3167 until the set
    // moves.
    rs->Delete();
    EXPECT_EQ(errorOf([&] { rs->value("PayerNo"); }), 3167);
    auto payees = db->OpenRecordset("SELECT * FROM Payees WHERE PayerNo = 1");
    EXPECT_EQ(payees->RecordCount(), 0) << "payees of a deleted payer go with it";
    // Three payers, one added and one deleted, leave three: the open set's own count follows both
    // changes.
    EXPECT_EQ(rs->RecordCount(), 3);
}

TEST_F(DatabaseTest, RowHeldByAnotherConnectionPastTheWaitIsLocked) {
    auto other = DBEngine::OpenDatabase(path);
    auto held = other->OpenRecordset("Payers");
    held->MoveFirst();
    // A set opened by table name takes the lock at Edit, not at Update, and keeps it until the
    // edit is saved or cancelled.
    held->Edit();
    auto mine = db->OpenRecordset("Payers");
    mine->MoveFirst();
    // Edit waits for the lock first and raises 3260 only when the wait runs out; the refused Edit
    // leaves no edit pending, so it can simply be called again below.
    EXPECT_EQ(errorOf([&] { mine->Edit(); }), 3260);
    held->setValue("PayerName1", "CHANGED");
    held->Update();
    mine->Edit();  // the lock is gone, and Edit starts from the stored row
    EXPECT_EQ(mine->value("PayerName1").toString(), "CHANGED");
    mine->CancelUpdate();
}

// Edit reads the row again from the file: when another user changed it
// since the set read it, the set says so to whatever shows its rows, once,
// with the row as it now stands; an unchanged row is not shown again.
TEST_F(DatabaseTest, EditShowsTheRowAgainWhenAnotherUserChangedIt) {
    auto rs = screenSet("SELECT * FROM Payers ORDER BY PayerNo");
    std::vector<QString> shown;
    // Records what a screen would show each time the set announces its row. The callback reads
    // through the set, so the set must already hold the fresh values when it calls.
    rs->onReposition = [&] { shown.push_back(rs->value("PayerName1").toString()); };
    rs->Edit();
    EXPECT_TRUE(shown.empty()) << "the row is as the set shows it";
    rs->CancelUpdate();
    shown.clear();
    // Written through another Database object while the screen set stays on payer 1, its first row
    // since it was opened.
    DBEngine::OpenDatabase(path)->Execute("UPDATE Payers SET PayerName1 = 'ACME CHANGED' WHERE PayerNo = 1");
    rs->Edit();
    // Compares the whole list, so a second announcement of the same row would fail as well as a
    // missing one.
    EXPECT_EQ(shown, std::vector<QString>{"ACME CHANGED"});
    rs->CancelUpdate();
    EXPECT_EQ(rs->value("PayerName1").toString(), "ACME CHANGED") << "the set keeps the row as it now stands";
}

TEST_F(DatabaseTest, ARowAnotherUserDeletedIsReportedOnSaveAndDeleteAndTheEditStays) {
    auto rs = screenSet("SELECT * FROM Payers ORDER BY PayerNo");
    auto other = DBEngine::OpenDatabase(path);
    rs->Edit();
    rs->setValue("PayerName1", "ACME TYPED");
    // Succeeds although an edit is pending on the same row, because the optimistic set holds no
    // lock during the edit.
    other->Execute("DELETE FROM Payers WHERE PayerNo = 1");
    EXPECT_EQ(descriptionOf([&] { rs->Update(); }), "3167 Record is deleted.");
    EXPECT_EQ(rs->editMode(), EditMode::Edit) << "the pending edit is kept";
    EXPECT_EQ(rs->value("PayerName1").toString(), "ACME TYPED");
    EXPECT_EQ(other->OpenRecordset("Payers")->RecordCount(), 2) << "nothing was stored";
    rs->CancelUpdate();

    rs->MoveNext();
    // With no column changed there is nothing to write, yet Update must still find out that the
    // row is gone and raise 3167.
    rs->Edit();  // saved without a change
    other->Execute("DELETE FROM Payers WHERE PayerNo = 2");
    EXPECT_EQ(errorOf([&] { rs->Update(); }), 3167);
    rs->CancelUpdate();

    rs->MoveNext();
    other->Execute("DELETE FROM Payers WHERE PayerNo = 3");
    EXPECT_EQ(errorOf([&] { rs->Delete(); }), 3167);
    EXPECT_FALSE(db->connection().inTransaction());
}

TEST_F(DatabaseTest, ALockHeldForAMomentIsWaitedForAndBothSavesSucceed) {
    // The wait must outlast the 300 ms for which the other thread holds its lock; otherwise the
    // saves below would fail with a lock error instead of waiting.
    const test::LockWait longWait(5000);
    auto mine = screenSet("SELECT * FROM Payers ORDER BY PayerNo");
    // The Database object is a temporary that dies at the end of this statement, so the record set
    // itself keeps alive the connection it needs.
    auto table = DBEngine::OpenDatabase(path)->OpenRecordset("Payees");
    std::promise<void> locked;
    std::thread otherUser([&] {
        // Opens its own connection inside the thread, so the two sides contend as two users would
        // and share no SQLite handle.
        auto other = Connection::open(path);
        // BEGIN IMMEDIATE takes SQLite's write lock at once. The lock covers the whole file, so
        // the save of payer 1 has to wait although this thread changes only payer 2.
        other->exec("BEGIN IMMEDIATE");
        other->exec("UPDATE Payers SET PayerName1 = 'OTHER' WHERE PayerNo = 2");
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other->exec("COMMIT");
    });
    // Goes on only when the other side surely holds the lock. Without this the main thread could
    // save first and nothing would be waited for.
    locked.get_future().wait();
    mine->Edit();
    mine->setValue("PayerName1", "MINE");
    mine->Update();  // waits for the other user's save
    table->MoveFirst();
    table->Edit();   // a locking edit waits too
    table->setValue("PayeeName1", "ZOE");
    table->Update();
    // The thread must be joined on every way out of the test, since destroying a joinable thread
    // ends the program. An ASSERT placed between its start and this line would return early and
    // break that.
    otherUser.join();
    // Read through a new connection, so the result is what the file holds. Both changes must be
    // there: neither save may overwrite the other's row.
    auto check = DBEngine::OpenDatabase(path)->OpenRecordset("SELECT PayerName1 FROM Payers ORDER BY PayerNo");
    EXPECT_EQ(check->value("PayerName1").toString(), "MINE");
    check->MoveNext();
    EXPECT_EQ(check->value("PayerName1").toString(), "OTHER");
}

TEST_F(DatabaseTest, AFailedSaveReleasesItsLock) {
    auto table = db->OpenRecordset("Payers");
    table->MoveFirst();
    table->Edit();
    // Breaks the unique index, so the save fails after Edit has already taken the lock.
    table->setValue("Pyr_Taxid", "222222222");  // taken by BAKER
    EXPECT_EQ(errorOf([&] { table->Update(); }), 3022);
    EXPECT_FALSE(db->connection().inTransaction()) << "no other user waits on a failed save";
    EXPECT_EQ(table->editMode(), EditMode::Edit);
    // Corrects the value in the same pending edit, without a new Edit. Update must therefore be
    // able to take the lock again for itself.
    table->setValue("Pyr_Taxid", "999999999");
    table->Update();
    EXPECT_EQ(DBEngine::OpenDatabase(path)->OpenRecordset("Payers")->value("Pyr_Taxid").toString(), "999999999");
}

TEST_F(DatabaseTest, AnAmountThatIsNoAmountIsNamedWithItsRowWhenRead) {
    struct Case {
        const char* stored;  // SQL literal written into Amount by another program
        const char* error;
    } cases[] = {
        {"'12,34'", "13 Type mismatch in table Payees, column Amount, key PayeeNo = 10: \"12,34\" is not an amount"},
        {"'12.34 USD'", "13 Type mismatch in table Payees, column Amount, key PayeeNo = 10: \"12.34 USD\" is not an amount"},
        {"''", "13 Type mismatch in table Payees, column Amount, key PayeeNo = 10: \"\" is not an amount"},
        {"1e+300", "6 Overflow in table Payees, column Amount, key PayeeNo = 10: 1e+300 is past the range of an amount"},
        {"922337203685478", "6 Overflow in table Payees, column Amount, key PayeeNo = 10: 922337203685478 is past the range of an amount"},
    };
    for (const Case& c : cases) {
        // PayeeName1 is set back as well, because the previous round ended with 'ZEB' in it, and
        // the checks below expect 'ZED' each time.
        db->Execute(QStringLiteral("UPDATE Payees SET Amount = %1, PayeeName1 = 'ZED' WHERE PayeeNo = 10").arg(c.stored));
        auto rs = screenSet("SELECT * FROM Payees ORDER BY PayeeNo");
        // The error belongs to the cell: opening the set raises nothing, and only reading Amount
        // does. The last case is too large because money is kept in 64 bits with four decimals, so
        // it would need 9223372036854780000, past the limit of 9223372036854775807.
        EXPECT_EQ(descriptionOf([&] { rs->value("Amount"); }), c.error) << c.stored;
        EXPECT_EQ(rs->value("PayeeName1").toString(), QString("ZED")) << "the row's other columns read";
        // The quotes belong to the SQL literal and not to the stored text, so they are removed
        // before comparing: '12,34' is shown as 12,34.
        EXPECT_EQ(rs->cellAt(0, rs->fieldIndex("Amount")).toString(), QString(c.stored).remove('\'')) << "a grid shows what is stored";
        rs->Edit();  // a fresh read finds it again
        // The expected number is taken from the first character of the expected text: those
        // starting with 6 are overflows, the others are type mismatches with 13.
        EXPECT_EQ(errorOf([&] { rs->value("Amount"); }), QByteArray(c.error).left(1) == "6" ? 6 : 13) << c.stored;
        EXPECT_FALSE(db->connection().inTransaction()) << c.stored;
        rs->setValue("PayeeName1", "ZEB");
        rs->Update();  // stores only what changed
        EXPECT_EQ(errorOf([&] { rs->value("Amount"); }), QByteArray(c.error).left(1) == "6" ? 6 : 13) << c.stored;
        rs->Edit();
        // The old amount cannot be read, but setting a new one does not need it.
        rs->setValue("Amount", Value(Currency::parse("5.25")));
        rs->Update();
        EXPECT_EQ(rs->value("Amount").toCurrency(), Currency::parse("5.25")) << "a new amount mends the row";
        rs->MoveNext();
        // The next row is payee 11, whose amount is the default 0.
        EXPECT_EQ(rs->value("Amount").toCurrency(), Currency()) << "other rows read as before";
    }
}

TEST_F(DatabaseTest, StoredAmountsReadAsTheirDecimalValue) {
    // Includes values with more than four decimals, such as 0.12345 and 1e-9, and one of 16
    // digits, close to what a double can hold.
    const double stored[] = {12.5, 0.1, 1234.56, 50000.10, -0.07, 999999999.99, 0.12345, 1.00005, 2.5e-5, 1e-9, 123456789012.3456};
    for (double d : stored) {
        db->Execute("UPDATE Payees SET Amount = ? WHERE PayeeNo = 10", {Value(d)});
        auto rs = db->OpenRecordset("SELECT Amount FROM Payees WHERE PayeeNo = 10");
        // The expected value is worked out by fromDouble and not written down, so the test fixes
        // that a stored double reads the same as a converted one, not which way it is rounded.
        EXPECT_EQ(rs->value(0).toCurrency(), Currency::fromDouble(d)) << d;
    }
}

TEST_F(DatabaseTest, AForwardOnlySetReadsEveryRowOnceAndRefusesWhatNeedsTheWholeSet) {
    // Puts a bad amount in the second row of the set, to show that the first row still reads and
    // that the error waits until this cell is read.
    db->Execute("UPDATE Payees SET Amount = 'junk' WHERE PayeeNo = 11");
    auto rs = db->OpenForwardOnly("SELECT * FROM Payees WHERE PayerNo = ? ORDER BY PayeeNo", {Value(1)});
    // Allowed only because the set has not moved yet; the same call is among those refused after
    // MoveNext.
    rs->MoveFirst();  // still on the first row
    EXPECT_EQ(rs->value("payeename1").toString(), QString("ZED"));
    EXPECT_EQ(rs->value("Amount").toCurrency(), Currency::parse("12.5"));
    rs->MoveNext();
    EXPECT_EQ(rs->value("PayeeNo").toLong(), 11);
    EXPECT_EQ(errorOf([&] { rs->value("Amount"); }), 13) << "a bad amount is named when read, as in a whole set";
    // Each call needs rows already passed or not yet read, which a set read once from front to
    // back does not keep. They are made one after another on payee 11, and the MoveNext below
    // shows that none of them moved the set.
    for (auto refused : std::vector<std::function<void()>>{
             [&] { rs->MovePrevious(); }, [&] { rs->MoveFirst(); }, [&] { rs->MoveLast(); }, [&] { rs->RecordCount(); },
             [&] { rs->FindFirst("PayeeNo = 10"); }, [&] { rs->Bookmark(); }})
        EXPECT_EQ(errorOf(refused), 3251);
    EXPECT_NE(errorOf([&] { rs->AddNew(); }), 0) << "read only";
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(errorOf([&] { rs->value(0); }), 3021);
    EXPECT_EQ(errorOf([&] { rs->MoveNext(); }), 3021);
    EXPECT_TRUE(db->OpenForwardOnly("SELECT * FROM Payees WHERE PayerNo = 99")->Eof());
    rs.reset();
    db->Execute("DELETE FROM Payees WHERE PayeeNo = 12");  // no read stays open
}

// A whole number or a Yes/No read in place is what the cell's value gives:
// a true of -1, a false, and a text where a Yes/No belongs.
TEST_F(DatabaseTest, AWholeNumberOrYesNoReadInPlaceIsTheCellsValue) {
    // Yes as the desktop engine's files hold it (-1), and as the program stores it.
    db->Execute("UPDATE Payers SET Active = -1 WHERE PayerNo = 1");
    db->Execute("UPDATE Payers SET Active = 1 WHERE PayerNo = 3");
    // The order is fixed, because the loop steps two separate sets side by side and compares them
    // row by row.
    const QString source = "SELECT PayerNo, Active FROM Payers ORDER BY PayerNo";
    auto whole = db->OpenRecordset(source);
    auto inPlace = db->OpenForwardOnly(source);
    // The step after row 3 takes both sets to their end, which raises nothing; a fourth round
    // would read with no current row and raise 3021.
    for (int row = 1; row <= 3; ++row, whole->MoveNext(), inPlace->MoveNext()) {
        EXPECT_EQ(inPlace->longAt(0), whole->value(0).toLong()) << row;
        EXPECT_EQ(inPlace->flagAt(1), whole->value(1).toBool()) << row;
    }
    EXPECT_TRUE(inPlace->Eof());
    // Reads column 1 of a new set before anything else, so flagAt does not depend on column 0
    // having been read first.
    EXPECT_TRUE(db->OpenForwardOnly(source)->flagAt(1));
}

TEST_F(DatabaseTest, AYesNoCellThatHoldsNeitherIsRefusedNamingItsRow) {
    // Neither Yes nor No: every reader of the cell refuses it alike, rather
    // than one taking it for Yes and a query for neither.
    for (const char* stored : {"'x'", "2", "0.5"}) {
        // Each value would pass under some loose reading: 2 is not zero and could count as Yes,
        // and 0.5 cut to a whole number would count as No.
        db->Execute(QStringLiteral("UPDATE Payers SET Active = %1 WHERE PayerNo = 3").arg(QLatin1String(stored)));
        const QString source = "SELECT PayerNo, Active FROM Payers WHERE PayerNo = 3";
        auto whole = db->OpenRecordset(source);
        auto inPlace = db->OpenForwardOnly(source);
        // The two ways to read the cell, value on a whole set and flagAt on a forward-only one, go
        // through the same checks, so they cannot come to differ unnoticed.
        for (const auto& read : {std::function<void()>([&] { (void)whole->value(1); }),
                                 std::function<void()>([&] { (void)inPlace->flagAt(1); })}) {
            try {
                read();
                ADD_FAILURE() << stored << " read as a Yes/No";
            } catch (const VbError& e) {
                EXPECT_EQ(e.number(), err::TypeMismatch) << stored;
                // The key in the message lets a user find the bad row, so it must name the column
                // and the primary key value.
                EXPECT_TRUE(e.description().contains("column Active, key PayerNo = 3")) << e.description().toStdString();
                EXPECT_TRUE(e.description().contains("is neither Yes nor No")) << e.description().toStdString();
            }
        }
    }
}

// The statements the engine runs on a connection, as it starts each.
class StatementTrace {
public:
    // SQLite keeps this object's address for the callback, so the object must stay where it is
    // while it traces and must be destroyed before the connection closes. A connection has one
    // trace callback, so a second trace on it would replace this one.
    explicit StatementTrace(Connection& c) : raw_(c.raw()) {
        sqlite3_trace_v2(raw_, SQLITE_TRACE_STMT, &StatementTrace::trace, this);
    }
    ~StatementTrace() { sqlite3_trace_v2(raw_, 0, nullptr, nullptr); }
    QStringList containing(const QString& word) const { return run.filter(word, Qt::CaseInsensitive); }
    // Grows for the life of the trace and is not cleared, so a count taken from it covers
    // everything run since the trace began.
    QStringList run;

private:
    // For this event SQLite passes the statement as the third argument. sqlite3_sql gives its text
    // with the question marks still in place, so bound values do not appear in the list.
    static int trace(unsigned, void* self, void* st, void*) {
        static_cast<StatementTrace*>(self)->run << QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(st)));
        return 0;
    }
    sqlite3* raw_;
};

TEST_F(DatabaseTest, ASetDetachesOnlyTheFilesItAttached) {
    const QString other = folder.file("other.mdb");
    ASSERT_TRUE(createDatabaseFromSchema(other, QString::fromLatin1(kSchema)));
    DBEngine::OpenDatabase(other)->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_Taxid) VALUES (9, 'OTHER', '9')");
    // The trace sees one connection only, so the sets below must run on this same one; that is why
    // they are built on db's shared connection.
    StatementTrace trace(db->connection());
    for (const ReadMode mode : {ReadMode::Whole, ReadMode::ForwardOnly}) {
        auto rs = std::make_unique<Recordset>(db->sharedConnection(), "SELECT * FROM Payees WHERE PayerNo = ? ORDER BY PayeeNo",
                                              std::vector<Value>{Value(1)}, LockMode::Optimistic, mode);
        for (; !rs->Eof(); rs->MoveNext()) (void)rs->value("PayeeName1");
        // Called with the set at its end, in both modes: reading again must not depend on where
        // the set stands.
        rs->Requery({Value(2)});
        rs->Close();
    }
    EXPECT_EQ(trace.containing("DETACH"), QStringList()) << "a set of this file alone attaches nothing and detaches nothing";

    // The path of the other file is the first parameter, because IN ? comes before WHERE in the
    // statement. Requery takes the full list again, path included.
    auto rs = db->OpenRecordset("SELECT * FROM [Payers] IN ? WHERE PayerNo = ?", {other, Value(9)});
    EXPECT_EQ(rs->value("PayerName1").toString(), "OTHER");
    rs->Requery({other, Value(9)});
    EXPECT_EQ(rs->value("PayerName1").toString(), "OTHER") << "read again, its file attached again";
    rs->Close();
    // The second Close must do nothing; another detach of a file already let go would raise the
    // count below.
    rs->Close();
    // Opening attached the file once and Requery once more, which makes two. The sets before added
    // none.
    EXPECT_EQ(trace.containing("DETACH").size(), 2) << "each attach detached once";
}

TEST_F(DatabaseTest, ASetReadAgainWithOtherParametersHoldsTheirRowsFromTheFirst) {
    db->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1) VALUES (13, 2, 'Cy')");
    const QString source = "SELECT PayeeNo, PayeeName1 FROM Payees WHERE PayerNo = ? ORDER BY PayeeNo";
    for (const ReadMode mode : {ReadMode::Whole, ReadMode::ForwardOnly}) {
        KeptQuery query(mode);
        // The reference stays tied to the kept set, so after the next open with the same source it
        // shows the new rows and no longer those of payer 1.
        Recordset& first = query.open(*db, source, {Value(1)});
        first.MoveNext();  // part way: the next read starts from the first row all the same
        Recordset& again = query.open(*db, source, {Value(2)});
        EXPECT_EQ(&again, &first) << "the same set, read again";
        QStringList names;
        for (; !again.Eof(); again.MoveNext()) names << again.value("PayeeName1").toString();
        EXPECT_EQ(names, (QStringList{"Bob", "Cy"}));
        EXPECT_TRUE(query.open(*db, source, {Value(99)}).Eof()) << "no rows";
        // Follows a read that found nothing, so an empty result must not stop the set from being
        // read again.
        EXPECT_EQ(query.open(*db, source, {Value(1)}).value("PayeeNo").toLong(), 10);
        Recordset& other = query.open(*db, "SELECT PayerName1 FROM Payers WHERE PayerNo = ?", {Value(3)});
        EXPECT_EQ(other.value(0).toString(), "Acorn Farm") << "another query, a set of its own";
    }
    // A whole set keeps what it can do: found, moved back, counted, edited.
    KeptQuery query(ReadMode::Whole);
    // Opened first for payer 2, so that the next line reads a kept set again. The checks below are
    // about a set in that state, not one newly opened.
    query.open(*db, "SELECT * FROM Payees WHERE PayerNo = ? ORDER BY PayeeNo", {Value(2)});
    Recordset& rs = query.open(*db, "SELECT * FROM Payees WHERE PayerNo = ? ORDER BY PayeeNo", {Value(1)});
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_TRUE(rs.FindFirst("PayeeName1 = 'amy'"));
    rs.Edit();
    rs.setValue("Note", Value("SEEN"));
    rs.Update();
    EXPECT_EQ(db->OpenRecordset("SELECT Note FROM Payees WHERE PayeeNo = 11")->value(0).toString(), "SEEN");
}

TEST_F(DatabaseTest, AFolderThatCannotBeWrittenIsOpenedReadOnly) {
    const QString sub = folder.file("media");
    QDir().mkpath(sub);
    const QString copy = QDir(sub).filePath("backup.mdb");
    // Only the main file is copied, so its rows must all be in it. SQLite moves the write-ahead
    // log into the main file when the last connection closes, which is why every holder is let go
    // first.
    db.reset();
    Connection::releaseShared();
    ASSERT_TRUE(QFile::copy(path, copy));
    DBEngine::OpenDatabase(copy);  // switched to the write-ahead log, as every file the program opened
    // SQLite normally has to create files beside a database in write-ahead mode, even to read it.
    // With none left over and the folder about to become unwritable, the open below cannot rely on
    // them.
    ASSERT_FALSE(QFileInfo::exists(copy + "-wal"));
    test::UnwritableFolder media(sub);
    if (!media.active()) GTEST_SKIP() << "no way to make a folder unwritable here";
    auto ro = DBEngine::OpenDatabase(copy);
    EXPECT_TRUE(ro->connection().readOnly());
    auto rs = ro->OpenRecordset("SELECT * FROM Payers ORDER BY PayerNo");
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_EQ(rs->value("PayerName1").toString(), "ACME SUPPLY");
    // Edit is allowed on a read-only file; the refusal comes when Update tries to write.
    rs->Edit();
    rs->setValue("PayerName1", "X");
    const QString error = descriptionOf([&] { rs->Update(); });
    EXPECT_TRUE(error.startsWith("3027 Cannot update: the file ")) << error.toStdString();
    EXPECT_TRUE(error.endsWith("backup.mdb is read-only")) << error.toStdString();
    EXPECT_EQ(errorOf([&] { ro->Execute("DELETE FROM Payees"); }), 3027);
    EXPECT_FALSE(QFileInfo::exists(copy + "-wal"));

    // Read from another file, as a restore reads a backup.
    auto restored = DBEngine::OpenDatabase(path);
    // Empties the table first, since the backup holds the same payer numbers and the insert would
    // break the primary key.
    restored->Execute("DELETE FROM Payers");
    EXPECT_EQ(restored->Execute("INSERT INTO [Payers] SELECT * FROM [Payers] IN ?", {copy}), 3);
    EXPECT_EQ(restored->OpenRecordset("Payers")->RecordCount(), 3);
    auto backupRows = restored->OpenRecordset("SELECT * FROM [Payers] IN ? ORDER BY PayerNo", {copy});
    EXPECT_EQ(backupRows->value("PayerName1").toString(), QString("ACME SUPPLY"));
    // The restored file itself can be written, but these rows come from the attached copy, so
    // saving them must fail as it does when the copy is opened directly.
    backupRows->Edit();
    backupRows->setValue("PayerName1", "X");
    EXPECT_EQ(errorOf([&] { backupRows->Update(); }), 3027);
}

// An ordinary user opens a file in a folder they cannot write, and reads it
// from another file as a restore reads a backup. Run as root, the user is
// "nobody" in a child process that has given up root, the folder root's own;
// run as an ordinary user, the folder is made unwritable for them.
TEST_F(DatabaseTest, AnOrdinaryUserOpensAFileInAFolderTheyCannotWriteReadOnly) {
    const QString sub = folder.file("shared");
    QDir().mkpath(sub);
    const QString copy = QDir(sub).filePath("backup.mdb");
    db.reset();
    Connection::releaseShared();
    ASSERT_TRUE(QFile::copy(path, copy));
    DBEngine::OpenDatabase(copy);  // in the write-ahead log, as every file the program opened
    Connection::releaseShared();
    // Not const, because the root branch below points it at another folder. The lambda captures it
    // by reference and so uses the later value.
    QString own = folder.file("own.mdb");
    // What went wrong, or nothing.
    auto readAsAUser = [&]() -> QString {
        // Reports by its return value and makes no test checks, since it may run in the child
        // process, where a failed check would not reach the parent's results.
        try {
            auto ro = DBEngine::OpenDatabase(copy);
            if (!ro->connection().readOnly()) return QStringLiteral("not opened read only");
            if (ro->OpenRecordset("SELECT * FROM Payers")->RecordCount() != 3) return QStringLiteral("rows missing");
            if (errorOf([&] { ro->Execute("DELETE FROM Payees"); }) != err::ReadOnly) return QStringLiteral("no 3027");
            // Needs a folder the user can write, unlike the copy's: it becomes the target that the
            // read-only file is attached to.
            auto mine = DBEngine::CreateDatabase(own);
            mine->Execute("CREATE TABLE P (PayerNo LONG)");
            if (mine->Execute("INSERT INTO P SELECT PayerNo FROM [Payers] IN ?", {copy}) != 3)
                return QStringLiteral("not read through a restore's attach");
        } catch (const VbError& e) {
            return QStringLiteral("%1 %2").arg(e.number()).arg(e.description());
        }
        return QString();
    };
    // Permission bits do not hold root back, so making the folder unwritable tests something only
    // for an ordinary user. Root has to become another user, further down.
    if (::geteuid() != 0) {
        test::UnwritableFolder locked(sub);
        ASSERT_TRUE(locked.active());
        EXPECT_EQ(readAsAUser().toStdString(), "");
        return;
    }
    // The way to the files is open to every user; the folder of the copy
    // stays root's, the folder of the user's own file is theirs.
    for (const QString& f : {folder.path(), sub}) ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0755), 0);
    // Others may read the copy but not write it, so both the file and its folder refuse the
    // child's writes.
    ASSERT_EQ(::chmod(QFile::encodeName(copy).constData(), 0644), 0);
    const QString ownFolder = folder.file("nobody");
    QDir().mkpath(ownFolder);
    ASSERT_EQ(::chown(QFile::encodeName(ownFolder).constData(), 65534, 65534), 0);
    own = QDir(ownFolder).filePath("own.mdb");
    // Carries the child's answer to the parent, as the two share no memory after the fork.
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    // SQLite connections must not be carried into a child process; the ones held by the fixture
    // and the shared ones were released above, and the child opens its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(out[0]);
        // The order matters: groups and group id go first, because after setuid the process no
        // longer has the right to change them. _exit ends the child without running the test
        // program's exit handlers.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        const QByteArray what = readAsAUser().toUtf8();
        // When all went well the answer is empty: zero bytes are written, zero equals the size,
        // and the child ends with 0.
        const bool written = ::write(out[1], what.constData(), what.size()) == what.size();
        ::_exit(written ? 0 : 4);
    }
    ::close(out[1]);
    QByteArray what;
    char buf[512];
    // Ends when read returns 0, which needs every write end closed: the parent closed its own just
    // above, and the child's goes when it exits. Reading before waitpid keeps the child from
    // blocking on a full pipe.
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) what.append(buf, n);
    ::close(out[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Checked before the text, because an empty answer means success only if the child got that
    // far. Status 3 says it could not give up root, 4 that the answer was not fully written.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with " << status;
    EXPECT_EQ(what.toStdString(), "");
}

TEST_F(DatabaseTest, FailuresLeaveNoFileAttachedNoTransactionAndNoHalfMadeFile) {
    const QString backup = folder.file("b.mdb");
    DBEngine::CreateDatabase(backup);
    const QString nowhere = folder.file("no/such/folder/x.mdb");
    // Counts the databases on the connection, its own included, so the checks compare with the
    // count taken before and not with a fixed number.
    auto attached = [&] {
        Statement st = db->connection().prepare("SELECT count(*) FROM pragma_database_list");
        st.step();
        return st.int64(0);
    };
    const qint64 before = attached();
    // The first file can be attached and the second cannot, so the failure must also undo the
    // attach that worked.
    EXPECT_NE(errorOf([&] { db->Execute("INSERT INTO [Payers] IN ? SELECT * FROM [Payers] IN ?", {backup, nowhere}); }), 0);
    EXPECT_EQ(attached(), before) << "a second attach that fails";
    // Here the attach succeeds and the missing table makes the open fail afterwards.
    EXPECT_NE(errorOf([&] { db->OpenRecordset("SELECT * FROM [NoSuch] IN ?", {backup}); }), 0);
    EXPECT_EQ(attached(), before) << "a record set that cannot be opened";
    EXPECT_FALSE(db->connection().inTransaction());

    const QString made = folder.file("broken.mdb");
    // The first statement is valid and the second is not, so the file already exists when the
    // schema fails.
    EXPECT_NE(errorOf([&] { createDatabaseFromSchema(made, "CREATE TABLE A (x LONG); CREATE TABLE (;"); }), 0);
    // The pattern also catches files SQLite puts beside a database, such as broken.mdb-wal.
    EXPECT_EQ(QDir(folder.path()).entryList({"broken*"}, QDir::Files), QStringList());
}

TEST_F(DatabaseTest, StatementsOnAnotherFileByNameOrBoundPath) {
    const QString backup = folder.file("Backup O'Neil.mdb");
    DBEngine::CreateDatabase(backup);
    // The path holds a quote: bound, it cannot change the statement.
    db->Execute("SELECT * INTO [Payers] IN ? FROM [Payers]", {backup});
    auto bdb = DBEngine::OpenDatabase(backup);
    auto copy = bdb->OpenRecordset("SELECT * FROM Payers ORDER BY PayerNo");
    EXPECT_EQ(copy->RecordCount(), 3);
    // The new table must keep the declared type YESNO. A plain CREATE TABLE AS in SQLite would not
    // carry it over, and the column would then not read as a Yes/No.
    EXPECT_EQ(copy->value("Active").kind(), Value::Kind::Bool);

    EXPECT_EQ(db->Execute("DELETE * FROM [Payers] WHERE PayerNo <> 1"), 2);
    // Columns match by name, whatever their order in the other file.
    bdb->Execute("CREATE TABLE Other (Pyr_Taxid TEXT, PayerName1 TEXT, PayerNo LONG, Extra TEXT)");
    // Matched by position, '555555555' would land in PayerNo. By name it reaches Pyr_Taxid, Extra
    // is left out, and Active, which Other does not have, takes its default.
    bdb->Execute("INSERT INTO Other VALUES ('555555555', 'FROM BACKUP', 5, 'x')");
    db->Execute("INSERT INTO [Payers] SELECT * FROM [Other] IN ?", {backup});
    auto rs = db->OpenRecordset("SELECT * FROM Payers WHERE PayerNo = 5");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->value("PayerName1").toString(), "FROM BACKUP");
    EXPECT_EQ(rs->value("Pyr_Taxid").toString(), "555555555");
}

// SQL a file brings with it runs only with the engine's harmless
// functions, and nothing writes a file's schema behind the engine's back:
// a view calling one of the program's own functions does not run, and the
// schema cannot be made writable.
TEST_F(DatabaseTest, AFilesOwnSqlRunsNoFunctionOfTheProgramAndItsSchemaStaysTheEnginesOwn) {
    const QString outside = folder.file("outside.mdb");
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(outside).constData(), &raw), SQLITE_OK);
        // Made with plain SQLite, which does not know jet_left. Creating a view does not check the
        // functions it calls, so the file is valid and the call is only met when the view is read.
        ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE T (a TEXT); INSERT INTO T VALUES ('abc'); "
                                    "CREATE VIEW V AS SELECT jet_left(a, 1) AS first FROM T",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    auto c = Connection::open(outside);
    // The same function works in the direct statement on the next line; what decides is whether
    // the call comes from the file's schema or from the program.
    EXPECT_THROW(c->exec("SELECT * FROM V"), VbError) << "the view ran the program's function";
    c->exec("SELECT jet_left(a, 1) FROM T");  // the program's own statements use it
    c->exec("PRAGMA writable_schema = ON");
    EXPECT_THROW(c->exec("UPDATE sqlite_master SET sql = 'CREATE TABLE T (b TEXT)' WHERE name = 'T'"), VbError);
}

// A new database is never made where a link left at its name leads.
TEST_F(DatabaseTest, ANewDatabaseIsNeverMadeThroughALink) {
    const QString link = folder.file("new.mdb"), target = folder.file("elsewhere.mdb");
    // The link points to a file that does not exist, so a check that follows links would find
    // nothing at the name, and creating the file would make it at the target.
    ASSERT_TRUE(QFile::link(target, link));
    try {
        Connection::open(link, true);
        ADD_FAILURE() << "made";
    } catch (const VbError& e) {
        EXPECT_TRUE(e.description().startsWith(QDir::toNativeSeparators(link) + " is a link to another place"))
            << e.description().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST(JetSql, TranslatesTheDialect) {
    struct Case { const char* in; const char* out; };
    // The cases cover bracketed names, DISTINCTROW and the star of DELETE being dropped, Yes
    // becoming 1, a month-first date becoming '2022-12-31', and a double-quoted text becoming a
    // single-quoted one with its inner quote doubled.
    const Case cases[] = {
        {"SELECT * FROM [Employees]WHERE EmployerNo = 5 ORDER BY [LastName], [FirstName]",
         "SELECT * FROM \"Employees\"WHERE EmployerNo = 5 ORDER BY \"LastName\", \"FirstName\""},
        {"Select DISTINCTROW * FROM Employers WHERE [EmployerNo] = 3", "Select * FROM Employers WHERE \"EmployerNo\" = 3"},
        {"SELECT * FROM [Dollars] WHERE PayerNo = 1 And [Cor_RetInd] = Yes AND FormNo = 'A' ORDER BY Dollars.[PayeeNo]",
         "SELECT * FROM \"Dollars\" WHERE PayerNo = 1 And \"Cor_RetInd\" = 1 AND FormNo = 'A' ORDER BY Dollars.\"PayeeNo\""},
        {"SELECT * FROM T WHERE d = #12/31/2022# AND x = \"it's\"", "SELECT * FROM T WHERE d = '2022-12-31' AND x = 'it''s'"},
        {"DELETE * FROM [W2Dollars]", "DELETE FROM \"W2Dollars\""},
    };
    for (const auto& c : cases) EXPECT_EQ(translateJetSql(QString::fromLatin1(c.in)).sql, QString::fromLatin1(c.out)) << c.in;
    // A path written as a literal after IN is taken out of the SQL and listed as a file to attach,
    // so the only parameter left is the 7 for PayerNo. The table is then reached through the
    // schema name given to that file.
    auto js = translateJetSql("SELECT * FROM [Payees] IN 'C:\\old\\db1099.mdb' WHERE PayerNo = ?", {7});
    EXPECT_EQ(js.attachFiles, QStringList{"C:\\old\\db1099.mdb"});
    EXPECT_EQ(js.params.size(), 1u);
    EXPECT_TRUE(js.editable);
    EXPECT_EQ(js.baseSchema, "jetext0");
}

}  // namespace
