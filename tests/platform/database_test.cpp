#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "platform/db/JetSql.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::db;

namespace {

const char* kSchema = R"(
CREATE TABLE Payers (PayerNo LONG PRIMARY KEY, PayerName1 TEXT(40) COLLATE NOCASE DEFAULT '',
  Pyr_Taxid TEXT(9) COLLATE NOCASE DEFAULT '', Active YESNO NOT NULL DEFAULT 0);
CREATE UNIQUE INDEX PayersTaxid ON Payers (Pyr_Taxid);
CREATE TABLE Payees (PayeeNo LONG PRIMARY KEY, PayerNo LONG NOT NULL REFERENCES Payers (PayerNo) ON DELETE CASCADE,
  PayeeName1 TEXT(40) COLLATE NOCASE DEFAULT '', Amount CURRENCY NOT NULL DEFAULT 0, Note TEXT(20));
)";

int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

class DatabaseTest : public ::testing::Test {
protected:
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
    test::TempProgramFolder folder;
    QString path;
    std::unique_ptr<Database> db;
};

TEST_F(DatabaseTest, EngineErrorNumbers) {
    auto empty = db->OpenRecordset("SELECT * FROM [Payees] WHERE PayerNo = 99");
    EXPECT_EQ(empty->RecordCount(), 0);
    EXPECT_TRUE(empty->Eof());
    EXPECT_EQ(errorOf([&] { empty->MoveFirst(); }), 3021);
    EXPECT_EQ(errorOf([&] { empty->value("PayeeName1"); }), 3021);

    auto rs = db->OpenRecordset("Payers");
    EXPECT_EQ(errorOf([&] { rs->Update(); }), 3020);
    rs->AddNew();
    rs->setValue("PayerNo", 4);
    rs->setValue("Pyr_Taxid", "111111111");  // duplicate of ACME
    EXPECT_EQ(errorOf([&] { rs->Update(); }), 3022);
    rs->CancelUpdate();
    EXPECT_EQ(rs->RecordCount(), 3);
    rs->MoveLast();
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(errorOf([&] { rs->MoveNext(); }), 3021);
    EXPECT_EQ(errorOf([&] { rs->Fields("NoSuchColumn"); }), 3265);
}

TEST_F(DatabaseTest, NamesAndTextComparesIgnoreCase) {
    auto rs = db->OpenRecordset("select * from [payers]ORDER BY payername1");
    QStringList names;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) names << rs->Fields("PAYERNAME1").Value().toString();
    EXPECT_EQ(names, (QStringList{"ACME SUPPLY", "Acorn Farm", "baker bros"}));

    EXPECT_TRUE(rs->FindFirst("left(PayerName1, ?) = ?", {3, "bak"}));
    EXPECT_EQ(rs->value("PayerNo").toLong(), 2);
    // A user's text with a quote is a value, not SQL.
    EXPECT_FALSE(rs->FindFirst("left(PayerName1,10) = ?", {"O'BRIEN"}));
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_EQ(rs->value("PayerNo").toLong(), 2) << "a failed find leaves the current row";
}

TEST_F(DatabaseTest, FindNextAndBookmarksWalkMatchingRows) {
    auto rs = db->OpenRecordset("SELECT * FROM [Payees] ORDER BY PayeeNo");
    ASSERT_TRUE(rs->FindFirst("[PayerNo] = 1"));
    EXPECT_EQ(rs->value("PayeeNo").toLong(), 10);
    const auto mark = rs->Bookmark();
    ASSERT_TRUE(rs->FindNext("[PayerNo] = 1"));
    EXPECT_EQ(rs->value("PayeeNo").toLong(), 11);
    EXPECT_FALSE(rs->FindNext("[PayerNo] = 1"));
    rs->setBookmark(mark);
    EXPECT_EQ(rs->value("PayeeNo").toLong(), 10);
    EXPECT_TRUE(rs->FindFirst("PayerNo = 2 AND PayeeName1 = 'BOB'"));
}

TEST_F(DatabaseTest, MoneyIsExactAndNullReadsAsEmpty) {
    auto rs = db->OpenRecordset("SELECT * FROM [Payees] ORDER BY PayeeNo");
    EXPECT_EQ(rs->value("Amount").kind(), Value::Kind::Money);
    EXPECT_EQ(rs->value("Amount").toCurrency(), Currency::parse("12.5"));
    EXPECT_EQ(rs->value("Note").toString(), QString());
    rs->Edit();
    rs->setValue("Amount", Currency::parse("0.1"));
    rs->Update();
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
    db->Execute("UPDATE Payees SET Amount = 600 WHERE PayeeNo = 11");
    db->Execute("UPDATE Payees SET Amount = ? WHERE PayeeNo = 12", {Value(Currency::parse("1234567890.1234"))});
    auto rs = db->OpenRecordset("SELECT * FROM [Payees] ORDER BY PayeeNo");
    ASSERT_TRUE(rs->FindFirst("[PayeeNo] = 11"));
    EXPECT_EQ(rs->value("Amount").toCurrency(), Currency::fromLong(600));
    ASSERT_TRUE(rs->FindFirst("[PayeeNo] = 12"));
    EXPECT_EQ(rs->value("Amount").toCurrency(), Currency::parse("1234567890.1234"));
    rs->Edit();
    rs->setValue("Amount", Currency::parse("599.99"));
    rs->Update();

    EXPECT_EQ(db->OpenRecordset("SELECT * FROM Payees WHERE Amount >= 600")->RecordCount(), 1);
    EXPECT_EQ(db->OpenRecordset("SELECT * FROM Payees WHERE Amount > 12.49 AND Amount < 12.51")->RecordCount(), 1);
    auto total = db->OpenRecordset("SELECT SUM(Amount) AS Total FROM Payees");
    EXPECT_EQ(total->value("Total").toCurrency(), Currency::parse("1212.49"));
}

TEST_F(DatabaseTest, AddedRowIsLastAndDeletesCascade) {
    auto rs = db->OpenRecordset("SELECT * FROM [Payers] ORDER BY [PayerName1]");
    rs->AddNew();
    rs->setValue("PayerNo", 9);
    rs->setValue("PayerName1", "AAA FIRST BY NAME");
    rs->setValue("Pyr_Taxid", "999999999");
    rs->Update();
    rs->MoveLast();
    EXPECT_EQ(rs->value("PayerNo").toLong(), 9) << "a new row shows at the end until the set is opened again";

    ASSERT_TRUE(rs->FindFirst("[PayerNo] = 1"));
    rs->Delete();
    EXPECT_EQ(errorOf([&] { rs->value("PayerNo"); }), 3167);
    auto payees = db->OpenRecordset("SELECT * FROM Payees WHERE PayerNo = 1");
    EXPECT_EQ(payees->RecordCount(), 0) << "payees of a deleted payer go with it";
    EXPECT_EQ(rs->RecordCount(), 3);
}

TEST_F(DatabaseTest, RowHeldByAnotherConnectionIsLockedAtOnce) {
    auto other = DBEngine::OpenDatabase(path);
    auto held = other->OpenRecordset("Payers");
    held->MoveFirst();
    held->Edit();
    auto mine = db->OpenRecordset("Payers");
    mine->MoveFirst();
    EXPECT_EQ(errorOf([&] { mine->Edit(); }), 3260);
    held->setValue("PayerName1", "CHANGED");
    held->Update();
    mine->Edit();  // the lock is gone, and Edit starts from the stored row
    EXPECT_EQ(mine->value("PayerName1").toString(), "CHANGED");
    mine->CancelUpdate();
}

TEST_F(DatabaseTest, StatementsOnAnotherFileByNameOrBoundPath) {
    const QString backup = folder.file("Backup O'Neil.mdb");
    DBEngine::CreateDatabase(backup);
    // The path holds a quote: bound, it cannot change the statement.
    db->Execute("SELECT * INTO [Payers] IN ? FROM [Payers]", {backup});
    auto bdb = DBEngine::OpenDatabase(backup);
    auto copy = bdb->OpenRecordset("SELECT * FROM Payers ORDER BY PayerNo");
    EXPECT_EQ(copy->RecordCount(), 3);
    EXPECT_EQ(copy->value("Active").kind(), Value::Kind::Bool);

    EXPECT_EQ(db->Execute("DELETE * FROM [Payers] WHERE PayerNo <> 1"), 2);
    // Columns match by name, whatever their order in the other file.
    bdb->Execute("CREATE TABLE Other (Pyr_Taxid TEXT, PayerName1 TEXT, PayerNo LONG, Extra TEXT)");
    bdb->Execute("INSERT INTO Other VALUES ('555555555', 'FROM BACKUP', 5, 'x')");
    db->Execute("INSERT INTO [Payers] SELECT * FROM [Other] IN ?", {backup});
    auto rs = db->OpenRecordset("SELECT * FROM Payers WHERE PayerNo = 5");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->value("PayerName1").toString(), "FROM BACKUP");
    EXPECT_EQ(rs->value("Pyr_Taxid").toString(), "555555555");
}

TEST(JetSql, TranslatesTheDialect) {
    struct Case { const char* in; const char* out; };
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
    auto js = translateJetSql("SELECT * FROM [Payees] IN 'C:\\old\\db1099.mdb' WHERE PayerNo = ?", {7});
    EXPECT_EQ(js.attachFiles, QStringList{"C:\\old\\db1099.mdb"});
    EXPECT_EQ(js.params.size(), 1u);
    EXPECT_TRUE(js.editable);
    EXPECT_EQ(js.baseSchema, "jetext0");
}

}  // namespace
