// The W-2 filing screen: its load with and without the settings file, the
// option buttons, the employer lists and Close writing the settings file (never
// through a link at its name).
#include "app/ProgramFolder.h"
#include "platform/db/Database.h"
#include "support/RefusingDisk.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "w2/efile/FilingSettings.h"
#include "w2/efile/Magnet1W2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::w2;
namespace mb = tw::ui::mb;

namespace {

const QString LoadMessage = "Please enter the Transmitter/Submitter information required";

class MagnetScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::prepareProgramFolder(program.path());
        db = db::DBEngine::OpenDatabase(program.file("zevudu.mdb"));
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        test::settleEvents();
    }
    void employer(qint64 no, const QString& name) {
        db->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, Pyr_Taxid) VALUES (?, ?, ?)",
                    {Value(no), Value(name), Value(QString::number(100000000 + no))});
    }
    Magnet1W2& load() { return ui::Forms::get<Magnet1W2>(); }
    static QStringList entries(const ui::ListBox& l) {
        QStringList out;
        for (int i = 0; i < l.ListCount(); ++i) out << l.List(i);
        return out;
    }

    test::TempProgramFolder program;
    test::TempCurrentFolder cwd;
    std::unique_ptr<db::Database> db;
};

TEST_F(MagnetScreenTest, LoadsWithDefaultsWithoutASettingsFile) {
    employer(123, "ACME TOOLS");
    employer(1234567890, "TEN DIGITS");
    employer(5, "");
    test::ScriptedDialogs d;
    d.message(LoadMessage, mb::OK, "Form W-2 Electronic Preparation");
    Magnet1W2& m = load();
    EXPECT_EQ(m.Caption(), "Electronic Filing Preparation for Selected Employers");
    EXPECT_TRUE(m.Option1.Value());
    EXPECT_TRUE(m.Option4.Value());
    EXPECT_TRUE(m.Option5.Value());
    EXPECT_TRUE(m.Option10.Value());
    EXPECT_FALSE(m.mskForeignProvince.isEnabled());
    EXPECT_FALSE(m.mskResubCode.isEnabled());
    EXPECT_EQ(m.mskResubCode.ClipText(), QString(6, ' '));
    EXPECT_EQ(m.mskOutputDrive.ClipText(), QDir::toNativeSeparators(QDir::currentPath() + "/"))
        << "the current folder is the default";
    EXPECT_EQ(m.Combo1.Text(), "2022");
    EXPECT_EQ(m.Combo1.ListCount(), 4);
    EXPECT_EQ(entries(m.List1), (QStringList{"123       ACME TOOLS", "1234567890TEN DIGITS", "5         "}));
    EXPECT_EQ(Magnet1W2::entryKey(m.List1, 1), 1234567890);
    EXPECT_EQ(m.List2.ListCount(), 0);
    EXPECT_EQ(m.mskSubmitterPIN.PasswordChar(), "*") << "the PIN is shown as placeholders";
}

// A settings file of fewer lines than the screen reads, or with lines that
// are not text, is read for what it holds; the rest takes the defaults of a
// screen opened without the file, and the load goes on to the employer list,
// the output folder and its message. Close writes a whole file again.
TEST_F(MagnetScreenTest, AShortOrDamagedSettingsFileIsReadForWhatItHolds) {
    employer(123, "ACME TOOLS");
    enum Kind { Accounting = 5, Other = 9 };
    const struct Case {
        const char* what;
        QByteArray content;
        QString name, ein, suite;
        bool usAddress, viaEmail;
        int kindOption;
    } cases[] = {
        {"empty", "", "", "", "", true, false, Accounting},
        {"two lines", "TAX HELP\r\n123456789\r\n", "TAX HELP", "123456789", "", true, false, Accounting},
        {"no line end", "TAX HELP", "TAX HELP", "", "", true, false, Accounting},
        {"LF line ends, four lines", "TAX HELP\n123456789\nForeignAddress\nSTE 4", "TAX HELP", "123456789", "STE 4",
         false, false, Accounting},
        {"binary", QByteArray::fromHex("0001feff504b0304890d0a1a0a00ff"), "", "", "", true, false, Accounting},
        {"a line of control characters", "TAX HELP\r\n12\x01" "34\r\nForeignAddress\r\n", "TAX HELP", "", "", false,
         false, Accounting},
        {"nineteen lines, the last two cut", efile::settingsLines({}).mid(0, 17).join("\r\n").toLatin1() + "\r\n",
         "", "", "", true, false, Accounting},
        {"an empty line 19", (efile::settingsLines({}).mid(0, 18).join("\r\n") + "\r\n\r\n").toLatin1(), "", "", "", true,
         false, Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cwd.write("W2Input.txt", c.content);
        {
            test::ScriptedDialogs d;
            d.message(LoadMessage, mb::OK, "Form W-2 Electronic Preparation");
            Magnet1W2& m = load();
            EXPECT_EQ(entries(m.List1), QStringList{"123       ACME TOOLS"}) << "the employer list is filled";
            EXPECT_EQ(m.mskOutputDrive.ClipText(), QDir::toNativeSeparators(QDir::currentPath() + "/"));
            EXPECT_TRUE(m.Option10.Value());
            EXPECT_EQ(m.mskSubmitterName.ClipText().trimmed(), c.name);
            EXPECT_EQ(m.mskSubmitterEIN.ClipText().trimmed(), c.ein);
            EXPECT_EQ(m.mskSubmitterSuite.ClipText().trimmed(), c.suite);
            EXPECT_EQ(m.Option1.Value(), c.usAddress);
            EXPECT_EQ(m.mskForeignProvince.isEnabled(), !c.usAddress);
            EXPECT_EQ(m.Option3.Value(), c.viaEmail);
            EXPECT_TRUE((c.kindOption == Accounting ? m.Option5 : m.Option9).Value());
            m.cmdClose.Press();
        }
        test::settleEvents();
        EXPECT_EQ(cwd.read("W2Input.txt").count("\r\n"), 19) << "Close writes the whole file";
    }

    // With the employer listed but none chosen, Prepare files nothing.
    cwd.write("W2Input.txt", "TAX HELP\r\n123456789\r\n");
    test::ScriptedDialogs d;
    d.message(LoadMessage, mb::OK);
    Magnet1W2& m = load();
    m.mskSubmitterEIN.setText("123456789");
    m.mskSubmitterPIN.setText("PIN12345");
    m.mskContactName.setText("PAT LEE");
    m.mskContactPhone.setText("8605551212");
    d.message("No Form W-2 was filed", mb::OK, "No Form W-2 filed");
    m.cmdPrepare.Press();
    EXPECT_TRUE(QDir(cwd.path()).entryList({"*.TXT", "*.txt"}, QDir::Files, QDir::Name) == QStringList{"W2Input.txt"});
}

TEST_F(MagnetScreenTest, LoadsTheSettingsFileAndCloseWritesItBackWithoutThePin) {
    QStringList lines = efile::settingsLines({});
    lines[0] = "TAX HELP LLC";
    lines[1] = "123456789";
    lines[2] = "ForeignAddress";
    lines[9] = "ONTARIO";
    lines[10] = "K1A0B1";
    lines[11] = "OLDPIN99";
    lines[12] = "CA";
    lines[14] = "(860)555-1212";
    lines[17] = "viaEmail";
    lines[18] = "P";
    cwd.write("W2Input.txt", (lines.join("\r\n") + "\r\n").toLatin1());
    employer(1, "ACME");
    test::ScriptedDialogs d;
    d.message(LoadMessage, mb::OK);
    Magnet1W2& m = load();
    EXPECT_EQ(m.mskSubmitterName.ClipText(), "TAX HELP LLC");
    EXPECT_TRUE(m.Option2.Value());
    EXPECT_TRUE(m.mskForeignProvince.isEnabled());
    EXPECT_EQ(m.mskForeignCountryCode.ClipText(), "CA");
    EXPECT_EQ(m.mskSubmitterPIN.ClipText(), "OLDPIN99") << "the PIN of an older file is read";
    EXPECT_EQ(m.mskContactPhone.ClipText(), "8605551212");
    EXPECT_TRUE(m.Option3.Value());
    EXPECT_TRUE(m.Option8.Value());

    m.cmdClose.Press();
    test::settleEvents();
    EXPECT_EQ(ui::Forms::find<Magnet1W2>(), nullptr);
    const QByteArray written = cwd.read("W2Input.txt");
    const QList<QByteArray> back = written.split('\n');
    ASSERT_EQ(written.count("\r\n"), 19);
    EXPECT_EQ(back[11], "\r") << "the PIN is not kept";
    EXPECT_EQ(back[14], "(860)555-1212\r");
    EXPECT_EQ(back[2], "ForeignAddress\r");
    EXPECT_EQ(back[18], "P\r");
    EXPECT_FALSE(written.contains("OLDPIN99"));
}

// The settings file is read as data and written as the screen's own: a
// folder at its name, or a file far longer than settings can be, is told at
// the load and not read; at a link at its name, to a file or to nothing,
// Close writes nothing, neither through the link nor over it.
TEST_F(MagnetScreenTest, ASettingsFileThatIsNoneIsToldAndALinkAtItsNameIsNotWrittenThrough) {
    const QString settings = cwd.file("W2Input.txt");
    const struct {
        const char* what;
        std::function<void()> make;
        const char* problem;
    } cases[] = {
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(settings)); }, "is a folder, not a file"},
        {"50 MB beginning with settings",
         [&] {
             cwd.write("W2Input.txt", "TAX HELP\r\n123456789\r\n");
             QFile big(settings);
             ASSERT_TRUE(big.open(QIODevice::ReadWrite));
             ASSERT_TRUE(big.resize(50LL * 1024 * 1024));
         },
         "is longer than a settings file of the program can be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        {
            test::ScriptedDialogs d;
            d.message("The settings file " + QDir::toNativeSeparators(settings) + " " + c.problem +
                          "; it was not used. The screen starts without the saved submitter information.",
                      mb::OK, "Form W-2 Electronic Preparation");
            Magnet1W2& m = load();  // no employers: no load message
            EXPECT_TRUE(d.done());
            EXPECT_EQ(m.mskSubmitterName.ClipText().trimmed(), "");
            EXPECT_EQ(m.mskSubmitterEIN.ClipText().trimmed(), "");
            m.Unload();
        }
        test::settleEvents();
        QDir().rmdir(settings);
        QFile::remove(settings);
    }

    test::TempFolder elsewhere;
    elsewhere.write("other.txt", "THE USER'S");
    for (const char* target : {"other.txt", "none.txt"}) {
        SCOPED_TRACE(target);
        QFile::remove(settings);
        ASSERT_TRUE(QFile::link(elsewhere.file(target), settings));
        test::ScriptedDialogs d;
        Magnet1W2& m = load();
        m.mskSubmitterName.setText("TAX HELP");
        d.message("The submitter information could not be saved in W2Input.txt: it is a link to another place", mb::OK,
                  "Form W-2 Electronic Preparation");
        m.cmdClose.Press();
        EXPECT_TRUE(d.done());
        test::settleEvents();
        EXPECT_TRUE(QFileInfo(settings).isSymLink());
        EXPECT_EQ(elsewhere.read("other.txt"), "THE USER'S");
        EXPECT_FALSE(QFileInfo::exists(elsewhere.file("none.txt")));
    }
}

// A disk that refuses the settings file's write or its sync: the screen says
// what refused it and what was kept (the earlier file, or that none was
// made), and closes; the earlier settings stand as they were.
TEST_F(MagnetScreenTest, ASettingsFileTheDiskRefusesIsToldWithWhatWasKept) {
    using At = test::RefusingDisk::At;
    const QString settings = cwd.file("W2Input.txt");
    const QString shown = QDir::toNativeSeparators(QFileInfo(settings).absoluteFilePath());
    for (const At at : {At::Write, At::Sync})
        for (const bool earlier : {true, false}) {
            SCOPED_TRACE(std::string(at == At::Write ? "write" : "sync") + (earlier ? ", earlier file" : ", none"));
            QFile::remove(settings);
            if (earlier) cwd.write("W2Input.txt", "EARLIER\r\n");
            test::ScriptedDialogs d;
            Magnet1W2& m = load();
            m.mskSubmitterName.setText("TAX HELP");
            const QString kept =
                earlier ? QStringLiteral("The earlier file %1 was kept as it was; what was entered now will have to be "
                                         "entered again next time.")
                              .arg(shown)
                        : QStringLiteral("No file %1 was made. It will have to be entered again next time.").arg(shown);
            d.message("The submitter information could not be saved in W2Input.txt: the disk or device refused to "
                      "write it (" + test::RefusingDisk::words() + "). " + kept,
                      mb::OK, "Form W-2 Electronic Preparation");
            {
                test::RefusingDisk disk(at);
                m.cmdClose.Press();
            }
            EXPECT_TRUE(d.done());
            test::settleEvents();
            if (earlier) EXPECT_EQ(cwd.read("W2Input.txt"), "EARLIER\r\n");
            else EXPECT_FALSE(QFileInfo::exists(settings));
        }
}

TEST_F(MagnetScreenTest, OptionButtonsClearAndEnableTheirFields) {
    test::ScriptedDialogs d;
    Magnet1W2& m = load();  // no employers: no load message
    m.Option2.setValue(true);
    m.mskForeignProvince.setText("ONTARIO");
    m.Option1.setValue(true);
    EXPECT_EQ(m.mskForeignProvince.ClipText(), QString(23, ' '));
    EXPECT_EQ(m.mskForeignPostalCode.ClipText(), QString(15, ' '));
    EXPECT_FALSE(m.mskForeignCountryCode.isEnabled());
    m.Option2.setValue(true);
    EXPECT_TRUE(m.mskForeignProvince.isEnabled());
    EXPECT_EQ(m.mskForeignProvince.ClipText(), QString(23, ' '));
    m.Option11.setValue(true);
    EXPECT_TRUE(m.mskResubCode.isEnabled());
    m.mskResubCode.setText("ABC123");
    m.Option10.setValue(true);
    EXPECT_EQ(m.mskResubCode.ClipText(), QString(6, ' '));
    EXPECT_FALSE(m.mskResubCode.isEnabled());
    m.Option9.setValue(true);
    EXPECT_EQ(m.settings().kind, efile::SubmitterKind::Other);
}

TEST_F(MagnetScreenTest, EmployerListsMoveEntriesWithTheirKeys) {
    for (int i = 1; i <= 5; ++i) employer(i * 1000001, QString("EMPLOYER %1").arg(i));
    test::ScriptedDialogs d;
    d.message(LoadMessage, mb::OK)
        .message("Please select an Employer. Then click on Select.", mb::OK)
        .message("Please select an Employer to be removed. Then click on Remove.", mb::OK);
    Magnet1W2& m = load();
    m.Command3.Press();  // nothing chosen
    m.Command5.Press();
    m.List1.setListIndex(2);
    m.Command3.Press();
    EXPECT_EQ(m.List1.ListCount(), 4);
    EXPECT_EQ(m.List1.ListIndex(), -1);
    ASSERT_EQ(m.List2.ListCount(), 1);
    EXPECT_EQ(Magnet1W2::entryKey(m.List2, 0), 3000003) << "the key travels with the entry";
    m.List1.setListIndex(0);
    m.Command3.Press();
    m.Command6.Press();  // Remove All: after the entries still in List1, in the order chosen
    EXPECT_EQ(entries(m.List1).join('|'), "2000002   EMPLOYER 2|4000004   EMPLOYER 4|5000005   EMPLOYER 5|"
                                          "3000003   EMPLOYER 3|1000001   EMPLOYER 1")
        << entries(m.List1).join('|').toStdString();
    m.Command4.Press();
    EXPECT_EQ(m.List1.ListCount(), 0);
    EXPECT_EQ(Magnet1W2::entryKey(m.List2, 4), 1000001);
    m.List2.setListIndex(0);
    m.Command5.Press();
    EXPECT_EQ(Magnet1W2::entryKey(m.List1, 0), 2000002);
}

}  // namespace

// Typed into a field narrower than its mask's prompt characters, a name shows
// from its first letter, as it does after Home: the field selects what it
// holds when it takes the focus without scrolling to the selection's end.
TEST_F(MagnetScreenTest, TheNameFieldShowsItsBeginningAfterTyping) {
    employer(1, "ACME TOOLS");
    test::ScriptedDialogs d;
    d.message(LoadMessage, mb::OK, "Form W-2 Electronic Preparation");
    Magnet1W2& m = load();
    m.Show();
    test::settleEvents();
    // The left edge of the cursor after the characters before it, where the
    // field shows them.
    auto cursorX = [&m] {
        m.mskSubmitterName.grab();  // drawn as the screen draws it
        return m.mskSubmitterName.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    m.mskSubmitterName.SetFocus();
    QTest::keyClicks(&m.mskSubmitterName, "BOOKS AND CO");
    const int typed = cursorX();
    QTest::keyClick(&m.mskSubmitterName, Qt::Key_Home);
    const int home = cursorX();
    EXPECT_EQ(typed - home, m.mskSubmitterName.fontMetrics().horizontalAdvance("BOOKS AND CO"))
        << "the first letters lie left of the field's edge";
    EXPECT_EQ(m.mskSubmitterName.ClipText(), "BOOKS AND CO");
    // Left with the cursor at the far end, the field shows its beginning.
    QTest::keyClick(&m.mskSubmitterName, Qt::Key_End);
    EXPECT_LT(cursorX(), m.mskSubmitterName.width());
    EXPECT_GT(cursorX() - home, m.mskSubmitterName.fontMetrics().horizontalAdvance("BOOKS AND CO"));
    m.mskSubmitterEIN.SetFocus();
    EXPECT_EQ(cursorX(), home);
}
