#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/ui/Form.h"
#include "platform/core/Paths.h"
#include "platform/db/Database.h"
#include "shell/Menus.h"
#include "shell/ScreenColor.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace tw;

TEST(ProgramFolder, PreparesMissingDatabasesAndNeverOverwrites) {
    test::TempFolder folder;
    const QStringList made = app::prepareProgramFolder(folder.path());
    EXPECT_TRUE(made.contains("db1099_ID.mdb"));
    EXPECT_TRUE(made.contains("zevudu.mdb"));
    {
        auto counters = db::DBEngine::OpenDatabase(folder.file("db1099_ID.mdb"));
        for (const char* t : {"Employers_ID", "Employees_ID", "Pyr_ID", "Pye_ID"}) {
            auto rs = counters->OpenRecordset(t);
            ASSERT_EQ(rs->RecordCount(), 1) << t;
            EXPECT_EQ(rs->value("NextCounter").toLong(), 1) << t;
        }
        counters->Execute("UPDATE Pyr_ID SET NextCounter = 50");
    }
    EXPECT_TRUE(app::prepareProgramFolder(folder.path()).isEmpty());
    auto again = db::DBEngine::OpenDatabase(folder.file("db1099_ID.mdb"));
    EXPECT_EQ(again->OpenRecordset("Pyr_ID")->value("NextCounter").toLong(), 50) << "an existing file is kept";
}

// A prepared folder holds both screen colour settings in the design colour,
// so that the W-2 main menu, run there, opens without a word; a setting the
// user chose is never overwritten.
TEST(ProgramFolder, WritesTheColourSettingsInTheDesignColourWhenAbsent) {
    test::TempCurrentFolder folder;  // the program runs in its folder
    folder.write("formcolor.TXT", " 255\r\n");
    const QStringList made = app::prepareProgramFolder(folder.path());
    EXPECT_TRUE(made.contains(shell::W2ColorFile));
    EXPECT_FALSE(made.contains(shell::ColorFile1099)) << "found whatever its letter case";
    EXPECT_EQ(folder.read("FormColorW2.txt"), QByteArray(" 8421376\r\n"));
    EXPECT_EQ(folder.read("formcolor.TXT"), QByteArray(" 255\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList({"FormColor.txt"}, QDir::Files).size(), 1);

    test::TempProgramFolder program;
    app::prepareProgramFolder(program.path());
    QDir::setCurrent(program.path());
    test::ScriptedDialogs dlg;  // no box is expected
    shell::registerShellScreens();
    auto& menu = ui::Forms::get<shell::frmW2MainScreen>();
    EXPECT_EQ(menu.BackColor(), ui::color::DesignColor);
    ui::Forms::unloadAll();
    test::settleEvents();
    QDir::setCurrent(folder.path());
}

TEST(Paths, NamesAreFoundWhateverTheirLetterCase) {
    test::TempFolder folder;
    folder.write("W2Input.txt", "x");
    // A reader and a writer spelling the name otherwise reach the same file.
    EXPECT_EQ(QFileInfo(Paths::resolve(folder.path(), "W2Input.Txt")).fileName(), "W2Input.txt");
    EXPECT_EQ(QFileInfo(Paths::resolve(folder.path(), "w2input.TXT")).fileName(), "W2Input.txt");
    // A name that does not exist is created as given.
    EXPECT_EQ(QFileInfo(Paths::resolve(folder.path(), "New.Txt")).fileName(), "New.Txt");
    test::TempProgramFolder program;
    program.write("Zevudu.MDB", "x");
    EXPECT_EQ(QFileInfo(Paths::inProgramFolder("zevudu.mdb")).fileName(), "Zevudu.MDB");
    EXPECT_EQ(Paths::findFile(program.path() + "\\ZEVUDU.mdb"), program.file("Zevudu.MDB"));
}

// Started on a folder that holds no databases, the program says so once,
// naming the folder and how to prepare it, and shows no screen; a folder
// that lacks one of them is named with the one it lacks.
TEST(ProgramFolder, AFolderWithoutDatabasesIsToldInOneMessageAndNoScreenOpens) {
    test::TempProgramFolder empty;
    const QString shown = QDir::toNativeSeparators(empty.path());
    {
        test::ScriptedDialogs d;
        d.message(QStringLiteral("The program folder %1 holds none of the program's databases").arg(shown), ui::mb::OK,
                  "No program folder");
        EXPECT_FALSE(app::startProgram());
        EXPECT_TRUE(d.done());
        ASSERT_EQ(d.shown.size(), 1);
        EXPECT_TRUE(d.shown[0].contains(QStringLiteral("tarnwell --prepare %1").arg(shown))) << d.shown[0].toStdString();
        EXPECT_TRUE(d.shown[0].contains("./run.sh"));
        EXPECT_EQ(d.lastMessage.icon(), ui::mb::Critical);
    }
    EXPECT_EQ(ui::Forms::frontmost(), nullptr) << "no screen shows";
    EXPECT_TRUE(ui::Forms::all().empty());

    app::prepareProgramFolder(empty.path());
    EXPECT_EQ(app::missingDatabasesMessage(empty.path()), QString());
    QFile::remove(empty.file("db1099.mdb"));
    EXPECT_TRUE(app::missingDatabasesMessage(empty.path()).contains(QStringLiteral("lacks the program's database db1099.mdb")));
    EXPECT_EQ(app::programDatabases(), QStringList({"db1099.mdb", "db1099_ID.mdb", "zevudu.mdb"}));
}

// The folder given on the command line wins over the environment's.
TEST(ProgramFolder, TheEnvironmentNamesTheFolderUnlessTheCommandLineDoes) {
    const QByteArray before = qgetenv(app::ProgramFolderVariable);
    const bool had = qEnvironmentVariableIsSet(app::ProgramFolderVariable);
    qputenv(app::ProgramFolderVariable, "/srv/tarnwell");
    EXPECT_EQ(app::chosenProgramFolder(QString()), "/srv/tarnwell");
    EXPECT_EQ(app::chosenProgramFolder("/home/books/program"), "/home/books/program");
    qunsetenv(app::ProgramFolderVariable);
    EXPECT_EQ(app::chosenProgramFolder(QString()), QString()) << "the folder of the executable";
    if (had) qputenv(app::ProgramFolderVariable, before);
}

// A window stopped while it wrote one of its files (a filing file, a PDF, a
// setting) left the unfinished file beside its name: the start, or the
// preparation of the folder, removes it and says so; no window writes it any
// more, and the file it was writing holds what it held before.
TEST(ProgramFolder, TheStartRemovesTheUnfinishedFilesStoppedWindowsLeftAndSaysSo) {
    test::TempProgramFolder program;
    app::prepareProgramFolder(program.path());
    const QString shown = QDir::toNativeSeparators(program.path());
    const QString told = "A window of the program was stopped while it wrote a file in the folder " + shown +
                         "; the unfinished file it left there, .tw-4k2x9a, was removed.";
    {
        program.write(".tw-4k2x9a", "RECORDS WITH EVERY SSN");
        QStringList notes;
        app::prepareProgramFolder(program.path(), &notes);
        EXPECT_EQ(notes.size(), 1);
        EXPECT_TRUE(!notes.isEmpty() && notes[0].startsWith(told)) << notes.join('\n').toStdString();
        EXPECT_FALSE(QFileInfo::exists(program.file(".tw-4k2x9a")));
    }
    {
        program.write(".tw-4k2x9a", "RECORDS WITH EVERY SSN");
        const QString current = QDir::currentPath();
        QDir::setCurrent(program.path());
        test::ScriptedDialogs d;
        d.message(told, ui::mb::OK, "Unfinished files removed");
        EXPECT_TRUE(app::startProgram());
        EXPECT_TRUE(d.done());
        EXPECT_FALSE(QFileInfo::exists(program.file(".tw-4k2x9a")));
        ui::Forms::unloadAll();
        test::settleEvents();
        db::Connection::releaseShared();
        QDir::setCurrent(current);
    }
}

// A link at a database's name that leads nowhere: preparing the folder makes
// no database where it leads, and lays nothing out; the error names the
// link. Nor does the making of a database from its schema go through one.
TEST(ProgramFolder, NoDatabaseIsMadeThroughALinkAtItsName) {
    test::TempFolder folder, elsewhere;
    const QString link = folder.file("zevudu.mdb"), aim = elsewhere.file("zevudu.mdb");
    ASSERT_TRUE(QFile::link(aim, link));
    try {
        const QStringList made = app::prepareProgramFolder(folder.path());
        ADD_FAILURE() << "prepared: " << made.join(' ').toStdString();
    } catch (const VbError& e) {
        EXPECT_TRUE(e.description().startsWith(QDir::toNativeSeparators(link) + " is a link to another place"))
            << e.description().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(aim));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"zevudu.mdb"})
        << "nothing laid out";

    try {
        db::createDatabaseFromSchema(link, "CREATE TABLE T (a INTEGER);");
        ADD_FAILURE() << "made";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), err::PathFileAccess);
        EXPECT_TRUE(e.description().startsWith(QDir::toNativeSeparators(link) + " is a link to another place"))
            << e.description().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(aim));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"zevudu.mdb"});
}
