// The 1099 filing screen: its load from the settings file, the option rules,
// the payer lists carrying their keys, Close writing the settings, and the
// road from the payer screen through Prepare with the payer screen's
// transmitter data.
#include "f1099/efile/Magnet1.h"
#include "f1099/records/PayerScreen.h"
#include "f1099/registry/FormTypes.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "support/Program1099.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::f1099;
namespace mb = tw::ui::mb;

namespace {

// Each test gets its own program folders and a database opened in one of them, so payers and files
// from one test don't reach the next. Tests add their rows themselves; SetUp adds none.
class Magnet1Test : public ::testing::Test {
protected:
    void SetUp() override {
        db = db::DBEngine::OpenDatabase(program.folder.file("db1099.mdb"));
        // The sink takes each print job and drops it. It is set through a static call and so
        // outlives the fixture object, which is why TearDown has to clear it again.
        print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});
    }
    void TearDown() override { print::PrintOutput::setCaptureSink({}); }
    // The tax number is derived from the key, so payers with different keys get different numbers:
    // payer 7 gets 100000007. It stays at nine digits for keys up to 899999999.
    void payer(qint64 no, const QString& name) {
        db->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId) VALUES (?, ?, '1', ?)",
                    {Value(no), Value(name), Value(QString::number(100000000 + no))});
    }
    // The 1099-NEC form type, the transmitter TIN and the contact typed, and
    // every payer selected.
    static void fillIn(Magnet1& m) {
        m.Option21.setValue(true);
        m.mskTransTaxId.setText("987654321");
        m.mskNameofContact.setText("PAT LEE");
        m.mskContactPhone.setText("8605551212");
        // Moves the whole payer list to the chosen side, so payers must be in the database before
        // the screen loads for this to select them.
        m.Command4_Click();
    }
    // Copies the list's texts in display order, so that a test can search them with the
    // QStringList methods.
    static QStringList entries(const ui::ListBox& l) {
        QStringList out;
        for (int i = 0; i < l.ListCount(); ++i) out << l.List(i);
        return out;
    }

    test::Program1099 program;
    // Declared after program, so it is destroyed first: the database pointer is released before
    // the folder that holds its file goes.
    std::unique_ptr<db::Database> db;
};

// One screen goes through the load, the list moves, the option clicks and Close in turn, so each
// step starts from the state the earlier ones left.
TEST_F(Magnet1Test, LoadsItsSettingsAndDefaultsAndCloseWritesThemBack) {
    // Four lines, each ended by CR LF: transmitter number, contact, phone and e-mail. The name is
    // in capitals here, while the screen's own messages spell it 1099Input.txt, so the load must
    // find it under either spelling.
    program.cwd.write("1099INPUT.TXT", "987654321\r\nPAT LEE\r\n8605551212\r\nPAT@X.COM\r\n");
    payer(1234567, "SEVEN DIGIT CO");
    payer(7, "BLUE HERON LLC");
    Magnet1* m = nullptr;
    {
        test::ScriptedDialogs d;
        d.message("Hint: Complete items (1) through (10)", mb::OK);
        m = &ui::Forms::get<Magnet1>();
    }
    EXPECT_EQ(m->mskTransTaxId.ClipText(), "987654321");
    EXPECT_EQ(m->mskNameofContact.ClipText(), "PAT LEE");
    EXPECT_EQ(m->mskContactPhone.ClipText(), "8605551212");
    EXPECT_EQ(m->chosenFormCode(), "");
    // All four are on at once, so they answer separate questions on the screen and don't exclude
    // one another.
    EXPECT_TRUE(m->Option9.Value() && m->Option11.Value() && m->Option14.Value() && m->Option16.Value());
    EXPECT_FALSE(m->mskReplacementCode.isEnabled());
    // Option16 is already on at this point, yet its file name box is still disabled. The load
    // leaves a different state from the one Option16_Click produces further down.
    EXPECT_FALSE(m->mskElectronicFileName.isEnabled());
    EXPECT_EQ(m->Combo1.Text(), "2022");
    // The key and its padding fill ten characters, here one digit and nine blanks, and the name
    // follows. Only the entry's presence is checked, not its place in the list.
    EXPECT_TRUE(entries(m->List1).contains("7" + QString(9, ' ') + "BLUE HERON LLC"));

    // The lists move entries with their keys.
    m->Command4_Click();
    EXPECT_EQ(m->List1.ListCount(), 0);
    const std::vector<qint64> keys = m->chosenPayers();
    // Compared as sets because the order of the chosen payers is not fixed here; the vector itself
    // is kept for the removal check below.
    EXPECT_EQ(std::set<qint64>(keys.begin(), keys.end()), (std::set<qint64>{7, 1234567}));
    {
        test::ScriptedDialogs d;
        d.message("Please select a Payer to be removed. Then click on Remove.", mb::OK);
        // An index of -1 means no row is selected, so Command5 has nothing to remove and must say
        // so.
        m->List2.setListIndex(-1);
        m->Command5_Click();
    }
    m->List2.setListIndex(0);
    m->Command5_Click();
    // Removing row 0 must leave exactly the second key. This holds only while chosenPayers returns
    // the keys in the order of List2's rows and the key leaves together with its text.
    EXPECT_EQ(m->chosenPayers(), std::vector<qint64>{keys[1]});

    // Option rules.
    m->Option12.setValue(true);
    // The handler is called directly after the value is set, so the check doesn't depend on
    // setValue raising a click of its own.
    m->Option12_Click();
    EXPECT_TRUE(m->mskReplacementCode.isEnabled());
    m->Option16.setValue(true);
    m->Option16_Click();
    EXPECT_TRUE(m->mskElectronicFileName.isEnabled());
    m->Option15.setValue(true);
    m->Option15_Click();
    EXPECT_TRUE(m->mskTransMediaNumber.isEnabled());
    // Choosing Option15 must also take back what Option16 enabled, so the two boxes are not open
    // together.
    EXPECT_FALSE(m->mskElectronicFileName.isEnabled());

    // A phone number different from the loaded one shows that Close writes what the boxes hold and
    // doesn't just leave the old file in place.
    m->mskContactPhone.setText("2035550000");
    m->Command1.Press();
    // The screen is gone from here on, so m must not be used again in this test.
    EXPECT_EQ(ui::Forms::find<Magnet1>(), nullptr);
    // On a file system that tells upper from lower case, a Close writing under its own spelling
    // would leave a second file beside the one loaded.
    EXPECT_EQ(QDir(program.cwd.path()).entryList({"*.txt", "*.TXT"}, QDir::Files), QStringList{"1099INPUT.TXT"})
        << "one settings file, whatever the case of its name";
    // Only the third line differs from the file at the start. The e-mail line was never touched by
    // the test and must survive the round trip.
    EXPECT_EQ(program.cwd.read("1099INPUT.TXT"), "987654321\r\nPAT LEE\r\n2035550000\r\nPAT@X.COM\r\n");
}

// The settings file is read as data and written as the screen's own: one
// far longer than settings can be is refused at the load, unread, and at a
// link at its name Close writes nothing, neither through it nor over it.
TEST_F(Magnet1Test, ASettingsFileThatIsNoneIsToldAndALinkAtItsNameIsNotWrittenThrough) {
    const QString settings = program.cwd.file("1099Input.txt");
    {
        QFile big(settings);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // Resizing gives the file its length of 52,428,800 bytes without the test writing any
        // content. The enclosing block closes the file before the screen opens it.
        ASSERT_TRUE(big.resize(50LL * 1024 * 1024));
    }
    Magnet1* m = nullptr;
    {
        test::ScriptedDialogs d;
        d.message("The settings file " + QDir::toNativeSeparators(settings) +
                      " is longer than a settings file of the program can be; it was not used.",
                  mb::OK, "1099 Electronic Preparation");
        m = &ui::Forms::get<Magnet1>();
    }
    EXPECT_EQ(m->mskTransTaxId.ClipText(), "");
    // This screen has to go first, because the second half needs one that loads with the link
    // already in place.
    m->Unload();
    test::settleEvents();

    test::TempFolder elsewhere;
    elsewhere.write("other.txt", "THE USER'S");
    QFile::remove(settings);
    // The oversized file was removed just before, since a link can't be made at a name that is
    // taken.
    ASSERT_TRUE(QFile::link(elsewhere.file("other.txt"), settings));
    m = &ui::Forms::get<Magnet1>();
    m->mskTransTaxId.setText("987654321");
    {
        test::ScriptedDialogs d;
        d.message("The transmitter information could not be saved in 1099Input.txt: it is a link to another place",
                  mb::OK, "1099 Electronic Preparation");
        m->Command1.Press();
    }
    // Had Close replaced the link with a file of its own, this check would fail; had it followed
    // the link, the next one would, as the other file's text would have changed.
    EXPECT_TRUE(QFileInfo(settings).isSymLink());
    EXPECT_EQ(elsewhere.read("other.txt"), "THE USER'S");
}

// The form type options keep their names and captions, each choosing the
// form type the registry gives its number; the run files no 1099-G, which
// has none.
TEST_F(Magnet1Test, TheFormTypeOptionsCarryTheirCaptionsAndChooseTheirFormTypes) {
    Magnet1* m = nullptr;
    {
        test::ScriptedDialogs d;
        m = &ui::Forms::get<Magnet1>();
    }
    // Each row ties a member of the screen to the name, caption and form code expected of it, so a
    // control wired to the wrong member shows up as a mismatch in its row.
    const struct {
        ui::OptionButton Magnet1::*option;
        const char *name, *caption, *code;
    } options[] = {
        {&Magnet1::Option1, "Option1", "1098", "3"},          {&Magnet1::Option17, "Option17", "1098-T", "8"},
        {&Magnet1::Option2, "Option2", "1099-B", "B"},        {&Magnet1::Option18, "Option18", "1099-C", "5"},
        {&Magnet1::Option3, "Option3", "1099-Div", "1"},      {&Magnet1::Option4, "Option4", "1099-Int", "6"},
        {&Magnet1::Option5, "Option5", "1099-Misc", "A"},     {&Magnet1::Option21, "Option21", "1099-Nec", "E"},
        {&Magnet1::Option19, "Option19", "1099-Oid", "D"},    {&Magnet1::Option6, "Option6", "1099-Patr", "7"},
        {&Magnet1::Option7, "Option7", "1099-R", "9"},        {&Magnet1::Option8, "Option8", "1099-S", "S"},
        {&Magnet1::Option20, "Option20", "5498", "L"},
    };
    for (const auto& o : options) {
        SCOPED_TRACE(o.name);
        ui::OptionButton& b = m->*o.option;
        EXPECT_EQ(b.objectName(), o.name);
        EXPECT_EQ(b.Caption(), o.caption);
        // The options are switched on one after another with none switched off in between, so each
        // new choice must displace the one before it for the code to match.
        b.setValue(true);
        EXPECT_EQ(m->chosenFormCode(), o.code);
    }
    int filed = 0;
    for (const FormType& t : formTypes()) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.filingOption != 0, t.place.filing != nullptr) << "an option for each form type the run files";
        if (!t.filingOption) continue;
        ++filed;
        EXPECT_EQ(m->formOption(t.filingOption).objectName(), QStringLiteral("Option%1").arg(t.filingOption));
    }
    // The loop above checks the registry against the screen, and this count checks it against the
    // table's 13 rows. A form type given a filing option but no row here fails at this point.
    EXPECT_EQ(filed, int(std::size(options)));
    EXPECT_THROW(m->formOption(9), std::logic_error) << "Option9 chooses the originals, no form type";
}

// Prepare is pressed four times over one payer row: with a short control code, with a good one,
// with the US company box unticked, and without an output folder.
TEST_F(Magnet1Test, PreparesFromThePayerScreenWithItsTransmitterData) {
    frm1099PayersDE* pr = program.openPayerScreen();
    ASSERT_NE(pr, nullptr);
    pr->cmdAddRecord.Press();
    pr->mskPayername1.setText("ACME SUPPLY");
    pr->CSComboBox1.setCurrentIndex(0);
    pr->txtTaxId.setText("123456789");
    pr->mskPayer_City.setText("NEW HAVEN");
    pr->mskPayer_ST.setText("CT");
    pr->mskPayer_Zip.setText("06510");
    pr->mskTCC.setText("11A2");
    pr->mskTransName1.setText("TAX HELP LLC");
    pr->Check1.setValue(1);
    pr->cmdSaveRecord.Press();
    // The payer screen gave the new record its number, so the test reads it back. The row is the
    // only one in the table, so no condition is needed.
    const qint64 key = db->OpenRecordset("SELECT PayerNo FROM Payers")->value("PayerNo").toLong();
    db->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1) VALUES (900, ?, 'ANN')", {Value(key)});
    // Form number E is the code Option21 chooses, so the run finds one payee with an amount for
    // the selected form type.
    db->Execute("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (?, 900, 'E', 100)", {Value(key)});
    ASSERT_TRUE(pr->cmdMagMediaPrep.isEnabled()) << "the filing launcher";
    pr->cmdMagMediaPrep.Press();
    auto* m = ui::Forms::find<Magnet1>();
    ASSERT_NE(m, nullptr);
    fillIn(*m);
    {
        // A TCC of four characters: the screen closes, the payer screen's Edit has the focus.
        test::ScriptedDialogs d;
        d.message("5 character alpha/numeric Transmitter Control Code", mb::OK, "Transmitter Control Code requires editing");
        m->Command2.Press();
    }
    // Lets the pending events run, so that the closing of the screen and the move of the focus are
    // finished before they are checked.
    test::settleEvents();
    EXPECT_EQ(ui::Forms::find<Magnet1>(), nullptr);
    EXPECT_TRUE(pr->cmdEditRecord.hasScreenFocus());

    pr->cmdEditRecord.Press();
    pr->mskTCC.setText("11A22");
    pr->cmdSaveRecord.Press();
    pr->cmdMagMediaPrep.Press();
    // The earlier pointer belongs to the closed screen, so the new one is looked up and its boxes
    // are filled again.
    m = ui::Forms::find<Magnet1>();
    ASSERT_NE(m, nullptr);
    fillIn(*m);
    {
        test::ScriptedDialogs d;
        d.message("Include all Departments", mb::Yes)
            .message("Is this a Federal only filing?", mb::Yes)
            .message("File creation completed.", mb::OK)
            .message("FIRE", mb::OK);
        m->Command2.Press();
    }
    const QString file = QString::fromLatin1(program.cwd.read("irstax.001"));
    // Five records of 750 characters make 3750. Latin-1 gives one character per byte, so offsets
    // count bytes from 0: offset 51 of the second record, the payer's, is 750 + 51 = 801.
    ASSERT_EQ(file.size(), 5 * 750);
    EXPECT_EQ(file.mid(15, 5), "11A22");
    EXPECT_EQ(file.mid(28, 1), " ") << "a US company";
    EXPECT_EQ(file.mid(29, 12), "TAX HELP LLC");
    EXPECT_EQ(file.mid(750 + 51, 1), " ") << "the payer record of the transmitter's own row";

    // The box unticked on the transmitter's own row: the transmitter and
    // that payer are filed as foreign entities.
    pr->cmdEditRecord.Press();
    pr->Check1.setValue(0);
    pr->cmdSaveRecord.Press();
    pr->cmdMagMediaPrep.Press();
    m = ui::Forms::find<Magnet1>();
    ASSERT_NE(m, nullptr);
    // Only the form type and the payers are chosen here; the transmitter number, contact and phone
    // come from what the screen already holds.
    m->Option21.setValue(true);
    m->Command4_Click();
    {
        test::ScriptedDialogs d;
        d.message("Include all Departments", mb::Yes)
            .message("Is this a Federal only filing?", mb::Yes)
            .message("irstax.001 already exists. Overwrite the existing file?", mb::OK)
            .message("File creation completed.", mb::OK)
            .message("FIRE", mb::OK);
        m->Command2.Press();
    }
    const QString again = QString::fromLatin1(program.cwd.read("irstax.001"));
    EXPECT_EQ(again.mid(28, 1), "1");
    EXPECT_EQ(again.mid(750 + 51, 1), "1");

    // The output folder cleared: Prepare asks for it, with the focus on its
    // box, and writes nothing.
    QFile::remove(program.cwd.file("irstax.001"));
    // The old output was deleted first, so any irstax file found afterwards could only come from
    // this run.
    m->mskOutputDrive.setText("");
    {
        test::ScriptedDialogs d;
        d.message("Please enter the location of the output file", mb::OK, "Missing Location of the Output File");
        m->Command2.Press();
    }
    EXPECT_TRUE(m->mskOutputDrive.hasScreenFocus());
    EXPECT_TRUE(QDir(program.cwd.path()).entryList({"irstax*"}, QDir::Files).isEmpty());
}

// A filing screen left open after its payer screen closed files for the
// transmitter it was opened for: the run reads that payer row's transmitter
// data as it starts. A row no longer on file is told as such.
TEST_F(Magnet1Test, AFilingScreenThatOutlivesItsPayerScreenFilesForItsTransmitter) {
    frm1099PayersDE* pr = program.openPayerScreen();
    ASSERT_NE(pr, nullptr);
    test::Program1099::addAcmeSupply(*pr);
    const qint64 key = db->OpenRecordset("SELECT PayerNo FROM Payers")->value("PayerNo").toLong();
    // The table holds one payer, so the update needs no condition. A ForCorpInd of -1 stands for
    // the ticked US company box and 0 for the unticked one.
    db->Execute("UPDATE Payers SET TCC = '12ABC', TransName1 = 'TAX HELP LLC', ForCorpInd = -1, Payer_City = 'NEW HAVEN', "
                "Payer_ST = 'CT', Payer_ZIP = '06510'");
    db->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1) VALUES (900, ?, 'ANN')", {Value(key)});
    db->Execute("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (?, 900, 'E', 100)", {Value(key)});
    // The row was changed behind the open screen, which must read it again before it launches the
    // filing.
    pr->datPayers.Refresh();
    pr->cmdMagMediaPrep.Press();
    auto* m = ui::Forms::find<Magnet1>();
    ASSERT_NE(m, nullptr);
    fillIn(*m);
    // Runs Prepare through to a finished file. The overwrite question is scripted only when an
    // earlier file exists, and in its place between the filing questions and the completion
    // message.
    auto prepare = [&](bool overwrite) {
        test::ScriptedDialogs d;
        d.message("Include all Departments", mb::Yes).message("Is this a Federal only filing?", mb::Yes);
        if (overwrite) d.message("irstax.001 already exists. Overwrite the existing file?", mb::OK);
        d.message("File creation completed.", mb::OK).message("FIRE", mb::OK);
        m->Command2.Press();
        test::settleEvents();
    };
    prepare(false);
    EXPECT_EQ(program.cwd.read("irstax.001").mid(15, 5), "12ABC");

    // Payers closed, the filing screen stays; the row changed meanwhile.
    pr->cmdClose.Press();
    test::settleEvents();
    ASSERT_EQ(ui::Forms::find<frm1099PayersDE>(), nullptr);
    ASSERT_EQ(ui::Forms::find<Magnet1>(), m);
    // The change is made with the payer screen gone, so the new name and the foreign mark can
    // reach the file only from the database.
    db->Execute("UPDATE Payers SET TransName1 = 'NEW NAME LLC', ForCorpInd = 0");
    prepare(true);
    const QString file = QString::fromLatin1(program.cwd.read("irstax.001"));
    ASSERT_EQ(file.size(), 5 * 750);
    EXPECT_EQ(file.mid(15, 5), "12ABC");
    EXPECT_EQ(file.mid(29, 12), "NEW NAME LLC") << "the row as it stands when the run starts";
    EXPECT_EQ(file.mid(28, 1), "1") << "its US company box unticked";
    EXPECT_EQ(file.mid(750 + 51, 1), "1") << "the payer record of the transmitter's own row";

    // The row gone: the run says so and writes nothing.
    db->Execute("DELETE FROM Payers");
    {
        test::ScriptedDialogs d;
        // None of the usual filing questions is scripted: the missing row ends the run before they
        // come up.
        d.message(QStringLiteral("is no longer on file, and the Payers screen is closed"), mb::OK,
                  "Transmitter data not found");
        m->Command2.Press();
        test::settleEvents();
    }
    // Compared with the whole text of the previous run, so a file that was emptied or partly
    // rewritten would also fail.
    EXPECT_EQ(QString::fromLatin1(program.cwd.read("irstax.001")), file);
    EXPECT_EQ(ui::Forms::find<Magnet1>(), m);
}

}  // namespace
