// The 1099 filing run over one small database, a file per form type it files,
// a combined federal/state file with its state totals and a file of corrected
// forms, each compared byte for byte with the copy kept in
// tests/filing/golden/fire/<run>/ (TW_UPDATE_GOLDEN=1 writes them anew).
//
// Beside each folder, <run>.fields names, for every record of the file (the
// transmitter, payer, payee, end of payer, state totals and end of
// transmission records), every field that is not blank: its positions and
// its text as the IRS layout for that form places the fixture's values. The
// test reads the kept file against that table (FieldTables.h).
#include "FieldTables.h"
#include "GoldenFiles.h"
#include "app/ProgramFolder.h"
#include "f1099/efile/FilingRun1099.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"
#include "support/LenientDialogs.h"
#include "support/TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::f1099::efile;

namespace {

// Agrees to every question, files federally or for `state`, and takes part
// in the combined federal/state program.
class RunDialogs : public test::LenientDialogs {
public:
    QString state;  // empty: a federal filing
    int messageBox(const ui::MessageBoxRequest& r) override {
        shown << r.title + '|' + r.prompt;
        if (r.title == QLatin1String("Type of Filing Federal or State")) return state.isEmpty() ? ui::mb::Yes : ui::mb::No;
        return agreeingAnswer(r);
    }
    QString inputBox(const ui::InputBoxRequest& r) override {
        shown << r.title + '|' + r.prompt;
        if (r.prompt.contains(QLatin1String("STate abbreviation"))) return state;
        unanswered << r.prompt;
        return r.defaultText;
    }
    QStringList unanswered;
};

struct FireRun {
    const char* name;      // folder under golden/fire/, and <name>.fields beside it
    const char* formCode;  // Dollars.FormNo
    const char* state = "";
    bool corrected = false;
    // The columns of the amount records of payee 201 (and, where given, of
    // payee 202) as "Column = value" pairs.
    const char* amounts201 = "";
    const char* amounts202 = nullptr;
    bool correctedRecord201 = false;
};

// The payer, its transmitter and two payees.
void insertPeople(db::Database& db) {
    db.Execute("INSERT INTO Payers (PayerNo, PayerName1, PayerName2, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, "
               "Payer_ST, Payer_ZIP, PayerPhone, Payernmcon, FATCA, ForCorpInd, XferAgent) VALUES (101, 'ACME SUPPLY "
               "CO', 'WEST DIVISION', '1', '123456789', '5 ELM ST', 'NEW HAVEN', 'CT', '065101234', '2035550100', "
               "'ACME', 1, 1, 0)");
    db.Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, PayeeName2, TaxIdType, PayeeTaxId, PayeeStr, "
               "PayeeCity, PayeeState, PayeeZip, NameControl, Ctry_Code, TIN_Not) VALUES (201, 101, 'ANN B PAYEE', "
               "'IN TRUST', '2', '111223333', '9 OAK AVE', 'HAMDEN', 'CT', '065181234', 'PAYE', 1, 1)");
    db.Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, PayeeStr, PayeeCity, "
               "PayeeState, PayeeZip, NameControl, Ctry_Code, TIN_Not) VALUES (202, 101, 'BOB C OTHER', '2', "
               "'222334444', 'BOX 7', 'KAILUA', 'HI', '96734', 'OTHE', 1, 0)");
}

void insertAmounts(db::Database& db, qint64 payee, const char* form, const char* columns, bool corrected) {
    QStringList names{"PayerNo", "PayeeNo", "FormNo", "Cor_RetInd", "PayerAcct"};
    QStringList values{"101", QString::number(payee), QStringLiteral("'%1'").arg(QLatin1String(form)),
                       corrected ? "1" : "0", QStringLiteral("'ACCT-%1'").arg(payee, 4, 10, QLatin1Char('0'))};
    for (const QString& pair : QString::fromLatin1(columns).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        names << pair.left(eq).trimmed();
        values << pair.mid(eq + 1).trimmed();
    }
    db.Execute(QStringLiteral("INSERT INTO Dollars (%1) VALUES (%2)").arg(names.join(", "), values.join(", ")));
}

const std::vector<FireRun>& runs() {
    static const std::vector<FireRun> r = {
        {"1099-misc", "A", "", false,
         "Amt_1 = 1500; Amt_2 = 250.5; Amt_3 = 99.99; Amt_4 = 100; Amt_6 = 400; Amt_8 = 30; Amt_10 = 10; "
         "Amt_14 = 700; Amt_15 = 55; DSC_2 = 'Y'; StateTaxWH = 12; Amt_12 = 1500; St_Idnum = 'CT1234567'"},
        {"1099-nec", "E", "", false, "Amt_1 = 5000; Amt_4 = 500; DSC_2 = 'Y'; StateTaxWH = 50; St_Idnum = 'CT1234567'"},
        {"1099-int", "6", "", false,
         "Amt_1 = 120; Amt_2 = 5; Amt_3 = 40; Amt_4 = 12; Amt_6 = 5.5; For_Ctry = 'CANADA'; Amt_8 = 60; "
         "Amt_10 = 3; Amt_11 = 2; Amt_12 = 1; Amt_13 = 0.5; Cusip_No = '912828XY1'; StateTaxWH = 4"},
        {"1099-div", "1", "", false,
         "Amt_1 = 300; Amt_2 = 200; Amt_3 = 50; Amt_5 = 10; Amt_6 = 4; Amt_9 = 7; Amt_10 = 30; Amt_12 = 7.5; "
         "For_Ctry = 'FRANCE'; Amt_15 = 8; Amt_17 = 2"},
        {"1099-b", "B", "", false,
         "Trans_Desc = '100 SH XYZ CORP'; Acquired_Date = '20210315'; Trans_Date = '2022-08-01'; Amt_2 = 1500; "
         "Amt_3 = 1000; Amt_6 = 12; Amt_5 = 20; Amt_4 = 25; Amt_7 = 15; Amt_9 = -25; DSC_1 = 'Y'; DSC_2 = 'X'; "
         "DSC_4 = 'S'; DSC_5 = 'Y'; ClassOfStock = 'C'; Cusip_No = '037833100'"},
        {"1099-r", "9", "", false,
         "Amt_1 = 10000; Amt_2 = 8000; Amt_4 = 1600; Amt_5 = 500; T_Emcontrb = 2000; DSC_1 = '7'; DSC_3 = 'X'; "
         "DSC_4 = 'X'; Yr_Percnt = '50'; Year = '2015'; Amt_9 = 300; St_Idnum = 'CT1234567'"},
        {"1099-s", "S", "", false,
         "Trans_Date = '2022-03-01'; Amt_2 = 250000; Trans_Desc = '12 HARBOR RD MYSTIC CT'; DSC_1 = 'Y'; "
         "DSC_2 = 'Y'; Amt_5 = 1200"},
        {"1099-patr", "7", "", false, "Amt_1 = 800; Amt_2 = 100; Amt_4 = 80; Amt_11 = 40; Amt_9 = 20; Amt_7 = 5"},
        {"1098", "3", "", false,
         "Amt_1 = 9000; Amt_6 = 200000; Acquired_Date = '20200115'; Amt_3 = 50; Amt_4 = 400; Amt_2 = 1000; "
         "DSC_1 = 'N'; Property_Address = '7 HILL RD HAMDEN CT'; Property_Desc = 'LOT 12 BLOCK 4'; "
         "NumberOfShares = 3; Cusip_No = '20220301'"},
        {"1098-t", "8", "", false, "Amt_1 = 4000; Amt_3 = 100; Amt_4 = 1000; Amt_5 = 50; DSC_1 = 'X'; DSC_2 = 'X'; DSC_3 = 'X'"},
        {"1099-c", "5", "", false,
         "Trans_Date = '2022-06-30'; Amt_2 = 5000; Amt_3 = 100; Trans_Desc = 'CREDIT CARD 4455'; DSC_2 = 'Y'; "
         "DSC_1 = 'A'"},
        {"1099-oid", "D", "", false,
         "Amt_1 = 75; Amt_2 = 20; Amt_4 = 7; Amt_10 = 3; Amt_11 = 1; Trans_Desc = 'XYZ CORP 5PCT BOND 2030'; "
         "Amt_6 = 4; Amt_7 = 2"},
        {"5498", "L", "", false,
         "Amt_1 = 6000; Amt_5 = 50000; DSC_1 = '1'; DSC_2 = 'Y'; Trans_Date = '2023-04-01'; Amt_11 = 1800; "
         "Amt_12 = 500; Year = '2021'; For_Ctry = 'FD'; Amt_13 = 300; LocName_B = 'BA'; ClassOfStock = 'A'"},
        // Hawaii in the combined federal/state program: only the Hawaii record
        // is filed, with the state totals record after the payer's end.
        {"cfsf-hawaii-1099-misc", "A", "HI", false, "Amt_1 = 700; St_Idnum = 'CT1234567'; StateTaxWH = 9",
         "Amt_1 = 1200; Amt_12 = 1200; StateTaxWH = 45; St_Idnum = 'HI12345678'"},
        // Corrected forms only: the corrected record is filed, the original is not.
        {"corrected-1099-nec", "E", "", true, "Amt_1 = 5200; Amt_4 = 520", "Amt_1 = 300", true},
    };
    return r;
}

TEST(FireGolden, EveryFileOfEveryRunKeepsItsBytesAndItsFieldsLieWhereTheLayoutPutsThem) {
    test::TempProgramFolder program;
    test::TempCurrentFolder cwd;
    app::prepareProgramFolder(program.path());
    {
        auto db = db::DBEngine::OpenDatabase(program.file("db1099.mdb"));
        insertPeople(*db);
    }
    print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});
    for (const FireRun& g : runs()) {
        SCOPED_TRACE(g.name);
        {
            auto db = db::DBEngine::OpenDatabase(program.file("db1099.mdb"));
            db->Execute("DELETE FROM Dollars");
            insertAmounts(*db, 201, g.formCode, g.amounts201, g.correctedRecord201);
            if (g.amounts202) insertAmounts(*db, 202, g.formCode, g.amounts202, false);
        }
        const QString out = cwd.file(QString::fromLatin1(g.name));
        QDir().mkpath(out);

        auto* dialogs = new RunDialogs;
        dialogs->state = QString::fromLatin1(g.state);
        auto previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(dialogs));
        FilingRequest request;
        RunValues& v = request.values;
        v.formCode = QString::fromLatin1(g.formCode);
        v.correctedForms = g.corrected;
        v.transmitterTin = "987654321";
        v.contactName = "PAT LEE";
        v.contactPhone = "8605551212";
        v.contactEmail = "pat@taxhelp.example";
        v.transmitter = {"11A22", "TAX HELP LLC", "", "1 MAIN ST", "HARTFORD", "CT", "06101", true, false};
        request.outputFolder = QString::fromLatin1(g.name) + '\\';
        request.payers = {101};
        print::Printer printer;
        const FilingResult r = runFiling(request, program.file("db1099.mdb"), printer,
                                         [] { return QDateTime(QDate(2023, 1, 20), QTime(9, 30, 15)); });
        const QStringList shown = dialogs->shown;
        const QStringList unanswered = dialogs->unanswered;
        ui::installDialogService(std::move(previous));
        ASSERT_TRUE(r.completed) << shown.join('\n').toStdString();
        EXPECT_TRUE(unanswered.isEmpty()) << unanswered.join('\n').toStdString();

        const QString golden = QStringLiteral("fire/") + QString::fromLatin1(g.name);
        test::expectGoldenFiles(out, golden);
        const QString kept = QDir(test::goldenFolder()).filePath(golden);
        const QStringList files = QDir(kept).entryList(QDir::Files, QDir::Name);
        ASSERT_EQ(files.size(), 1);
        test::expectFieldsOfTable(QDir(kept).filePath(files[0]), QDir(test::goldenFolder()).filePath(golden + ".fields"),
                                  748, g.name);
    }
    print::PrintOutput::setCaptureSink({});
}

}  // namespace
