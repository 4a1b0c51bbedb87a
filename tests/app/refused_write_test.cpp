// A disk or device that refuses to write (an input/output error, as a failing
// disk or a medium taken away gives it) while the W-2 or the 1099 filing run
// writes its file, or while a print run writes its PDF file: the operation
// fails as the user started it, saying in plain words what refused the file
// and that the earlier file of its name was kept; nothing is told as created
// or printed, and the folder holds what it held before.
#include "app/ProgramFolder.h"
#include "f1099/efile/FilingRun1099.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"
#include "printing/PrintRun.h"
#include "support/LenientDialogs.h"
#include "support/RefusingDisk.h"
#include "support/TempFolder.h"
#include "w2/efile/FilingRun.h"
#include "w2/efile/SampleSubmitter.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace tw;
using At = tw::test::RefusingDisk::At;

namespace {

const QByteArray Earlier = "EARLIER FILE, KEPT UNTIL A NEW ONE IS COMPLETE\r\n";

// Every box the operation showed, "title|text", answered as a user walking
// through would answer it.
class ShownBoxes : public test::LenientDialogs {
public:
    QStringList boxes;
    int messageBox(const ui::MessageBoxRequest& r) override {
        boxes << r.title + QLatin1Char('|') + r.prompt;
        return LenientDialogs::messageBox(r);
    }
};

// An employer with more W-2s than one piece of the file holds, so that the
// run hands the file pieces while it writes.
void employerWithManyW2s(const QString& program) {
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

void payerWithManyPayees(const QString& program) {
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

// The program folder and the output folder EFILE with the earlier file of
// the run's name, in a folder the run is started in.
struct Setting {
    test::TempCurrentFolder here;
    QString program = here.file("program");
    Setting() {
        app::prepareProgramFolder(program);
        QDir().mkpath(here.file("EFILE"));
    }
    ~Setting() { db::Connection::releaseShared(); }
};

void fileW2s(const Setting& s) {
    w2::efile::FilingRequest r;
    r.submitter = test::sampleSubmitter();
    r.outputFolder = "EFILE\\";
    r.employers = {7};
    print::Printer printer;
    w2::efile::runFiling(r, QDir(s.program).filePath("zevudu.mdb"), printer);
}

void file1099s(const Setting& s) {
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
    f1099::efile::runFiling(r, QDir(s.program).filePath("db1099.mdb"), printer);
}

void printCopies(const Setting& s) {
    print::PrintOutput::select(print::PrintOutput::pdfFileChoice());
    const QString target = s.here.file("EFILE/copies.pdf");
    print::PrintOutput::setSaveAsPrompt([target](const QString&) { return target; });
    printing::runPrint(printing::PrintErrorWording::ForCaseEquals, 1, [](int&) {
        print::Printer printer;
        for (int page = 0; page < 20; ++page) {
            for (int line = 0; line < 60; ++line)
                printer.Print(Value(QString("Page %1 line %2 of the copies, a line of some length").arg(page).arg(line)));
            printer.NewPage();
        }
        printer.EndDoc();
    });
}

struct RefusedCase {
    const char* name;
    At at;
    std::function<void(const QString& program)> prepare;
    std::function<void(const Setting&)> operate;
    const char* file;    // in EFILE
    const char* title;   // of the operation's last box
    const char* names;   // how that box names the file, before what refused it
    const char* never;   // a box the operation must not show (its completion)
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

const std::vector<RefusedCase>& cases() {
    static const std::vector<RefusedCase> all{
        {"W2RunWrite", At::Write, employerWithManyW2s, fileW2s, "W2REPORT.TXT", "Electronic Output File Creation Aborted!",
         "The file %1 could not be saved: ", "File creation completed"},
        {"W2RunSync", At::Sync, employerWithManyW2s, fileW2s, "W2REPORT.TXT", "Electronic Output File Creation Aborted!",
         "The file %1 could not be saved: ", "File creation completed"},
        {"FireRunWrite", At::Write, payerWithManyPayees, file1099s, "irstax.001", "Electronic Output File Creation Aborted!",
         "The file %1 could not be saved: ", "File creation process completed"},
        {"FireRunSync", At::Sync, payerWithManyPayees, file1099s, "irstax.001", "Electronic Output File Creation Aborted!",
         "The file %1 could not be saved: ", "File creation process completed"},
        {"PdfWrite", At::Write, [](const QString&) {}, printCopies, "copies.pdf", "Not printed",
         "The PDF file %1 was not written: ", "Printed to a PDF File"},
        {"PdfSync", At::Sync, [](const QString&) {}, printCopies, "copies.pdf", "Not printed",
         "The PDF file %1 was not written: ", "Printed to a PDF File"},
    };
    return all;
}

class RefusedWriteTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedWriteTest, SaysWhatRefusedTheFileAndThatTheEarlierFileWasKept) {
    const RefusedCase& c = GetParam();
    Setting s;
    c.prepare(s.program);
    const QString file = s.here.file(QStringLiteral("EFILE/") + c.file);
    {
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write(Earlier);
    }
    // The runs' summary pages go nowhere; the PDF's pages go to its file.
    const bool pdf = QByteArray(c.file) == "copies.pdf";
    if (!pdf) print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});
    auto* shown = new ShownBoxes;
    auto previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(shown));
    {
        test::RefusingDisk disk(c.at);
        c.operate(s);
    }
    const QStringList boxes = shown->boxes;
    ui::installDialogService(std::move(previous));
    print::PrintOutput::setCaptureSink({});
    print::PrintOutput::setSaveAsPrompt({});
    print::PrintOutput::selectSystemDefault();

    ASSERT_FALSE(boxes.isEmpty());
    const QString title = boxes.last().section('|', 0, 0), text = boxes.last().section('|', 1);
    EXPECT_EQ(title.toStdString(), c.title) << text.toStdString();
    const QString native = QDir::toNativeSeparators(file);
    EXPECT_EQ(text.toStdString(), (QString::fromLatin1(c.names).arg(native) + "the disk or device refused to write it (" +
                                   test::RefusingDisk::words() + "). The earlier file " + native + " was kept as it was.")
                                      .toStdString());
    for (const QString& box : boxes) {
        EXPECT_FALSE(box.startsWith(QLatin1String(c.never) + '|')) << box.toStdString();
        EXPECT_FALSE(box.contains("unexpected error")) << box.toStdString();
    }
    EXPECT_EQ(QDir(s.here.file("EFILE")).entryList(QDir::Files | QDir::Hidden), QStringList{c.file})
        << "no temporary file stays";
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), Earlier);
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, RefusedWriteTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<RefusedCase>& i) { return std::string(i.param.name); });

}  // namespace
