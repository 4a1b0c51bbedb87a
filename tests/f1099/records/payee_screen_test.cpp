#include "f1099/records/PayeeRules.h"
#include "f1099/records/PayerRules.h"
#include "f1099/records/PayeeScreen.h"
#include "f1099/records/ZoomDispatch.h"
#include "platform/core/Paths.h"
#include "platform/db/Database.h"
#include "support/CurrentFolder.h"
#include "support/PayerStandIn.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>
#include <set>

using namespace tw;
using namespace tw::f1099;
using shell::RecordState;
namespace mb = tw::ui::mb;

namespace {

// ---- Rules without a window ----

TEST(PayeeRules, TheHeaderPunctuatesThePayerTinByItsType) {
    // Type "1" groups the digits two and seven, so 123456789 reads 12-3456789; type "2" and a
    // blank type group them three, two and four, giving 123-45-6789. The dashes stay when there is
    // no number: one for type "1", two otherwise.
    struct Case {
        const char *idType, *taxId, *shown;
    } cases[] = {
        {"1", "123456789", "12-3456789"}, {"2", "123456789", "123-45-6789"}, {"", "123456789", "123-45-6789"},
        {"1", "", "-"},                   {"2", "", "--"},                   {"", "", "--"},
    };
    for (const Case& c : cases) EXPECT_EQ(payeeHeaderTaxId(c.idType, c.taxId), c.shown) << c.idType << "/" << c.taxId;
}

// Compares the table with the expected rows by position, so a reordered row fails just as a
// changed one does.
TEST(PayeeZoomDispatch, EveryFormTypeHasItsRow) {
    // The code is the value kept in the FormNo column of Dollars, so it is not the option's
    // number: Option2 is 1099-Int, yet its records carry '6'.
    struct Row {
        const char *option, *caption, *code, *screen;
        bool focusClose;
    } expected[] = {
        {"Option1", "1099-Misc", "A", "frm1099MiscDE", false}, {"Option2", "1099-Int", "6", "frm1099IntDE", false},
        {"Option3", "1099-Div", "1", "frm1099DivDE", false},   {"Option4", "1099-Patr", "7", "frm1099PatrDE", false},
        {"Option5", "1099-R", "9", "frm1099RDE", false},       {"Option6", "1098", "3", "frm1098DE", true},
        {"Option7", "1099-S", "S", "frm1099SDE", false},       {"Option8", "1099-B", "B", "frm1099BDE", false},
        {"Option9", "1098-T", "8", "frm1098TDE", false},       {"Option10", "1099-C", "5", "frm1099CDE", false},
        {"Option11", "1099-OID", "D", "frm1099oidDE", true},   {"Option12", "5498", "L", "frm5498DE", true},
        {"Option13", "1099-G", "F", "frm1099GDE", true},       {"Option14", "1099-NEC", "E", "frm1099necDE", false},
    };
    const auto& table = payeeZoomTable();
    // A fatal check, because the loop below walks the table's length while indexing the expected
    // rows; a longer table would read past the end of that array.
    ASSERT_EQ(table.size(), std::size(expected));
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(expected[i].option);
        EXPECT_STREQ(table[i].option, expected[i].option);
        EXPECT_STREQ(table[i].caption, expected[i].caption);
        EXPECT_STREQ(table[i].code, expected[i].code);
        EXPECT_STREQ(table[i].screen, expected[i].screen);
        EXPECT_EQ(table[i].focusCloseWithRows, expected[i].focusClose);
        // Index 7 is Option8, the 1099-B row. The other rows must hold a null message, which lets
        // Zoom go to their empty state without a message box.
        EXPECT_EQ(table[i].emptyMessage != nullptr, i == 7) << "only 1099-B tells of its empty state";
        EXPECT_FALSE(table[i].emptyStateFields.empty());
        // The set holds strings rather than pointers, so two equal names at different addresses
        // still fall together and make the set smaller than the list.
        EXPECT_EQ(std::set<std::string>(table[i].emptyStateFields.begin(), table[i].emptyStateFields.end()).size(),
                  table[i].emptyStateFields.size())
            << "no field listed twice";
    }
    // The same text and title are queued as a message box in the 1099-B zoom test further down, so
    // a change of wording has to be made in both places.
    EXPECT_STREQ(table[7].emptyMessage, "There are no 1099-B dollar records for this Payee. Select Add or Close.");
    EXPECT_STREQ(table[7].emptyTitle, "Payee's 1099-B Dollar Form");
    EXPECT_EQ(table[0].emptyStateFields.size(), 20u) << "every 1099-MISC field, the two hidden ones included";
}

TEST(PayeeZoomDispatch, TheQueryNamesPayerPayeeAndFormTypeCode) {
    // The payer and payee numbers go in bare while the form code is quoted, because FormNo is
    // compared as text: '6', not 6.
    EXPECT_EQ(payeeZoomQuery(12, 345, "6"),
              "SELECT * FROM [Dollars] WHERE [PayerNo] = 12 AND [PayeeNo] = 345 AND FormNo = '6'");
    EXPECT_EQ(payeeZoomQuery(1, 7, "A"), "SELECT * FROM [Dollars] WHERE [PayerNo] = 1 AND [PayeeNo] = 7 AND FormNo = 'A'");
}

// ---- Stand-ins for the neighbouring screens ----

using test::PayerStandIn;

// An amount screen with the members the payee Zoom sets, in the states the
// amount screen takes.
class AmountStandIn : public ui::Form, public AmountZoomTarget {
public:
    // Members are constructed before this body runs, so the controls declared further down already
    // exist here. Steps of 28 with a height of 24 leave a gap of 4 between neighbours, so none
    // covers another.
    explicit AmountStandIn(const QString& name) : ui::Form(name) {
        int y = 10;
        for (QWidget* w : std::initializer_list<QWidget*>{&datDollars, &cmdAddRecord, &cmdEditRecord, &cmdDeleteRecord,
                                                          &cmdPrint1099, &cmdSaveRecord, &cmdClose, &mskAmt1, &Check1}) {
            w->setGeometry(10, y, 200, 24);
            y += 28;
        }
    }
    // Starts on the whole Dollars table. Zoom then replaces this record source with the query for
    // one payee and one form type, which the 1099-INT test reads back.
    void Form_Load() override {
        datDollars.setDatabaseName(Paths::inProgramFolder("db1099.mdb"));
        datDollars.setRecordSource("Dollars");
    }
    ui::DataControl& zoomRecords() override { return datDollars; }
    // Save is switched off because no record is being edited yet. The focus moves to Close only
    // for form types whose table row asks for it, such as 1098.
    void zoomedWithRecords(bool focusClose) override {
        cmdSaveRecord.setEnabled(false);
        if (focusClose) focus(cmdClose);
    }
    void zoomedWithoutRecords(const std::vector<const char*>& fields) override {
        datDollars.setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{&cmdEditRecord, &cmdDeleteRecord, &cmdPrint1099, &cmdSaveRecord})
            w->setEnabled(false);
        for (const char* f : fields)
            if (ui::Control* c = control(QString::fromLatin1(f))) c->widget()->setEnabled(false);
        Check1.setEnabled(false);
        cmdAddRecord.setEnabled(true);
        cmdClose.setEnabled(true);
        focus(cmdAddRecord);
    }
    // Drops a VbError raised by SetFocus, so a control that cannot take the focus at that moment
    // does not break off the zoom halfway.
    static void focus(ui::Control& c) {
        try {
            c.SetFocus();
        } catch (const VbError&) {
        }
    }
    ui::DataControl datDollars{this, "datDollars"};
    ui::CommandButton cmdAddRecord{this, "cmdAddRecord", "&Add"};
    ui::CommandButton cmdEditRecord{this, "cmdEditRecord", "&Edit"};
    ui::CommandButton cmdDeleteRecord{this, "cmdDeleteRecord", "&Delete"};
    ui::CommandButton cmdPrint1099{this, "cmdPrint1099", "&Print"};
    ui::CommandButton cmdSaveRecord{this, "cmdSaveRecord", "&Save"};
    ui::CommandButton cmdClose{this, "cmdClose", "&Close"};
    ui::CurrencyEdit mskAmt1{this, "mskAmt1"};
    ui::CheckBox Check1{this, "Check1", "CORRECTED"};
};

// A payee screen whose delete meets "object required" after the row is gone.
class PayeesWithFailingDelete : public frm1099PayeesDE {
protected:
    // The base class deletes first and the error comes afterwards, so the screen has to recover
    // from a failure although the row has already left the database.
    void deleteCurrentRow() override {
        frm1099PayeesDE::deleteCurrentRow();
        VbError::raise(err::ObjectRequired, "frm1099PayeesDE");
    }
};

// Each test gets its own databases. Payer 1 has four payees, payer 2 has none and payer 3 has one,
// which covers the ordinary, the empty and the last-row cases.
class PayeeScreenTest : public ::testing::Test {
protected:
    // Both databases are built from the schemas held in the program's resources: one for the
    // records, the other for the counters that new numbers are drawn from.
    void SetUp() override {
        QFile schema(":/schema/db1099.sql");
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        db::createDatabaseFromSchema(folder.file("db1099.mdb"), QString::fromUtf8(schema.readAll()));
        QFile counters(":/schema/db1099_ID.sql");
        ASSERT_TRUE(counters.open(QIODevice::ReadOnly));
        db::createDatabaseFromSchema(folder.file("db1099_ID.mdb"), QString::fromUtf8(counters.readAll()));
        // The seeded payees run from 10 to 20, so starting at 100 keeps new numbers clear of them.
        // The first payee saved becomes 100 and the counter then stands at 101.
        counterDb()->Execute("UPDATE Pye_ID SET NextCounter = 100");

        auto d = payDb();
        // Payers come first, then their payees, then the amount records, so that a row's owner is
        // there before it. Payee 10 has two '6' records, one 'A' and one '3'; payee 11 has none,
        // which the empty zoom test relies on.
        const char* sql[] = {
            "INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId) VALUES (1, 'ACME CORP', '1', '123456789')",
            "INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId) VALUES (2, 'EMPTY LLC', '2', '987654321')",
            "INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId) VALUES (3, 'ONE PAYEE', '', '')",
            "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId) VALUES (10, 1, 'SMITH JOHN', '2', '111223333')",
            "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId) VALUES (11, 1, 'ADAMS CAROL', '2', '222334444')",
            "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId) VALUES (12, 1, 'SMITHERS BOB', '1', '333445555')",
            "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId) VALUES (13, 1, 'WASHINGTONIAN G', '', '')",
            "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId) VALUES (20, 3, 'ONLY ONE', '2', '444556666')",
            "INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 10, '6', 10)",
            "INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 10, '6', 20)",
            "INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 10, 'A', 30)",
            "INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 10, '3', 40)",
        };
        for (const char* s : sql) d->Execute(s);
        // The zoom helper looks the screen up by its name, so it has to be registered before a
        // test asks for it.
        registerPayeeScreen();
    }
    // Runs before the fixture's members are destroyed, so the screens are unloaded and their
    // pending events handled while the temporary folder with the databases still exists.
    void TearDown() override {
        ui::Forms::unloadAll();
        test::settleEvents();
    }

    // Opens a new connection at every call, so checks see what is stored and not a row still
    // pending on the screen. The returned object lasts to the end of the calling expression, which
    // is long enough for a chained read.
    std::unique_ptr<db::Database> payDb() { return db::DBEngine::OpenDatabase(folder.file("db1099.mdb")); }
    std::unique_ptr<db::Database> counterDb() { return db::DBEngine::OpenDatabase(folder.file("db1099_ID.mdb")); }
    qint64 nextPayeeNo() { return counterDb()->OpenRecordset("Pye_ID")->value("NextCounter").toLong(); }
    // Reads the first column of the first row, so it suits queries such as SELECT COUNT(*) that
    // give a single number.
    int count(const QString& sql) { return int(payDb()->OpenRecordset(sql)->value(0).toLong()); }
    Value column(qint64 payeeNo, const char* name) {
        return payDb()->OpenRecordset("SELECT * FROM Payees WHERE PayeeNo = ?", {Value(payeeNo)})->value(name);
    }

    // What the payer screen's Zoom does: shows this screen over the payer's
    // payees in name order and hides the payer screen.
    frm1099PayeesDE& zoom(int payerNo, frm1099PayeesDE* screen = nullptr) {
        auto& payer = ui::Forms::get<PayerStandIn>();
        payer.goTo(payerNo);
        payer.Show();
        // A test may hand in its own subclass of the screen, as the failing delete does; otherwise
        // the registered one is used.
        frm1099PayeesDE* f = screen ? screen : dynamic_cast<frm1099PayeesDE*>(ui::Forms::getByName("frm1099PayeesDE"));
        f->Show();
        payer.Hide();
        f->datPayees.setRecordSource(
            QStringLiteral("SELECT * FROM [Payees] WHERE PayerNo = %1 ORDER BY [PayeeName1]").arg(payerNo));
        // The new source has to be read before the count below is asked for, since that count
        // decides which of the two states the screen takes.
        f->datPayees.Refresh();
        // The state the screen takes for what Zoom found.
        if (f->datPayees.Recordset().RecordCount() > 0) f->zoomedWithRecords();
        else f->zoomedWithoutRecords();
        test::settleEvents();
        return *f;
    }
    // Showing and hiding the form at once leaves it loaded but out of sight, so finding it visible
    // later proves that Zoom showed it. The name has to be the one in the form type's table row.
    AmountStandIn& amountScreen(const char* name) {
        auto* s = new AmountStandIn(QString::fromLatin1(name));
        s->Show();
        s->Hide();
        return *s;
    }
    QString name(frm1099PayeesDE& f) { return f.datPayees.Recordset().value("PayeeName1").toString(); }
    // The screen opens on the first payee by name, so a test that needs a certain payee moves
    // there by number first.
    void goToPayee(frm1099PayeesDE& f, int payeeNo) {
        f.datPayees.Recordset().FindFirst("PayeeNo = ?", {Value(payeeNo)});
    }
    // The answer is queued before the press because the question comes up while Press is still
    // running. It covers only the plain question; a test that expects cautions as well queues its
    // own messages.
    void save(frm1099PayeesDE& f, int answer) {
        dlg.message("Save this Record?", answer, "Save Record");
        f.cmdSaveRecord.Press();
        test::settleEvents();
    }
    // These are the controls that are enabled while browsing, whatever form type is chosen. Zoom
    // is left out because it also waits for a form type, and Save because it belongs to editing.
    static std::vector<QWidget*> recordCommands(frm1099PayeesDE& f) {
        return {&f.cmdAddRecord, &f.cmdEditRecord, &f.cmdDeleteRecord, &f.cmdFindRecord, &f.cmdListRecord,
                &f.cmdClose, &f.datPayees};
    }

    // Members are destroyed in reverse order, so the dialogs and the current folder are given up
    // before the program folder is.
    test::TempProgramFolder folder;
    test::TempCurrentFolder cwd;
    test::ScriptedDialogs dlg;
};

TEST_F(PayeeScreenTest, OpensOnThePayersPayeesInNameOrderUnderItsHeader) {
    auto& f = zoom(1);
    EXPECT_EQ(f.Caption(), "Payees");
    EXPECT_EQ(f.txtPayerName.Text(), "ACME CORP");
    EXPECT_EQ(f.txtPayerTaxId.Text(), "12-3456789");
    EXPECT_EQ(f.txtPayerNo.Text(), "1");
    for (QWidget* w : std::initializer_list<QWidget*>{&f.txtPayerName, &f.txtPayerTaxId, &f.txtPayerNo, &f.txtPayeeNo})
        EXPECT_FALSE(w->isEnabled());
    // Payer 1's four payees are stored as SMITH, ADAMS, SMITHERS and WASHINGTONIAN; ADAMS being
    // current shows that the name order holds and not the order of entry.
    EXPECT_EQ(f.datPayees.Recordset().RecordCount(), 4);
    EXPECT_EQ(name(f), "ADAMS CAROL");
    EXPECT_EQ(f.state(), RecordState::Browse);
    for (QWidget* w : recordCommands(f)) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(f.cmdSaveRecord.isEnabled());
    EXPECT_FALSE(f.cmdZoom.isEnabled()) << "waiting for a form type";
    for (ui::OptionButton* o : f.options()) EXPECT_FALSE(o->Value());
    EXPECT_FALSE(f.VSFlexGrid2.isVisible());
    EXPECT_EQ(f.BackColor(), ui::color::DesignColor) << "without a colour setting";

    f.Option7.setValue(true);
    EXPECT_TRUE(f.cmdZoom.isEnabled()) << "a form type enables Zoom";

    // Each form type's option, by its number, with its caption.
    for (const PayeeZoomTarget& t : payeeZoomTable()) {
        // The option's number, its control name and its caption have to agree, because Zoom goes
        // from the chosen button to a row of this table.
        SCOPED_TRACE(t.option);
        EXPECT_EQ(f.option(t.optionNumber).objectName(), t.option);
        EXPECT_EQ(f.option(t.optionNumber).Caption(), t.caption);
    }
    EXPECT_EQ(f.Option1.Caption(), "1099-Misc");
    EXPECT_EQ(f.Option11.Caption(), "1099-OID");
    EXPECT_EQ(f.Option14.Caption(), "1099-NEC");
    // The options run from 1 to 14, so 15 is the first number past the end and must throw rather
    // than give some other button.
    EXPECT_THROW(f.option(15), std::logic_error);
}

TEST_F(PayeeScreenTest, TheColourSettingPaintsTheScreenItsLabelsAndItsFormTypeOptions) {
    // Written before the screen is opened so that the screen finds it on the way up. The leading
    // space and the line end must not spoil the number, which is read as 255.
    cwd.write("FormColor.txt", " 255\r\n");
    auto& f = zoom(1);
    EXPECT_EQ(f.BackColor(), 255u);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.lblName, &f.Check1, &f.Frame1})
        EXPECT_EQ(c->BackColor(), 255u) << c->widget()->objectName().toStdString();
    for (ui::OptionButton* o : f.options()) EXPECT_EQ(o->BackColor(), 255u) << o->objectName().toStdString();
}

// The two numbers come at different moments: the payer's is filled in as soon as Add is pressed,
// the payee's is drawn from the counter during the save.
TEST_F(PayeeScreenTest, AddTakesThePayersNumberAndSaveTheNextPayeeNumber) {
    auto& f = zoom(1);
    f.cmdAddRecord.Press();
    EXPECT_EQ(f.state(), RecordState::Edit);
    // Adding puts the screen in the Edit state too, so the state alone does not tell a new row
    // from a stored one; this flag stays false for a new row.
    EXPECT_FALSE(f.editingFlag());
    EXPECT_EQ(f.txtPayerNo.Text(), "1");
    EXPECT_TRUE(f.mskPayeename1.hasScreenFocus());
    EXPECT_EQ(f.mskPayeename1.BackColor(), ui::color::FocusHighlight);
    for (QWidget* w : std::initializer_list<QWidget*>{&f.cmdAddRecord, &f.cmdEditRecord, &f.cmdDeleteRecord,
                                                      &f.cmdFindRecord, &f.cmdListRecord, &f.cmdPrintList, &f.cmdZoom,
                                                      &f.cmdClose, &f.datPayees})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f.cmdSaveRecord.isEnabled());

    // Typed in small letters on purpose: the field turns them into capitals, and ZED NEW is what
    // is stored.
    QTest::keyClicks(&f.mskPayeename1, "zed new");
    // The list counts from zero while the stored types start at one, so index 1 is stored as "2"
    // and index 0 as "1".
    f.CSComboBox1.setCurrentIndex(1);
    QTest::keyClicks(&f.mskPayeeTaxId, "555443333");
    f.Check1.setValue(1);
    save(f, mb::OK);
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(f.datPayees.Recordset().value("PayeeNo").toLong(), 100) << "the new payee is current";
    EXPECT_EQ(f.txtPayeeNo.Text(), "100");
    // Differs from the opening state, where Zoom stays disabled until a form type is chosen.
    // Pressing it now is therefore possible, and the message below is what holds the user on this
    // screen.
    EXPECT_TRUE(f.cmdZoom.isEnabled()) << "after a save, with no form type chosen";
    EXPECT_TRUE(f.cmdZoom.hasScreenFocus());
    EXPECT_EQ(column(100, "PayerNo").toLong(), 1);
    EXPECT_EQ(column(100, "PayeeName1").toString(), "ZED NEW");
    EXPECT_EQ(column(100, "TaxIdType").toString(), "2");
    EXPECT_EQ(column(100, "PayeeTaxId").toString(), "555443333");
    EXPECT_TRUE(column(100, "Ctry_Code").toBool());
    EXPECT_EQ(nextPayeeNo(), 101);

    dlg.message("You must select the type of Form 1099 before Zooming to the dollar details.", mb::OK);
    f.cmdZoom.Press();
    EXPECT_TRUE(f.isVisible());
}

// The number is drawn before the question is asked, so Cancel moves the counter from 100 to 101
// although no row is stored.
TEST_F(PayeeScreenTest, CancelledSaveStoresNothingButUsesTheNumberUp) {
    auto& f = zoom(1);
    f.cmdAddRecord.Press();
    QTest::keyClicks(&f.mskPayeename1, "gone");
    f.CSComboBox1.setCurrentIndex(0);
    QTest::keyClicks(&f.mskPayeeTaxId, "100000001");
    save(f, mb::Cancel);
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Payees WHERE PayeeName1 = 'GONE'"), 0);
    EXPECT_EQ(nextPayeeNo(), 101);

    f.cmdAddRecord.Press();
    QTest::keyClicks(&f.mskPayeename1, "kept");
    f.CSComboBox1.setCurrentIndex(0);
    QTest::keyClicks(&f.mskPayeeTaxId, "100000002");
    save(f, mb::OK);
    EXPECT_EQ(column(101, "PayeeName1").toString(), "KEPT") << "number 100 is never handed out";
}

TEST_F(PayeeScreenTest, SaveCautionsATinOfOtherThanNineDigitsAndStoresIt) {
    auto& f = zoom(1);
    f.cmdAddRecord.Press();
    QTest::keyClicks(&f.mskPayeename1, "short tin");
    f.CSComboBox1.setCurrentIndex(1);
    // Nine keys are pressed but the A is dropped, which leaves 12345678: eight digits, enough to
    // bring up the caution.
    QTest::keyClicks(&f.mskPayeeTaxId, "1234A5678");  // the letter is not taken
    // The order of the script matters: the caution comes first, then the question. The caution
    // only informs, so answering OK to both stores the short number.
    dlg.message("Caution: The Payee's TaxId number 12345678 has 8 digits; a TaxId number has 9 digits.", mb::OK,
                "Payee's TaxId number is not 9 digits")
        .message("Save this Record?", mb::OK, "Save Record");
    f.cmdSaveRecord.Press();
    test::settleEvents();
    EXPECT_TRUE(dlg.done());
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Payees WHERE PayeeTaxId = '12345678'"), 1) << "kept as typed";

    f.cmdEditRecord.Press();
    // The cursor is set behind the last digit so that the 9 is appended and 12345678 becomes
    // 123456789.
    f.mskPayeeTaxId.setCursorPosition(8);  // after the eight digits
    QTest::keyClicks(&f.mskPayeeTaxId, "9");
    save(f, mb::OK);  // nine digits: no caution
    EXPECT_TRUE(dlg.done());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Payees WHERE PayeeTaxId = '123456789'"), 1);
}

// A new payee's address starts as a US one, as a new employee's does: a
// payee typed with a state and ZIP code and the box left as it came is
// stored with a US address; a stored payee keeps what it has.
TEST_F(PayeeScreenTest, ANewPayeeStartsWithAUsAddress) {
    // Done before the screen reads its payees, so that payee 11 already shows as a foreign address
    // when the test moves to it.
    payDb()->Execute("UPDATE Payees SET Ctry_Code = 0 WHERE PayeeNo = 11");
    auto& f = zoom(1);
    f.cmdAddRecord.Press();
    EXPECT_EQ(f.Check1.Value(), 1);
    QTest::keyClicks(&f.mskPayeename1, "jones amy");
    f.CSComboBox1.setCurrentIndex(1);
    QTest::keyClicks(&f.mskPayeeTaxId, "555667777");
    QTest::keyClicks(&f.mskPayeeState, "ct");
    QTest::keyClicks(&f.mskPayeeZip, "06101");
    save(f, mb::OK);
    EXPECT_TRUE(dlg.done());
    EXPECT_TRUE(column(100, "Ctry_Code").toBool()) << "stored as a US address";

    // The other half of the rule: the preset for new payees must not leak into a stored row,
    // neither when it is shown nor when it is edited and saved.
    goToPayee(f, 11);
    EXPECT_EQ(f.Check1.Value(), 0);
    f.cmdEditRecord.Press();
    EXPECT_EQ(f.Check1.Value(), 0) << "Edit leaves a stored foreign address as it is";
    save(f, mb::OK);
    EXPECT_FALSE(column(11, "Ctry_Code").toBool());
}

// The two checks weigh differently: a missing number is only a caution, while a missing type stops
// the save and puts the focus on the type list.
TEST_F(PayeeScreenTest, SaveCautionsAMissingTinAndRequiresTheTinType) {
    auto& f = zoom(1);
    f.cmdAddRecord.Press();
    QTest::keyClicks(&f.mskPayeename1, "no tin");
    // The checks come before the question, which is not asked while they
    // refuse the row.
    dlg.message("Caution: The Payee's TaxId number is missing.", mb::OK)
        .message("Please select the Payee's TaxId Type from the pulldown selection box.", mb::OK);
    f.cmdSaveRecord.Press();
    EXPECT_TRUE(dlg.done());
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_TRUE(f.CSComboBox1.hasScreenFocus());
    // Drawing the number falls between the checks and the question. A row refused here leaves the
    // counter at 100, whereas one cancelled at the question has already moved it to 101.
    EXPECT_EQ(nextPayeeNo(), 100) << "no number is drawn for a row the checks refuse";

    // With the type chosen, the missing number still brings its caution but no longer stands in
    // the way, so the question follows.
    f.CSComboBox1.setCurrentIndex(0);
    dlg.message("Caution: The Payee's TaxId number is missing.", mb::OK).message("Save this Record?", mb::OK, "Save Record");
    f.cmdSaveRecord.Press();
    test::settleEvents();
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(column(100, "PayeeTaxId").toString(), "") << "stored without a TIN";
    EXPECT_EQ(column(100, "TaxIdType").toString(), "1");
}

TEST_F(PayeeScreenTest, ASecondPayeeWithTheSameTinIsRefusedAsDuplicate) {
    auto& f = zoom(1);
    f.cmdAddRecord.Press();
    QTest::keyClicks(&f.mskPayeename1, "smith again");
    f.CSComboBox1.setCurrentIndex(1);
    // This is the number of payee 10 under the same payer. The name differs, so the refusal rests
    // on the number and not on the name.
    QTest::keyClicks(&f.mskPayeeTaxId, "111223333");
    // The duplicate is found only on storing the row, so the question is asked and answered before
    // the refusal appears.
    dlg.message("Save this Record?", mb::OK)
        .message("This payee already exists for the payer. Duplicate records are not allowed.", mb::OK,
                 "Save Record Error");
    f.cmdSaveRecord.Press();
    EXPECT_EQ(dlg.lastMessage.icon(), mb::Exclamation);
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(f.datPayees.Recordset().editMode(), db::EditMode::None) << "the pending row is discarded";
    EXPECT_EQ(count("SELECT COUNT(*) FROM Payees WHERE PayerNo = 1"), 4);
    for (QWidget* w : recordCommands(f)) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(f.cmdSaveRecord.isEnabled());
    EXPECT_TRUE(f.cmdClose.hasScreenFocus());
}

// Unlike a duplicate, which throws the row away and returns to browsing, another error keeps the
// screen in Edit so that the user can try again with what was typed.
TEST_F(PayeeScreenTest, AnyOtherSaveErrorIsShownAndTheRowStaysPending) {
    auto& f = zoom(3);
    f.cmdAddRecord.Press();
    QTest::keyClicks(&f.mskPayeename1, "late");
    f.CSComboBox1.setCurrentIndex(0);
    QTest::keyClicks(&f.mskPayeeTaxId, "900000009");
    // Another user removes the payer before the save.
    payDb()->Execute("DELETE FROM Payers WHERE PayerNo = 3");
    // The script gives just the beginning of the message, which leaves the error's number and
    // wording open.
    dlg.message("Save this Record?", mb::OK).message("Error # ", mb::OK, "Save Error");
    f.cmdSaveRecord.Press();
    EXPECT_TRUE(dlg.done());
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_TRUE(f.cmdSaveRecord.isEnabled());
    EXPECT_FALSE(f.cmdClose.isEnabled());
    EXPECT_FALSE(f.cmdZoom.isEnabled());
    EXPECT_EQ(f.mskPayeename1.ClipText(), "LATE") << "nothing typed is lost";

    // With the payer back, the same pending row is saved by a second press, without anything being
    // typed again.
    payDb()->Execute("INSERT INTO Payers (PayerNo, PayerName1) VALUES (3, 'BACK')");
    dlg.message("Save this Record?", mb::OK, "Save Record");
    f.cmdSaveRecord.Press();
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Payees WHERE PayeeName1 = 'LATE' AND PayerNo = 3"), 1);
}

TEST_F(PayeeScreenTest, DeleteRemovesThePayeeWithItsAmountRecords) {
    auto& f = zoom(1);
    // In name order payee 10 stands second, between ADAMS and SMITHERS, so there is a following
    // row for the screen to move to after the delete.
    goToPayee(f, 10);
    dlg.message("Are you sure that you want to delete this Payee's record and his/her underlying 1099 Dollar record(s), "
                "if any?",
                mb::Cancel, "Delete Record");
    f.cmdDeleteRecord.Press();
    EXPECT_EQ(dlg.lastMessage.buttons(), mb::OKCancel);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Payees WHERE PayeeNo = 10"), 1) << "Cancel deletes nothing";

    // A piece of the question is enough for the script here; the full wording was checked above.
    dlg.message("Are you sure", mb::OK, "Delete Record");
    f.cmdDeleteRecord.Press();
    test::settleEvents();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Payees WHERE PayeeNo = 10"), 0);
    EXPECT_EQ(name(f), "SMITHERS BOB") << "the next payee becomes current";
    EXPECT_TRUE(f.cmdClose.hasScreenFocus());
    EXPECT_EQ(f.state(), RecordState::Browse);

    // Payee 13 is last in name order. With no row after it, the screen has to step back to the one
    // before, SMITHERS.
    goToPayee(f, 13);
    dlg.message("Are you sure", mb::OK, "Delete Record");
    f.cmdDeleteRecord.Press();
    EXPECT_EQ(name(f), "SMITHERS BOB") << "after the last payee, the new last one";
}

// Payer 3 has the single payee 20, so one delete empties the record set. The focus goes to Close
// here, whereas a zoom onto a payer without payees puts it on Add.
TEST_F(PayeeScreenTest, DeletingTheOnlyPayeeLeavesTheEmptyState) {
    auto& f = zoom(3);
    dlg.message("Are you sure", mb::OK, "Delete Record")
        .message("There are no more Payee records for this Payer. Click on Add Record or Close.", mb::OK,
                 "Delete Record");
    f.cmdDeleteRecord.Press();
    test::settleEvents();
    EXPECT_EQ(f.state(), RecordState::Empty);
    for (QWidget* w : std::initializer_list<QWidget*>{&f.cmdAddRecord, &f.cmdClose, &f.cmdListRecord})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{&f.cmdEditRecord, &f.cmdDeleteRecord, &f.cmdFindRecord,
                                                      &f.cmdZoom, &f.cmdPrintList, &f.cmdSaveRecord, &f.datPayees})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f.cmdClose.hasScreenFocus());

    // While browsing, choosing a form type enables Zoom. In the empty state the same choice must
    // leave it disabled.
    f.Option1.setValue(true);
    EXPECT_FALSE(f.cmdZoom.isEnabled()) << "no current payee to zoom into";
}

TEST_F(PayeeScreenTest, ADeleteThatMeetsObjectRequiredIsReportedAndShowsTheStoredPayees) {
    // Handed to the zoom helper directly, because the name lookup would give the registered
    // screen, whose delete does not fail.
    auto* screen = new PayeesWithFailingDelete;
    auto& f = zoom(1, screen);
    goToPayee(f, 10);
    dlg.message("Are you sure", mb::OK, "Delete Record").message("Message # 424", mb::OK, "Delete Record");
    f.cmdDeleteRecord.Press();
    test::settleEvents();
    EXPECT_TRUE(dlg.done());
    // Four payees less the deleted one. The set is read again from the start, so the first name,
    // ADAMS, is current and not SMITHERS, the row after the deleted one.
    EXPECT_EQ(f.datPayees.Recordset().RecordCount(), 3) << "the record set as it is now stored";
    EXPECT_EQ(name(f), "ADAMS CAROL");
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_TRUE(f.cmdEditRecord.isEnabled());
}

TEST_F(PayeeScreenTest, ListRecordsShowsThePayeesAndAPickHidesTheList) {
    auto& f = zoom(1);
    f.cmdListRecord.Press();
    test::settleEvents();
    ASSERT_TRUE(f.VSFlexGrid2.isVisible());
    // One row for each of payer 1's four payees.
    EXPECT_EQ(f.VSFlexGrid2.Rows(), 4);
    f.VSFlexGrid2.Click();
    EXPECT_FALSE(f.VSFlexGrid2.isVisible());
}

TEST_F(PayeeScreenTest, TheFieldChainEndsOnSaveOnlyWhileEditing) {
    auto& f = zoom(1);
    // Check2 is the last stop before Save in the chain. While browsing, Save is disabled and
    // cannot take the focus, so Return leaves it where it is.
    f.Check2.SetFocus();
    QTest::keyClick(&f.Check2, Qt::Key_Return);
    EXPECT_TRUE(f.Check2.hasScreenFocus()) << "Save is disabled";

    f.cmdAddRecord.Press();
    QTest::keyClick(&f.mskPayeename1, Qt::Key_Return);
    EXPECT_TRUE(f.mskPayeeName2.hasScreenFocus());
    QTest::keyClick(&f.mskPayeeName2, Qt::Key_Return);
    EXPECT_TRUE(f.CSComboBox1.hasScreenFocus());
    f.mskPayeeTaxId.SetFocus();
    // The low byte of a VB colour is red and the next one green, so 0xFFFF is both at full
    // strength. The name field, by contrast, takes the common focus colour.
    EXPECT_EQ(f.mskPayeeTaxId.BackColor(), ui::VbColor(0xFFFF)) << "the TIN field is yellow";
    f.Check2.SetFocus();
    QTest::keyClick(&f.Check2, Qt::Key_Return);
    EXPECT_TRUE(f.cmdSaveRecord.hasScreenFocus());
}

// The payer screen's Zoom over a payer without payees, answered Yes: only
// Add, Close and List Records can be used, the focus on Add, and Add starts
// the payer's first payee.
TEST_F(PayeeScreenTest, ZoomOverAPayerWithoutPayeesLeavesOnlyAddCloseAndListRecords) {
    // The screen stands on another payer's payees when Zoom points it at
    // this one's, as it reads them.
    auto& f = zoom(1);
    ASSERT_EQ(f.state(), RecordState::Browse);
    // The focus is put on Close beforehand, so finding it on Add afterwards proves that the empty
    // state moved it.
    f.cmdClose.SetFocus();
    // Payer 2 is the one seeded without payees. The number is passed as a parameter of the query
    // here, not written into its text.
    f.datPayees.setRecordSource(payeesOfPayerSql(), {Value(2)});
    f.datPayees.Refresh();
    ASSERT_EQ(f.datPayees.Recordset().RecordCount(), 0);
    f.zoomedWithoutRecords();
    for (QWidget* w : std::initializer_list<QWidget*>{&f.cmdAddRecord, &f.cmdClose, &f.cmdListRecord})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{&f.cmdZoom, &f.cmdDeleteRecord, &f.cmdEditRecord,
                                                      &f.cmdFindRecord, &f.cmdPrintList, &f.cmdSaveRecord,
                                                      &f.datPayees})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f.cmdAddRecord.hasScreenFocus());

    f.cmdAddRecord.Press();
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_TRUE(f.mskPayeename1.isEnabled());
    EXPECT_TRUE(f.cmdSaveRecord.isEnabled());
}

TEST_F(PayeeScreenTest, ZoomOpensTheChosenTypesRecordsOfThePayee) {
    auto& ints = amountScreen("frm1099IntDE");
    auto& f = zoom(1);
    goToPayee(f, 10);
    f.Option2.setValue(true);
    f.cmdZoom.Press();
    test::settleEvents();
    EXPECT_TRUE(ints.isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ints.datDollars.RecordSource(), payeeZoomQuery(1, 10, "6"));
    // Payee 10 has four amount records in all; the two with code '6' must come through, and those
    // with 'A' and '3' stay out.
    EXPECT_EQ(ints.datDollars.Recordset().RecordCount(), 2) << "the 1099-INT records only";
    EXPECT_FALSE(ints.cmdSaveRecord.isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{&ints.cmdAddRecord, &ints.cmdEditRecord, &ints.cmdDeleteRecord,
                                                      &ints.cmdPrint1099, &ints.cmdClose, &ints.mskAmt1, &ints.Check1})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f.Option2.Value()) << "the choice stays";
}

// Option6 is one of the rows with the focus flag set. Its code '3' matches a single record of
// payee 10, so the screen opens with records and the flag takes effect.
TEST_F(PayeeScreenTest, ZoomWithRecordsOf1098FocusesClose) {
    auto& s = amountScreen("frm1098DE");
    auto& f = zoom(1);
    goToPayee(f, 10);
    f.Option6.setValue(true);
    f.cmdZoom.Press();
    test::settleEvents();
    EXPECT_EQ(s.datDollars.Recordset().RecordCount(), 1);
    EXPECT_TRUE(s.cmdClose.hasScreenFocus());
}

TEST_F(PayeeScreenTest, ZoomWithoutRecordsGivesTheEmptyStateAnd1099BTellsSoFirst) {
    auto& b = amountScreen("frm1099BDE");
    auto& f = zoom(1);
    // Payee 11 has no amount records of any type, so the zoom finds nothing and takes the path for
    // the empty state.
    goToPayee(f, 11);
    f.Option8.setValue(true);
    dlg.message("There are no 1099-B dollar records for this Payee. Select Add or Close.", mb::OK,
                "Payee's 1099-B Dollar Form");
    f.cmdZoom.Press();
    test::settleEvents();
    EXPECT_TRUE(dlg.done());
    EXPECT_TRUE(b.isVisible());
    EXPECT_FALSE(b.datDollars.isEnabled());
    EXPECT_TRUE(b.cmdAddRecord.isEnabled());
    EXPECT_TRUE(b.cmdClose.isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{&b.cmdEditRecord, &b.cmdDeleteRecord, &b.cmdPrint1099,
                                                      &b.cmdSaveRecord, &b.Check1})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(b.cmdAddRecord.hasScreenFocus());
}

TEST_F(PayeeScreenTest, ZoomToAnAmountScreenNotYetInTheProgramSaysSo) {
    // A form type whose amount screen is not part of the program yet.
    size_t missing = 0;
    while (missing < payeeZoomTable().size() && payeeZoomScreenAvailable(payeeZoomTable()[missing])) ++missing;
    // If the search ran to the end, there is no row to test with, and the index would lie past the
    // table; skipping here keeps the lines below within range.
    if (missing == payeeZoomTable().size()) GTEST_SKIP() << "every amount screen is part of the program";
    auto& f = zoom(1);
    // The buttons stand in the same order as the table's rows, so one index serves both.
    f.options()[missing]->setValue(true);
    dlg.message(QString::fromLatin1(payeeZoomTable()[missing].formType), mb::OK, "Zoom");
    f.cmdZoom.Press();
    EXPECT_TRUE(dlg.done());
    EXPECT_TRUE(f.isVisible());
}

// Close has to unload the screen and not merely hide it, and it has to bring back the payer screen
// that the zoom helper had hidden.
TEST_F(PayeeScreenTest, CloseReturnsToThePayerScreen) {
    auto& f = zoom(1);
    f.cmdClose.Press();
    test::settleEvents();
    EXPECT_FALSE(ui::Forms::isLoaded("frm1099PayeesDE"));
    EXPECT_TRUE(ui::Forms::get<PayerStandIn>().isVisible());
}

}  // namespace
