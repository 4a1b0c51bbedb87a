// The road of a typical 1099 request, through the real screens: a payer,
// two payees under it, Find, List Records, a payee deleted; the rows land in
// the 1099 database with their keys from the counters, and deleting the payer
// removes its payees.
#include "f1099/records/PayeeScreen.h"
#include "f1099/records/PayerScreen.h"
#include "platform/db/Database.h"
#include "support/Program1099.h"

#include <gtest/gtest.h>

using namespace tw;

namespace {


// Opens the database file itself, so the count reflects stored rows and not what a screen's
// recordset happens to hold.
qint64 count(const QString& path, const QString& table) {
    auto d = db::DBEngine::OpenDatabase(path);
    return d->OpenRecordset(table)->RecordCount();
}

TEST(Road1099, PayerAndPayeesAreStoredWithTheirKeysFoundListedAndDeleted) {
    test::Program1099 program;
    auto* pr = program.openPayerScreen();
    ASSERT_NE(pr, nullptr);

    program.addAcmeSupply(*pr);
    ASSERT_EQ(pr->datPayers.Recordset().value("PayerNo").toLong(), 40);

    pr->cmdZoom.Press();
    test::settleEvents();
    auto* pe = ui::Forms::find<f1099::frm1099PayeesDE>();
    ASSERT_NE(pe, nullptr);
    ASSERT_TRUE(pe->isVisible());
    const std::pair<const char*, const char*> payees[] = {{"SMITH JOHN", "111223333"}, {"JONES MARY", "222334444"}};
    for (const auto& [name, tin] : payees) {
        // Add is pressed only if the screen is not already in Edit, since the first payee may meet
        // it in either state.
        if (pe->state() != shell::RecordState::Edit) pe->cmdAddRecord.Press();
        pe->mskPayeename1.setText(name);
        pe->CSComboBox1.setCurrentIndex(1);
        pe->mskPayeeTaxId.setText(tin);
        pe->cmdSaveRecord.Press();
        test::settleEvents();
        ASSERT_EQ(pe->state(), shell::RecordState::Browse) << name;
    }
    const QString path = program.folder.file("db1099.mdb");
    {
        auto d = db::DBEngine::OpenDatabase(path);
        // Sorting by key puts the payees in the order they were saved: SMITH JOHN with 500, then
        // 501 from the advanced counter, both under payer 40.
        auto rs = d->OpenRecordset("SELECT * FROM Payees ORDER BY PayeeNo");
        ASSERT_EQ(rs->RecordCount(), 2);
        EXPECT_EQ(rs->value("PayeeNo").toLong(), 500);
        EXPECT_EQ(rs->value("PayerNo").toLong(), 40);
        EXPECT_EQ(rs->value("PayeeName1").toString(), "SMITH JOHN");
        rs->MoveNext();
        EXPECT_EQ(rs->value("PayeeNo").toLong(), 501);
    }

    // The answer is queued before Find asks for it. Lower-case "smi" must still find SMITH JOHN.
    program.answers->typed.push_back("smi");
    pe->cmdFindRecord.Press();
    EXPECT_EQ(pe->datPayees.Recordset().value("PayeeName1").toString(), "SMITH JOHN");
    pe->cmdListRecord.Press();
    EXPECT_EQ(pe->VSFlexGrid2.Rows(), 2);
    pe->VSFlexGrid2.hide();

    pe->cmdDeleteRecord.Press();
    test::settleEvents();
    // One payee is left on purpose, so that deleting the payer has something to take along.
    EXPECT_EQ(count(path, "Payees"), 1);

    pe->cmdClose.Press();
    test::settleEvents();
    // The payer screen is looked up again after the payee screen closes, so the test does not rely
    // on the earlier pointer.
    pr = ui::Forms::find<f1099::frm1099PayersDE>();
    ASSERT_NE(pr, nullptr);
    pr->cmdDeleteRecord.Press();
    test::settleEvents();
    EXPECT_EQ(count(path, "Payers"), 0);
    // The count was 1 before the payer was deleted, so zero here can only come from that delete.
    EXPECT_EQ(count(path, "Payees"), 0) << "the payer's payees go with it";
}

}  // namespace
