// Database layer against the same work done directly on SQLite.
#include "BenchSupport.h"

#include "platform/db/Database.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>
#include <sqlite3.h>

using namespace tw;
using namespace tw::db;

namespace {

// An amount as the layer keeps it: ten-thousandths of the stored dollars.
qint64 tenThousandths(sqlite3_stmt* st, int c) {
    // SQLite may hold a whole amount as an integer: 12 dollars gives 120000 without passing
    // through a double.
    if (sqlite3_column_type(st, c) == SQLITE_INTEGER) return sqlite3_column_int64(st, c) * 10000;
    return std::llround(sqlite3_column_double(st, c) * 10000);
}

// City has a default because neither side of the add row supplies one.
const char* kSchema =
    "CREATE TABLE Payees (PayeeNo LONG PRIMARY KEY, PayerNo LONG NOT NULL, PayeeName1 TEXT(40) COLLATE NOCASE NOT NULL DEFAULT '',"
    " City TEXT(29) COLLATE NOCASE NOT NULL DEFAULT '', Amount CURRENCY NOT NULL DEFAULT 0)";

// The filled rows take the keys 1 to 100,000; the same number is handed to the add sides as their
// base, so their keys begin after these.
constexpr int kRows = 100000;

// Must name the same file that benchDatabase creates in the folder it passes on.
QString benchFile(const QStringList& args) { return QDir(args.value(0)).filePath(QStringLiteral("bench.mdb")); }

// Walks every row five times, reading three columns; reports the sums read.
bool walkLayer(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    // Opened once and outside the laps; each lap times the opening of the recordset and the walk.
    auto db = DBEngine::OpenDatabase(benchFile(args));
    qint64 sum = 0, len = 0;
    for (int rep = 0; rep < 5; ++rep) {
        // Reset for each lap, so the report holds the sums of one walk, the last.
        sum = len = 0;
        work.time([&] {
            auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM [Payees] ORDER BY PayeeNo"));
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
                sum += rs->value(0).toLong();
                len += rs->value(2).toString().size();
                // raw() is in ten-thousandths, which is why walkDirect converts its amounts with
                // tenThousandths before the sums are compared.
                sum += rs->value(4).toCurrency().raw();
            }
        });
    }
    // benchDatabase expects exactly these two strings, in the same order from both sides.
    report << QString::number(sum) << QString::number(len);
    return true;
}

bool walkDirect(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(benchFile(args).toUtf8().constData(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    qint64 sum = 0, len = 0;
    for (int rep = 0; rep < 5; ++rep) {
        sum = len = 0;
        work.time([&] {
            // The rows kept as the layer keeps them: every column converted.
            struct Row {
                qint64 no, payer;
                QString name, city;
                qint64 amount;
            };
            // Declared inside the lap, so that building and freeing the rows is part of the
            // measured time.
            std::vector<Row> rows;
            sqlite3_stmt* st;
            // The leading rowid shifts the table's columns by one: PayeeNo is column 1 here and
            // Amount column 5.
            sqlite3_prepare_v2(raw, "SELECT rowid, * FROM Payees ORDER BY PayeeNo", -1, &st, nullptr);
            // Copies the statement pointer, so it has to stand after the prepare that sets it.
            auto text = [st](int c) {
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
            };
            while (sqlite3_step(st) == SQLITE_ROW)
                rows.push_back({sqlite3_column_int64(st, 1), sqlite3_column_int64(st, 2), text(3), text(4), tenThousandths(st, 5)});
            sqlite3_finalize(st);
            // Payer and city are converted but not summed, since walkLayer sums only the number,
            // the name's length and the amount.
            for (const Row& r : rows) {
                sum += r.no + r.amount;
                len += r.name.size();
            }
        });
    }
    sqlite3_close(raw);
    report << QString::number(sum) << QString::number(len);
    return true;
}

// Adds 10,000 rows, one at a time, in one transaction, five laps, each into
// keys of its own from the base given, past those of the row's earlier rounds.
constexpr int kLaps = 5;
// Argument 1 is the base and argument 2 the round number that compareSides appends. Round 2 on a
// base of 100,000 starts at 100,000 + 2 * 5 * 20,000 = 300,000. Each lap owns 20,000 keys: the
// first half for the layer, the second for the direct side.
int addBase(const QStringList& args) { return args.value(1).toInt() + args.value(2).toInt() * kLaps * 20000; }

bool addLayer(const QStringList& args, bench::Stopwatch& work, QStringList&) {
    const int base = addBase(args);
    for (int round = 0; round < kLaps; ++round) {
        // Opening the database and the recordset stays outside the clock; the lap runs from BEGIN
        // to COMMIT.
        auto db = DBEngine::OpenDatabase(benchFile(args));
        auto rs = db->OpenRecordset(QStringLiteral("Payees"));
        const int from = base + round * 20000;
        work.time([&] {
            // Without one transaction around the lap, SQLite would commit each row by itself, and
            // the time would mostly be that of the disk.
            db->connection().exec(QStringLiteral("BEGIN"));
            for (int i = 0; i < 10000; ++i) {
                rs->AddNew();
                rs->setValue(0, Value(from + 1 + i));
                rs->setValue(1, Value(7));
                rs->setValue(2, Value(QStringLiteral("NEW PAYEE %1").arg(i)));
                // Field 3, City, is left to its default, as in the direct INSERT.
                rs->setValue(4, Value(Currency::fromCents(i)));
                rs->Update();
            }
            db->connection().exec(QStringLiteral("COMMIT"));
        });
    }
    return true;
}

bool addDirect(const QStringList& args, bench::Stopwatch& work, QStringList&) {
    // The upper half of each lap's keys: in round 0, lap 0 the layer writes 100,001 to 110,000 and
    // this side 110,001 to 120,000.
    const int base = addBase(args) + 10000;
    sqlite3* raw = nullptr;
    sqlite3_open_v2(benchFile(args).toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    for (int round = 0; round < kLaps; ++round) {
        const int from = base + round * 20000;
        work.time([&] {
            sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_stmt* st;
            sqlite3_prepare_v2(raw, "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, Amount) VALUES (?, ?, ?, ?)", -1, &st, nullptr);
            for (int i = 0; i < 10000; ++i) {
                QByteArray b = QStringLiteral("NEW PAYEE %1").arg(i).toUtf8();
                // A statement that has been stepped must be reset before new values can be bound.
                sqlite3_reset(st);
                sqlite3_bind_int64(st, 1, from + 1 + i);
                sqlite3_bind_int64(st, 2, 7);
                // SQLITE_TRANSIENT makes SQLite copy the text, as `b` is gone at the end of each
                // pass.
                sqlite3_bind_text(st, 3, b.constData(), b.size(), SQLITE_TRANSIENT);
                sqlite3_bind_double(st, 4, i / 100.0);
                sqlite3_step(st);
            }
            sqlite3_finalize(st);
            sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        });
    }
    sqlite3_close(raw);
    return true;
}

// The names must match those benchDatabase passes to compareSides. A child is the same executable,
// so it constructs the same objects and finds the sides by name.
const bench::SideRegistration walkL("db-walk-layer", walkLayer);
const bench::SideRegistration walkD("db-walk-direct", walkDirect);
const bench::SideRegistration addL("db-add-layer", addLayer);
const bench::SideRegistration addD("db-add-direct", addDirect);

}  // namespace

// (Finding rows is not compared: the layer finds in the rows it holds, which
// no direct query does alike.)
void benchDatabase() {
    const auto folder = bench::workFolder("db");
    // workFolder has already printed the reason and counted the miss.
    if (!folder) return;
    QTemporaryDir& dir = *folder;
    const QString path = dir.filePath(QStringLiteral("bench.mdb"));
    createDatabaseFromSchema(path, QString::fromLatin1(kSchema));
    {
        // The block drops the statement and the database before the child processes open the same
        // file.
        auto db = DBEngine::OpenDatabase(path);
        db->connection().exec(QStringLiteral("BEGIN"));
        Statement ins = db->connection().prepare(QStringLiteral("INSERT INTO Payees VALUES (?, ?, ?, ?, ?)"));
        // Row 1234, for example, gets payer 34, "PAYEE NUMBER 1234", "CITY 237" and 12.34 dollars.
        for (int i = 1; i <= kRows; ++i) {
            ins.reset();
            ins.bind(1, Value(i));
            ins.bind(2, Value(i % 50));
            ins.bind(3, Value(QStringLiteral("PAYEE NUMBER %1").arg(i)));
            ins.bind(4, Value(QStringLiteral("CITY %1").arg(i % 997)));
            ins.bind(5, Value(Currency::fromCents(i)), ColumnKind::Money);
            ins.step();
        }
        db->connection().exec(QStringLiteral("COMMIT"));
    }
    // The walk only reads, so its rounds leave the table as filled for the add row that follows.
    const bench::Pair walk = bench::compareSides("db-walk-layer", "db-walk-direct", {dir.path()}, bench::MinimumRounds);
    bench::comparisonRow("open and walk 100,000 rows (MoveNext), 5 laps a round", walk.layer.side, walk.direct.side, 1.5, 0,
                         walk.layer.report == walk.direct.report && walk.layer.report.size() == 2,
                         QStringLiteral("sums %1 against %2").arg(walk.layer.report.join('/'), walk.direct.report.join('/')));

    const bench::Pair add =
        bench::compareSides("db-add-layer", "db-add-direct", {dir.path(), QString::number(kRows)}, bench::MinimumRounds);
    // Both sides stored the same rows: the same count and the same amounts in each round.
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* sums;
    sqlite3_prepare_v2(raw, "SELECT count(*), sum(Amount) FROM Payees WHERE PayeeNo > ? AND PayeeNo <= ?", -1, &sums, nullptr);
    // The lower bound is excluded and the upper included, which matches the keys from + 1 to from
    // + 10,000 that a lap writes.
    auto added = [&](int from) {
        sqlite3_reset(sums);
        sqlite3_bind_int64(sums, 1, from);
        sqlite3_bind_int64(sums, 2, from + 10000);
        sqlite3_step(sums);
        // Rounding to whole ten-thousandths lets the sums be compared exactly. A complete lap
        // holds 0 to 9,999 cents, together 499,950 dollars, or 4,999,500,000.
        return std::make_pair(sqlite3_column_int64(sums, 0), tenThousandths(sums, 1));
    };
    bool same = true;
    // Counts laps across all rounds, 3 * 5 = 15. Lap 7 is round 1, lap 2: 100,000 + 7 * 20,000 =
    // 240,000, the same start addBase leads to.
    for (int round = 0; round < bench::MinimumRounds * kLaps; ++round) {
        const int layerBase = kRows + round * 20000;
        const auto a = added(layerBase), b = added(layerBase + 10000);
        // The count is tested as well, because two empty halves would also be equal.
        same = same && a == b && a.first == 10000;
    }
    // Finalized first, since sqlite3_close refuses to close a connection that still has a
    // statement.
    sqlite3_finalize(sums);
    sqlite3_close(raw);
    bench::comparisonRow("AddNew/Update 10,000 rows, 5 laps a round", add.layer.side, add.direct.side, 1.5, 0, same,
                         QStringLiteral("the two sides stored different rows"));
}
