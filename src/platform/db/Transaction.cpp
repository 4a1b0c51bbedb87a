/*
 * Opens a main database with others attached and runs transactions across them that can be
 * completed after a crash. The writer reports each changed table through touches; CommitTrans then
 * saves the attached tables' new rows and a fingerprint of the main file's changed tables to a
 * redo file, commits, and removes that file. Opening a Workspace first runs recoverInterrupted,
 * which uses a leftover redo file to bring the attached files level with the main one, or drops it
 * when the fingerprint does not match. The remaining methods look at, empty, fill and copy tables
 * named by alias and table.
 */
#include "Transaction.h"
#include "platform/core/ReplacingFile.h"
#include "platform/core/WorkingFiles.h"
#include "JetSql.h"
#include "platform/core/DiskFull.h"
#include "platform/core/FileMode.h"
#include "platform/core/Paths.h"
#include "platform/core/VbError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>
#include <sqlite3.h>

namespace tw::db {

namespace {

[[noreturn]] void missingFile(const QString& path) {
    throw VbError(err::FileNotFoundDb, QStringLiteral("Could not find file '%1'").arg(path), path);
}

// Commit and recovery both get the name here, from the resolved absolute path, so that the next
// opening looks where the interrupted one wrote.
QString redoPath(const QString& mainFile) {
    return QFileInfo(Paths::resolvePath(mainFile)).absoluteFilePath() + QStringLiteral("-redo");
}

// Every row of a table in row order, hashed with each value's kind.
QByteArray fingerprint(Connection& c, const QString& qualifiedTable) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    Statement st = c.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(qualifiedTable));
    while (st.step()) {
        for (int i = 0; i < st.columnCount(); ++i) {
            // The type is read before the value, since asking for the bytes may convert it. With
            // the type in the hash, the integer 12 goes in as "1:12" and the text "12" as "3:12",
            // so the two differ.
            const int type = sqlite3_column_type(st.raw(), i);
            h.addData(QByteArray::number(type) + ':');
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st.raw(), i));
            h.addData(QByteArray(bytes ? bytes : "", sqlite3_column_bytes(st.raw(), i)));
            // The separators after each value and each row keep neighbours apart: "ab", "c" hashes
            // differently from "a", "bc".
            h.addData(QByteArrayView("\x1f", 1));
        }
        h.addData(QByteArrayView("\x1e", 1));
    }
    return h.result().toHex();
}

// A value as the record keeps it: its kind and its text.
QJsonValue recordValue(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL: return QJsonValue();
    // Kept as text because a JSON number is read as a double, which cannot hold every integer
    // above 2^53: 9007199254740993 would come back as 9007199254740992.
    case SQLITE_INTEGER: return QJsonObject{{"i", QString::number(sqlite3_column_int64(st, i))}};
    // Seventeen significant digits are enough for a double to come back exactly.
    case SQLITE_FLOAT: return QJsonObject{{"f", QString::number(sqlite3_column_double(st, i), 'g', 17)}};
    case SQLITE_BLOB: {
        const auto* b = static_cast<const char*>(sqlite3_column_blob(st, i));
        return QJsonObject{{"b", QString::fromLatin1(QByteArray(b ? b : "", sqlite3_column_bytes(st, i)).toBase64())}};
    }
    default:
        return QJsonObject{{"t", QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)))}};
    }
}

// The counterpart of recordValue: the key tells which SQLite type to bind, so each value returns
// with the type it had. index1 counts from 1, as SQLite's parameters do.
void bindRecordValue(Statement& st, int index1, const QJsonValue& v) {
    const QJsonObject o = v.toObject();
    if (v.isNull()) sqlite3_bind_null(st.raw(), index1);
    else if (o.contains("i")) sqlite3_bind_int64(st.raw(), index1, o["i"].toString().toLongLong());
    else if (o.contains("f")) sqlite3_bind_double(st.raw(), index1, o["f"].toString().toDouble());
    else if (o.contains("b")) {
        const QByteArray b = QByteArray::fromBase64(o["b"].toString().toLatin1());
        // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because b is gone
        // before the statement runs.
        sqlite3_bind_blob(st.raw(), index1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    } else {
        const QByteArray t = o["t"].toString().toUtf8();
        sqlite3_bind_text(st.raw(), index1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
}

}  // namespace

Workspace::Workspace(const QString& mainFile, const std::vector<std::pair<QString, QString>>& attached)
    : conn_((recoverInterrupted(mainFile), Connection::open(mainFile))) {
    for (const auto& [path, alias] : attached) {
        const QString real = Paths::resolvePath(path);
        // Checked first because attaching a path with no file can create an empty database there
        // instead of failing.
        if (!QFileInfo(real).isFile()) missingFile(path);
        try {
            conn_->attach(alias, real);
        } catch (const VbError& e) {
            // A damaged file's error names the file itself.
            if (Connection::isDamaged(e)) throw;
            throw VbError(e.number(), e.description(), path);
        }
        // aliases_ and paths_ grow together, and pathOf relies on the same index in both. An alias
        // is added only once its file is attached, so the destructor detaches just those.
        aliases_ << alias;
        paths_ << QFileInfo(real).absoluteFilePath();
    }
}

// The rollback comes first because SQLite does not detach a database that an open transaction is
// using. Errors are swallowed, since one leaving a destructor would end the program.
Workspace::~Workspace() {
    if (inTransaction()) {
        try {
            Rollback();
        } catch (const VbError&) {
        }
    }
    for (const QString& a : aliases_) {
        try {
            conn_->exec(QStringLiteral("DETACH DATABASE %1").arg(quoteIdent(a)));
        } catch (const VbError&) {
        }
    }
}

void Workspace::BeginTrans() {
    if (inTransaction()) VbError::raise(3003, QStringLiteral("BeginTrans"));
    // Each file is locked when the transaction first reads or writes it; a
    // file another user is writing fails that statement, and the caller rolls
    // back what came before. Sources that are only read are never written.
    conn_->exec(QStringLiteral("BEGIN"));
}

// Must be told of each table a transaction changes, in the main file too: CommitTrans records
// nothing else, and deleteAll, appendRows and makeTableCopy do not call it themselves. A table is
// listed once, whatever the case of its name, and the order of first mention is the order in which
// the fingerprint is built.
void Workspace::touches(const QString& alias, const QString& table) {
    for (const auto& t : touched_)
        if (t.first == alias && t.second.compare(table, Qt::CaseInsensitive) == 0) return;
    touched_.emplace_back(alias, table);
}

// Gives an empty text for an alias that was not attached here, "main" among them.
QString Workspace::pathOf(const QString& alias) const {
    const int i = int(aliases_.indexOf(alias));
    return i < 0 ? QString() : paths_[i];
}

void Workspace::CommitTrans() {
    if (!inTransaction()) VbError::raise(3034, QStringLiteral("CommitTrans"));
    // A change to the main file alone needs no redo file, as SQLite commits a single file as a
    // whole.
    bool spansFiles = false;
    for (const auto& t : touched_) spansFiles = spansFiles || t.first != QStringLiteral("main");
    const QString redo = redoPath(conn_->path());
    if (spansFiles) {
        QJsonArray mainTables, others;
        QCryptographicHash h(QCryptographicHash::Sha256);
        for (const auto& [alias, table] : touched_) {
            if (alias == QStringLiteral("main")) {
                mainTables.append(table);
                // Read through the connection that made the changes, so it covers the rows as they
                // will be after the commit. The digests of the tables are hashed together in the
                // order of mainTables.
                h.addData(fingerprint(*conn_, qualified(alias, table)));
                continue;
            }
            // The whole table is recorded, not just the changed rows, so that recovery can replace
            // it without knowing what it held before.
            Statement st = conn_->prepare(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(qualified(alias, table)));
            QJsonArray columns, rows;
            for (int i = 0; i < st.columnCount(); ++i) columns.append(st.columnName(i));
            while (st.step()) {
                QJsonArray row;
                for (int i = 0; i < st.columnCount(); ++i) row.append(recordValue(st.raw(), i));
                rows.append(row);
            }
            others.append(QJsonObject{{"file", pathOf(alias)}, {"table", table}, {"columns", columns}, {"rows", rows}});
        }
        const QJsonObject record{{"main", mainTables}, {"fingerprint", QString::fromLatin1(h.result().toHex())},
                                 {"others", others}};
        int why = 0;
        // The record has to be on disk before COMMIT starts. The errors thrown below therefore
        // leave all files unchanged and the transaction still open for the caller to roll back.
        const OwnFileWrite written = writeOwnFile(redo, QJsonDocument(record).toJson(QJsonDocument::Compact), &why);
        if (written == OwnFileWrite::Link) throw linkRefused(redo, QStringLiteral("saving the change"));
        if (written != OwnFileWrite::Written) {
            if (isNoRoom(why)) throw diskFullError(QFileInfo(redo).absolutePath());
            // A disk or device that refused it: what refused it, in the words every writer uses.
            throw WriteRefused(err::PathFileAccess,
                               QStringLiteral("The file %1 could not be saved: ").arg(QDir::toNativeSeparators(redo)) +
                                   refusedWriteText(redo, why ? QString::fromLocal8Bit(std::strerror(why)) : QString(), false),
                               redo);
        }
        // Called between the writing of the redo file and the commit, when no file has taken the
        // change yet.
        if (onRedoWritten) onRedoWritten(redo);
    }
    // The engine commits the first file before the attached ones, which is
    // what the recovery relies on.
    try {
        conn_->exec(QStringLiteral("COMMIT"));
    } catch (...) {
        // A commit that reported failure must not be completed at the next opening, so its record
        // goes. touched_ is kept, as the transaction may still be open.
        if (spansFiles) QFile::remove(redo);
        throw;
    }
    touched_.clear();
    // Removed only after COMMIT has returned; until then a crash could leave an attached file
    // behind the main one.
    if (spansFiles) QFile::remove(redo);
}

void Workspace::recoverInterrupted(const QString& mainFile) {
    const QString redo = redoPath(mainFile);
    QFile f(redo);
    if (!f.exists()) return;
    QJsonObject record;
    // A file that cannot be read or parsed gives an empty record, which skips the completion below
    // and is then removed.
    if (f.open(QIODevice::ReadOnly)) record = QJsonDocument::fromJson(f.readAll()).object();
    f.close();
    auto c = Connection::open(mainFile);
    QCryptographicHash h(QCryptographicHash::Sha256);
    // The tables are taken in the recorded order, as another order would give another hash. Their
    // names are not hashed, so a bare name here and a qualified one in CommitTrans give the same
    // result.
    for (const QJsonValue& t : record["main"].toArray()) h.addData(fingerprint(*c, quoteIdent(t.toString())));
    // The first file holds what the transaction made of it: complete the others.
    if (!record.isEmpty() && QString::fromLatin1(h.result().toHex()) == record["fingerprint"].toString()) {
        // Each file is attached once, however many of its tables are recorded, and its place in
        // the list makes its alias: two tables of the first file both go to redo0.
        QStringList files;
        for (const QJsonValue& o : record["others"].toArray())
            if (!files.contains(o["file"].toString())) files << o["file"].toString();
        for (int i = 0; i < files.size(); ++i) c->attach(QStringLiteral("redo%1").arg(i), files[i]);
        c->exec(QStringLiteral("BEGIN"));
        try {
            for (const QJsonValue& o : record["others"].toArray()) {
                const QString target = quoteIdent(QStringLiteral("redo%1").arg(files.indexOf(o["file"].toString()))) + '.' +
                                       quoteIdent(o["table"].toString());
                // Emptying and refilling gives the same rows whether or not the attached file had
                // taken its commit, and can be repeated if the recovery itself is cut short.
                c->exec(QStringLiteral("DELETE FROM %1").arg(target));
                QStringList names, marks;
                for (const QJsonValue& n : o["columns"].toArray()) {
                    names << quoteIdent(n.toString());
                    marks << QStringLiteral("?");
                }
                Statement ins = c->prepare(
                    QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(target, names.join(", "), marks.join(", ")));
                for (const QJsonValue& row : o["rows"].toArray()) {
                    // SQLite refuses new bindings on a statement that has been stepped and not
                    // reset. For the first row this does nothing.
                    ins.reset();
                    const QJsonArray r = row.toArray();
                    for (int i = 0; i < r.size(); ++i) bindRecordValue(ins, i + 1, r[i]);
                    ins.step();
                }
            }
            c->exec(QStringLiteral("COMMIT"));
        } catch (...) {
            // An error from the rollback is dropped so that the one that caused it reaches the
            // caller.
            try { c->exec(QStringLiteral("ROLLBACK")); } catch (const VbError&) {}
            throw;
        }
    }
    c.reset();
    // Reached when the others were completed and when the record was not used. An error above
    // skips it, so the file stays for another try at the next opening.
    QFile::remove(redo);
}

void Workspace::Rollback() {
    // Cleared even when no transaction is open, so that tables reported earlier do not get into
    // the next commit's record.
    touched_.clear();
    if (!inTransaction()) return;
    conn_->exec(QStringLiteral("ROLLBACK"));
    // Tables made within the transaction, as by makeTableCopy, are gone again, so what was
    // remembered of the schema may be wrong.
    conn_->invalidateSchemaCache();
}

bool Workspace::inTransaction() const { return conn_->inTransaction(); }

QString Workspace::qualified(const QString& alias, const QString& table) const {
    return quoteIdent(alias) + '.' + quoteIdent(table);
}

bool Workspace::tableExists(const QString& alias, const QString& table) { return conn_->tableExists(table, alias); }

std::vector<ColumnInfo> Workspace::columns(const QString& alias, const QString& table) {
    return conn_->columns(table, alias);
}

qint64 Workspace::count(const QString& alias, const QString& table) {
    // Asked first so that a missing table raises NoSuchTable with its name, not whatever the
    // failed SELECT would raise.
    if (!tableExists(alias, table)) throw VbError(err::NoSuchTable, VbError::describe(err::NoSuchTable) + ": " + table);
    Statement st = conn_->prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(qualified(alias, table)));
    return st.step() ? st.int64(0) : 0;
}

// An empty result means no problem was found: SQLite answers a clean check with the one row "ok",
// which is left out. A database error during the check is returned as text too, so the caller has
// one result to look at.
QString Workspace::integrityProblem(const QString& alias) {
    try {
        Statement st = conn_->prepare(QStringLiteral("PRAGMA %1.quick_check").arg(quoteIdent(alias)));
        QStringList found;
        while (st.step()) {
            const QString line = st.value(0, ColumnKind::Text).toString();
            if (line.compare(QStringLiteral("ok"), Qt::CaseInsensitive) != 0) found << line;
        }
        return found.join(QStringLiteral("; "));
    } catch (const VbError& e) {
        return e.description() + (e.source().isEmpty() ? QString() : QStringLiteral(" (") + e.source() + ')');
    }
}

void Workspace::deleteAll(const QString& alias, const QString& table) {
    if (!tableExists(alias, table)) throw VbError(err::NoSuchTable, VbError::describe(err::NoSuchTable) + ": " + table);
    conn_->exec(QStringLiteral("DELETE FROM %1").arg(qualified(alias, table)));
}

// Columns are paired by name, whatever their case or order: A, B going into b, a, C fills a and b,
// and C gets its default. A source column without a partner raises an error before any row is
// written.
qint64 Workspace::appendRows(const QString& fromAlias, const QString& fromTable, const QString& toAlias,
                             const QString& toTable) {
    const auto source = columns(fromAlias, fromTable);
    if (source.empty()) throw VbError(err::NoSuchTable, VbError::describe(err::NoSuchTable) + ": " + fromTable);
    const auto target = columns(toAlias, toTable);
    if (target.empty()) throw VbError(err::NoSuchTable, VbError::describe(err::NoSuchTable) + ": " + toTable);
    QStringList from, to;
    for (const ColumnInfo& s : source) {
        const ColumnInfo* match = nullptr;
        for (const ColumnInfo& t : target)
            if (t.name.compare(s.name, Qt::CaseInsensitive) == 0) match = &t;
        if (!match)
            throw VbError(err::ItemNotFound,
                          QStringLiteral("The column %1 of %2 has no place in %3").arg(s.name, fromTable, toTable));
        from << quoteIdent(s.name);
        to << quoteIdent(match->name);
    }
    conn_->exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                    .arg(qualified(toAlias, toTable), to.join(", "), from.join(", "), qualified(fromAlias, fromTable)));
    // Counts the rows of the latest INSERT, so no other write may come between.
    return conn_->changes();
}

// Copies names, declared types and rows only; keys, indexes, defaults and NOT NULL do not come
// along. The target must not exist yet.
qint64 Workspace::makeTableCopy(const QString& fromAlias, const QString& fromTable, const QString& toAlias,
                                const QString& toTable) {
    const auto source = columns(fromAlias, fromTable);
    if (source.empty()) throw VbError(err::NoSuchTable, VbError::describe(err::NoSuchTable) + ": " + fromTable);
    if (tableExists(toAlias, toTable))
        throw VbError(err::TableExists, QStringLiteral("The table '%1' already exists").arg(toTable));
    QStringList defs, names;
    for (const ColumnInfo& c : source) {
        names << quoteIdent(c.name);
        // A text column Name declared TEXT becomes Name TEXT COLLATE NOCASE, so comparisons in the
        // copy ignore the case of ASCII letters. A column without a declared type gets just its
        // name.
        defs << quoteIdent(c.name) + (c.declType.isEmpty() ? QString() : ' ' + c.declType) +
                    (c.kind == ColumnKind::Text ? QStringLiteral(" COLLATE NOCASE") : QString());
    }
    conn_->exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(qualified(toAlias, toTable), defs.join(", ")));
    // The new table must be visible to later calls of tableExists and columns, which may answer
    // from the remembered schema.
    conn_->invalidateSchemaCache();
    conn_->exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                    .arg(qualified(toAlias, toTable), names.join(", "), qualified(fromAlias, fromTable)));
    return conn_->changes();
}

}  // namespace tw::db
