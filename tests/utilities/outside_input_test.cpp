// The restore's backup and the import's prior-year files are outside input:
// read through a copy (their bytes and their log or journal left as they
// were), only their real tables read, their keys and counters checked, and
// this year's own files told by their identity; anything refused leaves the
// side's data as it was and names the file. And a backup, a restore and an
// import where offices keep their files: on a network file system.
#include "UtilityFixture.h"
#include "platform/core/VbError.h"
#include "platform/db/Connection.h"
#include "support/LeftLog.h"
#include "utilities/WholeTables.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <unistd.h>

using namespace tw;
using namespace tw::utilities;
using db::Connection;

namespace {

struct SideCase {
    const char* name;
    const SideData& (*side)();
};
void PrintTo(const SideCase& s, std::ostream* os) { *os << s.name; }
const auto Sides = ::testing::Values(SideCase{"W2", &w2Side}, SideCase{"F1099", &side1099});
std::string sideName(const ::testing::TestParamInfo<SideCase>& i) { return i.param.name; }

QString native(const QString& p) { return QDir::toNativeSeparators(p); }

const ImportSource kBackupFile = ImportSource::BackupFile;
const ImportSource kLastYearsProgram = ImportSource::LastYearsProgram;

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file of a folder with its bytes, for "left as it was".
QMap<QString, QByteArray> filesOf(const QString& folder) {
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        out.insert(QDir(folder).relativeFilePath(f), bytesOf(f));
    }
    return out;
}

void setCounters(const QString& folder, qint64 value) {
    auto ids = db::DBEngine::OpenDatabase(QDir(folder).filePath("db1099_ID.mdb"));
    for (const char* t : {"Employers_ID", "Employees_ID", "Pyr_ID", "Pye_ID"})
        ids->Execute(QString("UPDATE %1 SET NextCounter = ?").arg(t), {Value(value)});
}

class OutsideInputTest : public ::testing::TestWithParam<SideCase> {
protected:
    void SetUp() override {
        test::makeDatabases(program.path());
        test::fillRows(program.path(), 100);
    }
    const SideData& side() const { return GetParam().side(); }
    QString dump() const { return test::dumpSide(program.path(), side()); }
    // A backup of another data set (the fixture's set 300), made by the
    // program.
    QString goodBackup() const {
        const QString data = other.file("data");
        QDir().mkpath(data);
        test::makeDatabases(data);
        test::fillRows(data, 300);
        const QString here = Paths::programFolder();
        Paths::setProgramFolder(data);
        writeBackup(side(), other.path());
        Paths::setProgramFolder(here);
        return other.file(side().backupFile);
    }

    test::TempProgramFolder program;
    test::TempFolder other;
};

// What a source may hold that the program refuses, each changing a sound
// backup; `says` is what the refusal says after the file's name.
struct Spoil {
    const char* what;
    std::function<QString(const SideData&)> sql;  // run on the backup; "" where the case is not the side's
    std::function<QString(const SideData&)> says;
    bool imported = true;  // the import reads the table spoilt (it brings in no amounts)
};

// The rows of the fixture's data set 300: W-2 employers 301 and 302, the
// 1099 payer 301; the last employer or payer is row 2 or row 1.
QString lastRow(const SideData& s) { return &s == &w2Side() ? "2" : "1"; }
QString highestKey(const SideData& s) { return &s == &w2Side() ? "302" : "301"; }

// Columns of the side's tables the value checks are shown on.
QString nameColumn(const SideData& s) { return &s == &w2Side() ? "EmployerName1" : "PayerName1"; }
QString secondNameColumn(const SideData& s) { return &s == &w2Side() ? "LastName" : "PayeeName1"; }
QString checkBoxColumn(const SideData& s) { return &s == &w2Side() ? "ThirdPartySickPayer" : "FATCA"; }
QString amountColumn(const SideData& s) { return &s == &w2Side() ? "FedWages" : "Amt_1"; }
// The first employee or payee of the data set 300.
QString firstOwnedKey(const SideData& s) { return &s == &w2Side() ? "311" : "305"; }

// The column that names a row of the side's table `table` in a refusal.
QString keyOf(const SideData& s, int table) { return table < 2 ? s.keys[size_t(table)] : QString("RecordNo"); }

// A value no screen stores in one row of one side's data set 300: the
// `column` of the row of `table` (0 to 2) whose key is `key` set to
// `stored`, refused as holding `shown`, which is not `rule`.
Spoil valueOf(const char* what, const SideData& (*side)(), int table, const char* key, const char* column,
              const QString& stored, const QString& shown, const QString& rule) {
    return {what,
            [=](const SideData& s) {
                if (&s != &side()) return QString();
                return QString("UPDATE %1 SET %2 = %3 WHERE %4 = %5")
                    .arg(s.tables[size_t(table)], QString(column), stored, keyOf(s, table), QString(key));
            },
            [=](const SideData& s) {
                return QString("the row of its table %1 whose %2 is %3 holds %4 as its %5, which is not %6")
                    .arg(s.tables[size_t(table)], keyOf(s, table), QString(key), shown, QString(column), rule);
            },
            table < 2};
}
// Rows the data set 300 does not have, then a change, on one side.
Spoil rowsOf(const char* what, const SideData& (*side)(), int table, const QString& sql, const QString& says) {
    return {what, [=](const SideData& s) { return &s == &side() ? sql : QString(); }, [=](const SideData&) { return says; },
            table < 2};
}

QString printable(int at, const char* character) {
    return QString("a text of printable characters (its character %1 is %2)").arg(at).arg(character);
}
const QString Box12Rule = "a code of its box 12 list as the list writes it (\"D \", \"AA\"), or none";
const QString TinTypes = "1 (EIN) or 2 (SSN)";
const QString Digits = "a text of digits alone";
const QString W3Kinds = "W3_501c_non_govt, W3_Non_501c_STLocal, W3_501c_STLocal, W3_FedGovt and W3_NoneApply";
const QString W3Rule = "exactly one of its \"Type of Employer - Check only one\" boxes ticked";

QString keySql(const SideData& s, const char* value) {
    return QString("UPDATE %1 SET %2 = %3 WHERE rowid = (SELECT max(rowid) FROM %1)").arg(s.tables[0], s.keys[0], value);
}
QString keySays(const SideData& s, const char* value) {
    return QString("row %1 of its table %2 holds %3 as its %4, which is not a whole number from 1 to 2147483647")
        .arg(lastRow(s), s.tables[0], value, s.keys[0]);
}
const std::vector<Spoil>& spoils() {
    static const std::vector<Spoil> all{
        {"a view in place of the first table",
         [](const SideData& s) {
             return QString("ALTER TABLE %1 RENAME TO Stash; CREATE VIEW %1 AS SELECT * FROM Stash").arg(s.tables[0]);
         },
         [](const SideData& s) { return QString("its %1 is a view, not a table").arg(s.tables[0]); }},
        {"a virtual table in place of the second table",
         [](const SideData& s) {
             return QString("DROP TABLE %1; CREATE VIRTUAL TABLE %1 USING fts4(%2, %3)").arg(s.tables[1], s.keys[1], s.keys[0]);
         },
         [](const SideData& s) { return QString("its %1 is a virtual table").arg(s.tables[1]); }},
        {"a computed column",
         [](const SideData& s) {
             return QString("ALTER TABLE %1 ADD COLUMN Twice INTEGER GENERATED ALWAYS AS (%2 * 2) VIRTUAL")
                 .arg(s.tables[0], s.keys[0]);
         },
         [](const SideData& s) { return QString("its table %1 has a computed column Twice").arg(s.tables[0]); }},
        {"a key that is text", [](const SideData& s) { return keySql(s, "'abc'"); },
         [](const SideData& s) { return keySays(s, "'abc'"); }},
        {"a key with a fraction", [](const SideData& s) { return keySql(s, "1.5"); },
         [](const SideData& s) { return keySays(s, "1.5"); }},
        {"a key without a value", [](const SideData& s) { return keySql(s, "NULL"); },
         [](const SideData& s) { return keySays(s, "no value"); }},
        {"a key of 0", [](const SideData& s) { return keySql(s, "0"); },
         [](const SideData& s) { return keySays(s, "0"); }},
        {"a key past 32 bits", [](const SideData& s) { return keySql(s, "2147483648"); },
         [](const SideData& s) { return keySays(s, "2147483648"); }},
        {"an owner that is text",
         [](const SideData& s) { return QString("UPDATE %1 SET %2 = 'x'").arg(s.tables[1], s.keys[0]); },
         [](const SideData& s) {
             return QString("row 1 of its table %1 holds 'x' as its %2, which is not a whole number from -2147483648 to "
                            "2147483647")
                 .arg(s.tables[1], s.keys[0]);
         }},
        {"a counter table of two rows",
         [](const SideData& s) { return QString("INSERT INTO %1 (NextCounter) VALUES (999)").arg(s.counters[0].backup); },
         [](const SideData& s) {
             return QString("its counter table %1 holds 2 rows; a counter table holds one").arg(s.counters[0].backup);
         }},
        {"a table without its key",
         [](const SideData& s) { return QString("ALTER TABLE %1 DROP COLUMN %2").arg(s.tables[1], s.keys[1]); },
         [](const SideData& s) { return QString("its table %1 has no column %2").arg(s.tables[1], s.keys[1]); }},
        // Values no screen stores: each named by its row's key and its column.
        {"a name of 100,000 characters",
         [](const SideData& s) {
             return QString("UPDATE %1 SET %2 = printf('%.*c', 100000, 'A') WHERE %3 = %4")
                 .arg(s.tables[0], nameColumn(s), s.keys[0], highestKey(s));
         },
         [](const SideData& s) {
             return QString("the row of its table %1 whose %2 is %3 holds '%4... as its %5, which is not a text of at most %6 "
                            "characters")
                 .arg(s.tables[0], s.keys[0], highestKey(s), QString(36, 'A'), nameColumn(s))
                 .arg(&s == &w2Side() ? 30 : 40);
         }},
        {"bytes in a text column",
         [](const SideData& s) { return QString("UPDATE %1 SET %2 = x'00ff'").arg(s.tables[1], secondNameColumn(s)); },
         [](const SideData& s) {
             return QString("the row of its table %1 whose %2 is %3 holds X'00FF' as its %4, which is not a text")
                 .arg(s.tables[1], s.keys[1], firstOwnedKey(s), secondNameColumn(s));
         }},
        {"a check box of 2",
         [](const SideData& s) {
             return QString("UPDATE %1 SET %2 = 2 WHERE %3 = %4").arg(s.tables[0], checkBoxColumn(s), s.keys[0], highestKey(s));
         },
         [](const SideData& s) {
             return QString("the row of its table %1 whose %2 is %3 holds 2 as its %4, which is not Yes or No")
                 .arg(s.tables[0], s.keys[0], highestKey(s), checkBoxColumn(s));
         }},
        // A text as a screen's field holds it: judged over its bytes (SQL
        // stops at a NUL), each character one a field takes, its length in
        // characters.
        valueOf("a NUL inside a name", &w2Side, 1, "312", "LastName", "CAST(x'534d495448004a4f4e4553' AS TEXT)",
                "'SMITH<U+0000>JONES'", printable(6, "U+0000")),
        valueOf("a NUL hiding a long name", &side1099, 1, "305", "PayeeName1",
                "'PAYEE' || char(0) || printf('%.*c', 198, 'X')", "'PAYEE<U+0000>" + QString(23, 'X') + "...",
                printable(6, "U+0000")),
        valueOf("a line feed in a name", &w2Side, 0, "302", "EmployerName1", "'ACME' || char(10) || 'TOOLS'",
                "'ACME<U+000A>TOOLS'", printable(5, "U+000A")),
        valueOf("a line feed in a payer's name", &side1099, 0, "301", "PayerName1", "'ACME' || char(10) || 'TOOLS'",
                "'ACME<U+000A>TOOLS'", printable(5, "U+000A")),
        valueOf("a carriage return in a street", &w2Side, 0, "302", "AddressLine2", "'1 MAIN' || char(13) || 'ST'",
                "'1 MAIN<U+000D>ST'", printable(7, "U+000D")),
        valueOf("a carriage return in a payee's street", &side1099, 1, "305", "PayeeStr", "'1 MAIN' || char(13) || 'ST'",
                "'1 MAIN<U+000D>ST'", printable(7, "U+000D")),
        valueOf("a tab", &w2Side, 1, "311", "City", "'SPRING' || char(9) || 'FIELD'", "'SPRING<U+0009>FIELD'",
                printable(7, "U+0009")),
        valueOf("a right-to-left override", &side1099, 1, "305", "PayeeName2", "char(8238) || 'EVIL'", "'<U+202E>EVIL'",
                printable(1, "U+202E")),
        valueOf("a line separator", &w2Side, 0, "301", "City", "'TRENTON' || char(8232)", "'TRENTON<U+2028>'",
                printable(8, "U+2028")),
        valueOf("a paragraph separator", &w2Side, 2, "1", "Box14Desc1", "'UNION' || char(8233)", "'UNION<U+2029>'",
                printable(6, "U+2029")),
        valueOf("a private-use character", &w2Side, 1, "311", "LastName", "'DOE' || char(57344)", "'DOE<U+E000>'",
                printable(4, "U+E000")),
        valueOf("an unassigned character", &w2Side, 0, "301", "EmployerName2", "'A' || char(888)", "'A<U+0378>'",
                printable(2, "U+0378")),
        valueOf("a byte-order mark", &w2Side, 1, "311", "MiddleName", "char(65279) || 'Q'", "'<U+FEFF>Q'",
                printable(1, "U+FEFF")),
        valueOf("a surrogate half", &w2Side, 1, "312", "LastName", "CAST(x'444f45eda080' AS TEXT)", "X'444F45EDA080'",
                "a text in UTF-8"),
        valueOf("bytes that are no UTF-8 text", &side1099, 0, "301", "Payer_City", "CAST(x'414243ff' AS TEXT)",
                "X'414243FF'", "a text in UTF-8"),
        // 16 characters beyond the first plane: 32 of a field's 30.
        valueOf("a name longer than its field in characters", &w2Side, 0, "302", "EmployerName1",
                "replace(hex(zeroblob(16)), '00', char(128512))", "'" + QString::fromUtf8("\U0001F600").repeated(16) + "'",
                "a text of at most 30 characters"),
        valueOf("a date with a NUL after it", &side1099, 2, "1", "Trans_Date", "'2022-06-30' || char(0) || 'X'",
                "'2022-06-30<U+0000>X'", "a date"),
        // What the screens store in the coded columns, compared exactly.
        valueOf("an SSN of letters", &w2Side, 1, "311", "SSN", "'ABCDEFGHI'", "'ABCDEFGHI'", Digits),
        valueOf("an employer id with a hyphen", &w2Side, 0, "302", "Pyr_Taxid", "'12-345678'", "'12-345678'", Digits),
        valueOf("a TIN of letters", &side1099, 1, "305", "PayeeTaxId", "'ABCDEFGHI'", "'ABCDEFGHI'", Digits),
        valueOf("a payer's TIN with a letter", &side1099, 0, "301", "Pyr_TaxId", "'12345678O'", "'12345678O'", Digits),
        valueOf("a tax id type of 7", &w2Side, 0, "302", "IdType", "'7'", "'7'", TinTypes),
        valueOf("a TaxIdType of 7", &side1099, 1, "305", "TaxIdType", "'7'", "'7'", TinTypes),
        valueOf("a payer's tax id type left empty", &side1099, 0, "301", "Pyr_IdType", "''", "''", TinTypes),
        valueOf("a kind of employer in lower case", &w2Side, 0, "301", "TypePayer", "'r'", "'r'",
                "one of R, F, M, A, X, H, Q and T in capitals, or none"),
        valueOf("no US address mark of an employer", &w2Side, 0, "302", "Country", "NULL", "no value",
                "Y for a US address or another letter for a foreign one, never no value"),
        valueOf("no US address mark of an employee", &w2Side, 1, "313", "USAddress", "NULL", "no value",
                "Yes or No, never no value"),
        valueOf("no US address mark of a payee", &side1099, 1, "305", "Ctry_Code", "NULL", "no value",
                "Yes or No, never no value"),
        valueOf("a state nj", &w2Side, 1, "312", "State", "'nj'", "'nj'", "a state of its State list in capitals, or none"),
        valueOf("a W-2 state nj", &w2Side, 2, "1", "Box16AState", "'nj'", "'nj'",
                "a state's Postal Service abbreviation in capitals, or none"),
        valueOf("a box 12 code D without its blank", &w2Side, 2, "1", "Box13Desc1", "'D'", "'D'", Box12Rule),
        valueOf("a box 12 code in lower case", &w2Side, 2, "1", "Box13Desc2", "'d '", "'d '", Box12Rule),
        valueOf("a box 12 code ZZ", &w2Side, 2, "1", "Box13Desc3", "'ZZ'", "'ZZ'", Box12Rule),
        valueOf("a box 12 code CC, which the screen does not offer", &w2Side, 2, "1", "Box13Desc4", "'CC'", "'CC'", Box12Rule),
        valueOf("a form type Z", &side1099, 2, "1", "FormNo", "'Z'", "'Z'",
                "the code of one of the fourteen form types, in capitals"),
        valueOf("a form type in lower case", &side1099, 2, "1", "FormNo", "'a'", "'a'",
                "the code of one of the fourteen form types, in capitals"),
        rowsOf("two W-3 kinds of employer ticked", &w2Side, 0, "UPDATE Employers SET W3_FedGovt = 1 WHERE EmployerNo = 302",
               "the row of its table Employers whose EmployerNo is 302 holds 0, 0, 0, 1, 1 as its " + W3Kinds +
                   ", which is not " + W3Rule),
        rowsOf("no W-3 kind of employer ticked", &w2Side, 0, "UPDATE Employers SET W3_NoneApply = 0 WHERE EmployerNo = 302",
               "the row of its table Employers whose EmployerNo is 302 holds 0, 0, 0, 0, 0 as its " + W3Kinds +
                   ", which is not " + W3Rule),
        // Each row names the rows it belongs to, in the file itself.
        valueOf("an employee of an employer the file does not hold", &w2Side, 1, "312", "EmployerNo", "999", "999",
                "the EmployerNo of a row of its table Employers"),
        valueOf("a payee of a payer the file does not hold", &side1099, 1, "305", "PayerNo", "999", "999",
                "the PayerNo of a row of its table Payers"),
        valueOf("a W-2 of an employee the file does not hold", &w2Side, 2, "1", "EmployeeNo", "999", "999",
                "the EmployeeNo of a row of its table Employees"),
        valueOf("an amount row of a payee the file does not hold", &side1099, 2, "1", "PayeeNo", "999", "999",
                "the PayeeNo of a row of its table Payees"),
        valueOf("a W-2 under another employer than its employee's", &w2Side, 2, "1", "EmployerNo", "302", "302",
                "the EmployerNo of the employee it names: the row of its table Employees whose EmployeeNo is 311 holds 301"),
        rowsOf("an amount row under another payer's payee", &side1099, 2,
               "INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType) VALUES (2, 'OTHER', '1'); "
               "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, Ctry_Code) VALUES (12, 2, 'THEIRS', '2', 1); "
               "UPDATE Dollars SET PayeeNo = 12",
               "the row of its table Dollars whose RecordNo is 1 holds 301 as its PayerNo, which is not the PayerNo of the "
               "payee it names: the row of its table Payees whose PayeeNo is 12 holds 2"),
        rowsOf("two employees of one number", &w2Side, 1,
               "INSERT INTO Employees (EmployeeNo, EmployerNo, LastName, USAddress) VALUES (312, 301, 'TWIN', 1)",
               "the row of its table Employees whose EmployeeNo is 312 holds 312 as its EmployeeNo, which is not an "
               "EmployeeNo of its own: an earlier row holds it"),
        rowsOf("two payers of one number", &side1099, 0,
               "INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType) VALUES (301, 'TWIN', '1')",
               "the row of its table Payers whose PayerNo is 301 holds 301 as its PayerNo, which is not a PayerNo of "
               "its own: an earlier row holds it"),
    };
    return all;
}

// What the screens store, in every data set 300 row of the side: codes as
// the screens' lists write them (box 12 "  " and "D ", no kind of employer),
// Yes as 1 and as -1, no value where a column takes none, lower-case and
// accented free texts as long as their fields, a character beyond the first
// plane.
QStringList storedByTheScreens(const SideData& s) {
    if (&s == &w2Side())
        return {"UPDATE Employers SET TypePayer = '', EmployerName2 = NULL, ThirdPartySickPayer = -1, "
                "Both941and3rdParty = NULL, W3_NoneApply = -1, Country = 'N', City = 'Zürich' WHERE EmployerNo = 301",
                "UPDATE Employers SET TypePayer = 'R', IdType = '2', W3_NoneApply = 0, W3_FedGovt = 1, "
                "EmployerName1 = 'Acme Tools of the North', AddressLine1 = replace(hex(zeroblob(22)), '00', 'É') "
                "WHERE EmployerNo = 302",
                "UPDATE Employees SET LastName = 'O''Brien', StatEmp = 1, PenPlan = -1, LegalRep = NULL, FirstName = NULL, "
                "State = 'NJ', SSN = '' WHERE EmployeeNo = 311",
                "UPDATE Employees SET SSN = '123456789', USAddress = 0, State = '', MiddleName = char(128512) "
                "WHERE EmployeeNo = 312",
                "UPDATE W2Dollars SET Box13Desc1 = '  ', Box13Desc2 = 'D ', Box13Amt2 = 100.5, Box13Desc3 = 'AA', "
                "Box13Desc4 = NULL, Box16AState = '  ', Box16BState = ' ', Sec457 = -1, Box14Desc1 = 'union dues'"};
    return {"UPDATE Payers SET Pyr_IdType = '2', Pyr_TaxId = '', PayerName2 = NULL, FATCA = -1, ForCorpInd = 1, "
            "XferAgent = NULL, Payer_City = 'Saint-Étienne'",
            "UPDATE Payees SET TaxIdType = '1', PayeeTaxId = '123456789', Ctry_Code = -1, TIN_Not = NULL, PayeeName2 = NULL, "
            "PayeeName1 = replace(hex(zeroblob(40)), '00', 'é')",
            "UPDATE Dollars SET FormNo = 'E', Cor_RetInd = -1, CheckBox_1 = NULL, DSC_1 = NULL, Trans_Date = NULL, "
            "PayerAcct = 'acct-7'"};
}

// Each spoilt backup is refused by the restore, and by the import where it
// reads the table, naming the row and the column and changing nothing; a
// backup of what the screens store is taken whole.
TEST_P(OutsideInputTest, TheRestoreAndTheImportRefuseWhatNoSoundFileHoldsAndChangeNothing) {
    const QString good = goodBackup();
    const QString before = dump();
    for (const Spoil& s : spoils()) {
        if (s.sql(side()).isEmpty()) continue;
        SCOPED_TRACE(s.what);
        const QString folder = other.file(QString("case%1").arg(&s - spoils().data()));
        QDir().mkpath(folder);
        const QString bk = QDir(folder).filePath(side().backupFile);
        ASSERT_TRUE(QFile::copy(good, bk));
        Connection::open(bk)->exec(s.sql(side()));
        const QString says = "The file " + native(bk) + " cannot be used: " + s.says(side());
        for (int run = 0; run < (s.imported ? 2 : 1); ++run) {
            try {
                if (run == 0) restoreBackup(side(), bk);
                else importPriorYear(side(), importFiles(side(), folder, ImportSource::BackupFile), ImportSource::BackupFile);
                ADD_FAILURE() << (run ? "imported" : "restored");
            } catch (const VbError& e) {
                EXPECT_TRUE(e.description().startsWith(says)) << e.description().toStdString() << "\nshould say: "
                                                              << says.toStdString();
            }
            EXPECT_EQ(dump(), before) << (run ? "import" : "restore");
        }
    }
    // A backup the program made of what the screens store is taken whole,
    // by the restore and by the import.
    const QString data = other.file("data");
    {
        auto db = db::DBEngine::OpenDatabase(QDir(data).filePath(side().database));
        for (const QString& sql : storedByTheScreens(side())) db->Execute(sql);
    }
    const QString here = Paths::programFolder();
    Paths::setProgramFolder(data);
    writeBackup(side(), other.path());
    Paths::setProgramFolder(here);
    EXPECT_NO_THROW(restoreBackup(side(), good));
    EXPECT_EQ(dump(), test::dumpSide(data, side()));
    EXPECT_NO_THROW(importPriorYear(side(), importFiles(side(), other.path(), kBackupFile), kBackupFile));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(test::dumpTable(program.file(side().database), side().tables[size_t(i)]),
                  test::dumpTable(QDir(data).filePath(side().database), side().tables[size_t(i)]));
}

// A counter that would hand out a key in use, or one no key can be, is set
// to the number after the highest key, as the counter repair sets it, and
// the run says so; one above the highest key is taken as it is.
TEST_P(OutsideInputTest, ACounterThatIsNoNumberAfterTheKeysIsSetAfterThemAndTheRunSaysSo) {
    const QString good = goodBackup();
    const QString key = side().keys[0], counter = side().counters[0].backup;
    const qint64 next = highestKey(side()).toLongLong() + 1;
    const struct {
        QString stored, shown;
        bool setAnew;
    } cases[] = {
        {"-5", "-5", true},
        {"0", "0", true},
        {"2147483648", "2147483648", true},
        {"9223372036854775807", "9223372036854775807", true},
        {"'abc'", "'abc'", true},
        {"NULL", "no number", true},
        {highestKey(side()), highestKey(side()), true},
        {QString::number(next), "", false},
        {"2147483647", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        const QString folder = other.file("counter" + QString::number(&c - cases));
        QDir().mkpath(folder);
        const QString bk = QDir(folder).filePath(side().backupFile);
        ASSERT_TRUE(QFile::copy(good, bk));
        Connection::open(bk)->exec(QString("UPDATE %1 SET NextCounter = %2").arg(counter, c.stored));
        const QString said = "The record counter " + counter + " of " + native(bk) + " gave " + c.shown + " as the next " +
                             key + "; it now gives " + QString::number(next) + ", the number after the highest " + key +
                             " in use.";
        const QStringList expected = c.setAnew ? QStringList{said} : QStringList{};
        const QString kept = c.setAnew ? QString::number(next) : c.stored;
        for (int run = 0; run < 2; ++run) {
            QStringList notes;
            if (run == 0) restoreBackup(side(), bk, nullptr, &notes);
            else importPriorYear(side(), importFiles(side(), folder, ImportSource::BackupFile), ImportSource::BackupFile, &notes);
            EXPECT_EQ(notes, expected) << (run ? "import" : "restore");
            EXPECT_EQ(test::dumpTable(program.file("db1099_ID.mdb"), side().counters[0].program), kept);
            EXPECT_EQ(test::dumpTable(program.file("db1099_ID.mdb"), side().counters[1].program), "350") << "the other as it was";
        }
    }
    // A key as high as keys go leaves no number to hand out: refused.
    const QString bk = other.file("highest/" + side().backupFile);
    QDir().mkpath(other.file("highest"));
    ASSERT_TRUE(QFile::copy(good, bk));
    // The rows the highest employer (payer) holds go with it.
    for (size_t i = 1; i < 3; ++i)
        Connection::open(bk)->exec(QString("UPDATE %1 SET %2 = 2147483647 WHERE %2 = %3")
                                       .arg(side().tables[i], side().keys[0], highestKey(side())));
    Connection::open(bk)->exec(keySql(side(), "2147483647"));
    const QString before = dump();
    try {
        restoreBackup(side(), bk);
        ADD_FAILURE() << "restored";
    } catch (const VbError& e) {
        EXPECT_TRUE(e.description().startsWith("The file " + native(bk) + " cannot be used: its table " +
                                               side().tables[0] + " holds the " + key +
                                               " 2147483647, the highest the program can hold, and its counter table " +
                                               counter + " can give no next " + key))
            << e.description().toStdString();
    }
    EXPECT_EQ(dump(), before);
}

// The amounts and dates a backup brings are numbers and dates the screens
// could have stored, within what they take: anything else is refused before
// a row changes, naming the row by its key and the column.
TEST_P(OutsideInputTest, TheRestoreRefusesAnAmountOrADateNoScreenStores) {
    const QString good = goodBackup();
    const QString before = dump();
    const QString amounts = side().tables[2];
    const struct {
        const char* column;  // empty: the side's amount column
        const char* stored;
        const char* shown;
        const char* rule;
    } cases[] = {
        {"", "'abc'", "'abc'", "an amount from -99999999999.99 to 99999999999.99"},
        {"", "x'00ff'", "X'00FF'", "an amount from -99999999999.99 to 99999999999.99"},
        {"", "9e18", "9000000000000000000", "an amount from -99999999999.99 to 99999999999.99"},
        {"", "-100000000000", "-100000000000", "an amount from -99999999999.99 to 99999999999.99"},
        // A run stops at an amount without a value.
        {"", "NULL", "no value", "an amount from -99999999999.99 to 99999999999.99"},
        {"Trans_Date", "'2022-02-30'", "'2022-02-30'", "a date"},
        {"Trans_Date", "'tomorrow'", "'tomorrow'", "a date"},
        // A date kept as the digits of its masked field (the date acquired).
        {"Acquired_Date", "'2022-6-3'", "'2022-6-3'", "the digits of a date YYYYMMDD, at most 8"},
        {"Acquired_Date", "'202206301'", "'202206301'", "the digits of a date YYYYMMDD, at most 8"},
        {"Acquired_Date", "'VARIOUS'", "'VARIOUS'", "the digits of a date YYYYMMDD, at most 8"},
        {"Acquired_Date", "x'3230323230363330'", "X'3230323230363330'", "the digits of a date YYYYMMDD, at most 8"},
    };
    for (const auto& c : cases) {
        const QString column = *c.column ? QString(c.column) : amountColumn(side());
        if (*c.column && &side() == &w2Side()) continue;  // the W-2 amounts hold no date
        SCOPED_TRACE(column.toStdString() + " " + c.stored);
        const QString folder = other.file(QString("value%1").arg(&c - cases));
        QDir().mkpath(folder);
        const QString bk = QDir(folder).filePath(side().backupFile);
        ASSERT_TRUE(QFile::copy(good, bk));
        Connection::open(bk)->exec(QString("UPDATE %1 SET %2 = %3").arg(amounts, column, c.stored));
        try {
            restoreBackup(side(), bk);
            ADD_FAILURE() << "restored";
        } catch (const VbError& e) {
            const QString says = QString("The file %1 cannot be used: the row of its table %2 whose RecordNo is 1 holds %3 "
                                         "as its %4, which is not %5")
                                     .arg(native(bk), amounts, c.shown, column, c.rule);
            EXPECT_EQ(e.description().toStdString(), says.toStdString());
        }
        EXPECT_EQ(dump(), before);
    }
    // What the screens store is taken: amounts with cents, a date, a blank,
    // the digits typed into a date acquired (whole or not).
    Connection::open(good)->exec(QString("UPDATE %1 SET %2 = 123.45").arg(amounts, amountColumn(side())));
    if (&side() == &side1099()) {
        Connection::open(good)->exec("UPDATE Dollars SET Trans_Date = '2022-06-30', Acquired_Date = '20220630'");
        EXPECT_NO_THROW(restoreBackup(side(), good));
        Connection::open(good)->exec("UPDATE Dollars SET Acquired_Date = '2022063'");
    }
    EXPECT_NO_THROW(restoreBackup(side(), good));
}

// The counter tables of a source whose own triggers would change them: the
// restore and both imports write nothing into the source or its copy, so no
// trigger runs, and what they say of a counter set anew is what this year's
// counter then holds.
TEST_P(OutsideInputTest, ASourcesOwnTriggersNeverRunAndTheCounterIsTheOneTold) {
    const QString good = goodBackup();
    const QString key = side().keys[0];
    const qint64 next = highestKey(side()).toLongLong() + 1;
    const char* triggers[] = {
        "CREATE TRIGGER t AFTER UPDATE ON %1 BEGIN UPDATE %1 SET NextCounter = 1; END",
        "CREATE TRIGGER t BEFORE UPDATE ON %1 BEGIN SELECT RAISE(IGNORE); END",
        "CREATE TRIGGER t AFTER UPDATE ON %1 BEGIN INSERT INTO %1 (NextCounter) VALUES (999); END",
    };
    for (const char* trigger : triggers) {
        for (const ImportSource* from : {static_cast<const ImportSource*>(nullptr), &std::as_const(kBackupFile),
                                         &std::as_const(kLastYearsProgram)}) {
            SCOPED_TRACE(std::string(trigger) + (!from ? ", restore" : *from == ImportSource::BackupFile ? ", import of a backup" : ", import of last year's program"));
            const QString folder = other.file(QString("trigger%1").arg(qHash(QString(trigger)) % 1000 + 1000 * (from ? int(*from) + 1 : 0)));
            QDir().mkpath(folder);
            QString counterFile, counter;
            if (from && *from == ImportSource::LastYearsProgram) {
                QDir().mkpath(folder);
                test::makeDatabases(folder);
                test::fillRows(folder, 300);
                counterFile = QDir(folder).filePath("db1099_ID.mdb");
                counter = side().counters[0].program;
            } else {
                ASSERT_TRUE(QFile::copy(good, QDir(folder).filePath(side().backupFile)));
                counterFile = QDir(folder).filePath(side().backupFile);
                counter = side().counters[0].backup;
            }
            auto c = Connection::open(counterFile);
            c->exec(QString("UPDATE %1 SET NextCounter = 0").arg(counter));
            c->exec(QString(trigger).arg(counter));
            c.reset();
            QStringList notes;
            if (!from) restoreBackup(side(), QDir(folder).filePath(side().backupFile), nullptr, &notes);
            else importPriorYear(side(), importFiles(side(), folder, *from), *from, &notes);
            ASSERT_EQ(notes.size(), 1);
            EXPECT_TRUE(notes[0].endsWith(QString("gave 0 as the next %1; it now gives %2, the number after the highest %1 in use.")
                                              .arg(key)
                                              .arg(next)))
                << notes[0].toStdString();
            EXPECT_EQ(test::dumpTable(program.file("db1099_ID.mdb"), side().counters[0].program), QString::number(next))
                << "one row, the number told";
        }
    }
}

// Last year's database with a log a crash left: the import reads the data
// as the log makes it (committed rows in, half-written rows out), and the
// folder of last year's program keeps every file and byte it had.
TEST_P(OutsideInputTest, TheImportReadsLastYearsFileWithItsLogAndLeavesBothAsTheyWere) {
    for (const char* mode : {"wal", "journal"}) {
        SCOPED_TRACE(mode);
        const QString lastYear = other.file(mode);
        QDir().mkpath(lastYear);
        test::makeDatabases(lastYear);
        test::fillRows(lastYear, 700);
        setCounters(lastYear, 5000);
        const QString source = QDir(lastYear).filePath(side().database);
        const QString committed = test::dumpTable(source, side().tables[0]);
        // In write-ahead log mode 300 rows committed to the log, in
        // rollback mode the same rows half written, with their journal.
        test::leaveLog(source, mode);
        if (HasFatalFailure()) return;
        const QString log = source + (QString(mode) == "wal" ? "-wal" : "-journal");
        ASSERT_GT(QFileInfo(log).size(), 0) << "the crash left no log";
        const QMap<QString, QByteArray> files = filesOf(lastYear);

        importPriorYear(side(), importFiles(side(), lastYear, ImportSource::LastYearsProgram),
                        ImportSource::LastYearsProgram);
        const QString imported = test::dumpTable(program.file(side().database), side().tables[0]);
        if (QString(mode) == "wal") {
            EXPECT_EQ(imported.count('\n') + 1, committed.count('\n') + 1 + 300) << "the log's rows are read";
        } else {
            EXPECT_EQ(imported, committed) << "the half-written rows are not";
        }
        EXPECT_EQ(filesOf(lastYear), files) << "last year's folder as it was";
    }
}

// A copy of an outside file that a window killed while reading left in the
// temporary folder (the whole file, taxpayer numbers in it) is removed by
// the next reading or the next start; a live window's copy is not.
TEST(LeftCopyWorker, Run) {
    const QString file = qEnvironmentVariable("TW_LEFT_COPY_SOURCE");
    if (file.isEmpty()) GTEST_SKIP() << "run by OutsideInput.ACopyAKilledWindowLeftIsRemoved";
    const db::OutsideCopy copy(file);
    std::_Exit(0);  // as a killed window ends: nothing is cleaned up
}

TEST(OutsideInput, ACopyAKilledWindowLeftIsRemovedByTheNextReading) {
    test::TempFolder temp, data;
    test::makeDatabases(data.path());
    const QString source = data.file("db1099.mdb");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    QProcess worker;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", temp.path());
    env.insert("TW_LEFT_COPY_SOURCE", source);
    worker.setProcessEnvironment(env);
    worker.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=LeftCopyWorker.Run"});
    ASSERT_TRUE(worker.waitForFinished(60000));
    const auto copies = [&] { return QDir(temp.path()).entryList({"tw-source-*"}, QDir::Dirs | QDir::NoDotAndDotDot); };
    ASSERT_EQ(copies().size(), 1) << "the killed window's copy is left";
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    {
        const db::OutsideCopy live(source);  // the next reading, its own copy alive
        EXPECT_EQ(copies().size(), 1) << "only the live copy is left";
        db::OutsideCopy::removeLeftCopies();
        EXPECT_EQ(copies().size(), 1) << "a live window's copy stays";
    }
    EXPECT_TRUE(copies().isEmpty());
    if (savedTemp.isEmpty()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", savedTemp);
}

// A folder that holds this year's own files under another name (hard
// links) is no prior-year folder, however it reaches them.
TEST_P(OutsideInputTest, ThisYearsOwnFilesAreKnownByTheirIdentityNotTheirPath) {
    const QString before = dump();
    const QString linked = other.file("linked");
    QDir().mkpath(linked);
    for (const QString& f : {side().database, QString("db1099_ID.mdb")})
        ASSERT_EQ(::link(QFile::encodeName(program.file(f)).constData(), QFile::encodeName(QDir(linked).filePath(f)).constData()), 0);
    EXPECT_FALSE(holdsPriorYearData(side(), linked));
    try {
        importPriorYear(side(), importFiles(side(), linked, ImportSource::LastYearsProgram), ImportSource::LastYearsProgram);
        ADD_FAILURE() << "imported";
    } catch (const VbError& e) {
        EXPECT_TRUE(e.description().startsWith(native(QDir(linked).filePath(side().database)) +
                                               " is one of this year's own files."))
            << e.description().toStdString();
    }
    EXPECT_EQ(dump(), before);
    // A backup that is a link to this year's database is told as such.
    const QString backup = QDir(linked).filePath(side().backupFile);
    ASSERT_TRUE(QFile::link(program.file(side().database), backup));
    try {
        restoreBackup(side(), backup);
        ADD_FAILURE() << "restored";
    } catch (const VbError& e) {
        EXPECT_TRUE(e.description().startsWith(native(backup) + " is one of this year's own files, not a backup."))
            << e.description().toStdString();
    }
    EXPECT_EQ(dump(), before);
}

// The folders of a network file system, through the program's file system
// seam: the backup into one completes and restores, with the program
// folder local or there too, and the import reads last year's folder there.
class NetworkFolderTest : public ::testing::TestWithParam<std::tuple<SideCase, bool>> {
protected:
    void SetUp() override {
        saved_ = Connection::fileSystemOf;
        const QString share = QDir(network.path()).canonicalPath();
        Connection::fileSystemOf = [this, share](const QString& folder) -> std::uint64_t {
            QString f = QDir(folder).canonicalPath();
            if (f.isEmpty()) f = QDir::cleanPath(QDir(folder).absolutePath());
            return f == share || f.startsWith(share + '/') ? 0x6969 : saved_(folder);
        };
        programFolder = onNetwork() ? network.file("program") : local.path();
        QDir().mkpath(programFolder);
        savedProgram_ = Paths::programFolder();
        Paths::setProgramFolder(programFolder);
        test::makeDatabases(programFolder);
        test::fillRows(programFolder, 100);
    }
    void TearDown() override {
        Paths::setProgramFolder(savedProgram_);
        Connection::fileSystemOf = saved_;
    }
    const SideData& side() const { return std::get<0>(GetParam()).side(); }
    bool onNetwork() const { return std::get<1>(GetParam()); }
    QString dump() const { return test::dumpSide(programFolder, side()); }

    test::TempFolder local, network;
    QString programFolder;
    std::function<std::uint64_t(const QString&)> saved_;
    QString savedProgram_;
};

TEST_P(NetworkFolderTest, ABackupThereCompletesAndRestoresAndTheImportReadsLastYearsFolderThere) {
    const QString bk = network.file(backupFolderName(side(), QDate(2023, 3, 5)));
    QDir().mkpath(bk);
    const QString before = dump();
    const TableCounts n = writeBackup(side(), bk);
    const QString file = QDir(bk).filePath(side().backupFile);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(QFileInfo::exists(file + PartialSuffix));
    EXPECT_EQ(Connection::open(file)->journalMode(), "delete");

    test::fillRows(programFolder, 300);
    ASSERT_NE(dump(), before);
    EXPECT_EQ(restoreBackup(side(), file), n);
    EXPECT_EQ(dump(), before);

    const QString lastYear = network.file("last year");
    QDir().mkpath(lastYear);
    test::makeDatabases(lastYear);
    test::fillRows(lastYear, 700, 5);
    ASSERT_TRUE(holdsPriorYearData(side(), lastYear));
    importPriorYear(side(), importFiles(side(), lastYear, ImportSource::LastYearsProgram), ImportSource::LastYearsProgram);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(test::dumpTable(QDir(programFolder).filePath(side().database), side().tables[i]),
                  test::dumpTable(QDir(lastYear).filePath(side().database), side().tables[i]));
}

INSTANTIATE_TEST_SUITE_P(Sides, OutsideInputTest, Sides, sideName);
INSTANTIATE_TEST_SUITE_P(SidesAndProgramFolders, NetworkFolderTest, ::testing::Combine(Sides, ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<SideCase, bool>>& i) {
                             return std::string(std::get<0>(i.param).name) +
                                    (std::get<1>(i.param) ? "ProgramOnTheNetwork" : "ProgramLocal");
                         });

}  // namespace
