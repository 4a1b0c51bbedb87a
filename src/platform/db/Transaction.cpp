#include "Transaction.h"
#include "JetSql.h"
#include "platform/core/Paths.h"
#include "platform/core/VbError.h"

#include <QFileInfo>

namespace tw::db {

namespace {

[[noreturn]] void missingFile(const QString& path) {
    throw VbError(err::FileNotFoundDb, QStringLiteral("Could not find file '%1'").arg(path), path);
}

}  // namespace

Workspace::Workspace(const QString& mainFile, const std::vector<std::pair<QString, QString>>& attached)
    : conn_(Connection::open(mainFile)) {
    for (const auto& [path, alias] : attached) {
        const QString real = Paths::resolvePath(path);
        if (!QFileInfo(real).isFile()) missingFile(path);
        Statement st = conn_->prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(quoteIdent(alias)));
        st.bind(1, Value(real), ColumnKind::Text);
        try {
            st.step();
        } catch (const VbError& e) {
            throw VbError(e.number(), e.description(), path);
        }
        aliases_ << alias;
    }
}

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

void Workspace::CommitTrans() {
    if (!inTransaction()) VbError::raise(3034, QStringLiteral("CommitTrans"));
    conn_->exec(QStringLiteral("COMMIT"));
}

void Workspace::Rollback() {
    if (!inTransaction()) return;
    conn_->exec(QStringLiteral("ROLLBACK"));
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
    if (!tableExists(alias, table)) throw VbError(err::NoSuchTable, VbError::describe(err::NoSuchTable) + ": " + table);
    Statement st = conn_->prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(qualified(alias, table)));
    return st.step() ? st.int64(0) : 0;
}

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
    return conn_->changes();
}

qint64 Workspace::makeTableCopy(const QString& fromAlias, const QString& fromTable, const QString& toAlias,
                                const QString& toTable) {
    const auto source = columns(fromAlias, fromTable);
    if (source.empty()) throw VbError(err::NoSuchTable, VbError::describe(err::NoSuchTable) + ": " + fromTable);
    if (tableExists(toAlias, toTable))
        throw VbError(err::TableExists, QStringLiteral("The table '%1' already exists").arg(toTable));
    QStringList defs, names;
    for (const ColumnInfo& c : source) {
        names << quoteIdent(c.name);
        defs << quoteIdent(c.name) + (c.declType.isEmpty() ? QString() : ' ' + c.declType) +
                    (c.kind == ColumnKind::Text ? QStringLiteral(" COLLATE NOCASE") : QString());
    }
    conn_->exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(qualified(toAlias, toTable), defs.join(", ")));
    conn_->invalidateSchemaCache();
    conn_->exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                    .arg(qualified(toAlias, toTable), names.join(", "), qualified(fromAlias, fromTable)));
    return conn_->changes();
}

}  // namespace tw::db
