// The employee screen as a bookkeeper uses it while another window of the
// program restores the W-2 data: an employee edited after the restore is
// saved on that employee, though an earlier deletion moved every later row
// in the file; and a save on a screen whose database the restore replaced
// (a restore over a damaged file) stores nothing and says so, and the
// screen opened again saves into the restored database.
#include "platform/core/VbError.h"
#include "platform/db/Connection.h"
#include "support/RecordScreenRoads.h"
#include "utilities/SideData.h"
#include "utilities/WholeTables.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace tw;
namespace mb = tw::ui::mb;

namespace {

class SaveAfterRestoreTest : public ::testing::Test, protected test::RoadProgram {
protected:
    void SetUp() override {
        exec("zevudu.mdb", "INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid) VALUES (7, 'ACME TOOLS', '1', "
                           "'123456789')");
        const char* people[][2] = {{"197", "AARON"}, {"198", "D'ANDRE"}, {"199", "DE LA CRUZ"}, {"200", "ZED"}};
        for (const auto& p : people)
            exec("zevudu.mdb", QString("INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN) "
                                       "VALUES (%1, 7, 'FIRST %1', '%2', '%3')")
                                   .arg(QLatin1String(p[0]), QString(QLatin1String(p[1])).replace("'", "''"),
                                        QString("123450%1").arg(QLatin1String(p[0]))));
        // Deleted before the backup: every later row stands elsewhere in
        // the file once the restore has written the rows anew.
        exec("zevudu.mdb", "DELETE FROM Employees WHERE EmployeeNo = 197");
        QDir().mkpath(cwd.file("bk"));
        utilities::writeBackup(utilities::w2Side(), cwd.file("bk"));
    }
    QString backup() const { return cwd.file("bk/" + utilities::w2Side().backupFile); }
    QString firstName(int employeeNo) {
        auto rs = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"))
                      ->OpenRecordset("SELECT FirstName FROM Employees WHERE EmployeeNo = ?", {Value(employeeNo)});
        return rs->Eof() ? QString() : rs->value("FirstName").toString();
    }
    static void goTo(w2::frmEmployeesDE& f, int employeeNo) {
        ASSERT_TRUE(f.datEmployees.Recordset().FindFirst("EmployeeNo = ?", {Value(employeeNo)}));
    }
    static void typeFirstName(w2::frmEmployeesDE& f, const QString& text) {
        f.MaskEdBox1.setText(QString());
        QTest::keyClicks(&f.MaskEdBox1, text);
    }
};

TEST_F(SaveAfterRestoreTest, AnEmployeeEditedAfterAnotherWindowsRestoreIsSavedOnThatEmployee) {
    auto* f = test::roads::employees();
    ASSERT_NE(f, nullptr);
    goTo(*f, 198);
    utilities::restoreBackup(utilities::w2Side(), backup());
    f->cmdEditRecord.Press();
    EXPECT_EQ(f->mskLastName.ClipText().trimmed(), "D'ANDRE") << "Edit shows the employee on screen as the file holds him";
    typeFirstName(*f, "RENAMED");
    dlg.emplace();
    dlg->message("Save this Record?", mb::OK, "Save Record");
    f->cmdSaveRecord.Press();
    EXPECT_TRUE(dlg->done());
    EXPECT_EQ(firstName(198), "RENAMED");
    EXPECT_EQ(firstName(199), "FIRST 199") << "the next employee is untouched";
}

TEST_F(SaveAfterRestoreTest, ASaveOnAScreenWhoseDatabaseARestoreReplacedIsRefusedAndTheScreenOpenedAgainSaves) {
    auto* f = test::roads::employees();
    ASSERT_NE(f, nullptr);
    goTo(*f, 198);
    f->cmdEditRecord.Press();
    typeFirstName(*f, "TYPED");
    // The file is found damaged by another window, whose restore sets it
    // aside and puts the restored database in its place.
    {
        QFile file(folder.file("zevudu.mdb"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray b = file.readAll();
        const int page = (quint8(b[16]) << 8) | quint8(b[17]);
        file.seek(page);
        file.write(QByteArray(3 * page, '\0'));
    }
    QString kept;
    utilities::restoreBackup(utilities::w2Side(), backup(), &kept);
    ASSERT_FALSE(kept.isEmpty());
    dlg.emplace();
    dlg->message("Save this Record?", mb::OK, "Save Record")
        .message("Error # 3045 The database file " + QDir::toNativeSeparators(folder.file("zevudu.mdb")) +
                     " was replaced after this window opened it",
                 mb::OK, "Save Record Error");
    f->cmdSaveRecord.Press();
    EXPECT_TRUE(dlg->done());
    EXPECT_TRUE(dlg->lastMessage.prompt.contains("Nothing was stored. Close this screen and open it again"))
        << dlg->lastMessage.prompt.toStdString();
    EXPECT_EQ(f->state(), shell::RecordState::Edit) << "what was typed stays on the screen";
    EXPECT_EQ(firstName(198), "FIRST 198");

    // Closed (Save, Cancel, Close) and opened again, the screen saves into
    // the restored database.
    dlg.emplace();
    dlg->message("Save this Record?", mb::Cancel, "Save Record");
    f->cmdSaveRecord.Press();
    ui::Forms::unloadAll();
    test::settleEvents();
    dlg.reset();
    f = test::roads::employees();
    ASSERT_NE(f, nullptr);
    goTo(*f, 198);
    f->cmdEditRecord.Press();
    typeFirstName(*f, "SAVED");
    dlg.emplace();
    dlg->message("Save this Record?", mb::OK, "Save Record");
    f->cmdSaveRecord.Press();
    EXPECT_TRUE(dlg->done());
    EXPECT_EQ(firstName(198), "SAVED");
}

}  // namespace
