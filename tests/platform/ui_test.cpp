#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::ui;

namespace {

class frmTest : public Form {
public:
    frmTest() : Form(QStringLiteral("frmTest")) {
        resize(400, 300);
        txtA.setGeometry(10, 10, 100, 24);
        txtB.setGeometry(10, 40, 100, 24);
        cmdGo.setGeometry(10, 70, 100, 24);
        txtA.GotFocus = [this] { log << "gotA"; };
        txtA.LostFocus = [this] { log << "lostA"; };
        txtB.GotFocus = [this] { log << "gotB"; };
        txtB.LostFocus = [this] { log << "lostB"; };
    }
    void Form_Load() override { ++loads; }
    TextBox txtA{this, QStringLiteral("txtA")};
    TextBox txtB{this, QStringLiteral("txtB")};
    CommandButton cmdGo{this, QStringLiteral("cmdGo"), QStringLiteral("&Go")};
    QStringList log;
    int loads = 0;
};

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class UiTest : public ::testing::Test {
protected:
    void TearDown() override {
        Forms::unloadAll();
        settle();
    }
};

TEST_F(UiTest, FocusEventsOnlyForMovesWithinTheScreen) {
    test::ScriptedDialogs dlg;
    auto& f = Forms::get<frmTest>();
    f.Show();
    settle();
    f.txtA.SetFocus();
    EXPECT_EQ(f.log, QStringList{"gotA"});

    // Another window taking the focus (as a message box does) fires nothing,
    // and neither does the focus coming back.
    QWidget other;
    QLineEdit edit(&other);
    other.show();
    other.activateWindow();
    edit.setFocus();
    settle();
    other.close();
    f.activateWindow();
    f.txtA.setFocus();
    settle();
    EXPECT_EQ(f.log, QStringList{"gotA"});

    dlg.message("Saved", mb::OK);
    MsgBox("Saved");
    EXPECT_EQ(f.log, QStringList{"gotA"});
    EXPECT_EQ(FocusTracker::instance().activeControl(&f), &f.txtA);

    f.txtB.SetFocus();
    EXPECT_EQ(f.log, (QStringList{"gotA", "lostA", "gotB"}));
}

TEST_F(UiTest, KeyHandlerFinishesBeforeTheOldFieldLosesFocus) {
    auto& f = Forms::get<frmTest>();
    f.Show();
    settle();
    f.txtA.SetFocus();
    f.txtA.KeyPress = [&](int& key) {
        if (key == 13) {
            f.txtB.SetFocus();
            f.log << "enter handled";
            key = 0;
        }
    };
    QTest::keyClick(&f.txtA, Qt::Key_Return);
    EXPECT_EQ(f.log, (QStringList{"gotA", "enter handled", "lostA", "gotB"}));
}

TEST_F(UiTest, FocusOnADisabledControlIsError5) {
    auto& f = Forms::get<frmTest>();
    f.Show();
    f.txtB.setEnabled(false);
    try {
        f.txtB.SetFocus();
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

TEST_F(UiTest, ScreensLoadOnceAndAnewAfterUnload) {
    auto& f = Forms::get<frmTest>();
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(&Forms::get<frmTest>(), &f);
    EXPECT_EQ(Forms::find<frmTest>()->control("TXTA"), &f.txtA);
    f.txtA.setText("kept");
    f.Hide();
    EXPECT_EQ(Forms::get<frmTest>().txtA.Text(), "kept");
    f.Unload();
    EXPECT_EQ(Forms::find<frmTest>(), nullptr);
    settle();
    EXPECT_EQ(Forms::get<frmTest>().loads, 1);
    EXPECT_EQ(Forms::get<frmTest>().txtA.Text(), "");
}

TEST_F(UiTest, BoxesTakeTheProgramTitleAndCancelGivesEmpty) {
    test::ScriptedDialogs dlg;
    dlg.message("Save this Record?", mb::Cancel, "Save Record").message("Plain", mb::OK, programTitle()).input("Find", "");
    EXPECT_EQ(MsgBox("Save this Record?", mb::OKCancel, "Save Record"), mb::Cancel);
    EXPECT_EQ(MsgBox("Plain"), mb::OK);
    EXPECT_EQ(InputBox("Find"), QString());
}

class frmBound : public Form {
public:
    frmBound() : Form(QStringLiteral("frmBound")) {}
    DataControl datPayers{this, QStringLiteral("datPayers")};
    TextBox txtName{this, QStringLiteral("txtName")};
    TextBox txtNo{this, QStringLiteral("txtNo")};
    CheckBox chkActive{this, QStringLiteral("chkActive")};
    DataGrid grid{this, QStringLiteral("grid")};
};

TEST_F(UiTest, BoundControlsShowRowsAndStoreOnlyWhatChanged) {
    test::TempProgramFolder folder;
    const QString path = folder.file("b.mdb");
    db::createDatabaseFromSchema(path, "CREATE TABLE Payers (PayerNo LONG, PayerName1 TEXT COLLATE NOCASE DEFAULT '', Active YESNO DEFAULT 0);"
                                       "INSERT INTO Payers VALUES (1, 'FIRST', 1); INSERT INTO Payers VALUES (2, 'SECOND', 0);");
    auto& f = Forms::get<frmBound>();
    f.datPayers.setDatabaseName(path);
    f.datPayers.setRecordSource("SELECT * FROM [Payers] ORDER BY PayerNo");
    f.txtName.bind(f.datPayers, "PayerName1");
    f.txtNo.bind(f.datPayers, "PayerNo");
    f.chkActive.bind(f.datPayers, "Active");
    f.grid.bind(f.datPayers);
    f.datPayers.Refresh();
    EXPECT_EQ(f.txtName.Text(), "FIRST");
    EXPECT_EQ(f.chkActive.Value(), 1);
    EXPECT_EQ(f.grid.Rows(), 2);

    auto& rs = f.datPayers.Recordset();
    rs.MoveNext();
    EXPECT_EQ(f.txtName.Text(), "SECOND");
    rs.Edit();
    rs.setValue("PayerNo", 22);        // set by code
    f.txtName.setText("RENAMED");      // typed by the user
    rs.Update();
    EXPECT_EQ(rs.value("PayerName1").toString(), "RENAMED");
    EXPECT_EQ(rs.value("PayerNo").toLong(), 22) << "an unchanged bound field must not overwrite the code's value";

    rs.AddNew();
    EXPECT_EQ(f.txtName.Text(), "");
    f.txtName.setText("THIRD");
    f.chkActive.setValue(1);
    rs.Update();
    rs.MoveLast();
    EXPECT_EQ(f.txtName.Text(), "THIRD");
    EXPECT_EQ(f.chkActive.Value(), 1);
    EXPECT_EQ(f.grid.Rows(), 3);

    // Clicking a grid row makes it the current row.
    f.Show();
    settle();
    const QRect cell = f.grid.visualRect(f.grid.model()->index(0, 1));
    QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(f.txtName.Text(), "FIRST");
}

}  // namespace
