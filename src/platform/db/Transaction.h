#pragma once
// A workspace of several database files opened together: one connection of
// its own on a first file, with the others attached under names the caller
// gives. A transaction begun on the workspace covers every file in it, so a
// change that replaces tables in several files is stored whole or not at all.
// Tables are named "alias.table"; the first file is "main".
//
// The files commit one after another, the first file first. So that a crash
// between two files' commits cannot leave one file changed and the other
// not, a transaction that changes tables in more than one file (each named
// with touches()) writes a redo record beside the first file before it
// commits: the new rows of the other files' tables and a fingerprint of the
// first file's. recoverInterrupted() (run when a workspace opens a file, and
// at start-up) finds such a record: when the first file holds what the
// transaction made of it, the other files' tables are set to their recorded
// rows; otherwise nothing was committed and the record is dropped.
//
// The workspace also offers what whole-table work needs: row counts in 64
// bits, a table's columns, a file's integrity check, emptying a table, and
// copies between tables that match columns by name.
#include "Connection.h"

#include <QString>
#include <functional>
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

    // Names a table the transaction changes (see above).
    void touches(const QString& alias, const QString& table);

    // Completes or drops what a crash left of a transaction over several
    // files whose first file is `mainFile`.
    static void recoverInterrupted(const QString& mainFile);
    // Tests watch the redo record here: called with its path once written.
    static inline std::function<void(const QString&)> onRedoWritten;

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
    QString pathOf(const QString& alias) const;
    std::shared_ptr<Connection> conn_;
    QStringList aliases_;
    QStringList paths_;  // of the attached files, as aliases_
    std::vector<std::pair<QString, QString>> touched_;
};

}  // namespace tw::db
