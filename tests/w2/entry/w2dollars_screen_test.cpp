// The W-2 amount screen over a test W-2 database, opened as the employee
// screen's Zoom opens it, with small stand-ins for the employer and employee
// screens whose current rows it reads.
#include "platform/core/Paths.h"
#include "platform/db/Database.h"
#include "support/EntryFields.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "w2/entry/EmployeeRules.h"
#include "w2/entry/W2DollarsRules.h"
#include "w2/entry/W2DollarsScreen.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::w2;
using tw::shell::RecordState;
namespace mb = tw::ui::mb;

namespace {

Currency c(const char* s) { return Currency::parse(QString::fromLatin1(s)); }

// A screen that stands in for the employer or the employee screen (playing
// its role, CurrentEmployer or CurrentEmployee): a data source on one row of
// its table.
template <class Role>
class StandIn : public ui::Form, public Role {
public:
    // The data control gets this form as its parent and is only named here; the query waits in
    // sql_ and key_ until the form loads.
    StandIn(const QString& name, const QString& source, const QString& sql, qint64 key)
        : ui::Form(name), dat(this, source), sql_(sql), key_(key) {}
    void Form_Load() override {
        // This must resolve to the database SetUp creates, and both the name and the record source
        // have to be set before Refresh opens the rows.
        dat.setDatabaseName(Paths::inProgramFolder(QStringLiteral("zevudu.mdb")));
        // The key is bound to the query's one question mark, so the recordset holds a single row
        // and that row is the current one.
        dat.setRecordSource(sql_, {Value(key_)});
        dat.Refresh();
    }
    ui::DataControl& rowSource() override { return dat; }
    ui::DataControl dat;

private:
    QString sql_;
    qint64 key_;
};

// A print screen for the tests that need its launcher.
class PrintStandIn : public ui::Form {
public:
    // The name has to equal the one the factory is registered under, because the tests look the
    // opened form up by it.
    PrintStandIn() : ui::Form(QStringLiteral("frmPrintW2")) {}
};

// Each test gets a fresh fixture, and with it a new database of two employers and three employees.
// The tests open the screen through zoom, drive it by typing, Enter and focus moves, and script
// each expected dialog before the action that raises it. Results are then read back from the
// fields or, through a separate connection, from the stored rows.
class W2DollarsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen's factory must be registered before zoom asks for the form by name.
        registerW2DollarsScreen();
        QFile f(QStringLiteral(":/schema/zevudu.sql"));
        // Without the schema no table would exist. A fatal failure in SetUp also keeps the test
        // body from running.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        db::createDatabaseFromSchema(folder.file("zevudu.mdb"), QString::fromUtf8(f.readAll()));
        // Employers go in before employees and employees before W-2s, since a row needs its owner.
        // The two employers differ in IdType so that both tax number layouts can be checked.
        exec("INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, State, StateId) "
             "VALUES (1, 'ACME TOOLS', '1', '123456789', 'R', 'NJ', 'NJ-77')");
        exec("INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer) "
             "VALUES (2, 'PAT SMITH', '2', '987654321', 'H')");
        // Employee 10 has both state lines filled, 11 has neither and no W-2, and 12 belongs to
        // the other employer with a state but no state id or locality.
        employee(10, 1, "JOHN", "Q", "PUBLIC", "JR", "111223333", "NJ", "NJ-77", "NEWARK", "NY", "NY-5", "NYC");
        employee(11, 1, "MARY", "", "MAJOR", "", "222334444", "", "", "", "", "", "");
        employee(12, 2, "ANN", "B", "OTHER", "", "333445555", "OR", "", "", "", "", "");
        // Box 3 deliberately differs from box 1 here: a derivation run by mistake would turn the
        // 35,000 into 40,000 and show at once.
        w2(10, "40000", "35000");
        w2(10, "50000", "50000");
        w2(12, "9999", "9999");
    }
    void TearDown() override {
        // The forms have to go while the dialogs, the folder and the database still exist;
        // googletest destroys the fixture's members only after TearDown.
        ui::Forms::unloadAll();
        test::settleEvents();
    }

    // Every call opens its own database object, so a change made here reaches the open screen from
    // outside, as one from another window would.
    void exec(const QString& sql, const std::vector<Value>& params = {}) {
        auto d = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"));
        d->Execute(sql, params);
    }
    // Missing parts are passed as empty strings and stored as such, not as nulls.
    void employee(int no, int employer, const char* first, const char* middle, const char* last, const char* suffix,
                  const char* ssn, const char* stateA, const char* idA, const char* localA, const char* stateB,
                  const char* idB, const char* localB) {
        exec("INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, MiddleName, LastName, Suffix, SSN, "
             "Box16AState, Box16A_STID, Box19ALocalName, Box16BState, Box16B_STID, Box19BLocalName) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {no, employer, first, middle, last, suffix, ssn, stateA, idA, localA, stateB, idB, localB});
    }
    // The employer number is copied from the employee's row, so the two cannot disagree; for an
    // unknown employee the SELECT yields nothing and no W-2 is added. Box 1 is bound twice, as
    // federal and as Medicare wages. MedicareTax is left out and reads back as zero.
    void w2(int employeeNo, const char* box1, const char* box3) {
        exec("INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, SSWages, MedicareWages, SSTax) "
             "SELECT EmployerNo, EmployeeNo, ?, ?, ?, ? FROM Employees WHERE EmployeeNo = ?",
             {c(box1), c(box3), c(box1), c("2480"), employeeNo});
    }
    // Reading through a new connection shows what was really stored, not what the screen holds.
    // The order by RecordNo puts the first W-2 inserted at the start and a newly added one at the
    // end, where MoveLast finds it.
    std::unique_ptr<db::Recordset> storedW2s(int employeeNo) {
        auto d = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"));
        return d->OpenRecordset("SELECT * FROM W2Dollars WHERE EmployeeNo = ? ORDER BY RecordNo", {employeeNo});
    }

    // The employer screen's Zoom, then the employee screen's Zoom: the W-2
    // amount screen shown over the employee's W-2s, the employee screen hidden.
    frmW2DollarsDE& zoom(int employeeNo) {
        // The employer must match the one SetUp gave the employee: 2 for employee 12 and 1 for the
        // others.
        const qint64 employer = employeeNo == 12 ? 2 : 1;
        employers = new StandIn<CurrentEmployer>("frmEmployersDE", "datEmployers", "SELECT * FROM Employers WHERE EmployerNo = ?", employer);
        employers->Show();
        employers->Hide();
        employees = new StandIn<CurrentEmployee>("frmEmployeesDE", "datEmployees", "SELECT * FROM Employees WHERE EmployeeNo = ?", employeeNo);
        employees->Show();
        // getByName creates the form through its factory when it is not loaded yet, whereas
        // findByName in closed() only looks.
        auto* f = dynamic_cast<frmW2DollarsDE*>(ui::Forms::getByName("frmW2DollarsDE"));
        // The ASSERT macros return without a value, which a function returning a reference does
        // not allow, so this can only be an EXPECT.
        EXPECT_NE(f, nullptr);
        f->Show();
        employees->Hide();
        // Qt gives keyboard focus only within the active window, and the activation arrives as an
        // event. Without these two lines the focus checks would depend on the window system.
        QApplication::setActiveWindow(f);
        QCoreApplication::processEvents();
        // The rows are chosen only after the screen is shown, so this Refresh is what brings it
        // into the browse or the empty state.
        f->datW2Dollars.setRecordSource("SELECT * FROM [W2Dollars] WHERE EmployeeNo = ?", {employeeNo});
        f->datW2Dollars.Refresh();
        if (f->datW2Dollars.Recordset().RecordCount() > 0) f->cmdClose.SetFocus();
        else f->cmdAddNew.SetFocus();
        return *f;
    }
    // Types into the field that has the focus, replacing what it shows.
    static void type(QLineEdit& field, const char* keys) {
        field.selectAll();
        // The keys go in one at a time, so the field's own limits and the screen's state act on
        // them. setValue, used elsewhere in these tests, puts an amount in directly.
        QTest::keyClicks(&field, QString::fromLatin1(keys));
    }
    // Enter runs the field's own Enter step and then moves the focus, so the handler for leaving
    // the field runs as well; a click runs only the latter.
    static void enter(QWidget& w) { QTest::keyClick(&w, Qt::Key_Return); }
    static bool closed() { return ui::Forms::findByName("frmW2DollarsDE") == nullptr; }

    // Members are destroyed in reverse order, so the folder, declared first, outlives everything
    // below it.
    test::TempProgramFolder folder;
    test::TempCurrentFolder cwd;
    test::ScriptedDialogs dlg;
    // zoom creates these two with new and the fixture never deletes them; they end with the other
    // forms in TearDown.
    StandIn<CurrentEmployer>* employers = nullptr;
    StandIn<CurrentEmployee>* employees = nullptr;
};

TEST_F(W2DollarsScreenTest, OpensOnTheEmployeesW2sWithTheHeader) {
    auto& f = zoom(10);
    EXPECT_EQ(f.Caption(), "W2 Dollars");
    EXPECT_EQ(f.datW2Dollars.Caption(), "W2 Dollars");
    EXPECT_EQ(f.datW2Dollars.Recordset().RecordCount(), 2) << "only this employee's W-2s";
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(f.amtFedWages.Value(), c("40000"));
    EXPECT_EQ(f.txtEmployerName.Text(), "ACME TOOLS");
    EXPECT_EQ(f.txtEmployerTaxID.Text(), "12-3456789");
    EXPECT_EQ(f.txtEmployeeName.Text(), "JOHN Q PUBLIC JR");
    EXPECT_EQ(f.txtEmployeeSSN.Text(), "111-22-3333");
    // The casts give the braced list one element type, which the loop needs because the controls
    // are of different classes.
    for (QWidget* w : {(QWidget*)&f.cmdAddNew, (QWidget*)&f.cmdEditRecord, (QWidget*)&f.cmdDeleteRecord,
                       (QWidget*)&f.cmdClose, (QWidget*)&f.datW2Dollars, (QWidget*)&f.amtFedWages})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(f.cmdSaveRecord.isEnabled());
    // Print depends on whether a print screen is registered in this process. Other tests here may
    // add a factory that stays, so the expected value is looked up.
    EXPECT_EQ(f.cmdPrint.isEnabled(), ui::Forms::hasFactory("frmPrintW2"));
    // Visibility is asked relative to the form, so the answer concerns the field's own setting and
    // not whether the window is on screen.
    EXPECT_FALSE(f.amtAdvEIC.isVisibleTo(&f)) << "box 9 shows only its label";
    EXPECT_EQ(f.Label13.Caption(), "9) ");
}

TEST_F(W2DollarsScreenTest, HeaderTextsFollowTheIdTypeAndTheNameParts) {
    // Type "1" groups the nine digits 2-7 and type "2" groups them 3-2-4.
    EXPECT_EQ(dollars::employerTaxIdText("1", "123456789"), "12-3456789");
    EXPECT_EQ(dollars::employerTaxIdText("2", "987654321"), "987-65-4321");
    // The four parts are joined with one blank between each pair, even around an empty part. That
    // gives two blanks for a missing middle name and a trailing one for a missing suffix. Blanks
    // at the end of a part are cut first, so "Q  " adds only "Q".
    EXPECT_EQ(dollars::employeeNameText("MARY", "", "MAJOR", ""), "MARY  MAJOR ");
    EXPECT_EQ(dollars::employeeNameText("JOHN ", "Q  ", "PUBLIC", "JR"), "JOHN Q PUBLIC JR");

    auto& f = zoom(12);
    EXPECT_EQ(f.txtEmployerTaxID.Text(), "987-65-4321");
    EXPECT_EQ(f.txtEmployeeName.Text(), "ANN B OTHER ");
}

// The employee screen's Zoom hands the screen its starting state: with
// W-2s, Save off and the focus on Close; without, only Add and Close, no
// field takes typing until Add, the focus on Add.
TEST_F(W2DollarsScreenTest, ZoomOverAnEmployeesW2sLeavesSaveOffAndTheFocusOnClose) {
    auto& f = zoom(10);
    // zoom has already put the focus on Close; moving it away first proves that zoomedWithRecords
    // brings it back.
    f.cmdAddNew.SetFocus();
    f.zoomedWithRecords();
    EXPECT_FALSE(f.cmdSaveRecord.isEnabled());
    EXPECT_TRUE(f.cmdClose.hasScreenFocus());
}

TEST_F(W2DollarsScreenTest, ZoomOverAnEmployeeWithoutW2sLeavesOnlyAddAndClose) {
    // The screen stands on another employee's W-2s when Zoom points it at
    // this one's, as it reads them.
    auto& f = zoom(10);
    ASSERT_EQ(f.state(), RecordState::Browse);
    // The query is replaced on the open screen, so the previous employee's W-2s are gone before
    // zoomedWithoutRecords sets the buttons.
    f.datW2Dollars.setRecordSource(employeeW2DollarsSql(), {Value(11)});
    f.datW2Dollars.Refresh();
    ASSERT_EQ(f.datW2Dollars.Recordset().RecordCount(), 0);
    f.zoomedWithoutRecords();
    for (QWidget* w : std::initializer_list<QWidget*>{&f.cmdAddNew, &f.cmdClose})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{&f.cmdEditRecord, &f.cmdDeleteRecord, &f.cmdPrint,
                                                      &f.cmdSaveRecord, &f.datW2Dollars})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    const std::vector<QWidget*> fields = test::entryFieldsOf(f);
    // An empty list would let the loop below pass without checking a single field.
    ASSERT_FALSE(fields.empty());
    for (QWidget* w : fields) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f.cmdAddNew.hasScreenFocus());

    // Add has to undo the disabling of the fields, or a first W-2 could never be typed.
    f.cmdAddNew.Press();
    EXPECT_EQ(f.state(), RecordState::Edit);
    for (QWidget* w : std::initializer_list<QWidget*>{&f.amtFedWages, &f.mskStateCode1, &f.CSComboBox1})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(W2DollarsScreenTest, LiesWhollyOnTheScreen) {
    auto& f = zoom(10);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(screen.contains(f.frameGeometry())) << "window beyond the screen's edge";
    EXPECT_EQ(f.frameGeometry().width(), screen.width());
    // The top edge lies a tenth of the screen height down, cut to whole pixels.
    EXPECT_EQ(f.frameGeometry().top(), int(0.1 * screen.height()));

    // A taskbar at the bottom and a window frame: the frame stays inside the
    // area windows may use.
    const QRect full(0, 0, 1920, 1080), available(0, 0, 1920, 1040);
    const QMargins frame(4, 30, 4, 4);
    // The function returns the inner rectangle, without the frame, so the margins are added back
    // before the comparison. An outer top of 108 with a frame of 30 means an inner top of 138.
    const QRect inner = placeW2DollarsScreen(full, available, frame);
    const QRect outer = inner.marginsAdded(frame);
    EXPECT_TRUE(available.contains(outer));
    // 108 is a tenth of the full 1,080, not of the available 1,040, which would give 104. The
    // height must give way instead: from 108 down to 1,040 leaves 932 for window and frame.
    EXPECT_EQ(outer.top(), 108);
    EXPECT_EQ(outer.width(), 1920);
    // Without a taskbar or a frame the window takes everything below the top tenth, 1,080 - 108 =
    // 972.
    EXPECT_EQ(placeW2DollarsScreen(full, full, QMargins()), QRect(0, 108, 1920, 972));
}

// Here zoomedWithoutRecords is not called: refreshing onto no rows is enough to disable the
// buttons and fields.
TEST_F(W2DollarsScreenTest, AnEmployeeWithoutW2sOpensWithOnlyAddAndClose) {
    auto& f = zoom(11);
    EXPECT_EQ(f.state(), RecordState::Empty);
    EXPECT_TRUE(f.cmdAddNew.isEnabled());
    EXPECT_TRUE(f.cmdClose.isEnabled());
    for (QWidget* w : {(QWidget*)&f.cmdEditRecord, (QWidget*)&f.cmdDeleteRecord, (QWidget*)&f.cmdPrint,
                       (QWidget*)&f.cmdSaveRecord, (QWidget*)&f.datW2Dollars})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (ui::Control* c : f.entryFields()) EXPECT_FALSE(c->Enabled()) << c->name().toStdString();
    EXPECT_TRUE(f.cmdAddNew.hasScreenFocus());
}

TEST_F(W2DollarsScreenTest, AddTakesKeysStateLinesAndBox14Defaults) {
    auto& f = zoom(10);
    f.cmdAddNew.Press();
    EXPECT_EQ(f.state(), RecordState::Edit);
    // Add and Edit both lead to the Edit state, and only this flag tells them apart. The amounts
    // are derived for an added W-2 but not for an edited one.
    EXPECT_FALSE(f.editingFlag());
    EXPECT_EQ(f.txtEmployeeNo.Text(), "10");
    EXPECT_EQ(f.txtEmployerNo.Text(), "1");
    // The state lines come from the employee's row, and the box 14 texts below from the state on
    // line A, NJ.
    EXPECT_EQ(f.mskStateCode1.ClipText(), "NJ");
    EXPECT_EQ(f.mskStateID1.ClipText(), "NJ-77");
    EXPECT_EQ(f.mskLocality1.ClipText(), "NEWARK");
    EXPECT_EQ(f.mskStateCode2.ClipText(), "NY");
    EXPECT_EQ(f.mskStateID2.ClipText(), "NY-5");
    EXPECT_EQ(f.mskLocality2.ClipText(), "NYC");
    EXPECT_EQ(f.mskBox14Desc1.ClipText(), "UI/WF/SWF -");
    EXPECT_EQ(f.mskBox14Desc2.ClipText(), "DI -");
    EXPECT_EQ(f.mskBox14Desc3.ClipText(), "FLI -");
    EXPECT_EQ(f.mskBox14Desc4.ClipText(), "");
    EXPECT_EQ(f.amtBox17A.Value(), Currency()) << "state-line amounts are not copied";
    // Box 1 is shown without a dollar sign and box 2 with one, though both hold zero.
    EXPECT_EQ(f.amtFedWages.Text(), "0.00");
    EXPECT_EQ(f.amtFITWH.Text(), "$0.00");
    EXPECT_TRUE(f.amtFedWages.hasScreenFocus());
    // Box 9 stays disabled even while the other fields take typing.
    EXPECT_FALSE(f.amtAdvEIC.isEnabled());
    for (QWidget* w : {(QWidget*)&f.cmdAddNew, (QWidget*)&f.cmdEditRecord, (QWidget*)&f.cmdDeleteRecord,
                       (QWidget*)&f.cmdPrint, (QWidget*)&f.cmdClose, (QWidget*)&f.datW2Dollars})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f.cmdSaveRecord.isEnabled());
}

TEST_F(W2DollarsScreenTest, Box14DefaultsFollowOnlyTheFirstStateLine) {
    struct Case {
        const char* state;
        const char* a;
        const char* b;
        const char* c;
    };
    // NY and a blank state stand for the codes without defaults: all three descriptions must come
    // back empty.
    const Case cases[] = {{"NJ", "UI/WF/SWF -", "DI -", "FLI -"}, {"OR", "ORSTT W/H", "ORSTT WAGES", ""},
                          {"CT", "CTPFML", "", ""},                {"MA", "MAPFML", "", ""},
                          {"NY", "", "", ""},                      {"  ", "", "", ""}};
    for (const Case& k : cases) {
        const auto d = dollars::box14Defaults(k.state);
        EXPECT_EQ(d[0], k.a) << k.state;
        EXPECT_EQ(d[1], k.b) << k.state;
        EXPECT_EQ(d[2], k.c) << k.state;
    }
    // An employee without a state on line A: two blanks, no box 14 default,
    // and a line B state of NJ fills nothing.
    exec("UPDATE Employees SET Box16BState = 'NJ' WHERE EmployeeNo = 11");
    auto& f = zoom(11);
    f.cmdAddNew.Press();
    for (ui::Control* c : f.entryFields()) EXPECT_TRUE(c->Enabled()) << c->name().toStdString();
    // A missing state code becomes two blanks, while a missing state id or locality stays empty,
    // so the expected texts differ.
    EXPECT_EQ(f.mskStateCode1.ClipText(), "  ");
    EXPECT_EQ(f.mskStateCode2.ClipText(), "NJ");
    EXPECT_EQ(f.mskStateID1.ClipText(), "");
    EXPECT_EQ(f.mskLocality2.ClipText(), "");
    for (auto* d : {&f.mskBox14Desc1, &f.mskBox14Desc2, &f.mskBox14Desc3}) EXPECT_TRUE(d->isEmpty());
}

// Follows the amounts from box to box: leaving box 1 fills box 5, and leaving box 5 fills boxes 3,
// 4 and 6 and the state and local wages of line A. With 40,000 this gives 40,000 x 6.2% = 2,480
// and 40,000 x 1.45% = 580.
TEST_F(W2DollarsScreenTest, EnteringWagesDerivesTheSocialSecurityAndMedicareAmounts) {
    auto& f = zoom(10);
    f.cmdAddNew.Press();
    type(f.amtFedWages, "40000");
    enter(f.amtFedWages);
    EXPECT_TRUE(f.amtFITWH.hasScreenFocus());
    EXPECT_EQ(f.amtMedicareWages.Value(), c("40000"));
    enter(f.amtFITWH);
    EXPECT_TRUE(f.amtMedicareWages.hasScreenFocus());
    enter(f.amtMedicareWages);
    EXPECT_TRUE(f.amtSSWages.hasScreenFocus());
    EXPECT_EQ(f.amtSSWages.Value(), c("40000"));
    EXPECT_EQ(f.amtSSTax.Value(), c("2480"));
    EXPECT_EQ(f.amtMedTaxWH.Value(), c("580"));
    EXPECT_EQ(f.amtBox17A.Value(), c("40000")) << "line A has a state id";
    EXPECT_EQ(f.amtBox20A.Value(), c("40000")) << "line A has a locality";
    EXPECT_EQ(f.amtBox17B.Value(), Currency()) << "line B is never filled";

    // A box 5 changed by hand goes back to box 1 when box 1 is passed again.
    f.amtMedicareWages.SetFocus();
    // 250,000 passes both limits: box 3 stops at 147,000, box 4 at 9,114, and box 6 is 2,900 +
    // 50,000 x 2.35% = 4,075.
    type(f.amtMedicareWages, "250000");
    f.amtBox17B.SetFocus();  // leaving by a click: box 3 gets the focus
    EXPECT_TRUE(f.amtSSWages.hasScreenFocus());
    EXPECT_EQ(f.amtSSWages.Value(), c("147000"));
    EXPECT_EQ(f.amtSSTax.Value(), c("9114"));
    EXPECT_EQ(f.amtMedTaxWH.Value(), c("4075"));
    // The state wages follow box 1, not box 5, so they do not rise to 250,000.
    EXPECT_EQ(f.amtBox17A.Value(), c("40000"));
    EXPECT_EQ(f.amtBox17B.BackColor(), ui::color::SysWindowBackground) << "the field clicked did not keep the focus";
    f.amtFedWages.SetFocus();
    // Enter leads from box 1 to box 2, so box 5 is rewritten without being left. Boxes 3, 4 and 6
    // therefore keep the amounts derived from 250,000, as the saved row shows further down.
    enter(f.amtFedWages);
    EXPECT_EQ(f.amtMedicareWages.Value(), c("40000"));

    // Save: the new W-2 is stored and the employee screen shows again.
    dlg.message("Save this Record?", mb::OK, "Save Record");
    f.cmdSaveRecord.Press();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(employees->isVisible());
    auto rs = storedW2s(10);
    ASSERT_EQ(rs->RecordCount(), 3);
    // The new row has the highest RecordNo, so it is the last of the three.
    rs->MoveLast();
    EXPECT_EQ(rs->value("FedWages").toCurrency(), c("40000"));
    EXPECT_EQ(rs->value("MedicareWages").toCurrency(), c("40000"));
    EXPECT_EQ(rs->value("SSWages").toCurrency(), c("147000")) << "derived amounts the user did not change are kept";
    EXPECT_EQ(rs->value("EmployerNo").toLong(), 1);
    EXPECT_EQ(rs->value("Box16AState").toString(), "NJ");
    EXPECT_EQ(rs->value("Box14Desc2").toString(), "DI -");
    EXPECT_EQ(rs->value("AdvEIC").toCurrency(), Currency());
}

TEST_F(W2DollarsScreenTest, LeavingBox5ByAClickFillsTheStateWagesButNotTheLocalWages) {
    auto& f = zoom(10);
    f.cmdAddNew.Press();
    type(f.amtFedWages, "30000");
    enter(f.amtFedWages);
    f.amtMedicareWages.SetFocus();
    // The focus aims at box 8, but leaving box 5 redirects it to box 3 even without Enter. The
    // state wages are filled on this way out; the local wages wait for an Enter in box 5.
    f.amtAllocatedTips.SetFocus();
    EXPECT_TRUE(f.amtSSWages.hasScreenFocus());
    EXPECT_EQ(f.amtSSWages.Value(), c("30000"));
    EXPECT_EQ(f.amtBox17A.Value(), c("30000"));
    EXPECT_EQ(f.amtBox20A.Value(), Currency());

    // Without a state id on line A, box 16 is left alone, state code or not.
    f.mskStateID1.setText("");
    // Five is a marker no derivation could produce, so its survival shows that the field was not
    // written.
    f.amtBox17A.setValue(c("5"));
    f.amtMedicareWages.SetFocus();
    enter(f.amtMedicareWages);
    EXPECT_EQ(f.amtBox17A.Value(), c("5"));
    EXPECT_EQ(f.amtBox20A.Value(), c("30000"));
    dlg.message("Save this Record?", mb::Cancel, "Save Record");
    f.cmdSaveRecord.Press();
    EXPECT_TRUE(closed()) << "Cancel also returns to the employee screen";
    EXPECT_TRUE(employees->isVisible());
    EXPECT_EQ(storedW2s(10)->RecordCount(), 2) << "no row was added";
}

// The Enter and the leaving that follows both apply the tips, so the screen must keep the memory
// from one to the other. Otherwise 50,000 would drop to 45,000 and, since that equals box 1, on to
// 40,000.
TEST_F(W2DollarsScreenTest, TipsComeOffBox3OnceHoweverOftenBox7IsPassed) {
    auto& f = zoom(10);
    f.cmdAddNew.Press();
    type(f.amtFedWages, "45000");
    enter(f.amtFedWages);
    enter(f.amtFITWH);
    type(f.amtMedicareWages, "50000");
    enter(f.amtMedicareWages);
    EXPECT_EQ(f.amtSSWages.Value(), c("50000"));
    EXPECT_EQ(f.amtSSTax.Value(), c("3100"));
    enter(f.amtSSWages);
    enter(f.amtSSTax);
    enter(f.amtMedTaxWH);
    // The steps from here mean something only if the Enter chain has really reached box 7.
    ASSERT_TRUE(f.amtSSTips.hasScreenFocus());
    type(f.amtSSTips, "5000");
    enter(f.amtSSTips);  // its Enter and the leaving that follows
    EXPECT_TRUE(f.amtAllocatedTips.hasScreenFocus());
    EXPECT_EQ(f.amtSSWages.Value(), c("45000")) << "Social Security wages less the tips, taken once";
    for (int pass = 0; pass < 3; ++pass) {
        f.amtSSTips.SetFocus();
        enter(f.amtSSTips);
        EXPECT_EQ(f.amtSSWages.Value(), c("45000")) << "pass " << pass;
    }
    f.amtSSTips.SetFocus();
    type(f.amtSSTips, "7000");
    f.amtDependentCare.SetFocus();
    // The 7,000 comes off the remembered 50,000, not off the 45,000 shown.
    EXPECT_EQ(f.amtSSWages.Value(), c("43000")) << "changed tips come off the same wages";
    // 6.2% of the reduced 43,000 would be 2,666, so 3,100 shows that box 4 was left alone.
    EXPECT_EQ(f.amtSSTax.Value(), c("3100")) << "box 4 is not computed again";

    // A new box 3 from box 5 is a new starting point.
    f.amtMedicareWages.SetFocus();
    // Box 3 becomes 60,000 and the old memory no longer counts. The 7,000 still standing in box 7
    // then comes off once, leaving 53,000.
    type(f.amtMedicareWages, "60000");
    enter(f.amtMedicareWages);
    f.amtSSTips.SetFocus();
    enter(f.amtSSTips);
    EXPECT_EQ(f.amtSSWages.Value(), c("53000"));
}

TEST_F(W2DollarsScreenTest, SocialSecurityTipsTakeAmountsUpToTheWageBase) {
    auto& f = zoom(10);
    // The limits are checked before Add because they belong to the fields and do not depend on the
    // record state.
    EXPECT_EQ(f.amtSSTips.MaxValue(), c("147000"));
    EXPECT_EQ(f.amtSSWages.MaxValue(), c("147000"));
    EXPECT_EQ(f.amtSSTax.MaxValue(), c("9999.99"));
    EXPECT_EQ(f.amtMedTaxWH.MaxValue(), c("1450000"));
    EXPECT_EQ(f.amtBox14Amt3.MaxValue(), c("999999.99"));
    EXPECT_EQ(f.amtAllocatedTips.MaxValue(), c("9000000000"));
    f.cmdAddNew.Press();
    // Box 1 has to be left by Enter first, so that its own move to box 2 is over before the focus
    // is sent to box 7.
    enter(f.amtFedWages);
    f.amtSSTips.SetFocus();
    type(f.amtSSTips, "100000");
    EXPECT_EQ(f.amtSSTips.Value(), c("100000"));
    // The first six digits give 147,000, which is allowed; a seventh would make 1,470,001 and is
    // refused, while the digits before it stay.
    type(f.amtSSTips, "1470001");  // the last digit would pass the wage base
    EXPECT_EQ(f.amtSSTips.Value(), c("147000"));
}

TEST_F(W2DollarsScreenTest, InBrowseTheStoredW2IsShownAsItIs) {
    auto& f = zoom(10);
    ASSERT_EQ(f.state(), RecordState::Browse);
    // The stored W-2: box 1 = box 5 = 40,000 with a box 3 of 35,000.
    f.amtFedWages.SetFocus();
    EXPECT_EQ(f.amtFedWages.BackColor(), ui::color::FocusHighlight);
    // Digits, Backspace and Delete are tried separately, since each is a different way to alter
    // the text.
    type(f.amtFedWages, "99");
    QTest::keyClick(&f.amtFedWages, Qt::Key_Backspace);
    QTest::keyClick(&f.amtFedWages, Qt::Key_Delete);
    EXPECT_EQ(f.amtFedWages.Value(), c("40000")) << "no typing in the browse state";
    enter(f.amtFedWages);
    EXPECT_TRUE(f.amtFITWH.hasScreenFocus()) << "the Enter chain still works";
    enter(f.amtFITWH);
    enter(f.amtMedicareWages);
    // A derivation from 40,000 would give 40,000 in box 3 and 580 in box 6. Box 4 would be 2,480
    // either way, so boxes 3 and 6 are the ones that prove nothing ran.
    EXPECT_EQ(f.amtSSWages.Value(), c("35000")) << "no derivation rewrites a stored W-2";
    EXPECT_EQ(f.amtSSTax.Value(), c("2480"));
    EXPECT_EQ(f.amtMedTaxWH.Value(), Currency());
    f.amtSSTips.SetFocus();
    enter(f.amtSSTips);
    EXPECT_EQ(f.amtSSWages.Value(), c("35000"));

    f.mskStateCode1.SetFocus();
    QTest::keyClicks(&f.mskStateCode1, "ca");
    EXPECT_EQ(f.mskStateCode1.ClipText(), "");
    f.Check1.SetFocus();
    // The box is tried by keyboard and by mouse, because each could toggle it by its own path.
    QTest::keyClick(&f.Check1, Qt::Key_Space);
    QTest::mouseClick(&f.Check1, Qt::LeftButton);
    EXPECT_EQ(f.Check1.Value(), 0);
    f.CSComboBox1.SetFocus();
    QTest::keyClick(&f.CSComboBox1, Qt::Key_Down);
    QTest::keyClicks(&f.CSComboBox1, "d");
    // An index of -1 means nothing is selected, so neither the arrow key nor the typed letter
    // chose a code.
    EXPECT_EQ(f.CSComboBox1.ListIndex(), -1);

    // Nothing was changed, so nothing is written when the screen closes.
    f.cmdClose.Press();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(employees->isVisible());
    auto rs = storedW2s(10);
    EXPECT_EQ(rs->value("FedWages").toCurrency(), c("40000"));
    EXPECT_EQ(rs->value("SSWages").toCurrency(), c("35000"));
    EXPECT_EQ(rs->value("MedicareTax").toCurrency(), Currency());
}

// An edited W-2 keeps each amount the user did not change. Box 1 does not carry over to box 5, nor
// box 5 to boxes 3, 4 and 6, unlike after Add.
TEST_F(W2DollarsScreenTest, AfterEditWagesChangeNoOtherBox) {
    auto& f = zoom(10);
    f.cmdEditRecord.Press();
    EXPECT_TRUE(f.editingFlag());
    EXPECT_TRUE(f.amtFedWages.hasScreenFocus());
    EXPECT_FALSE(f.cmdClose.isEnabled()) << "Save is the only way out";
    type(f.amtFedWages, "42000");
    enter(f.amtFedWages);
    EXPECT_TRUE(f.amtFITWH.hasScreenFocus());
    EXPECT_EQ(f.amtMedicareWages.Value(), c("40000"));
    f.amtMedicareWages.SetFocus();
    type(f.amtMedicareWages, "42000");
    enter(f.amtMedicareWages);
    EXPECT_TRUE(f.amtSSWages.hasScreenFocus());
    EXPECT_EQ(f.amtSSWages.Value(), c("35000"));
    EXPECT_EQ(f.amtSSTax.Value(), c("2480"));
    f.Check1.SetFocus();
    QTest::keyClick(&f.Check1, Qt::Key_Space);
    EXPECT_EQ(f.Check1.Value(), 1);
    // Only the first two characters of a chosen line are stored, so "D " keeps its blank and "not
    // applicable" is stored as two blanks. The third pair of fields uses CSComboBox4, which fills
    // Box13Desc3.
    f.CSComboBox1.setListIndex(22);  // "AA=Roth contrib sec 401(k) plan"
    f.CSComboBox2.setListIndex(3);   // "D = Sec 401(k) contribution"
    f.CSComboBox4.setListIndex(29);  // "  = Not applicable"

    dlg.message("Save this Record?", mb::OK, "Save Record");
    f.cmdSaveRecord.Press();
    EXPECT_TRUE(closed());
    auto rs = storedW2s(10);
    EXPECT_EQ(rs->value("FedWages").toCurrency(), c("42000"));
    EXPECT_EQ(rs->value("MedicareWages").toCurrency(), c("42000"));
    EXPECT_EQ(rs->value("SSWages").toCurrency(), c("35000"));
    EXPECT_TRUE(rs->value("Sec457").toBool());
    EXPECT_EQ(rs->value("Box13Desc1").toString(), "AA");
    EXPECT_EQ(rs->value("Box13Desc2").toString(), "D ");
    EXPECT_EQ(rs->value("Box13Desc3").toString(), "  ");
    // The count is still two, so the edit updated the row and did not add one.
    EXPECT_EQ(rs->RecordCount(), 2);
}

TEST_F(W2DollarsScreenTest, WarningsAreShownAndChangeNothing) {
    auto& f = zoom(10);
    f.cmdAddNew.Press();
    type(f.amtFedWages, "40000");
    enter(f.amtFedWages);
    type(f.amtFITWH, "20000");
    enter(f.amtFITWH);  // half of box 1 is no warning
    enter(f.amtMedicareWages);
    f.amtFITWH.SetFocus();
    type(f.amtFITWH, "20000.01");
    // The answer must be scripted before the Enter, since the message box appears while that key
    // is being handled.
    dlg.message("federal income tax withheld in box 2", mb::OK, "Reasonableness of Federal Income Tax Withheld");
    enter(f.amtFITWH);
    EXPECT_EQ(dlg.lastMessage.icon(), mb::Information);
    EXPECT_EQ(f.amtFITWH.Value(), c("20000.01"));
    EXPECT_TRUE(f.amtMedicareWages.hasScreenFocus());
    enter(f.amtMedicareWages);

    // Box 4 above the limit, left with Enter: warned twice; left by a click: once.
    enter(f.amtSSWages);
    // 9,114 is the limit itself, so no message is scripted for the Enter that follows.
    type(f.amtSSTax, "9114");
    enter(f.amtSSTax);
    f.amtSSTax.SetFocus();
    type(f.amtSSTax, "9114.01");
    // Enter's own check comes first, under the title "Withheld", and the check on leaving follows
    // under "Error". The order of the script mirrors that.
    dlg.message("exceeds the maximum limit", mb::OK, "Social Security Tax Withheld")
        .message("exceeds the maximum limit", mb::OK, "Social Security Tax Error");
    enter(f.amtSSTax);
    EXPECT_TRUE(f.amtMedTaxWH.hasScreenFocus());
    EXPECT_TRUE(dlg.done());
    f.amtSSTax.SetFocus();
    dlg.message("exceeds the maximum limit", mb::OK, "Social Security Tax Error");
    f.amtAllocatedTips.SetFocus();
    EXPECT_EQ(dlg.lastMessage.icon(), mb::Exclamation);
    EXPECT_EQ(f.amtSSTax.Value(), c("9114.01"));

    // State and local tax of both lines.
    f.amtBox18A.SetFocus();
    // The control names run ahead of the numbers in the messages: amtBox18A warns about Box 17A,
    // and amtBox21A about Box 19A.
    type(f.amtBox18A, "0.01");
    // The state wages are cleared while box 18A still has the focus, so the check on Enter finds
    // 0.01 of tax on no wages.
    f.amtBox17A.setValue(Currency());
    dlg.message("Box 17A", mb::OK, "Reasonableness of State Income Tax Withheld");
    enter(f.amtBox18A);
    EXPECT_TRUE(f.mskLocality1.hasScreenFocus());
    f.amtBox20A.setValue(c("1000"));
    f.amtBox21A.SetFocus();
    // Five percent of 1,000 is 50, so one cent more is the smallest amount that warns.
    type(f.amtBox21A, "50.01");
    dlg.message("Box 19A", mb::OK, "Reasonableness of Local Tax Withheld");
    enter(f.amtBox21A);
    EXPECT_TRUE(f.mskStateCode2.hasScreenFocus());
    f.amtBox17B.setValue(c("1000"));
    f.amtBox18B.SetFocus();
    // 100 is exactly 10% of 1,000, so line B's state tax passes without a message.
    type(f.amtBox18B, "100");
    enter(f.amtBox18B);
    EXPECT_TRUE(f.mskLocality2.hasScreenFocus());
    f.amtBox21B.SetFocus();
    // The local wages of line B were never filled, so any tax there exceeds 5% of zero.
    type(f.amtBox21B, "1");
    dlg.message("Box 19B", mb::OK, "Reasonableness of Local Tax Withheld");
    enter(f.amtBox21B);
    EXPECT_TRUE(f.cmdSaveRecord.hasScreenFocus()) << "Enter in the last field goes to Save";
    EXPECT_TRUE(dlg.done());
}

TEST_F(W2DollarsScreenTest, InBrowseEnterInTheLastFieldWarnsAndStays) {
    // The amount has to be stored before zoom reads the rows, because nothing can be typed in the
    // browse state.
    exec("UPDATE W2Dollars SET Box21B = ? WHERE EmployeeNo = 10", {c("10")});
    auto& f = zoom(10);
    f.amtBox21B.SetFocus();
    dlg.message("Box 19B", mb::OK, "Reasonableness of Local Tax Withheld");
    enter(f.amtBox21B);
    // After Add or Edit this Enter leads to Save, but Save is disabled in browse, so the focus has
    // nowhere to go and the field keeps it.
    EXPECT_TRUE(f.amtBox21B.hasScreenFocus());
}

TEST_F(W2DollarsScreenTest, DeletingTheLastW2LeavesOnlyAddAndClose) {
    auto& f = zoom(10);
    // Cancel is tried first, to show that the question comes before the row is touched.
    dlg.message("Are you sure that you want to delete this record?", mb::Cancel, "Delete Record");
    f.cmdDeleteRecord.Press();
    EXPECT_EQ(storedW2s(10)->RecordCount(), 2);

    dlg.message("Are you sure that you want to delete this record?", mb::OK, "Delete Record");
    f.cmdDeleteRecord.Press();
    EXPECT_EQ(dlg.lastMessage.buttons(), mb::OKCancel);
    EXPECT_EQ(f.amtFedWages.Value(), c("50000")) << "the next W-2 is current";
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_TRUE(f.cmdClose.hasScreenFocus());

    // Deleting the last W-2 brings a second message after the question, and both must be scripted
    // before the button is pressed.
    dlg.message("Are you sure", mb::OK, "Delete Record")
        .message("There are no more records for this employee. Click on Add Record or Close.", mb::OK, "Delete Record");
    f.cmdDeleteRecord.Press();
    EXPECT_EQ(storedW2s(10)->RecordCount(), 0);
    EXPECT_EQ(f.state(), RecordState::Empty);
    EXPECT_TRUE(f.cmdAddNew.isEnabled());
    EXPECT_TRUE(f.cmdClose.isEnabled());
    for (QWidget* w : {(QWidget*)&f.cmdEditRecord, (QWidget*)&f.cmdDeleteRecord, (QWidget*)&f.cmdPrint,
                       (QWidget*)&f.cmdSaveRecord, (QWidget*)&f.datW2Dollars})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(storedW2s(12)->RecordCount(), 1) << "another employee's W-2 stays";
}

// A W-2 another window changed, or deleted, since the screen showed it:
// Delete says so in words and deletes nothing.
TEST_F(W2DollarsScreenTest, ADeleteRefusedForAnotherWindowsChangeSaysWhy) {
    auto& f = zoom(10);
    // The screen still holds the amounts it read earlier. The delete compares them with the stored
    // row, finds a difference and stops.
    exec("UPDATE W2Dollars SET FedWages = 1 WHERE EmployeeNo = 10");
    dlg.message("Are you sure", mb::OK, "Delete Record")
        .message("Message #  3197 The record was changed by another user since it was shown here; it was not deleted.",
                 mb::OK);
    f.cmdDeleteRecord.Press();
    EXPECT_TRUE(dlg.done());
    EXPECT_EQ(storedW2s(10)->RecordCount(), 2) << "nothing deleted";

    // The row is chosen by the RecordNo the screen stands on, so the W-2 about to be deleted is
    // already gone.
    exec("DELETE FROM W2Dollars WHERE RecordNo = ?", {f.datW2Dollars.Recordset().value("RecordNo")});
    dlg.message("Are you sure", mb::OK, "Delete Record").message("Message #  3167 Record is deleted.", mb::OK);
    f.cmdDeleteRecord.Press();
    EXPECT_TRUE(dlg.done());
    // The one missing row is the one removed by exec just above; the screen's refused delete took
    // away no other.
    EXPECT_EQ(storedW2s(10)->RecordCount(), 1);
}

TEST_F(W2DollarsScreenTest, AFailedSaveIsToldAndKeepsThePendingW2) {
    auto& f = zoom(10);
    f.cmdAddNew.Press();
    type(f.amtFedWages, "1234");
    // Another user deletes the employee meanwhile: the new W-2 has no owner.
    exec("DELETE FROM Employees WHERE EmployeeNo = 10");
    // The question comes first, then the database refuses the row for want of its employee and the
    // error is shown under its own title.
    dlg.message("Save this Record?", mb::OK, "Save Record").message("Error #  3201", mb::OK, "Save Record Error");
    f.cmdSaveRecord.Press();
    EXPECT_FALSE(closed());
    // The typed W-2 stays pending and Close stays disabled, so the user can try Save again or, as
    // below, give the W-2 up with Cancel.
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_EQ(f.amtFedWages.Value(), c("1234"));
    EXPECT_TRUE(f.cmdSaveRecord.isEnabled());
    EXPECT_FALSE(f.cmdClose.isEnabled());
    dlg.message("Save this Record?", mb::Cancel, "Save Record");
    f.cmdSaveRecord.Press();
    EXPECT_TRUE(closed());
}

// A state line's code is a state's abbreviation or blank: any other code
// is refused at Save, the W-2 left pending with the focus on the code.
TEST_F(W2DollarsScreenTest, SaveRefusesAStateCodeThatIsNoState) {
    auto& f = zoom(10);
    f.cmdAddNew.Press();
    f.mskStateID1.SetFocus();  // box 1 left first: its move to box 2 is done
    f.mskStateCode2.setText("XX");
    // This message comes in place of "Save this Record?", so the codes are checked before the
    // question is asked.
    dlg.message("The box 15 state code \"XX\" of line B is no state's Postal Service abbreviation. Enter the state's "
                "two-letter abbreviation, for example CT, or leave it blank.",
                mb::OK, "State Code Error");
    f.cmdSaveRecord.Press();
    // Pending events are worked off before the focus is read, because the move to the refused
    // field may come after Press returns.
    test::settleEvents();
    EXPECT_TRUE(dlg.done());
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_TRUE(f.mskStateCode2.hasScreenFocus());
    EXPECT_EQ(storedW2s(10)->RecordCount(), 2) << "no row was added";
    // Two blanks count as no state, so the same W-2 can now be saved.
    f.mskStateCode2.setText("  ");
    dlg.message("Save this Record?", mb::OK, "Save Record");
    f.cmdSaveRecord.Press();
    EXPECT_TRUE(dlg.done());
    EXPECT_EQ(storedW2s(10)->RecordCount(), 3);
}

// A box 12 amount beside no code is refused at Save, the focus on its code.
TEST_F(W2DollarsScreenTest, SaveRefusesABox12AmountWithoutACode) {
    auto& f = zoom(10);
    f.cmdAddNew.Press();
    f.mskStateID1.SetFocus();
    // The third amount field belongs to box 12c, and its code is chosen in CSComboBox4, where the
    // focus is expected.
    f.amtBox13Amt3.setValue(c("75"));
    dlg.message("The box 12c amount 75 has no code. Select its code from the pull down list, or clear the amount.",
                mb::OK, "Box 12 Code Error");
    f.cmdSaveRecord.Press();
    test::settleEvents();
    EXPECT_TRUE(dlg.done());
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_TRUE(f.CSComboBox4.hasScreenFocus());
    EXPECT_EQ(storedW2s(10)->RecordCount(), 2) << "no row was added";
    // The line is found by its code and not by its position. The blank in "D " keeps a two-letter
    // code beginning with D from matching.
    for (int i = 0; i < f.CSComboBox4.count(); ++i)
        if (f.CSComboBox4.itemText(i).startsWith("D ")) f.CSComboBox4.setListIndex(i);
    dlg.message("Save this Record?", mb::OK, "Save Record");
    f.cmdSaveRecord.Press();
    EXPECT_TRUE(dlg.done());
    EXPECT_EQ(storedW2s(10)->RecordCount(), 3);
}

TEST_F(W2DollarsScreenTest, UnloadedByAnotherScreenItShowsNoScreen) {
    auto& f = zoom(10);
    // Close and Save bring the employee screen back, but a plain Unload must not, or a hidden
    // screen would reappear while another is taking over.
    f.Unload();  // as the employee screen's background click does
    EXPECT_TRUE(closed());
    EXPECT_FALSE(employees->isVisible());
    EXPECT_FALSE(employers->isVisible());
}

TEST_F(W2DollarsScreenTest, PrintOpensOnlyOverACurrentW2) {
    if (!ui::Forms::hasFactory("frmPrintW2")) ui::Forms::registerFactory("frmPrintW2", [] { return new PrintStandIn(); });
    auto& f = zoom(10);
    EXPECT_TRUE(f.cmdPrint.isEnabled());
    f.cmdPrint.Press();
    ui::Form* print = ui::Forms::findByName("frmPrintW2");
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isVisible());
    EXPECT_TRUE(f.isVisible()) << "the print screen opens over this one";
    print->Unload();
    // Print works from the stored W-2, so it is switched off as soon as an edit is pending.
    f.cmdEditRecord.Press();
    EXPECT_FALSE(f.cmdPrint.isEnabled()) << "no printing while editing";
    dlg.message("Save this Record?", mb::Cancel);
    f.cmdSaveRecord.Press();
    EXPECT_TRUE(closed());
}

TEST_F(W2DollarsScreenTest, PrintIsDisabledWithoutAW2) {
    if (!ui::Forms::hasFactory("frmPrintW2")) ui::Forms::registerFactory("frmPrintW2", [] { return new PrintStandIn(); });
    auto& f = zoom(11);
    EXPECT_FALSE(f.cmdPrint.isEnabled());
    // A click on the disabled button must open nothing. findByName is needed for the check, as
    // getByName would create the form itself.
    f.cmdPrint.Click();
    EXPECT_EQ(ui::Forms::findByName("frmPrintW2"), nullptr);
}

// The field each box is bound to is the one the W-2 box table names.
TEST(W2DollarsScreenFields, EachBoxIsBoundToTheFieldTheBoxTableNames) {
    // The screen is only constructed, never shown, so this test needs neither the fixture nor a
    // database.
    frmW2DollarsDE screen;
    // Each entry's accessor picks a control on this screen, whose name must equal the one the box
    // table gives. A mismatch would tie an amount to the wrong box.
    for (const W2BoxField& f : w2BoxFields()) EXPECT_EQ(f.control(screen).name(), f.box->screenField) << f.box->box;
}

TEST_F(W2DollarsScreenTest, Box12CodesAreTheFirstTwoCharacters) {
    // Both lists must have 30 lines, as the loop below reads them side by side by index.
    EXPECT_EQ(dollars::box12Codes().size(), 30);
    EXPECT_EQ(dollars::box12CodesSecondWording().size(), 30);
    struct Case {
        const char* line;
        const char* code;
    };
    const Case cases[] = {{"AA=Roth contrib sec 401(k) plan", "AA"},
                          {"D = Sec 401(k) contribution", "D "},
                          {"  = Not applicable", "  "}};
    for (const Case& k : cases) {
        // The sample lines must occur in the list letter for letter, so the code is taken from a
        // text the user can really choose.
        EXPECT_TRUE(dollars::box12Codes().contains(k.line)) << k.line;
        EXPECT_EQ(dollars::box12Code(k.line), k.code);
    }
    int differ = 0;
    for (int i = 0; i < 30; ++i) {
        // The wordings may differ, but the code at each position may not: the stored value must
        // not depend on which list was shown.
        EXPECT_EQ(dollars::box12Code(dollars::box12Codes()[i]), dollars::box12Code(dollars::box12CodesSecondWording()[i]));
        // The comparison counts as 1 or 0, so the sum is the number of lines worded differently.
        differ += dollars::box12Codes()[i] != dollars::box12CodesSecondWording()[i];
    }
    EXPECT_EQ(differ, 10);
    // The last line is one of the ten: it differs from the first list only in its capital A.
    EXPECT_EQ(dollars::box12CodesSecondWording()[29], "  = Not Applicable");
}

}  // namespace
