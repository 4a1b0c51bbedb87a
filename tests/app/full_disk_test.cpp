// A full disk met by each operation that writes a user's files: the W-2 and
// the 1099 filing runs, the backup, the restore, the import and a PDF. Each
// runs in a worker on a small disk of its own that is full (support/FullDisk.h),
// through the screen or the run the user starts, and its message must say in
// plain words that the disk of the named folder is full and what was kept,
// never in the system's or the engine's words; what was there before (the
// earlier file, the earlier backup, the side's data) must be as it was.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "f1099/efile/FilingRun1099.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"
#include "platform/ui/Form.h"
#include "printing/PrintRun.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"
#include "utilities/BackupDialogs.h"
#include "w2/efile/SampleSubmitter.h"
#include "utilities/ImportScreens.h"
#include "utilities/UtilityFixture.h"
#include "utilities/WholeTables.h"
#include "w2/efile/FilingRun.h"

#include <QDate>
#include <QDir>
#include <functional>
#include <gtest/gtest.h>

using namespace tw;
using tw::test::FullDisk;
using tw::ui::Forms;

namespace {

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const QByteArray Earlier = "EARLIER FILE, KEPT UNTIL A NEW ONE IS COMPLETE\r\n";

// Rows enough that what an operation writes does not fit the room left.
void manyW2s(const QString& program) {
    auto w2 = db::DBEngine::OpenDatabase(QDir(program).filePath("zevudu.mdb"));
    w2->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, AddressLine2, "
                "City, State, EmployerZipCode, StateId) VALUES (7, 'ACME TOOLS', '1', '987654321', 'R', 'Y', '2 ELM ST', "
                "'BOSTON', 'MA', '02101', '12345678')");
    const QString numbers = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) ";
    w2->Execute(numbers + "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN, AddressLine2, City, "
                          "State, ZipCode) SELECT 1000 + i, 7, 'JO', 'DOE' || i, 123000000 + i, '3 OAK ST', 'BOSTON', "
                          "'MA', '02101' FROM n");
    w2->Execute(numbers + "INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, FITWH, SSWages, SSTax, "
                          "MedicareWages, MedicareTax) SELECT 7, 1000 + i, 5000, 100, 5000, 310, 5000, 72.5 FROM n");
}

void manyPayees(const QString& program) {
    auto f = db::DBEngine::OpenDatabase(QDir(program).filePath("db1099.mdb"));
    f->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, Payer_ST, "
               "Payer_ZIP, ForCorpInd, XferAgent) VALUES (1, 'ONE CO', '1', '000000001', '5 ELM ST', 'NEW HAVEN', 'CT', "
               "'06510', 1, 0)");
    const QString numbers = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) ";
    f->Execute(numbers + "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, PayeeStr, PayeeCity, "
                         "PayeeState, PayeeZip, Ctry_Code) SELECT 100 + i, 1, 'PAYEE ' || i, '2', 200000000 + i, "
                         "'9 OAK AVE', 'HAMDEN', 'CT', '06518', 1 FROM n");
    f->Execute(numbers + "INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, DSC_1) SELECT 1, 100 + i, 'E', 10, '7' "
                         "FROM n");
}

// A data set of the utilities' fixture with many more employees, so that a
// restore or an import of it does not fit.
void bulkDataSet(const QString& folder, int base) {
    QDir().mkpath(folder);
    test::makeDatabases(folder);
    test::fillRows(folder, base);
    auto w2 = db::Connection::open(QDir(folder).filePath("zevudu.mdb"));
    w2->exec(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                     "INSERT INTO Employees (EmployeeNo, EmployerNo, LastName) SELECT %1 + i, %2, 'LAST NAME ' || i FROM n")
                 .arg(base * 1000).arg(base + 1));
}

// The side's database and counters as the dump of the utilities' tests.
QString w2Data(const QString& folder) { return test::dumpSide(folder, utilities::w2Side()); }

// Sets a value of the program for the worker's operation and back after it.
class ProgramFolderOf {
public:
    explicit ProgramFolderOf(const QString& folder) : old_(Paths::programFolder()) { Paths::setProgramFolder(folder); }
    ~ProgramFolderOf() { Paths::setProgramFolder(old_); }

private:
    QString old_;
};

struct DiskCase {
    const char* name;
    qint64 diskSize;  // the small disk
    qint64 room;      // left on it when the operation starts
    // The parent makes the seed and whatever else the operation reads.
    std::function<void(const FullDisk&)> prepare;
    // The worker runs the operation on the full disk.
    std::function<void(const FullDisk&)> operate;
    QString folder;      // whose disk the message names, under the disk
    const char* title;   // the message's title ("" for the program's own)
    QStringList says;    // and what else it says
    // The parent checks the disk as the operation left it.
    std::function<void(const FullDisk&)> check;
};
void PrintTo(const DiskCase& c, std::ostream* os) { *os << c.name; }

// The earlier file, and no other, in the folder of the disk it was in.
std::function<void(const FullDisk&)> keeps(const QString& file, const QByteArray& bytes) {
    return [=](const FullDisk& d) {
        EXPECT_EQ(FullDisk::filesIn(d.after()), QStringList{file}) << "no temporary file stays";
        EXPECT_EQ(readAll(d.after() + "/" + file), bytes);
    };
}

// The W-2 and 1099 runs: the database in a program folder beside the disk,
// the output folder EFILE on the disk with the earlier file of the run's
// name in it.
void fileW2s(const FullDisk& d) {
    ProgramFolderOf program(d.root() + "/program");
    QDir::setCurrent(d.disk());
    print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});
    w2::efile::FilingRequest r;
    r.submitter = test::sampleSubmitter();
    r.outputFolder = "EFILE\\";
    r.employers = {7};
    print::Printer printer;
    w2::efile::runFiling(r, d.root() + "/program/zevudu.mdb", printer);
}

void file1099s(const FullDisk& d) {
    ProgramFolderOf program(d.root() + "/program");
    QDir::setCurrent(d.disk());
    print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});
    f1099::efile::FilingRequest r;
    f1099::efile::RunValues& v = r.values;
    v.formCode = "E";
    v.transmitterTin = "987654321";
    v.contactName = "PAT LEE";
    v.contactPhone = "8605551212";
    v.transmitter = {"11A22", "TAX HELP LLC", "", "1 MAIN ST", "HARTFORD", "CT", "06101", true, false};
    r.outputFolder = "EFILE\\";
    r.payers = {1};
    print::Printer printer;
    f1099::efile::runFiling(r, d.root() + "/program/db1099.mdb", printer);
}

QString backupFolderOfToday() { return utilities::backupFolderName(utilities::w2Side(), QDate::currentDate()); }

// The restore and the import: the program folder on the disk with a small
// data set, and a larger one beside it in source/, which the restore reads
// from its backup there and the import as last year's program.
void programOnTheDisk(const FullDisk& d, bool backupOfSource) {
    test::makeDatabases(d.seed());
    test::fillRows(d.seed(), 100);
    bulkDataSet(d.root() + "/source", 300);
    if (!backupOfSource) return;
    ProgramFolderOf source(d.root() + "/source");
    utilities::writeBackup(utilities::w2Side(), d.root() + "/source");
}

// Opens the utility screen over the program folder on the disk, chooses
// source/ and starts it with its OK button.
template <class Screen, class Base>
void chooseSourceAndStart(const FullDisk& d, ui::CommandButton Base::*ok) {
    ProgramFolderOf program(d.disk());
    app::registerScreens();
    auto& screen = Forms::get<Screen>();
    screen.dirDirectory.setPath(d.root() + "/source");
    (screen.*ok).Press();
}

void keepsTheData(const FullDisk& d) { EXPECT_EQ(w2Data(d.after()), w2Data(d.seed())); }

// The backup of today's folder on the disk, over the earlier backup of a
// smaller data set there.
void programBesideAnEarlierBackup(const FullDisk& d) {
    bulkDataSet(d.root() + "/program", 100);
    QDir().mkpath(d.root() + "/small");
    test::makeDatabases(d.root() + "/small");
    test::fillRows(d.root() + "/small", 300);
    ProgramFolderOf small(d.root() + "/small");
    QDir().mkpath(d.seed() + "/" + backupFolderOfToday());
    utilities::writeBackup(utilities::w2Side(), d.seed() + "/" + backupFolderOfToday());
}

void backUpOntoTheDisk(const FullDisk& d) {
    ProgramFolderOf program(d.root() + "/program");
    app::registerScreens();
    auto& dialog = Forms::get<utilities::frmBUW2Dialog>();
    dialog.drvDrive1.setPath(d.disk());
    dialog.OKButton.Press();
}

void keepsTheEarlierBackup(const FullDisk& d) {
    const QString backup = backupFolderOfToday() + "/W2Backup.mdb";
    EXPECT_EQ(FullDisk::filesIn(d.after()), QStringList{backup}) << "no part of the new backup stays";
    EXPECT_EQ(readAll(d.after() + "/" + backup), readAll(d.seed() + "/" + backup));
}

const std::vector<DiskCase>& cases() {
    static const std::vector<DiskCase> all{
        {"W2FilingRun", 256 * 1024, 16 * 1024,
         [](const FullDisk& d) {
             app::prepareProgramFolder(d.root() + "/program");
             manyW2s(d.root() + "/program");
             writeFile(d.seed() + "/EFILE/W2REPORT.TXT", Earlier);
         },
         fileW2s, "EFILE", "Electronic Output File Creation Aborted!",
         {"W2REPORT.TXT could not be written", "No file of this run was saved; the earlier W2REPORT.TXT is kept."},
         keeps("EFILE/W2REPORT.TXT", Earlier)},
        {"FireFilingRun", 256 * 1024, 16 * 1024,
         [](const FullDisk& d) {
             app::prepareProgramFolder(d.root() + "/program");
             manyPayees(d.root() + "/program");
             writeFile(d.seed() + "/EFILE/irstax.001", Earlier);
         },
         file1099s, "EFILE", "Electronic Output File Creation Aborted!",
         {"irstax.001 could not be written", "No file of this run was saved; the earlier irstax.001 is kept."},
         keeps("EFILE/irstax.001", Earlier)},
        {"Backup", 1024 * 1024, 16 * 1024, programBesideAnEarlierBackup, backUpOntoTheDisk, backupFolderOfToday(),
         "Tarnwell W-2 Backup Utility", {"Nothing was backed up; the earlier backup in this folder is kept."},
         keepsTheEarlierBackup},
        // No room left even for the backup's lock: the disk is told, not
        // another window.
        {"BackupWithoutRoomForItsLock", 1024 * 1024, 0, programBesideAnEarlierBackup, backUpOntoTheDisk,
         backupFolderOfToday(), "Tarnwell W-2 Backup Utility",
         {"the backup could not begin", "Nothing was backed up; the earlier backup in this folder is kept."},
         keepsTheEarlierBackup},
        // The program folder on the disk, with no room left for the
        // restore's lock.
        {"RestoreWithoutRoomForItsLock", 2048 * 1024, 0, [](const FullDisk& d) { programOnTheDisk(d, true); },
         [](const FullDisk& d) { chooseSourceAndStart<utilities::frmResW2Dialog>(d, &utilities::frmResW2Dialog::OKButton); },
         "", "", {"the restore could not begin", "Nothing was restored; your data is as it was."}, keepsTheData},
        // The program folder on the disk; the backup, of a larger data set,
        // beside it.
        {"Restore", 2048 * 1024, 96 * 1024, [](const FullDisk& d) { programOnTheDisk(d, true); },
         [](const FullDisk& d) { chooseSourceAndStart<utilities::frmResW2Dialog>(d, &utilities::frmResW2Dialog::OKButton); },
         "", "", {"Nothing was restored; your data is as it was."}, keepsTheData},
        // The program folder on the disk; last year's program, with a larger
        // data set, beside it.
        {"Import", 2048 * 1024, 96 * 1024, [](const FullDisk& d) { programOnTheDisk(d, false); },
         [](const FullDisk& d) { chooseSourceAndStart<utilities::frmImportW2>(d, &utilities::frmImportW2::cmdOK); },
         "", "", {"Nothing was imported; this year's data is as it was."}, keepsTheData},
        // A print run's pages to a PDF file on the disk, over an earlier one.
        {"Pdf", 256 * 1024, 16 * 1024,
         [](const FullDisk& d) { writeFile(d.seed() + "/copies.pdf", Earlier); },
         [](const FullDisk& d) {
             print::PrintOutput::select(print::PrintOutput::pdfFileChoice());
             print::PrintOutput::setSaveAsPrompt([&](const QString&) { return d.disk() + "/copies.pdf"; });
             printing::runPrint(printing::PrintErrorWording::ForCaseEquals, 1, [](int&) {
                 print::Printer printer;
                 for (int page = 0; page < 200; ++page) {
                     for (int line = 0; line < 60; ++line)
                         printer.Print(Value(QString("Page %1 line %2 of the copies, a line of some length").arg(page).arg(line)));
                     printer.NewPage();
                 }
                 printer.EndDoc();
             });
         },
         "", "Not printed", {"the PDF file copies.pdf was not written; the earlier copies.pdf is kept."},
         keeps("copies.pdf", Earlier)},
    };
    return all;
}

const DiskCase* caseNamed(const QString& name) {
    for (const DiskCase& c : cases())
        if (name == QLatin1String(c.name)) return &c;
    return nullptr;
}

}  // namespace

// The worker: makes the full disk and runs one case's operation on it.
TEST(FullDiskWorker, Run) {
    const QString name = FullDisk::workerCase();
    if (name.isEmpty()) GTEST_SKIP() << "run by FullDiskTest only";
    const DiskCase* c = caseNamed(name);
    ASSERT_NE(c, nullptr) << name.toStdString();
    const FullDisk disk = FullDisk::ofWorker();
    if (const QString refused = disk.mount(c->diskSize); !refused.isEmpty()) {
        FullDisk::reportSkipped(refused);
        return;
    }
    disk.fill(c->room);
    auto* shown = new test::ShownMessages;
    auto previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(shown));
    c->operate(disk);
    const QStringList messages = shown->messages;
    ui::installDialogService(std::move(previous));
    Forms::unloadAll();
    test::settleEvents();
    disk.report(messages);
}

class FullDiskTest : public ::testing::TestWithParam<DiskCase> {};

TEST_P(FullDiskTest, SaysWhoseDiskIsFullAndWhatWasKeptAndKeepsIt) {
    const DiskCase& c = GetParam();
    test::TempFolder root;
    const FullDisk disk(root.path());
    disk.makeFolders();
    c.prepare(disk);

    const FullDisk::Report report = disk.runWorker("FullDiskWorker.Run", c.name);
    if (!report.skipped.isEmpty()) GTEST_SKIP() << "no small disk of its own here: " << report.skipped.toStdString();
    ASSERT_FALSE(report.shown.isEmpty()) << report.output.toStdString();

    // The operation's last box is its message about the disk.
    const QString last = report.shown.last();
    const QString title = last.section('|', 0, 0), text = last.section('|', 1);
    if (*c.title) {
        EXPECT_EQ(title.toStdString(), c.title) << text.toStdString();
    }
    const QString folder = native(c.folder.isEmpty() ? disk.disk() : disk.disk() + "/" + c.folder);
    EXPECT_TRUE(text.startsWith("The disk of the folder " + folder + " is full")) << text.toStdString();
    for (const QString& s : c.says) EXPECT_TRUE(text.contains(s)) << text.toStdString() << "\nshould say: " << s.toStdString();
    // Nothing in the system's or the engine's words, no error number.
    for (const char* words : {"No space left on device", "database or disk is full", "Error", "Cannot write", "3000 ", "75 "})
        EXPECT_FALSE(text.contains(words)) << text.toStdString();
    c.check(disk);
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, FullDiskTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<DiskCase>& i) { return std::string(i.param.name); });
