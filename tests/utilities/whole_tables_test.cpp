/*
 * Exercises backing up, restoring and importing whole tables for the W-2 side and the 1099 side,
 * and rewriting a state id across an employer's rows. Each test builds throwaway databases in a
 * temporary program folder, runs one of these operations and compares text dumps of the tables
 * from before and after. The operations take a side but no program path, so they find their
 * databases through the current program folder, which the fixture's folder object stands for. The
 * refusal tests expect a VbError and then an unchanged dump, since a failed run must leave the
 * data as it was.
 */
#include "UtilityFixture.h"
#include "platform/core/VbError.h"
#include "platform/db/Transaction.h"
#include "utilities/StateIdRepair.h"
#include "utilities/WholeTables.h"
#include "support/ProgressWatch.h"

#include <functional>

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

using namespace tw;
using namespace tw::utilities;

namespace {

// Holds the accessor function instead of the data, so w2Side() or side1099() is called when a test
// asks for its side and not while the parameter list is being built.
struct SideCase {
    const char* name;
    const SideData& (*side)();
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const SideCase& s, std::ostream* os) { *os << s.name; }

class WholeTablesTest : public ::testing::TestWithParam<SideCase> {
protected:
    // The fill value 100 marks the starting data. Tests fill again with other values (300, 500 and
    // up, 700) so that their rows can be told apart from these.
    void SetUp() override {
        test::makeDatabases(program.path());
        test::fillRows(program.path(), 100);
        QDir().mkpath(backups.file("bk"));
    }
    const SideData& side() const { return GetParam().side(); }
    QString bkFolder() const { return backups.file("bk"); }
    QString bkFile() const { return QDir(bkFolder()).filePath(side().backupFile); }
    // A text snapshot of one side, cheap to compare as a whole. Taking it again after an operation
    // shows whether anything on that side changed.
    QString dump() const { return test::dumpSide(program.path(), side()); }

    test::TempProgramFolder program;
    test::TempFolder backups;
};

TEST_P(WholeTablesTest, RestoreBringsBackEveryRowAndCounterOfTheBackup) {
    const QString before = dump();
    const TableCounts n = writeBackup(side(), bkFolder());
    // The sides are told apart by address, which works because w2Side() returns a reference to the
    // same object at each call. The filled data has two rows in the first W-2 table and one in the
    // first 1099 table.
    EXPECT_EQ(n[0], &side() == &w2Side() ? 2 : 1);
    EXPECT_TRUE(QFileInfo::exists(bkFile()));
    EXPECT_FALSE(QFileInfo::exists(bkFile() + PartialSuffix));
    {
        // Opens the program's database with the backup attached under the name bk, so both can be
        // asked through one connection. The block closes it again before the restore needs the
        // files.
        db::Workspace ws(program.file(side().database), {{bkFile(), "bk"}});
        for (const auto& c : side().counters) {
            EXPECT_TRUE(ws.tableExists("bk", c.backup));
            // A counter table may have another name in the backup than in the program. Where the
            // names differ, the program's name must not turn up in the backup as well.
            if (c.backup != c.program) {
                EXPECT_FALSE(ws.tableExists("bk", c.program));
            }
        }
    }

    writeBackupMarker(side(), bkFolder());
    // The marker file holds the folder with native separators, a CRLF at its end and the local
    // 8-bit encoding. Reading it back drops the line end.
    EXPECT_EQ(program.read(side().marker), (QDir::toNativeSeparators(bkFolder()) + "\r\n").toLocal8Bit());
    EXPECT_EQ(readBackupMarker(side()), QDir::toNativeSeparators(bkFolder()));

    // Changed after the backup: new rows, changed rows, counters moved on.
    test::fillRows(program.path(), 300);
    auto ids = db::DBEngine::OpenDatabase(program.file("db1099_ID.mdb"));
    ids->Execute("UPDATE Employers_ID SET NextCounter = 999");
    ids->Execute("UPDATE Pyr_ID SET NextCounter = 999");
    // Taken after the changes, not before them: restoring one side must leave the other side's
    // newer rows and counters alone, not take them back to the time of the backup.
    const QString otherChanged = test::dumpSide(program.path(), &side() == &w2Side() ? side1099() : w2Side());
    // Guards the checks below. If the changes had not reached this side, a restore that did
    // nothing would pass as well.
    ASSERT_NE(dump(), before);

    const TableCounts restored = restoreBackup(side(), bkFile());
    EXPECT_EQ(restored, n);
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(test::dumpSide(program.path(), &side() == &w2Side() ? side1099() : w2Side()), otherChanged);
    // Twice gives the same.
    EXPECT_EQ(restoreBackup(side(), bkFile()), n);
    EXPECT_EQ(dump(), before);
}

// Backups that must be refused before any row changes.
TEST_P(WholeTablesTest, RestoreRefusesAFaultyBackupAndChangesNothing) {
    writeBackup(side(), bkFolder());
    // The good copy lies outside the backup folder, so each case can start from it again after the
    // one before has spoilt the working file.
    QFile::copy(bkFile(), backups.file("good.mdb"));
    const struct {
        const char* what;
        std::function<void(const QString&)> spoil;
    } cases[] = {
        {"missing", [](const QString& f) { QFile::remove(f); }},
        {"not a database",
         [](const QString& f) {
             QFile x(f);
             x.open(QIODevice::WriteOnly | QIODevice::Truncate);
             x.write(QByteArray(8192, 'x'));
         }},
        {"cut short",
         [](const QString& f) {
             // The first half stays, so the file still begins as a database does, and the damage
             // shows only further in.
             QFile x(f);
             x.resize(x.size() / 2);
         }},
        {"amount table missing",
         [this](const QString& f) {
             // The good copy serves just as the main database that a workspace needs. The file to
             // spoil is attached as bk, and the bk. prefix in the statement keeps the change in
             // that file.
             db::Workspace ws(backups.file("good.mdb"), {{f, "bk"}});
             ws.connection().exec(QString("DROP TABLE bk.\"%1\"").arg(side().tables[2]));
         }},
        {"counter row missing",
         [this](const QString& f) {
             db::Workspace ws(backups.file("good.mdb"), {{f, "bk"}});
             ws.connection().exec(QString("DELETE FROM bk.\"%1\"").arg(side().counters[1].backup));
         }},
        {"column with no place",
         [this](const QString& f) {
             db::Workspace ws(backups.file("good.mdb"), {{f, "bk"}});
             ws.connection().exec(QString("ALTER TABLE bk.\"%1\" ADD COLUMN Stray TEXT").arg(side().tables[1]));
         }},
        {"row whose owner is missing",
         [this](const QString& f) {
             db::Workspace ws(backups.file("good.mdb"), {{f, "bk"}});
             // Emptying the first table leaves the rows of the later tables pointing at owners
             // that are no longer there.
             ws.connection().exec(QString("DELETE FROM bk.\"%1\"").arg(side().tables[0]));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // QFile::copy does not overwrite an existing file, so the file spoilt by the last case has
        // to go first.
        QFile::remove(bkFile());
        ASSERT_TRUE(QFile::copy(backups.file("good.mdb"), bkFile()));
        // QFile::copy passes on the permissions of its source, so write access is set here for the
        // spoiling step that follows.
        QFile(bkFile()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        c.spoil(bkFile());
        // The index of the case comes from the pointer difference, so the fill value runs 500, 520
        // and so on up to 620 for the seventh case. The current rows thus differ from the
        // backup's, which were filled with 100, and a restore that wrote anything would show in
        // the dump.
        test::fillRows(program.path(), 500 + int(&c - cases) * 20);
        const QString current = dump();
        EXPECT_THROW(restoreBackup(side(), bkFile()), VbError);
        EXPECT_EQ(dump(), current);
    }
}

TEST_P(WholeTablesTest, AFailedBackupKeepsTheEarlierOneAndLeavesNoPartialFile) {
    writeBackup(side(), bkFolder());
    const QByteArray earlier = backups.read("bk/" + side().backupFile);
    // The record counters of both sides live in this database, so a backup without it must fail.
    QFile::remove(program.file("db1099_ID.mdb"));
    EXPECT_THROW(writeBackup(side(), bkFolder()), VbError);
    // Compared byte by byte: the earlier backup must not even be rewritten with equal content.
    EXPECT_EQ(backups.read("bk/" + side().backupFile), earlier);
    EXPECT_FALSE(QFileInfo::exists(bkFile() + PartialSuffix));
}

// What killed backups left in the backup medium goes at the next backup
// into that medium, whatever day's folder it chooses; a backup another
// window is writing (its lock held) is left alone.
TEST_P(WholeTablesTest, TheNextBackupRemovesWhatKilledBackupsLeftInTheMedium) {
    const QString medium = backups.file("medium");
    const QString yesterday = QDir(medium).filePath(backupFolderName(side(), QDate(2026, 12, 15)));
    const QString lastWeek = QDir(medium).filePath(backupFolderName(side(), QDate(2026, 12, 9)));
    const QString today = QDir(medium).filePath(backupFolderName(side(), QDate(2026, 12, 16)));
    for (const QString& f : {yesterday, lastWeek, today}) QDir().mkpath(f);
    // Builds the name a backup has while it is being written, the final name plus PartialSuffix.
    // The "-journal" ending below is the one SQLite gives its rollback journal beside that file.
    auto left = [&](const QString& folder) { return QDir(folder).filePath(side().backupFile) + PartialSuffix; };
    for (const QString& f : {yesterday, lastWeek})
        for (const char* ending : {"", "-journal"}) {
            QFile p(left(f) + ending);
            ASSERT_TRUE(p.open(QIODevice::WriteOnly));
            p.write("cut short");
        }
    // Another window writes last week's folder's backup now.
    QLockFile writing(left(lastWeek) + "-lock");
    // The lock is named after the partial file, which is how a running backup is recognised.
    // tryLock(0) returns at once instead of waiting.
    ASSERT_TRUE(writing.tryLock(0));

    writeBackup(side(), today);
    for (const char* ending : {"", "-journal"}) {
        EXPECT_FALSE(QFileInfo::exists(left(yesterday) + ending)) << ending;
        EXPECT_TRUE(QFileInfo::exists(left(lastWeek) + ending)) << "another window's backup " << ending;
    }
    EXPECT_TRUE(QFileInfo::exists(QDir(today).filePath(side().backupFile)));
    // The partial file, its journal and the lock file of the finished run must all be gone too.
    EXPECT_EQ(QDir(today).entryList(QDir::Files), QStringList{side().backupFile}) << "nothing else beside the backup";
    writing.unlock();
    // The second run differs only in that the lock is free, so last week's leftovers now count as
    // abandoned and are cleared.
    writeBackup(side(), today);
    EXPECT_FALSE(QFileInfo::exists(left(lastWeek))) << "once the other window let it go";
}

TEST_P(WholeTablesTest, AMarkerThatCannotBeWrittenIsAnError) {
    // A file cannot be opened for writing where a folder has the same name, which forces the write
    // to fail.
    QDir().mkpath(program.file(side().marker));  // a folder stands in its place
    try {
        writeBackupMarker(side(), bkFolder());
        ADD_FAILURE() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), err::PathFileAccess);
    }
    // A link at its name is refused, and nothing is written where it leads.
    QDir(program.file(side().marker)).removeRecursively();
    test::TempFolder elsewhere;
    elsewhere.write("other.txt", "THE USER'S");
    // The link leads to an existing file, so a plain open for writing would succeed and overwrite
    // that file.
    ASSERT_TRUE(QFile::link(elsewhere.file("other.txt"), program.file(side().marker)));
    try {
        writeBackupMarker(side(), bkFolder());
        ADD_FAILURE() << "written through the link";
    } catch (const VbError& e) {
        EXPECT_TRUE(e.description().contains(QDir::toNativeSeparators(program.file(side().marker)) +
                                             " is a link to another place"))
            << e.description().toStdString();
    }
    EXPECT_EQ(elsewhere.read("other.txt"), "THE USER'S");
}

TEST_P(WholeTablesTest, ImportCarriesLastYearsNamesAndCountersAndEmptiesTheAmounts) {
    test::TempFolder lastYear;
    test::makeDatabases(lastYear.path());
    // The 5 sets how many rows the second W-2 table gets, which is the count expected of the
    // import below. The 1099 side has one row there regardless.
    test::fillRows(lastYear.path(), 700, 5);

    // The second source is imported over the result of the first, so the tables come out right
    // only if an import replaces rows and does not add to them.
    for (ImportSource source : {ImportSource::LastYearsProgram, ImportSource::BackupFile}) {
        SCOPED_TRACE(int(source));
        QString folder = lastYear.path();
        if (source == ImportSource::BackupFile) {
            // A backup of last year's data, made by last year's program.
            const QString here = Paths::programFolder();
            // writeBackup is told just the target folder and reads from the current program
            // folder. That is pointed at last year's data for this one call and set back before
            // the import, which writes into the program folder.
            Paths::setProgramFolder(lastYear.path());
            writeBackup(side(), bkFolder());
            Paths::setProgramFolder(here);
            folder = bkFolder() + '/';  // a trailing separator gets no second one
        }
        const auto n = importPriorYear(side(), importFiles(side(), folder, source), source);
        EXPECT_EQ(n[1], &side() == &w2Side() ? 5 : 1);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(test::dumpTable(program.file(side().database), side().tables[i]),
                      test::dumpTable(lastYear.file(side().database), side().tables[i]));
        // An empty dump means no rows: the amounts belong to last year and are not carried over.
        EXPECT_EQ(test::dumpTable(program.file(side().database), side().tables[2]), "");
        // Last year's fill with 700 leaves its counters at 750, while this year's program was
        // filled with 100, so 750 can only have come from the import. The counter is read under
        // its program name, even when the source is a backup that stores it under another.
        for (const auto& c : side().counters)
            EXPECT_EQ(test::dumpTable(program.file("db1099_ID.mdb"), c.program), "750");
    }
}

TEST_P(WholeTablesTest, ImportRefusesThisYearsOwnFilesAndASourceWithoutCounters) {
    const QString before = dump();
    // The program folder itself, however it is spelt.
    for (const QString& folder : {program.path(), program.path() + "/", program.path() + "/../" + QFileInfo(program.path()).fileName()}) {
        // The third spelling goes up with ".." and back down by name. It is a different text for
        // the same folder, so comparing the paths as strings would not be enough to refuse it.
        SCOPED_TRACE(folder.toStdString());
        EXPECT_THROW(importPriorYear(side(), importFiles(side(), folder, ImportSource::LastYearsProgram),
                                     ImportSource::LastYearsProgram),
                     VbError);
        EXPECT_EQ(dump(), before);
    }
    test::TempFolder lastYear;
    test::makeDatabases(lastYear.path());
    test::fillRows(lastYear.path(), 700);
    // Last year's names and amounts are still there, but without the counters the import must
    // refuse before it writes a row.
    QFile::remove(lastYear.file("db1099_ID.mdb"));
    EXPECT_THROW(importPriorYear(side(), importFiles(side(), lastYear.path(), ImportSource::LastYearsProgram),
                                 ImportSource::LastYearsProgram),
                 VbError);
    EXPECT_EQ(dump(), before);
}

// A backup, a restore and an import tell their progress window what they
// copy and how many rows of all are copied; the window opens with the first
// report in a test and closes with the run.
TEST_P(WholeTablesTest, TheRunsTellTheirProgressTableByTable) {
    test::ProgressWatch watch;
    // Runs one operation under a progress window and returns its reports as "doing | count" lines,
    // with neighbouring repeats folded into one. The inner block ends the RunProgress before the
    // check that no window is left showing.
    auto seen = [&](const std::function<void()>& run) {
        watch.seen.clear();
        {
            ui::RunProgress progress(QStringLiteral("Backup"));
            run();
        }
        QStringList lines;
        for (const auto& s : watch.seen)
            if (lines.isEmpty() || lines.last() != s.doing + " | " + s.count) lines << s.doing + " | " + s.count;
        EXPECT_EQ(test::ProgressWatch::shownWindow(), nullptr);
        return lines;
    };
    // The total announced for the run: 2 + 3 + 1 = 6 rows on the W-2 side and 1 + 1 + 1 = 3 on the
    // 1099 side.
    const int rows = &side() == &w2Side() ? 2 + 3 + 1 : 1 + 1 + 1;
    const QString first = side().tables[0];
    const QStringList backup = seen([&] { writeBackup(side(), bkFolder()); });
    EXPECT_TRUE(backup.contains(QStringLiteral("Copying the table %1 | 0 of %2 records").arg(first).arg(rows)))
        << backup.join('\n').toStdString();
    // By the time the counters are copied the count has reached its total, 6 of 6 or 3 of 3. One
    // arg() call fills both places, because it replaces every occurrence of %1.
    EXPECT_TRUE(backup.contains(QStringLiteral("Copying the record counters | %1 of %1 records").arg(rows)))
        << backup.join('\n').toStdString();
    const QStringList restore = seen([&] { restoreBackup(side(), bkFile()); });
    // Nothing follows the bar, since no rows are counted while the backup is still being checked.
    EXPECT_TRUE(restore.contains(QStringLiteral("Checking %1 | ").arg(QDir::toNativeSeparators(bkFile()))))
        << restore.join('\n').toStdString();
    EXPECT_TRUE(restore.contains(QStringLiteral("Copying the record counters | %1 of %1 records").arg(rows)))
        << restore.join('\n').toStdString();
}

// Runs each test of the suite once per side. The last argument puts the side's name into the
// test's name in place of an index; GoogleTest allows only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Sides, WholeTablesTest,
                         ::testing::Values(SideCase{"W2", &w2Side}, SideCase{"F1099", &side1099}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BackupFolderName, DatedAfterTheSideAndTheTaxYear) {
    // The tax year is the one before the date's year, in March as in December, so both 2023 dates
    // give 2022. The day has two digits, as in "Mar 05".
    EXPECT_EQ(backupFolderName(w2Side(), QDate(2023, 3, 5)), "W2Backup for 2022 on Mar 05 2023");
    EXPECT_EQ(backupFolderName(side1099(), QDate(2023, 12, 25)), "1099Backup for 2022 on Dec 25 2023");
}

// ---- State id repair ----

class StateIdRepairTest : public ::testing::Test {
protected:
    // Employees 10 to 13 of employer 1 carry the old id exactly, padded with blanks, in lower
    // case, and not at all. Employee 20 has the same id under employer 2, and employee 21 has
    // NULL. Box16B_STID is AB-1 for the first four, to show that this column is not rewritten.
    void SetUp() override {
        test::makeDatabases(program.path());
        db = db::DBEngine::OpenDatabase(program.file("zevudu.mdb"));
        db->Execute("INSERT INTO Employers (EmployerNo, Pyr_Taxid, StateId) VALUES (1, '1', 'AB-1'), (2, '2', 'AB-1')");
        const char* ids[] = {"AB-1", "  AB-1   ", "ab-1", "XY"};
        for (int i = 0; i < 4; ++i) {
            db->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, Box16A_STID, Box16B_STID) VALUES (?, 1, ?, 'AB-1')",
                        {Value(10 + i), Value(QString(ids[i]))});
            db->Execute("INSERT INTO W2Dollars (EmployerNo, EmployeeNo, Box16A_STID) VALUES (1, ?, ?)",
                        {Value(10 + i), Value(QString(ids[i]))});
        }
        db->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, Box16A_STID) VALUES (20, 2, 'AB-1')");
        db->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, Box16A_STID) VALUES (21, 1, NULL)");
    }
    // quote() puts text in quotation marks and writes NULL as a bare word, so padding blanks and
    // missing values show in the comparison. It reads through a connection of its own, and so sees
    // what was really committed.
    QStringList ids(const QString& table) {
        auto c = db::Connection::open(program.file("zevudu.mdb"));
        db::Statement st = c->prepare(QString("SELECT quote(Box16A_STID) FROM %1 ORDER BY EmployeeNo").arg(table));
        QStringList out;
        while (st.step()) out << st.value(0, db::ColumnKind::Text).toString();
        return out;
    }
    test::TempProgramFolder program;
    // Declared after program and therefore destroyed before it, which closes the database before
    // its folder is torn down.
    std::unique_ptr<db::Database> db;
};

TEST_F(StateIdRepairTest, RewritesOnlyTheEmployersRowsThatCarryTheOldId) {
    const StateIdRepair r = repairStateId(program.file("zevudu.mdb"), 1, "AB-1", "new9");
    EXPECT_EQ(r.stored, "new9");
    // Blanks around the stored id are ignored when matching but letter case is not, so employees
    // 10 and 11 change and "ab-1" stays. The new id is written padded with blanks, while r.stored
    // gives it without them.
    EXPECT_EQ(ids("Employees"),
              QStringList({"'new9        '", "'new9        '", "'ab-1'", "'XY'", "'AB-1'", "NULL"}));
    EXPECT_EQ(ids("W2Dollars"), QStringList({"'new9        '", "'new9        '", "'ab-1'", "'XY'"}));
    // Four of the five are Box16B_STID of employees 10 to 13, and the fifth is Box16A_STID of
    // employee 20.
    EXPECT_EQ(test::dumpTable(program.file("zevudu.mdb"), "Employees").count("|AB-1|"), 5);  // line B kept, and the other employer's row
    // An id longer than the padded width is kept whole, not cut.
    EXPECT_EQ(paddedStateId("12345678901234"), "12345678901234");
    EXPECT_EQ(repairCompletedText(r), "Update completed. 1 Employer, 2 Employee and 2 W2 Dollar records were changed.");
}

// The counts are of rows whose id changed: the same repair again finds the
// rows holding the new id already, and a new id differing only in letter
// case is a change.
TEST_F(StateIdRepairTest, CountsOnlyTheRowsWhoseIdChanged) {
    // The cases below run in order on the same database, each starting from what the one before
    // left. In the third, employer 1 already holds NEW9, so only the XY rows count. In the last,
    // no employee row matches "nothing", yet the employer counts, because its row takes the new id
    // whatever the old one was.
    repairStateId(program.file("zevudu.mdb"), 1, "AB-1", "new9");
    const struct {
        const char *oldId, *newId;
        qint64 employers, employees, w2s;
    } cases[] = {
        {"new9", "new9", 0, 0, 0},
        {"new9", "NEW9", 1, 2, 2},
        {"XY", "NEW9", 0, 1, 1},
        {"nothing", "zz", 1, 0, 0},
    };
    for (const auto& c : cases) {
        const StateIdRepair r = repairStateId(program.file("zevudu.mdb"), 1, c.oldId, c.newId);
        EXPECT_EQ(r.employers, c.employers) << c.oldId << " to " << c.newId;
        EXPECT_EQ(r.employees, c.employees) << c.oldId << " to " << c.newId;
        EXPECT_EQ(r.w2s, c.w2s) << c.oldId << " to " << c.newId;
    }
}

TEST_F(StateIdRepairTest, AnErrorPartWayChangesNoRow) {
    db->Execute("INSERT INTO W2Dollars (EmployerNo, EmployeeNo, Box16A_STID) VALUES (1, 10, 'AB-1')");
    auto c = db::Connection::open(program.file("zevudu.mdb"));
    // Makes any update of W2Dollars fail inside SQLite. Whatever the repair has written to the
    // other tables by then must be undone with it.
    c->exec("CREATE TRIGGER stop BEFORE UPDATE ON W2Dollars BEGIN SELECT RAISE(ABORT, 'locked'); END");
    const QStringList before = ids("Employees");
    EXPECT_THROW(repairStateId(program.file("zevudu.mdb"), 1, "AB-1", "NEW"), VbError);
    EXPECT_EQ(ids("Employees"), before);
    // Both employers were set up with AB-1, so two occurrences mean that neither row changed.
    EXPECT_EQ(test::dumpTable(program.file("zevudu.mdb"), "Employers").count("AB-1"), 2);
}

}  // namespace

namespace {

TEST(BackupMarker, TheLastItemNamesTheFolder) {
    // readBackupMarker is given no path, so the marker has to be written into the current program
    // folder under the W-2 side's marker name.
    test::TempProgramFolder program;
    const struct {
        const char* content;
        const char* folder;
    } cases[] = {
        {"/media/W2Backup for 2022 on Mar 05 2023\r\n", "/media/W2Backup for 2022 on Mar 05 2023"},
        {"/old\r\n/new\r\n", "/new"},
        {"\"/quoted, with comma\"\r\n", "/quoted, with comma"},
        {"  NONE\r\n", "NONE"},
        {"", ""},
    };
    // With several lines the last one wins. Enclosing quotation marks are dropped while a comma
    // inside them stays, and leading blanks go. NONE comes back as plain text, and an empty file
    // gives an empty name.
    for (const auto& c : cases) {
        program.write("LastW2Backup.txt", c.content);
        EXPECT_EQ(readBackupMarker(w2Side()), c.folder) << c.content;
    }
    // A missing marker is an error, unlike an empty one, so callers can tell the two apart.
    QFile::remove(program.file("LastW2Backup.txt"));
    EXPECT_THROW(readBackupMarker(w2Side()), VbError);
}

}  // namespace
