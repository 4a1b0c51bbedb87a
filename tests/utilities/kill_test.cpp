// The backup, the restore and the import killed at random moments: the
// side's tables hold either the data before or a data set that was put in
// whole, and a backup database under its final name is always complete.
//
// The test starts this test program again as a worker (selected by an
// environment variable) that repeats one operation until it is killed.
#include "UtilityFixture.h"
#include "platform/db/Transaction.h"
#include "utilities/WholeTables.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <random>
#include <set>

using namespace tw;
using namespace tw::utilities;

namespace {

const char* WorkerVar = "TW_UTILITY_KILL_WORKER";

// Adds many employees and W-2s (payees and amounts) so that one operation
// takes long enough to be killed half way.
void bulkRows(const QString& folder, int base) {
    auto w2 = db::Connection::open(QDir(folder).filePath("zevudu.mdb"));
    const QString numbers = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) ";
    w2->exec(QString("INSERT INTO Employees (EmployeeNo, EmployerNo, LastName) %1 SELECT %2 + 1000 + i, %3, 'L' || i FROM n")
                 .arg(numbers).arg(base * 100000).arg(base + 1));
    w2->exec(QString("INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages) %1 SELECT %3, %2 + 1000 + i, i FROM n")
                 .arg(numbers).arg(base * 100000).arg(base + 1));
    auto f = db::Connection::open(QDir(folder).filePath("db1099.mdb"));
    f->exec(QString("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType) %1 SELECT %2 + 1000 + i, %3, 'P' || i, '2' FROM n")
                .arg(numbers).arg(base * 100000).arg(base + 1));
    f->exec(QString("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) %1 SELECT %3, %2 + 1000 + i, 'A', i FROM n")
                .arg(numbers).arg(base * 100000).arg(base + 1));
}

void makeDataSet(const QString& folder, int base) {
    QDir().mkpath(folder);
    test::makeDatabases(folder);
    test::fillRows(folder, base);
    bulkRows(folder, base);
    // The counters after the keys, as the program keeps them.
    auto ids = db::Connection::open(QDir(folder).filePath("db1099_ID.mdb"));
    for (const char* t : {"Employers_ID", "Employees_ID", "Pyr_ID", "Pye_ID"})
        ids->exec(QString("UPDATE %1 SET NextCounter = %2").arg(t).arg(base * 100000 + 50000));
}

// The side as an import from `source` leaves it: the source's names and
// counters, no amounts.
QString importedDump(const QString& source, const SideData& side) {
    QString out;
    for (int i = 0; i < 3; ++i)
        out += side.tables[i] + ":\n" + (i < 2 ? test::dumpTable(QDir(source).filePath(side.database), side.tables[i]) : "") + '\n';
    for (const auto& c : side.counters)
        out += c.program + ": " + test::dumpTable(QDir(source).filePath("db1099_ID.mdb"), c.program) + '\n';
    return out;
}

// Whether a backup database holds every table with the rows of the source.
bool backupComplete(const QString& backup, const QString& program, const SideData& side) {
    db::Workspace ws(QDir(program).filePath(side.database),
                     {{backup, "bk"}, {QDir(program).filePath("db1099_ID.mdb"), "ids"}});
    if (!ws.integrityProblem("bk").isEmpty()) return false;
    for (const QString& t : side.tables)
        if (!ws.tableExists("bk", t) || ws.count("bk", t) != ws.count("main", t)) return false;
    for (const auto& c : side.counters)
        if (!ws.tableExists("bk", c.backup) || ws.count("bk", c.backup) != ws.count("ids", c.program)) return false;
    return true;
}

// Which data set each part of a dump (a table or a counter) comes from.
std::string describeMix(const QString& now, const std::vector<QString>& sets) {
    auto parts = [](const QString& d) {
        QStringList out;
        QString cur;
        for (const QString& line : d.split('\n')) {
            if (line.endsWith(':') || line.contains("_ID: ")) {
                if (!cur.isEmpty()) out << cur;
                cur.clear();
            }
            cur += line + '\n';
        }
        out << cur;
        return out;
    };
    const QStringList p = parts(now);
    std::string out;
    for (int i = 0; i < p.size(); ++i) {
        std::string from = "none";
        for (size_t k = 0; k < sets.size(); ++k)
            if (parts(sets[k]).value(i) == p[i]) from = std::to_string(k);
        out += p[i].section('\n', 0, 0).left(40).toStdString() + " <- set " + from + "\n";
    }
    return out;
}

}  // namespace

// The worker: repeats its operation until it is killed.
TEST(UtilityKillWorker, Run) {
    const QString mode = qEnvironmentVariable(WorkerVar);
    if (mode.isEmpty()) GTEST_SKIP() << "run by UtilityKill only";
    const QString root = qEnvironmentVariable("TW_UTILITY_KILL_ROOT");
    Paths::setProgramFolder(root + "/program");
    test::useStoredRules();
    const SideData& side = w2Side();
    std::fputs("go\n", stdout);
    std::fflush(stdout);
    for (int round = 0;; ++round) {
        const QString other = round % 2 ? "/b" : "/c";
        if (mode == "backup") writeBackup(side, root + "/bk");
        else if (mode == "restore") restoreBackup(side, root + other + "/" + side.backupFile);
        else importPriorYear(side, importFiles(side, root + other, ImportSource::LastYearsProgram), ImportSource::LastYearsProgram);
    }
}

TEST(UtilityKill, KilledWorkLeavesTheOldDataOrTheNewNeverAMix) {
    const SideData& side = w2Side();
    test::TempFolder root;
    // The program's data, and two other data sets with a backup of each.
    makeDataSet(root.file("program"), 100);
    // The side before the kill: the program's own data at first, then what
    // the last killed run left.
    QString before = test::dumpSide(root.file("program"), side);
    std::map<QString, QString> restored, imported;
    for (const auto& [name, base] : {std::pair{QString("b"), 300}, std::pair{QString("c"), 500}}) {
        makeDataSet(root.file(name), base);
        restored[name] = test::dumpSide(root.file(name), side);
        imported[name] = importedDump(root.file(name), side);
        const QString here = Paths::programFolder();
        Paths::setProgramFolder(root.file(name));
        writeBackup(side, root.file(name));
        Paths::setProgramFolder(here);
    }
    QDir().mkpath(root.file("bk"));

    std::random_device rd;
    const unsigned seed = rd();
    std::mt19937 rng(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::uniform_int_distribution<int> delay(0, 600);

    for (const char* mode : {"backup", "restore", "import"}) {
        for (int kill = 0; kill < 4; ++kill) {
            SCOPED_TRACE(std::string(mode) + " kill " + std::to_string(kill));
            QProcess worker;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(WorkerVar, mode);
            env.insert("TW_UTILITY_KILL_ROOT", root.path());
            worker.setProcessEnvironment(env);
            worker.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=UtilityKillWorker.Run"});
            ASSERT_TRUE(worker.waitForStarted(10000));
            QByteArray out;
            while (!out.contains("go\n") && worker.state() == QProcess::Running) {
                worker.waitForReadyRead(100);
                out += worker.readAllStandardOutput();
            }
            QThread::msleep(100 + delay(rng));
            ASSERT_EQ(worker.state(), QProcess::Running) << worker.readAllStandardOutput().toStdString()
                                                         << worker.readAllStandardError().toStdString();
            ::kill(pid_t(worker.processId()), SIGKILL);
            worker.waitForFinished(10000);

            if (std::string(mode) == "backup") {
                const QString backup = QDir(root.file("bk")).filePath(side.backupFile);
                if (QFileInfo::exists(backup)) {
                    EXPECT_TRUE(backupComplete(backup, root.file("program"), side));
                }
                continue;
            }
            // As the program does when it starts again.
            db::Workspace::recoverInterrupted(root.file("program/zevudu.mdb"));
            const QString now = test::dumpSide(root.file("program"), side);
            const auto& sets = std::string(mode) == "restore" ? restored : imported;
            const bool known = now == before || now == sets.at("b") || now == sets.at("c");
            EXPECT_TRUE(known) << "the side holds a mix of data sets:\n" << describeMix(now, {before, sets.at("b"), sets.at("c")});
            before = now;
        }
    }
    // What a killed backup left is cleared by the next one.
    const QString here = Paths::programFolder();
    Paths::setProgramFolder(root.file("program"));
    writeBackup(side, root.file("bk"));
    Paths::setProgramFolder(here);
    EXPECT_FALSE(QFileInfo::exists(QDir(root.file("bk")).filePath(side.backupFile + PartialSuffix)));
}
