// Several windows of the program on one program folder, each its own
// process, as a bookkeeper's office works: every save of each is kept and
// the file stays sound whatever each window does (screens open and closed,
// backups, filing runs, ending) and in whatever order they end, with the
// write-ahead log of a local folder and with the rollback journal of a
// network folder. A window keeps its hold on a database it has open: another
// process that asks for the file to itself is refused.
//
// Each window is this test program started again as a worker (selected by
// an environment variable) that opens the program's real screens and takes
// commands, one a line, on its standard input.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/core/Paths.h"
#include "platform/core/VbError.h"
#include "platform/db/Connection.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "support/LenientDialogs.h"
#include "support/TempFolder.h"
#include "utilities/SideData.h"
#include "utilities/WholeTables.h"
#include "w2/efile/FilingRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>
#include <iostream>
#include <sqlite3.h>
#include <string>

using namespace tw;

namespace {

const char* WorkerVar = "TW_SHARING_WORKER";
constexpr std::uint64_t Nfs = 0x6969;

// What the worker works on: the side's database, its first record screen,
// the screen's data source and the table it shows.
struct Side {
    const char* name;
    const char* database;
    const char* screen;
    const char* source;
    const char* table;
    const char* key;
    const char* name1;
    const char* name2;
    const char* once;  // a column whose value the table keeps once, or null
    const utilities::SideData& (*data)();
};
const Side kSides[] = {
    {"w2", "zevudu.mdb", "frmEmployersDE", "datEmployers", "Employers", "EmployerNo", "EmployerName1", "EmployerName2",
     "Pyr_Taxid", &utilities::w2Side},
    {"1099", "db1099.mdb", "frm1099PayersDE", "datPayers", "Payers", "PayerNo", "PayerName1", "PayerName2",
     nullptr, &utilities::side1099},
};
const Side& sideNamed(const QString& name) {
    for (const Side& s : kSides)
        if (name == QLatin1String(s.name)) return s;
    return kSides[0];
}

// ---- The worker: one program window ----

// A text of the row's own, for a column whose values the table keeps once.
QString uniqueText(qint64 key) { return QStringLiteral("%1").arg(key, 9, 10, QLatin1Char('0')); }

class Window {
public:
    explicit Window(const Side& side) : side_(side) {}

    // The screen's data source, showing the side's first table.
    db::Recordset& records() {
        ui::Form* f = ui::Forms::getByName(QString::fromLatin1(side_.screen));
        auto* source = f->findChild<ui::DataControl*>(QString::fromLatin1(side_.source));
        if (!source) throw VbError(3420, QStringLiteral("no data source"));
        return source->Recordset();
    }
    void open() {
        ui::Forms::getByName(QString::fromLatin1(side_.screen))->Show();
        test::settleEvents();
        records();
    }
    // `count` new rows from key `base` on, and after each an edit of the
    // first of them: 2 x count saves, each through the screen's record set.
    void save(qint64 base, int count) {
        db::Recordset& rs = records();
        for (int i = 0; i < count; ++i) {
            rs.AddNew();
            rs.setValue(QString::fromLatin1(side_.key), Value(base + i));
            rs.setValue(QString::fromLatin1(side_.name1), Value(QStringLiteral("W%1").arg(base + i)));
            if (side_.once) rs.setValue(QString::fromLatin1(side_.once), Value(uniqueText(base + i)));
            rs.Update();
            if (!rs.FindFirst(QStringLiteral("%1 = ?").arg(QString::fromLatin1(side_.key)), {Value(base)}))
                throw VbError(3021, QStringLiteral("row %1 not found").arg(base));
            rs.Edit();
            rs.setValue(QString::fromLatin1(side_.name2), Value(QStringLiteral("N%1").arg(i)));
            rs.Update();
        }
    }
    void close() {
        ui::Forms::unloadAll();
        test::settleEvents();
        db::Connection::releaseShared();
    }
    // A federal W-2 filing of employer 7 into EFILE of the current folder.
    QString file() {
        w2::efile::FilingRequest r;
        r.submitter.ein = QStringLiteral("123456789");
        r.submitter.pin = QStringLiteral("PIN12345");
        r.submitter.name = QStringLiteral("TAX HELP LLC");
        r.submitter.deliveryAddress = QStringLiteral("1 MAIN ST");
        r.submitter.city = QStringLiteral("HARTFORD");
        r.submitter.state = QStringLiteral("CT");
        r.submitter.zip = QStringLiteral("06101");
        r.submitter.contactName = QStringLiteral("PAT LEE");
        r.submitter.contactPhone = QStringLiteral("(860)555-1212");
        r.submitter.contactEmail = QStringLiteral("PAT@EXAMPLE.COM");
        r.submitter.preparerCode = QStringLiteral("A");
        r.outputFolder = QStringLiteral("EFILE\\");
        r.employers = {7};
        QDir().mkpath(QStringLiteral("EFILE"));
        print::Printer printer;
        const auto result = w2::efile::runFiling(r, Paths::inProgramFolder(QString::fromLatin1(side_.database)), printer);
        return result.completed ? QStringLiteral("completed") : QStringLiteral("stopped");
    }

private:
    const Side& side_;
};

TEST(WindowsSharingWorker, Run) {
    const QString sideName = qEnvironmentVariable(WorkerVar);
    if (sideName.isEmpty()) GTEST_SKIP() << "run by WindowsSharing";
    const QString folder = qEnvironmentVariable("TW_SHARING_FOLDER");
    Paths::setProgramFolder(folder);
    QDir::setCurrent(folder);
    // A window waits for another's save as the program does.
    db::Connection::setLockWait(2000);
    if (qEnvironmentVariable("TW_SHARING_NETWORK") == QLatin1String("1")) {
        const QString mount = QDir(folder).canonicalPath();
        const auto local = db::Connection::fileSystemOf;
        db::Connection::fileSystemOf = [mount, local](const QString& f) -> std::uint64_t {
            return QDir(f).canonicalPath() == mount ? Nfs : local(f);
        };
    }
    ui::installDialogService(std::make_unique<test::LenientDialogs>());
    print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});
    app::registerScreens();
    Window window(sideNamed(sideName));
    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList words = QString::fromStdString(line).split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        const QString command = words[0];
        QString answer;
        try {
            if (command == QLatin1String("open")) window.open();
            else if (command == QLatin1String("save")) window.save(words.value(1).toLongLong(), words.value(2).toInt());
            else if (command == QLatin1String("backup")) utilities::writeBackup(sideNamed(sideName).data(), words.value(1));
            else if (command == QLatin1String("file")) answer = window.file();
            else if (command == QLatin1String("close")) window.close();
            else if (command == QLatin1String("quit")) break;
            std::cout << "@done " << command.toStdString() << ' ' << answer.toStdString() << std::endl;
        } catch (const VbError& e) {
            std::cout << "@fail " << command.toStdString() << ' ' << e.number() << ' '
                      << e.description().simplified().toStdString() << std::endl;
        }
    }
    window.close();
    print::PrintOutput::setCaptureSink({});
}

// ---- The tests ----

// A program window in a process of its own.
class Worker {
public:
    Worker(const Side& side, const QString& folder, bool network) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(WorkerVar, QString::fromLatin1(side.name));
        env.insert(QStringLiteral("TW_SHARING_FOLDER"), folder);
        env.insert(QStringLiteral("TW_SHARING_NETWORK"), network ? QStringLiteral("1") : QStringLiteral("0"));
        process_.setProcessEnvironment(env);
        process_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=WindowsSharingWorker.Run")});
        process_.waitForStarted(10000);
    }
    ~Worker() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }
    // Sends a command without waiting for its answer.
    void send(const QString& command) {
        process_.write((command + '\n').toUtf8());
        process_.waitForBytesWritten(10000);
        pending_ << command.section(' ', 0, 0);
    }
    // The answer to the oldest command sent: what followed "@done <command>",
    // or the failure as it was reported.
    QString answer() {
        const QString command = pending_.takeFirst();
        for (;;) {
            const qsizetype end = out_.indexOf('\n');
            if (end >= 0) {
                const QString line = QString::fromUtf8(out_.left(end));
                out_.remove(0, end + 1);
                if (line.startsWith(QStringLiteral("@done ") + command)) return line.mid(7 + command.size()).trimmed();
                if (line.startsWith(QStringLiteral("@fail ") + command)) {
                    ADD_FAILURE() << line.toStdString();
                    return line;
                }
                continue;
            }
            if (process_.state() != QProcess::Running && !process_.waitForReadyRead(0)) {
                ADD_FAILURE() << command.toStdString() << ": the window ended\n"
                              << process_.readAllStandardError().toStdString();
                return QString();
            }
            process_.waitForReadyRead(60000);
            out_ += process_.readAllStandardOutput();
        }
    }
    QString run(const QString& command) {
        send(command);
        return answer();
    }
    // Ends the window as a user does and waits for it.
    void quit() {
        process_.write("quit\n");
        process_.closeWriteChannel();
        EXPECT_TRUE(process_.waitForFinished(60000));
        EXPECT_EQ(process_.exitCode(), 0) << process_.readAllStandardError().toStdString();
    }

private:
    QProcess process_;
    QByteArray out_;
    QStringList pending_;
};

class WindowsSharingTest : public ::testing::Test {
protected:
    void SetUp() override { app::prepareProgramFolder(program.path()); }

    // The rows a window saved from `base` on, and the last edit of the
    // first of them, as the file holds them once every window has ended.
    void expectSaved(const Side& side, qint64 base, int count) {
        auto c = db::Connection::open(program.file(side.database));
        db::Statement rows = c->prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 BETWEEN ? AND ?")
                                            .arg(QString::fromLatin1(side.table), QString::fromLatin1(side.key)));
        rows.bind(1, Value(base));
        rows.bind(2, Value(base + count - 1));
        ASSERT_TRUE(rows.step());
        EXPECT_EQ(rows.int64(0), count) << "new rows from " << base;
        db::Statement edit = c->prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                            .arg(QString::fromLatin1(side.name2), QString::fromLatin1(side.table),
                                                 QString::fromLatin1(side.key)));
        edit.bind(1, Value(base));
        ASSERT_TRUE(edit.step()) << "row " << base;
        EXPECT_EQ(edit.text(0), QStringLiteral("N%1").arg(count - 1)) << "the last edit of row " << base;
    }
    // The engine's whole check of the file, by a connection of its own.
    QString integrity(const Side& side) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(program.file(side.database)).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        QString out;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) out += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        else
            out = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }

    // Runs statements on the file as another program does: a connection of
    // its own for just these statements.
    void otherProgram(const Side& side, const QString& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(program.file(side.database)).constData(), &db), SQLITE_OK);
        sqlite3_busy_timeout(db, 2000);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        // Its changes reach the file itself, not only the log.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        sqlite3_close(db);
    }
    // Employer 7 with an employee and a W-2, which a filing run files,
    // written as another program writes them: the folder's files keep the
    // journal --prepare gave them.
    void seedW2() {
        otherProgram(kSides[0],
                     "INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, AddressLine2, "
                     "City, State, EmployerZipCode) VALUES (7, 'ACME TOOLS', '1', '987654321', 'R', 'Y', '2 ELM ST', "
                     "'BOSTON', 'MA', '02101');"
                     "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN, AddressLine2, City, State, "
                     "ZipCode) VALUES (70, 7, 'JO', 'DOE', '123456789', '3 OAK ST', 'BOSTON', 'MA', '02101');"
                     "INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, FITWH, SSWages, SSTax, MedicareWages, "
                     "MedicareTax) VALUES (7, 70, 1000, 100, 1000, 62, 1000, 14.5)");
    }

    void twoWindowsKeepEverySave(const Side& side);

    test::TempFolder program;
};

// Two windows on a freshly prepared folder: one makes a backup, the other
// closes its screens (its last connection to the file), the first saves on,
// the other opens again and saves, then both end, in either order; with the
// write-ahead log and with the rollback journal.
void WindowsSharingTest::twoWindowsKeepEverySave(const Side& side) {
    for (const bool network : {false, true}) {
        for (const bool firstEndsFirst : {true, false}) {
            SCOPED_TRACE(std::string(network ? "rollback journal" : "write-ahead log") +
                         (firstEndsFirst ? ", the first ends first" : ", the first ends last"));
            app::prepareProgramFolder(program.path());
            const QString backups = program.file(QStringLiteral("bk-%1-%2").arg(network).arg(firstEndsFirst));
            QDir().mkpath(backups);
            Worker a(side, program.path(), network), b(side, program.path(), network);
            a.run("open");
            b.run("open");
            b.run("save 2000 10");
            a.run("backup " + backups);
            b.run("close");
            a.run("save 1000 30");
            b.run("open");
            b.run("save 3000 10");
            a.run("save 1100 5");
            if (firstEndsFirst) {
                a.quit();
                b.quit();
            } else {
                b.quit();
                a.quit();
            }
            expectSaved(side, 1000, 30);
            expectSaved(side, 1100, 5);
            expectSaved(side, 2000, 10);
            expectSaved(side, 3000, 10);
            EXPECT_EQ(integrity(side), "ok");
            // The next round starts from a new folder.
            for (const QString& f : QDir(program.path()).entryList(QDir::Files)) QFile::remove(program.file(f));
        }
    }
}

TEST_F(WindowsSharingTest, TwoW2WindowsKeepEverySaveWhateverEachDoesAndWhicheverEndsLast) {
    twoWindowsKeepEverySave(kSides[0]);
}
TEST_F(WindowsSharingTest, Two1099WindowsKeepEverySaveWhateverEachDoesAndWhicheverEndsLast) {
    twoWindowsKeepEverySave(kSides[1]);
}

// While a window has the file open, another process that asks for it alone
// (to change its journal) is refused, also after the window opened the file
// again for a backup, after another window's saves changed it.
TEST_F(WindowsSharingTest, AnOpenWindowKeepsItsHoldOnTheFile) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        QDir().mkpath(program.file("bk"));
        Worker a(side, program.path(), false), b(side, program.path(), false);
        a.run("open");
        b.run("open");
        b.run("save 2000 3");
        a.run("backup " + program.file("bk"));
        b.run("close");
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(program.file(side.database)).constData(), &other), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(other, "PRAGMA journal_mode = DELETE", -1, &st, nullptr), SQLITE_OK);
        const int rc = sqlite3_step(st);
        const QString mode = rc == SQLITE_ROW ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
                                              : QString::fromUtf8(sqlite3_errmsg(other));
        sqlite3_finalize(st);
        sqlite3_close(other);
        EXPECT_NE(mode, "delete") << "another process took the file to itself while a window had it open";
        a.run("save 1000 3");
        a.quit();
        b.quit();
        expectSaved(side, 1000, 3);
        expectSaved(side, 2000, 3);
        EXPECT_EQ(integrity(side), "ok");
    }
}

// A W-2 filing run in one window while the other saves; then the other
// closes its screens, the first saves on, the other opens again and saves,
// and the first ends last.
TEST_F(WindowsSharingTest, AFilingRunInOneWindowWhileAnotherSaves) {
    const Side& side = kSides[0];
    seedW2();
    Worker a(side, program.path(), false), b(side, program.path(), false);
    a.run("open");
    b.run("open");
    a.send("file");
    b.send("save 2000 20");
    EXPECT_EQ(a.answer(), "completed");
    b.answer();
    b.run("close");
    a.run("save 1000 10");
    b.run("open");
    b.run("save 3000 5");
    b.quit();
    a.quit();
    expectSaved(side, 1000, 10);
    expectSaved(side, 2000, 20);
    expectSaved(side, 3000, 5);
    EXPECT_EQ(integrity(side), "ok");
}

// Another program that writes the file now and then beside a window's
// screens, each time with a connection of its own: the window reads the file
// as it now stands, its backups and runs find it sound, and the saves of
// both are kept, whichever ends last.
TEST_F(WindowsSharingTest, AnotherProgramWritesBesideTheScreens) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        if (&side == &kSides[0]) seedW2();
        QDir().mkpath(program.file("bk"));
        Worker a(side, program.path(), false);
        int others = 0;
        auto otherWrites = [&] {
            const qint64 key = 5000 + others++;
            otherProgram(side, QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (%5, 'O', '%6')")
                                   .arg(QString::fromLatin1(side.table), QString::fromLatin1(side.key),
                                        QString::fromLatin1(side.name1),
                                        QString::fromLatin1(side.once ? side.once : side.name2))
                                   .arg(key)
                                   .arg(uniqueText(key)));
        };
        a.run("open");
        otherWrites();
        a.run("save 1000 5");
        otherWrites();
        a.run("backup " + program.file("bk"));
        if (&side == &kSides[0]) {
            EXPECT_EQ(a.run("file"), "completed");
        }
        otherWrites();
        a.run("save 1100 5");
        otherWrites();
        a.quit();
        otherWrites();
        for (const qint64 base : {1000, 1100}) expectSaved(side, base, 5);
        auto c = db::Connection::open(program.file(side.database));
        db::Statement rows = c->prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 >= 5000")
                                            .arg(QString::fromLatin1(side.table), QString::fromLatin1(side.key)));
        ASSERT_TRUE(rows.step());
        EXPECT_EQ(rows.int64(0), others) << "the other program's rows";
        c.reset();
        EXPECT_EQ(integrity(side), "ok");
    }
}

}  // namespace
