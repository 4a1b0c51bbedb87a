// List Records on the employer and payer screens, each opened through the
// real program: the list shows the records in name order with the name
// column and without the columns it hides, and a click on a row makes that
// record current, shows it in the fields and hides the list again.
#include "support/RecordScreenRoads.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

using namespace tw;

namespace {

// A record screen with List Records, as the test drives it.
struct Listed {
    shell::RecordScreen* screen = nullptr;
    ui::CommandButton* list = nullptr;
    ui::DataGrid* grid = nullptr;
    ui::DataControl* navigator = nullptr;
    ui::MaskedEdit* name = nullptr;
};

struct ListCase {
    const char* what;
    Listed (*open)();
    const char* database;
    // Two rows, ALPHA and BRAVO, stored out of name order.
    const char* rows;
    const char* key;
    const char* nameColumn;
    const char* hiddenColumn;
    const char* bravoKey;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.what; }

Listed employers() {
    auto* s = test::roads::employers();
    if (!s) return {};
    return {s, &s->cmdListRecords, &s->VSFlexGrid1, &s->datEmployers, &s->mskEmployerName1};
}
Listed payers() {
    auto* s = test::roads::payers();
    if (!s) return {};
    return {s, &s->cmdListRecords, &s->VSFlexGrid1, &s->datPayers, &s->mskPayername1};
}

class ListRecordsTest : public ::testing::TestWithParam<ListCase>, protected test::RoadProgram {};

TEST_P(ListRecordsTest, ShowsTheRecordsByNameAndAClickChoosesOne) {
    const ListCase& c = GetParam();
    exec(c.database, c.rows);
    const Listed o = c.open();
    ASSERT_NE(o.screen, nullptr);
    QApplication::setActiveWindow(o.screen);
    test::settleEvents();
    o.list->Press();
    EXPECT_TRUE(o.grid->isVisible());
    EXPECT_EQ(o.grid->Rows(), 2);
    auto& rs = o.navigator->Recordset();
    const int nameCol = rs.fieldIndex(c.nameColumn);
    EXPECT_FALSE(o.grid->isColumnHidden(nameCol));
    EXPECT_TRUE(o.grid->isColumnHidden(rs.fieldIndex(c.hiddenColumn)));
    const QRect cell = o.grid->visualRect(o.grid->model()->index(1, nameCol));
    QTest::mouseClick(o.grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(o.navigator->Recordset().value(c.key).toString(), c.bravoKey) << "the list is in name order";
    EXPECT_EQ(o.name->ClipText(), "BRAVO");
    EXPECT_FALSE(o.grid->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    RecordScreens, ListRecordsTest,
    ::testing::Values(
        ListCase{"employers", &employers, "zevudu.mdb",
                 "INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, AddressLine2, "
                 "City, State, EmployerZipCode) VALUES "
                 "(1, 'ALPHA', '1', '123456789', 'R', 'Y', '1 MAIN ST', 'HARTFORD', 'CT', '06101'), "
                 "(2, 'BRAVO', '1', '222222222', 'R', 'Y', '1 MAIN ST', 'HARTFORD', 'CT', '06101')",
                 "EmployerNo", "EmployerName1", "ContactFax", "2"},
        ListCase{"payers", &payers, "db1099.mdb",
                 "INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId) VALUES "
                 "(1, 'BRAVO', '1', '100000001'), (2, 'ALPHA', '1', '100000002')",
                 "PayerNo", "PayerName1", "TCC", "1"}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.what); });

}  // namespace
