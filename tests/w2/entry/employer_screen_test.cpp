/*
 * Drives the employer entry screen through its widgets against a database built for the test, and
 * checks button states, focus, messages and stored rows. A screen test usually inserts its rows by
 * SQL, opens the form, and queues the expected messages with their answers on dlg before the press
 * that raises them. It then reads the result back from the form, its record set or the tables. The
 * screens that the employer screen opens by name are replaced by small forms registered in SetUp,
 * so what it hands them can be inspected. Two tests at the top check the plain rules without any
 * screen or database.
 */
#include "w2/entry/EmployerRules.h"
#include "w2/entry/EmployerScreen.h"

#include "shell/Menus.h"
#include "support/SideFixtures.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::w2;
using shell::RecordState;
namespace mb = tw::ui::mb;

namespace {

QString zevudu() { return Paths::inProgramFolder(QStringLiteral("zevudu.mdb")); }

// Stand-ins for the screens the employer screen opens by name, with the
// members it sets, in the states those screens take.
test::ZoomStandIn* newEmployeeStandIn() {
    const QStringList commands = {"cmdZoom", "cmdDeleteRecord", "cmdEditRecord", "cmdFind", "cmdPrintEmployees",
                                  "cmdSaveRecord"};
    return new test::ZoomStandIn({.name = "frmEmployeesDE", .database = "zevudu.mdb", .table = "Employees",
                                  .records = "datEmployees", .add = "cmdAddNew", .commands = commands + QStringList{"cmdClose"},
                                  .fields = {"mskLastName", "MaskEdBox1"}, .checks = {"Check1"},
                                  .offWithout = commands + QStringList{"MaskEdBox1", "mskLastName", "Check1"}});
}

// Serves both as a form the registry can open and as the EmployerPrintForm interface, whose two
// accessors hand out the data controls. The tests read the same controls directly to see what the
// employer screen did to them.
class StubPrintAllW2 : public ui::Form, public EmployerPrintForm {
public:
    StubPrintAllW2() : ui::Form(QStringLiteral("frmPrintAllW2")) {}
    // Both controls start on whole tables. The narrowing to one employer and the sort order that
    // the print tests find therefore come from the employer screen, not from this class.
    void Form_Load() override {
        Data1.setDatabaseName(zevudu());
        Data2.setDatabaseName(zevudu());
        Data1.setRecordSource("Employees");
        Data2.setRecordSource("W2DOLLARS");
    }
    ui::DataControl& employeeRecords() override { return Data1; }
    ui::DataControl& w2Records() override { return Data2; }
    // As members, the data controls are built after the ui::Form base they are given as parent and
    // destroyed before it. The references returned by the accessors are valid only while the form
    // lives.
    ui::DataControl Data1{this, "Data1"};
    ui::DataControl Data2{this, "Data2"};
};

// Carries nothing but a name, which is enough where a test only asks whether a screen of that name
// exists or is open.
class StubScreen : public ui::Form {
public:
    explicit StubScreen(const QString& name) : ui::Form(name) {}
};

// Each factory makes a new object per call, so a screen that was unloaded and opened again does
// not keep the state of the earlier one.
void registerStandIns() {
    ui::Forms::registerFactory("frmEmployeesDE", [] { return newEmployeeStandIn(); });
    ui::Forms::registerFactory("frmPrintAllW2", [] { return new StubPrintAllW2(); });
    ui::Forms::registerFactory("frmPrintLists", [] { return new StubScreen("frmPrintLists"); });
    ui::Forms::registerFactory("Magnet1W2", [] { return new StubScreen("Magnet1W2"); });
}

// The defaults let a test give just a number and a name. A second employer in the same test needs
// another tax id: {1, "ALPHA"} and {2, "BRAVO"} alone would both be 1 / 123456789 / R, a
// combination the table refuses. That is why later rows pass "222222222" and "333333333".
struct Employer {
    int no;
    QString name;
    QString idType = "1";
    QString taxId = "123456789";
    QString typePayer = "R";
};

class EmployerScreenTest : public test::RecordScreenFixture {
protected:
    EmployerScreenTest() : RecordScreenFixture("zevudu.mdb", "Employers_ID") {}
    // The order matters: the schema is changed before the databases are made from it, and the
    // screens are registered before a test opens one.
    void SetUp() override {
        QString schema = test::resourceText(":/schema/zevudu.sql");
        // A city the database refuses, to reach a failure other than a duplicate.
        schema.replace("City TEXT(22) COLLATE NOCASE DEFAULT '',\n  State TEXT(2)",
                       "City TEXT(22) COLLATE NOCASE DEFAULT '' CHECK (City <> 'NOWHERE'),\n  State TEXT(2)");
        // QString::replace does nothing when the text is not found, so a reworded schema would
        // silently lose the added check. The assertion stops the test here instead of letting the
        // failed-store test save NOWHERE without an error.
        ASSERT_TRUE(schema.contains("NOWHERE"));
        makeDatabases(schema);
        registerEmployerScreen();
        registerStandIns();
    }

    // Writes the row straight into the table, so no number is drawn from the counter. The required
    // fields are filled, which lets a test press Edit and Save without meeting a blank-field
    // message. The W3 columns are left to the defaults of the schema.
    void addEmployer(const Employer& e) {
        exec("INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, AddressLine2, City,"
             " State, EmployerZipCode) VALUES (?, ?, ?, ?, ?, 'Y', '1 MAIN ST', 'HARTFORD', 'CT', '06101')",
             {e.no, e.name, e.idType, e.taxId, e.typePayer});
    }
    void addEmployee(int no, int employer, const QString& last, const QString& first = "ANN") {
        exec("INSERT INTO Employees (EmployeeNo, EmployerNo, LastName, FirstName) VALUES (?, ?, ?, ?)",
             {no, employer, last, first});
    }
    // The employer number is stored next to the employee number and is not looked up, so the
    // caller must pass a pair that belongs together. The same pair may be added twice, which gives
    // one employee two W-2 rows.
    void addW2(int employee, int employer) {
        exec("INSERT INTO W2Dollars (EmployeeNo, EmployerNo, FedWages) VALUES (?, ?, 1000)", {employee, employer});
    }

    // The base class is named because this method hides the base's template of the same name. Rows
    // and messages that loading depends on must be in place before the call; with an empty table,
    // loading itself raises a message.
    frmEmployersDE& open() { return RecordScreenFixture::open<frmEmployersDE>("frmEmployersDE"); }
    // A screen over one employer, in the browse state.
    frmEmployersDE& openWithOne() {
        addEmployer({7, "ACME TOOLS"});
        return open();
    }
    // Fills the fields Save requires.
    static void fillRequired(frmEmployersDE& f, const QString& taxId = "987654321") {
        // The name is left alone, since Save accepts a blank one and several tests set their own.
        // The default tax id, 987654321, differs from the 123456789 of ACME TOOLS, so a new row
        // does not count as a duplicate unless a test asks for it.
        f.mskIdType.setText("1");
        f.mskPyr_Taxid.setText(taxId);
        f.mskTypePayer.setText("R");
        f.mskCountry.setText("Y");
        f.mskAddress.setText("2 ELM ST");
        f.mskCity.setText("BOSTON");
        f.mskState.setText("MA");
        f.mskEmployerZip.setText("02101");
    }
    // Reads the record set rather than the text boxes, so it tells which row is current and not
    // merely what is displayed.
    static QString current(frmEmployersDE& f, const QString& column) {
        return f.datEmployers.Recordset().value(column).toString();
    }
};

// ---------------------------------------------------------------------------
// Plain rules

TEST(EmployerRules, CodedFields) {
    for (const char* ok : {"1", "2"}) EXPECT_TRUE(isTaxIdType(ok)) << ok;
    // The match is on the whole text: "12" starts with a valid digit and " 1" ends with one, yet
    // both are refused.
    for (const char* bad : {"", "0", "3", "12", " 1"}) EXPECT_FALSE(isTaxIdType(bad)) << bad;
    for (const char* code : {"R", "F", "M", "A", "X", "H", "Q"}) {
        EXPECT_TRUE(isKindOfEmployerOnEnter(code)) << code;
        EXPECT_TRUE(isKindOfEmployerOnLeave(code)) << code;
    }
    // T is the one code on which the two rules differ. The screen test for the kind of employer
    // shows the effect: Enter refuses it, leaving the field takes it.
    EXPECT_FALSE(isKindOfEmployerOnEnter("T"));
    EXPECT_TRUE(isKindOfEmployerOnLeave("T"));
    // The rules themselves do not fold case, so "r" is refused. A typed small letter passes on the
    // screen because the field has already made it a capital, as "h" becomes "H" in the screen
    // test.
    for (const char* bad : {"", "r", "Z", "RR", " "}) {
        EXPECT_FALSE(isKindOfEmployerOnEnter(bad)) << bad;
        EXPECT_FALSE(isKindOfEmployerOnLeave(bad)) << bad;
    }
}

TEST(EmployerRules, FirstTickedW3KindIsKept) {
    // With nothing ticked there is no index to return, hence -1. In the next line places 2 and 4
    // are ticked and the lower one, 2, wins.
    EXPECT_EQ(firstTickedW3Kind({false, false, false, false, false}), -1);
    EXPECT_EQ(firstTickedW3Kind({false, false, true, false, true}), 2);
    EXPECT_EQ(keepFirstW3Kind({false, false, true, false, true}), (W3Kinds{false, false, true, false, false}));
    EXPECT_EQ(keepFirstW3Kind({true, true, true, true, true}), (W3Kinds{true, false, false, false, false}));
    // Nothing ticked stays nothing ticked: the function does not choose a kind by itself. Save has
    // to deal with that case separately, and does so with a message.
    EXPECT_EQ(keepFirstW3Kind({}), W3Kinds{});
}

// ---------------------------------------------------------------------------
// Loading

TEST_F(EmployerScreenTest, AnEmptyTableOpensWithOnlyTheCommandsThatNeedNoEmployer) {
    // Queued before the form is opened, because loading raises this message while open() is still
    // running.
    dlg.message("The database is empty! You need to add records. Click on Add or Close.", mb::OK, "Employers");
    auto& f = open();
    EXPECT_EQ(dlg.lastMessage.icon(), 0);
    EXPECT_EQ(f.state(), RecordState::Empty);
    EXPECT_EQ(f.Caption(), "Employers");
    // The casts give controls of different classes one pointer type, without which the type of the
    // braced list could not be deduced.
    for (QWidget* w : {(QWidget*)&f.cmdAddRecord, (QWidget*)&f.cmdClose, (QWidget*)&f.cmdListRecords, (QWidget*)&f.Command1})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : {(QWidget*)&f.cmdEditRecord, (QWidget*)&f.cmdDeleteRecord, (QWidget*)&f.cmdFind, (QWidget*)&f.cmdZoom,
                       (QWidget*)&f.cmdPrint, (QWidget*)&f.cmdPrintW2, (QWidget*)&f.cmdSaveRecord, (QWidget*)&f.datEmployers})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f.cmdAddRecord.hasScreenFocus());
    EXPECT_FALSE(f.VSFlexGrid1.isVisible());
}

TEST_F(EmployerScreenTest, LoadingShowsTheFirstEmployerInTheBrowseState) {
    // The leading blank and the line end are part of the case: the colour must still be read as
    // 255. The form, a frame, a label and a check box are looked at below, to show that it reaches
    // the controls as well.
    cwd.write("FormColorW2.txt", " 255\r\n");
    addEmployer({3, "FIRST CO"});
    addEmployer({4, "SECOND CO", "1", "222222222"});
    auto& f = open();
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(f.txtEmployerNo.Text(), "3");
    EXPECT_EQ(f.mskEmployerName1.ClipText(), "FIRST CO");
    // Text() includes the dash of the mask while ClipText() gives the bare characters, so the
    // stored 123456789 shows as 12-3456789.
    EXPECT_EQ(f.mskPyr_Taxid.Text(), "12-3456789");
    EXPECT_EQ(f.BackColor(), 255);
    EXPECT_EQ(f.Frame1.BackColor(), 255);
    EXPECT_EQ(f.lblTypePayer.BackColor(), 255);
    EXPECT_EQ(f.Check7.BackColor(), 255);
    EXPECT_FALSE(f.cmdSaveRecord.isEnabled());
    for (QWidget* w : {(QWidget*)&f.cmdAddRecord, (QWidget*)&f.cmdEditRecord, (QWidget*)&f.cmdDeleteRecord,
                       (QWidget*)&f.cmdFind, (QWidget*)&f.cmdListRecords, (QWidget*)&f.cmdZoom, (QWidget*)&f.cmdPrint,
                       (QWidget*)&f.cmdPrintW2, (QWidget*)&f.Command1, (QWidget*)&f.cmdClose, (QWidget*)&f.datEmployers})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(EmployerScreenTest, ALauncherIsUsableOnlyWhenItsScreenIsPartOfTheProgram) {
    // Only the stand-ins make these screens known; the rule holds either way.
    addEmployer({1, "ANY CO"});
    auto& f = open();
    const std::pair<ui::CommandButton*, const char*> launchers[] = {
        {&f.cmdZoom, "frmEmployeesDE"}, {&f.cmdPrint, "frmPrintLists"}, {&f.cmdPrintW2, "frmPrintAllW2"}, {&f.Command1, "Magnet1W2"}};
    for (const auto& [button, screen] : launchers) EXPECT_EQ(button->isEnabled(), ui::Forms::hasFactory(screen)) << screen;
}

// ---------------------------------------------------------------------------
// Add, Edit, Save

TEST_F(EmployerScreenTest, AddStartsANewEmployerWithNoneApplyTicked) {
    addEmployer({1, "OLD CO"});
    // Sets a kind other than none-apply, so that the old employer starts with Check6 ticked. The
    // checks after Add then prove that the boxes were cleared and reset, not that they happened to
    // have the right values already.
    exec("UPDATE Employers SET W3_NoneApply = 0, W3_FedGovt = 1");
    auto& f = open();
    ASSERT_EQ(f.Check6.Value(), 1);
    f.cmdAddRecord.Press();
    test::settleEvents();
    EXPECT_EQ(f.state(), RecordState::Edit);
    // RecordState::Edit covers both a new row and a changed one. This flag tells them apart: false
    // after Add, true after Edit.
    EXPECT_FALSE(f.editingFlag());
    EXPECT_TRUE(f.mskEmployerName1.hasScreenFocus());
    EXPECT_EQ(f.mskEmployerName1.BackColor(), ui::color::FocusHighlight);
    for (ui::CheckBox* b : {&f.Check3, &f.Check4, &f.Check5, &f.Check6}) EXPECT_EQ(b->Value(), 0) << b->name().toStdString();
    EXPECT_EQ(f.Check7.Value(), 1);
    EXPECT_TRUE(f.cmdSaveRecord.isEnabled());
    EXPECT_TRUE(f.Command1.isEnabled()) << "Prepare Electronic Filing stays usable";
    for (QWidget* w : {(QWidget*)&f.cmdAddRecord, (QWidget*)&f.cmdEditRecord, (QWidget*)&f.cmdDeleteRecord,
                       (QWidget*)&f.cmdFind, (QWidget*)&f.cmdListRecords, (QWidget*)&f.cmdZoom, (QWidget*)&f.cmdPrint,
                       (QWidget*)&f.cmdPrintW2, (QWidget*)&f.cmdClose, (QWidget*)&f.datEmployers})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(EmployerScreenTest, SaveOfANewEmployerTakesTheNextNumberAndStoresCapitalsAndBareDigits) {
    // The counter holds the next number to hand out: the new row gets 41 and the counter moves on
    // to 42.
    setCounter(41);
    auto& f = openWithOne();
    f.cmdAddRecord.Press();
    test::settleEvents();
    QTest::keyClicks(&f.mskEmployerName1, "beta works");
    // The tax id is left blank here so that it can be typed key by key through the mask. It begins
    // with 0, which must still be there in the stored text.
    fillRequired(f, "");
    f.mskPyr_Taxid.SetFocus();
    QTest::keyClicks(&f.mskPyr_Taxid, "061234567");
    f.mskContactPhone.setText("8605551234");
    f.mskEMailAddress.setText("pay@beta.com");
    dlg.message("Save this Record?", mb::OK, "Save Record");
    f.cmdSaveRecord.Press();
    test::settleEvents();
    EXPECT_EQ(dlg.lastMessage.buttons(), mb::OKCancel);
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(counter(), 42);
    EXPECT_EQ(f.txtEmployerNo.Text(), "41");
    EXPECT_EQ(current(f, "EmployerNo"), "41") << "the new row is the current one";
    // All the conditions sit in one WHERE clause, so a count of 1 shows that a single row meets
    // them together. The dashes of the masks are absent, and the name and mail address entered in
    // small letters are in capitals.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Employers WHERE EmployerNo = 41 AND EmployerName1 = 'BETA WORKS' AND "
                     "Pyr_Taxid = '061234567' AND ContactPhone = '8605551234' AND EMailAddress = 'PAY@BETA.COM' AND "
                     "W3_NoneApply = ?",
                     {true}),
              1);
    EXPECT_TRUE(f.cmdZoom.hasScreenFocus());
    EXPECT_TRUE(f.cmdClose.isEnabled());
    EXPECT_FALSE(f.cmdSaveRecord.isEnabled());
}

TEST_F(EmployerScreenTest, CancelledSaveStoresNothingAndTheDrawnNumberIsNeverHandedOutAgain) {
    setCounter(10);
    auto& f = openWithOne();
    f.cmdAddRecord.Press();
    fillRequired(f);
    dlg.message("Save this Record?", mb::Cancel, "Save Record");
    f.cmdSaveRecord.Press();
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(countOf("Employers"), 1);
    // Number 10 was drawn although the answer was Cancel, and it is not given back. The second Add
    // below is therefore stored as 11, which leaves a gap in the numbers.
    EXPECT_EQ(counter(), 11);
    EXPECT_EQ(current(f, "EmployerNo"), "7") << "the employer that was current shows again";

    f.cmdAddRecord.Press();
    fillRequired(f);
    dlg.message("Save this Record?", mb::OK);
    f.cmdSaveRecord.Press();
    EXPECT_EQ(current(f, "EmployerNo"), "11");
}

TEST_F(EmployerScreenTest, EditStoresTheChangeWithoutDrawingANumber) {
    setCounter(5);
    auto& f = openWithOne();
    f.cmdEditRecord.Press();
    test::settleEvents();
    EXPECT_TRUE(f.editingFlag());
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_TRUE(f.mskEmployerName1.hasScreenFocus());
    f.mskCity.setText("NEW HAVEN");
    dlg.message("Save this Record?", mb::OK);
    f.cmdSaveRecord.Press();
    EXPECT_EQ(counter(), 5);
    // Only the city was changed, so the old name in the same row shows that the edit rewrote the
    // existing employer 7 and left its other data alone.
    EXPECT_EQ(countOf("Employers", "EmployerNo = 7 AND City = 'NEW HAVEN' AND EmployerName1 = 'ACME TOOLS'"), 1);
    EXPECT_EQ(f.state(), RecordState::Browse);
}

TEST_F(EmployerScreenTest, SaveChecksTheRequiredFieldsInOrder) {
    // Title and icon have defaults because five of the six cases share them; only the tax id type
    // gives its own.
    const struct {
        const char* blank;
        const char* message;
        const char* title = "Employer Data Error";
        int icon = 0;
    } cases[] = {
        {"mskAddress", "Street Address cannot be blank!"},
        {"mskPyr_Taxid", "Please enter the Employer's TaxID Number"},
        // A type never entered: the field's own message.
        {"mskIdType", "Employer's Tax Id Type must be 1 = EIN or 2 = SSN", "TaxId Type Error", mb::Exclamation},
        {"mskCity", "Please enter the name of the Employer's city."},
        {"mskState", "Please enter the Employer's STate code. For example: CT"},
        {"mskEmployerZip", "Please enter the Employer's Zip code."},
    };
    setCounter(20);
    auto& f = openWithOne();
    f.cmdAddRecord.Press();
    for (const auto& c : cases) {
        // Each round refills the required fields and then blanks one, so the message can only come
        // from that field. All six rounds work on the same pending row, since a refused Save
        // leaves the screen in the edit state.
        fillRequired(f);
        f.mskEmployerName1.setText("KEEP ME");
        auto* field = dynamic_cast<ui::MaskedEdit*>(f.control(c.blank));
        // Spaces instead of an empty text: Save must treat them as blank too.
        field->setText("   ");
        dlg.message(c.message, mb::OK, c.title);
        f.cmdSaveRecord.Press();
        test::settleEvents();
        EXPECT_TRUE(dlg.done()) << c.blank << ": one message only";
        EXPECT_EQ(dlg.lastMessage.icon(), c.icon) << c.blank;
        EXPECT_EQ(f.state(), RecordState::Edit) << c.blank;
        EXPECT_TRUE(field->hasScreenFocus()) << c.blank;
        EXPECT_EQ(f.mskEmployerName1.ClipText(), "KEEP ME") << c.blank;
    }
    EXPECT_EQ(counter(), 20) << "no number is drawn while the checks refuse the row";

    // A foreign address needs no state or ZIP code, and the name may be blank.
    fillRequired(f);
    f.mskCountry.setText("N");
    f.mskState.setText("");
    f.mskEmployerZip.setText("");
    f.mskEmployerName1.setText("");
    dlg.message("Save this Record?", mb::OK);
    f.cmdSaveRecord.Press();
    // The row takes 20, the value set at the start, since the six refused saves drew nothing. The
    // number is thus drawn after the field checks and not when Add is pressed.
    EXPECT_EQ(countOf("Employers", "EmployerNo = 20 AND Country = 'N' AND State = '' AND EmployerName1 = ''"), 1);
}

TEST_F(EmployerScreenTest, SaveKeepsExactlyOneW3KindOfEmployer) {
    auto& f = openWithOne();
    f.cmdEditRecord.Press();
    // Check7 is the only box ticked in this row, so clearing it leaves none. The message speaks of
    // checking only one box but is raised for no box at all.
    f.Check7.setValue(0);
    dlg.message("Please check only one box", mb::OK, "Type of Employer Check Box Error");
    f.cmdSaveRecord.Press();
    test::settleEvents();
    EXPECT_EQ(dlg.lastMessage.icon(), mb::Critical);
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_TRUE(f.Check3.hasScreenFocus());

    // Two ticked boxes raise no message of their own. Check5 comes before Check7 in the order of
    // kinds, so Save keeps it and clears the other, as keepFirstW3Kind does with {false, false,
    // true, false, true}.
    f.Check5.setValue(1);
    f.Check7.setValue(1);
    dlg.message("Save this Record?", mb::OK);
    f.cmdSaveRecord.Press();
    EXPECT_EQ(f.Check5.Value(), 1);
    EXPECT_EQ(f.Check7.Value(), 0);
    EXPECT_EQ(countOf("Employers", "W3_501c_STLocal = 1 AND W3_NoneApply = 0 AND W3_501c_non_govt = 0 AND "
                                   "W3_Non_501c_STLocal = 0 AND W3_FedGovt = 0"),
              1);
}

TEST_F(EmployerScreenTest, ADuplicateTaxIdAndKindIsRefusedButAnotherKindIsTaken) {
    setCounter(8);
    auto& f = openWithOne();  // 1 / 123456789 / R
    f.cmdAddRecord.Press();
    fillRequired(f, "123456789");
    expectSavedAsDuplicateRefused(f, f.cmdSaveRecord);
    EXPECT_EQ(countOf("Employers"), 1);
    // A duplicate ends the edit: the browse commands are back and the next attempt has to start
    // with Add again. Other store failures, as in the next test, leave the edit open.
    EXPECT_TRUE(f.cmdClose.hasScreenFocus());
    for (QWidget* w : {(QWidget*)&f.cmdAddRecord, (QWidget*)&f.cmdEditRecord, (QWidget*)&f.cmdZoom, (QWidget*)&f.cmdClose,
                       (QWidget*)&f.cmdFind, (QWidget*)&f.datEmployers})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(counter(), 9) << "the number drawn for the refused row stays unused";

    f.cmdAddRecord.Press();
    fillRequired(f, "123456789");
    // The tax id is the same as that of ACME TOOLS, but kind F in place of R makes the combination
    // a new one. The row gets 9 because 8 went to the refused one.
    f.mskTypePayer.setText("F");
    dlg.message("Save this Record?", mb::OK);
    f.cmdSaveRecord.Press();
    EXPECT_EQ(countOf("Employers", "Pyr_Taxid = '123456789'"), 2);
    EXPECT_EQ(current(f, "EmployerNo"), "9");
}

TEST_F(EmployerScreenTest, AFailedStoreIsShownAndKeepsThePendingRow) {
    auto& f = openWithOne();
    f.cmdAddRecord.Press();
    fillRequired(f);
    f.mskEmployerName1.setText("KEEP ME");
    f.mskCity.setText("NOWHERE");
    // Messages are answered in the order they are queued: first the question, then the error. A
    // part of the text is enough for a match, which is why only its fixed beginning is given here.
    dlg.message("Save this Record?", mb::OK).message("Error = ", mb::OK, "Save Record Error");
    f.cmdSaveRecord.Press();
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_TRUE(f.cmdSaveRecord.isEnabled());
    EXPECT_EQ(f.mskEmployerName1.ClipText(), "KEEP ME");
    f.mskCity.setText("SOMEWHERE");
    dlg.message("Save this Record?", mb::OK);
    f.cmdSaveRecord.Press();
    EXPECT_EQ(countOf("Employers", "EmployerName1 = 'KEEP ME' AND City = 'SOMEWHERE'"), 1);
}

TEST_F(EmployerScreenTest, ARowHeldByAnotherUserIsReportedAndTheEditCanBeSavedLater) {
    auto& f = openWithOne();
    auto other = db::DBEngine::OpenDatabase(zevudu());
    auto held = other->OpenRecordset("Employers");
    held->MoveFirst();
    // Edit on the second connection locks the row until CancelUpdate or Update. Error 3260,
    // expected below, is the engine's report of a locked record.
    held->Edit();

    // Pressing Edit raises no message although the row is already held. The conflict shows up only
    // when Save tries to write.
    f.cmdEditRecord.Press();
    f.mskCity.setText("NEW HAVEN");
    dlg.message("Save this Record?", mb::OK).message("Error = 3260", mb::OK, "Save Record Error");
    f.cmdSaveRecord.Press();
    EXPECT_EQ(f.state(), RecordState::Edit) << "the edit stays pending";
    EXPECT_EQ(f.mskCity.ClipText(), "NEW HAVEN");

    held->CancelUpdate();
    dlg.message("Save this Record?", mb::OK);
    f.cmdSaveRecord.Press();
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(countOf("Employers", "City = 'NEW HAVEN'"), 1);

    // Takes the lock again to try Delete. Both questions are still asked, as the lock is noticed
    // only at the deletion itself. Unlike the failed Save, this leaves the screen in the browse
    // state.
    held->Edit();
    dlg.message("Are you sure", mb::Yes).message("Please reconfirm", mb::Yes).message("Error = 3260", mb::OK, "Delete Record");
    f.cmdDeleteRecord.Press();
    held->CancelUpdate();
    EXPECT_EQ(countOf("Employers"), 1);
    EXPECT_EQ(f.state(), RecordState::Browse);
}

// ---------------------------------------------------------------------------
// The coded fields

TEST_F(EmployerScreenTest, TaxIdTypeTakesOnlyOneOrTwo) {
    auto& f = openWithOne();
    f.cmdEditRecord.Press();
    f.mskIdType.SetFocus();
    test::settleEvents();
    const QString msg = "Employer's Tax Id Type must be 1 = EIN or 2 = SSN";
    dlg.message(msg, mb::OK, "TaxId Type Error");
    // A wrong key is not just ignored: the message appears and the field ends up empty with the
    // focus still in it.
    QTest::keyClick(&f.mskIdType, Qt::Key_3);
    EXPECT_EQ(dlg.lastMessage.icon(), mb::Exclamation);
    EXPECT_TRUE(f.mskIdType.isEmpty());
    EXPECT_TRUE(f.mskIdType.hasScreenFocus());

    dlg.message(msg, mb::OK);
    QTest::keyClick(&f.mskIdType, Qt::Key_Return);
    EXPECT_TRUE(f.mskIdType.hasScreenFocus()) << "Enter on an empty type stays";

    QTest::keyClick(&f.mskIdType, Qt::Key_2);
    EXPECT_EQ(f.mskIdType.ClipText(), "2");
    dlg.message(msg, mb::OK);
    QTest::keyClick(&f.mskIdType, Qt::Key_Backspace);
    EXPECT_TRUE(f.mskIdType.isEmpty()) << "Backspace is refused too, and empties the field";

    // Leaving it empty brings the focus back, with one message only, even
    // when the focus went to the other coded field.
    dlg.message(msg, mb::OK);
    // An empty kind of employer is itself invalid. If taking the focus back ran that field's own
    // check, a second message would appear that is not queued.
    f.mskTypePayer.setText("");
    f.mskTypePayer.SetFocus();
    test::settleEvents();
    EXPECT_TRUE(f.mskIdType.hasScreenFocus());
    EXPECT_EQ(f.mskTypePayer.BackColor(), ui::color::SysWindowBackground);
    EXPECT_EQ(f.mskIdType.BackColor(), ui::color::FocusHighlight);

    QTest::keyClick(&f.mskIdType, Qt::Key_1);
    QTest::keyClick(&f.mskIdType, Qt::Key_Return);
    EXPECT_TRUE(f.mskPyr_Taxid.hasScreenFocus());
    EXPECT_TRUE(dlg.done());
}

TEST_F(EmployerScreenTest, KindOfEmployerTakesTOnlyWhenTheFieldIsLeft) {
    auto& f = openWithOne();
    f.cmdEditRecord.Press();
    f.mskTypePayer.SetFocus();
    // Enter goes by the stricter rule, isKindOfEmployerOnEnter, so T is refused here. The message
    // accordingly leaves T out of its list, while the one raised on leaving the field names it.
    f.mskTypePayer.setText("T");
    dlg.message("Valid codes: R = 941/941E, F = 944, M = Military, A = Agricultural, X = CT-1, H = 942, Q = Medi. Gov`t "
                "Emp. Please Re-enter. ",
                mb::OK, "Kind of Employer Error");
    QTest::keyClick(&f.mskTypePayer, Qt::Key_Return);
    EXPECT_EQ(dlg.lastMessage.icon(), mb::Exclamation);
    EXPECT_TRUE(f.mskTypePayer.isEmpty());
    EXPECT_TRUE(f.mskTypePayer.hasScreenFocus());

    QTest::keyClicks(&f.mskTypePayer, "h");
    EXPECT_EQ(f.mskTypePayer.ClipText(), "H");
    QTest::keyClick(&f.mskTypePayer, Qt::Key_Return);
    EXPECT_TRUE(f.mskCountry.hasScreenFocus());

    // Left with T (here by a click on the City field), it is taken and
    // the focus goes on to US Address.
    f.mskTypePayer.SetFocus();
    f.mskTypePayer.setText("T");
    // Leaving a valid code sends the focus to US Address whatever field was clicked, so the click
    // on City does not hold. With an invalid code, further down, the focus does stay in City.
    f.mskCity.SetFocus();
    test::settleEvents();
    EXPECT_TRUE(f.mskCountry.hasScreenFocus());
    dlg.message("Save this Record?", mb::OK);
    f.cmdSaveRecord.Press();
    EXPECT_EQ(countOf("Employers", "TypePayer = 'T'"), 1);

    // Left with another letter, it is emptied and the focus stays where it went.
    f.cmdEditRecord.Press();
    f.mskTypePayer.SetFocus();
    f.mskTypePayer.setText("Z");
    dlg.message("Valid codes are R = 941/941E, F = 944,  M = Military,  A = Agricultural,  X = CT-1,  H = 942, T = 3rd "
                "Party Sick Pay or  Q = Medicare Gov`t Emp. Please re-enter.",
                mb::OK, "Kind of Employer Error");
    f.mskCity.SetFocus();
    test::settleEvents();
    EXPECT_TRUE(f.mskTypePayer.isEmpty());
    EXPECT_TRUE(f.mskCity.hasScreenFocus());
    EXPECT_TRUE(dlg.done());
}

TEST_F(EmployerScreenTest, EnterWalksTheChainAndGoesToSaveOnlyWhileEditing) {
    auto& f = openWithOne();
    // A sample of the chain, taken before Edit is pressed: Enter moves between the fields in the
    // browse state too. Only the step from the last field to Save depends on the state.
    const std::pair<ui::Control*, ui::Control*> steps[] = {
        {&f.mskEstabNo, &f.Check3}, {&f.Check7, &f.mskContactName}, {&f.mskTitleOfSigner, &f.Check1},
        {&f.Check1, &f.Check2},     {&f.mskState, &f.mskEmployerZip}};
    for (const auto& [from, to] : steps) {
        from->SetFocus();
        QTest::keyClick(from->widget(), Qt::Key_Return);
        EXPECT_TRUE(to->hasScreenFocus()) << from->name().toStdString();
    }
    f.Check2.SetFocus();
    QTest::keyClick(&f.Check2, Qt::Key_Return);
    EXPECT_TRUE(f.Check2.hasScreenFocus()) << "in the browse state Enter in the last field does nothing";

    f.cmdEditRecord.Press();
    // Pressing Edit moved the focus to the name, so it has to be put back into the last field
    // before Enter is tried again.
    f.Check2.SetFocus();
    QTest::keyClick(&f.Check2, Qt::Key_Return);
    EXPECT_TRUE(f.cmdSaveRecord.hasScreenFocus());
}

// ---------------------------------------------------------------------------
// Delete

TEST_F(EmployerScreenTest, DeleteAsksTwiceAndTakesTheEmployersEmployeesAndW2sWithIt) {
    // Employer 1 has two employees with a W-2 each, employer 2 has one of both, and employer 3 has
    // none. After employer 1 is deleted, exactly one employee and one W-2 must remain.
    addEmployer({1, "ALPHA"});
    addEmployer({2, "BRAVO", "1", "222222222"});
    addEmployer({3, "CHARLIE", "1", "333333333"});
    addEmployee(10, 1, "SMITH");
    addEmployee(11, 1, "JONES");
    addEmployee(20, 2, "BROWN");
    addW2(10, 1);
    addW2(11, 1);
    addW2(20, 2);
    auto& f = open();
    const QString first = "Are you sure that you want to delete this Employer along with any Employees and W-2 Dollar records?";
    const QString second = "Please reconfirm. Are you ABSOLUTELY SURE that you want to delete this Employer along with "
                           "any Employees and W-2 Dollar records?";

    dlg.message(first, mb::No, "Delete Record");
    f.cmdDeleteRecord.Press();
    EXPECT_EQ(dlg.lastMessage.buttons(), mb::YesNo);
    EXPECT_EQ(dlg.lastMessage.icon(), mb::Critical);
    // Buttons are counted from 0, so in a Yes/No box 1 means No.
    EXPECT_EQ(dlg.lastMessage.defaultButton(), 1) << "No is the default";
    dlg.message(first, mb::Yes).message(second, mb::No, "Delete Record");
    f.cmdDeleteRecord.Press();
    EXPECT_EQ(dlg.lastMessage.defaultButton(), 1);
    EXPECT_EQ(countOf("Employers"), 3);

    dlg.message(first, mb::Yes).message(second, mb::Yes);
    f.cmdDeleteRecord.Press();
    EXPECT_EQ(countOf("Employers", "EmployerNo = 1"), 0);
    EXPECT_EQ(countOf("Employees", "EmployerNo = 1"), 0);
    EXPECT_EQ(countOf("W2Dollars", "EmployerNo = 1"), 0);
    EXPECT_EQ(countOf("Employees"), 1) << "the other employers' employees stay";
    EXPECT_EQ(countOf("W2Dollars"), 1);
    EXPECT_EQ(current(f, "EmployerNo"), "2") << "the next employer becomes current";

    // Moves to employer 3, which has no row after it. Its deletion runs past the end, and the
    // screen has to step back to employer 2.
    f.datEmployers.Recordset().MoveLast();
    dlg.message(first, mb::Yes).message(second, mb::Yes);
    f.cmdDeleteRecord.Press();
    EXPECT_EQ(current(f, "EmployerNo"), "2") << "past the end, the last employer becomes current";
    EXPECT_EQ(f.state(), RecordState::Browse);
}

TEST_F(EmployerScreenTest, DeletingTheOnlyEmployerLeavesTheEmptyState) {
    auto& f = openWithOne();
    dlg.message("Are you sure", mb::Yes)
        .message("Please reconfirm", mb::Yes)
        .message("There are no more Employers. Select Add or Close.", mb::OK, "Delete Record");
    f.cmdDeleteRecord.Press();
    EXPECT_EQ(countOf("Employers"), 0);
    EXPECT_EQ(f.state(), RecordState::Empty);
    for (QWidget* w : {(QWidget*)&f.cmdZoom, (QWidget*)&f.cmdFind, (QWidget*)&f.cmdPrint, (QWidget*)&f.cmdPrintW2,
                       (QWidget*)&f.cmdEditRecord, (QWidget*)&f.cmdDeleteRecord})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString() << " needs a current employer";
    EXPECT_TRUE(f.cmdAddRecord.isEnabled());
    EXPECT_TRUE(f.cmdClose.isEnabled());
}

// Another user deleted the only employer first: the delete fails, and the
// screen, left without an employer, takes the empty state all the same.
TEST_F(EmployerScreenTest, TheOnlyEmployerDeletedElsewhereFirstLeavesTheEmptyState) {
    auto& f = openWithOne();
    // Deletes the row behind the back of the open form, whose record set still stands on it. The
    // screen's own deletion then fails with 3167, the engine's error for a record that is already
    // deleted.
    exec("DELETE FROM Employers WHERE EmployerNo = 7");
    dlg.message("Are you sure", mb::Yes).message("Please reconfirm", mb::Yes).message("3167", mb::OK);
    f.cmdDeleteRecord.Press();
    EXPECT_EQ(f.state(), RecordState::Empty);
    EXPECT_FALSE(f.cmdEditRecord.isEnabled());
    EXPECT_FALSE(f.cmdDeleteRecord.isEnabled());
    EXPECT_TRUE(f.cmdAddRecord.isEnabled());
    EXPECT_TRUE(f.cmdClose.isEnabled());
}

// ---------------------------------------------------------------------------
// Zoom

TEST_F(EmployerScreenTest, ZoomShowsOnlyTheCurrentEmployersEmployeesInNameOrder) {
    addEmployer({1, "ALPHA"});
    addEmployer({2, "BRAVO", "1", "222222222"});
    // The numbers are chosen so that name order differs from number order: ADAMS BOB is 13, ADAMS
    // ZOE 12 and YOUNG 10. Employee 11 belongs to the other employer and must not appear.
    addEmployee(10, 2, "YOUNG");
    addEmployee(11, 1, "OTHER");
    addEmployee(12, 2, "ADAMS", "ZOE");
    addEmployee(13, 2, "ADAMS", "BOB");
    auto& f = open();
    f.datEmployers.Recordset().MoveLast();
    f.cmdZoom.Press();
    auto* e = ui::Forms::find<test::ZoomStandIn>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_FALSE(f.isVisible()) << "the employer screen is hidden, still loaded";
    EXPECT_TRUE(f.isLoaded());
    auto& rs = e->records().Recordset();
    QStringList order;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) order << rs.value("EmployeeNo").toString();
    EXPECT_EQ(order, QStringList({"13", "12", "10"}));
}

TEST_F(EmployerScreenTest, ZoomOnAnEmployerWithoutEmployeesAsksFirst) {
    auto& f = openWithOne();
    const QString question = "ACME TOOLS has no employees yet. Do you want to enter one now?";
    dlg.message(question, mb::No, "Employee Form");
    f.cmdZoom.Press();
    EXPECT_EQ(dlg.lastMessage.icon(), mb::Information);
    EXPECT_EQ(dlg.lastMessage.defaultButton(), 1);
    // Pending events are run first, so that an unload still waiting in the queue is finished
    // before the screen is looked for.
    test::settleEvents();
    EXPECT_EQ(ui::Forms::find<test::ZoomStandIn>(), nullptr) << "No unloads the employee screen";
    EXPECT_TRUE(f.isVisible());

    dlg.message(question, mb::Yes);
    f.cmdZoom.Press();
    auto* e = ui::Forms::find<test::ZoomStandIn>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    for (const char* w : {"cmdZoom", "cmdDeleteRecord", "cmdEditRecord", "cmdFind", "cmdPrintEmployees", "cmdSaveRecord",
                          "datEmployees", "mskLastName", "MaskEdBox1", "Check1"})
        EXPECT_FALSE(e->control(w).isEnabled()) << w;
    EXPECT_TRUE(e->control("cmdAddNew").isEnabled());
    EXPECT_TRUE(e->control("cmdClose").isEnabled());
    EXPECT_TRUE(e->command("cmdAddNew").hasScreenFocus());
}

// ---------------------------------------------------------------------------
// The W-2 print-run setup

TEST_F(EmployerScreenTest, PrintFormW2GivesThePrintScreenTheEmployersEmployeesAndW2s) {
    addEmployer({1, "ALPHA"});
    addEmployer({2, "BRAVO", "1", "222222222"});
    addEmployee(10, 1, "WHITE");
    addEmployee(11, 1, "BLACK", "TOM");
    addEmployee(12, 1, "BLACK", "AMY");
    addEmployee(20, 2, "AARON");
    // Employer 1 gets four W-2 rows for three employees, as WHITE has two. The count of 4 in the
    // message is therefore one of W-2s, and the fifth row, for employer 2, is left out.
    addW2(11, 1);
    addW2(12, 1);
    addW2(10, 1);
    addW2(10, 1);
    addW2(20, 2);
    auto& f = open();
    dlg.message("This Employer has 4 W-2(s) to be printed.", mb::OK, "Print Form W-2");
    f.cmdPrintW2.Press();
    EXPECT_EQ(dlg.lastMessage.icon(), 0);
    auto* p = ui::Forms::find<StubPrintAllW2>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(f.isVisible()) << "the employer screen stays visible";
    EXPECT_EQ(p->Data1.Recordset().value("EmployeeNo").toLong(), 12) << "first by last name, then first name";
    EXPECT_EQ(p->Data1.Recordset().RecordCount(), 3);
    auto& w2 = p->Data2.Recordset();
    // Counting the rows must not leave the record set at its end: the print screen finds it on the
    // first row.
    EXPECT_EQ(w2.AbsolutePosition(), 0);
    QStringList order;
    for (w2.MoveFirst(); !w2.Eof(); w2.MoveNext()) order << w2.value("EmployeeNo").toString();
    // The W-2s come by employee number, whereas the employees come by name and start with 12. Code
    // that reads both record sets cannot count on them running in step.
    EXPECT_EQ(order, QStringList({"10", "10", "11", "12"}));

    // Again, for another employer, with the print screen still open.
    f.datEmployers.Recordset().MoveLast();
    dlg.message("This Employer has 1 W-2(s) to be printed.", mb::OK);
    f.cmdPrintW2.Press();
    // The same object as before: an open print screen is given new records instead of being loaded
    // a second time.
    EXPECT_EQ(ui::Forms::find<StubPrintAllW2>(), p);
    EXPECT_EQ(p->Data1.Recordset().RecordCount(), 1);
    EXPECT_EQ(p->Data2.Recordset().value("EmployeeNo").toLong(), 20);
}

TEST_F(EmployerScreenTest, PrintFormW2WithNothingToPrintClosesThePrintScreenAgain) {
    addEmployer({1, "NO STAFF"});
    addEmployer({2, "NO W2S", "1", "222222222"});
    addEmployee(20, 2, "AARON");
    auto& f = open();
    const QString none = "There are no W-2 records to be printed for this employer at this time. Employee dollar amounts "
                         "have not yet been entered.";
    // The first round is an employer without employees, the second, reached by MoveNext, one whose
    // employee has no W-2. Both must give the same message and unload the print screen.
    for (int i = 0; i < 2; ++i) {
        dlg.message(none, mb::OK, "Print Form W-2");
        f.cmdPrintW2.Press();
        EXPECT_EQ(dlg.lastMessage.icon(), mb::Exclamation);
        test::settleEvents();
        EXPECT_EQ(ui::Forms::find<StubPrintAllW2>(), nullptr);
        f.datEmployers.Recordset().MoveNext();
    }
}

// ---------------------------------------------------------------------------
// Print List, Close and the screens below

TEST_F(EmployerScreenTest, PrintListKeepsCloseOffUntilASaveReturnsToBrowse) {
    auto& f = openWithOne();
    f.cmdPrint.Press();
    ASSERT_NE(ui::Forms::findByName("frmPrintLists"), nullptr);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.cmdClose.isEnabled());
    f.cmdFind.SetFocus();
    // An empty answer finds nothing to search for, so this shows that going through Find does not
    // turn Close back on.
    dlg.input("Enter up to 10", "");
    f.cmdFind.Press();
    EXPECT_FALSE(f.cmdClose.isEnabled()) << "Find changes no button";
    f.cmdEditRecord.Press();
    // Even a cancelled Save will do: what turns Close on again is the return to the browse state,
    // not the storing of a row.
    dlg.message("Save this Record?", mb::Cancel);
    f.cmdSaveRecord.Press();
    EXPECT_TRUE(f.cmdClose.isEnabled());
}

TEST_F(EmployerScreenTest, CloseUnloadsTheScreensBelowAndShowsTheMainMenu) {
    cwd.write("FormColorW2.txt", " 8421376\r\n");
    addEmployer({1, "ALPHA"});
    addEmployee(10, 1, "WHITE");
    auto& f = open();
    f.cmdZoom.Press();
    ASSERT_NE(ui::Forms::find<test::ZoomStandIn>(), nullptr);
    // Zoom hid the employer screen, so it is shown again before its Close button is pressed.
    f.Show();
    f.cmdClose.Press();
    test::settleEvents();
    EXPECT_EQ(ui::Forms::findByName("frmEmployersDE"), nullptr);
    EXPECT_EQ(ui::Forms::find<test::ZoomStandIn>(), nullptr);
    auto* menu = ui::Forms::find<shell::frmW2MainScreen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(EmployerScreenTest, UnloadedFromElsewhereItBringsNoScreenBack) {
    auto& f = openWithOne();
    f.cmdZoom.SetFocus();
    dlg.message("has no employees yet", mb::Yes);
    f.cmdZoom.Press();
    ASSERT_NE(ui::Forms::find<test::ZoomStandIn>(), nullptr);
    // Closing by the button brings up the main menu, as the test before shows. When the forms are
    // unloaded from outside, a screen shown by an unload handler would still be in the list
    // afterwards, so the list must be empty.
    ui::Forms::unloadAll();
    test::settleEvents();
    EXPECT_TRUE(ui::Forms::all().empty());
}

TEST_F(EmployerScreenTest, AClickOnTheBackgroundUnloadsTheEmployeeScreen) {
    addEmployer({1, "ALPHA"});
    addEmployee(10, 1, "WHITE");
    auto& f = open();
    f.cmdZoom.Press();
    f.Show();
    QTest::mouseClick(&f.lblEmployerName, Qt::LeftButton);
    EXPECT_NE(ui::Forms::find<test::ZoomStandIn>(), nullptr) << "a click on a label is not on the background";
    // Between the two columns of fields: the panel that holds them.
    const int y = f.mskEmployerName1.mapTo(&f, QPoint(0, f.mskEmployerName1.height() / 2)).y();
    // Halfway between the right edge of the name field and the left edge of the contact label.
    // With edges at 300 and 340, for example, the click would land at 320.
    const int x = (f.mskEmployerName1.mapTo(&f, QPoint(f.mskEmployerName1.width(), 0)).x() +
                   f.lblContactName.mapTo(&f, QPoint(0, 0)).x()) / 2;
    QWidget* panel = f.childAt(x, y);
    ASSERT_NE(panel, nullptr);
    // Makes sure that the widget found at this point is not one of the form's controls. Otherwise
    // the click would test the same thing as the click on the label.
    ASSERT_EQ(ui::Control::of(panel), nullptr);
    // mouseClick takes a position relative to the widget it is sent to, so the point is converted
    // back from form to panel coordinates.
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->mapFrom(&f, QPoint(x, y)));
    test::settleEvents();
    EXPECT_EQ(ui::Forms::find<test::ZoomStandIn>(), nullptr);
}

}  // namespace
