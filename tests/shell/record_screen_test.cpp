/*
 * Tests the behaviour that record screens share, using a small screen over an Items table. That
 * screen hands its controls to wire() on construction, then binds its fields and opens the records
 * on load; the base class runs the commands and calls back into checkFields and reportError. The
 * fixture creates a fresh items database and a fresh counter database from which new rows draw
 * their keys. Answers to message boxes are queued before the press that raises them. Several tests
 * change the items file by another route while the screen is open, to play a second user.
 */
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "shell/Counters.h"
#include "shell/RecordScreen.h"
#include "support/CurrentFolder.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/UnwritableFolder.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

using namespace tw;
using namespace tw::shell;
namespace mb = tw::ui::mb;

namespace {

// A record screen with the shape of the program's own: a navigator, a hidden
// key field filled from a counter, two fields, a check box and the commands.
class frmItems : public RecordScreen {
public:
    frmItems() : RecordScreen(QStringLiteral("frmItems"), W2ColorFile) {
        // The control members are constructed before this body runs, so their addresses can be
        // taken here although they are declared further down. An entry in .commands may carry an
        // action, nothing but the button, as cmdDelete does, or the name of the screen it opens,
        // as cmdReport does.
        wire({
            .navigator = &datItems,
            .add = &cmdAdd,
            .save = &cmdSave,
            .close = &cmdClose,
            .commands = {{&cmdAdd, {}, [this] { addRecord(); }},
                         {&cmdEdit, {}, [this] { editRecord(); }},
                         {&cmdSave, {}, [this] { lastSave = saveRecord(); }},
                         {&cmdDelete},
                         {&cmdClose, {}, [this] { Unload(); }},
                         {&cmdReport, {}, {}, QStringLiteral("frmItemsReport")}},
            .firstField = &txtName,
            .counterTable = QStringLiteral("Pyr_ID"),
            .keyControl = QStringLiteral("txtKey"),
            .chain = {&txtName, &txtCode, &chkFlag},
            .highlighted = {&txtName, &txtCode},
            .highlightedChecks = {&chkFlag},
        });
        txtKey.hide();
        int y = 10;
        // Stacks the controls 28 pixels apart from y = 10, so txtName is at 10, txtCode at 38 and
        // chkFlag at 66. The height of 24 matters to the tests that click the check box at (8,
        // 12): that point is at half height near the left edge.
        for (QWidget* w : std::initializer_list<QWidget*>{&txtName, &txtCode, &chkFlag, &cmdAdd, &cmdEdit, &cmdSave, &cmdDelete, &cmdClose, &datItems}) {
            w->setGeometry(10, y, 200, 24);
            y += 28;
        }
    }
    // openRecords() comes last, when the source is set and the fields are bound, so the first row
    // it finds reaches the fields. On an empty table the load ends in reportError with
    // NoCurrentRecord and the screen goes to the empty state.
    void Form_Load() override {
        applyColor({&chkFlag});
        datItems.setDatabaseName(Paths::inProgramFolder("items.mdb"));
        datItems.setRecordSource("SELECT * FROM [Items] ORDER BY [Name]");
        txtKey.bind(datItems, "ItemNo");
        txtName.bind(datItems, "Name");
        txtCode.bind(datItems, "Code");
        chkFlag.bind(datItems, "Flag");
        openRecords();
    }
    // Only a missing current record during the load is explained as an empty table; the same
    // number from another handler falls through to the general text. A duplicate key gets its own
    // message whichever handler meets it. The general text starts with the error number, which the
    // tests look for, as in "Error = 3317".
    void reportError(Handler h, const VbError& e) override {
        if (h == Handler::Load && e.number() == err::NoCurrentRecord) ui::MsgBox("The Items table is empty.", mb::OKOnly, "Items");
        else if (e.number() == err::DuplicateKey) ui::MsgBox("That name is used already.", mb::OKOnly, "Duplicate");
        else ui::MsgBox(QStringLiteral("Error = %1 %2").arg(e.number()).arg(e.description()));
    }
    // Returning false stops the save before a counter number is drawn or the save question is
    // asked, and the row stays in the edit state. A name of spaces alone is refused too, because
    // the text is trimmed for the comparison; the field itself is left as typed.
    bool checkFields() override {
        if (txtName.Text().trimmed().isEmpty()) {
            ui::MsgBox("Enter a name.", mb::OKOnly, "Item Error");
            txtName.SetFocus();
            return false;
        }
        return true;
    }
    ui::DataControl datItems{this, "datItems"};
    ui::TextBox txtKey{this, "txtKey"};
    ui::TextBox txtName{this, "txtName"};
    ui::TextBox txtCode{this, "txtCode"};
    ui::CheckBox chkFlag{this, "chkFlag", "Flag"};
    ui::CommandButton cmdAdd{this, "cmdAdd", "&Add"};
    ui::CommandButton cmdEdit{this, "cmdEdit", "&Edit"};
    ui::CommandButton cmdSave{this, "cmdSave", "&Save"};
    ui::CommandButton cmdDelete{this, "cmdDelete", "&Delete"};
    ui::CommandButton cmdClose{this, "cmdClose", "&Close"};
    // Opens a screen that is not part of the program until a test registers it.
    ui::CommandButton cmdReport{this, "cmdReport", "&Report"};
    // The outcome of the last press of cmdSave. The state alone cannot tell Failed from
    // CheckFailed, since both leave the screen in the edit state.
    SaveResult lastSave = SaveResult::Cancelled;
    using RecordScreen::records;
};

class RecordScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter tables come from the schema in the program's resources. A fresh counter
        // stands at 1, which the expectations on counter() build on.
        QFile f(":/schema/db1099_ID.sql");
        f.open(QIODevice::ReadOnly);
        db::createDatabaseFromSchema(folder.file("db1099_ID.mdb"), QString::fromUtf8(f.readAll()));
        // Two rules in this table let the tests provoke different errors. Name is unique without
        // regard to case, so a second 'TAKEN' is a duplicate key; the check on Code refuses 'BAD',
        // which surfaces as error 3317.
        db::createDatabaseFromSchema(folder.file("items.mdb"),
                                     "CREATE TABLE Items (ItemNo LONG PRIMARY KEY, Name TEXT COLLATE NOCASE DEFAULT '' UNIQUE,"
                                     " Code TEXT NOT NULL DEFAULT '' CHECK (Code <> 'BAD'), Flag YESNO NOT NULL DEFAULT 0)");
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        test::settleEvents();
    }
    // Returns the number the next new row will get: 1 in a fresh database and 2 once a number has
    // been drawn, whether or not that row was stored.
    qint64 counter() {
        auto d = db::DBEngine::OpenDatabase(folder.file("db1099_ID.mdb"));
        return d->OpenRecordset("Pyr_ID")->value("NextCounter").toLong();
    }
    // The screen loads inside this call, so a message raised by the load must be queued
    // beforehand; with an empty table that is the "empty" one. The reference is good only until
    // the screen is unloaded.
    frmItems& open() {
        auto& f = ui::Forms::get<frmItems>();
        f.Show();
        test::settleEvents();
        return f;
    }
    // Stands in for the program folder, where Form_Load looks for items.mdb, while cwd is the
    // current folder, where the colour setting is read.
    test::TempProgramFolder folder;
    test::TempCurrentFolder cwd;
    test::ScriptedDialogs dlg;
};

// What every Find looks for (find_record_test.cpp runs Find on the screens).
TEST(RecordFind, TextStopsAtTheApostropheAndTakesTenCharacters) {
    // The cut falls before the first apostrophe, so "'X" leaves nothing at all. Without one the
    // limit of ten applies: twelve letters from A to L end at J, and exactly ten pass whole.
    const std::pair<const char*, const char*> cases[] = {
        {"smi", "smi"},
        {"acme", "acme"},
        {"O'BRIEN", "O"},
        {"O'NEIL", "O"},
        {"'X", ""},
        {"", ""},
        {"ABCDEFGHIJKL", "ABCDEFGHIJ"},
        {"ABCDEFGHIJ", "ABCDEFGHIJ"},
        {"WASHINGTONIANS", "WASHINGTON"},
        {" A ", " A "},  // not trimmed
    };
    for (const auto& [answer, text] : cases) EXPECT_EQ(findTextOf(answer), text) << answer;
}

TEST_F(RecordScreenTest, AnEmptyTableOpensInTheEmptyState) {
    dlg.message("The Items table is empty.", mb::OK, "Items");
    auto& f = open();
    EXPECT_EQ(f.state(), RecordState::Empty);
    EXPECT_TRUE(f.cmdAdd.isEnabled());
    EXPECT_TRUE(f.cmdClose.isEnabled());
    // The casts give the list one element type; the different control classes would not let the
    // compiler deduce one.
    for (QWidget* w : {(QWidget*)&f.cmdEdit, (QWidget*)&f.cmdDelete, (QWidget*)&f.cmdSave, (QWidget*)&f.datItems})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(RecordScreenTest, AddChainAndSaveStoreTheRowWithTheNextKey) {
    // The scripted text need only be a part of the prompt: "empty" answers "The Items table is
    // empty."
    dlg.message("empty", mb::OK);
    auto& f = open();
    f.cmdAdd.Press();
    EXPECT_EQ(f.state(), RecordState::Edit);
    // Adding and editing share the Edit state; this flag tells them apart and is true only after
    // the Edit command.
    EXPECT_FALSE(f.editingFlag());
    EXPECT_TRUE(f.cmdSave.isEnabled());
    EXPECT_FALSE(f.cmdAdd.isEnabled());
    EXPECT_FALSE(f.datItems.isEnabled());
    EXPECT_TRUE(f.txtName.hasScreenFocus());
    EXPECT_EQ(f.txtName.BackColor(), ui::color::FocusHighlight);

    QTest::keyClicks(&f.txtName, "WIDGET");
    QTest::keyClick(&f.txtName, Qt::Key_Return);
    EXPECT_TRUE(f.txtCode.hasScreenFocus()) << "Enter moves along the chain";
    EXPECT_EQ(f.txtName.BackColor(), ui::color::SysWindowBackground);
    // Jumps over txtCode to the end of the chain given to wire(). With no field after chkFlag,
    // Enter goes on to the save button.
    f.chkFlag.SetFocus();
    QTest::keyClick(&f.chkFlag, Qt::Key_Return);
    EXPECT_TRUE(f.cmdSave.hasScreenFocus()) << "Enter in the last field goes to Save";
    EXPECT_EQ(f.chkFlag.BackColor(), ui::color::DesignColor) << "without a setting, the check box returns to the design colour";

    dlg.message("Save this Record?", mb::OK, "Save Record");
    f.cmdSave.Press();
    EXPECT_EQ(dlg.lastMessage.buttons(), mb::OKCancel);
    EXPECT_EQ(f.lastSave, RecordScreen::SaveResult::Stored);
    EXPECT_EQ(f.state(), RecordState::Browse);
    // The counter stood at 1, so the new row gets key 1 and the counter moves on to 2. After the
    // save the record set stands on the new row, which is why its values can be read without a
    // search.
    EXPECT_EQ(f.records().value("ItemNo").toLong(), 1);
    EXPECT_EQ(f.records().value("Name").toString(), "WIDGET");
    EXPECT_EQ(counter(), 2);
}

TEST_F(RecordScreenTest, ALauncherStaysDisabledWhileItsScreenIsNotPartOfTheProgram) {
    dlg.message("empty", mb::OK);
    auto& f = open();
    EXPECT_FALSE(f.cmdReport.isEnabled()) << "empty state";
    f.cmdAdd.Press();
    f.txtName.setText("WIDGET");
    dlg.message("Save this Record?", mb::OK);
    f.cmdSave.Press();
    ASSERT_EQ(f.state(), RecordState::Browse);
    EXPECT_TRUE(f.cmdEdit.isEnabled());
    EXPECT_FALSE(f.cmdReport.isEnabled()) << "browse state, its screen not registered";

    ui::Forms::registerFactory("frmItemsReport", [] { return new ui::Form("frmItemsReport"); });
    // The screen has to enter the browse state again to notice the new factory. An edit whose save
    // is answered with Cancel gets there without changing the row.
    f.cmdEdit.Press();
    dlg.message("Save this Record?", mb::Cancel);
    f.cmdSave.Press();
    EXPECT_TRUE(f.cmdReport.isEnabled()) << "the next browse state finds the screen";
}

TEST_F(RecordScreenTest, CancelledSaveLeavesNoRowAndUsesTheNumberUp) {
    dlg.message("empty", mb::OK);
    auto& f = open();
    f.cmdAdd.Press();
    f.txtName.setText("GADGET");
    dlg.message("Save this Record?", mb::Cancel);
    f.cmdSave.Press();
    EXPECT_EQ(f.records().RecordCount(), 0);
    // The dropped row was the only one, so the screen falls back to the empty state and not to
    // browsing.
    EXPECT_EQ(f.state(), RecordState::Empty);
    EXPECT_EQ(counter(), 2) << "the number drawn before the question stays unused";
    // Enter in the last field with Save disabled does nothing.
    f.chkFlag.setEnabled(true);
    f.chkFlag.SetFocus();
    QTest::keyClick(&f.chkFlag, Qt::Key_Return);
    EXPECT_TRUE(f.chkFlag.hasScreenFocus());
}

TEST_F(RecordScreenTest, NoCounterMeansNoSaveQuestionAndTheRowIsDiscarded) {
    auto d = db::DBEngine::OpenDatabase(folder.file("db1099_ID.mdb"));
    // This second record set keeps the counter row in an open edit, which is what makes the
    // counter unavailable to the screen. It must stay alive until Save has been pressed.
    auto held = d->OpenRecordset("Pyr_ID");
    held->MoveFirst();
    held->Edit();
    setCounterYield([] {});
    dlg.message("empty", mb::OK);
    auto& f = open();
    f.cmdAdd.Press();
    f.txtName.setText("GADGET");
    // This box comes in place of the save question because the number is drawn first: without a
    // key there is nothing to ask about. The row is dropped and the result is Cancelled, not
    // Failed.
    dlg.message("Can't Add Record; Counter Not Available", mb::OK, "Error Saving Record");
    f.cmdSave.Press();
    // The yield function is set outside the fixture, so it is put back here; otherwise later tests
    // would run with the empty one.
    setCounterYield(nullptr);
    EXPECT_EQ(f.lastSave, RecordScreen::SaveResult::Cancelled);
    EXPECT_EQ(f.records().RecordCount(), 0);
    EXPECT_EQ(f.state(), RecordState::Empty);
    EXPECT_TRUE(dlg.done());
}

TEST_F(RecordScreenTest, DuplicateDiscardsButOtherFailuresKeepThePendingRow) {
    auto d = db::DBEngine::OpenDatabase(folder.file("items.mdb"));
    d->Execute("INSERT INTO Items (ItemNo, Name) VALUES (90, 'TAKEN')");
    auto& f = open();
    EXPECT_EQ(f.state(), RecordState::Browse);

    f.cmdAdd.Press();
    f.txtName.setText("TAKEN");
    dlg.message("Save this Record?", mb::OK).message("That name is used already.", mb::OK, "Duplicate");
    f.cmdSave.Press();
    // The refused add is gone and row 90 is still there, so the screen returns to browsing with a
    // count of 1.
    EXPECT_EQ(f.state(), RecordState::Browse);
    EXPECT_EQ(f.records().RecordCount(), 1);

    f.cmdEdit.Press();
    EXPECT_TRUE(f.editingFlag());
    f.txtCode.setText("BAD");
    dlg.message("Save this Record?", mb::OK).message("Error = 3317", mb::OK);
    f.cmdSave.Press();
    EXPECT_EQ(f.state(), RecordState::Edit) << "the failed edit stays pending";
    EXPECT_EQ(f.txtCode.Text(), "BAD");
    // The edit is still pending, so correcting the field and pressing Save again is enough; Edit
    // is not pressed a second time.
    f.txtCode.setText("GOOD");
    dlg.message("Save this Record?", mb::OK);
    f.cmdSave.Press();
    EXPECT_EQ(f.records().value("Code").toString(), "GOOD");
}

TEST_F(RecordScreenTest, ARowAnotherUserDeletedIsASaveErrorAndTheEditStays) {
    auto d = db::DBEngine::OpenDatabase(folder.file("items.mdb"));
    d->Execute("INSERT INTO Items (ItemNo, Name) VALUES (90, 'BOLT')");
    auto& f = open();
    f.cmdEdit.Press();
    f.txtCode.setText("TYPED");
    // The row goes after Edit has begun, so the screen holds changes to a row that no longer
    // exists and learns of it only when it saves.
    d->Execute("DELETE FROM Items WHERE ItemNo = 90");
    dlg.message("Save this Record?", mb::OK).message("Error = 3167 Record is deleted.", mb::OK);
    f.cmdSave.Press();
    EXPECT_TRUE(dlg.done());
    EXPECT_EQ(f.lastSave, RecordScreen::SaveResult::Failed);
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_EQ(f.txtCode.Text(), "TYPED") << "nothing typed is lost";
}

TEST_F(RecordScreenTest, AFileInAFolderThatCannotBeWrittenShowsItsRowsAndSaysSoOnSave) {
    db::DBEngine::OpenDatabase(folder.file("items.mdb"))->Execute("INSERT INTO Items (ItemNo, Name) VALUES (90, 'BOLT')");
    // Locked only after the row has been inserted, since nothing can be written to the file from
    // here on. Reading still works, so the screen opens and even enters the edit state; the
    // refusal comes with the save.
    test::UnwritableFolder locked(folder.path());
    if (!locked.active()) GTEST_SKIP() << "no way to make a folder unwritable here";
    auto& f = open();
    EXPECT_EQ(f.txtName.Text(), "BOLT");
    f.cmdEdit.Press();
    f.txtCode.setText("NEW");
    dlg.message("Save this Record?", mb::OK).message("Error = 3027 Cannot update: the file ", mb::OK);
    f.cmdSave.Press();
    EXPECT_TRUE(dlg.done());
    EXPECT_TRUE(dlg.lastMessage.prompt.endsWith("items.mdb is read-only")) << dlg.lastMessage.prompt.toStdString();
    EXPECT_EQ(f.state(), RecordState::Edit);
    // The screen goes first, so it no longer uses the connection when the shared ones are
    // released. Both steps run before the lock ends with this function's scope, and so before
    // TearDown.
    ui::Forms::unloadAll();
    db::Connection::releaseShared();
}

TEST_F(RecordScreenTest, FailedCheckStaysInEditOnTheField) {
    // Has to be written before open(), because Form_Load applies the colour. The one setting
    // reaches both the form's background and screenColor().
    cwd.write(W2ColorFile, " 255\r\n");
    dlg.message("empty", mb::OK);
    auto& f = open();
    EXPECT_EQ(f.BackColor(), 255);
    EXPECT_EQ(f.screenColor(), 255);
    f.cmdAdd.Press();
    // The checks come first: a row they refuse is asked nothing and given no
    // number.
    dlg.message("Enter a name.", mb::OK, "Item Error");
    f.cmdSave.Press();
    EXPECT_EQ(f.lastSave, RecordScreen::SaveResult::CheckFailed);
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_TRUE(f.txtName.hasScreenFocus());
    EXPECT_EQ(counter(), 1) << "no number is drawn for a row the checks refuse";
    // A second refusal shows that repeated attempts use up no numbers either: the counter is still
    // at 1.
    dlg.message("Enter a name.", mb::OK, "Item Error");
    f.cmdSave.Press();
    EXPECT_EQ(counter(), 1);
    // A row the checks pass is asked once; Cancel leaves the add, the number
    // drawn for it unused.
    f.txtName.setText("ALPHA");
    dlg.message("Save this Record?", mb::Cancel, "Save Record");
    f.cmdSave.Press();
    EXPECT_EQ(f.lastSave, RecordScreen::SaveResult::Cancelled);
    EXPECT_EQ(f.state(), RecordState::Empty);
    EXPECT_EQ(f.records().RecordCount(), 0);
    EXPECT_EQ(counter(), 2);
}

TEST_F(RecordScreenTest, InTheBrowseStateTheFieldsTakeNoTypingButTheChainStillMoves) {
    auto d = db::DBEngine::OpenDatabase(folder.file("items.mdb"));
    d->Execute("INSERT INTO Items (ItemNo, Name, Code) VALUES (7, 'ALPHA', 'X')");
    auto& f = open();
    ASSERT_EQ(f.state(), RecordState::Browse);
    // The fields refuse changes without being disabled: they still take the focus, and Enter still
    // moves along the chain. Typing, Backspace and a click on the check box must all leave the row
    // as it was.
    f.txtName.SetFocus();
    QTest::keyClicks(&f.txtName, "ZZ");
    QTest::keyClick(&f.txtName, Qt::Key_Backspace);
    EXPECT_EQ(f.txtName.Text(), "ALPHA") << "nothing is typed that Close would throw away";
    QTest::keyClick(&f.txtName, Qt::Key_Return);
    EXPECT_TRUE(f.txtCode.hasScreenFocus());
    QTest::mouseClick(&f.chkFlag, Qt::LeftButton, {}, QPoint(8, 12));
    EXPECT_EQ(f.chkFlag.Value(), 0);

    f.cmdEdit.Press();
    QTest::keyClicks(&f.txtName, "B");
    QTest::mouseClick(&f.chkFlag, Qt::LeftButton, {}, QPoint(8, 12));
    // Only a change is checked, because where the B lands depends on the cursor and the selection.
    EXPECT_NE(f.txtName.Text(), "ALPHA") << "the edit state takes typing";
    EXPECT_EQ(f.chkFlag.Value(), 1);
}

// Another writer of the items file beside the screen: another program's
// statement, or another window's save through a record set of its own.
struct OutsideWriter {
    const char* what;
    // A lambda without captures converts to this plain function pointer, so the writers can stand
    // in a constant table. The writers change row 90, which the calling test must have inserted.
    void (*write)(const QString& file, const QString& name, const QString& code);
};
// The order matters: a later test picks the other window's save as kWriters[1].
const OutsideWriter kWriters[] = {
    {"another program's write",
     [](const QString& file, const QString& name, const QString& code) {
         db::DBEngine::OpenDatabase(file)->Execute("UPDATE Items SET Name = ?, Code = ? WHERE ItemNo = 90",
                                                   {Value(name), Value(code)});
     }},
    {"another window's save",
     [](const QString& file, const QString& name, const QString& code) {
         // Follows the steps of a screen's save, Edit, new values, Update, on a record set of its
         // own, so the change reaches the file without passing through the open screen.
         db::Recordset rs(db::Connection::open(file), "SELECT * FROM Items WHERE ItemNo = 90", {}, db::LockMode::Optimistic);
         rs.Edit();
         rs.setValue("Name", name);
         rs.setValue("Code", code);
         rs.Update();
     }},
};

TEST_F(RecordScreenTest, EditShowsTheRowAsTheFileNowHoldsItAndSaveStoresWhatTheScreenShows) {
    for (const OutsideWriter& w : kWriters) {
        SCOPED_TRACE(w.what);
        auto d = db::DBEngine::OpenDatabase(folder.file("items.mdb"));
        // Clears the row of the round before, so that key 90 can be inserted again with the old
        // values.
        d->Execute("DELETE FROM Items");
        d->Execute("INSERT INTO Items (ItemNo, Name, Code) VALUES (90, 'BOLT', 'OLD')");
        auto& f = open();
        ASSERT_EQ(f.txtName.Text(), "BOLT");
        // The write falls between showing the row and pressing Edit, so the screen's BOLT and OLD
        // are out of date. Edit must read the row again; if it did not, saving the changed check
        // box could put the old name and code back over NUT and NEW.
        w.write(folder.file("items.mdb"), "NUT", "NEW");
        f.cmdEdit.Press();
        EXPECT_EQ(f.txtName.Text(), "NUT");
        EXPECT_EQ(f.txtCode.Text(), "NEW");
        f.chkFlag.setValue(1);
        dlg.message("Save this Record?", mb::OK, "Save Record");
        f.cmdSave.Press();
        EXPECT_EQ(f.lastSave, RecordScreen::SaveResult::Stored);
        auto row = d->OpenRecordset("SELECT * FROM Items WHERE ItemNo = 90");
        EXPECT_EQ(row->value("Name").toString(), f.txtName.Text()) << "the row holds what the screen shows";
        EXPECT_EQ(row->value("Code").toString(), f.txtCode.Text());
        EXPECT_TRUE(row->value("Flag").toBool());
        // Unloaded so that open() loads the screen afresh in the next round, with that round's
        // row.
        f.Unload();
        test::settleEvents();
    }
}

TEST_F(RecordScreenTest, ASaveAnotherWindowsChangeRefusedTellsTheWayOutAndThatWayWorks) {
    auto d = db::DBEngine::OpenDatabase(folder.file("items.mdb"));
    d->Execute("INSERT INTO Items (ItemNo, Name, Code) VALUES (90, 'BOLT', 'OLD')");
    auto& f = open();
    f.cmdEdit.Press();
    // Here the write comes after Edit has read the row. The save then finds the row changed since
    // that reading and refuses with error 3197, where a write before Edit would simply have been
    // shown.
    kWriters[1].write(folder.file("items.mdb"), "NUT", "NEW");
    f.txtCode.setText("MINE");
    dlg.message("Save this Record?", mb::OK)
        .message("Error = 3197 The record was changed by another user since it was read here; nothing was stored. To "
                 "drop the change, click Save and answer Cancel to \"Save this Record?\". Edit then shows the record "
                 "as it now stands.",
                 mb::OK);
    f.cmdSave.Press();
    ASSERT_TRUE(dlg.done());
    EXPECT_FALSE(dlg.lastMessage.prompt.contains("Cancel the change")) << "the screen has no Cancel of its own";
    EXPECT_EQ(f.state(), RecordState::Edit);
    EXPECT_EQ(f.txtCode.Text(), "MINE") << "nothing typed is lost";
    // The refused save left the other window's values in the file, while the screen still holds
    // MINE.
    EXPECT_EQ(d->OpenRecordset("Items")->value("Code").toString(), "NEW");

    // The way it names.
    dlg.message("Save this Record?", mb::Cancel);
    f.cmdSave.Press();
    EXPECT_EQ(f.state(), RecordState::Browse);
    // Cancel ended the pending edit, so this Edit starts anew and reads the row from the file,
    // which brings in NUT and NEW.
    f.cmdEdit.Press();
    EXPECT_EQ(f.txtName.Text(), "NUT");
    EXPECT_EQ(f.txtCode.Text(), "NEW");
}

TEST_F(RecordScreenTest, EditOfARowAnotherWindowDeletedSaysSoAndShowsTheRowsLeft) {
    auto d = db::DBEngine::OpenDatabase(folder.file("items.mdb"));
    d->Execute("INSERT INTO Items (ItemNo, Name) VALUES (90, 'BOLT')");
    d->Execute("INSERT INTO Items (ItemNo, Name) VALUES (91, 'NUT')");
    auto& f = open();
    ASSERT_EQ(f.txtName.Text(), "BOLT");
    // The steps build on each other in one open screen. Deleting 90 while BOLT is shown makes the
    // screen move to NUT, and that puts row 91 on display for the second step, after which nothing
    // is left and the name field is blank.
    struct Step {
        int deleted;
        const char* told;
        RecordState state;
        const char* shown;
    } steps[] = {
        {90, "The screen now shows the records that are left.", RecordState::Browse, "NUT"},
        {91, "No record is left.", RecordState::Empty, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.deleted);
        d->Execute("DELETE FROM Items WHERE ItemNo = ?", {Value(s.deleted)});
        dlg.message("Error = 3167 Record is deleted: another user deleted it since it was shown here, so there is "
                    "nothing to edit.",
                    mb::OK);
        f.cmdEdit.Press();
        ASSERT_TRUE(dlg.done());
        // The scripted text covers the part that both steps share; the ending depends on whether
        // rows remain, so it is compared separately.
        EXPECT_TRUE(dlg.lastMessage.prompt.endsWith(s.told)) << dlg.lastMessage.prompt.toStdString();
        EXPECT_EQ(f.state(), s.state);
        EXPECT_EQ(f.txtName.Text(), s.shown);
        EXPECT_FALSE(f.cmdSave.isEnabled());
        EXPECT_TRUE(f.cmdClose.isEnabled());
    }
}

// The close box while Close waits in the edit state: the screen's Save asks
// its question and the screen closes, the row stored or dropped as answered;
// a row the screen's checks refuse keeps it open, the check's message saying
// why.
TEST_F(RecordScreenTest, TheCloseBoxInTheEditStateAsksTheSaveQuestionAndCloses) {
    auto d = db::DBEngine::OpenDatabase(folder.file("items.mdb"));
    d->Execute("INSERT INTO Items (ItemNo, Name, Code) VALUES (90, 'BOLT', 'OLD')");
    // Each pair holds the answer to the save question and the Code the file must then contain: OK
    // stores TYPED, Cancel leaves OLD.
    for (const auto& [answer, code] : {std::pair{mb::OK, "TYPED"}, std::pair{mb::Cancel, "OLD"}}) {
        SCOPED_TRACE(code);
        auto& f = open();
        f.cmdEdit.Press();
        ASSERT_FALSE(f.cmdClose.isEnabled());
        f.txtCode.setText("TYPED");
        dlg.message("Save this Record?", answer, "Save Record");
        f.close();
        test::settleEvents();
        EXPECT_TRUE(dlg.done());
        EXPECT_FALSE(ui::Forms::isLoaded("frmItems"));
        EXPECT_EQ(d->OpenRecordset("Items")->value("Code").toString(), code);
        // Puts OLD back after the OK round; without it the Cancel round would start from TYPED and
        // could not show that the typed text was dropped.
        d->Execute("UPDATE Items SET Code = 'OLD'");
    }

    auto& f = open();
    f.cmdEdit.Press();
    f.txtName.setText("");
    // Only the check's message is scripted, with no save question: the empty name stops the save
    // before it asks, and the refused save in turn stops the close.
    dlg.message("Enter a name.", mb::OK, "Item Error");
    f.close();
    test::settleEvents();
    EXPECT_TRUE(dlg.done());
    EXPECT_TRUE(ui::Forms::isLoaded("frmItems"));
    EXPECT_EQ(f.state(), RecordState::Edit);
}

}  // namespace
