#pragma once
// The database layer the screens use: an engine with one workspace that opens
// database files, record sets over a table or a query with the desktop
// database's navigation and editing, and statements executed on a file.
//
// Record sets hold their rows in memory from the moment they are opened (or
// refreshed); Edit re-reads the current row from the file first, so it always
// starts from what is stored, and a row another user changed meanwhile is
// shown again as it now stands (onReposition). Rows added through the set are
// appended at its end until it is opened again, so MoveLast after saving a
// new row shows it.
//
// Locks: a record set opened through Database::OpenRecordset locks the row it
// edits from Edit to Update (another user's Edit waits for it, then meets 3260);
// record sets of the screens' data sources lock only while a row is written.
// A lock another user holds is waited for a moment (Connection::lockWait)
// before error 3260 is raised.
//
// A row is found again (Edit, Update, Delete) by its table's key, which no
// restore, import or other user's deletion and addition gives to another
// row; by its row id only in a table without a key. Update and Delete of a
// row another user deleted meanwhile raise 3167 and change nothing. Update
// writes only a row that still holds what Edit read, and Delete only a row
// that still holds what the set shows: a row another user changed
// meanwhile, or deleted and gave its key to another row (the amount tables'
// keys are given again), raises 3197 and changes nothing; Delete then shows
// the row as it now stands. A row the set's own query no longer selects
// (a key given again to another employee's or payee's row) is no row of the
// set: Edit, Update and Delete refuse it as deleted (3167). A failed Update keeps the pending row and
// releases its lock. Nothing is written into a file that was replaced since
// the set's connection opened it (error 3045).
#include "Connection.h"
#include "Criteria.h"
#include "RowStore.h"
#include "platform/core/Value.h"

#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tw::db {

class Recordset;

enum class EditMode { None = 0, Edit = 1, Add = 2 };
enum class LockMode { Pessimistic, Optimistic };
// Whole: the rows are read when the set opens and can be walked both ways,
// found and edited. ForwardOnly: a read-only set that holds only its current
// row and steps the query on each MoveNext, for runs that read every row once
// (MoveFirst works before the first MoveNext; moving back, MoveLast, finds,
// bookmarks and RecordCount raise error 3251).
enum class ReadMode { Whole, ForwardOnly };

class Recordset {
public:
    // Opens the rows of a table name or a SELECT statement on `conn`.
    Recordset(std::shared_ptr<Connection> conn, const QString& source, const std::vector<Value>& params = {},
              LockMode lock = LockMode::Optimistic, ReadMode read = ReadMode::Whole);
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Navigation. Moving past the last row sets EOF; MoveFirst and MoveLast on
    // an empty set raise error 3021.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool Eof() const;   // past the last row (or no row)
    bool Bof() const;   // before the first row (or no row)
    int RecordCount() const;
    int AbsolutePosition() const;  // 0-based, -1 when no current row

    // Finding: the criteria are tested against the rows in memory; "?" takes
    // the next parameter. NoMatch tells whether the last find found nothing
    // (the current row then stays where it was).
    bool FindFirst(const QString& criteria, const std::vector<Value>& params = {});
    bool NoMatch() const { return noMatch_; }

    using BookmarkType = qint64;
    BookmarkType Bookmark() const;     // error 3021 without a current row
    void setBookmark(BookmarkType b);  // error 3159 when the bookmark is not of this set

    // Editing.
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    EditMode editMode() const { return mode_; }

    // Columns. Names compare without regard to case.
    int fieldCount() const { return int(cols_.size()); }
    int fieldIndex(const QString& name) const;  // -1 when unknown
    QString fieldName(int i) const { return cols_[size_t(i)].name; }
    ColumnKind fieldKind(int i) const { return cols_[size_t(i)].kind; }
    // Current row (or pending row while editing); error 3265 when unknown.
    Value value(const QString& name) const;
    Value value(int index) const;
    // The same value as the set holds it, without a copy: valid until the set
    // moves, is edited or closes. For runs that read every cell of many rows.
    const Value& valueRef(int index) const;
    // The text of a text column of the current row of a forward-only set,
    // read straight from the row (empty for a column without a value); the
    // same text valueRef(index).toString() gives, without keeping the cell.
    QString textAt(int index) const;
    // The same text put into `out`, whose buffer it reuses where it can: a
    // run that reads a text of every row into one field builds no new text
    // for each row.
    void textAt(int index, QString& out) const;
    // The amount of a money column of the current row of a forward-only set,
    // read straight from the row; false for a column without a value. A cell
    // that is no amount raises the error valueRef raises.
    bool moneyAt(int index, tw::Currency& out) const;
    // The whole number of a column of `kind` (Long or Bool) of the current
    // row of a forward-only set, read straight from the row: true with `out`
    // set for a cell that holds one; false for any other cell, which is read
    // with valueRef.
    bool integerAt(int index, ColumnKind kind, qint64& out) const;
    // The whole number of a Long column, and the Yes/No of a Bool column, of
    // the current row, as valueRef gives them (toLong, toBool), read in place
    // where the cell holds a whole number.
    qint64 longAt(int index) const;
    bool flagAt(int index) const;
    void setValue(const QString& name, const Value& v);
    void setValue(int index, const Value& v);

    // Rows by their place among the rows not deleted, for grids that show the
    // whole set; generation() changes whenever rows are added or deleted.
    Value cellAt(int visibleRow, int col) const;
    BookmarkType bookmarkOfVisible(int visibleRow) const;
    int generation() const { return generation_; }

    // Re-reads the rows, positioned on the first.
    void Requery();
    // Re-reads the rows with other parameters, positioned on the first: the
    // same query, kept prepared, for a run that reads it once per payer or
    // employer (a set over another file's tables attaches it again).
    void Requery(const std::vector<Value>& params);
    void Close();
    bool isOpen() const { return open_; }

    const QString& source() const { return source_; }
    const QString& baseTable() const { return base_; }
    Connection& connection() const { return *conn_; }

    // Called after every change of the current row (an Edit that finds it
    // changed by another user included), and before a pending row is stored
    // (to collect the bound controls' values).
    std::function<void()> onReposition;
    std::function<void()> onBeforeUpdate;

private:
    // Rows keep their values in one flat array, row after row.
    struct Row {
        qint64 rowid = 0;
        bool deleted = false;
    };
    // A stored value that cannot be read as its column's kind (text in a
    // money column, an amount past the money range): it reads as no value in
    // memory, and reading it through the set raises its error naming the row.
    struct BadCell {
        int number = 0;
        QString stored;
    };
    static Value readCell(const Statement& st, int i, ColumnKind kind, std::optional<BadCell>& bad);
    [[noreturn]] void raiseBadCell(int row, int col, const BadCell& bad) const;
    mutable QHash<qint64, BadCell> badCells_;
    // The cells of a row: a forward-only set's one row, or a scrolling set's
    // row unpacked from the store into the one row kept at hand (valid until
    // another row is asked for). One cell of any row is `cellOf`.
    const Value* cells(int row) const;
    Value cellOf(int row, int col) const;
    void storeRow(int row, const std::vector<Value>& vals);
    static QByteArray changedKey(const std::vector<int>& idx);
    // INSERT statements by the set of columns given, kept prepared.
    struct PreparedInsert {
        QString sql;
        Statement* statement = nullptr;
    };
    // Node-based, so that the entry of the last insert stays where it is.
    std::map<QByteArray, PreparedInsert> insertSql_;
    std::vector<int> lastInsertColumns_;
    PreparedInsert* lastInsert_ = nullptr;
    std::vector<int> changedColumns_;
    void load();
    void findKeyColumns();
    void bindParams(Statement& st) const;
    void readRows(Statement& st);
    void openedAtFirst();
    // Detaches the files this set attached (none for most sets).
    void detachFiles();
    void requireCurrent() const;
    const Value* currentValues() const;
    void reposition();
    void moveToEnd(int start, int step);
    // How a row is found in its table: by the values of the table's key
    // columns, or by its row id where the table has no key (or the set
    // holds no value of it for the row).
    struct RowRef {
        bool byKey = false;
        std::vector<Value> key;
        qint64 rowid = 0;
    };
    RowRef refOf(int row) const;
    // The condition that finds the row `ref` (its row id under `rowidColumn`
    // in a table without a key).
    QString whereOf(const RowRef& ref, const QString& rowidColumn = QStringLiteral("rowid")) const;
    void bindRef(Statement& st, int first, const RowRef& ref) const;
    std::optional<std::vector<Value>> readRow(const RowRef& ref, QHash<int, BadCell>* bad = nullptr);
    bool stillInSet(const RowRef& ref);
    // The values as the set keeps them, to compare a row read again with.
    std::vector<Value> asKept(const std::vector<Value>& vals) const;
    // Opens the transaction a write of one row takes when none is open;
    // true when it did. `rollBack` ends it without writing.
    bool beginRowWrite();
    void rollBack(bool own);
    void releaseLock();
    bool find(const QString& criteria, const std::vector<Value>& params);
    void attachFiles(const QStringList& files);

    struct Col {
        QString name;
        ColumnKind kind;
        Value defaultValue;
    };

    std::shared_ptr<Connection> conn_;
    QString source_;
    std::vector<Value> params_;
    QString selectSql_;
    QString base_;
    QString baseSchema_ = QStringLiteral("main");
    QString schemaPrefix_;
    int attached_ = 0;  // the files attached under schemaPrefix_
    // The statement the rows were read with (with or without row ids).
    QString readSql_;
    bool readWithRowid_ = false;
    QString qualifiedBase_;  // the base table as SQL names it
    bool editable_ = false;
    // The base table's key columns among the set's columns (none: rows are
    // found by row id), and whether that key is the row id itself.
    std::vector<int> keyCols_;
    bool keyIsRowid_ = false;
    // The row Edit read, and how it was found: Update writes it only while
    // it still holds those values.
    RowRef editRef_;
    std::vector<Value> editedFrom_;
    LockMode lock_;
    std::vector<Col> cols_;
    // A forward-only set's open query and where its columns start.
    bool forwardOnly_ = false;
    std::unique_ptr<Statement> cursor_;
    int cursorFirst_ = 0;
    bool cursorRowid_ = false;
    bool cursorEnd_ = false;
    bool cursorMoved_ = false;
    bool stepCursor();
    void requireScrolling() const;
    // Column indexes by name: the names as asked (filled on first use) and
    // the names case folded, so a name is compared once per set.
    mutable QHash<QString, int> indexAsAsked_;
    QHash<QString, int> indexByLowerName_;
    std::vector<Row> rows_;
    // A scrolling set's rows, packed; `cells_` holds row `cellsRow_` of them
    // unpacked (a forward-only set: its current row, read from the cursor).
    RowStore store_;
    mutable std::vector<Value> cells_;
    mutable int cellsRow_ = -1;
    // A forward-only set reads the cells of its current row when they are
    // asked for: a run that reads a few columns of a wide table does not
    // convert the others. The cells not read yet of the current row.
    mutable std::vector<char> unread_;
    void readUnread(size_t col) const;
    // Whether cell `index` of the row the cursor stands on is still unread,
    // and is read from the cursor as it stands (the unread cells go at the
    // set's end, a requery and a close).
    bool unreadCell(int index, ColumnKind kind) const {
        return forwardOnly_ && index >= 0 && size_t(index) < unread_.size() && unread_[size_t(index)] &&
               cols_[size_t(index)].kind == kind && cursor_;
    }
    void readAllUnread() const;
    int pos_ = -1;         // index into rows_; -1 before the first, rows_.size() past the last
    bool bof_ = true, eof_ = true;
    bool noMatch_ = false;
    bool open_ = false;
    EditMode mode_ = EditMode::None;
    std::vector<Value> buffer_;
    std::vector<bool> changed_;
    bool holdsLock_ = false;
    int generation_ = 0;
    mutable std::vector<int> visible_;
    mutable int visibleGeneration_ = -1;
    const std::vector<int>& visibleRows() const;
};

// An open database file.
class Database {
public:
    explicit Database(std::shared_ptr<Connection> conn) : conn_(std::move(conn)) {}
    ~Database();

    QString Name() const { return conn_->path(); }
    // A table name (opened for edits) or a SELECT statement.
    std::unique_ptr<Recordset> OpenRecordset(const QString& source, const std::vector<Value>& params = {});
    // A read-only set that holds one row at a time (see ReadMode::ForwardOnly).
    std::unique_ptr<Recordset> OpenForwardOnly(const QString& source, const std::vector<Value>& params = {});
    // Runs a statement; returns the number of rows it changed. SELECT ... INTO
    // makes a table with the source's column kinds; INSERT INTO t SELECT * ...
    // matches the columns by name; tables of another file are named with
    // IN '<file>' or IN ? (the path bound as a parameter).
    int Execute(const QString& sql, const std::vector<Value>& params = {});
    bool TableExists(const QString& name) { return conn_->tableExists(name); }
    Connection& connection() { return *conn_; }
    std::shared_ptr<Connection> sharedConnection() { return conn_; }

private:
    std::shared_ptr<Connection> conn_;
};

// A query a run reads once for each of many keys (the payees of each payer):
// the set is opened at its first use and read again with each later key's
// parameters (Recordset::Requery), so that its statement is translated and
// prepared once per run rather than once per key. A source other than the
// last one opens a set of its own.
class KeptQuery {
public:
    explicit KeptQuery(ReadMode read) : read_(read) {}
    Recordset& open(Database& db, const QString& source, const std::vector<Value>& params);

private:
    ReadMode read_;
    std::unique_ptr<Recordset> set_;
};

// The engine and its first workspace.
class DBEngine {
public:
    // Opens an existing database file, shared (exclusive is refused: the
    // program never needs it).
    static std::unique_ptr<Database> OpenDatabase(const QString& path, bool exclusive = false, bool readOnly = false);
    // For a run that reads the file and publishes what it makes only at its
    // end: the check of the file runs beside it (Connection::openCheckingBeside),
    // and the run asks for its outcome (connection().requireSound()) before it
    // publishes anything.
    static std::unique_ptr<Database> OpenCheckingBeside(const QString& path);
    // Creates a new, empty database file; error 3204 when it exists.
    static std::unique_ptr<Database> CreateDatabase(const QString& path);
    // Releases read locks. Reads hold no locks past a statement here, so
    // there is nothing to free; kept so callers read as they were designed.
    static void Idle(int freeLocks = 1);
};

// Creates a database file from a schema text (SQL statements separated by
// ";"), only when the file does not exist. Returns true when it was created.
bool createDatabaseFromSchema(const QString& path, const QString& schemaSql);

}  // namespace tw::db
