#pragma once
// A side database as a program that stopped half way leaves it, made by a
// worker process that exits without closing the file: in write-ahead log
// mode 300 new employers (payers) committed to a log beside it, in rollback
// mode the same rows half written into it, with the journal that takes them
// back. The worker is the test LeftLogWorker.Run of this program.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace tw::test {

inline const char* LeftLogVar = "TW_LEAVE_LOG";
inline const char* LeftLogFileVar = "TW_LEAVE_LOG_FILE";

// In the parent: leaves `file` ("zevudu.mdb" or "db1099.mdb") with a log
// ("wal") or a journal ("journal"); a fatal failure when the worker fails.
inline void leaveLog(const QString& file, const QString& mode) {
    QProcess crash;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(LeftLogVar), mode);
    env.insert(QString::fromLatin1(LeftLogFileVar), file);
    crash.setProcessEnvironment(env);
    crash.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=LeftLogWorker.Run")});
    ASSERT_TRUE(crash.waitForFinished(30000));
    ASSERT_EQ(crash.exitCode(), 0);
}

// In the worker: writes the rows and stops at once.
[[noreturn]] inline void leaveLogAndStop(const QString& file, const QString& mode) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(file).constData(), &db);
    // Employers keep each tax id once; payers are told apart by number alone.
    const bool w2 = file.endsWith(QLatin1String("zevudu.mdb"));
    const QString rows = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                                        "INSERT INTO %1 SELECT 1000 + i, '1', substr('00000000' || i, -9) FROM n;")
                             .arg(QLatin1String(w2 ? "Employers (EmployerNo, IdType, Pyr_Taxid)"
                                                   : "Payers (PayerNo, Pyr_IdType, PayerName2)"));
    const QString sql = mode == QLatin1String("wal")
                            ? QStringLiteral("PRAGMA journal_mode = WAL; ") + rows
                            : QStringLiteral("PRAGMA journal_mode = DELETE; PRAGMA cache_size = 2; BEGIN; ") + rows;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) std::_Exit(2);
    std::_Exit(0);
}

}  // namespace tw::test
