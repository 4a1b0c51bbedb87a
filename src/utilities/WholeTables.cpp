#include "WholeTables.h"
#include "platform/core/DiskFull.h"
#include "platform/core/FileMode.h"
#include "platform/core/Paths.h"
#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Progress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>
#include <vector>

namespace tw::utilities {

namespace {

const QString Main = QStringLiteral("main");

[[noreturn]] void damaged(const QString& file, const QString& what) {
    throw VbError(3343, QStringLiteral("The file %1 cannot be used: %2").arg(QDir::toNativeSeparators(file), what), file);
}

void removeFileAndJournal(const QString& path) {
    for (const QString& p : {path, path + QStringLiteral("-journal"), path + QStringLiteral("-wal"), path + QStringLiteral("-shm")})
        if (QFileInfo::exists(p)) QFile::remove(p);
}

// The same file, whatever the spelling of its path.
bool sameFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(Paths::resolvePath(a)).canonicalFilePath();
    const QString cb = QFileInfo(Paths::resolvePath(b)).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

// Checks that a source table of `alias` exists, holds no column the side's
// table lacks, and (for a counter table) has its counter row.
void checkSourceTable(db::Workspace& ws, const QString& file, const QString& alias, const QString& table,
                      const QString& target, bool counter) {
    if (!ws.tableExists(alias, table)) damaged(file, QStringLiteral("it holds no table %1").arg(table));
    const auto targetCols = ws.columns(counter ? QStringLiteral("ids") : Main, target);
    if (targetCols.empty()) throw VbError(err::NoSuchTable, VbError::describe(err::NoSuchTable) + ": " + target);
    for (const db::ColumnInfo& c : ws.columns(alias, table)) {
        bool found = false;
        for (const db::ColumnInfo& t : targetCols) found = found || t.name.compare(c.name, Qt::CaseInsensitive) == 0;
        if (!found)
            damaged(file, QStringLiteral("its table %1 has a column %2 that %3 does not have").arg(table, c.name, target));
    }
    if (counter && ws.count(alias, table) < 1) damaged(file, QStringLiteral("its counter table %1 is empty").arg(table));
}

// What the run's progress window shows: what is being copied, and the rows
// copied before it of all the run copies.
void copying(const QString& what, qint64 done, qint64 total) {
    ui::progress().doing(QStringLiteral("Copying ") + what);
    ui::progress().counted(done, total, QStringLiteral("records"));
}
QString table(const QString& name) { return QStringLiteral("the table ") + name; }
const QString Counters = QStringLiteral("the record counters");

qint64 sum(const std::vector<qint64>& rows) {
    qint64 n = 0;
    for (qint64 r : rows) n += r;
    return n;
}

void checkSound(db::Workspace& ws, const QString& file, const QString& alias) {
    ui::progress().doing(QStringLiteral("Checking %1").arg(QDir::toNativeSeparators(file)));
    const QString problem = ws.integrityProblem(alias);
    if (!problem.isEmpty()) damaged(file, problem);
}

// Empties the side's tables (amounts before their owners) and counters, and
// fills them from the source, owners first; checks each table then holds
// exactly the source's rows.
void replaceTables(db::Workspace& ws, const SideData& side, int mainTables, const QString& srcAlias,
                   const QString& counterAlias, bool counterNamesOfBackup, const std::vector<qint64>& expected) {
    for (const QString& t : side.tables) ws.touches(Main, t);
    for (const CounterPair& c : side.counters) ws.touches(QStringLiteral("ids"), c.program);
    for (int i = 2; i >= 0; --i) ws.deleteAll(Main, side.tables[size_t(i)]);
    for (const CounterPair& c : side.counters) ws.deleteAll(QStringLiteral("ids"), c.program);
    const qint64 total = sum(expected);
    qint64 done = 0;
    for (int i = 0; i < mainTables; ++i) {
        const QString& t = side.tables[size_t(i)];
        copying(table(t), done, total);
        ws.appendRows(srcAlias, t, Main, t);
        if (ws.count(Main, t) != expected[size_t(i)])
            throw VbError(3000, QStringLiteral("The table %1 did not take every row").arg(t));
        done += expected[size_t(i)];
    }
    copying(Counters, done, total);
    for (const CounterPair& c : side.counters)
        ws.appendRows(counterAlias, counterNamesOfBackup ? c.backup : c.program, QStringLiteral("ids"), c.program);
}

}  // namespace

TableCounts countSideRows(const SideData& side) {
    db::Workspace ws(Paths::inProgramFolder(side.database));
    ws.BeginTrans();
    TableCounts n{};
    for (size_t i = 0; i < 3; ++i) n[i] = ws.count(Main, side.tables[i]);
    ws.Rollback();
    return n;
}

TableCounts writeBackup(const SideData& side, const QString& folder) {
    const QString source = Paths::inProgramFolder(side.database);
    const QString counters = Paths::inProgramFolder(CounterFile);
    const QString final = Paths::resolve(folder, side.backupFile);
    const QString partial = final + PartialSuffix;
    removeFileAndJournal(partial);  // what a run that never finished left
    // The backup's folder holds taxpayer numbers as the backup does, also
    // one that an earlier program made.
    closeToOthers(folder);

    TableCounts copied{};
    try {
        {
            // A new file, kept in one piece (no write-ahead log beside it).
            auto created = db::Connection::open(partial, true);
            created->exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
        }
        std::array<qint64, 2> counterRows{};
        {
            db::Workspace ws(source, {{counters, QStringLiteral("ids")}, {partial, QStringLiteral("bk")}});
            ws.BeginTrans();
            std::vector<qint64> rows;
            for (const QString& t : side.tables) rows.push_back(ws.count(Main, t));
            qint64 done = 0;
            for (size_t i = 0; i < 3; ++i) {
                copying(table(side.tables[i]), done, sum(rows));
                copied[i] = ws.makeTableCopy(Main, side.tables[i], QStringLiteral("bk"), side.tables[i]);
                done += copied[i];
            }
            copying(Counters, done, sum(rows));
            for (size_t i = 0; i < 2; ++i)
                counterRows[i] = ws.makeTableCopy(QStringLiteral("ids"), side.counters[i].program, QStringLiteral("bk"),
                                                  side.counters[i].backup);
            ws.CommitTrans();
        }
        {
            // Read back what was written before it takes the backup's name.
            db::Workspace check(source, {{partial, QStringLiteral("bk")}});
            checkSound(check, partial, QStringLiteral("bk"));
            for (size_t i = 0; i < 3; ++i)
                if (check.count(QStringLiteral("bk"), side.tables[i]) != copied[i])
                    damaged(partial, QStringLiteral("the table %1 is incomplete").arg(side.tables[i]));
            for (size_t i = 0; i < 2; ++i)
                if (check.count(QStringLiteral("bk"), side.counters[i].backup) != counterRows[i])
                    damaged(partial, QStringLiteral("the table %1 is incomplete").arg(side.counters[i].backup));
        }
        std::error_code ec;
        std::filesystem::rename(partial.toStdString(), final.toStdString(), ec);
        if (ec && isNoRoom(ec.value()))
            throw diskFullError(folder, QStringLiteral("the backup could not take the name %1").arg(side.backupFile));
        if (ec)
            throw VbError(err::PathFileAccess,
                          QStringLiteral("The backup could not be saved as %1: %2")
                              .arg(QDir::toNativeSeparators(final), QString::fromStdString(ec.message())),
                          final);
    } catch (...) {
        removeFileAndJournal(partial);
        throw;
    }
    return copied;
}

void writeBackupMarker(const SideData& side, const QString& folder) {
    const QString path = Paths::inProgramFolder(side.marker);
    QSaveFile f(path);
    if (!openClosedToOthers(f, QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        f.write((QDir::toNativeSeparators(folder) + QStringLiteral("\r\n")).toLocal8Bit()) < 0 || !f.commit()) {
        if (foundNoRoom(f))
            throw diskFullError(QFileInfo(path).absolutePath(),
                                QStringLiteral("the last-backup marker %1 could not be written").arg(side.marker), path);
        throw VbError(err::PathFileAccess, QStringLiteral("The file %1 could not be written: %2.")
                                               .arg(QDir::toNativeSeparators(path), f.errorString()),
                      path);
    }
}

QString readBackupMarker(const SideData& side, int* itemLine) {
    QFile f(Paths::inProgramFolder(side.marker));
    if (!f.exists()) VbError::raise(err::FileNotFound, side.marker);
    if (!f.open(QIODevice::ReadOnly)) VbError::raise(err::PathFileAccess, side.marker);
    const QString text = QString::fromLocal8Bit(f.readAll());
    // Items end at a comma or a line end; leading blanks are skipped and an
    // item in double quotes is taken without them. The last item counts.
    QString last;
    int lineNo = 0;
    for (const QString& line : text.split('\n')) {
        ++lineNo;
        QString l = line;
        if (l.endsWith('\r')) l.chop(1);
        if (l.trimmed().isEmpty()) continue;
        if (itemLine) *itemLine = lineNo;
        int i = 0;
        const int n = int(l.size());
        while (i < n) {
            while (i < n && l[i] == ' ') ++i;
            if (i < n && l[i] == '"') {
                const int close = int(l.indexOf('"', i + 1));
                last = l.mid(i + 1, (close < 0 ? n : close) - i - 1);
                i = close < 0 ? n : close + 1;
                while (i < n && l[i] != ',') ++i;
            } else {
                const int comma = int(l.indexOf(',', i));
                last = l.mid(i, (comma < 0 ? n : comma) - i).trimmed();
                i = comma < 0 ? n : comma;
            }
            if (i < n) ++i;  // the comma
        }
    }
    return last;
}

namespace {

// The restore into `program`, the side's database or the new one that takes
// the place of a damaged one.
TableCounts restoreInto(const SideData& side, const QString& program, const QString& backupDatabase) {
    const QString counters = Paths::inProgramFolder(CounterFile);
    db::Workspace ws(program, {{counters, QStringLiteral("ids")}, {backupDatabase, QStringLiteral("bk")}});

    // Everything about the backup is checked before the first row changes.
    checkSound(ws, backupDatabase, QStringLiteral("bk"));
    for (const QString& t : side.tables) checkSourceTable(ws, backupDatabase, QStringLiteral("bk"), t, t, false);
    for (const CounterPair& c : side.counters)
        checkSourceTable(ws, backupDatabase, QStringLiteral("bk"), c.backup, c.program, true);

    ws.BeginTrans();
    try {
        std::vector<qint64> expected;
        TableCounts n{};
        for (size_t i = 0; i < 3; ++i) expected.push_back(n[i] = ws.count(QStringLiteral("bk"), side.tables[i]));
        replaceTables(ws, side, 3, QStringLiteral("bk"), QStringLiteral("bk"), true, expected);
        ws.CommitTrans();
        return n;
    } catch (...) {
        ws.Rollback();
        throw;
    }
}

// A name beside `path` that no file has: path + ending, then with a number.
QString unusedName(const QString& path, const QString& ending) {
    QString name = path + ending;
    for (int i = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral("-wal")); ++i)
        name = path + ending + QString::number(i);
    return name;
}

// Restores into a new, empty side database made from the program's own
// schema, and only once that has succeeded puts it in the place of the
// damaged file, which is kept, with the log or journal beside it, under a
// name of its own: nothing of it is lost, and no log of the damaged file is
// ever read into the new one.
TableCounts restoreOverDamaged(const SideData& side, const QString& damaged, const QString& backupDatabase,
                               QString* damagedKeptAs) {
    const QString fresh = damaged + QStringLiteral(".restoring");
    auto removeFresh = [&] {
        removeFileAndJournal(fresh);
        QFile::remove(fresh + QStringLiteral("-redo"));
    };
    removeFresh();  // what a restore that never finished left
    QFile schema(QStringLiteral(":/schema/%1.sql").arg(QFileInfo(side.database).completeBaseName()));
    if (!schema.open(QIODevice::ReadOnly))
        throw VbError(err::FileNotFound,
                      QStringLiteral("The program's description of %1 is missing; nothing was restored").arg(side.database));
    TableCounts n{};
    try {
        db::createDatabaseFromSchema(fresh, QString::fromUtf8(schema.readAll()));
        n = restoreInto(side, fresh, backupDatabase);
    } catch (...) {
        removeFresh();
        throw;
    }
    const QString kept = unusedName(damaged, QStringLiteral(".damaged"));
    for (const char* suffix : {"-wal", "-journal", ""}) {
        const QString from = damaged + QLatin1String(suffix);
        if (QFileInfo::exists(from) && !QFile::rename(from, kept + QLatin1String(suffix))) {
            removeFresh();
            throw VbError(err::PathFileAccess,
                          QStringLiteral("The damaged file %1 could not be set aside; nothing was restored")
                              .arg(QDir::toNativeSeparators(from)),
                          from);
        }
    }
    QFile::remove(damaged + QStringLiteral("-shm"));
    if (!QFile::rename(fresh, damaged))
        throw VbError(err::PathFileAccess,
                      QStringLiteral("The restored data is in %1 but could not take the name %2; the damaged file is "
                                     "kept as %3")
                          .arg(QDir::toNativeSeparators(fresh), QDir::toNativeSeparators(damaged),
                               QDir::toNativeSeparators(kept)),
                      fresh);
    if (damagedKeptAs) *damagedKeptAs = kept;
    return n;
}

}  // namespace

TableCounts restoreBackup(const SideData& side, const QString& backupDatabase, QString* damagedKeptAs) {
    const QString program = Paths::inProgramFolder(side.database);
    try {
        return restoreInto(side, program, backupDatabase);
    } catch (const VbError& e) {
        // Only the side's own database is made anew; a damaged backup or
        // counter database is refused.
        if (!db::Connection::isDamaged(e) || !sameFile(e.source(), program)) throw;
    }
    return restoreOverDamaged(side, QFileInfo(program).absoluteFilePath(), backupDatabase,
                              damagedKeptAs);
}

bool holdsBackup(const SideData& side, const QString& folder) {
    return !Paths::findFile(joinFolder(folder, side.backupFile)).isEmpty();
}

bool holdsPriorYearData(const SideData& side, const QString& folder) {
    if (holdsBackup(side, folder)) return true;
    const QString database = Paths::findFile(joinFolder(folder, side.database));
    return !database.isEmpty() && !sameFile(database, Paths::inProgramFolder(side.database));
}

ImportFiles importFiles(const SideData& side, const QString& folder, ImportSource source) {
    if (source == ImportSource::BackupFile) {
        const QString f = joinFolder(folder, side.backupFile);
        return {f, f};
    }
    return {joinFolder(folder, side.database), joinFolder(folder, CounterFile)};
}

QString ownFilesRefusal(const SideData& side, const ImportFiles& files) {
    const QString program = Paths::inProgramFolder(side.database);
    const QString counters = Paths::inProgramFolder(CounterFile);
    for (const QString& f : {files.database, files.counters})
        if (sameFile(f, program) || sameFile(f, counters))
            return QStringLiteral("%1 is one of this year's own files. Choose the folder of last year's program or of a "
                                  "backup of last year's data.")
                .arg(QDir::toNativeSeparators(f));
    return QString();
}

std::array<qint64, 2> importPriorYear(const SideData& side, const ImportFiles& files, ImportSource source) {
    const QString program = Paths::inProgramFolder(side.database);
    const QString counters = Paths::inProgramFolder(CounterFile);
    if (const QString refusal = ownFilesRefusal(side, files); !refusal.isEmpty())
        throw VbError(err::PathFileAccess, refusal, files.database);

    const bool oneFile = source == ImportSource::BackupFile;
    std::vector<std::pair<QString, QString>> attach{{counters, QStringLiteral("ids")}, {files.database, QStringLiteral("src")}};
    if (!oneFile) attach.push_back({files.counters, QStringLiteral("srcids")});
    db::Workspace ws(program, attach);
    const QString counterAlias = oneFile ? QStringLiteral("src") : QStringLiteral("srcids");

    checkSound(ws, files.database, QStringLiteral("src"));
    if (!oneFile) checkSound(ws, files.counters, counterAlias);
    for (int i = 0; i < 2; ++i)
        checkSourceTable(ws, files.database, QStringLiteral("src"), side.tables[size_t(i)], side.tables[size_t(i)], false);
    for (const CounterPair& c : side.counters)
        checkSourceTable(ws, files.counters, counterAlias, oneFile ? c.backup : c.program, c.program, true);

    ws.BeginTrans();
    try {
        std::vector<qint64> expected;
        std::array<qint64, 2> n{};
        for (size_t i = 0; i < 2; ++i) expected.push_back(n[i] = ws.count(QStringLiteral("src"), side.tables[i]));
        replaceTables(ws, side, 2, QStringLiteral("src"), counterAlias, oneFile, expected);
        ws.CommitTrans();
        return n;
    } catch (...) {
        ws.Rollback();
        throw;
    }
}

}  // namespace tw::utilities
