#include "f1099/records/PayerRules.h"
#include "f1099/records/PayerScreen.h"

#include "shell/Menus.h"
#include "support/SideFixtures.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::f1099;
using shell::RecordState;
namespace mb = tw::ui::mb;

namespace {

// The payee screen as the payer screen's Zoom meets it.
test::ZoomStandIn* newPayeeStandIn() {
    const QStringList off = {"cmdZoom", "cmdDeleteRecord", "cmdEditRecord", "cmdFindRecord", "cmdPrintList", "cmdSaveRecord"};
    return new test::ZoomStandIn({.name = "frm1099PayeesDE", .database = "db1099.mdb", .table = "Payees",
                                  .records = "datPayees", .add = "cmdAddRecord", .commands = off + QStringList{"cmdClose"},
                                  .offWithRecords = {"cmdSaveRecord", "cmdZoom"}, .offWithout = off});
}

class PayerScreenTest : public test::RecordScreenFixture {
protected:
    PayerScreenTest() : RecordScreenFixture("db1099.mdb", "Pyr_ID") {}
    void SetUp() override {
        // The schema is changed as text, so every replacement has to come before makeDatabases()
        // builds the tables from it.
        QString schema = test::resourceText(":/schema/db1099.sql");
        // A city the database refuses, to reach a failure other than a duplicate.
        const QString city = "Payer_City TEXT(29) COLLATE NOCASE DEFAULT ''";
        // A replacement that finds nothing does so silently. This check stops the test at once if
        // the column's wording in the schema changes, instead of letting the CHECK below go
        // missing.
        ASSERT_TRUE(schema.contains(city));
        // The default '' passes the constraint, so seeded rows without a city are still accepted;
        // only the one word is refused.
        schema.replace(city, city + " CHECK (Payer_City <> 'NOWHERE')");
        // Rows from an import or a restore may hold Null in any column.
        for (const QString column : {"PayerName1", "PayerName2", "TCC"}) {
            // The %1 stays open in the text until arg() fills in a width, so PayerName1 with 40
            // becomes "PayerName1 TEXT(40) COLLATE NOCASE DEFAULT ''".
            const QString def = column + " TEXT(%1) COLLATE NOCASE DEFAULT ''";
            // The columns differ in width, so both are tried and a width that the schema does not
            // use for the column is skipped.
            for (int width : {40, 5}) {
                if (!schema.contains(def.arg(width))) continue;
                // Without the DEFAULT clause, an INSERT that leaves the column out stores Null
                // rather than ''. Rows from addPayer() therefore hold Null in PayerName2 and TCC.
                schema.replace(def.arg(width), column + QString(" TEXT(%1) COLLATE NOCASE").arg(width));
            }
        }
        // The comma straight after NOCASE shows that the default is gone; with the clause still
        // there the text would not match.
        ASSERT_TRUE(schema.contains("PayerName1 TEXT(40) COLLATE NOCASE,"));
        makeDatabases(schema);
        registerPayerScreen();
        ui::Forms::registerFactory("frm1099PayeesDE", [] { return newPayeeStandIn(); });
        // The next payer saved gets number 100. Tests seed small numbers to stay clear of it,
        // except where a collision is wanted.
        setCounter(100);
    }

    // Inserts the row directly, so the counter does not move. The type is '1', which the screen
    // shows as "1; EIN" and Save accepts, and the tax ID is built from the number: payer 5 gets
    // 100000005, always distinct for distinct numbers.
    void addPayer(int no, const QString& name) {
        exec("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId) VALUES (?, ?, '1', ?)",
             {no, name, QString::number(100000000 + no)});
    }
    // PayerNo is what ties the payee to its payer, both for Zoom's selection and for the delete
    // that takes payees along.
    void addPayee(int no, int payer, const QString& name) {
        exec("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1) VALUES (?, ?, ?)", {no, payer, name});
    }

    // The base class must be named in the call, because this open() hides the template of the same
    // name.
    frm1099PayersDE& open() { return RecordScreenFixture::open<frm1099PayersDE>("frm1099PayersDE"); }
    // Reads the screen's own recordset, not its text boxes, so it tells which row is current. A
    // Null comes back as an empty string.
    static QString current(frm1099PayersDE& f, const QString& column) {
        return f.datPayers.Recordset().value(column).toString();
    }
    // The commands that need a current payer. Add, Close and Save are left out because they follow
    // other rules; the last three also depend on whether their target screens are registered.
    static std::vector<QWidget*> rowCommands(frm1099PayersDE& f) {
        return {&f.cmdZoom, &f.cmdEditRecord, &f.cmdDeleteRecord, &f.cmdFindRecord, &f.cmdListRecords,
                &f.cmdPrintList, &f.cmdPrint1099, &f.cmdMagMediaPrep};
    }
    // Add, a name, the EIN type and a city, Save answered with `answer`.
    void addAndSave(frm1099PayersDE& f, const QString& name, int answer, const QString& city = "HARTFORD") {
        // The type has to be chosen, since Save refuses a payer without one before it asks for
        // confirmation. The answer is queued ahead of the press because the dialog appears while
        // the press is being handled. Passing mb::Cancel as the answer abandons the new row.
        f.cmdAddRecord.Press();
        f.mskPayername1.setText(name);
        f.CSComboBox1.setListIndex(0);
        f.mskPayer_City.setText(city);
        dlg.message("Save this Record?", answer, "Save Record");
        f.cmdSaveRecord.Press();
        test::settleEvents();
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// Plain rules

// ---------------------------------------------------------------------------
// Loading

TEST_F(PayerScreenTest, AnEmptyTableLeavesOnlyAddAndCloseUsable) {
    // No row is seeded, so the screen opens in the Empty state, and focus must land on Add as the
    // way forward.
    auto& f = open();
    EXPECT_EQ(f.state(), RecordState::Empty);
    EXPECT_EQ(f.Caption(), "Payers");
    EXPECT_TRUE(f.cmdAddRecord.isEnabled());
    EXPECT_TRUE(f.cmdClose.isEnabled());
    EXPECT_FALSE(f.cmdSaveRecord.isEnabled());
    for (QWidget* w : rowCommands(f)) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f.cmdAddRecord.hasScreenFocus());

    // The first saved payer makes the row commands usable.
    addAndSave(f, "FIRST CO", mb::OK);
    EXPECT_EQ(f.state(), RecordState::Browse);
    // Print List, Print 1099 and Mag Media Prep are not listed, since a current row alone does not
    // enable them. The casts give the braced list a single element type.
    for (QWidget* w : {(QWidget*)&f.cmdZoom, (QWidget*)&f.cmdEditRecord, (QWidget*)&f.cmdDeleteRecord,
                       (QWidget*)&f.cmdFindRecord, (QWidget*)&f.cmdListRecords})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(PayerScreenTest, LoadingShowsTheFirstPayerByNameAndTheColourSetting) {
    // The setting is in place before the screen opens, because the colour is picked up while it
    // loads. The value carries a line end, which must not spoil the number.
    cwd.write("FormColor.txt", "255\r\n");
    // The lower number has the later name, so loading payer 6 first proves the order is by name
    // and not by PayerNo.
    addPayer(5, "ZULU INC");
    addPayer(6, "ALPHA LLC");
    // Phone and zip are stored as bare digits. Text() shows them with the mask's punctuation,
    // while ClipText() gives the digits back.
    exec("UPDATE Payers SET PayerPhone = '8605551234', Trans_Zip = '061011234', FATCA = 1 WHERE PayerNo = 6");
    auto& f = open();
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(f.txtPayerNo.Text(), "6");
    EXPECT_EQ(f.mskPayername1.ClipText(), "ALPHA LLC");
    EXPECT_EQ(f.CSComboBox1.Text(), "1; EIN");
    EXPECT_EQ(f.mskPayerPhone.Text(), "(860) 555-1234");
    EXPECT_EQ(f.mskPayerPhone.ClipText(), "8605551234");
    EXPECT_EQ(f.mskTrans_Zip.ClipText(), "061011234");
    EXPECT_EQ(f.Check3.Value(), 1);
    EXPECT_EQ(f.BackColor(), 255);
    EXPECT_EQ(f.Check1.BackColor(), 255);
    EXPECT_FALSE(f.txtPayerNo.isEnabled());
    EXPECT_FALSE(f.VSFlexGrid1.isVisible());
}

// ---------------------------------------------------------------------------
// Add, Edit, Save

TEST_F(PayerScreenTest, AddAndSaveStoresANewPayerUnderTheNextNumber) {
    // With one row present the screen starts in Browse, so the checks after Add show the row
    // commands really being switched off.
    addPayer(1, "OLD CO");
    auto& f = open();
    f.cmdAddRecord.Press();
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_TRUE(f.mskPayername1.hasScreenFocus());
    for (QWidget* w : rowCommands(f)) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(f.cmdAddRecord.isEnabled());
    EXPECT_FALSE(f.cmdClose.isEnabled());
    EXPECT_FALSE(f.datPayers.isEnabled());
    EXPECT_TRUE(f.cmdSaveRecord.isEnabled());

    // Real key strokes are sent here, while the other fields are set directly.
    QTest::keyClicks(&f.mskPayername1, "new payer");
    f.CSComboBox1.setListIndex(1);
    f.txtTaxId.setText("987654321");
    f.MaskEdBox1.setText("2035550100");
    // The hyphen belongs to the mask only: 06101-1234 is stored as 061011234.
    f.mskTrans_Zip.setText("06101-1234");
    f.Check1.setValue(1);
    dlg.message("Save this Record?", mb::OK, "Save Record");
    f.cmdSaveRecord.Press();
    test::settleEvents();

    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(f.txtPayerNo.Text(), "100");
    EXPECT_EQ(current(f, "PayerNo"), "100");
    EXPECT_EQ(counter(), 101);
    EXPECT_TRUE(f.cmdZoom.hasScreenFocus());
    EXPECT_TRUE(f.cmdClose.isEnabled());
    // Index 1 of the type list is stored as '2', and a ticked box as a value other than zero. The
    // name column compares without regard to case.
    EXPECT_EQ(countOf("Payers",
                      "PayerNo = 100 AND PayerName1 = 'NEW PAYER' AND Pyr_IdType = '2' AND Pyr_TaxId = '987654321'"
                      " AND ContactPhone = '2035550100' AND Trans_Zip = '061011234' AND ForCorpInd <> 0"),
              1);
}

// Numbers are drawn during Save, before the confirmation is answered, and are not handed back.
// Here 100 goes to the cancelled payer and the counter stands at 101, so the next payer is stored
// as 101 and 100 stays a gap.
TEST_F(PayerScreenTest, ACancelledNewPayerStillUsesUpItsNumber) {
    addPayer(1, "OLD CO");
    auto& f = open();
    addAndSave(f, "GONE CO", mb::Cancel);
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(countOf("Payers"), 1);
    EXPECT_EQ(current(f, "PayerNo"), "1") << "the row shown before Add returns";
    EXPECT_EQ(counter(), 101);

    addAndSave(f, "KEPT CO", mb::OK);
    EXPECT_EQ(current(f, "PayerNo"), "101");
    EXPECT_EQ(countOf("Payers", "PayerNo = 100"), 0);
}

TEST_F(PayerScreenTest, EditAndSaveKeepsTheNumberAndThePayer) {
    addPayer(1, "ALPHA");
    addPayer(2, "BRAVO");
    auto& f = open();
    // Editing the last row, BRAVO, would reveal a save that returned to the first row or wrote to
    // the wrong payer.
    f.datPayers.Recordset().MoveLast();
    f.cmdEditRecord.Press();
    EXPECT_TRUE(f.editingFlag());
    f.mskTCC.setText("12ab5");
    dlg.message("Save this Record?", mb::OK, "Save Record");
    f.cmdSaveRecord.Press();
    test::settleEvents();
    EXPECT_EQ(current(f, "PayerNo"), "2");
    // An edited payer keeps its number, so the counter must not move.
    EXPECT_EQ(counter(), 100);
    EXPECT_EQ(countOf("Payers", "PayerNo = 2 AND TCC = '12AB5'"), 1);
    EXPECT_TRUE(f.cmdZoom.hasScreenFocus());
}

TEST_F(PayerScreenTest, TheTaxIdTypeIsPickedByItsNumberOrItsLetter) {
    addPayer(1, "ALPHA");
    auto& f = open();
    // Outside the edit state typing changes nothing.
    f.CSComboBox1.SetFocus();
    // The key S would choose SSN during an edit; here the stored type has to stay.
    QTest::keyClick(&f.CSComboBox1, Qt::Key_S);
    EXPECT_EQ(f.CSComboBox1.Text(), "1; EIN");

    f.cmdEditRecord.Press();
    f.CSComboBox1.SetFocus();
    const std::pair<const char*, const char*> keys[] = {
        {"1", "1; EIN"}, {"2", "2; SSN"}, {"E", "1; EIN"}, {"e", "1; EIN"}, {"S", "2; SSN"}, {"s", "2; SSN"},
    };
    for (const auto& [key, picked] : keys) {
        // Each key is tried from no choice, from EIN and from SSN. Starting on the entry already
        // wanted shows that the key selects it and does not step on to the next or clear it.
        for (int from : {-1, 0, 1}) {
            f.CSComboBox1.setListIndex(from);
            QTest::keyClicks(&f.CSComboBox1, key);
            EXPECT_EQ(f.CSComboBox1.Text(), picked) << key << " from " << from;
        }
    }
    // Another letter picks nothing new.
    f.CSComboBox1.setListIndex(-1);
    QTest::keyClicks(&f.CSComboBox1, "x");
    EXPECT_EQ(f.CSComboBox1.ListIndex(), -1);

    QTest::keyClicks(&f.CSComboBox1, "s");
    dlg.message("Save this Record?", mb::OK, "Save Record");
    f.cmdSaveRecord.Press();
    test::settleEvents();
    EXPECT_EQ(countOf("Payers", "PayerNo = 1 AND Pyr_IdType = '2'"), 1);
}

TEST_F(PayerScreenTest, SaveRefusesAPayerWithoutATaxIdType) {
    const QString message = "Please select the Payer's Tax ID Type from the pull down list: 1; EIN or 2; SSN.";
    exec("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId) VALUES (1, 'BLANK TYPE CO', '', '100000001')");
    auto& f = open();

    // A new payer: refused before its number is drawn, nothing typed lost.
    f.cmdAddRecord.Press();
    QTest::keyClicks(&f.mskPayername1, "new payer");
    f.txtTaxId.setText("987654321");
    // Focus is put elsewhere first, so finding it on the type list afterwards proves that the
    // refusal moved it there.
    f.mskTCC.SetFocus();
    // Only the refusal is queued: the type is checked before the "Save this Record?" question,
    // which must not appear.
    dlg.message(message, mb::OK);
    f.cmdSaveRecord.Press();
    test::settleEvents();
    EXPECT_TRUE(dlg.done());
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_TRUE(f.cmdSaveRecord.isEnabled());
    EXPECT_TRUE(f.CSComboBox1.hasScreenFocus());
    EXPECT_EQ(f.mskPayername1.ClipText(), "NEW PAYER");
    EXPECT_EQ(f.txtTaxId.ClipText(), "987654321");
    EXPECT_EQ(countOf("Payers"), 1);
    // The counter still at 100 shows that the refusal came before a number was drawn, and the
    // later good save does get 100.
    EXPECT_EQ(counter(), 100);

    QTest::keyClicks(&f.CSComboBox1, "E");
    dlg.message("Save this Record?", mb::OK, "Save Record");
    f.cmdSaveRecord.Press();
    test::settleEvents();
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(countOf("Payers", "PayerNo = 100 AND PayerName1 = 'NEW PAYER' AND Pyr_IdType = '1'"), 1);

    // A stored payer without a type is refused on its next save as well.
    f.datPayers.Recordset().MoveFirst();
    ASSERT_EQ(current(f, "PayerNo"), "1");
    f.cmdEditRecord.Press();
    f.mskPayer_City.setText("TRENTON");
    dlg.message(message, mb::OK);
    f.cmdSaveRecord.Press();
    test::settleEvents();
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_TRUE(f.CSComboBox1.hasScreenFocus());
    EXPECT_EQ(f.mskPayer_City.ClipText(), "TRENTON");
    // The city typed on the screen is kept there, but the stored row must still hold its default.
    EXPECT_EQ(countOf("Payers", "PayerNo = 1 AND Payer_City = ''"), 1);
}

TEST_F(PayerScreenTest, ADuplicateNumberIsRefusedAndTheNewRowDiscarded) {
    // The seeded number equals the counter's next value, so the new row is bound to collide when
    // saved.
    addPayer(100, "TAKEN");
    auto& f = open();
    f.cmdAddRecord.Press();
    f.mskPayername1.setText("SECOND");
    f.CSComboBox1.setListIndex(0);
    expectSavedAsDuplicateRefused(f, f.cmdSaveRecord);
    EXPECT_EQ(countOf("Payers"), 1);
    EXPECT_EQ(countOf("Payers", "PayerName1 = 'TAKEN'"), 1);
    // Unlike other save errors, a duplicate ends the edit: the new row is dropped and the commands
    // work on the payer that remains.
    EXPECT_TRUE(f.cmdZoom.isEnabled());
    EXPECT_FALSE(f.cmdSaveRecord.isEnabled());
    EXPECT_TRUE(f.cmdClose.hasScreenFocus());
}

TEST_F(PayerScreenTest, AnUnexpectedSaveErrorIsShownAndTheRowStaysPending) {
    addPayer(1, "OLD CO");
    auto& f = open();
    f.cmdAddRecord.Press();
    f.mskPayername1.setText("NEW CO");
    f.CSComboBox1.setListIndex(0);
    // This city breaks the CHECK added in SetUp(), which gives a failure that is not a duplicate.
    // The screen must then stay in Edit with the typed values, so the user can correct them.
    f.mskPayer_City.setText("NOWHERE");
    dlg.message("Save this Record?", mb::OK, "Save Record").message("Error # 3317", mb::OK, "Save Record Error");
    f.cmdSaveRecord.Press();
    test::settleEvents();
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_TRUE(f.cmdSaveRecord.isEnabled());
    EXPECT_FALSE(f.cmdZoom.isEnabled());
    EXPECT_EQ(f.mskPayername1.ClipText(), "NEW CO");
    EXPECT_EQ(countOf("Payers"), 1);

    // The user mends the field and saves the same pending row.
    f.mskPayer_City.setText("HARTFORD");
    dlg.message("Save this Record?", mb::OK, "Save Record");
    f.cmdSaveRecord.Press();
    test::settleEvents();
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(countOf("Payers", "PayerName1 = 'NEW CO' AND Payer_City = 'HARTFORD'"), 1);
}

// ---------------------------------------------------------------------------
// Delete

TEST_F(PayerScreenTest, DeleteAsksTwiceAndTakesThePayeesWithIt) {
    addPayer(1, "ALPHA");
    addPayer(2, "BRAVO");
    addPayee(10, 1, "A PAYEE");
    addPayee(11, 1, "B PAYEE");
    addPayee(20, 2, "OTHER");
    auto& f = open();
    const QString first = "Are you sure that you want to delete this Payer's record";
    const QString second = "Please reconfirm. Are you ABSOLUTELY SURE";

    // Only one dialog is queued, because No to the first question must end the command without the
    // second one.
    dlg.message(first, mb::No, "Delete Record");
    f.cmdDeleteRecord.Press();
    EXPECT_EQ(dlg.lastMessage.icon(), mb::Critical);
    EXPECT_EQ(dlg.lastMessage.buttons(), mb::YesNo);
    // Yes followed by No must leave all rows alone too, payees included.
    dlg.message(first, mb::Yes, "Delete Record").message(second, mb::No, "Delete Record");
    f.cmdDeleteRecord.Press();
    EXPECT_EQ(countOf("Payers"), 2);
    EXPECT_EQ(countOf("Payees"), 3);

    dlg.message(first, mb::Yes, "Delete Record").message(second, mb::Yes, "Delete Record");
    f.cmdDeleteRecord.Press();
    test::settleEvents();
    EXPECT_EQ(countOf("Payers", "PayerNo = 1"), 0);
    EXPECT_EQ(countOf("Payees", "PayerNo = 1"), 0);
    // Payee 20 belongs to the other payer, so its survival shows the delete is limited to the
    // payer's own payees.
    EXPECT_EQ(countOf("Payees", "PayerNo = 2"), 1);
    EXPECT_EQ(current(f, "PayerNo"), "2");
    EXPECT_TRUE(f.cmdClose.hasScreenFocus());

    // The last payer: the screen is left with only Add and Close.
    dlg.message(first, mb::Yes, "Delete Record")
        .message(second, mb::Yes, "Delete Record")
        .message("There are no more Payer records. Click on Add Record or Close.", mb::OK, "Delete Record");
    f.cmdDeleteRecord.Press();
    test::settleEvents();
    EXPECT_EQ(countOf("Payers"), 0);
    EXPECT_EQ(f.state(), RecordState::Empty);
    for (QWidget* w : rowCommands(f)) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(f.cmdSaveRecord.isEnabled());
    EXPECT_TRUE(f.cmdAddRecord.isEnabled());
    EXPECT_TRUE(f.cmdClose.hasScreenFocus());
}

// ---------------------------------------------------------------------------
// Zoom

TEST_F(PayerScreenTest, ZoomShowsOnlyTheCurrentPayersPayeesInNameOrder) {
    addPayer(1, "ALPHA");
    addPayer(2, "BRAVO");
    // The payee numbers run against the names: 10 is "B" and 11 is "A". Seeing "A" first therefore
    // proves name order.
    addPayee(10, 1, "B");
    addPayee(11, 1, "A");
    addPayee(20, 2, "OTHER");
    auto& f = open();
    f.cmdZoom.Press();
    test::settleEvents();
    auto* payees = ui::Forms::find<test::ZoomStandIn>();
    ASSERT_NE(payees, nullptr);
    EXPECT_TRUE(payees->isVisible());
    EXPECT_FALSE(f.isVisible());
    auto& rs = payees->records().Recordset();
    // Payee 20 of the second payer must not be counted.
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.value("PayeeName1").toString(), "A");
    EXPECT_FALSE(payees->control("cmdSaveRecord").isEnabled());
    EXPECT_FALSE(payees->control("cmdZoom").isEnabled());
    EXPECT_EQ(current(f, "PayerNo"), "1") << "the payer stays current under the payee screen";
}

TEST_F(PayerScreenTest, ZoomOnAPayerWithoutPayees) {
    addPayer(1, "ALPHA");
    auto& f = open();
    // No: back to the payer screen on the same payer.
    dlg.message("ALPHA has no Payees yet. Do you want to add one now?", mb::No, "Payee Form");
    f.cmdZoom.Press();
    test::settleEvents();
    EXPECT_EQ(dlg.lastMessage.icon(), mb::Information);
    EXPECT_EQ(ui::Forms::find<test::ZoomStandIn>(), nullptr);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(current(f, "PayerNo"), "1");

    // Yes: the payee screen is ready for its first Add.
    dlg.message("has no Payees yet", mb::Yes, "Payee Form")
        .message("Click on the Add button to add a Payee.", mb::OK, "Payee Form");
    f.cmdZoom.Press();
    test::settleEvents();
    auto* payees = ui::Forms::find<test::ZoomStandIn>();
    ASSERT_NE(payees, nullptr);
    EXPECT_TRUE(payees->control("cmdAddRecord").isEnabled());
    EXPECT_TRUE(payees->control("cmdClose").isEnabled());
    for (const char* w : {"cmdZoom", "cmdEditRecord", "cmdDeleteRecord", "cmdFindRecord", "cmdPrintList", "cmdSaveRecord",
                          "datPayees"})
        EXPECT_FALSE(payees->control(w).isEnabled()) << w;
    EXPECT_TRUE(payees->command("cmdAddRecord").hasScreenFocus());
}

// ---------------------------------------------------------------------------
// Field chain, launchers, Close

TEST_F(PayerScreenTest, EnterInTheTransmitterZipGoesToSaveOnlyWhileEditing) {
    addPayer(1, "ALPHA");
    auto& f = open();
    f.mskTrans_Zip.SetFocus();
    QTest::keyClick(&f.mskTrans_Zip, Qt::Key_Return);
    // Outside an edit Save is disabled, so Enter must leave the focus where it is.
    EXPECT_TRUE(f.mskTrans_Zip.hasScreenFocus());
    f.cmdEditRecord.Press();
    const std::pair<ui::Control*, ui::Control*> steps[] = {
        {&f.mskPayername2, &f.CSComboBox1}, {&f.CSComboBox1, &f.txtTaxId}, {&f.mskPayer_Zip, &f.Check3},
        {&f.Check3, &f.mskPayerPhone},      {&f.Check2, &f.mskTransName1}, {&f.mskTrans_Zip, &f.cmdSaveRecord}};
    // Each pair sets its own starting focus, so one broken link does not upset the pairs after it.
    for (const auto& [from, to] : steps) {
        from->SetFocus();
        QTest::keyClick(from->widget(), Qt::Key_Return);
        EXPECT_TRUE(to->hasScreenFocus()) << from->name().toStdString();
    }
}

TEST_F(PayerScreenTest, LaunchersWithoutTheirScreenStayDisabled) {
    addPayer(1, "ALPHA");
    auto& f = open();
    const std::pair<ui::CommandButton*, const char*> launchers[] = {
        {&f.cmdPrintList, "frmPrintPayers"}, {&f.cmdPrint1099, "frm1099PrintSelect"}, {&f.cmdMagMediaPrep, "Magnet1"}};
    // Compares with the form registry instead of a fixed value, so the check holds whether or not
    // a launcher's screen is registered.
    for (const auto& [button, screen] : launchers) EXPECT_EQ(button->isEnabled(), ui::Forms::hasFactory(screen)) << screen;
}

TEST_F(PayerScreenTest, CloseUnloadsTheScreenAndShowsTheMainMenu) {
    addPayer(1, "ALPHA");
    auto& f = open();
    f.cmdClose.Press();
    test::settleEvents();
    // The lookup follows settleEvents(), so that an unload finished by a pending event is seen as
    // done.
    EXPECT_EQ(ui::Forms::findByName("frm1099PayersDE"), nullptr);
    auto* menu = ui::Forms::findByName("frm1099MainScreen");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(PayerScreenTest, NullColumnsReadAsEmptyTextAndStopNoCommand) {
    exec("INSERT INTO Payers (PayerNo, PayerName1, PayerName2, TCC) VALUES (1, NULL, NULL, NULL)");
    auto& f = open();
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(f.mskPayername1.ClipText(), "");
    EXPECT_EQ(f.mskTCC.ClipText(), "");

    // Find has to compare the typed letters with a Null name; it must report no match and stay on
    // the same row.
    dlg.input("Enter up to 10 letters", "ACME", "Find a Payer")
        .message("Can't Find a Payer whose name begins with ACME.", mb::OK, "Find Error");
    f.cmdFindRecord.Press();
    test::settleEvents();
    EXPECT_EQ(current(f, "PayerNo"), "1");

    // The name is Null, so nothing stands before the leading blank of the prompt.
    dlg.message(" has no Payees yet. Do you want to add one now?", mb::No, "Payee Form");
    f.cmdZoom.Press();
    test::settleEvents();
    EXPECT_TRUE(f.isVisible());

    f.cmdEditRecord.Press();
    f.mskTCC.setText("AB123");
    // The row's Null type shows as no choice, which Save would refuse.
    EXPECT_EQ(f.CSComboBox1.ListIndex(), -1);
    f.CSComboBox1.setListIndex(1);
    dlg.message("Save this Record?", mb::OK, "Save Record");
    f.cmdSaveRecord.Press();
    test::settleEvents();
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(countOf("Payers", "PayerNo = 1 AND TCC = 'AB123'"), 1);
}
