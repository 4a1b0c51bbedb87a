/*
 * Builds a fresh 1099 database from the schema resource in a temporary folder, then inserts, reads
 * and deletes through the database layer alone, with no screen involved.
 */
#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "support/ErrorOf.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tw;

using tw::test::errorOf;

// The 1099 tables: names in any case, duplicates refused, payees go with
// their payer.
TEST(Schema1099, PayersAndPayeesKeepTheirRules) {
    test::TempFolder folder;
    ASSERT_TRUE(db::createDatabaseFromSchema(folder.file("db1099.mdb"), test::resourceText(":/schema/db1099.sql")));
    auto d = db::DBEngine::OpenDatabase(folder.file("db1099.mdb"));
    d->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId) VALUES (1, 'ACME', '1', '123456789')");
    d->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId) VALUES (5, 1, 'DOE', '2', '111223333')");
    // A second payee without a TIN yet is allowed; the same TIN twice is not.
    d->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1) VALUES (6, 1, 'ROE')");
    // Payees 6 and 7 both leave the TIN out; a single such row would have nothing to collide with.
    d->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1) VALUES (7, 1, 'POE')");
    // PayeeNo 8 is new, so the refusal (3022, duplicate key) comes from the TIN payee 5 already
    // holds.
    EXPECT_EQ(errorOf([&] { d->Execute("INSERT INTO Payees (PayeeNo, PayerNo, TaxIdType, PayeeTaxId) VALUES (8, 1, '2', '111223333')"); }), 3022);
    EXPECT_EQ(errorOf([&] { d->Execute("INSERT INTO Payers (PayerNo, Pyr_IdType, Pyr_TaxId) VALUES (2, '1', '123456789')"); }), 3022);

    auto rs = d->OpenRecordset("SELECT * FROM [Payers]");
    EXPECT_EQ(rs->value("Payername1").toString(), "ACME");
    // The insert never set FATCA, yet it must read as a Bool.
    EXPECT_EQ(rs->value("FATCA").kind(), Value::Kind::Bool);
    // Payer 2 was refused, so this deletes the only payer; payees 5, 6 and 7 must go with it.
    rs->Delete();
    EXPECT_EQ(d->OpenRecordset("Payees")->RecordCount(), 0);
}
