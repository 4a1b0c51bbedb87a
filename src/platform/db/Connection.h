#pragma once
// One open database file: an SQLite connection with the program's rules set
// (foreign keys enforced, write-ahead log so readers never block, a short
// wait on a lock held by another user before it is reported), the column
// kinds of its tables, and the translation of engine errors into the database
// error numbers the screens handle.
//
// A file the program cannot write (a read-only file, or a file in a folder
// without write access such as a backup on read-only media) is opened read
// only: its rows can be read, and any change raises error 3027 naming the
// file. Its journal mode is left as it is.
#include "platform/core/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tw::db {

// How a column stores and returns its values.
enum class ColumnKind { Text, Long, Double, Money, Bool, Date, Other };
ColumnKind kindFromDeclType(const QString& decl);

struct ColumnInfo {
    QString name;
    QString declType;
    ColumnKind kind = ColumnKind::Other;
    Value defaultValue;  // the schema default, already of the column's kind
    bool primaryKey = false;
    bool notNull = false;
};

// A prepared statement; finalised when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* st, QString sql) : db_(db), st_(st), sql_(std::move(sql)) {}
    Statement(Statement&& o) noexcept : db_(o.db_), st_(o.st_), sql_(std::move(o.sql_)) { o.st_ = nullptr; }
    Statement(const Statement&) = delete;
    ~Statement();

    // Binds a value stored into a column of the given kind (Other: by its own kind).
    void bind(int index1, const Value& v, ColumnKind kind = ColumnKind::Other);
    // Steps; true while there is a row. Errors raise the database error.
    bool step();
    // Ends a read and clears the bindings. The result code sqlite3_reset
    // gives repeats the error of the last step, which step() has raised.
    void reset();
    int columnCount() const;
    QString columnName(int i) const;
    QString columnDeclType(int i) const;
    // Reads column i as a value of `kind`. A money column holding text (only
    // possible in a file written elsewhere) raises error 13, an amount past
    // the money range error 6; the caller names the row.
    Value value(int i, ColumnKind kind) const;
    qint64 int64(int i) const;
    sqlite3_stmt* raw() const { return st_; }

private:
    sqlite3* db_;
    sqlite3_stmt* st_;
    QString sql_;
};

class Connection {
public:
    // Opens an existing file (error 3024 when it does not exist), or creates it.
    static std::shared_ptr<Connection> open(const QString& path, bool create = false);
    // The connection that all screens of this process share for a file, so
    // that one screen's open record set never blocks another screen's save.
    static std::shared_ptr<Connection> shared(const QString& path);
    // Forgets the shared connections (closed when their last user lets go).
    static void releaseShared();

    // How long a read or write waits for a lock another user holds before the
    // lock error is reported; for the connections opened from then on.
    static void setLockWait(int milliseconds);
    static int lockWait();

    // Whether the program may write the file and create files beside it (the
    // engine keeps its log and lock files in the file's folder).
    static bool canWrite(const QString& file);
    // The name under which the engine opens or attaches a file read only;
    // `immutable` also tells it that no one changes the file, for a file in
    // write-ahead log mode in a folder where its lock files cannot be made.
    static QByteArray readOnlyName(const QString& file, bool immutable);

    ~Connection();

    const QString& path() const { return path_; }
    // Whether the file was opened read only because it cannot be written.
    bool readOnly() const { return readOnly_; }
    sqlite3* raw() const { return db_; }

    Statement prepare(const QString& sql);
    // A statement kept prepared for reuse, reset and with its bindings
    // cleared. The caller resets it again when done reading rows, so that no
    // read stays open.
    Statement& cached(const QString& sql);
    void exec(const QString& sql);
    qint64 lastInsertRowid() const;
    int changes() const;
    bool inTransaction() const;

    // Columns of a table (schema "main" or an attached alias); empty when the
    // table does not exist.
    std::vector<ColumnInfo> columns(const QString& table, const QString& schema = QStringLiteral("main"));
    bool tableExists(const QString& table, const QString& schema = QStringLiteral("main"));
    QStringList tableNames();
    void invalidateSchemaCache() { cache_.clear(); }

    // Raises the database error for an SQLite result code. `context` tells
    // whether a lock conflict is a row (Edit, Update) or a table conflict.
    enum class LockContext { Row, Table };
    [[noreturn]] void raise(int rc, LockContext ctx = LockContext::Row) const;

private:
    Connection() = default;
    void openHandle(const QByteArray& name, int flags);
    void setUp();
    sqlite3* db_ = nullptr;
    QString path_;
    bool readOnly_ = false;
    struct CacheEntry { QString key; std::vector<ColumnInfo> cols; };
    std::vector<CacheEntry> cache_;
    QHash<QString, Statement*> statements_;
};

}  // namespace tw::db
