#include "WholeTables.h"
#include "platform/core/DiskFull.h"
#include "platform/core/FileMode.h"
#include "platform/core/Paths.h"
#include "platform/core/ReplacingFile.h"
#include "platform/core/VbError.h"
#include "platform/core/WorkingFiles.h"
#include "platform/db/Database.h"
#include "platform/db/JetSql.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Progress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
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

// The same file, whatever the spelling of its path or the links that lead
// to it: the same device and file number (a hard link is the file itself).
bool sameFile(const QString& a, const QString& b) {
    struct stat sa {}, sb {};
    if (::stat(QFile::encodeName(Paths::resolvePath(a)).constData(), &sa) != 0 ||
        ::stat(QFile::encodeName(Paths::resolvePath(b)).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The whole numbers a key or a counter may hold: the program's 32-bit keys.
constexpr qint64 HighestNumber = 2147483647;

// The first value of `column` in a source table that is not a whole number
// from `lowest` to HighestNumber: its row (counted from 1 in the order the
// rows are read) and the value as SQL writes it; none when every value is.
struct BadNumber {
    qint64 row = 0;
    QString value;
};
std::optional<BadNumber> firstBadNumber(db::Workspace& ws, const QString& alias, const QString& table,
                                        const QString& column, qint64 lowest) {
    db::Statement st = ws.connection().prepare(
        QStringLiteral("SELECT n, v FROM (SELECT row_number() OVER () AS n, quote(%1) AS v, typeof(%1) AS t, %1 AS k "
                       "FROM %2.%3) WHERE NOT (t = 'integer' AND k BETWEEN ? AND ?) LIMIT 1")
            .arg(db::quoteIdent(column), db::quoteIdent(alias), db::quoteIdent(table)));
    st.bind(1, Value(lowest), db::ColumnKind::Other);
    st.bind(2, Value(HighestNumber), db::ColumnKind::Other);
    if (!st.step()) return std::nullopt;
    return BadNumber{st.int64(0), st.text(1)};
}

// A text of the program's own (a column's name, its rule in words) as an SQL literal.
QString sqlText(const QString& s) { return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }

bool hasColumn(const std::vector<db::ColumnInfo>& cols, const QString& name) {
    for (const db::ColumnInfo& c : cols)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// What a table of the source is: only a table that holds its rows itself is
// read; a view or a virtual table in its place, whose rows SQL of the
// file's own would make, is refused before anything reads it.
void checkRealTable(db::Workspace& ws, const QString& file, const QString& alias, const QString& table) {
    db::Statement st = ws.connection().prepare(
        QStringLiteral("SELECT type, sql FROM %1.sqlite_master WHERE lower(name) = lower(?) AND type IN ('table', "
                       "'view')")
            .arg(db::quoteIdent(alias)));
    st.bind(1, Value(table), db::ColumnKind::Text);
    if (!st.step()) damaged(file, QStringLiteral("it holds no table %1").arg(table));
    if (st.text(0) == QLatin1String("view")) damaged(file, QStringLiteral("its %1 is a view, not a table").arg(table));
    if (st.text(1).simplified().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
        damaged(file, QStringLiteral("its %1 is a virtual table, not a table that holds its rows").arg(table));
    db::Statement computed = ws.connection().prepare(
        QStringLiteral("SELECT name FROM pragma_table_xinfo(?, ?) WHERE hidden <> 0 LIMIT 1"));
    computed.bind(1, Value(table), db::ColumnKind::Text);
    computed.bind(2, Value(alias), db::ColumnKind::Text);
    if (computed.step())
        damaged(file, QStringLiteral("its table %1 has a computed column %2").arg(table, computed.text(0)));
}

// Checks that a source table of `alias` is a table, holds no column the
// side's table lacks, and (for a counter table) has its one counter row.
void checkSourceTable(db::Workspace& ws, const QString& file, const QString& alias, const QString& table,
                      const QString& target, bool counter) {
    checkRealTable(ws, file, alias, table);
    const auto targetCols = ws.columns(counter ? QStringLiteral("ids") : Main, target);
    if (targetCols.empty()) throw VbError(err::NoSuchTable, VbError::describe(err::NoSuchTable) + ": " + target);
    for (const db::ColumnInfo& c : ws.columns(alias, table))
        if (!hasColumn(targetCols, c.name))
            damaged(file, QStringLiteral("its table %1 has a column %2 that %3 does not have").arg(table, c.name, target));
    if (!counter) return;
    const qint64 rows = ws.count(alias, table);
    if (rows < 1) damaged(file, QStringLiteral("its counter table %1 is empty").arg(table));
    if (rows > 1)
        damaged(file, QStringLiteral("its counter table %1 holds %2 rows; a counter table holds one").arg(table).arg(rows));
}

// The widest amount any amount screen takes.
const QString LargestAmount = QStringLiteral("99999999999.99");

// What a column of the side's table takes, as the screens store it: the
// condition under which a value `v` of it is one they could have stored,
// and what such a value is in words; no condition for a column whose values
// are checked elsewhere (the keys) or need none.
struct ValueRule {
    QString accepted;  // SQL over the column's value
    QString words;
};
// The text column that keeps a date as the digits YYYYMMDD of its masked
// field (the date acquired): the screens store whatever digits were typed
// there, up to eight, and the filing run checks them as it files them.
bool keepsDateDigits(const db::ColumnInfo& c) {
    return c.name.compare(QLatin1String("Acquired_Date"), Qt::CaseInsensitive) == 0;
}

std::optional<ValueRule> valueRule(const db::ColumnInfo& c) {
    const QString v = db::quoteIdent(c.name);
    const QString decl = c.declType.toUpper();
    const QString none = QStringLiteral("typeof(%1) = 'null' OR ").arg(v);
    if (c.kind == db::ColumnKind::Text && keepsDateDigits(c))
        return ValueRule{none + QStringLiteral("(typeof(%1) = 'text' AND length(%1) <= 8 AND %1 NOT GLOB '*[^0-9]*')").arg(v),
                         QStringLiteral("the digits of a date YYYYMMDD, at most 8")};
    switch (c.kind) {
    case db::ColumnKind::Money:
        return ValueRule{none + QStringLiteral("(typeof(%1) IN ('integer', 'real') AND %1 BETWEEN -%2 AND %2)").arg(v, LargestAmount),
                         QStringLiteral("an amount from -%1 to %1").arg(LargestAmount)};
    case db::ColumnKind::Text: {
        static const QRegularExpression width(QStringLiteral("\\((\\d+)\\)"));
        const QRegularExpressionMatch m = width.match(decl);
        if (!m.hasMatch()) return ValueRule{none + QStringLiteral("typeof(%1) = 'text'").arg(v), QStringLiteral("a text")};
        return ValueRule{none + QStringLiteral("(typeof(%1) = 'text' AND length(%1) <= %2)").arg(v, m.captured(1)),
                         QStringLiteral("a text of at most %1 characters").arg(m.captured(1))};
    }
    case db::ColumnKind::Bool:
        return ValueRule{none + QStringLiteral("(typeof(%1) = 'integer' AND %1 IN (0, 1, -1))").arg(v),
                         QStringLiteral("Yes or No")};
    case db::ColumnKind::Date:
        // As the program writes a date: the day, or the day and the time.
        // A day that is none (the 30th of February) reads back as another.
        return ValueRule{none + QStringLiteral("(typeof(%1) = 'text' AND date(julianday(substr(%1, 1, 10))) = substr(%1, 1, 10) "
                                               "AND (length(%1) = 10 OR (length(%1) = 19 AND substr(%1, 11, 1) = ' ' AND "
                                               "time(substr(%1, 12)) = substr(%1, 12))))")
                                    .arg(v),
                         QStringLiteral("a date")};
    case db::ColumnKind::Long:
        if (c.primaryKey) return std::nullopt;
        return ValueRule{none + QStringLiteral("(typeof(%1) = 'integer' AND %1 BETWEEN -2147483648 AND 2147483647)").arg(v),
                         QStringLiteral("a whole number")};
    default: return std::nullopt;
    }
}

// Every value a source table brings is one the screens could have stored in
// the side's table: an amount a number within what the screens take, a text
// no longer than its column, a date a date, a check box Yes or No. The first
// that is not is refused, naming its row by the table's key and its column,
// before anything is copied.
void checkValues(db::Workspace& ws, const QString& file, const QString& alias, const QString& table, const QString& key) {
    const auto source = ws.columns(alias, table);
    QStringList bad, which, values, words;
    for (const db::ColumnInfo& c : ws.columns(Main, table)) {
        if (!hasColumn(source, c.name)) continue;
        const std::optional<ValueRule> rule = valueRule(c);
        if (!rule) continue;
        const QString isBad = QStringLiteral("NOT (%1)").arg(rule->accepted);
        bad << isBad;
        which << QStringLiteral("WHEN %1 THEN %2").arg(isBad, sqlText(c.name));
        values << QStringLiteral("WHEN %1 THEN quote(%2)").arg(isBad, db::quoteIdent(c.name));
        words << QStringLiteral("WHEN %1 THEN %2").arg(isBad, sqlText(rule->words));
    }
    if (bad.isEmpty()) return;
    const bool keyed = hasColumn(source, key);
    db::Statement st = ws.connection().prepare(
        QStringLiteral("SELECT %1, CASE %2 END, CASE %3 END, CASE %4 END FROM %5.%6 WHERE %7 LIMIT 1")
            .arg(keyed ? QStringLiteral("quote(%1)").arg(db::quoteIdent(key)) : QStringLiteral("NULL"), which.join(' '),
                 values.join(' '), words.join(' '), db::quoteIdent(alias), db::quoteIdent(table),
                 bad.join(QStringLiteral(" OR "))));
    if (!st.step()) return;
    QString value = st.text(2);
    if (value.size() > 40) value = value.left(37) + QStringLiteral("...");
    damaged(file, QStringLiteral("the row of its table %1 whose %2 is %3 holds %4 as its %5, which is not %6")
                      .arg(table, key, keyed ? st.text(0) : QStringLiteral("not given"), value, st.text(1), st.text(3)));
}

// The key and owner columns of the side's main table `index` in a source:
// each there, and each value a whole number the program's keys can be (a
// table's own key from 1, an owner column any 32-bit number, as the owner
// rows' keys are checked themselves). Returns the highest key of a table
// that has one of its own (0 without rows).
qint64 checkKeys(db::Workspace& ws, const SideData& side, const QString& file, const QString& alias, int index) {
    const QString& table = side.tables[size_t(index)];
    const auto cols = ws.columns(alias, table);
    struct KeyColumn {
        QString name;
        bool own;
    };
    std::vector<KeyColumn> keys;
    if (index < 2) keys.push_back({side.keys[size_t(index)], true});
    for (int owner = 0; owner < std::min(index, 2); ++owner) keys.push_back({side.keys[size_t(owner)], false});
    for (const KeyColumn& k : keys) {
        if (!hasColumn(cols, k.name)) damaged(file, QStringLiteral("its table %1 has no column %2").arg(table, k.name));
        const qint64 lowest = k.own ? 1 : -HighestNumber - 1;
        if (const auto bad = firstBadNumber(ws, alias, table, k.name, lowest))
            damaged(file, QStringLiteral("row %1 of its table %2 holds %3 as its %4, which is not a whole number from %5 "
                                         "to %6")
                              .arg(bad->row)
                              .arg(table, bad->value == QLatin1String("NULL") ? QStringLiteral("no value") : bad->value,
                                   k.name)
                              .arg(lowest)
                              .arg(HighestNumber));
    }
    if (index >= 2) return 0;
    db::Statement st = ws.connection().prepare(QStringLiteral("SELECT max(%1) FROM %2.%3")
                                                   .arg(db::quoteIdent(side.keys[size_t(index)]), db::quoteIdent(alias),
                                                        db::quoteIdent(table)));
    return st.step() ? st.int64(0) : 0;
}

// A counter the copy sets anew: a counter row of the source whose
// NextCounter (the next key it hands out) is no whole number above the
// highest key of its table in use, up to the highest the keys can be, would
// hand out a key in use, or one the program cannot hold. It is set to the
// number after the highest key, as the counter repair sets it, and the
// run's message says so.
struct CounterFix {
    QString table;    // the counter table of this year's counter database
    qint64 next = 1;
    QString gave;     // what the source's counter gave, as the note begins
    qint64 highestKey = 0;
    QString key;
};

std::optional<CounterFix> checkCounter(db::Workspace& ws, const QString& file, const QString& alias,
                                       const QString& table, const QString& keyTable, const QString& key,
                                       qint64 highestKey) {
    const QString column = QStringLiteral("NextCounter");
    if (!hasColumn(ws.columns(alias, table), column))
        damaged(file, QStringLiteral("its counter table %1 has no column %2").arg(table, column));
    const auto bad = firstBadNumber(ws, alias, table, column, highestKey + 1);
    if (!bad) return std::nullopt;
    if (highestKey >= HighestNumber)
        damaged(file, QStringLiteral("its table %1 holds the %2 %3, the highest the program can hold, and its counter "
                                     "table %4 can give no next %2")
                          .arg(keyTable, key)
                          .arg(HighestNumber)
                          .arg(table));
    const QString value = bad->value == QLatin1String("NULL") ? QStringLiteral("no number") : bad->value;
    const QString gave = QStringLiteral("The record counter %1 of %2 gave %3 as the next %4; ")
                             .arg(table, QDir::toNativeSeparators(file), value, key);
    return CounterFix{QString(), highestKey + 1, gave, highestKey, key};
}

// The sentence the run's message adds for a counter set anew, of the number
// this year's counter then gives.
QString counterNote(const CounterFix& f, qint64 gives) {
    if (f.highestKey > 0 && gives == f.next)
        return f.gave + QStringLiteral("it now gives %1, the number after the highest %2 in use.").arg(gives).arg(f.key);
    if (gives == 1) return f.gave + QStringLiteral("it now gives 1, as no %1 is in use.").arg(f.key);
    return f.gave + QStringLiteral("it now gives %1.").arg(gives);
}

// Everything the restore or the import reads of a source, checked before a
// row changes: its main tables (the first `mainTables`) in `alias`, their
// keys, and the counter tables in `counterAlias` (under their names in a
// backup, or in a counter database). Returns the counters to set anew.
std::vector<CounterFix> checkSource(db::Workspace& ws, const SideData& side, int mainTables, const QString& file,
                                    const QString& alias, const QString& counterFile, const QString& counterAlias,
                                    bool counterNamesOfBackup) {
    for (int i = 0; i < mainTables; ++i)
        checkSourceTable(ws, file, alias, side.tables[size_t(i)], side.tables[size_t(i)], false);
    std::array<qint64, 2> highest{};
    for (int i = 0; i < mainTables; ++i) {
        const qint64 h = checkKeys(ws, side, file, alias, i);
        if (i < 2) highest[size_t(i)] = h;
        checkValues(ws, file, alias, side.tables[size_t(i)], i < 2 ? side.keys[size_t(i)] : QStringLiteral("RecordNo"));
    }
    std::vector<CounterFix> fixes;
    for (size_t i = 0; i < 2; ++i) {
        const CounterPair& c = side.counters[i];
        const QString& table = counterNamesOfBackup ? c.backup : c.program;
        checkSourceTable(ws, counterFile, counterAlias, table, c.program, true);
        if (auto fix = checkCounter(ws, counterFile, counterAlias, table, side.tables[i], side.keys[i], highest[i])) {
            fix->table = c.program;
            fixes.push_back(*fix);
        }
    }
    return fixes;
}

// A workspace over this year's file `program` and the counter database with
// outside files attached through their copies; an error of a copy is told
// of its file.
db::Workspace openWithSources(const QString& program, std::vector<std::pair<QString, QString>> attach,
                              const std::vector<const db::OutsideCopy*>& sources) {
    try {
        return db::Workspace(program, attach);
    } catch (const VbError& e) {
        VbError told = e;
        for (const db::OutsideCopy* s : sources) told = s->ofFile(told);
        throw told;
    }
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
                   const QString& counterAlias, bool counterNamesOfBackup, const std::vector<qint64>& expected,
                   const std::vector<CounterFix>& fixes) {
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
    // A counter set anew is written into this year's counter database as its
    // one row; the others are copied. Nothing is ever written into the
    // source or its copy, whose own SQL (a trigger) would run there.
    for (const CounterPair& c : side.counters) {
        const auto fix = std::find_if(fixes.cbegin(), fixes.cend(), [&](const CounterFix& f) { return f.table == c.program; });
        if (fix == fixes.cend()) {
            ws.appendRows(counterAlias, counterNamesOfBackup ? c.backup : c.program, QStringLiteral("ids"), c.program);
            continue;
        }
        db::Statement st = ws.connection().prepare(
            QStringLiteral("INSERT INTO ids.%1 (NextCounter) VALUES (?)").arg(db::quoteIdent(c.program)));
        st.bind(1, Value(fix->next), db::ColumnKind::Long);
        st.step();
    }
}

// The notes of the counters set anew, of what this year's counters then hold.
QStringList notesOfCounters(db::Workspace& ws, const std::vector<CounterFix>& fixes) {
    QStringList notes;
    for (const CounterFix& f : fixes) {
        db::Statement st = ws.connection().prepare(QStringLiteral("SELECT NextCounter FROM ids.%1").arg(db::quoteIdent(f.table)));
        notes << counterNote(f, st.step() ? st.int64(0) : f.next);
    }
    return notes;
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

namespace {

// The lock a backup holds on the backup database it is writing, so that no
// other window takes it for one a killed backup left.
QString partialLockName(const QString& partial) { return partial + QStringLiteral("-lock"); }

// The names of a database file with its journal files: what a backup
// makes under its working name.
QStringList withJournalNames(const QString& path) {
    return {path, path + QStringLiteral("-journal"), path + QStringLiteral("-wal"), path + QStringLiteral("-shm")};
}

const QString BackupWork = QStringLiteral("the backup");

// Removes what killed backups of the side left in the backup medium (the
// folder the dated backup folders stand in): each day's folder, whatever
// day's the next backup chooses. A backup another window is writing holds
// its lock and is left alone, and so is a link at a working name, which
// only a backup into that folder refuses.
void removeLeftPartials(const SideData& side, const QString& folder) {
    const QString medium = QFileInfo(QFileInfo(folder).absoluteFilePath()).absolutePath();
    QStringList folders{QFileInfo(folder).absoluteFilePath()};
    for (const QString& day : QDir(medium).entryList({side.folderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot))
        folders << QDir(medium).filePath(day);
    folders.removeDuplicates();
    for (const QString& f : folders) {
        if (isLink(f)) continue;
        const QString partial = Paths::resolve(f, side.backupFile) + PartialSuffix;
        if (!QFileInfo::exists(partial) && !QFileInfo::exists(partial + QStringLiteral("-journal"))) continue;
        QStringList working = withJournalNames(partial);
        working << partialLockName(partial);
        if (std::any_of(working.cbegin(), working.cend(), [](const QString& name) { return isLink(name); })) continue;
        QLockFile lock(partialLockName(partial));
        lock.setStaleLockTime(3600 * 1000);
        if (lock.tryLock(0)) removeFileAndJournal(partial);
    }
}

}  // namespace

TableCounts writeBackup(const SideData& side, const QString& folder) {
    const QString source = Paths::inProgramFolder(side.database);
    const QString counters = Paths::inProgramFolder(CounterFile);
    const QString final = Paths::resolve(folder, side.backupFile);
    const QString partial = final + PartialSuffix;
    // The folder is the backup's own: a link in its place would send the
    // backup, and the access it takes from others, elsewhere.
    refuseLink(folder, BackupWork);
    removeLeftPartials(side, folder);
    // The backup being written is this window's while it holds the lock.
    QLockFile writing(partialLockName(partial));
    writing.setStaleLockTime(3600 * 1000);
    if (!tryWorkLock(writing, BackupWork))
        throw VbError(err::PathFileAccess,
                      QStringLiteral("Another window of the program is writing a backup into %1 at this moment; nothing "
                                     "was backed up. Wait until it has finished.")
                          .arg(QDir::toNativeSeparators(folder)),
                      final);
    // The working file and its journal are made new: a link at one of their
    // names is refused, what a killed backup left there goes.
    for (const QString& name : withJournalNames(partial)) refuseLink(name, BackupWork);
    removeFileAndJournal(partial);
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
    int why = 0;
    switch (writeOwnFile(path, (QDir::toNativeSeparators(folder) + QStringLiteral("\r\n")).toLocal8Bit(), &why)) {
    case OwnFileWrite::Written: return;
    case OwnFileWrite::Link: throw linkRefused(path, QStringLiteral("writing the last-backup marker"));
    case OwnFileWrite::Failed: break;
    }
    if (isNoRoom(why))
        throw diskFullError(QFileInfo(path).absolutePath(),
                            QStringLiteral("the last-backup marker %1 could not be written").arg(side.marker), path);
    throw VbError(err::PathFileAccess, QStringLiteral("The file %1 could not be written: %2.")
                                           .arg(QDir::toNativeSeparators(path), cannotWriteReason(why)),
                  path);
}

QString readBackupMarker(const SideData& side, int* itemLine) {
    const QString path = Paths::inProgramFolder(side.marker);
    // A marker names one folder: a file much longer is none the program wrote.
    const SettingsFile f = readSettingsFile(path, 16384);
    if (f.found == SettingsFile::Found::Nothing) VbError::raise(err::FileNotFound, side.marker);
    if (f.found != SettingsFile::Found::File) throw VbError(err::PathFileAccess, settingsFileRefusal(path, f), side.marker);
    const QString text = QString::fromLocal8Bit(f.bytes);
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
TableCounts restoreInto(const SideData& side, const QString& program, const db::OutsideCopy& backup,
                        QStringList* counterNotes) {
    const QString counters = Paths::inProgramFolder(CounterFile);
    const QString& backupDatabase = backup.file();
    db::Workspace ws =
        openWithSources(program, {{counters, QStringLiteral("ids")}, {backup.copy(), QStringLiteral("bk")}}, {&backup});

    // Everything about the backup is checked before the first row changes.
    checkSound(ws, backupDatabase, QStringLiteral("bk"));
    const std::vector<CounterFix> fixes =
        checkSource(ws, side, 3, backupDatabase, QStringLiteral("bk"), backupDatabase, QStringLiteral("bk"), true);

    ws.BeginTrans();
    try {
        std::vector<qint64> expected;
        TableCounts n{};
        for (size_t i = 0; i < 3; ++i) expected.push_back(n[i] = ws.count(QStringLiteral("bk"), side.tables[i]));
        replaceTables(ws, side, 3, QStringLiteral("bk"), QStringLiteral("bk"), true, expected, fixes);
        const QStringList notes = notesOfCounters(ws, fixes);
        ws.CommitTrans();
        if (counterNotes) *counterNotes << notes;
        return n;
    } catch (...) {
        ws.Rollback();
        throw;
    }
}

// The endings of the files that belong to a database, the file itself last:
// what is set aside with a damaged one.
const char* const kDatabaseEndings[] = {"-wal", "-journal", ""};

// A name beside `path` that no file has: path + ending, then with a number.
QString unusedName(const QString& path, const QString& ending) {
    QString name = path + ending;
    auto taken = [](const QString& n) {
        for (const char* e : kDatabaseEndings)
            if (QFileInfo::exists(n + QLatin1String(e))) return true;
        return false;
    };
    for (int i = 2; taken(name); ++i) name = path + ending + QString::number(i);
    return name;
}

// The files of a restore over a damaged database, beside it: the new
// database while it is made and filled, the plan that names where the
// damaged file is kept (written once the new database is complete), and the
// lock that keeps two windows from restoring one side at once.
struct RestoreFiles {
    explicit RestoreFiles(const QString& database)
        : database(QFileInfo(database).absoluteFilePath()), fresh(this->database + QStringLiteral(".restoring")),
          plan(this->database + QStringLiteral(".restore")), lock(this->database + QStringLiteral(".restore-lock")) {}
    QString database, fresh, plan, lock;

    void removeFresh() const {
        removeFileAndJournal(fresh);
        QFile::remove(fresh + QStringLiteral("-redo"));
    }
};

void restoreStep(const char* step) {
    if (onRestoreStep) onRestoreStep(QLatin1String(step));
}

[[noreturn]] void cannotSetAside(const QString& from) {
    throw VbError(err::PathFileAccess,
                  QStringLiteral("The damaged file %1 could not be set aside; nothing was restored")
                      .arg(QDir::toNativeSeparators(from)),
                  from);
}

// Sets the damaged file aside under the plan's name and puts the new
// database in its place; each step is done only where it was not, so that
// a restore cut short anywhere is completed by running this again. The plan
// goes last.
void completeRestore(const RestoreFiles& f, const QString& kept) {
    if (QFileInfo::exists(f.fresh)) {
        // What stands at the database's name goes aside as `kept`. Where an
        // earlier run of this restore set the damaged file there already and
        // another file took the database's name since (an empty database a
        // preparation of the folder laid out), that file goes aside under a
        // name of its own: nothing is lost, and the restore goes on.
        QString aside = kept;
        for (const char* ending : kDatabaseEndings)
            if (QFileInfo::exists(f.database + QLatin1String(ending)) && QFileInfo::exists(kept + QLatin1String(ending))) {
                aside = unusedName(f.database, QStringLiteral(".damaged"));
                break;
            }
        for (const char* ending : kDatabaseEndings) {
            const QString from = f.database + QLatin1String(ending);
            if (!QFileInfo::exists(from)) continue;
            const QString to = aside + QLatin1String(ending);
            if (QFileInfo::exists(to) || !QFile::rename(from, to)) cannotSetAside(from);
            restoreStep(*ending ? ending : "file");
        }
        // The damaged file's log index, which no new file may take for its own.
        QFile::remove(f.database + QStringLiteral("-shm"));
        restoreStep("-shm");
        if (!QFile::rename(f.fresh, f.database))
            throw VbError(err::PathFileAccess,
                          QStringLiteral("The restored data is in %1 but could not take the name %2; the damaged file is "
                                         "kept as %3")
                              .arg(QDir::toNativeSeparators(f.fresh), QDir::toNativeSeparators(f.database),
                                   QDir::toNativeSeparators(kept)),
                          f.fresh);
        restoreStep("in place");
    }
    QFile::remove(f.plan);
}

// Where the plan keeps the damaged file; "" when there is no plan. The plan
// names a file beside the database, as the restore names it
// ("zevudu.mdb.damaged", "zevudu.mdb.damaged2"): a plan that names any other
// place is refused, naming it, and nothing is moved.
QString plannedKeptName(const RestoreFiles& f) {
    const SettingsFile plan = readSettingsFile(f.plan, 1024);
    if (plan.found == SettingsFile::Found::Nothing) return QString();
    if (plan.found != SettingsFile::Found::File) throw VbError(err::PathFileAccess, settingsFileRefusal(f.plan, plan), f.plan);
    const QString name = QString::fromUtf8(plan.bytes).trimmed();
    if (name.isEmpty()) return QString();
    static const QRegularExpression kept(QStringLiteral("^\\.damaged[0-9]*$"));
    const QString own = QFileInfo(f.database).fileName();
    if (!name.startsWith(own) || !kept.match(name.mid(own.size())).hasMatch())
        throw VbError(err::PathFileAccess,
                      QStringLiteral("The restore's plan %1 names \"%2\" as the place of the damaged database; a plan names a "
                                     "file beside the database, such as %3.damaged, and no other place. Nothing was moved. "
                                     "Remove the plan, and restore again.")
                          .arg(QDir::toNativeSeparators(f.plan), name, own),
                      f.plan);
    return QFileInfo(f.database).absoluteDir().filePath(name);
}

// What settling a restore cut short did.
struct Settled {
    enum class Outcome { Nothing, Completed, TakenBack } outcome = Outcome::Nothing;
    QString kept;  // where the damaged file is kept, for a completed one
};

// Completes a restore that got as far as its plan, or takes back one that
// did not (its new database goes; the side keeps the file it had). The
// caller holds the restore lock.
Settled settleRestore(const RestoreFiles& f) {
    if (const QString kept = plannedKeptName(f); !kept.isEmpty()) {
        completeRestore(f, kept);
        return {Settled::Outcome::Completed, kept};
    }
    QFile::remove(f.plan);
    if (!QFileInfo::exists(f.fresh) && !QFileInfo::exists(f.fresh + QStringLiteral("-redo"))) return {};
    // The counters take what the new database's own transaction left them.
    if (QFileInfo::exists(f.fresh)) db::Workspace::recoverInterrupted(f.fresh);
    // A new database without its side's beside it is one whose restore had
    // set the damaged file aside already (an earlier program's restore did
    // so without a plan): it is the side's database now.
    if (QFileInfo::exists(f.fresh) && !QFileInfo::exists(f.database)) {
        // A log or journal still beside the missing file goes aside as well.
        const QString kept = unusedName(f.database, QStringLiteral(".damaged"));
        completeRestore(f, kept);
        return {Settled::Outcome::Completed, kept};
    }
    f.removeFresh();
    return {Settled::Outcome::TakenBack, QString()};
}

// A lock held by this process for the restore of one side; another window's
// live lock is not taken (a killed window's lock is).
// A lock that cannot be made (no room, no right to write the program
// folder) raises its reason.
class RestoreLock {
public:
    explicit RestoreLock(const RestoreFiles& f) : lock_(f.lock) {
        // A restore takes minutes at most; a lock an hour old is one a
        // window on another machine left when it stopped.
        lock_.setStaleLockTime(3600 * 1000);
        held_ = tryWorkLock(lock_, QStringLiteral("the restore"));
    }
    bool held() const { return held_; }

private:
    QLockFile lock_;
    bool held_ = false;
};

[[noreturn]] void restoringElsewhere(const RestoreFiles& f) {
    throw VbError(err::PathFileAccess,
                  QStringLiteral("Another window of the program is restoring %1 at this moment; nothing was restored. "
                                 "Wait until it has finished.")
                      .arg(QDir::toNativeSeparators(f.database)),
                  f.database);
}

// Restores into a new, empty side database made from the program's own
// schema, and only once that has succeeded puts it in the place of the
// damaged file, which is kept, with the log or journal beside it, under a
// name of its own: nothing of it is lost, and no log of the damaged file is
// ever read into the new one.
TableCounts restoreOverDamaged(const SideData& side, const RestoreFiles& f, const db::OutsideCopy& backup,
                               QString* damagedKeptAs, QStringList* counterNotes) {
    QFile schema(QStringLiteral(":/schema/%1.sql").arg(QFileInfo(side.database).completeBaseName()));
    if (!schema.open(QIODevice::ReadOnly))
        throw VbError(err::FileNotFound,
                      QStringLiteral("The program's description of %1 is missing; nothing was restored").arg(side.database));
    TableCounts n{};
    try {
        db::createDatabaseFromSchema(f.fresh, QString::fromUtf8(schema.readAll()));
        n = restoreInto(side, f.fresh, backup, counterNotes);
    } catch (...) {
        f.removeFresh();
        throw;
    }
    restoreStep("filled");
    const QString kept = unusedName(f.database, QStringLiteral(".damaged"));
    int why = 0;
    const OwnFileWrite planned = writeOwnFile(f.plan, QFileInfo(kept).fileName().toUtf8() + "\n", &why);
    if (planned != OwnFileWrite::Written) {
        f.removeFresh();
        if (planned == OwnFileWrite::Link) throw linkRefused(f.plan, QStringLiteral("the restore"));
        if (isNoRoom(why)) throw diskFullError(QFileInfo(f.plan).absolutePath(), QStringLiteral("nothing was restored"));
        throw VbError(err::PathFileAccess,
                      QStringLiteral("The file %1 could not be written; nothing was restored").arg(QDir::toNativeSeparators(f.plan)),
                      f.plan);
    }
    restoreStep("planned");
    completeRestore(f, kept);
    if (damagedKeptAs) *damagedKeptAs = kept;
    return n;
}

}  // namespace

namespace {

RestoreFiles restoreFilesIn(const SideData& side, const QString& folder) {
    const QString named = Paths::resolve(folder, side.database);
    const QString database = Paths::findFile(named);
    return RestoreFiles(database.isEmpty() ? named : database);
}

bool holdsRestore(const RestoreFiles& f) {
    return QFileInfo::exists(f.plan) || QFileInfo::exists(f.fresh) || QFileInfo::exists(f.fresh + QStringLiteral("-redo"));
}

}  // namespace

bool restoreCutShort(const SideData& side, const QString& folder) { return holdsRestore(restoreFilesIn(side, folder)); }

QString settleInterruptedRestore(const SideData& side, const QString& folder) {
    const RestoreFiles f = restoreFilesIn(side, folder.isEmpty() ? Paths::programFolder() : folder);
    if (!holdsRestore(f)) return QString();
    const QString database = QDir::toNativeSeparators(f.database);
    Settled done;
    try {
        const RestoreLock lock(f);
        // Another window's restore is running: it finishes what it began.
        if (!lock.held()) return QString();
        done = settleRestore(f);
    } catch (const VbError& e) {
        throw VbError(e.number(),
                      QStringLiteral("A restore of %1 was cut short when the program last ran, and it cannot be "
                                     "completed now: %2.")
                          .arg(database, e.description()),
                      e.source());
    }
    switch (done.outcome) {
    case Settled::Outcome::Completed:
        return QStringLiteral("A restore of %1 was cut short when the program last ran; it is complete now: %1 holds "
                              "the data of the backup, and the damaged file is kept as %2.")
            .arg(database, QDir::toNativeSeparators(done.kept));
    case Settled::Outcome::TakenBack:
        return QStringLiteral("A restore of %1 was cut short when the program last ran, before the restored data were "
                              "complete; it was taken back: %1 is as it was before the restore. Restore the backup "
                              "again to bring its data back.")
            .arg(database);
    case Settled::Outcome::Nothing: break;
    }
    return QString();
}

TableCounts restoreBackup(const SideData& side, const QString& backupDatabase, QString* damagedKeptAs,
                          QStringList* counterNotes) {
    const QString program = Paths::inProgramFolder(side.database);
    // A backup that is one of this year's own files (a link or a second
    // name of one) is no backup.
    for (const QString& own : {program, Paths::inProgramFolder(CounterFile)})
        if (sameFile(backupDatabase, own))
            throw VbError(err::PathFileAccess,
                          QStringLiteral("%1 is one of this year's own files, not a backup. Choose the folder of a backup "
                                         "of this year's data.")
                              .arg(QDir::toNativeSeparators(backupDatabase)),
                          backupDatabase);
    const RestoreFiles f(program);
    const RestoreLock lock(f);
    if (!lock.held()) restoringElsewhere(f);
    // What a restore cut short left is completed (or taken back) first.
    settleRestore(f);
    // The backup is outside input: read through a copy, never written.
    const db::OutsideCopy backup(backupDatabase);
    try {
        return restoreInto(side, program, backup, counterNotes);
    } catch (const VbError& e) {
        // Only the side's own database is made anew; a damaged backup or
        // counter database is refused.
        if (!db::Connection::isDamaged(e) || !sameFile(e.source(), program)) throw;
    }
    return restoreOverDamaged(side, f, backup, damagedKeptAs, counterNotes);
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

std::array<qint64, 2> importPriorYear(const SideData& side, const ImportFiles& files, ImportSource source,
                                      QStringList* counterNotes) {
    const QString program = Paths::inProgramFolder(side.database);
    const QString counters = Paths::inProgramFolder(CounterFile);
    if (const QString refusal = ownFilesRefusal(side, files); !refusal.isEmpty())
        throw VbError(err::PathFileAccess, refusal, files.database);

    const bool oneFile = source == ImportSource::BackupFile;
    // Last year's files are outside input: read through copies, never written.
    const db::OutsideCopy database(files.database);
    std::optional<db::OutsideCopy> counterDatabase;
    if (!oneFile) counterDatabase.emplace(files.counters);
    std::vector<std::pair<QString, QString>> attach{{counters, QStringLiteral("ids")}, {database.copy(), QStringLiteral("src")}};
    if (counterDatabase) attach.push_back({counterDatabase->copy(), QStringLiteral("srcids")});
    db::Workspace ws = openWithSources(program, attach, {&database, counterDatabase ? &*counterDatabase : &database});
    const QString counterAlias = oneFile ? QStringLiteral("src") : QStringLiteral("srcids");

    checkSound(ws, files.database, QStringLiteral("src"));
    if (!oneFile) checkSound(ws, files.counters, counterAlias);
    const std::vector<CounterFix> fixes =
        checkSource(ws, side, 2, files.database, QStringLiteral("src"), files.counters, counterAlias, oneFile);

    ws.BeginTrans();
    try {
        std::vector<qint64> expected;
        std::array<qint64, 2> n{};
        for (size_t i = 0; i < 2; ++i) expected.push_back(n[i] = ws.count(QStringLiteral("src"), side.tables[i]));
        replaceTables(ws, side, 2, QStringLiteral("src"), counterAlias, oneFile, expected, fixes);
        const QStringList notes = notesOfCounters(ws, fixes);
        ws.CommitTrans();
        if (counterNotes) *counterNotes << notes;
        return n;
    } catch (...) {
        ws.Rollback();
        throw;
    }
}

}  // namespace tw::utilities
