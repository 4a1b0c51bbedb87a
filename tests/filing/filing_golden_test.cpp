// The W-2 filing run over one small database, federal and for the states
// whose files and returns it writes, compared byte for byte with the files
// kept in tests/filing/golden. Any change of a position, a padding or a line
// end in any record shows here. TW_UPDATE_GOLDEN=1 writes the files anew.
//
// Beside each folder, <run>.fields names, for every record of the run's EFW2
// file (submitter, employer, employee wage and optional, state wage, total,
// total optional, state total and final records), every field that is not
// blank: its positions and its text as the SSA layout (and, for a state's
// own fields, the state's) places the fixture's values. The test reads the
// kept file against that table (FieldTables.h). The state returns of other
// layouts beside it (CT-W3, W-3NJ, NC-3, WH-434) are guarded by their bytes.
#include "app/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"
#include "FieldTables.h"
#include "GoldenFiles.h"
#include "support/LenientDialogs.h"
#include "support/TempFolder.h"
#include "w2/efile/FilingRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::w2::efile;

namespace {

// Agrees to every question, files federally or for the state, and answers
// each input box by the first entry whose text its prompt holds, else with
// the box's own default.
class RunDialogs : public test::LenientDialogs {
public:
    bool federal = true;
    std::vector<std::pair<QString, QString>> answers;
    QStringList unanswered;
    int messageBox(const ui::MessageBoxRequest& r) override {
        shown << r.title + '|' + r.prompt;
        if (r.title == QLatin1String("Type of Filing Federal or State")) return federal ? ui::mb::Yes : ui::mb::No;
        if (r.prompt.contains(QLatin1String("Are you making a payment"))) return ui::mb::No;
        return agreeingAnswer(r);
    }
    QString inputBox(const ui::InputBoxRequest& r) override {
        shown << r.title + '|' + r.prompt;
        for (const auto& [prompt, answer] : answers)
            if (r.prompt.contains(prompt)) return answer;
        if (r.defaultText.isEmpty()) unanswered << r.prompt;
        return r.defaultText;
    }
};

Value money(const char* a) { return Value(Currency::parse(QString::fromLatin1(a))); }

struct GoldenRun {
    const char* name;   // folder under golden/
    const char* state;  // empty: the federal filing
    const char* stateId;
    const char* efw2File;  // the run's EFW2 file, read against <name>.fields
    std::vector<std::pair<QString, QString>> answers;
};

TEST(FilingGolden, EveryFileOfEveryRunKeepsItsBytesAndItsEfw2FieldsLieWhereTheLayoutPutsThem) {
    test::TempProgramFolder program;
    test::TempCurrentFolder cwd;
    app::prepareProgramFolder(program.path());
    {
        auto db = db::DBEngine::OpenDatabase(program.file("zevudu.mdb"));
        db->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, "
                    "AddressLine1, AddressLine2, City, State, EmployerZipCode, StateId, NameOfSigner, TitleOfSigner, "
                    "ContactPhone) VALUES (7, 'ACME TOOLS', '1', '987654321', 'R', 'Y', 'BLDG 2', '2 ELM ST', "
                    "'BOSTON', 'MA', '02101', '12345678', 'ANN LEE', 'TREASURER', '6175551212')");
        const char* employees = "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN, AddressLine2, "
                                "City, State, ZipCode) VALUES (?, 7, 'JO', ?, ?, '3 OAK ST', 'BOSTON', 'MA', '02101')";
        db->Execute(employees, {Value(70), Value("DOE"), Value("123456789")});
        db->Execute(employees, {Value(71), Value("ROE"), Value("223456789")});
        const char* w2 = "INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, FITWH, SSWages, SSTax, MedicareWages, "
                         "MedicareTax, Box13Desc1, Box13Amt1, Box13Desc2, Box13Amt2, AllocatedTips, Box17A, Box18A, "
                         "Box20A, Box21A, Box19ALocalName) VALUES (7, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                         "'TOWN')";
        db->Execute(w2, {Value(70), money("50000.10"), money("6000"), money("50000.10"), money("3100.01"),
                         money("50000.10"), money("725"), Value("D "), money("1000"), Value("DD"), money("2500.50"),
                         money("75.25"), money("50000.10"), money("1500.40"), money("50000.10"), money("250")});
        db->Execute(w2, {Value(71), money("1234.56"), money("100"), money("1234.56"), money("76.54"),
                         money("1234.56"), money("17.90"), Value(""), money("0"), Value(""), money("0"), money("0"),
                         money("1234.56"), money("40"), money("0"), money("0")});
    }
    print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});

    const std::vector<GoldenRun> runs = {
        {"federal", "", "", "W2REPORT.TXT", {}},
        {"illinois", "IL", "12345678", "W2REPORT.TXT", {}},
        {"connecticut", "CT", "1234567-890", "cttax2022.txt", {{"for Q1", "1540.40"}, {"for Q", "0"}}},
        {"newjersey", "NJ", "987654321000", "W2REPORT.TXT", {{"NJ Employer TID", "987654321000"}}},
        {"northcarolina", "NC", "123456789", "W2REPORT.txt",
         {{"Line 13", "1540.40"}, {"NC Tax Withheld as reported", "1540.40"}, {"Line 1 ", "1540.40"},
          {"NC Withholding Account Number", "123456789"}}},
        {"vermont", "VT", "12345678", "W2REPORT.TXT", {{"Payroll frequency", "M"}}},
        {"westvirginia", "WV", "", "W2REPORT.txt",
         {{"WV Account Number", "12345678"}, {"First Quarter", "1540"}, {"Quarter", "0"}, {"Total Tax Due", "1540"}}},
    };
    for (const GoldenRun& g : runs) {
        auto db = db::DBEngine::OpenDatabase(program.file("zevudu.mdb"));
        db->Execute("UPDATE W2Dollars SET Box16AState = ?, Box16A_STID = ?",
                    {Value(QString::fromLatin1(g.state)), Value(QString::fromLatin1(g.stateId))});
        db.reset();
        const QString out = cwd.file(QString::fromLatin1(g.name));
        QDir().mkpath(out);

        auto* dialogs = new RunDialogs;
        dialogs->federal = !*g.state;
        dialogs->answers = g.answers;
        dialogs->answers.push_back({"STate abbreviation", QString::fromLatin1(g.state)});
        auto previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(dialogs));
        FilingRequest request;
        request.submitter.ein = "123456789";
        request.submitter.pin = "PIN12345";
        request.submitter.name = "TAX HELP LLC";
        request.submitter.locationAddress = "SUITE 5";
        request.submitter.deliveryAddress = "1 MAIN ST";
        request.submitter.city = "HARTFORD";
        request.submitter.state = "CT";
        request.submitter.zip = "06101";
        request.submitter.zipExtension = "1234";
        request.submitter.contactName = "PAT LEE";
        request.submitter.contactPhone = "(860)555-1212";
        request.submitter.contactEmail = "Pat@Example.com";
        request.submitter.preparerCode = "A";
        request.outputFolder = QString::fromLatin1(g.name) + '\\';
        request.employers = {7};
        print::Printer printer;
        const FilingResult r =
            runFiling(request, program.file("zevudu.mdb"), printer, [] { return QDateTime(QDate(2023, 1, 20), QTime(9, 30, 15)); });
        const QStringList shown = dialogs->shown;
        const QStringList unanswered = dialogs->unanswered;
        ui::installDialogService(std::move(previous));
        ASSERT_TRUE(r.completed) << g.name << '\n' << shown.join('\n').toStdString();
        EXPECT_TRUE(unanswered.isEmpty()) << g.name << ": " << unanswered.join('\n').toStdString();

        test::expectGoldenFiles(out, QString::fromLatin1(g.name));
        const QDir golden(test::goldenFolder());
        test::expectFieldsOfTable(golden.filePath(QStringLiteral("%1/%2").arg(QLatin1String(g.name), QLatin1String(g.efw2File))),
                                  golden.filePath(QString::fromLatin1(g.name) + ".fields"), 512, g.name);
    }
    print::PrintOutput::setCaptureSink({});
}

}  // namespace
