// Database layer against the same work done directly on SQLite.
#include "BenchGoals.h"

#include "platform/db/Database.h"

#include <QDir>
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

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// An amount as the layer keeps it: ten-thousandths of the stored dollars.
qint64 tenThousandths(sqlite3_stmt* st, int c) {
    if (sqlite3_column_type(st, c) == SQLITE_INTEGER) return sqlite3_column_int64(st, c) * 10000;
    return std::llround(sqlite3_column_double(st, c) * 10000);
}

const char* kSchema =
    "CREATE TABLE Payees (PayeeNo LONG PRIMARY KEY, PayerNo LONG NOT NULL, PayeeName1 TEXT(40) COLLATE NOCASE NOT NULL DEFAULT '',"
    " City TEXT(29) COLLATE NOCASE NOT NULL DEFAULT '', Amount CURRENCY NOT NULL DEFAULT 0)";

}  // namespace

void benchDatabase() {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tw-bench-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("bench.mdb"));
    createDatabaseFromSchema(path, QString::fromLatin1(kSchema));
    const int rows = 100000;
    {
        auto db = DBEngine::OpenDatabase(path);
        db->connection().exec(QStringLiteral("BEGIN"));
        Statement ins = db->connection().prepare(QStringLiteral("INSERT INTO Payees VALUES (?, ?, ?, ?, ?)"));
        for (int i = 1; i <= rows; ++i) {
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
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);

    // Walk every row, reading three columns; the median of five walks each way.
    double layer, direct;
    {
        auto db = DBEngine::OpenDatabase(path);
        std::vector<double> layerRuns, directRuns;
        bool same = true;
        std::unique_ptr<Recordset> rs;
        for (int rep = 0; rep < 5; ++rep) {
            rs.reset();
            auto t = Clock::now();
            rs = db->OpenRecordset(QStringLiteral("SELECT * FROM [Payees] ORDER BY PayeeNo"));
            qint64 sum = 0;
            int len = 0;
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
                sum += rs->value(0).toLong();
                len += rs->value(2).toString().size();
                sum += rs->value(4).toCurrency().raw();
            }
            layerRuns.push_back(secondsSince(t));
            t = Clock::now();
            sqlite3_stmt* st;
            sqlite3_prepare_v2(raw, "SELECT rowid, * FROM Payees ORDER BY PayeeNo", -1, &st, nullptr);
            qint64 sum2 = 0;
            int len2 = 0;
            while (sqlite3_step(st) == SQLITE_ROW) {
                // The same values the layer keeps: every column converted.
                for (int c = 1; c <= 5; ++c) {
                    if (sqlite3_column_type(st, c) == SQLITE_TEXT) {
                        QString s = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
                        if (c == 3) len2 += s.size();
                    } else if (c == 5) {
                        sum2 += tenThousandths(st, c);
                    } else {
                        qint64 v = sqlite3_column_int64(st, c);
                        if (c == 1) sum2 += v;
                    }
                }
            }
            sqlite3_finalize(st);
            directRuns.push_back(secondsSince(t));
            same = same && sum == sum2 && len == len2;
        }
        layer = bench::median(layerRuns);
        direct = bench::median(directRuns);
        bench::goalRow("open and walk 100,000 rows (MoveNext), median of 5", layer * 1000, direct * 1000, 1.5, same);

        // Find rows by a column without an index.
        sqlite3_stmt* st;
        auto t = Clock::now();
        int found = 0;
        for (int k = 0; k < 20; ++k)
            if (rs->FindFirst(QStringLiteral("[PayeeName1] = ?"), {Value(QStringLiteral("payee number %1").arg(rows - k))})) ++found;
        layer = secondsSince(t);
        t = Clock::now();
        int found2 = 0;
        sqlite3_prepare_v2(raw, "SELECT PayeeNo FROM Payees WHERE PayeeName1 = ? ORDER BY PayeeNo LIMIT 1", -1, &st, nullptr);
        for (int k = 0; k < 20; ++k) {
            QByteArray b = QStringLiteral("payee number %1").arg(rows - k).toUtf8();
            sqlite3_reset(st);
            sqlite3_bind_text(st, 1, b.constData(), b.size(), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) ++found2;
        }
        sqlite3_finalize(st);
        direct = secondsSince(t);
        std::printf("%-46s %10.1f ms  direct %9.1f ms  ratio %5.2f  (no goal: found in memory)%s\n",
                    "FindFirst x20, rows near the end", layer * 1000, direct * 1000, layer / direct,
                    found == found2 ? "" : "  the two sides found different rows");
    }

    // Add 10,000 rows, one at a time, in one transaction each way; the median
    // of five rounds, each into keys of its own.
    std::vector<double> layerRuns, directRuns;
    bool same = true;
    sqlite3_stmt* sums;
    sqlite3_prepare_v2(raw, "SELECT count(*), sum(Amount) FROM Payees WHERE PayeeNo > ? AND PayeeNo <= ?", -1, &sums, nullptr);
    auto added = [&](int from) {
        sqlite3_reset(sums);
        sqlite3_bind_int64(sums, 1, from);
        sqlite3_bind_int64(sums, 2, from + 10000);
        sqlite3_step(sums);
        const auto r = std::make_pair(sqlite3_column_int64(sums, 0), tenThousandths(sums, 1));
        sqlite3_reset(sums);  // ends its read, so that the next round can write
        return r;
    };
    for (int round = 0; round < 5; ++round) {
        const int layerBase = rows + round * 20000, directBase = layerBase + 10000;
        {
            auto db = DBEngine::OpenDatabase(path);
            auto rs = db->OpenRecordset(QStringLiteral("Payees"));
            auto t = Clock::now();
            db->connection().exec(QStringLiteral("BEGIN"));
            for (int i = 0; i < 10000; ++i) {
                rs->AddNew();
                rs->setValue(0, Value(layerBase + 1 + i));
                rs->setValue(1, Value(7));
                rs->setValue(2, Value(QStringLiteral("NEW PAYEE %1").arg(i)));
                rs->setValue(4, Value(Currency::fromCents(i)));
                rs->Update();
            }
            db->connection().exec(QStringLiteral("COMMIT"));
            layerRuns.push_back(secondsSince(t));
        }
        {
            auto t = Clock::now();
            sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_stmt* st;
            sqlite3_prepare_v2(raw, "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, Amount) VALUES (?, ?, ?, ?)", -1, &st, nullptr);
            for (int i = 0; i < 10000; ++i) {
                QByteArray b = QStringLiteral("NEW PAYEE %1").arg(i).toUtf8();
                sqlite3_reset(st);
                sqlite3_bind_int64(st, 1, directBase + 1 + i);
                sqlite3_bind_int64(st, 2, 7);
                sqlite3_bind_text(st, 3, b.constData(), b.size(), SQLITE_TRANSIENT);
                sqlite3_bind_double(st, 4, i / 100.0);
                sqlite3_step(st);
            }
            sqlite3_finalize(st);
            sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
            directRuns.push_back(secondsSince(t));
        }
        // Both sides stored the same rows: the same count and the same amounts.
        const auto a = added(layerBase), b = added(directBase);
        same = same && a == b && a.first == 10000;
    }
    sqlite3_finalize(sums);
    bench::goalRow("AddNew/Update 10,000 rows, median of 5", bench::median(layerRuns) * 1000,
                   bench::median(directRuns) * 1000, 1.5, same);
    sqlite3_close(raw);
}
