// The output folder of both filing runs: a blank folder text, or one no
// folder can have, is refused before anything is asked or written, saying
// what to enter; a folder that cannot be made or written is told in plain
// words naming it. Each stop puts the focus on the folder's box.
#include "app/ProgramFolder.h"
#include "f1099/efile/FilingRun1099.h"
#include "filing/OutputFolder.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"
#include "support/LenientDialogs.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/UnwritableFolder.h"
#include "w2/efile/FilingRun.h"

#include <QDir>
#include <QDirIterator>
#include <functional>
#include <gtest/gtest.h>

using namespace tw;
namespace mb = tw::ui::mb;

namespace {

// What a run hands back, the same for both sides.
struct Outcome {
    bool completed = false;
    bool focusOnFolder = false;
};

struct SideRun {
    const char* name;
    // The questions a federal run asks before its output folder.
    std::function<void(test::ScriptedDialogs&)> federalAnswers;
    // Fills the program folder's database and runs with the folder text.
    std::function<Outcome(const QString& programFolder, const QString& folderText)> run;
    // Adds what a run files, so that it completes; and the name of its file.
    std::function<void(const QString& programFolder)> seed;
    const char* mainFile;
};
void PrintTo(const SideRun& s, std::ostream* os) { *os << s.name; }

Outcome runW2(const QString& program, const QString& folderText) {
    auto db = db::DBEngine::OpenDatabase(QDir(program).filePath("zevudu.mdb"));
    db->Execute("INSERT OR IGNORE INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, "
                "AddressLine2, City, State, EmployerZipCode) VALUES (7, 'ACME TOOLS', '1', '987654321', 'R', 'Y', "
                "'2 ELM ST', 'BOSTON', 'MA', '02101')");
    w2::efile::FilingRequest r;
    r.submitter.ein = "123456789";
    r.submitter.pin = "PIN12345";
    r.submitter.name = "TAX HELP LLC";
    r.submitter.contactName = "PAT LEE";
    r.submitter.contactPhone = "(860)555-1212";
    r.submitter.preparerCode = "A";
    r.outputFolder = folderText;
    r.employers = {7};
    print::Printer printer;
    const auto result = w2::efile::runFiling(r, QDir(program).filePath("zevudu.mdb"), printer);
    return {result.completed, result.focus == w2::efile::RunFocus::OutputFolder};
}

Outcome run1099(const QString& program, const QString& folderText) {
    auto db = db::DBEngine::OpenDatabase(QDir(program).filePath("db1099.mdb"));
    db->Execute("INSERT OR IGNORE INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId) VALUES (1, 'ONE CO', '1', "
                "'000000001')");
    f1099::efile::FilingRequest r;
    r.values.formCode = "E";
    r.values.transmitterTin = "987654321";
    r.values.contactName = "PAT LEE";
    r.values.contactPhone = "8605551212";
    r.values.transmitter = {"11A22", "TAX HELP LLC", "", "1 MAIN ST", "HARTFORD", "CT", "06101", true, false};
    r.outputFolder = folderText;
    r.payers = {1};
    print::Printer printer;
    const auto result = f1099::efile::runFiling(r, QDir(program).filePath("db1099.mdb"), printer);
    return {result.completed, result.focus == f1099::efile::RunFocus::OutputFolder};
}

class OutputFolderTest : public ::testing::TestWithParam<SideRun> {
protected:
    void SetUp() override {
        app::prepareProgramFolder(program.path());
        print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});
    }
    void TearDown() override { print::PrintOutput::setCaptureSink({}); }
    // Every file under the current folder, which the runs write into.
    QStringList written() const {
        QStringList out;
        QDirIterator it(cwd.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) out << it.next();
        return out;
    }
    QString shown(const QString& name) const { return QDir::toNativeSeparators(cwd.file(name)); }

    test::TempProgramFolder program;
    test::TempCurrentFolder cwd;
};

// Folder texts that name no folder: refused before the first question, with
// no file written anywhere (the text alone would have named the root).
TEST_P(OutputFolderTest, ABlankFolderOrATextNoFolderCanHaveIsRefusedBeforeAnythingIsAsked) {
    const struct {
        const char* what;
        QString text;
        QString says, title;
    } cases[] = {
        {"empty", "", "Please enter the location of the output file: the folder in which to create the electronic output "
                      "file, for example " + QDir::toNativeSeparators(QDir::currentPath()) + QDir::separator(),
         "Missing Location of the Output File"},
        {"blanks", "  ", "Please enter the location of the output file", "Missing Location of the Output File"},
        {"a NUL", QString("EF") + QChar(0) + "ILE\\",
         "The location of the output file holds a NUL character after \"EF\", and no folder name can hold one. Please "
         "enter the folder in which to create the electronic output file.",
         "Output Folder Cannot Be Used"},
        {"a line end", "EF\nILE\\",
         "The location of the output file cannot be used: it holds a line end, a tab or another control character after "
         "\"EF\". Please enter the folder in which to create the electronic output file.",
         "Output Folder Cannot Be Used"},
        {"a tab", "EFILE\t\\", "it holds a line end, a tab or another control character after \"EFILE\"",
         "Output Folder Cannot Be Used"},
        // Refused whole, where a box of 255 characters used to cut it.
        {"a name too long", QString(300, 'E') + "\\",
         "The location of the output file cannot be used: it has a name longer than the 255 bytes the system takes for one",
         "Output Folder Cannot Be Used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScriptedDialogs d;
        d.message(c.says, mb::OK, c.title);
        const Outcome o = GetParam().run(program.path(), c.text);
        EXPECT_FALSE(o.completed);
        EXPECT_TRUE(o.focusOnFolder);
        EXPECT_TRUE(d.done());
        EXPECT_TRUE(written().isEmpty()) << written().join(", ").toStdString();
    }
}

// Folders that cannot be made or written: told after the folder question,
// in plain words naming the folder, with nothing written.
TEST_P(OutputFolderTest, AFolderThatCannotBeMadeOrWrittenIsToldNamingIt) {
    QDir().mkpath(cwd.file("LOCKED"));
    cwd.write("AFILE", "a file, not a folder");
    const test::UnwritableFolder locked(cwd.file("LOCKED"));
    const QString enter = " Please enter the folder in which to create the electronic output file.";
    const struct {
        const char* text;
        bool asksToCreate;
        QString says;
        bool needsLock;
    } cases[] = {
        {"MISSING\\EFILE\\", true,
         "The folder " + shown("MISSING/EFILE") + " could not be created: the folder " +
             QDir::toNativeSeparators(cwd.file("MISSING")) + ", in which it would be made, does not exist." + enter,
         false},
        {"AFILE\\", false, shown("AFILE") + " is a file, not a folder." + enter, false},
        {"LOCKED\\", false,
         "The output file cannot be created in the folder " + shown("LOCKED") + ": this user may not write into it." + enter,
         true},
        {"LOCKED\\NEW\\", true,
         "The folder " + shown("LOCKED/NEW") + " could not be created: the folder " +
             QDir::toNativeSeparators(cwd.file("LOCKED")) + " cannot be written: this user may not write into it." + enter,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.needsLock && !locked.active()) continue;
        test::ScriptedDialogs d;
        GetParam().federalAnswers(d);
        if (c.asksToCreate) d.message("Cannot find the subdirectory", mb::Yes, "Create Directory for Electronic Output File?");
        d.message(c.says, mb::OK, "Output Folder Cannot Be Used");
        const Outcome o = GetParam().run(program.path(), QString::fromLatin1(c.text));
        EXPECT_FALSE(o.completed);
        EXPECT_TRUE(o.focusOnFolder);
        EXPECT_TRUE(d.done());
        EXPECT_EQ(written(), QStringList{cwd.file("AFILE")});
    }
}

// A folder text that climbs out of a folder it names ("EFILE/../../OUT")
// is made where the system reaches it, and the file is written there.
TEST_P(OutputFolderTest, AFolderTextWithDotsIsMadeAndCheckedWhereTheSystemReachesIt) {
    GetParam().seed(program.path());
    QDir().mkpath(cwd.file("TOP/INNER"));
    QDir::setCurrent(cwd.file("TOP/INNER"));
    auto* answers = new test::LenientDialogs;
    auto previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(answers));
    const Outcome o = GetParam().run(program.path(), "EFILE/../../OUT\\");
    const QStringList shown = answers->shown;
    ui::installDialogService(std::move(previous));
    QDir::setCurrent(cwd.path());
    EXPECT_TRUE(o.completed) << shown.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo(cwd.file("TOP/OUT/" + QString::fromLatin1(GetParam().mainFile))).isFile());
    EXPECT_FALSE(QFileInfo::exists(cwd.file("TOP/INNER/EFILE")));
}

// A link at the filing file's name, to another file of the user's or to
// nothing: the question before the run replaces it says that it is a link
// and where it leads, and the new file takes the link's place. What the
// link led to stays as it was; nothing is made where a dangling one led.
TEST_P(OutputFolderTest, ALinkAtTheFilingFilesNameIsReplacedNotFollowed) {
    GetParam().seed(program.path());
    test::TempFolder elsewhere;
    elsewhere.write("other.txt", "A FILE OF THE USER'S");
    QDir().mkpath(cwd.file("EFILE"));
    const QString at = cwd.file("EFILE/" + QString::fromLatin1(GetParam().mainFile));
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "a link to nothing" : "a link to another file");
        QFile::remove(at);
        const QString target = elsewhere.file(dangling ? "none.txt" : "other.txt");
        ASSERT_TRUE(QFile::link(target, at));
        auto* answers = new test::LenientDialogs;
        auto previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(answers));
        const Outcome o = GetParam().run(program.path(), "EFILE\\");
        const QStringList shown = answers->shown;
        ui::installDialogService(std::move(previous));
        EXPECT_TRUE(o.completed) << shown.join('\n').toStdString();
        EXPECT_TRUE(shown.join('\n').contains(" is a link to " + QDir::toNativeSeparators(target) +
                                               ". Replace the link with the new file? What it leads to is left as it is."))
            << shown.join('\n').toStdString();
        EXPECT_FALSE(QFileInfo(at).isSymLink());
        EXPECT_GT(QFileInfo(at).size(), 0);
        EXPECT_EQ(elsewhere.read("other.txt"), "A FILE OF THE USER'S");
        EXPECT_FALSE(QFileInfo::exists(elsewhere.file("none.txt")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothSides, OutputFolderTest,
    ::testing::Values(SideRun{"W2",
                              [](test::ScriptedDialogs& d) {
                                  d.message("for all Departments", mb::Yes).message("Is this a Federal filing?", mb::Yes);
                              },
                              runW2,
                              [](const QString& program) {
                                  auto db = db::DBEngine::OpenDatabase(QDir(program).filePath("zevudu.mdb"));
                                  db->Execute("INSERT OR IGNORE INTO Employers (EmployerNo, EmployerName1, IdType, "
                                              "Pyr_Taxid, TypePayer, Country, AddressLine2, City, State, EmployerZipCode) "
                                              "VALUES (7, 'ACME TOOLS', '1', '987654321', 'R', 'Y', '2 ELM ST', 'BOSTON', "
                                              "'MA', '02101')");
                                  db->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN, "
                                              "AddressLine2, City, State, ZipCode) VALUES (70, 7, 'JO', 'DOE', "
                                              "'123456789', '3 OAK ST', 'BOSTON', 'MA', '02101')");
                                  db->Execute("INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, SSWages, "
                                              "MedicareWages) VALUES (7, 70, 1000, 1000, 1000)");
                              },
                              "W2REPORT.TXT"},
                      SideRun{"F1099",
                              [](test::ScriptedDialogs& d) {
                                  d.message("Include all Departments", mb::Yes)
                                      .message("Is this a Federal only filing?", mb::Yes);
                              },
                              run1099,
                              [](const QString& program) {
                                  auto db = db::DBEngine::OpenDatabase(QDir(program).filePath("db1099.mdb"));
                                  db->Execute("INSERT OR IGNORE INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId) "
                                              "VALUES (1, 'ONE CO', '1', '000000001')");
                                  db->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, "
                                              "Ctry_Code) VALUES (11, 1, 'ANN', '2', '111223333', 1)");
                                  db->Execute("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 11, 'E', 10)");
                              },
                              "irstax.001"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
