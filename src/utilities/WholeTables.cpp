#include "WholeTables.h"
#include "platform/core/DiskFull.h"
#include "platform/core/FileMode.h"
#include "platform/core/Paths.h"
#include "platform/core/ReplacingFile.h"
#include "platform/core/VbError.h"
#include "platform/core/WorkingFiles.h"
#include "platform/db/Database.h"
#include "platform/db/EngineWrites.h"
#include "platform/db/JetSql.h"
#include "platform/db/StoredRules.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Progress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unordered_map>
#include <unistd.h>
#include <unordered_set>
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

// Whether anything stands at the path, a link that leads nowhere included.
bool standsAt(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// The system's words for an error number.
QString systemWords(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A file or folder a run wrote, held open for the run's own sync of it. The
// descriptor stays open until the object goes, so that a lock file is closed
// only after its lock was let go (closing any descriptor of a file drops the
// process's locks on it).
class OwnSync {
public:
    OwnSync() = default;
    explicit OwnSync(const QString& path) { open(path); }
    ~OwnSync() {
        if (fd_ >= 0) ::close(fd_);
    }
    OwnSync(const OwnSync&) = delete;
    OwnSync& operator=(const OwnSync&) = delete;

    void open(const QString& path) {
        if (fd_ < 0) fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd_ < 0) error_ = errno;
    }
    // Makes it durable, through the call the program's files are made
    // durable with (which a test may refuse): the system's error number, 0
    // once it is on the disk.
    int sync() {
        if (fd_ < 0) return error_ ? error_ : EIO;
        errno = 0;
        if (ReplacingFile::commitSync(fd_) == 0) return 0;
        return errno ? errno : EIO;
    }

private:
    int fd_ = -1;
    int error_ = 0;
};

// A database path as the engine names its files: the real folder, then the
// name.
QString asEngineNames(const QString& path) {
    const QFileInfo f(path);
    const QString folder = QFileInfo(f.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? f.absolutePath() : folder) + QLatin1Char('/') + f.fileName();
}

// A run of which the disk or device refused a part: the side's tables hold
// the new rows, the record counters may not.
class SavedInPart : public WriteRefused {
public:
    using WriteRefused::WriteRefused;
};

// What a run that writes databases watches from its start: every write or
// sync of them (their journals and logs included) that the disk or device
// refused, also one the engine passed over. After a failed sync the system
// may have dropped what it held of the file, and a later sync reports it
// written all the same: nothing the run made after it can be told as kept.
class RunWrites {
public:
    // `what` the run's result as its message names it ("The backup
    // /media/usb/.../W2Backup.mdb"), `file` the file whose earlier state the
    // message tells, `databases` the files the run writes.
    RunWrites(QString what, QString file, const QStringList& databases)
        : what_(std::move(what)), file_(std::move(file)) {
        db::watchEngineWrites();
        mark_ = db::engineRefusalMark();
        for (const QString& d : databases) databases_ << asEngineNames(d);
    }

    // The error of a write the disk or device refused (`why` the system's
    // error number): what refused it and what was kept, then `more`.
    WriteRefused refusal(int why, const QString& more = QString()) const {
        return WriteRefused(err::PathFileAccess,
                            what_ + QStringLiteral(" could not be saved: ") +
                                refusedWriteText(file_, systemWords(why), QFileInfo::exists(file_)) + more,
                            file_);
    }
    // The system's error number of the first refusal since the run began
    // of the run's files, or of those of `database` alone; 0 when there was
    // none.
    int refused(const QString& database = QString()) const {
        const QStringList databases = database.isEmpty() ? databases_ : QStringList{asEngineNames(database)};
        for (const db::EngineRefusal& r : db::engineRefusalsSince(mark_)) {
            const QString named = asEngineNames(r.file);
            for (const QString& d : databases)
                if (named.startsWith(d)) return r.error;
        }
        return 0;
    }
    // Raises the refusal when the disk or device refused a write of the
    // run's (of `database` alone, when one is named).
    void requireKept(const QString& database = QString()) const {
        if (const int why = refused(database)) throw refusal(why);
    }
    // An error the run met, told as the refusal behind it when the disk or
    // device refused one of the run's writes (the engine's own words say only
    // "disk I/O error").
    [[noreturn]] void rethrow(const VbError& e) const {
        if (!isDiskFull(e) && !isWriteRefused(e))
            if (const int why = refused()) throw refusal(why);
        throw;
    }
    // An error of the run's commit. The side's database commits first and
    // the counter database after it: where the disk or device refused the
    // counters' write once the side's database held the new rows
    // (`sideSaved` says whether it does), the run was saved in part, and its
    // message says what stands (`inPart`).
    [[noreturn]] void rethrowCommit(const VbError& e, const std::function<bool()>& sideSaved, const QString& inPart) const {
        if (!isDiskFull(e))
            if (const int why = refused(); why && sideSaved())
                throw SavedInPart(err::PathFileAccess,
                                  what_ + QStringLiteral(" could not be saved whole: the disk or device refused to write "
                                                         "it (%1). ")
                                              .arg(systemWords(why)) +
                                      inPart,
                                  file_);
        rethrow(e);
    }

private:
    QString what_, file_;
    QStringList databases_;
    quint64 mark_ = 0;
};

// The error of a work's lock file that the disk or device refused to write
// (`why` the system's error number); the lock goes with the work.
WriteRefused lockRefused(const QString& work, const QString& lock, int why) {
    return WriteRefused(err::PathFileAccess,
                        work.left(1).toUpper() + work.mid(1) +
                            QStringLiteral(" could not begin: its lock file %1 could not be saved: ").arg(native(lock)) +
                            refusedWriteText(lock, systemWords(why), false),
                        lock);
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

bool hasColumn(const std::vector<db::ColumnInfo>& cols, const QString& name) {
    for (const db::ColumnInfo& c : cols)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The article of a word as a sentence puts it before it: "an EmployeeNo", "a PayerNo".
QString article(const QString& word) {
    return !word.isEmpty() && QStringLiteral("AEIOUaeiou").contains(word[0]) ? QStringLiteral("an") : QStringLiteral("a");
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

// What a column of the side's table takes, as the screens store it, where
// SQL can tell: the condition under which a value of it is one they could
// have stored, and what such a value is in words. The texts are judged
// apart (TextColumn); the keys are checked on their own (checkKeys).
struct ValueRule {
    QString accepted;  // SQL over the column's value
    QString words;
};

std::optional<ValueRule> valueRule(const db::ColumnInfo& c) {
    const QString v = db::quoteIdent(c.name);
    const QString none = QStringLiteral("typeof(%1) = 'null' OR ").arg(v);
    switch (c.kind) {
    case db::ColumnKind::Money:
        // Never without a value: a run stops at an amount that has none.
        return ValueRule{QStringLiteral("typeof(%1) IN ('integer', 'real') AND %1 BETWEEN -%2 AND %2").arg(v, LargestAmount),
                         QStringLiteral("an amount from -%1 to %1").arg(LargestAmount)};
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

// ---- Texts, as a screen's entry field holds them ----
//
// A text cell is judged over its bytes, never by SQL: length() and the
// other text functions of SQL stop at a NUL, behind which a file may keep
// a text of any length.

// Whether an entry field takes the character: the masked fields take
// printable characters alone (no control or format character, no surrogate
// half, no private-use or unassigned one), and a line or paragraph
// separator ends a line as a line feed does.
bool fieldTakes(char32_t c) { return QChar::isPrint(c) && c != 0x2028 && c != 0x2029; }

// The character at `i` of a text, a pair of surrogates read as one; `units`
// is given the UTF-16 units it takes.
char32_t characterAt(const QString& t, qsizetype i, qsizetype& units) {
    const QChar c = t[i];
    units = 1;
    if (c.isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, t[i + 1]);
    }
    return c.unicode();
}

// A text cell read as a field would hold it.
struct TextCell {
    enum class Fault { None, NotUtf8, Character } fault = Fault::None;
    QString text;           // what it reads as (none for NotUtf8)
    qsizetype at = 0;       // Character: the place of the first character no field takes, from 1
    char32_t character = 0;
};

TextCell readText(const char* p, int n) {
    TextCell cell;
    // Most cells hold printable ASCII alone: each byte its character.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    if (std::all_of(u, u + n, [](unsigned char b) { return b >= 0x20 && b < 0x7f; })) {
        cell.text = QString::fromLatin1(p, n);
        return cell;
    }
    // A byte-order mark at the start is a character of the text, as any
    // other place's.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(QByteArrayView(p, n));
    if (utf8.hasError()) {
        cell.fault = TextCell::Fault::NotUtf8;
        return cell;
    }
    for (qsizetype i = 0, units = 1; i < text.size(); i += units) {
        const char32_t c = characterAt(text, i, units);
        if (!fieldTakes(c)) {
            cell.fault = TextCell::Fault::Character;
            cell.at = i + 1;
            cell.character = c;
            break;
        }
    }
    cell.text = std::move(text);
    return cell;
}

// Bytes as SQL writes them: X'41FF'.
QString hexOf(const char* p, int n) {
    return QStringLiteral("X'%1'").arg(QString::fromLatin1(QByteArray(p, n).toHex().toUpper()));
}

QString unicodeName(char32_t c) {
    return QStringLiteral("U+%1").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

// A text as a message shows it: in quotes, a quote doubled (as SQL writes
// a text), and each character no field takes as its number, so that the
// message holds none of them.
QString shownText(const QString& t) {
    QString out(QLatin1Char('\''));
    for (qsizetype i = 0, units = 1; i < t.size(); i += units) {
        const char32_t c = characterAt(t, i, units);
        if (!fieldTakes(c)) out += QLatin1Char('<') + unicodeName(c) + QLatin1Char('>');
        else if (c == U'\'') out += QStringLiteral("''");
        else out += t.mid(i, units);
    }
    return out + QLatin1Char('\'');
}

// A text column of the side's table: how many characters its field takes
// (none where the schema gives no width).
struct TextColumn {
    int width = -1;
    // The column that keeps a date as the digits YYYYMMDD of its masked
    // field (the date acquired): the screens store whatever digits were
    // typed there, up to eight, and the filing run checks them as it files
    // them.
    bool dateDigits = false;

    QString words() const {
        if (dateDigits) return QStringLiteral("the digits of a date YYYYMMDD, at most 8");
        if (width < 0) return QStringLiteral("a text");
        return QStringLiteral("a text of at most %1 characters").arg(width);
    }
};

TextColumn textColumn(const db::ColumnInfo& c) {
    static const QRegularExpression width(QStringLiteral("\\((\\d+)\\)"));
    TextColumn t;
    t.dateDigits = c.name.compare(QLatin1String("Acquired_Date"), Qt::CaseInsensitive) == 0;
    const QRegularExpressionMatch m = width.match(c.declType);
    if (m.hasMatch()) t.width = m.captured(1).toInt();
    return t;
}

// ---- The rows of a source table ----

// What a coded column of the side's table holds where a screen stored it,
// in words, as a refusal ends.
QString ruleWords(const db::ColumnRule& r) {
    return r.kind == db::StoredKind::Digits ? QStringLiteral("a text of digits alone") : r.choices;
}

// Names joined as a sentence lists them: "A, B and C".
QString listed(const QStringList& names) {
    if (names.size() < 2) return names.join(QString());
    return QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

// The keys of a source's owner tables, gathered as their rows are checked:
// what each row of the next table may name.
struct OwnerKeys {
    std::unordered_set<qint64> first;                  // the employers' (payers') keys
    std::unordered_map<qint64, qint64> ownerOfSecond;  // an employee's (payee's) key: its employer's (payer's)
};

// A column of a source table that the pass over its rows judges.
struct Judged {
    const db::ColumnInfo* column = nullptr;
    int cell = -1;                        // its place in the pass's row
    int sqlRule = 0;                      // its place among the SQL rules (from 1), 0 for none
    QString words;                        // what its SQL rule takes, in words
    std::optional<TextColumn> text;       // a text, judged over its bytes
    const db::ColumnRule* rule = nullptr; // what its screen stores there
};

// A row rule of the side's table with the columns its condition reads.
struct JudgedRowRule {
    const db::RowRule* rule = nullptr;
    QStringList columns;
    std::vector<int> cells;
};

// Every row of a source table checked in one pass, before anything is
// copied, as every run would read it once it is this year's: each value one
// the screens could have stored in the side's table (an amount a number
// within what the screens take, never without a value; a date a date; a
// check box Yes or No; a text valid UTF-8 of characters an entry field
// takes, no longer in characters than its field), each coded column what
// its screen stores there (db::storedRulesOf, compared exactly, whatever the
// column's collation), each rule over the row's columns holding, and each
// row naming the rows it belongs to in the source itself: an employee
// (payee) its employer (payer), a W-2 (an amount row) its employee (payee)
// under the employee's own employer (payer). The first value that is not is
// refused, naming its row by the table's key and its column.
void checkRows(db::Workspace& ws, const SideData& side, const QString& file, const QString& alias, int index,
               OwnerKeys& owners) {
    const QString& table = side.tables[size_t(index)];
    const QString key = index < 2 ? side.keys[size_t(index)] : QStringLiteral("RecordNo");
    const auto source = ws.columns(alias, table);
    const auto target = ws.columns(Main, table);
    const db::TableRules& rules = db::storedRulesOf(table);

    // The row as the copy writes it: a column the source lacks takes the
    // schema's default, which the rules over the row read as the copy's.
    QStringList row;
    std::vector<const db::ColumnInfo*> defaulted;
    for (const db::ColumnInfo& c : target) {
        if (hasColumn(source, c.name)) {
            row << db::quoteIdent(c.name);
        } else {
            row << QStringLiteral("? AS ") + db::quoteIdent(c.name);
            defaulted.push_back(&c);
        }
    }
    QStringList cells;
    const auto cellOf = [&cells](const QString& column) {
        cells << db::quoteIdent(column);
        return int(cells.size() - 1);
    };
    const int keyCell = hasColumn(source, key) ? cellOf(key) : -1;
    const int ownerCell = index > 0 ? cellOf(side.keys[0]) : -1;
    const int secondCell = index == 2 ? cellOf(side.keys[1]) : -1;

    // Each column the source holds, its rules looked up once.
    std::vector<Judged> judged;
    QStringList sqlRules;
    for (const db::ColumnInfo& c : target) {
        if (!hasColumn(source, c.name)) continue;
        Judged j;
        j.column = &c;
        j.rule = rules.rule(c.name);
        if (c.kind == db::ColumnKind::Text) {
            j.text = textColumn(c);
        } else if (const std::optional<ValueRule> v = valueRule(c)) {
            sqlRules << QStringLiteral("WHEN NOT COALESCE((%1), 0) THEN %2").arg(v->accepted, QString::number(sqlRules.size() + 1));
            j.sqlRule = int(sqlRules.size());
            j.words = v->words;
        } else if (!j.rule) {
            continue;
        }
        j.cell = cellOf(c.name);
        judged.push_back(std::move(j));
    }
    std::vector<JudgedRowRule> rowRules;
    QStringList rowConditions;
    for (const db::RowRule& r : rules.rows) {
        JudgedRowRule j;
        j.rule = &r;
        for (const db::ColumnInfo& c : target) {
            const QRegularExpression named(QStringLiteral("(?<![A-Za-z0-9_])%1(?![A-Za-z0-9_])").arg(QRegularExpression::escape(c.name)),
                                           QRegularExpression::CaseInsensitiveOption);
            if (!named.match(r.sql).hasMatch()) continue;
            j.columns << c.name;
            j.cells.push_back(cellOf(c.name));
        }
        rowConditions << QStringLiteral("WHEN NOT COALESCE((%1), 0) THEN %2").arg(r.sql, QString::number(rowConditions.size() + 1));
        rowRules.push_back(std::move(j));
    }
    // The first SQL rule and the first row rule that a row breaks (0: none).
    const int sqlFaultCell = int(cells.size());
    cells << (sqlRules.isEmpty() ? QStringLiteral("0") : QStringLiteral("CASE %1 ELSE 0 END").arg(sqlRules.join(' ')));
    const int rowFaultCell = int(cells.size());
    cells << (rowConditions.isEmpty() ? QStringLiteral("0") : QStringLiteral("CASE %1 ELSE 0 END").arg(rowConditions.join(' ')));

    db::Statement st = ws.connection().prepare(QStringLiteral("SELECT %1 FROM (SELECT %2 FROM %3.%4)")
                                                   .arg(cells.join(QStringLiteral(", ")), row.join(QStringLiteral(", ")),
                                                        db::quoteIdent(alias), db::quoteIdent(table)));
    for (size_t i = 0; i < defaulted.size(); ++i) st.bind(int(i) + 1, defaulted[i]->defaultValue, defaulted[i]->kind);
    sqlite3_stmt* const s = st.raw();

    // A cell as SQL writes it (a text in quotes, bytes in hexadecimal), or
    // "no value"; asked only of a cell refused.
    const auto quoted = [&ws, s](int cell) {
        if (sqlite3_column_type(s, cell) == SQLITE_NULL) return QStringLiteral("no value");
        db::Statement q = ws.connection().prepare(QStringLiteral("SELECT quote(?)"));
        sqlite3_bind_value(q.raw(), 1, sqlite3_column_value(s, cell));
        q.step();
        return q.text(0);
    };
    const auto refuse = [&](QString value, const QString& column, const QString& words) {
        if (value.size() > 40) value = value.left(37) + QStringLiteral("...");
        damaged(file, QStringLiteral("the row of its table %1 whose %2 is %3 holds %4 as its %5, which is not %6")
                          .arg(table, key, keyCell >= 0 ? quoted(keyCell) : QStringLiteral("not given"), value, column, words));
    };
    const auto whole = [s](int cell) { return qint64(sqlite3_column_int64(s, cell)); };

    while (st.step()) {
        const int sqlFault = sqlite3_column_int(s, sqlFaultCell);
        for (const Judged& j : judged) {
            const QString& column = j.column->name;
            const int type = sqlite3_column_type(s, j.cell);
            QString text;
            if (j.sqlRule) {
                if (j.sqlRule == sqlFault) refuse(quoted(j.cell), column, j.words);
                // A date's text read whole: SQL's date functions stop at a NUL too.
                if (j.column->kind == db::ColumnKind::Date && type == SQLITE_TEXT) {
                    const char* p = static_cast<const char*>(sqlite3_column_blob(s, j.cell));
                    const int n = sqlite3_column_bytes(s, j.cell);
                    const TextCell cell = readText(p, n);
                    if (cell.fault == TextCell::Fault::NotUtf8) refuse(hexOf(p, n), column, j.words);
                    if (cell.fault == TextCell::Fault::Character) refuse(shownText(cell.text), column, j.words);
                }
            } else if (j.text && type != SQLITE_NULL) {
                if (type != SQLITE_TEXT) refuse(quoted(j.cell), column, j.text->words());
                const char* p = static_cast<const char*>(sqlite3_column_blob(s, j.cell));
                const int n = sqlite3_column_bytes(s, j.cell);
                TextCell cell = readText(p, n);
                if (cell.fault == TextCell::Fault::NotUtf8) refuse(hexOf(p, n), column, QStringLiteral("a text in UTF-8"));
                if (cell.fault == TextCell::Fault::Character)
                    refuse(shownText(cell.text), column,
                           QStringLiteral("a text of printable characters (its character %1 is %2)")
                               .arg(cell.at)
                               .arg(unicodeName(cell.character)));
                if (j.text->dateDigits &&
                    (cell.text.size() > 8 || std::any_of(cell.text.cbegin(), cell.text.cend(), [](QChar c) {
                         return c < QLatin1Char('0') || c > QLatin1Char('9');
                     })))
                    refuse(shownText(cell.text), column, j.text->words());
                if (j.text->width >= 0 && cell.text.size() > j.text->width) refuse(shownText(cell.text), column, j.text->words());
                text = std::move(cell.text);
            }
            if (!j.rule) continue;
            // The column's value as the database layer reads it, for its rule.
            Value v;
            switch (type) {
            case SQLITE_NULL: break;
            case SQLITE_INTEGER: v = Value(whole(j.cell)); break;
            case SQLITE_FLOAT: v = Value(sqlite3_column_double(s, j.cell)); break;
            default: v = Value(j.text ? text : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, j.cell))));
            }
            if (!j.rule->holds(v))
                refuse(v.isNull() ? QStringLiteral("no value") : v.isText() ? shownText(v.toString()) : quoted(j.cell), column,
                       ruleWords(*j.rule));
        }
        if (const int broken = sqlite3_column_int(s, rowFaultCell)) {
            const JudgedRowRule& r = rowRules[size_t(broken - 1)];
            QStringList held;
            for (int cell : r.cells) held << quoted(cell);
            damaged(file, QStringLiteral("the row of its table %1 whose %2 is %3 holds %4 as its %5, which is not %6")
                              .arg(table, key, keyCell >= 0 ? quoted(keyCell) : QStringLiteral("not given"),
                                   held.join(QStringLiteral(", ")), listed(r.columns), r.rule->words));
        }
        // The rows it belongs to, in the file itself. Each key is a whole
        // number by now (checkKeys).
        if (index == 0) {
            if (!owners.first.insert(whole(keyCell)).second)
                refuse(quoted(keyCell), key, QStringLiteral("%1 %2 of its own: an earlier row holds it").arg(article(key), key));
        } else if (index == 1) {
            const qint64 owner = whole(ownerCell);
            if (!owners.first.count(owner))
                refuse(quoted(ownerCell), side.keys[0],
                       QStringLiteral("the %1 of a row of its table %2").arg(side.keys[0], side.tables[0]));
            if (!owners.ownerOfSecond.emplace(whole(keyCell), owner).second)
                refuse(quoted(keyCell), key, QStringLiteral("%1 %2 of its own: an earlier row holds it").arg(article(key), key));
        } else {
            const auto named = owners.ownerOfSecond.find(whole(secondCell));
            if (named == owners.ownerOfSecond.end())
                refuse(quoted(secondCell), side.keys[1],
                       QStringLiteral("the %1 of a row of its table %2").arg(side.keys[1], side.tables[1]));
            if (named->second != whole(ownerCell))
                refuse(quoted(ownerCell), side.keys[0],
                       QStringLiteral("the %1 of the %2 it names: the row of its table %3 whose %4 is %5 holds %6")
                           .arg(side.keys[0], side.words[1].toLower(), side.tables[1], side.keys[1])
                           .arg(named->first)
                           .arg(named->second));
        }
    }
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
    OwnerKeys owners;
    for (int i = 0; i < mainTables; ++i) {
        const qint64 h = checkKeys(ws, side, file, alias, i);
        if (i < 2) highest[size_t(i)] = h;
        checkRows(ws, side, file, alias, i, owners);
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
    // Every write of the backup the disk or device refuses fails it, also
    // one the engine passes over.
    const RunWrites backup(QStringLiteral("The backup ") + native(final), final, {partial});
    // The folder is the backup's own: a link in its place would send the
    // backup, and the access it takes from others, elsewhere.
    refuseLink(folder, BackupWork);
    removeLeftPartials(side, folder);
    // The backup being written is this window's while it holds the lock.
    OwnSync lockSync;  // closed after the lock is let go
    QLockFile writing(partialLockName(partial));
    writing.setStaleLockTime(3600 * 1000);
    if (!tryWorkLock(writing, BackupWork))
        throw VbError(err::PathFileAccess,
                      QStringLiteral("Another window of the program is writing a backup into %1 at this moment; nothing "
                                     "was backed up. Wait until it has finished.")
                          .arg(QDir::toNativeSeparators(folder)),
                      final);
    lockSync.open(writing.fileName());
    if (const int why = lockSync.sync()) throw lockRefused(BackupWork, writing.fileName(), why);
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
        // Read back from what the system holds: what the disk refused on the
        // way may read whole all the same.
        backup.requireKept();
        // The file and the folder on the disk before the file takes the
        // backup's name. No connection has the file open now, so no lock of
        // the engine's is lost as the descriptor closes.
        if (const int why = OwnSync(partial).sync()) throw backup.refusal(why);
        if (const int why = OwnSync(folder).sync()) throw backup.refusal(why);
        std::error_code ec;
        std::filesystem::rename(partial.toStdString(), final.toStdString(), ec);
        if (ec && isNoRoom(ec.value()))
            throw diskFullError(folder, QStringLiteral("the backup could not take the name %1").arg(side.backupFile));
        if (ec) throw backup.refusal(ec.value());
    } catch (const VbError& e) {
        removeFileAndJournal(partial);
        backup.rethrow(e);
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

// Rolls back what a run began; an error of the rollback itself (the disk
// that refused the run may refuse it too) gives way to the run's own.
void rollBack(db::Workspace& ws) {
    try {
        ws.Rollback();
    } catch (const VbError&) {
    }
}

// Whether the side's first `tables` tables hold exactly the rows of the
// source's in `alias`, compared in the source's columns.
bool holdsSourceRows(db::Workspace& ws, const SideData& side, int tables, const QString& alias) {
    for (int i = 0; i < tables; ++i) {
        const QString& t = side.tables[size_t(i)];
        if (ws.count(Main, t) != ws.count(alias, t)) return false;
        QStringList columns;
        for (const db::ColumnInfo& c : ws.columns(alias, t)) columns << db::quoteIdent(c.name);
        db::Statement st = ws.connection().prepare(QStringLiteral("SELECT EXISTS (SELECT %1 FROM %2.%3 EXCEPT SELECT %1 FROM main.%3)")
                                                       .arg(columns.join(QStringLiteral(", ")), db::quoteIdent(alias),
                                                            db::quoteIdent(t)));
        if (!st.step() || st.int64(0) != 0) return false;
    }
    return true;
}

// The restore into `program`, the side's database or the new one that takes
// the place of a damaged one. Nothing is stored when the disk or device
// refused a write of the run's on the way (`writes`).
TableCounts restoreInto(const SideData& side, const QString& program, const db::OutsideCopy& backup,
                        QStringList* counterNotes, const RunWrites& writes) {
    const QString counters = Paths::inProgramFolder(CounterFile);
    const QString& backupDatabase = backup.file();
    db::Workspace ws =
        openWithSources(program, {{counters, QStringLiteral("ids")}, {backup.copy(), QStringLiteral("bk")}}, {&backup});

    // Everything about the backup is checked before the first row changes.
    checkSound(ws, backupDatabase, QStringLiteral("bk"));
    const std::vector<CounterFix> fixes =
        checkSource(ws, side, 3, backupDatabase, QStringLiteral("bk"), backupDatabase, QStringLiteral("bk"), true);

    bool committing = false;
    ws.BeginTrans();
    try {
        std::vector<qint64> expected;
        TableCounts n{};
        for (size_t i = 0; i < 3; ++i) expected.push_back(n[i] = ws.count(QStringLiteral("bk"), side.tables[i]));
        replaceTables(ws, side, 3, QStringLiteral("bk"), QStringLiteral("bk"), true, expected, fixes);
        const QStringList notes = notesOfCounters(ws, fixes);
        writes.requireKept();
        committing = true;
        ws.CommitTrans();
        if (counterNotes) *counterNotes << notes;
        return n;
    } catch (const VbError& e) {
        rollBack(ws);
        if (committing)
            writes.rethrowCommit(e, [&] { return holdsSourceRows(ws, side, 3, QStringLiteral("bk")); },
                                 QStringLiteral("%1 holds the data of the backup, but the record counters may not have "
                                                "been saved: restore the backup again.")
                                     .arg(native(program)));
        writes.rethrow(e);
    } catch (...) {
        rollBack(ws);
        throw;
    }
}

// The endings of the files that belong to a database, the file itself last:
// what is set aside with a damaged one.
const char* const kDatabaseEndings[] = {"-wal", "-journal", ""};

// Whether a file of the database at `path` (the file, its log or its
// journal) stands there.
bool databaseStands(const QString& path) {
    for (const char* e : kDatabaseEndings)
        if (standsAt(path + QLatin1String(e))) return true;
    return false;
}

// A name beside `path` that no file has (nor a link): path + ending, then
// with a number.
QString unusedName(const QString& path, const QString& ending) {
    QString name = path + ending;
    for (int i = 2; databaseStands(name); ++i) name = path + ending + QString::number(i);
    return name;
}

const QString RestoreWork = QStringLiteral("the restore");

// The files of a restore over a damaged database, beside it: the new
// database while it is made from the schema (under the working name that
// createDatabaseFromSchema gives a new file beside its name) and while it
// is filled, the plan that names where the damaged file is kept (written
// once the new database is complete), and the lock that keeps two windows
// from restoring one side at once.
struct RestoreFiles {
    explicit RestoreFiles(const QString& database)
        : database(QFileInfo(database).absoluteFilePath()), fresh(this->database + QStringLiteral(".restoring")),
          made(fresh + QStringLiteral(".new")), plan(this->database + QStringLiteral(".restore")),
          lock(this->database + QStringLiteral(".restore-lock")) {}
    QString database, fresh, made, plan, lock;

    // The new database as it is made, with its journal files.
    QStringList madeNames() const {
        return {made, made + QStringLiteral("-journal"), made + QStringLiteral("-wal"), made + QStringLiteral("-shm")};
    }
    // Removes what a restore stopped while it made the new database left;
    // whether there was any.
    bool removeMade() const {
        bool stood = false;
        for (const QString& name : madeNames())
            if (standsAt(name)) {
                stood = true;
                QFile::remove(name);
            }
        return stood;
    }
    void removeFresh() const {
        removeFileAndJournal(fresh);
        QFile::remove(fresh + QStringLiteral("-redo"));
        removeMade();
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
// goes last. Nothing is moved through a link or over one: a link at the
// database's name or at the new database's is refused, naming it, before
// anything moves, and every file takes its new name only where nothing
// stands (placeNewFile). Returns where the damaged file is kept; "" when no
// file stands there.
QString completeRestore(const RestoreFiles& f, const QString& kept) {
    if (standsAt(f.fresh)) {
        for (const QString& name : {f.database, f.fresh}) refuseLink(name, RestoreWork);
        // What stands at the database's name goes aside as `kept`. Where an
        // earlier run of this restore set the damaged file there already and
        // another file took the database's name since (an empty database a
        // preparation of the folder laid out), that file goes aside under a
        // name of its own: nothing is lost, and the restore goes on.
        QString aside = kept;
        for (const char* ending : kDatabaseEndings)
            if (standsAt(f.database + QLatin1String(ending)) && standsAt(kept + QLatin1String(ending))) {
                aside = unusedName(f.database, QStringLiteral(".damaged"));
                break;
            }
        for (const char* ending : kDatabaseEndings) {
            const QString from = f.database + QLatin1String(ending);
            if (!standsAt(from)) continue;
            const QString to = aside + QLatin1String(ending);
            int why = 0;
            switch (placeNewFile(from, to, &why)) {
            case NewFilePlacing::Placed: break;
            case NewFilePlacing::Taken: cannotSetAside(from);
            case NewFilePlacing::Link: throw linkRefused(to, RestoreWork);
            case NewFilePlacing::Failed:
                throw WriteRefused(err::PathFileAccess,
                                   QStringLiteral("The damaged file %1 could not be set aside: ").arg(native(from)) +
                                       refusedWriteText(from, systemWords(why), true),
                                   from);
            }
            restoreStep(*ending ? ending : "file");
        }
        // The damaged file's log index, which no new file may take for its own.
        QFile::remove(f.database + QStringLiteral("-shm"));
        restoreStep("-shm");
        int why = 0;
        const NewFilePlacing placed = placeNewFile(f.fresh, f.database, &why);
        const QString keptNow = databaseStands(kept) ? QStringLiteral(" The damaged file is kept as %1.").arg(native(kept))
                                                     : QString();
        switch (placed) {
        case NewFilePlacing::Placed: break;
        case NewFilePlacing::Link: throw linkRefused(f.database, RestoreWork);
        case NewFilePlacing::Taken:
            throw VbError(err::PathFileAccess,
                          QStringLiteral("The restored data is in %1, but another file took the name %2 meanwhile; the "
                                         "restore was not completed.")
                                  .arg(native(f.fresh), native(f.database)) +
                              keptNow,
                          f.fresh);
        case NewFilePlacing::Failed:
            throw WriteRefused(err::PathFileAccess,
                               QStringLiteral("The restored database %1 could not be saved: ").arg(native(f.database)) +
                                   refusedWriteText(f.database, systemWords(why), false) +
                                   QStringLiteral(" The restored data is in %1.").arg(native(f.fresh)) + keptNow,
                               f.fresh);
        }
        restoreStep("in place");
    }
    QFile::remove(f.plan);
    return databaseStands(kept) ? kept : QString();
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
    QString kept;  // where the damaged file is kept, for a completed one ("" when no file stands there)
};

// Completes a restore that got as far as its plan, or takes back one that
// did not (its new database goes; the side keeps the file it had). The
// caller holds the restore lock, so no live restore is making or filling
// the new database: what a restore stopped while it made it left goes.
Settled settleRestore(const RestoreFiles& f) {
    const bool madeLeft = f.removeMade();
    if (const QString kept = plannedKeptName(f); !kept.isEmpty()) return {Settled::Outcome::Completed, completeRestore(f, kept)};
    QFile::remove(f.plan);
    if (!standsAt(f.fresh) && !standsAt(f.fresh + QStringLiteral("-redo")))
        return {madeLeft ? Settled::Outcome::TakenBack : Settled::Outcome::Nothing, QString()};
    // The counters take what the new database's own transaction left them.
    if (QFileInfo::exists(f.fresh)) db::Workspace::recoverInterrupted(f.fresh);
    // A new database without its side's beside it is one whose restore had
    // set the damaged file aside already (an earlier program's restore did
    // so without a plan): it is the side's database now. A link at the
    // database's name is refused there, and the new database stays.
    if (standsAt(f.fresh) && !QFileInfo::exists(f.database)) {
        // A log or journal still beside the missing file goes aside as well.
        return {Settled::Outcome::Completed, completeRestore(f, unusedName(f.database, QStringLiteral(".damaged")))};
    }
    f.removeFresh();
    return {Settled::Outcome::TakenBack, QString()};
}

// A lock held by this process for the restore of one side; another window's
// live lock is not taken (a killed window's lock is). A lock that cannot be
// made (no room, no right to write the program folder), or that the disk
// refuses to write, raises its reason.
class RestoreLock {
public:
    explicit RestoreLock(const RestoreFiles& f) : lock_(f.lock) {
        // A restore takes minutes at most; a lock an hour old is one a
        // window on another machine left when it stopped.
        lock_.setStaleLockTime(3600 * 1000);
        held_ = tryWorkLock(lock_, RestoreWork);
        if (!held_) return;
        sync_.open(f.lock);
        if (const int why = sync_.sync()) throw lockRefused(RestoreWork, f.lock, why);
    }
    bool held() const { return held_; }

private:
    OwnSync sync_;  // closed after the lock is let go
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

// The side's record counters as they stand before a restore over a damaged
// database, to put back where the restore changed them and then ended with
// nothing restored: its new database goes, and the counters go on from
// where the kept file left them.
class CountersAsTheyWere {
public:
    // Where they cannot be read, the restore meets the same fault before it
    // changes them.
    explicit CountersAsTheyWere(const SideData& side) : file_(Paths::inProgramFolder(CounterFile)) {
        try {
            read(side);
            taken_ = true;
        } catch (const VbError&) {
            statements_.clear();
        }
    }
    // Puts them back; false where that failed or the disk or device refused
    // to write it.
    bool putBack() const noexcept {
        if (!taken_) return false;
        try {
            const quint64 mark = db::engineRefusalMark();
            const auto c = db::Connection::open(file_);
            c->exec(QStringLiteral("BEGIN IMMEDIATE"));
            try {
                for (const QString& sql : statements_) c->exec(sql);
                c->exec(QStringLiteral("COMMIT"));
            } catch (...) {
                try {
                    c->exec(QStringLiteral("ROLLBACK"));
                } catch (...) {
                }
                return false;
            }
            const QString own = asEngineNames(file_);
            for (const db::EngineRefusal& r : db::engineRefusalsSince(mark))
                if (asEngineNames(r.file).startsWith(own)) return false;
            return true;
        } catch (...) {
            return false;
        }
    }
    // What a message adds where they could not be put back.
    QString notPutBack() const {
        return QStringLiteral(" The record counters in %1 may hold those of the backup now: restore the backup again.")
            .arg(native(file_));
    }

private:
    void read(const SideData& side) {
        const auto c = db::Connection::open(file_);
        for (const CounterPair& pair : side.counters) {
            const QString table = db::quoteIdent(pair.program);
            QStringList columns;
            {
                db::Statement st = c->prepare(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table));
                for (int i = 0; i < st.columnCount(); ++i) columns << db::quoteIdent(st.columnName(i));
            }
            QStringList quoted;
            for (const QString& col : columns) quoted << QStringLiteral("quote(%1)").arg(col);
            db::Statement st = c->prepare(QStringLiteral("SELECT %1 FROM %2").arg(quoted.join(','), table));
            statements_ << QStringLiteral("DELETE FROM %1").arg(table);
            while (st.step()) {
                QStringList values;
                for (int i = 0; i < columns.size(); ++i) values << st.text(i);
                statements_ << QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(table, columns.join(','), values.join(','));
            }
        }
    }

    QString file_;
    QStringList statements_;
    bool taken_ = false;
};

// Restores into a new, empty side database made from the program's own
// schema, and only once that has succeeded puts it in the place of the
// damaged file, which is kept, with the log or journal beside it, under a
// name of its own: nothing of it is lost, and no log of the damaged file is
// ever read into the new one. A damaged file that a link at the database's
// name leads to is left where it is: no database is moved through a link.
TableCounts restoreOverDamaged(const SideData& side, const RestoreFiles& f, const db::OutsideCopy& backup,
                               QString* damagedKeptAs, QStringList* counterNotes, const RunWrites& writes) {
    if (isLink(f.database))
        throw VbError(err::PathFileAccess,
                      QStringLiteral("The restore could not begin: %1 is a link to %2. The program puts a restored "
                                     "database in the place of a damaged one only where the damaged file itself "
                                     "stands, and moves no database through a link: put the file %2 itself in the "
                                     "place of the link, and restore again.")
                          .arg(native(f.database), native(QFileInfo(f.database).symLinkTarget())),
                      f.database);
    QFile schema(QStringLiteral(":/schema/%1.sql").arg(QFileInfo(side.database).completeBaseName()));
    if (!schema.open(QIODevice::ReadOnly))
        throw VbError(err::FileNotFound,
                      QStringLiteral("The program's description of %1 is missing; nothing was restored").arg(side.database));
    // The counters commit with the new database's rows; where the restore
    // then ends with nothing restored, they are put back.
    const CountersAsTheyWere countersBefore(side);
    bool countersChanged = false;
    // What the message of a restore that ends with nothing restored adds
    // once the new database is gone: where the counters could not be put
    // back, that they may hold the backup's.
    const auto nothingRestored = [&]() -> QString {
        f.removeFresh();
        return !countersChanged || countersBefore.putBack() ? QString() : countersBefore.notPutBack();
    };
    TableCounts n{};
    try {
        if (!db::createDatabaseFromSchema(f.fresh, QString::fromUtf8(schema.readAll())))
            throw VbError(err::PathFileAccess,
                          QStringLiteral("A file stands at %1, where the restore makes its new database; nothing was "
                                         "restored.")
                              .arg(native(f.fresh)),
                          f.fresh);
        try {
            n = restoreInto(side, f.fresh, backup, counterNotes, writes);
        } catch (const VbError& e) {
            // A commit saved in part may have saved the counters.
            countersChanged = savedInPart(e);
            throw;
        }
        countersChanged = true;
        // The new database is closed now, its log written back into it: a
        // write of that the disk refused leaves it no database to put in
        // place. (The counters' log holds what their commit wrote.)
        writes.requireKept(f.fresh);
    } catch (const VbError& e) {
        const QString more = nothingRestored();
        // Rows the new database took go with it: nothing was restored.
        if (savedInPart(e)) throw writes.refusal(writes.refused(), more);
        // Only the refusal of the new database's own writes follows the
        // counters' commit.
        if (!more.isEmpty()) throw WriteRefused(e.number(), e.description() + more, e.source());
        writes.rethrow(e);
    } catch (...) {
        f.removeFresh();
        throw;
    }
    restoreStep("filled");
    const QString kept = unusedName(f.database, QStringLiteral(".damaged"));
    int why = 0;
    const OwnFileWrite planned = writeOwnFile(f.plan, QFileInfo(kept).fileName().toUtf8() + "\n", &why);
    if (planned != OwnFileWrite::Written) {
        const QString more = nothingRestored();
        if (planned == OwnFileWrite::Failed && !isNoRoom(why)) throw writes.refusal(why, more);
        const VbError e = planned == OwnFileWrite::Link
                              ? linkRefused(f.plan, RestoreWork)
                              : diskFullError(QFileInfo(f.plan).absolutePath(), QStringLiteral("nothing was restored"));
        throw VbError(e.number(), e.description() + more, e.source());
    }
    restoreStep("planned");
    const QString keptAt = completeRestore(f, kept);
    if (damagedKeptAs) *damagedKeptAs = keptAt;
    return n;
}

}  // namespace

namespace {

RestoreFiles restoreFilesIn(const SideData& side, const QString& folder) {
    const QString named = Paths::resolve(folder, side.database);
    const QString database = Paths::findFile(named);
    return RestoreFiles(database.isEmpty() ? named : database);
}

// Whether a restore of the side left anything: its plan, its new database
// as it was made or filled, or its lock (a window stopped while it restored
// left that in any case).
bool holdsRestore(const RestoreFiles& f) {
    if (standsAt(f.plan) || standsAt(f.fresh) || standsAt(f.fresh + QStringLiteral("-redo")) || standsAt(f.lock)) return true;
    const QStringList made = f.madeNames();
    return std::any_of(made.cbegin(), made.cend(), [](const QString& name) { return standsAt(name); });
}

// A sentence of an error's description, without the full stop it may end
// with, for a sentence that goes on after it.
QString withoutFullStop(QString text) {
    while (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

}  // namespace

bool restoreCutShort(const SideData& side, const QString& folder) { return holdsRestore(restoreFilesIn(side, folder)); }

bool restoreAwaitsCompletion(const SideData& side, const QString& folder) {
    const RestoreFiles f = restoreFilesIn(side, folder);
    // As settling it finds it: a plan, or the new database with no side's
    // database beside it.
    return standsAt(f.plan) || (standsAt(f.fresh) && !QFileInfo::exists(f.database));
}

QString settleInterruptedRestore(const SideData& side, const QString& folder) {
    const RestoreFiles f = restoreFilesIn(side, folder.isEmpty() ? Paths::programFolder() : folder);
    if (!holdsRestore(f)) return QString();
    const QString database = QDir::toNativeSeparators(f.database);
    const bool lockLeft = standsAt(f.lock);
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
                          .arg(database, withoutFullStop(e.description())),
                      e.source());
    }
    switch (done.outcome) {
    case Settled::Outcome::Completed:
        if (done.kept.isEmpty())
            return QStringLiteral("A restore of %1 was cut short when the program last ran; it is complete now: %1 "
                                  "holds the data of the backup.")
                .arg(database);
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
    if (lockLeft)
        return QStringLiteral("A window of the program was stopped while it restored %1; the lock file it left, %2, "
                              "was removed. The restore had either put the data of the backup in whole or changed "
                              "nothing: restore the backup again if its data are not there.")
            .arg(database, QDir::toNativeSeparators(f.lock));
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
    if (const QString what = notAFile(backupDatabase); !what.isEmpty())
        throw VbError(err::PathFileAccess, notAFileText(QStringLiteral("The Backup file"), backupDatabase, what) +
                                               QStringLiteral(" Nothing was restored."),
                      backupDatabase);
    const RestoreFiles f(program);
    // Every write of the restore the disk or device refuses fails it, also
    // one the engine passes over.
    const RunWrites writes(QStringLiteral("The restore of ") + native(f.database), f.database,
                           {f.database, Paths::inProgramFolder(CounterFile)});
    const RestoreLock lock(f);
    if (!lock.held()) restoringElsewhere(f);
    // What a restore cut short left is completed (or taken back) first.
    settleRestore(f);
    // The backup is outside input: read through a copy, never written.
    const db::OutsideCopy backup(backupDatabase);
    try {
        return restoreInto(side, program, backup, counterNotes, writes);
    } catch (const VbError& e) {
        // Only the side's own database is made anew; a damaged backup or
        // counter database is refused.
        if (!db::Connection::isDamaged(e) || !sameFile(e.source(), program)) throw;
    }
    return restoreOverDamaged(side, f, backup, damagedKeptAs, counterNotes, writes);
}

bool savedInPart(const VbError& e) { return dynamic_cast<const SavedInPart*>(&e) != nullptr; }

QString notAFile(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(Paths::resolvePath(path)).constData(), &st) != 0 || S_ISREG(st.st_mode)) return QString();
    if (S_ISDIR(st.st_mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(st.st_mode)) return QStringLiteral("a pipe");
    if (S_ISSOCK(st.st_mode)) return QStringLiteral("a socket");
    return QStringLiteral("a device");
}

QString notAFileText(const QString& what, const QString& path, const QString& found) {
    // Named as it stands, whatever the case of the name asked for.
    return QStringLiteral("%1 %2 is there, but it is %3, not a file.").arg(what, native(Paths::resolvePath(path)), found);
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
    for (const QString& file : {files.database, files.counters})
        if (const QString what = notAFile(file); !what.isEmpty())
            throw VbError(err::PathFileAccess,
                          notAFileText(QStringLiteral("The prior year's data file"), file, what) +
                              QStringLiteral(" Nothing was imported."),
                          file);
    // Every write of the import the disk or device refuses fails it, also
    // one the engine passes over.
    const RunWrites writes(QStringLiteral("The import into ") + native(program), program, {program, counters});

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

    bool committing = false;
    ws.BeginTrans();
    try {
        std::vector<qint64> expected;
        std::array<qint64, 2> n{};
        for (size_t i = 0; i < 2; ++i) expected.push_back(n[i] = ws.count(QStringLiteral("src"), side.tables[i]));
        replaceTables(ws, side, 2, QStringLiteral("src"), counterAlias, oneFile, expected, fixes);
        const QStringList notes = notesOfCounters(ws, fixes);
        writes.requireKept();
        committing = true;
        ws.CommitTrans();
        if (counterNotes) *counterNotes << notes;
        return n;
    } catch (const VbError& e) {
        rollBack(ws);
        if (committing)
            writes.rethrowCommit(e, [&] { return holdsSourceRows(ws, side, 2, QStringLiteral("src")); },
                                 QStringLiteral("%1 holds last year's names and addresses, but the record counters may "
                                                "not have been saved: import them again.")
                                     .arg(native(program)));
        writes.rethrow(e);
    } catch (...) {
        rollBack(ws);
        throw;
    }
}

}  // namespace tw::utilities
