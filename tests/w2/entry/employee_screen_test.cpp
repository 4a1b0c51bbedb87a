#include "platform/core/Paths.h"
#include "platform/db/Database.h"
#include "support/CurrentFolder.h"
#include "support/EntryFields.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "w2/entry/EmployeeRules.h"
#include "w2/entry/EmployerRules.h"
#include "w2/entry/EmployeeScreen.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace tw;
using namespace tw::w2;
using shell::RecordState;
namespace mb = tw::ui::mb;

namespace {

// ---- Rules without a window ----

TEST(EmployeeRules, TheHeaderPunctuatesTheTaxIdByItsType) {
    struct Case {
        const char *idType, *taxId, *shown;
    } cases[] = {
        {"1", "123456789", "12-3456789"},
        {"2", "123456789", "123-45-6789"},
        {"", "123456789", "123-45-6789"},
        {"1", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(employeeHeaderTaxId(c.idType, c.taxId), c.shown) << c.idType << c.taxId;
}

TEST(EmployeeRules, AnSsnWithoutDigitsIsBlank) {
    EXPECT_TRUE(isBlankEmployeeSsn(""));
    EXPECT_TRUE(isBlankEmployeeSsn("   -  -    "));
    EXPECT_FALSE(isBlankEmployeeSsn("1"));
    EXPECT_FALSE(isBlankEmployeeSsn("123456789"));
}

TEST(EmployeeRules, AnSsnIsWholeWithExactlyNineDigits) {
    for (const char* whole : {"123456789", "000000000"}) EXPECT_TRUE(isNineDigitEmployeeSsn(whole)) << whole;
    for (const char* part : {"", "12345678", "1234567890", "12 456789", "12345678 ", "123-45-6789"})
        EXPECT_FALSE(isNineDigitEmployeeSsn(part)) << part;
}

TEST(EmployeeRules, StateLineATakesTheEmployersStateOnlyWithAStateId) {
    struct Case {
        const char *state, *stateId, *lineState, *lineId;
    } cases[] = {
        {"CT", "CT-555", "CT", "CT-555"},
        {"NY", "   ", "", ""},
        {"", "77-1", "", "77-1"},
        {"NJ", " 12 ", "NJ", " 12 "},
    };
    for (const Case& c : cases) {
        const EmployeeStateLine d = newEmployeeStateLine(c.state, c.stateId);
        EXPECT_EQ(d.state, c.lineState) << c.stateId;
        EXPECT_EQ(d.stateId, c.lineId) << c.stateId;
    }
}

// ---- Stand-ins for the neighbouring screens ----

// The employer screen as this screen sees it: a data source over Employers
// whose current row is the current employer.
class EmployerStandIn : public ui::Form, public CurrentEmployer {
public:
    EmployerStandIn() : ui::Form(QStringLiteral("frmEmployersDE")) {}
    void Form_Load() override {
        datEmployers.setDatabaseName(Paths::inProgramFolder("zevudu.mdb"));
        datEmployers.setRecordSource("Employers");
        datEmployers.Refresh();
    }
    void goTo(int employerNo) { datEmployers.Recordset().FindFirst("EmployerNo = ?", {Value(employerNo)}); }
    ui::DataControl& rowSource() override { return datEmployers; }
    ui::DataControl datEmployers{this, "datEmployers"};
};

// The W-2 amount screen with the members the employee screen's Zoom sets, in
// the states the W-2 amount screen takes.
class W2AmountStandIn : public ui::Form, public shell::ZoomTarget {
public:
    W2AmountStandIn() : ui::Form(QStringLiteral("frmW2DollarsDE")) {
        int y = 10;
        for (QWidget* w : std::initializer_list<QWidget*>{&datW2Dollars, &cmdAddNew, &cmdEditRecord, &cmdDeleteRecord,
                                                          &cmdPrint, &cmdSaveRecord, &cmdClose, &amtFedWages, &Check1,
                                                          &mskStateCode1}) {
            w->setGeometry(10, y, 200, 24);
            y += 28;
        }
    }
    void Form_Load() override {
        datW2Dollars.setDatabaseName(Paths::inProgramFolder("zevudu.mdb"));
        datW2Dollars.setRecordSource("W2DOLLARS");
    }
    ui::DataControl& zoomRecords() override { return datW2Dollars; }
    void zoomedWithRecords() override {
        focus(cmdClose);
        cmdSaveRecord.setEnabled(false);
    }
    void zoomedWithoutRecords() override {
        datW2Dollars.setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{&cmdEditRecord, &cmdDeleteRecord, &cmdPrint, &cmdSaveRecord,
                                                          &amtFedWages, &Check1, &mskStateCode1})
            w->setEnabled(false);
        cmdAddNew.setEnabled(true);
        cmdClose.setEnabled(true);
        focus(cmdAddNew);
    }
    static void focus(ui::Control& c) {
        try {
            c.SetFocus();
        } catch (const VbError&) {
        }
    }
    ui::DataControl datW2Dollars{this, "datW2Dollars"};
    ui::CommandButton cmdAddNew{this, "cmdAddNew", "&Add"};
    ui::CommandButton cmdEditRecord{this, "cmdEditRecord", "&Edit"};
    ui::CommandButton cmdDeleteRecord{this, "cmdDeleteRecord", "&Delete"};
    ui::CommandButton cmdPrint{this, "cmdPrint", "&Print"};
    ui::CommandButton cmdSaveRecord{this, "cmdSaveRecord", "&Save"};
    ui::CommandButton cmdClose{this, "cmdClose", "&Close"};
    ui::CurrencyEdit amtFedWages{this, "amtFedWages"};
    ui::CheckBox Check1{this, "Check1", "Sec. 457"};
    ui::MaskedEdit mskStateCode1{this, "mskStateCode1"};
};

class EmployeeScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile schema(":/schema/zevudu.sql");
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        db::createDatabaseFromSchema(folder.file("zevudu.mdb"), QString::fromUtf8(schema.readAll()));
        QFile counters(":/schema/db1099_ID.sql");
        ASSERT_TRUE(counters.open(QIODevice::ReadOnly));
        db::createDatabaseFromSchema(folder.file("db1099_ID.mdb"), QString::fromUtf8(counters.readAll()));
        counterDb()->Execute("UPDATE Employees_ID SET NextCounter = 100");

        auto d = w2Db();
        const char* sql[] = {
            "INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, State, StateId)"
            " VALUES (1, 'ACME CORP', '1', '123456789', 'R', 'Y', 'CT', 'CT-555')",
            "INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, State, StateId)"
            " VALUES (2, 'BLANK ID CO', '2', '987654321', 'R', 'Y', 'NY', '   ')",
            "INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, State, StateId)"
            " VALUES (3, 'NO STATE INC', '1', '111111111', 'R', 'Y', '', '77-1')",
            "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, MiddleName, LastName, SSN, USAddress, State, ZipCode)"
            " VALUES (10, 1, 'JOHN', 'Q', 'SMITH', '111223333', 1, 'CT', '06101')",
            "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN, USAddress, ForeignState,"
            " ForeignCountryCode) VALUES (11, 1, 'ANNA', 'JONES', '222334444', 0, 'ONTARIO', 'CA')",
            "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, Suffix, SSN)"
            " VALUES (12, 1, 'BOB', 'SMITHERS', 'JR', '333445555')",
            "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName) VALUES (13, 1, 'CAROL', 'ADAMS')",
            "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN)"
            " VALUES (14, 1, 'GEORGE', 'WASHINGTONIAN', '555667777')",
            "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN) VALUES (20, 3, 'DAN', 'OTHER', '444556666')",
            "INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages) VALUES (1, 10, 1000)",
            "INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages) VALUES (1, 10, 2000)",
            "INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages) VALUES (1, 12, 3000)",
        };
        for (const char* s : sql) d->Execute(s);
        registerEmployeeScreen();
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        test::settleEvents();
    }

    std::unique_ptr<db::Database> w2Db() { return db::DBEngine::OpenDatabase(folder.file("zevudu.mdb")); }
    std::unique_ptr<db::Database> counterDb() { return db::DBEngine::OpenDatabase(folder.file("db1099_ID.mdb")); }
    qint64 nextEmployeeNo() { return counterDb()->OpenRecordset("Employees_ID")->value("NextCounter").toLong(); }
    int count(const QString& sql, const std::vector<Value>& params = {}) {
        return int(w2Db()->OpenRecordset(sql, params)->value(0).toLong());
    }
    Value column(qint64 employeeNo, const char* name) {
        auto rs = w2Db()->OpenRecordset("SELECT * FROM Employees WHERE EmployeeNo = ?", {Value(employeeNo)});
        return rs->value(name);
    }

    // What the employer screen's Zoom does: shows this screen over the
    // employer's employees and hides the employer screen.
    frmEmployeesDE& zoom(int employerNo) {
        auto& employer = ui::Forms::get<EmployerStandIn>();
        employer.goTo(employerNo);
        employer.Show();
        auto* f = dynamic_cast<frmEmployeesDE*>(ui::Forms::getByName("frmEmployeesDE"));
        f->Show();
        employer.Hide();
        f->datEmployees.setRecordSource(QStringLiteral("SELECT * FROM [Employees]WHERE EmployerNo = %1 ORDER BY [LastName], "
                                                       "[FirstName], [MiddleName], [Suffix], [SSN]")
                                            .arg(employerNo));
        f->datEmployees.Refresh();
        test::settleEvents();
        return *f;
    }
    // Makes the W-2 amount screen part of the program.
    W2AmountStandIn& withW2Screen() { return ui::Forms::get<W2AmountStandIn>(); }
    QString lastName(frmEmployeesDE& f) { return f.datEmployees.Recordset().value("LastName").toString(); }
    void goToEmployee(frmEmployeesDE& f, int employeeNo) {
        f.datEmployees.Recordset().FindFirst("EmployeeNo = ?", {Value(employeeNo)});
    }
    void save(frmEmployeesDE& f, int answer) {
        dlg.message("Save this Record?", answer, "Save Record");
        f.cmdSaveRecord.Press();
        test::settleEvents();
    }
    static std::vector<QWidget*> browseOnlyCommands(frmEmployeesDE& f) {
        return {&f.cmdAddNew, &f.cmdEditRecord, &f.cmdDeleteRecord, &f.cmdFind, &f.cmdZoom, &f.cmdClose, &f.datEmployees};
    }

    test::TempProgramFolder folder;
    test::TempCurrentFolder cwd;
    test::ScriptedDialogs dlg;
};

TEST_F(EmployeeScreenTest, OpensOnTheEmployersEmployeesInNameOrderUnderItsHeader) {
    withW2Screen();
    auto& f = zoom(1);
    EXPECT_EQ(f.Caption(), "Employees");
    EXPECT_EQ(f.txtEmployerName.Text(), "ACME CORP");
    EXPECT_EQ(f.txtEmployerTaxID.Text(), "12-3456789");
    EXPECT_FALSE(f.txtEmployerName.isEnabled());
    EXPECT_FALSE(f.txtEmployerTaxID.isEnabled());
    EXPECT_EQ(f.datEmployees.Recordset().RecordCount(), 5) << "only this employer's employees";
    EXPECT_EQ(lastName(f), "ADAMS");
    EXPECT_EQ(f.state(), RecordState::Browse);
    for (QWidget* w : browseOnlyCommands(f)) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f.Command1.isEnabled());
    EXPECT_FALSE(f.cmdSaveRecord.isEnabled());
    EXPECT_FALSE(f.VSFlexGrid1.isVisible());
    EXPECT_FALSE(f.txtEmployeeNo.Visible());
    EXPECT_EQ(f.BackColor(), ui::color::DesignColor) << "without a colour setting";
}

TEST_F(EmployeeScreenTest, AddTakesTheEmployersNumberAndStateLineAndSaveTheNextEmployeeNumber) {
    withW2Screen();
    struct Case {
        int employer;
        const char *state, *stateId;
    } cases[] = {{1, "CT", "CT-555"}, {2, "", ""}, {3, "", "77-1"}};
    qint64 key = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.employer);
        auto& f = zoom(c.employer);
        f.cmdAddNew.Press();
        EXPECT_EQ(f.state(), RecordState::Edit);
        EXPECT_FALSE(f.editingFlag());
        EXPECT_EQ(f.txtEmployerNo.Text(), QString::number(c.employer));
        EXPECT_EQ(f.MaskEdBox12.ClipText(), c.state);
        EXPECT_EQ(f.MaskEdBox13.ClipText(), c.stateId);
        EXPECT_EQ(f.Check1.Value(), 1);
        EXPECT_TRUE(f.CSComboBox2.isEnabled());
        EXPECT_FALSE(f.MaskEdBox10.isEnabled());
        EXPECT_TRUE(f.MaskEdBox1.hasScreenFocus());
        EXPECT_EQ(f.MaskEdBox1.BackColor(), ui::color::FocusHighlight);
        for (QWidget* w : browseOnlyCommands(f)) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(f.cmdSaveRecord.isEnabled());
        EXPECT_TRUE(f.Command1.isEnabled()) << "List Records is never disabled";

        QTest::keyClicks(&f.MaskEdBox1, "new");
        QTest::keyClicks(&f.mskLastName, "person");
        save(f, mb::OK);
        EXPECT_EQ(f.state(), RecordState::Browse);
        EXPECT_EQ(f.datEmployees.Recordset().value("EmployeeNo").toLong(), key) << "the new row is current";
        EXPECT_EQ(f.txtEmployeeNo.Text(), QString::number(key));
        EXPECT_TRUE(f.cmdZoom.hasScreenFocus());
        EXPECT_EQ(column(key, "EmployerNo").toLong(), c.employer);
        EXPECT_EQ(column(key, "FirstName").toString(), "NEW");
        EXPECT_EQ(column(key, "LastName").toString(), "PERSON");
        EXPECT_EQ(column(key, "SSN").toString(), "") << "an employee may be stored without an SSN";
        EXPECT_EQ(column(key, "Box16AState").toString(), c.state);
        EXPECT_EQ(column(key, "Box16A_STID").toString(), c.stateId);
        EXPECT_TRUE(column(key, "USAddress").toBool());
        EXPECT_EQ(nextEmployeeNo(), key + 1);
        ++key;
        f.Unload();
        test::settleEvents();
    }
}

// On a 1024 x 768 screen the record-command bar takes two lines: whole rows
// from edge to edge, none holding a button alone.
TEST_F(EmployeeScreenTest, TheCommandBarStandsInWholeRowsOnANarrowScreen) {
    auto& f = zoom(1);
    f.resize(1016, 690);  // the window of a 1024 x 768 screen within its frame
    f.layout()->activate();
    test::settleEvents();
    std::map<int, std::vector<QRect>> lines;
    for (QWidget* w : std::initializer_list<QWidget*>{&f.cmdZoom, &f.datEmployees, &f.Command1, &f.cmdAddNew,
                                                      &f.cmdDeleteRecord, &f.cmdEditRecord, &f.cmdFind,
                                                      &f.cmdPrintEmployees, &f.cmdSaveRecord, &f.cmdClose}) {
        const QRect r(w->mapTo(&f, QPoint(0, 0)), w->size());
        lines[r.top()].push_back(r);
    }
    ASSERT_GT(lines.size(), 1u) << "the bar needs more than one line at this width";
    std::set<int> lefts, rights;
    for (const auto& [top, rects] : lines) {
        EXPECT_GE(rects.size(), 2u) << "a button alone on the line at " << top;
        lefts.insert(rects.front().left());
        rights.insert(rects.back().right());
    }
    EXPECT_EQ(lefts.size(), 1u) << "every line starts at the bar's left edge";
    EXPECT_EQ(rights.size(), 1u) << "every line ends at the bar's right edge";
}

TEST_F(EmployeeScreenTest, CancelledSaveStoresNothingAndLeavesTheNumberUnused) {
    withW2Screen();
    auto& f = zoom(1);
    f.cmdAddNew.Press();
    QTest::keyClicks(&f.mskLastName, "gone");
    save(f, mb::Cancel);
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(f.datEmployees.Recordset().RecordCount(), 5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Employees WHERE LastName = 'GONE'"), 0);
    EXPECT_TRUE(f.cmdZoom.hasScreenFocus());
    EXPECT_EQ(nextEmployeeNo(), 101);

    f.cmdAddNew.Press();
    QTest::keyClicks(&f.mskLastName, "kept");
    save(f, mb::OK);
    EXPECT_EQ(column(101, "LastName").toString(), "KEPT") << "number 100 is never handed out";
}

TEST_F(EmployeeScreenTest, ASecondRowForTheSameEmployeeIsRefusedAsDuplicate) {
    auto& f = zoom(1);
    f.cmdAddNew.Press();
    QTest::keyClicks(&f.mskLastName, "smith");
    QTest::keyClicks(&f.mskSSN, "111223333");
    dlg.message("Save this Record?", mb::OK)
        .message("This employee already exists for the employer. Duplicate records are not allowed.", mb::OK,
                 "Save Record Error");
    f.cmdSaveRecord.Press();
    EXPECT_EQ(dlg.lastMessage.icon(), mb::Exclamation);
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(f.datEmployees.Recordset().editMode(), db::EditMode::None) << "the pending row is discarded";
    EXPECT_EQ(count("SELECT COUNT(*) FROM Employees WHERE EmployerNo = 1"), 5);
    EXPECT_TRUE(f.cmdAddNew.isEnabled());
    EXPECT_TRUE(f.cmdClose.isEnabled());
}

TEST_F(EmployeeScreenTest, AnyOtherSaveErrorIsShownAndTheRowStaysPending) {
    auto& f = zoom(3);
    f.cmdAddNew.Press();
    QTest::keyClicks(&f.mskLastName, "late");
    // Another user removes the employer before the save.
    w2Db()->Execute("DELETE FROM Employers WHERE EmployerNo = 3");
    dlg.message("Save this Record?", mb::OK).message("Error # 3201", mb::OK, "Save Record Error");
    f.cmdSaveRecord.Press();
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_TRUE(f.cmdSaveRecord.isEnabled());
    EXPECT_FALSE(f.cmdClose.isEnabled());
    EXPECT_EQ(f.mskLastName.ClipText(), "LATE") << "nothing typed is lost";

    w2Db()->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid) VALUES (3, 'BACK', '1', '1')");
    save(f, mb::OK);
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Employees WHERE LastName = 'LATE' AND EmployerNo = 3"), 1);
}

TEST_F(EmployeeScreenTest, ABlankSsnIsCautionedOnceWhenTheFieldIsLeft) {
    auto& f = zoom(1);
    struct Case {
        const char* digits;
        bool byEnter;
        bool caution;
    } cases[] = {{"", true, true}, {"", false, true}, {"123456789", true, false}, {"123456789", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.digits) + (c.byEnter ? " Enter" : " elsewhere"));
        f.cmdAddNew.Press();
        QTest::keyClicks(&f.mskSSN, c.digits);
        f.mskSSN.SetFocus();
        test::settleEvents();
        dlg.shown.clear();
        if (c.caution) dlg.message("CAUTION: The Employee's Social Security Number is blank.", mb::OK, "Missing SSN");
        if (c.byEnter) {
            QTest::keyClick(&f.mskSSN, Qt::Key_Return);
            EXPECT_TRUE(f.Check1.hasScreenFocus()) << "the caution never keeps the focus";
        } else {
            f.MaskEdBox18.SetFocus();
        }
        test::settleEvents();
        EXPECT_TRUE(dlg.done());
        EXPECT_EQ(dlg.shown.filter("Missing SSN").size(), c.caution ? 1 : 0);
        if (c.caution) {
            EXPECT_EQ(dlg.lastMessage.icon(), mb::Exclamation);
        }
        save(f, mb::Cancel);
    }
}

// The field takes digits only: a letter typed or pasted into it is dropped,
// and the digits after it move up. Save says so when fewer than nine digits
// are left, and stores the number as kept.
TEST_F(EmployeeScreenTest, SaveCautionsAnSsnOfOtherThanNineDigitsAndStoresItAsKept) {
    auto& f = zoom(1);
    struct Case {
        const char* lastName;
        const char* entry;
        bool pasted;
        const char* kept;
        int digits;  // 0: no caution
    } cases[] = {
        {"typed letter", "123A45678", false, "12345678", 8},
        {"pasted letter", "12a-45-6789", true, "12456789", 8},
        {"pasted letter at the end", "323-45-678X", true, "32345678", 8},
        {"typed short", "12345", false, "12345", 5},
        {"typed whole", "123456789", false, "123456789", 0},
        {"pasted with a caption", "SSN 223-45-6789", true, "223456789", 0},
        {"blank", "", false, "", 0},  // cautioned when the field is left, not at Save
    };
    qint64 key = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastName);
        f.cmdAddNew.Press();
        QTest::keyClicks(&f.mskLastName, c.lastName);
        if (c.pasted) {
            QGuiApplication::clipboard()->setText(c.entry);
            QTest::keyClick(&f.mskSSN, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(&f.mskSSN, c.entry);
        }
        EXPECT_EQ(f.mskSSN.ClipText(), c.kept);
        dlg.shown.clear();
        // The caution comes with the checks, before the question.
        if (c.digits)
            dlg.message(QStringLiteral("Caution: The Employee's SSN %1 has %2 digits; an SSN has 9 digits. The entry "
                                       "field takes digits only")
                            .arg(c.kept)
                            .arg(c.digits),
                        mb::OK, "Employee's SSN is not 9 digits");
        dlg.message("Save this Record?", mb::OK, "Save Record");
        f.cmdSaveRecord.Press();
        test::settleEvents();
        EXPECT_TRUE(dlg.done());
        EXPECT_EQ(dlg.shown.size(), c.digits ? 2 : 1) << dlg.shown.join('\n').toStdString();
        if (c.digits) {
            const ui::MessageBoxRequest& caution = dlg.messages[dlg.messages.size() - 2];
            EXPECT_TRUE(caution.prompt.contains("the electronic filing of this Employer's Forms W-2 needs an "
                                                "SSN of 9 digits"))
                << caution.prompt.toStdString();
            EXPECT_EQ(caution.icon(), mb::Exclamation);
        }
        EXPECT_EQ(f.state(), RecordState::Browse);
        EXPECT_EQ(column(key, "SSN").toString(), c.kept) << "stored as kept";
        ++key;
    }
}

TEST_F(EmployeeScreenTest, TheUsAddressBoxSwitchesBetweenUsAndForeignFields) {
    auto& f = zoom(1);
    auto usEnabled = [&] { return f.CSComboBox2.isEnabled() && f.MaskEdBox6.isEnabled() && f.MaskEdBox7.isEnabled(); };
    auto foreignEnabled = [&] {
        return f.MaskEdBox10.isEnabled() && f.MaskEdBox11.isEnabled() && f.CSComboBox1.isEnabled();
    };
    auto usDisabled = [&] { return !f.CSComboBox2.isEnabled() && !f.MaskEdBox6.isEnabled() && !f.MaskEdBox7.isEnabled(); };
    auto foreignDisabled = [&] {
        return !f.MaskEdBox10.isEnabled() && !f.MaskEdBox11.isEnabled() && !f.CSComboBox1.isEnabled();
    };
    EXPECT_EQ(lastName(f), "ADAMS");
    EXPECT_TRUE(usEnabled() && foreignDisabled());
    f.datEmployees.Recordset().MoveNext();  // JONES, a foreign address
    EXPECT_EQ(lastName(f), "JONES");
    EXPECT_TRUE(foreignEnabled() && usDisabled()) << "navigating to a foreign row";
    f.datEmployees.Recordset().MoveNext();  // SMITH
    EXPECT_TRUE(usEnabled() && foreignDisabled()) << "and back to a US row";

    f.cmdAddNew.Press();
    EXPECT_TRUE(usEnabled() && foreignDisabled());
    f.MaskEdBox5.SetFocus();
    QTest::keyClick(&f.MaskEdBox5, Qt::Key_Return);
    EXPECT_TRUE(f.CSComboBox2.hasScreenFocus()) << "Enter in the city goes to the state list";
    QTest::keyClicks(&f.MaskEdBox6, "06510");
    f.Check1.click();
    EXPECT_EQ(f.Check1.Value(), 0);
    EXPECT_TRUE(foreignEnabled() && usDisabled());
    f.MaskEdBox5.SetFocus();
    QTest::keyClick(&f.MaskEdBox5, Qt::Key_Return);
    EXPECT_TRUE(f.MaskEdBox10.hasScreenFocus()) << "Enter in the city goes to the foreign state";
    QTest::keyClicks(&f.MaskEdBox10, "bavaria");
    QTest::keyClicks(&f.mskLastName, "abroad");
    save(f, mb::OK);
    const qint64 key = 100;
    EXPECT_FALSE(column(key, "USAddress").toBool());
    EXPECT_EQ(column(key, "ForeignState").toString(), "BAVARIA");
    EXPECT_EQ(column(key, "ZipCode").toString(), "06510") << "the US fields keep what was typed";
}

// A field the US address box disables looks like the disabled fields beside
// it, also one that had the focus (and took back its window colour when it
// lost it) before the box was ticked.
TEST_F(EmployeeScreenTest, AForeignFieldTheUsBoxDisablesIsDrawnAsTheDisabledFieldsBesideIt) {
    auto& f = zoom(1);
    f.cmdAddNew.Press();
    f.Check1.click();  // a foreign address
    ASSERT_TRUE(f.MaskEdBox10.isEnabled());
    f.MaskEdBox10.SetFocus();
    QTest::keyClicks(&f.MaskEdBox10, "bavaria");
    f.MaskEdBox5.SetFocus();
    f.Check1.click();  // the US address after all
    test::settleEvents();
    ASSERT_FALSE(f.MaskEdBox10.isEnabled());
    ASSERT_FALSE(f.MaskEdBox11.isEnabled());
    // What the screen shows: the face of each field away from its text.
    const auto face = [](QWidget& w) {
        const QImage image = w.grab().toImage();
        return image.pixelColor(image.width() - 6, image.height() / 2);
    };
    EXPECT_EQ(face(f.MaskEdBox10), face(f.MaskEdBox11)) << "Foreign State/Province as Foreign Postal Code";
    EXPECT_EQ(f.MaskEdBox10.palette().color(QPalette::Disabled, QPalette::Base),
              QApplication::palette(&f.MaskEdBox10).color(QPalette::Disabled, QPalette::Base));
    EXPECT_EQ(f.MaskEdBox10.palette().color(QPalette::Disabled, QPalette::Text),
              QApplication::palette(&f.MaskEdBox10).color(QPalette::Disabled, QPalette::Text));
    EXPECT_NE(face(f.MaskEdBox10), face(f.MaskEdBox6)) << "and unlike the enabled ZIP code";

}

TEST_F(EmployeeScreenTest, StateAndCountryListsComeFromTheirTablesAndStoreTheCode) {
    auto& f = zoom(1);
    EXPECT_EQ(f.CSComboBox2.count(), count("SELECT COUNT(*) FROM State"));
    EXPECT_EQ(f.CSComboBox1.count(), count("SELECT COUNT(*) FROM Country"));
    goToEmployee(f, 10);
    EXPECT_TRUE(f.CSComboBox2.currentText().startsWith("CT")) << f.CSComboBox2.currentText().toStdString();
    goToEmployee(f, 11);
    EXPECT_TRUE(f.CSComboBox1.currentText().startsWith("CA")) << f.CSComboBox1.currentText().toStdString();

    goToEmployee(f, 10);
    f.cmdEditRecord.Press();
    EXPECT_TRUE(f.editingFlag());
    const int ny = f.CSComboBox2.findText("NY", Qt::MatchStartsWith);
    ASSERT_GE(ny, 0);
    f.CSComboBox2.setCurrentIndex(ny);
    save(f, mb::OK);
    EXPECT_EQ(column(10, "State").toString(), "NY");

    goToEmployee(f, 11);
    f.cmdEditRecord.Press();
    const int mx = f.CSComboBox1.findText("MX", Qt::MatchStartsWith);
    ASSERT_GE(mx, 0);
    f.CSComboBox1.setCurrentIndex(mx);
    save(f, mb::OK);
    EXPECT_EQ(column(11, "ForeignCountryCode").toString(), "MX");
}

TEST_F(EmployeeScreenTest, DeleteRemovesTheEmployeeWithItsW2s) {
    auto& f = zoom(1);
    goToEmployee(f, 10);
    dlg.message("Are you sure that you want to delete this Employee's record and his/her W-2 Dollar record(s), if any?",
                mb::Cancel, "Delete Record");
    f.cmdDeleteRecord.Press();
    EXPECT_EQ(dlg.lastMessage.buttons(), mb::OKCancel);
    EXPECT_EQ(dlg.lastMessage.icon(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Employees WHERE EmployeeNo = 10"), 1) << "Cancel deletes nothing";

    dlg.message("Are you sure", mb::OK, "Delete Record");
    f.cmdDeleteRecord.Press();
    test::settleEvents();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Employees WHERE EmployeeNo = 10"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM W2Dollars WHERE EmployeeNo = 10"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM W2Dollars WHERE EmployeeNo = 12"), 1);
    EXPECT_EQ(lastName(f), "SMITHERS") << "the next row becomes current";
    EXPECT_TRUE(f.cmdClose.hasScreenFocus());
    EXPECT_EQ(f.state(), RecordState::Browse);
}

TEST_F(EmployeeScreenTest, DeletingTheOnlyEmployeeLeavesTheEmptyState) {
    withW2Screen();
    auto& f = zoom(3);
    dlg.message("Are you sure", mb::OK, "Delete Record")
        .message("There are no more Employee records for this employer. Click on Add Record or Close.", mb::OK,
                 "Delete Record");
    f.cmdDeleteRecord.Press();
    test::settleEvents();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Employees WHERE EmployerNo = 3"), 0);
    EXPECT_EQ(f.state(), RecordState::Empty);
    for (QWidget* w : std::initializer_list<QWidget*>{&f.cmdAddNew, &f.cmdClose, &f.Command1})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{&f.cmdEditRecord, &f.cmdDeleteRecord, &f.cmdFind, &f.cmdZoom,
                                                      &f.cmdPrintEmployees, &f.cmdSaveRecord, &f.datEmployees})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f.cmdClose.hasScreenFocus());
}

TEST_F(EmployeeScreenTest, WithoutARowZoomAndFindStayDisabledAlsoAfterACancelledFirstAdd) {
    withW2Screen();
    auto& f = zoom(2);
    EXPECT_EQ(f.state(), RecordState::Empty);
    EXPECT_FALSE(f.cmdZoom.isEnabled());
    EXPECT_FALSE(f.cmdFind.isEnabled());
    EXPECT_FALSE(f.cmdPrintEmployees.isEnabled());
    f.cmdAddNew.Press();
    save(f, mb::Cancel);
    EXPECT_EQ(f.state(), RecordState::Empty);
    EXPECT_FALSE(f.cmdZoom.isEnabled()) << "no current employee to zoom into";
    EXPECT_FALSE(f.cmdFind.isEnabled());
    EXPECT_FALSE(f.cmdEditRecord.isEnabled());
    EXPECT_TRUE(f.cmdAddNew.isEnabled());
    EXPECT_TRUE(f.cmdAddNew.hasScreenFocus());
}

TEST_F(EmployeeScreenTest, LaunchersOfScreensNotInTheProgramAreDisabled) {
    auto& f = zoom(1);
    if (!ui::Forms::hasFactory("frmW2DollarsDE")) {
        EXPECT_FALSE(f.cmdZoom.isEnabled());
    }
    if (!ui::Forms::hasFactory("frmPrintEmployees")) {
        EXPECT_FALSE(f.cmdPrintEmployees.isEnabled());
    }
    f.cmdAddNew.Press();
    save(f, mb::Cancel);
    if (!ui::Forms::hasFactory("frmW2DollarsDE")) {
        EXPECT_FALSE(f.cmdZoom.isEnabled()) << "also after a save";
    }
    EXPECT_TRUE(f.cmdEditRecord.isEnabled());
}

TEST_F(EmployeeScreenTest, ListRecordsChoosesARowButNeverLeavesAPendingOne) {
    auto& f = zoom(1);
    f.Command1.Press();
    test::settleEvents();
    ASSERT_TRUE(f.VSFlexGrid1.isVisible());
    EXPECT_EQ(f.VSFlexGrid1.Rows(), 5);
    const int lastNameColumn = f.datEmployees.Recordset().fieldIndex("LastName");
    EXPECT_EQ(f.VSFlexGrid1.horizontalHeader()->visualIndex(lastNameColumn), 0);
    EXPECT_TRUE(f.VSFlexGrid1.isColumnHidden(f.datEmployees.Recordset().fieldIndex("EmployeeNo")));
    auto clickRow = [&](int row) {
        const QRect r = f.VSFlexGrid1.visualRect(f.VSFlexGrid1.model()->index(row, lastNameColumn));
        QTest::mouseClick(f.VSFlexGrid1.viewport(), Qt::LeftButton, {}, r.center());
        test::settleEvents();
    };
    clickRow(1);
    EXPECT_EQ(lastName(f), "JONES");
    EXPECT_FALSE(f.VSFlexGrid1.isVisible());

    f.cmdEditRecord.Press();
    f.Command1.Press();
    test::settleEvents();
    ASSERT_TRUE(f.VSFlexGrid1.isVisible());
    clickRow(3);
    EXPECT_FALSE(f.VSFlexGrid1.isVisible());
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_EQ(f.datEmployees.Recordset().editMode(), db::EditMode::Edit) << "the pending edit is kept";
    EXPECT_EQ(lastName(f), "JONES");
    save(f, mb::Cancel);
}

TEST_F(EmployeeScreenTest, TheFieldChainFollowsTheAddressAndEndsOnSaveOnlyWhileEditing) {
    cwd.write("FormColorW2.txt", " 8421376\r\n");
    auto& f = zoom(1);
    EXPECT_EQ(f.BackColor(), 8421376);
    EXPECT_EQ(f.Label20.BackColor(), 8421376);
    f.cmdAddNew.Press();
    struct Step {
        ui::Control* from;
        ui::Control* to;
    } steps[] = {
        {&f.MaskEdBox1, &f.MaskEdBox2}, {&f.MaskEdBox2, &f.mskLastName}, {&f.mskLastName, &f.MaskEdBox8},
        {&f.Check1, &f.MaskEdBox18},    {&f.MaskEdBox18, &f.MaskEdBox3}, {&f.MaskEdBox6, &f.MaskEdBox7},
        {&f.MaskEdBox7, &f.Check2},     {&f.Check2, &f.Check4},          {&f.Check5, &f.MaskEdBox12},
        {&f.MaskEdBox14, &f.MaskEdBox15}, {&f.MaskEdBox17, &f.cmdSaveRecord},
    };
    for (const Step& s : steps) {
        s.from->SetFocus();
        QTest::keyClick(s.from->widget(), Qt::Key_Return);
        test::settleEvents();
        EXPECT_TRUE(s.to->hasScreenFocus()) << s.from->name().toStdString() << " -> " << s.to->name().toStdString();
    }
    EXPECT_EQ(f.Check2.BackColor(), 8421376) << "a check box returns to the screen colour";
    save(f, mb::Cancel);
    f.MaskEdBox17.SetFocus();
    QTest::keyClick(&f.MaskEdBox17, Qt::Key_Return);
    EXPECT_TRUE(f.MaskEdBox17.hasScreenFocus()) << "with Save disabled Enter does nothing";
}

// The employer screen's Zoom over an employer without employees, answered
// Yes: only Add, Close and List Records can be used, no field takes typing
// until Add, the focus on Add; Add starts the employer's first employee.
TEST_F(EmployeeScreenTest, ZoomOverAnEmployerWithoutEmployeesLeavesOnlyAddCloseAndListRecords) {
    // The screen stands on another employer's employees when Zoom points it
    // at this one's, as it reads them; the focus is on a command.
    auto& f = zoom(1);
    ASSERT_EQ(f.state(), RecordState::Browse);
    f.cmdClose.SetFocus();
    f.datEmployees.setRecordSource(employeesOfEmployerSql(), {Value(2)});
    f.datEmployees.Refresh();
    ASSERT_EQ(f.datEmployees.Recordset().RecordCount(), 0);
    f.zoomedWithoutRecords();
    for (QWidget* w : std::initializer_list<QWidget*>{&f.cmdAddNew, &f.cmdClose, &f.Command1})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{&f.cmdZoom, &f.cmdDeleteRecord, &f.cmdEditRecord, &f.cmdFind,
                                                      &f.cmdPrintEmployees, &f.cmdSaveRecord, &f.datEmployees})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    const std::vector<QWidget*> fields = test::entryFieldsOf(f);
    ASSERT_FALSE(fields.empty());
    for (QWidget* w : fields) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f.cmdAddNew.hasScreenFocus());

    f.cmdAddNew.Press();
    EXPECT_EQ(f.state(), RecordState::Edit);
    for (QWidget* w : std::initializer_list<QWidget*>{&f.MaskEdBox1, &f.mskLastName, &f.mskSSN, &f.Check1})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(EmployeeScreenTest, ZoomShowsTheEmployeesW2sAndPreparesTheAmountScreen) {
    auto& w2 = withW2Screen();
    auto& f = zoom(1);
    ASSERT_TRUE(f.cmdZoom.isEnabled());
    goToEmployee(f, 10);
    f.cmdZoom.Press();
    test::settleEvents();
    EXPECT_TRUE(w2.isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.isLoaded()) << "hidden, keeping its row";
    EXPECT_EQ(w2.datW2Dollars.Recordset().RecordCount(), 2);
    EXPECT_FALSE(w2.cmdSaveRecord.isEnabled());
    EXPECT_TRUE(w2.cmdClose.hasScreenFocus());

    // Back on the employee screen, an employee without W-2s.
    f.Show();
    w2.Hide();
    goToEmployee(f, 13);
    f.cmdZoom.Press();
    test::settleEvents();
    EXPECT_EQ(w2.datW2Dollars.Recordset().RecordCount(), 0);
    EXPECT_FALSE(w2.datW2Dollars.isEnabled());
    EXPECT_TRUE(w2.cmdAddNew.isEnabled());
    EXPECT_TRUE(w2.cmdClose.isEnabled());
    for (QWidget* c : std::initializer_list<QWidget*>{&w2.cmdEditRecord, &w2.cmdDeleteRecord, &w2.cmdPrint,
                                                      &w2.cmdSaveRecord, &w2.amtFedWages, &w2.Check1, &w2.mskStateCode1})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(w2.cmdAddNew.hasScreenFocus());
    EXPECT_EQ(lastName(f), "ADAMS");
}

TEST_F(EmployeeScreenTest, CloseReturnsToTheEmployerScreenButAnUnloadFromAboveDoesNot) {
    auto& f = zoom(1);
    auto* employer = ui::Forms::findByName("frmEmployersDE");
    ASSERT_NE(employer, nullptr);
    EXPECT_FALSE(employer->isVisible());
    f.cmdClose.Press();
    test::settleEvents();
    EXPECT_TRUE(employer->isVisible());
    EXPECT_EQ(ui::Forms::findByName("frmEmployeesDE"), nullptr);

    auto& again = zoom(1);
    EXPECT_FALSE(employer->isVisible());
    again.Unload();  // as the employer screen's own unloading does
    test::settleEvents();
    EXPECT_FALSE(employer->isVisible()) << "the employee screen does not show its parent on its way out";
    EXPECT_EQ(ui::Forms::findByName("frmEmployeesDE"), nullptr);
}

}  // namespace
