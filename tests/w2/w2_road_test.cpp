// The road of a typical W-2 request, through the real screens: start-up
// screen, W-2 main menu, an employer, an employee under it, a W-2 for the
// employee; the rows land in the W-2 database with their keys from the
// counters, and deleting the employer removes the employee and the W-2.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "shell/Menus.h"
#include "support/LenientDialogs.h"
#include "support/TempFolder.h"
#include "w2/entry/EmployeeScreen.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/entry/W2DollarsScreen.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tw;

namespace {


TEST(W2Road, EmployerEmployeeAndW2AreStoredWithTheirKeysAndDeletedTogether) {
    test::TempProgramFolder folder;
    test::TempCurrentFolder cwd;
    app::prepareProgramFolder(folder.path());
    {
        auto counters = db::DBEngine::OpenDatabase(folder.file("db1099_ID.mdb"));
        counters->Execute("UPDATE Employers_ID SET NextCounter = 17");
        counters->Execute("UPDATE Employees_ID SET NextCounter = 300");
    }
    auto* answers = new test::LenientDialogs;
    auto previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(answers));
    app::registerScreens();

    auto& start = ui::Forms::get<shell::frmStartup>();
    start.Show();
    start.mnuFormW2->trigger();
    ui::Forms::find<shell::frmW2MainScreen>()->button("Command1")->Press();
    test::settleEvents();
    auto* er = ui::Forms::find<w2::frmEmployersDE>();
    ASSERT_NE(er, nullptr);

    er->cmdAddRecord.Press();
    er->mskEmployerName1.setText("ACME TOOLS");
    er->mskIdType.setText("1");
    er->mskPyr_Taxid.setText("987654321");
    er->mskTypePayer.setText("R");
    er->mskCountry.setText("Y");
    er->mskAddress.setText("2 ELM ST");
    er->mskCity.setText("BOSTON");
    er->mskState.setText("MA");
    er->mskEmployerZip.setText("02101");
    er->mskStateId.setText("MA1234");
    er->cmdSaveRecord.Press();
    ASSERT_EQ(er->datEmployers.Recordset().value("EmployerNo").toLong(), 17);

    er->cmdZoom.Press();
    test::settleEvents();
    auto* ee = ui::Forms::find<w2::frmEmployeesDE>();
    ASSERT_NE(ee, nullptr);
    ASSERT_TRUE(ee->isVisible());
    if (ee->state() != shell::RecordState::Edit) ee->cmdAddNew.Press();
    ee->MaskEdBox1.setText("JANE");
    ee->mskLastName.setText("DOE");
    ee->mskSSN.setText("123456789");
    ee->cmdSaveRecord.Press();
    ASSERT_EQ(ee->datEmployees.Recordset().value("EmployeeNo").toLong(), 300);
    EXPECT_EQ(ee->datEmployees.Recordset().value("Box16A_STID").toString(), "MA1234") << "the employer's state id is the default";

    ee->cmdZoom.Press();
    test::settleEvents();
    auto* wd = ui::Forms::find<w2::frmW2DollarsDE>();
    ASSERT_NE(wd, nullptr);
    ASSERT_TRUE(wd->isVisible());
    if (wd->state() != shell::RecordState::Edit) wd->cmdAddNew.Press();
    wd->amtFedWages.SetFocus();
    QTest::keyClicks(&wd->amtFedWages, "50000");
    QTest::keyClick(&wd->amtFedWages, Qt::Key_Return);   // on to box 2
    QTest::keyClick(&wd->amtFITWH, Qt::Key_Return);       // box 5, filled from box 1
    QTest::keyClick(&wd->amtMedicareWages, Qt::Key_Return);  // box 3, filled from box 5
    EXPECT_EQ(wd->amtSSWages.Value(), Currency::parse("50000"));
    EXPECT_EQ(wd->amtSSTax.Value(), Currency::parse("3100"));
    EXPECT_EQ(wd->amtMedicareWages.Value(), Currency::parse("50000"));
    EXPECT_EQ(wd->amtMedTaxWH.Value(), Currency::parse("725"));
    wd->cmdSaveRecord.Press();
    test::settleEvents();

    {
        auto db = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"));
        auto w2s = db->OpenRecordset("SELECT * FROM W2Dollars");
        ASSERT_EQ(w2s->RecordCount(), 1);
        EXPECT_EQ(w2s->value("EmployerNo").toLong(), 17);
        EXPECT_EQ(w2s->value("EmployeeNo").toLong(), 300);
        EXPECT_EQ(w2s->value("FedWages").toCurrency(), Currency::parse("50000"));
        EXPECT_EQ(w2s->value("SSTax").toCurrency(), Currency::parse("3100"));
        EXPECT_EQ(w2s->value("MedicareTax").toCurrency(), Currency::parse("725"));
        EXPECT_EQ(w2s->value("Box16A_STID").toString(), "MA1234");
    }

    // Back up to the employer and delete it, asked twice.
    if (auto* w = ui::Forms::find<w2::frmW2DollarsDE>()) w->cmdClose.Press();
    test::settleEvents();
    ui::Forms::find<w2::frmEmployeesDE>()->cmdClose.Press();
    test::settleEvents();
    er = ui::Forms::find<w2::frmEmployersDE>();
    ASSERT_NE(er, nullptr);
    er->cmdDeleteRecord.Press();
    {
        auto db = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"));
        EXPECT_EQ(db->OpenRecordset("Employers")->RecordCount(), 0);
        EXPECT_EQ(db->OpenRecordset("Employees")->RecordCount(), 0);
        EXPECT_EQ(db->OpenRecordset("W2Dollars")->RecordCount(), 0);
    }
    ui::Forms::unloadAll();
    test::settleEvents();
    ui::installDialogService(std::move(previous));
}

}  // namespace
