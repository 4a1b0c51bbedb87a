// Every screen of the program against the available area of the screen the
// tests run on (CTest runs these at 1280 x 1024 and 1024 x 768 as well): the
// window lies wholly on the screen, its command buttons show whole, and a
// design larger than the window scrolls to every control it holds.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/db/Database.h"
#include "shell/ScreenNames.h"
#include "support/LenientDialogs.h"
#include "support/ScreenFit.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

class ScreensFit : public ::testing::Test {
protected:
    void SetUp() override {
        app::prepareProgramFolder(folder.path());
        auto w2 = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"));
        w2->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, Pyr_Taxid, IdType, StateId) "
                    "VALUES (1, 'ACME WORKS', '123456789', '1', 'CT1234')");
        w2->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, LastName, FirstName, SSN) "
                    "VALUES (5, 1, 'SMITH', 'JOHN', '111223333')");
        auto p = db::DBEngine::OpenDatabase(folder.file("db1099.mdb"));
        p->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IDType, Pyr_Taxid, StateID) "
                   "VALUES (1, 'ACME SUPPLY', '1', '123456789', 'CT123')");
        p->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, PayeeAcctNo) "
                   "VALUES (10, 1, 'DOE JANE', '2', '111223333', 'A-1')");
        answers = new test::LenientDialogs;
        previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(answers));
        app::registerScreens();
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        test::settleEvents();
        ui::installDialogService(std::move(previous));
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) test::settleEvents();
    }

    test::TempProgramFolder folder;
    test::TempCurrentFolder cwd;
    test::LenientDialogs* answers = nullptr;
    std::unique_ptr<ui::DialogService> previous;
};

TEST_F(ScreensFit, EveryScreenLiesOnTheScreenWithItsCommandsInViewAndScrollsToEveryControl) {
    // The record screens that the others read their current rows from stay
    // loaded throughout.
    const QStringList neighbours = {screens::frmEmployersDE, screens::frmEmployeesDE, screens::frm1099PayersDE,
                                    screens::frm1099PayeesDE};
    for (const QString& n : neighbours) ui::Forms::getByName(n)->Show();
    settle();
    QStringList names = ui::Forms::factoryNames();
    ASSERT_GT(names.size(), 60);
    for (const QString& n : names) {
        SCOPED_TRACE(n.toStdString());
        ui::Form* f = ui::Forms::getByName(n);
        ASSERT_NE(f, nullptr);
        f->Show();
        settle();
        if (f->isVisible()) test::expectFitsTheScreen(*f);
        if (!neighbours.contains(n) && ui::Forms::findByName(n)) f->Unload();
        settle();
        for (const QString& b : neighbours)
            if (!ui::Forms::findByName(b)) ui::Forms::getByName(b)->Show();
        settle();
    }
}

}  // namespace
}  // namespace tw
