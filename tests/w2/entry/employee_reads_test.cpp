// What the employee screen reads when the employer screen's Zoom opens it,
// through the real screens: the employer's employees, once.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/db/Database.h"
#include "support/QueryLog.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "w2/entry/EmployeeScreen.h"
#include "w2/entry/EmployerScreen.h"

#include <gtest/gtest.h>

using namespace tw;

namespace {

class EmployeeReads : public ::testing::Test {
protected:
    void SetUp() override {
        app::prepareProgramFolder(folder.path());
        app::registerScreens();
        auto db = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"));
        for (int no : {1, 2})
            db->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer) "
                        "VALUES (?, ?, '1', ?, 'R')",
                        {Value(qint64(no)), Value(QStringLiteral("EMPLOYER %1").arg(no)), Value(QString(9, QChar('0' + no)))});
        // Employer 1 has three employees, employer 2 two.
        const struct {
            int no, employer;
            const char* last;
        } people[] = {{10, 1, "CLARK"}, {11, 1, "ADAMS"}, {12, 1, "BAKER"}, {20, 2, "YOUNG"}, {21, 2, "XAVIER"}};
        for (const auto& p : people)
            db->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName) VALUES (?, ?, 'ANN', ?)",
                        {Value(qint64(p.no)), Value(qint64(p.employer)), Value(p.last)});
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        test::settleEvents();
    }

    test::TempProgramFolder folder;
    test::TempCurrentFolder cwd;
    test::ScriptedDialogs dialogs;
};

TEST_F(EmployeeReads, ZoomReadsTheEmployersEmployeesOnce) {
    auto& employers = ui::Forms::get<w2::frmEmployersDE>();
    employers.Show();
    for (int employer : {1, 2}) {
        employers.datEmployers.Recordset().FindFirst(QStringLiteral("EmployerNo = ?"), {Value(qint64(employer))});
        test::QueryLog log(folder.file("zevudu.mdb"));
        employers.cmdZoom.Press();
        test::settleEvents();
        auto* screen = ui::Forms::find<w2::frmEmployeesDE>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->isVisible());
        const auto reads = log.reading(QStringLiteral("Employees"));
        ASSERT_EQ(reads.size(), 1u) << "employer " << employer;
        EXPECT_EQ(reads[0].rows, employer == 1 ? 3 : 2);
        // What it read is what it shows: the employer's employees in name order.
        EXPECT_EQ(screen->datEmployees.Recordset().RecordCount(), employer == 1 ? 3 : 2);
        EXPECT_EQ(screen->datEmployees.Recordset().value("LastName").toString(), employer == 1 ? "ADAMS" : "XAVIER");
        screen->cmdClose.Press();
        test::settleEvents();
        ASSERT_EQ(ui::Forms::find<w2::frmEmployeesDE>(), nullptr);
    }
}

}  // namespace
