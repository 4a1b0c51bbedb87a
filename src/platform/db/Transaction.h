#pragma once
// A workspace of several database files opened together: one connection of
// its own on a first file, with the others attached under names the caller
// gives. A transaction begun on the workspace covers every file in it, so a
// change that replaces tables in several files is stored whole or not at all
// (each file's part is atomic; the files commit one after another at the
// end). Tables are named "alias.table"; the first file is "main".
//
// The workspace also offers what whole-table work needs: row counts in 64
// bits, a table's columns, a file's integrity check, emptying a table, and
// copies between tables that match columns by name.
#include "Connection.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace tw::db {

class Workspace {
public:
    // Opens `mainFile` (error 3024 when missing) and attaches each further
    // file under its alias (error 3024 when one is missing). Paths are bound,
    // never pasted into SQL.
    explicit Workspace(const QString& mainFile, const std::vector<std::pair<QString, QString>>& attached = {});
    // Rolls back what was not committed and lets the files go.
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // Starts a transaction over all files; it sees each file as it was at
    // its first read in the transaction.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    bool inTransaction() const;

    bool tableExists(const QString& alias, const QString& table);
    std::vector<ColumnInfo> columns(const QString& alias, const QString& table);
    qint64 count(const QString& alias, const QString& table);
    // "" when the file reads as sound; otherwise what the check found.
    QString integrityProblem(const QString& alias);

    void deleteAll(const QString& alias, const QString& table);
    // Appends every row of one table to another, the columns matched by name
    // (every source column must exist in the target: error 3265 otherwise,
    // before anything is written). Returns the rows appended.
    qint64 appendRows(const QString& fromAlias, const QString& fromTable, const QString& toAlias, const QString& toTable);
    // Makes a new table holding every column (names and kinds) and every row
    // of a source table. Returns the rows copied.
    qint64 makeTableCopy(const QString& fromAlias, const QString& fromTable, const QString& toAlias, const QString& toTable);

    Connection& connection() { return *conn_; }

private:
    QString qualified(const QString& alias, const QString& table) const;
    std::shared_ptr<Connection> conn_;
    QStringList aliases_;
};

}  // namespace tw::db
