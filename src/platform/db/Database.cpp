/*
 * Opens record sets on a SQLite connection and runs action statements written in Jet SQL. A set's
 * source is either a plain table name or a statement that translateJetSql rewrites, with the other
 * files it names attached until the set is closed or read again. A scrolling set reads its rows
 * into store_ when it loads, while a forward-only set keeps one statement open and fetches cells
 * when they are asked for. Edit or AddNew fills buffer_, setValue changes it, and Update writes
 * it, after checking for an existing row that it still stands as it was read. Deleted rows are
 * marked and keep their index, and a new generation_ tells visibleRows to count again.
 */
#include "Database.h"
#include "JetSql.h"
#include "platform/core/DiskFull.h"
#include "platform/core/Paths.h"
#include "platform/core/ReplacingFile.h"
#include "platform/core/VbError.h"
#include "platform/core/WorkingFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>
#include <atomic>
#include <cstring>

namespace tw::db {

namespace {

// Each translated source and each Execute takes its own number, so files attached on one shared
// connection never meet under one alias: the first source gets jx1_0, jx1_1, the next jx2_0.
std::atomic<int> aliasCounter{0};
// Shared by all sets, so a generation number given to one set is not given to another.
std::atomic<int> generationCounter{0};
int nextGeneration() { return ++generationCounter; }
QString newAliasPrefix() { return QStringLiteral("jx%1_").arg(++aliasCounter); }

// Decides whether a source is read directly or goes through the translator. "[Pay Rates]" counts
// as a table name; "[A].[B]" does not, because it holds two opening brackets; "SELECT x" fails the
// pattern at its space.
bool isPlainTableName(const QString& s) {
    const QString t = s.trimmed();
    if (t.startsWith('[') && t.endsWith(']') && t.count('[') == 1) return true;
    static const QRegularExpression rx(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return rx.match(t).hasMatch();
}
QString stripBrackets(const QString& s) {
    QString t = s.trimmed();
    if (t.startsWith('[') && t.endsWith(']')) t = t.mid(1, t.size() - 2);
    return t;
}

void detach(Connection& c, int count, const QString& prefix);

// Attaches one file as `alias`; a file the program cannot write (a backup on
// read-only media) is attached read only.
void attachOne(Connection& c, const QString& path, const QString& alias) {
    // Serves both the ATTACH, which binds a file name, and the statements that take no parameter,
    // for which `name` is null and nothing is bound. The statement ends with the call, so none is
    // left open to keep a later DETACH from working.
    auto run = [&](const QString& sql, const Value& name) {
        Statement st = c.prepare(sql.arg(quoteIdent(alias)));
        if (!name.isNull()) st.bind(1, name, ColumnKind::Text);
        st.step();
    };
    const QString attachSql = QStringLiteral("ATTACH DATABASE ? AS %1");
    // A path that is not an existing file does not take this branch; it goes to the ordinary
    // attach below.
    if (QFileInfo(path).isFile() && !Connection::canWrite(path)) {
        bool attached = false;
        try {
            run(attachSql, Value(QString::fromUtf8(Connection::readOnlyName(path, false))));
            attached = true;
            // Reading the file's schema table makes a file that cannot be read this way fail here,
            // while the second form of the name can still be tried.
            run(QStringLiteral("SELECT count(*) FROM %1.sqlite_master"), Value());
            return;
        } catch (const VbError& e) {
            // The alias has to be free again before the same file can be attached under it a
            // second time.
            if (attached) run(QStringLiteral("DETACH DATABASE %1"), Value());
            if (!Connection::lacksLockFiles(e)) throw;
        }
        // In write-ahead log mode without its lock files: read as unchanging.
        run(attachSql, Value(QString::fromUtf8(Connection::readOnlyName(path, true))));
        return;
    }
    c.attach(alias, path);
}

// Attaches the files as prefix0, prefix1, ...; when one cannot be attached,
// the ones attached before it are detached again.
void attach(Connection& c, const QStringList& files, const QString& prefix) {
    for (int i = 0; i < files.size(); ++i) {
        const QString path = Paths::resolvePath(files[i]);
        try {
            attachOne(c, path, prefix + QString::number(i));
        } catch (const VbError& e) {
            // `i` is the count of files already attached, not the failed one: when the third file
            // fails, i is 2 and prefix0 and prefix1 are detached.
            detach(c, i, prefix);
            // A damaged file keeps its own error. Other failures are reported as a file not found,
            // with the name as the caller gave it rather than the resolved path.
            if (Connection::isDamaged(e)) throw;
            throw VbError(err::FileNotFoundDb, QStringLiteral("Could not find file '%1'").arg(files[i]), e.source());
        }
    }
}
// Errors are swallowed one file at a time, so that one file that will not detach does not keep the
// rest attached, and so that a call made while another error is being handled does not replace
// that error.
void detach(Connection& c, int count, const QString& prefix) {
    for (int i = 0; i < count; ++i) {
        try {
            c.exec(QStringLiteral("DETACH DATABASE %1").arg(quoteIdent(prefix + QString::number(i))));
        } catch (const VbError&) {
        }
    }
}

// Callers of the record set see one error number for a lock, whether the engine reported the table
// or the record as locked; other errors pass on as they are. Meant to be called from a catch
// block, as it does not return.
[[noreturn]] void raiseAsRowLock(const VbError& e) {
    if (e.number() == err::TableLocked || e.number() == err::RecordLocked) VbError::raise(err::RecordLocked, e.source());
    throw e;
}

// Resets a kept statement when a read of it ends, also by an error, so that
// no read stays open on the shared connection.
struct ResetOnExit {
    Statement& st;
    ~ResetOnExit() { st.reset(); }
};

// Gives each cell of the set one number: with 5 columns, row 2 and column 3 make 13. The keys stay
// good while the set is open because rows are only added at the end or marked deleted, never taken
// out.
qint64 cellKey(size_t row, size_t col, size_t cols) { return qint64(row * cols + col); }

}  // namespace

// ---- Recordset ----

Recordset::Recordset(std::shared_ptr<Connection> conn, const QString& source, const std::vector<Value>& params, LockMode lock,
                     ReadMode read)
    : conn_(std::move(conn)), source_(source), params_(params), lock_(lock), forwardOnly_(read == ReadMode::ForwardOnly) {
    // When load throws, the destructor does not run for the half-made object, which is why load
    // itself detaches the files it attached.
    load();
}

// Close runs SQL to end a lock and detach files, and an exception that left a destructor would end
// the program.
Recordset::~Recordset() {
    try {
        Close();
    } catch (...) {
    }
}

// Builds the set anew from source_ and params_: picks the statement, attaches its files, reads
// columns and rows, finds the key and stands on the first row. Both name indexes are emptied along
// with the columns, since a remembered index, or a remembered "not found", may be wrong for the
// new columns.
void Recordset::load() {
    cols_.clear();
    indexAsAsked_.clear();
    indexByLowerName_.clear();
    rows_.clear();
    store_.clear();
    cells_.clear();
    cellsRow_ = -1;
    unread_.clear();
    QStringList files;
    QString readOnlySql;  // the statement without row ids, for a source that has none
    if (isPlainTableName(source_)) {
        base_ = stripBrackets(source_);
        if (!conn_->tableExists(base_)) throw VbError(err::NoSuchTable, VbError::describe(err::NoSuchTable) + QStringLiteral(": ") + base_, source_);
        // The row id comes first under a name of its own, so it can be told from the table's
        // columns and skipped when cols_ is filled. The ORDER BY gives the rows a fixed order.
        selectSql_ = QStringLiteral("SELECT rowid AS \"__twrowid\", * FROM %1 ORDER BY rowid").arg(quoteIdent(base_));
        editable_ = true;
        qualifiedBase_ = quoteIdent(base_);
    } else {
        schemaPrefix_ = newAliasPrefix();
        JetStatement js = translateJetSql(source_, params_, schemaPrefix_);
        if (js.kind != JetStatement::Kind::Select) throw VbError(3001, QStringLiteral("Invalid argument: a record set needs a SELECT"), source_);
        files = js.attachFiles;
        params_ = js.params;
        base_ = js.baseTable;
        baseSchema_ = js.baseSchema;
        editable_ = js.editable;
        // A forward-only set is read only: its rows need no row ids.
        if (forwardOnly_) editable_ = false;
        selectSql_ = editable_ ? js.sqlWithRowid : js.sql;
        readOnlySql = js.sql;
        // The table name as Update writes it. A table in the main file goes without a schema name;
        // one in an attached file needs its alias in front.
        qualifiedBase_ = (baseSchema_ == QStringLiteral("main") ? QString() : quoteIdent(baseSchema_) + '.') + quoteIdent(base_);
        if (!files.isEmpty()) {
            attach(*conn_, files, schemaPrefix_);
            // Set only once all files are attached. When attach fails it has already undone its
            // own work, and detachFiles must then find nothing to do.
            attached_ = int(files.size());
        }
    }
    badCells_.clear();
    // Prepares one statement, describes its columns in cols_ and reads it, or keeps it open for a
    // forward-only set. readSql_ and readWithRowid_ record which form worked, for readRows and for
    // a later Requery with new parameters.
    auto prepareAndRead = [&](const QString& sql, bool withRowid) {
        Statement st = conn_->prepare(sql);
        bindParams(st);
        readSql_ = sql;
        readWithRowid_ = withRowid;
        // With a row id in statement column 0, the set's column 0 is statement column 1. The same
        // shift is kept in cursorFirst_ for a forward-only set.
        const int first = withRowid ? 1 : 0;
        const int n = st.columnCount();
        std::vector<ColumnInfo> tableCols;
        if (!base_.isEmpty()) tableCols = conn_->columns(base_, baseSchema_);
        for (int i = first; i < n; ++i) {
            Col c;
            c.name = st.columnName(i);
            c.kind = kindFromDeclType(st.columnDeclType(i));
            for (const ColumnInfo& ci : tableCols)
                if (ci.name.compare(c.name, Qt::CaseInsensitive) == 0) {
                    c.defaultValue = ci.defaultValue;
                    // The type the statement declares comes first; the base table's type is used
                    // only where the statement gives none that is known.
                    if (c.kind == ColumnKind::Other) c.kind = ci.kind;
                }
            cols_.push_back(c);
            // The first of two columns of one name is the one a name finds.
            const QString lower = c.name.toCaseFolded();
            if (!indexByLowerName_.contains(lower)) indexByLowerName_.insert(lower, int(cols_.size()) - 1);
        }
        if (forwardOnly_) {
            // The statement stays open; each move reads the next row into
            // the one row the set holds.
            cursor_ = std::make_unique<Statement>(std::move(st));
            cursorFirst_ = first;
            cursorRowid_ = withRowid;
            // The first row is fetched at once, so that openedAtFirst can tell an empty set from
            // one with rows. The cursor fields above must be set by then, because stepCursor reads
            // them.
            cursorEnd_ = !stepCursor();
            return;
        }
        readRows(st);
    };
    try {
        try {
            prepareAndRead(selectSql_, editable_);
        } catch (const VbError&) {
            // Only a translated statement that was tried with row ids has a second form to fall
            // back on; for the others the error stands.
            if (!editable_ || isPlainTableName(source_)) throw;
            // A view or another source without row ids: read only.
            editable_ = false;
            // The failed attempt may already have added columns and rows, and the second one would
            // add its own after them.
            cols_.clear();
            indexAsAsked_.clear();
            indexByLowerName_.clear();
            rows_.clear();
            store_.clear();
            cells_.clear();
            cellsRow_ = -1;
            badCells_.clear();
            prepareAndRead(readOnlySql, false);
        }
    } catch (...) {
        // A set that cannot be opened leaves no file attached.
        detachFiles();
        throw;
    }
    // A plain table is marked editable above even for a forward-only set, so its row ids are read
    // too; the mark is taken off only after the read has used it. Without it findKeyColumns looks
    // for no key.
    if (forwardOnly_) editable_ = false;
    findKeyColumns();
    openedAtFirst();
}

// Finds which of the set's columns make up the table's primary key, so that a row can be found
// again by its key. The key is used only when the set holds all of it: with a key of two columns
// and just one of them selected, keyCols_ stays empty and refOf falls back on the row id.
void Recordset::findKeyColumns() {
    keyCols_.clear();
    keyIsRowid_ = false;
    if (!editable_ || base_.isEmpty()) return;
    std::vector<int> key;
    int keyColumns = 0;
    QString declType;
    for (const ColumnInfo& ci : conn_->columns(base_, baseSchema_)) {
        if (!ci.primaryKey) continue;
        ++keyColumns;
        declType = ci.declType;
        if (const int i = fieldIndex(ci.name); i >= 0) key.push_back(i);
    }
    if (keyColumns == 0 || int(key.size()) != keyColumns) return;
    keyCols_ = std::move(key);
    // INTEGER PRIMARY KEY names the row id itself; the engine gives such a
    // key to a new row that sets none.
    keyIsRowid_ = keyColumns == 1 && declType.trimmed().compare(QStringLiteral("INTEGER"), Qt::CaseInsensitive) == 0;
}

// Parameters take marks 1 to params_.size(). A statement that adds marks of its own after the
// set's query must bind them from params_.size() + 1, as stillInSet does.
void Recordset::bindParams(Statement& st) const {
    for (size_t i = 0; i < params_.size(); ++i) st.bind(int(i + 1), params_[i]);
}

void Recordset::readRows(Statement& st) {
    const int first = readWithRowid_ ? 1 : 0;
    const int n = st.columnCount();
    std::vector<Value> row(cols_.size());
    while (st.step()) {
        Row r;
        // Without row ids a row is known by its running number in the set, which names it in
        // messages but cannot find it in the table.
        r.rowid = readWithRowid_ ? st.int64(0) : qint64(rows_.size());
        for (int i = first; i < n; ++i) {
            std::optional<BadCell> bad;
            row[size_t(i - first)] = readCell(st, i, cols_[size_t(i - first)].kind, bad);
            // The key uses rows_.size() as this row's index, so it has to be made before the row
            // is pushed below.
            if (bad) badCells_.insert(cellKey(rows_.size(), size_t(i - first), cols_.size()), *bad);
        }
        store_.append(row.data(), row.size());
        rows_.push_back(r);
    }
}

// Ends every way of reading the set: marks it open, drops any edit state and stands on the first
// row. An empty set is at its beginning and its end at once, with pos_ -1. The new generation
// makes visibleRows forget the rows of the previous read.
void Recordset::openedAtFirst() {
    if (forwardOnly_ && cursorEnd_) rows_.clear();
    open_ = true;
    generation_ = nextGeneration();
    mode_ = EditMode::None;
    noMatch_ = false;
    if (rows_.empty()) {
        pos_ = -1;
        bof_ = eof_ = true;
    } else {
        pos_ = 0;
        bof_ = eof_ = false;
    }
}

// The count goes back to zero, so a second call, for instance by Close after a failed load,
// detaches nothing.
void Recordset::detachFiles() {
    if (attached_ > 0) detach(*conn_, attached_, schemaPrefix_);
    attached_ = 0;
}

// Moves the open statement to its next row and marks the cells as unread; nothing is converted
// until a cell is asked for. Returns false at the end, where unread_ is emptied so that no one
// reads a cell from the statement after its reset.
bool Recordset::stepCursor() {
    Statement& st = *cursor_;
    if (!st.step()) {
        // The row left behind keeps the cells it had read.
        unread_.clear();
        st.reset();
        return false;
    }
    const int n = st.columnCount();
    const size_t cols = cols_.size();
    if (rows_.empty()) {
        rows_.emplace_back();
        cells_.resize(cols);
    }
    // A forward-only set holds a single row whose contents are replaced. Without row ids it counts
    // up, so that a message can still say which row it was.
    rows_[0].rowid = cursorRowid_ ? st.int64(0) : rows_[0].rowid + 1;
    badCells_.clear();
    (void)n;
    unread_.assign(cols, 1);
    return true;
}

// Converts one cell of the statement's current row, at most once per row. An empty unread_, as in
// a scrolling set or after the last row, makes this do nothing. A cell that cannot be converted
// becomes an empty value with an entry in badCells_, under row 0 since that is the only row held.
void Recordset::readUnread(size_t c) const {
    if (c >= unread_.size() || !unread_[c] || !cursor_) return;
    std::optional<BadCell> bad;
    cells_[c] = readCell(*cursor_, int(c) + cursorFirst_, cols_[c].kind, bad);
    if (bad) badCells_.insert(cellKey(0, c, cols_.size()), *bad);
    unread_[c] = 0;
}

// For callers that need the whole row. It has to run before the statement moves on, as an unread
// cell can no longer be fetched then.
void Recordset::readAllUnread() const {
    for (size_t c = 0; c < unread_.size(); ++c) readUnread(c);
}

void Recordset::requireScrolling() const {
    if (forwardOnly_) throw VbError(3251, QStringLiteral("Operation is not supported for this type of object."), source_);
}

// Lists the indexes of the rows not deleted, rebuilt only when generation_ has changed. With rows
// 0 to 3 and row 1 deleted the list is 0, 2, 3, so visible row 1 is row 2. Code that adds a row or
// marks one deleted must therefore set a new generation.
const std::vector<int>& Recordset::visibleRows() const {
    if (visibleGeneration_ != generation_) {
        visible_.clear();
        for (int i = 0; i < int(rows_.size()); ++i)
            if (!rows_[size_t(i)].deleted) visible_.push_back(i);
        visibleGeneration_ = generation_;
    }
    return visible_;
}

// Answers with an empty value outside the rows and columns instead of raising an error, and gives
// the stored text for a cell that valueRef would refuse.
Value Recordset::cellAt(int visibleRow, int col) const {
    readAllUnread();
    const auto& v = visibleRows();
    if (visibleRow < 0 || visibleRow >= int(v.size()) || col < 0 || col >= fieldCount()) return Value();
    if (!badCells_.isEmpty()) {
        // A grid shows what is stored.
        auto it = badCells_.find(cellKey(size_t(v[size_t(visibleRow)]), size_t(col), cols_.size()));
        if (it != badCells_.end()) return Value(it->stored);
    }
    return cellOf(v[size_t(visibleRow)], col);
}

// A bookmark is the row's index among all rows, deleted ones included, so it still means the same
// row after other rows are deleted. Reading the set again makes old bookmarks meaningless.
Recordset::BookmarkType Recordset::bookmarkOfVisible(int visibleRow) const {
    const auto& v = visibleRows();
    if (visibleRow < 0 || visibleRow >= int(v.size())) VbError::raise(err::NoCurrentRecord, source_);
    return v[size_t(visibleRow)];
}

// The order matters: the lock's transaction and the open statement both have to end before the
// files are detached, because SQLite does not detach a file still in use. load then attaches them
// again under a new prefix.
void Recordset::Requery() {
    releaseLock();
    cursor_.reset();
    cursorMoved_ = false;
    detachFiles();
    schemaPrefix_.clear();
    load();
    reposition();
}

void Recordset::Requery(const std::vector<Value>& params) {
    if (!open_ || attached_ > 0 || readSql_.isEmpty()) {
        // The statement is made again: the parameters may name other files.
        params_ = params;
        Requery();
        return;
    }
    // From here the columns, key and statement text are kept and only the rows are read again with
    // the new parameters.
    releaseLock();
    params_ = params;
    rows_.clear();
    store_.clear();
    cells_.clear();
    cellsRow_ = -1;
    unread_.clear();
    badCells_.clear();
    if (forwardOnly_) {
        // The same statement, stepped again from its first row.
        cursor_->reset();
        // Has to follow the reset: SQLite refuses new values for a statement that is still being
        // stepped.
        bindParams(*cursor_);
        cursorMoved_ = false;
        cursorEnd_ = !stepCursor();
    } else {
        Statement& st = conn_->cached(readSql_);
        ResetOnExit done{st};
        bindParams(st);
        readRows(st);
    }
    openedAtFirst();
    reposition();
}

// May be called again without effect. A pending edit is dropped and its lock rolled back. The rows
// stay in memory, but requireCurrent refuses them once open_ is false.
void Recordset::Close() {
    if (!open_) return;
    releaseLock();
    cursor_.reset();
    detachFiles();
    open_ = false;
    mode_ = EditMode::None;
}

void Recordset::reposition() {
    if (onReposition) onReposition();
}

bool Recordset::Eof() const { return eof_ || rows_.empty(); }
bool Recordset::Bof() const { return bof_ || rows_.empty(); }

// A forward-only set cannot answer, since it holds one row and does not know how many follow.
int Recordset::RecordCount() const {
    requireScrolling();
    int n = 0;
    for (const Row& r : rows_)
        if (!r.deleted) ++n;
    return n;
}

// Counts from 0 over the rows not deleted: on row 3 with row 1 deleted the position is 2. It is -1
// before the first row, past the last one and on a deleted row.
int Recordset::AbsolutePosition() const {
    if (pos_ < 0 || pos_ >= int(rows_.size()) || rows_[size_t(pos_)].deleted) return -1;
    int n = 0;
    for (int i = 0; i < pos_; ++i)
        if (!rows_[size_t(i)].deleted) ++n;
    return n;
}

// Past its last row a forward-only set still has pos_ 0 and the last row's cells, so eof_ has to
// be asked as well. A deleted row gets an error of its own, different from having no row.
void Recordset::requireCurrent() const {
    if (!open_ || (forwardOnly_ && eof_)) VbError::raise(err::NoCurrentRecord, source_);
    if (pos_ < 0 || pos_ >= int(rows_.size())) VbError::raise(err::NoCurrentRecord, source_);
    if (rows_[size_t(pos_)].deleted) VbError::raise(err::RecordDeleted, source_);
}

// Moves to the first row not deleted from `start` in direction `step`;
// error 3021 when there is none.
void Recordset::moveToEnd(int start, int step) {
    // A move abandons a pending Edit or AddNew, and CancelUpdate gives back the row lock with it.
    if (mode_ != EditMode::None) CancelUpdate();
    for (int i = start; i >= 0 && i < int(rows_.size()); i += step)
        if (!rows_[size_t(i)].deleted) {
            pos_ = i;
            bof_ = eof_ = false;
            reposition();
            return;
        }
    VbError::raise(err::NoCurrentRecord, source_);
}

void Recordset::MoveFirst() {
    // A forward-only set is on its first row until it first moves on.
    if (forwardOnly_ && cursorMoved_) requireScrolling();
    moveToEnd(0, 1);
}
void Recordset::MoveLast() {
    requireScrolling();
    moveToEnd(int(rows_.size()) - 1, -1);
}

void Recordset::MoveNext() {
    if (eof_ || rows_.empty()) VbError::raise(err::NoCurrentRecord, source_);
    if (forwardOnly_) {
        cursorMoved_ = true;
        // Once the end is reached the statement must not be stepped again: after its reset a step
        // would start over at the first row.
        cursorEnd_ = cursorEnd_ || !stepCursor();
        eof_ = cursorEnd_;
        bof_ = false;
        reposition();
        return;
    }
    if (mode_ != EditMode::None) CancelUpdate();
    int i = pos_ + 1;
    while (i < int(rows_.size()) && rows_[size_t(i)].deleted) ++i;
    // Past the last row pos_ equals rows_.size(), which requireCurrent refuses and from which
    // MovePrevious can step back.
    pos_ = i;
    bof_ = false;
    eof_ = i >= int(rows_.size());
    reposition();
}

void Recordset::MovePrevious() {
    requireScrolling();
    if (bof_ || rows_.empty()) VbError::raise(err::NoCurrentRecord, source_);
    if (mode_ != EditMode::None) CancelUpdate();
    int i = pos_ - 1;
    while (i >= 0 && rows_[size_t(i)].deleted) --i;
    pos_ = i;
    eof_ = false;
    bof_ = i < 0;
    reposition();
}

Recordset::BookmarkType Recordset::Bookmark() const {
    requireScrolling();
    requireCurrent();
    return pos_;
}

// Both checks come before CancelUpdate, so a bookmark that is refused leaves a pending edit and
// the position as they were.
void Recordset::setBookmark(BookmarkType b) {
    if (b < 0 || b >= qint64(rows_.size())) throw VbError(3159, QStringLiteral("Not a valid bookmark"), source_);
    if (rows_[size_t(b)].deleted) VbError::raise(err::RecordDeleted, source_);
    if (mode_ != EditMode::None) CancelUpdate();
    pos_ = int(b);
    bof_ = eof_ = false;
    reposition();
}

// Searches from the first row whatever the current position, skipping deleted rows, and hands the
// criteria one cell at a time when it asks. Only a match moves the set and cancels a pending edit;
// without one just noMatch_ changes.
bool Recordset::find(const QString& criteria, const std::vector<Value>& params) {
    requireScrolling();
    Criteria c(criteria, params, [this](const QString& n) { return fieldIndex(n); });
    for (int i = 0; i < int(rows_.size()); ++i) {
        const Row& r = rows_[size_t(i)];
        if (r.deleted) continue;
        if (c.matches([&](int col) { return cellOf(i, col); }, fieldCount())) {
            noMatch_ = false;
            if (mode_ != EditMode::None) CancelUpdate();
            pos_ = i;
            bof_ = eof_ = false;
            reposition();
            return true;
        }
    }
    noMatch_ = true;
    return false;
}

bool Recordset::FindFirst(const QString& criteria, const std::vector<Value>& params) { return find(criteria, params); }

// Looks first for the exact spelling asked before, then for the name without regard to letter
// case, and remembers the answer, -1 included. The limit keeps the memory bounded when callers ask
// under very many spellings.
int Recordset::fieldIndex(const QString& name) const {
    if (auto it = indexAsAsked_.constFind(name); it != indexAsAsked_.constEnd()) return *it;
    const int i = indexByLowerName_.value(name.toCaseFolded(), -1);
    if (indexAsAsked_.size() < 4096) indexAsAsked_.insert(name, i);
    return i;
}

// While an edit is pending this is the buffer, so AddNew works on an empty set that has no current
// row. Otherwise the pointer leads into the one decoded row and holds only until another row is
// decoded.
const Value* Recordset::currentValues() const {
    if (mode_ != EditMode::None) return buffer_.data();
    requireCurrent();
    readAllUnread();
    return cells(pos_);
}

// A value as a column of the given kind keeps it.
Value coerce(const Value& v, ColumnKind kind) {
    // No value stays no value in every kind of column; it never turns into 0, No or an empty text.
    if (v.isNull()) return v;
    switch (kind) {
    case ColumnKind::Text: return v.isText() ? v : Value(v.toString());
    case ColumnKind::Long: return v.kind() == Value::Kind::Long ? v : Value(v.toLong());
    case ColumnKind::Double: return v.kind() == Value::Kind::Double ? v : Value(v.toDouble());
    case ColumnKind::Money: return v.kind() == Value::Kind::Money ? v : Value(v.toCurrency());
    case ColumnKind::Bool: return v.kind() == Value::Kind::Bool ? v : Value(v.toBool());
    case ColumnKind::Date: {
        if (v.kind() == Value::Kind::Date) return v;
        QDateTime dt = v.toDateTime();
        // A text that is not a date is kept as no value.
        return dt.isValid() ? Value(dt) : Value();
    }
    case ColumnKind::Other: return v;
    }
    return v;
}

// Writes a row's values, as its columns keep them, to store_. An existing index is replaced and
// the next one appended, so rows_ and store_ must grow together and in the same order. The decoded
// copy is dropped when it is of this row, or cells would go on giving the old values.
void Recordset::storeRow(int row, const std::vector<Value>& vals) {
    std::vector<Value> c(cols_.size());
    for (size_t i = 0; i < cols_.size(); ++i) c[i] = i < vals.size() ? coerce(vals[i], cols_[i].kind) : Value();
    if (size_t(row) < store_.rows()) store_.replace(size_t(row), c.data(), c.size());
    else store_.append(c.data(), c.size());
    if (cellsRow_ == row) cellsRow_ = -1;
}

// Sends the values through a store of one row and back. They can then be compared with cells that
// came out of store_, and nothing that storing does to a value looks like a change by another
// user.
std::vector<Value> Recordset::asKept(const std::vector<Value>& vals) const {
    std::vector<Value> c(cols_.size());
    for (size_t i = 0; i < cols_.size(); ++i) c[i] = i < vals.size() ? coerce(vals[i], cols_[i].kind) : Value();
    RowStore one;
    one.append(c.data(), c.size());
    one.decode(0, c.data(), c.size());
    return c;
}

// Keeps the last decoded row, so reading several cells of the current row decodes it once. Asking
// for another row overwrites what the returned pointer leads to.
const Value* Recordset::cells(int row) const {
    if (forwardOnly_) return cells_.data();
    if (cellsRow_ != row) {
        cells_.resize(cols_.size());
        store_.decode(size_t(row), cells_.data(), cells_.size());
        cellsRow_ = row;
    }
    return cells_.data();
}

// Takes a single cell without decoding its whole row, so a walk over many rows leaves the decoded
// current row in place.
Value Recordset::cellOf(int row, int col) const {
    if (forwardOnly_) return cells_[size_t(col)];
    if (cellsRow_ == row) return cells_[size_t(col)];
    return store_.cell(size_t(row), size_t(col));
}

// Turns the list of changed columns into a lookup key of two bytes per column: the low 7 bits,
// then the rest. Column 3 gives 3 and 0, column 130 gives 2 and 1. Update lists the columns in
// rising order, so the same columns always give the same key.
QByteArray Recordset::changedKey(const std::vector<int>& idx) {
    QByteArray k;
    k.reserve(int(idx.size()) * 2);
    for (int i : idx) {
        k += char(i & 0x7F);
        k += char(i >> 7);
    }
    return k;
}

Value Recordset::value(int index) const { return valueRef(index); }

// Returns false for a cell without a value and leaves `out` alone. The quick read answers 2 when
// the cell has to go the ordinary way through valueRef, which also raises the error of a bad cell.
bool Recordset::moneyAt(int index, Currency& out) const {
    if (unreadCell(index, ColumnKind::Money)) {
        const int got = cursor_->money(index + cursorFirst_, out);
        if (got != 2) return got == 1;
    }
    const Value& v = valueRef(index);
    if (v.isNull()) return false;
    out = v.toCurrency();
    return true;
}

QString Recordset::textAt(int index) const {
    if (!unreadCell(index, ColumnKind::Text)) return valueRef(index).toString();
    return cursor_->text(index + cursorFirst_);
}

// Reads a whole number straight from the open statement. False does not mean the cell is empty,
// only that the caller has to ask valueRef: the cell was read before, is of another kind, or holds
// something other than an integer.
bool Recordset::integerAt(int index, ColumnKind kind, qint64& out) const {
    if (!unreadCell(index, kind)) return false;
    sqlite3_value* cell = sqlite3_column_value(cursor_->raw(), index + cursorFirst_);
    if (sqlite3_value_type(cell) != SQLITE_INTEGER) return false;
    out = sqlite3_value_int64(cell);
    return true;
}

qint64 Recordset::longAt(int index) const {
    qint64 v = 0;
    return integerAt(index, ColumnKind::Long, v) ? v : valueRef(index).toLong();
}

bool Recordset::flagAt(int index) const {
    qint64 v = 0;
    // A cell that holds neither Yes nor No raises its error through valueRef.
    return integerAt(index, ColumnKind::Bool, v) && (v == 0 || v == 1 || v == -1) ? v != 0 : valueRef(index).toBool();
}

void Recordset::textAt(int index, QString& out) const {
    if (!unreadCell(index, ColumnKind::Text)) {
        out = valueRef(index).toString();
        return;
    }
    sqlite3_value* cell = sqlite3_column_value(cursor_->raw(), index + cursorFirst_);
    // The text has to be asked for before its length, because the byte count then belongs to the
    // UTF-8 form this call made. A cell without a value gives a null pointer.
    const unsigned char* p = sqlite3_value_text(cell);
    // No value reads as an empty text; the buffer stays for the next row's.
    const int n = p ? sqlite3_value_bytes(cell) : 0;
    if (n == 0) {
        // An empty text stays as it is; a text keeps its buffer for the next.
        if (!out.isEmpty()) out.resize(0);
        return;
    }
    // Plain ASCII bytes are the same in Latin-1, so they can be copied into the buffer without
    // decoding.
    if (!isAsciiText(p, n)) {
        out = QString::fromUtf8(reinterpret_cast<const char*>(p), n);
        return;
    }
    // Into the buffer `out` already has.
    out = QLatin1StringView(reinterpret_cast<const char*>(p), n);
}

// The ordinary way to a value, from the buffer during an edit and otherwise from the current row;
// in a forward-only set it converts just the cell asked for. The reference is good only until the
// set moves or changes.
const Value& Recordset::valueRef(int index) const {
    if (index < 0 || index >= fieldCount()) VbError::raise(err::ItemNotFound, source_);
    const Value* vals;
    if (mode_ == EditMode::None && !unread_.empty()) {
        requireCurrent();
        readUnread(size_t(index));
        vals = cells(pos_);
    } else {
        vals = currentValues();
    }
    // A bad cell raises its error when it is read, until the edit gives its column a new value.
    // During AddNew the check is left out, because pos_ still points at another row.
    if (!badCells_.isEmpty() && (mode_ == EditMode::None || (mode_ == EditMode::Edit && !changed_[size_t(index)]))) {
        auto it = badCells_.find(cellKey(size_t(pos_), size_t(index), cols_.size()));
        if (it != badCells_.end()) raiseBadCell(pos_, index, *it);
    }
    return vals[index];
}

// A value that does not fit its column's kind is set aside with its stored text, so one such cell
// does not stop the whole set from opening; valueRef raises the error when the cell is used. Other
// errors pass through.
Value Recordset::readCell(const Statement& st, int i, ColumnKind kind, std::optional<BadCell>& bad) {
    try {
        return st.value(i, kind);
    } catch (const VbError& e) {
        if (e.number() != err::TypeMismatch && e.number() != err::Overflow) throw;
        bad = BadCell{e.number(), st.value(i, ColumnKind::Other).toString()};
        return Value();
    }
}

void Recordset::raiseBadCell(int row, int col, const BadCell& bad) const {
    // The key's cells may not have been fetched yet in a forward-only set.
    readAllUnread();
    // The row is named by its table's key where the set holds it.
    QString key;
    if (!base_.isEmpty())
        for (const ColumnInfo& ci : conn_->columns(base_, baseSchema_)) {
            const int k = ci.primaryKey ? fieldIndex(ci.name) : -1;
            if (k < 0) continue;
            if (!key.isEmpty()) key += QStringLiteral(", ");
            key += cols_[size_t(k)].name + QStringLiteral(" = ") + cellOf(row, k).toString();
        }
    if (key.isEmpty()) key = QStringLiteral("row %1").arg(rows_[size_t(row)].rowid);
    const QString table = base_.isEmpty() ? source_ : base_;
    const bool flag = cols_[size_t(col)].kind == ColumnKind::Bool;
    const QString what = flag                               ? QStringLiteral("\"%1\" is neither Yes nor No").arg(bad.stored)
                         : bad.number == err::TypeMismatch ? QStringLiteral("\"%1\" is not an amount").arg(bad.stored)
                                                           : QStringLiteral("%1 is past the range of an amount").arg(bad.stored);
    throw VbError(bad.number,
                  QStringLiteral("%1 in table %2, column %3, key %4: %5")
                      .arg(VbError::describe(bad.number), table, cols_[size_t(col)].name, key, what),
                  source_);
}

Value Recordset::value(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0) throw VbError(err::ItemNotFound, VbError::describe(err::ItemNotFound) + QStringLiteral(": ") + name, source_);
    return value(i);
}

void Recordset::setValue(int index, const Value& v) {
    if (index < 0 || index >= fieldCount()) VbError::raise(err::ItemNotFound, source_);
    if (mode_ == EditMode::None) VbError::raise(err::UpdateWithoutAddNew, source_);
    // Kept as given; it is fitted to the column's kind when it is bound and when the row is
    // stored.
    buffer_[size_t(index)] = v;
    // Set even when the new value equals the old one, so the column is then written too.
    changed_[size_t(index)] = true;
}

void Recordset::setValue(const QString& name, const Value& v) {
    const int i = fieldIndex(name);
    if (i < 0) throw VbError(err::ItemNotFound, VbError::describe(err::ItemNotFound) + QStringLiteral(": ") + name, source_);
    setValue(i, v);
}

// Says how to find a row again in its table: by primary key where the set has one, else by row id.
// The key is taken from the row as the set holds it, not from the buffer, so an edit that changes
// the key itself still finds the old row.
Recordset::RowRef Recordset::refOf(int row) const {
    RowRef ref;
    ref.rowid = rows_[size_t(row)].rowid;
    if (keyCols_.empty()) return ref;
    for (int k : keyCols_) {
        Value v = cellOf(row, k);
        // A key without a value finds no row: the row id does.
        if (v.isNull()) {
            ref.key.clear();
            return ref;
        }
        ref.key.push_back(std::move(v));
    }
    ref.byKey = true;
    return ref;
}

// The marks made here must match what bindRef binds: one for a row id, or one for each key column
// in the order of keyCols_.
QString Recordset::whereOf(const RowRef& ref, const QString& rowidColumn) const {
    if (!ref.byKey) return rowidColumn + QStringLiteral(" = ?");
    QStringList parts;
    for (int k : keyCols_) parts << quoteIdent(cols_[size_t(k)].name) + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" AND "));
}

void Recordset::bindRef(Statement& st, int first, const RowRef& ref) const {
    if (!ref.byKey) {
        st.bind(first, Value(ref.rowid));
        return;
    }
    for (size_t i = 0; i < keyCols_.size(); ++i) st.bind(first + int(i), ref.key[i], cols_[size_t(keyCols_[i])].kind);
}

// Reads one row as the table holds it now, or nothing when it is gone. Cells are matched to cols_
// by position, and those past the end stay empty. A main table uses a statement kept by the
// connection; one in an attached file gets its own, since its text carries an alias that no later
// load uses again.
std::optional<std::vector<Value>> Recordset::readRow(const RowRef& ref, QHash<int, BadCell>* bad) {
    QString prefix = baseSchema_ == QStringLiteral("main") ? QString() : quoteIdent(baseSchema_) + '.';
    const QString sql = QStringLiteral("SELECT * FROM %1%2 WHERE %3").arg(prefix, quoteIdent(base_), whereOf(ref));
    Statement local = prefix.isEmpty() ? Statement(nullptr, nullptr, QString()) : conn_->prepare(sql);
    Statement& st = prefix.isEmpty() ? conn_->cached(sql) : local;
    ResetOnExit done{st};
    bindRef(st, 1, ref);
    if (!st.step()) return std::nullopt;
    std::vector<Value> vals;
    vals.reserve(cols_.size());
    const int n = std::min(st.columnCount(), fieldCount());
    for (int i = 0; i < n; ++i) {
        std::optional<BadCell> b;
        vals.push_back(readCell(st, i, cols_[size_t(i)].kind, b));
        if (b && bad) bad->insert(i, *b);
    }
    while (int(vals.size()) < fieldCount()) vals.emplace_back();
    return vals;
}

// Whether the row `ref` finds is still one of the set's rows: the set's own
// query asked for that row alone. A key can be given again (the engine gives
// an amounts row's key to the next row added once the last one was deleted;
// a restore brings back older counters), and then finds another employee's or
// payee's row, which is no row of this set whatever its key.
bool Recordset::stillInSet(const RowRef& ref) {
    // A whole table has no condition a row could fall out of, so finding the row is enough.
    if (isPlainTableName(source_)) return true;
    Statement st = conn_->prepare(
        QStringLiteral("SELECT 1 FROM (%1) WHERE %2").arg(selectSql_, whereOf(ref, QStringLiteral("\"__twrowid\""))));
    bindParams(st);
    // The set's own parameters come first in the text: with two of them, the row's key is bound
    // from mark 3.
    bindRef(st, int(params_.size()) + 1, ref);
    return st.step();
}

// Returns true only when this call began the transaction, and only then may the caller commit it
// or roll it back. IMMEDIATE takes the write lock now, so the checks that follow hold until the
// write.
bool Recordset::beginRowWrite() {
    if (conn_->inTransaction()) return false;
    conn_->exec(QStringLiteral("BEGIN IMMEDIATE"));
    return true;
}

// Does nothing for a transaction someone else began. The engine may also have ended the
// transaction itself on an error, so that is asked first.
void Recordset::rollBack(bool own) {
    if (!own || !conn_->inTransaction()) return;
    try {
        conn_->exec(QStringLiteral("ROLLBACK"));
    } catch (const VbError&) {
    }
}

void Recordset::releaseLock() {
    if (!holdsLock_) return;
    holdsLock_ = false;
    if (conn_->inTransaction()) {
        try { conn_->exec(QStringLiteral("ROLLBACK")); } catch (const VbError&) {}
    }
}

// Needs no current row and leaves pos_ where it is. The buffer shows the columns' defaults, but
// none counts as changed, so Update names only what was set and the engine fills in the rest.
void Recordset::AddNew() {
    if (!open_) VbError::raise(err::NoCurrentRecord, source_);
    if (!editable_) VbError::raise(err::ReadOnly, source_);
    if (mode_ != EditMode::None) CancelUpdate();
    buffer_.clear();
    for (const Col& c : cols_) buffer_.push_back(c.defaultValue);
    changed_.assign(cols_.size(), false);
    mode_ = EditMode::Add;
    reposition();
}

// Locks where asked, reads the row again from the table and starts the edit from that fresh copy
// rather than from what the set held. Nothing is written here; Update does that.
void Recordset::Edit() {
    requireCurrent();
    if (!editable_) VbError::raise(err::ReadOnly, source_);
    if (mode_ != EditMode::None) CancelUpdate();
    // The lock is taken before the row is read, so no one can change it between the read and the
    // save. Inside a transaction already open holdsLock_ stays false, and ending that transaction
    // is left to whoever began it.
    if (lock_ == LockMode::Pessimistic && !conn_->inTransaction()) {
        try {
            conn_->exec(QStringLiteral("BEGIN IMMEDIATE"));
        } catch (const VbError& e) {
            raiseAsRowLock(e);
        }
        holdsLock_ = true;
    }
    std::optional<std::vector<Value>> fresh;
    QHash<int, BadCell> bad;
    const RowRef ref = refOf(pos_);
    try {
        // A file replaced since the set opened it is not the one to edit.
        conn_->requireOwnFile(baseSchema_);
        fresh = readRow(ref, &bad);
        // A key given again to a row of another employee or payee finds no
        // row of this set: the row it had is gone.
        if (fresh && !stillInSet(ref)) fresh.reset();
    } catch (...) {
        releaseLock();
        throw;
    }
    if (!fresh) {
        releaseLock();
        rows_[size_t(pos_)].deleted = true;
        generation_ = nextGeneration();
        VbError::raise(err::RecordDeleted, source_);
    }
    // What the set held of the row, and so what its watchers show of it.
    std::vector<Value> held(cols_.size());
    // Has to be copied before storeRow overwrites the row below.
    for (size_t i = 0; i < cols_.size(); ++i) held[i] = cellOf(pos_, int(i));
    storeRow(pos_, *fresh);
    for (int i = 0; i < fieldCount(); ++i) {
        const qint64 k = cellKey(size_t(pos_), size_t(i), cols_.size());
        if (bad.contains(i)) badCells_.insert(k, bad.value(i));
        else badCells_.remove(k);
    }
    buffer_ = *fresh;
    editRef_ = ref;
    // What Update compares the table's row with, to notice a change made after this read.
    editedFrom_ = asKept(*fresh);
    changed_.assign(cols_.size(), false);
    mode_ = EditMode::Edit;
    // Another user changed the row since the set read it (another window's
    // save or restore, another program's write): its watchers show it again
    // as it now stands, so that the edit starts from what is shown and the
    // save stores nothing the user never saw.
    if (editedFrom_ != held) reposition();
}

void Recordset::Update() {
    if (mode_ == EditMode::None) VbError::raise(err::UpdateWithoutAddNew, source_);
    // The callback may still set values, so the changed columns are gathered only after it.
    if (onBeforeUpdate) onBeforeUpdate();
    const QString prefix = baseSchema_ == QStringLiteral("main") ? QString() : quoteIdent(baseSchema_) + '.';
    const QString& table = qualifiedBase_;
    std::vector<int>& idx = changedColumns_;
    idx.clear();
    for (size_t i = 0; i < cols_.size(); ++i)
        if (changed_[i]) idx.push_back(int(i));
    if (mode_ == EditMode::Add) {
        // Rows added one after the other mostly set the same columns.
        if (!lastInsert_ || idx != lastInsertColumns_) {
            // One INSERT text is kept for each combination of columns, found by changedKey and
            // built the first time it is needed.
            lastInsert_ = &insertSql_[changedKey(idx)];
            lastInsertColumns_ = idx;
        }
        PreparedInsert& ins = *lastInsert_;
        QString& sql = ins.sql;
        if (sql.isEmpty()) {
            if (idx.empty()) {
                // SQL has no INSERT with an empty column list, so a row in which nothing was set
                // needs this form.
                sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
            } else {
                QStringList names, marks;
                for (int i : idx) {
                    names << quoteIdent(cols_[size_t(i)].name);
                    marks << QStringLiteral("?");
                }
                sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", "));
            }
        }
        // A file replaced since the set opened it takes no new row: the
        // engine refuses the write (or the connection's commit check takes
        // it back) with the replaced file's error.
        Statement local = prefix.isEmpty() ? Statement(nullptr, nullptr, QString()) : conn_->prepare(sql);
        if (prefix.isEmpty() && !ins.statement) ins.statement = &conn_->cached(sql);
        Statement& st = prefix.isEmpty() ? *ins.statement : local;
        st.reset();
        // Marks follow the order of idx, not the column numbers: with columns 2 and 5 set, mark 1
        // takes column 2 and mark 2 takes column 5.
        for (size_t k = 0; k < idx.size(); ++k) st.bind(int(k + 1), buffer_[size_t(idx[k])], cols_[size_t(idx[k])].kind);
        st.step();
        st.reset();
        Row r;
        // Must be read right after the insert, before another one on the connection changes it.
        r.rowid = conn_->lastInsertRowid();
        rows_.push_back(r);
        // A key the engine gave is the row's key in the set too.
        if (keyIsRowid_ && buffer_[size_t(keyCols_[0])].isNull()) buffer_[size_t(keyCols_[0])] = Value(r.rowid);
        // The stored row is the pending row as the columns keep it: the
        // columns not set hold their schema defaults, which the pending row
        // started with.
        storeRow(int(rows_.size()) - 1, buffer_);
        generation_ = nextGeneration();
        // Only the first row of an empty set becomes current by being added. Otherwise the set
        // stays on the row it was on, and the new one stands at the end.
        if (rows_.size() == 1) {
            pos_ = 0;
            bof_ = eof_ = false;
        }
    } else {
        bool own = false;
        try {
            conn_->requireOwnFile(baseSchema_);
            // The check and the write in one transaction: no other user
            // changes the row between them.
            own = beginRowWrite();
            const std::optional<std::vector<Value>> now = readRow(editRef_);
            // Another user deleted the row since it was read (and its key
            // may now be another employee's or payee's row).
            if (!now || !stillInSet(editRef_)) VbError::raise(err::RecordDeleted, source_);
            if (!idx.empty()) {
                // Another user changed the row since Edit read it, or deleted
                // it and its key now belongs to another row: the changes are
                // not made over what this set never showed.
                if (asKept(*now) != editedFrom_) VbError::raise(err::ChangedByOtherUser, source_);
                QStringList sets;
                for (int i : idx) sets << quoteIdent(cols_[size_t(i)].name) + QStringLiteral(" = ?");
                const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(", "), whereOf(editRef_));
                Statement local = prefix.isEmpty() ? Statement(nullptr, nullptr, QString()) : conn_->prepare(sql);
                Statement& st = prefix.isEmpty() ? conn_->cached(sql) : local;
                ResetOnExit done{st};
                int k = 1;
                for (int i : idx) st.bind(k++, buffer_[size_t(i)], cols_[size_t(i)].kind);
                bindRef(st, k, editRef_);
                st.step();
                // The UPDATE raises no error when its condition finds no row; the count of changed
                // rows is the only sign.
                if (conn_->changes() == 0) VbError::raise(err::RecordDeleted, source_);
            }
            // While the transaction begun by Edit is open, beginRowWrite returns false, so only
            // one of these two commits runs.
            if (own) conn_->exec(QStringLiteral("COMMIT"));
            if (holdsLock_) {
                conn_->exec(QStringLiteral("COMMIT"));
                holdsLock_ = false;
            }
        } catch (const VbError& e) {
            // The pending row stays for another try or a cancel; the lock
            // does not, so no other user waits on a failed save.
            rollBack(own);
            releaseLock();
            raiseAsRowLock(e);
        }
        // The written columns now hold good values. Bad cells in columns the edit left alone keep
        // their entries and still raise their error when read.
        for (int i : idx) badCells_.remove(cellKey(size_t(pos_), size_t(i), cols_.size()));
        storeRow(pos_, buffer_);
    }
    mode_ = EditMode::None;
    buffer_.clear();
    reposition();
}

// Gives back the lock even when no edit is pending, but tells the watchers only when there was one
// to drop.
void Recordset::CancelUpdate() {
    releaseLock();
    const bool was = mode_ != EditMode::None;
    mode_ = EditMode::None;
    buffer_.clear();
    if (was) reposition();
}

void Recordset::Delete() {
    if (mode_ != EditMode::None) CancelUpdate();
    requireCurrent();
    if (!editable_) VbError::raise(err::ReadOnly, source_);
    const QString prefix = baseSchema_ == QStringLiteral("main") ? QString() : quoteIdent(baseSchema_) + '.';
    const RowRef ref = refOf(pos_);
    bool own = false;
    // True once the row is known to be missing from the table or the DELETE has run; the catch
    // below uses it to tell whether the set should drop the row too.
    bool gone = false;
    try {
        conn_->requireOwnFile(baseSchema_);
        own = beginRowWrite();
        QHash<int, BadCell> bad;
        const std::optional<std::vector<Value>> now = readRow(ref, &bad);
        if (!now || !stillInSet(ref)) {
            // Another user deleted the row first (its key may now be another
            // employee's or payee's row, which is not this set's to delete).
            gone = true;
            VbError::raise(err::RecordDeleted, source_);
        }
        std::vector<Value> shown(cols_.size());
        for (size_t i = 0; i < cols_.size(); ++i) shown[i] = cellOf(pos_, int(i));
        if (asKept(*now) != shown) {
            // The row is no longer the one the set shows (another user
            // changed it, or its key is another row's now): it is shown as it
            // stands, and deleted only when asked again.
            rollBack(own);
            // The transaction has been dealt with here, so the catch below has nothing left to
            // roll back for the error thrown next.
            own = false;
            storeRow(pos_, *now);
            for (int i = 0; i < fieldCount(); ++i) {
                const qint64 k = cellKey(size_t(pos_), size_t(i), cols_.size());
                if (bad.contains(i)) badCells_.insert(k, bad.value(i));
                else badCells_.remove(k);
            }
            reposition();
            throw VbError(err::ChangedByOtherUser,
                          QStringLiteral("The record was changed by another user since it was shown here; it was not "
                                         "deleted. It is shown now as it stands: delete it again if it is to go."),
                          source_);
        }
        Statement st = conn_->prepare(QStringLiteral("DELETE FROM %1%2 WHERE %3").arg(prefix, quoteIdent(base_), whereOf(ref)));
        bindRef(st, 1, ref);
        st.step();
        gone = true;
        if (conn_->changes() == 0) VbError::raise(err::RecordDeleted, source_);
        if (own) conn_->exec(QStringLiteral("COMMIT"));
    } catch (const VbError& e) {
        rollBack(own);
        // The set drops the row only when it was found missing. If the commit fails, `gone` is
        // true as well but the error is another one, and the row stays in the set.
        if (gone && e.number() == err::RecordDeleted) {
            rows_[size_t(pos_)].deleted = true;
            generation_ = nextGeneration();
        }
        raiseAsRowLock(e);
    }
    // pos_ stays on the deleted row, so reading it raises the deleted error until the caller
    // moves.
    rows_[size_t(pos_)].deleted = true;
    generation_ = nextGeneration();
}

// ---- Database ----

Database::~Database() = default;

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& source, const std::vector<Value>& params) {
    if (!conn_) VbError::raise(3420, QStringLiteral("OpenRecordset"));
    return std::make_unique<Recordset>(conn_, source, params, LockMode::Pessimistic);
}

// Runs a kept set again with new parameters when the text and the connection are the same, and
// opens a new one otherwise. The returned set belongs to this object, so a reference from an
// earlier call is lost when another source is opened.
Recordset& KeptQuery::open(Database& db, const QString& source, const std::vector<Value>& params) {
    if (set_ && set_->isOpen() && set_->source() == source && &set_->connection() == &db.connection()) {
        set_->Requery(params);
        return *set_;
    }
    // The old set is closed first, which ends its lock and detaches its files before the new one
    // is opened.
    set_.reset();
    set_ = read_ == ReadMode::ForwardOnly ? db.OpenForwardOnly(source, params) : db.OpenRecordset(source, params);
    return *set_;
}

std::unique_ptr<Recordset> Database::OpenForwardOnly(const QString& source, const std::vector<Value>& params) {
    if (!conn_) VbError::raise(3420, QStringLiteral("OpenRecordset"));
    return std::make_unique<Recordset>(conn_, source, params, LockMode::Optimistic, ReadMode::ForwardOnly);
}

// Runs a make-table, append or other action statement and returns the number of rows changed.
// Files are attached before the transaction begins and detached after it ends, because SQLite does
// not detach a file that a transaction is using.
int Database::Execute(const QString& sql, const std::vector<Value>& params) {
    if (!conn_) VbError::raise(3420, QStringLiteral("Execute"));
    const QString prefix = newAliasPrefix();
    JetStatement js = translateJetSql(sql, params, prefix);
    attach(*conn_, js.attachFiles, prefix);
    // Inside a caller's transaction nothing is committed or rolled back here; after an error the
    // caller decides what becomes of the earlier work.
    const bool ownTxn = !conn_->inTransaction();
    int changed = 0;
    try {
        if (ownTxn) conn_->exec(QStringLiteral("BEGIN IMMEDIATE"));
        auto bindAll = [&](Statement& st) {
            for (size_t i = 0; i < js.params.size(); ++i) st.bind(int(i + 1), js.params[i]);
        };
        auto qualified = [&](const QString& schema, const QString& table) {
            return (schema == QStringLiteral("main") ? QString() : quoteIdent(schema) + '.') + quoteIdent(table);
        };
        if (js.kind == JetStatement::Kind::SelectInto) {
            if (conn_->tableExists(js.targetTable, js.targetSchema))
                throw VbError(err::TableExists, QStringLiteral("The table '%1' already exists").arg(js.targetTable));
            // Prepared only to learn the names and types of the result's columns; it is never
            // stepped.
            Statement probe = conn_->prepare(js.selectSql);
            QStringList defs, names;
            for (int i = 0; i < probe.columnCount(); ++i) {
                QString decl = probe.columnDeclType(i);
                names << quoteIdent(probe.columnName(i));
                // A text column of the new table compares without regard to letter case. A column
                // without a declared type, such as a computed one, is created without a type.
                defs << quoteIdent(probe.columnName(i)) + (decl.isEmpty() ? QString() : ' ' + decl) +
                            (kindFromDeclType(decl) == ColumnKind::Text ? QStringLiteral(" COLLATE NOCASE") : QString());
            }
            conn_->exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(qualified(js.targetSchema, js.targetTable), defs.join(", ")));
            // Can only be prepared once the table exists, so the CREATE has to come first.
            Statement ins = conn_->prepare(QStringLiteral("INSERT INTO %1 (%2) %3")
                                               .arg(qualified(js.targetSchema, js.targetTable), names.join(", "), js.selectSql));
            bindAll(ins);
            ins.step();
            changed = conn_->changes();
        } else if (js.kind == JetStatement::Kind::InsertSelect && !js.selectSql.isEmpty()) {
            const auto target = conn_->columns(js.targetTable, js.targetSchema);
            if (target.empty()) throw VbError(err::NoSuchTable, VbError::describe(err::NoSuchTable) + QStringLiteral(": ") + js.targetTable);
            Statement probe = conn_->prepare(js.selectSql);
            QStringList names;
            // Pairs the result with the target by name, ignoring letter case. If the query gives
            // A, X and b and the table has A and B, then A and B are filled and X is left out.
            for (int i = 0; i < probe.columnCount(); ++i) {
                const QString n = probe.columnName(i);
                for (const ColumnInfo& c : target)
                    if (c.name.compare(n, Qt::CaseInsensitive) == 0) {
                        names << quoteIdent(c.name);
                        break;
                    }
            }
            // The same list of names stands on both sides, so the order of columns in the query
            // does not matter.
            Statement ins = conn_->prepare(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM (%3)")
                                               .arg(qualified(js.targetSchema, js.targetTable), names.join(", "), js.selectSql));
            bindAll(ins);
            ins.step();
            changed = conn_->changes();
        } else {
            Statement st = conn_->prepare(js.sql);
            bindAll(st);
            // Stepped to its end, since a statement that returns rows is not finished after the
            // first step.
            while (st.step()) {
            }
            changed = conn_->changes();
        }
        if (ownTxn) conn_->exec(QStringLiteral("COMMIT"));
    } catch (...) {
        if (ownTxn && conn_->inTransaction()) {
            try { conn_->exec(QStringLiteral("ROLLBACK")); } catch (const VbError&) {}
        }
        // By now the statements of the try block are gone and the transaction is ended, so they no
        // longer hold the files.
        detach(*conn_, int(js.attachFiles.size()), prefix);
        conn_->invalidateSchemaCache();
        throw;
    }
    // The cached table descriptions are dropped after this as well, as the statement may have
    // created or altered a table.
    detach(*conn_, int(js.attachFiles.size()), prefix);
    conn_->invalidateSchemaCache();
    return changed;
}


std::unique_ptr<Database> DBEngine::OpenDatabase(const QString& path, bool exclusive, bool readOnly) {
    (void)exclusive;
    (void)readOnly;
    return std::make_unique<Database>(Connection::open(path));
}

std::unique_ptr<Database> DBEngine::OpenCheckingBeside(const QString& path) {
    return std::make_unique<Database>(Connection::openCheckingBeside(path));
}

std::unique_ptr<Database> DBEngine::CreateDatabase(const QString& path) {
    const QString real = Paths::resolvePath(path);
    // An existing file is never opened as a new database; the error names the path as the caller
    // gave it.
    if (QFileInfo::exists(real)) throw VbError(3204, QStringLiteral("Database already exists"), path);
    return std::make_unique<Database>(Connection::open(real, true));
}

void DBEngine::Idle(int) {}

// Builds the database under a temporary name beside its place and gives it its real name only when
// it is complete. Returns true when the file was made and false when one already stands there;
// other failures throw and remove the temporary files.
bool createDatabaseFromSchema(const QString& path, const QString& schemaSql) {
    const QString real = QFileInfo(Paths::resolvePath(path)).absoluteFilePath();
    if (QFileInfo::exists(real)) return false;
    // A link that leads nowhere: the file is never made where it leads.
    if (isLink(real)) throw Connection::newFileThroughLink(real, path);
    const QString tmp = real + QStringLiteral(".new");
    auto removeTemporary = [&] {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) QFile::remove(tmp + QLatin1String(suffix));
    };
    // Files left by an attempt that was cut short would otherwise be opened as the start of the
    // new database.
    removeTemporary();
    try {
        auto c = Connection::open(tmp, true);
        // One transaction for the whole schema, so a statement that fails leaves no part of it.
        c->exec(QStringLiteral("BEGIN"));
        c->exec(schemaSql);
        c->exec(QStringLiteral("COMMIT"));
        // Takes the file out of write-ahead logging, if it is in it, so that its contents all
        // stand in the one file that gets renamed. SQLite changes this mode only outside a
        // transaction, so it comes after the COMMIT.
        c->exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    } catch (...) {
        // The connection is closed by now; nothing half made stays behind.
        removeTemporary();
        throw;
    }
    QFile::remove(tmp + "-wal");
    QFile::remove(tmp + "-shm");
    // The new file takes its name only where nothing stands: not over a
    // database another window made meanwhile, not through a link put there.
    int why = 0;
    const NewFilePlacing placed = placeNewFile(tmp, real, &why);
    if (placed == NewFilePlacing::Placed) return true;
    // From here on the file was not placed, whatever the cause, so the temporary one goes in each
    // case.
    removeTemporary();
    switch (placed) {
    // Another database took the name while this one was being built: the same answer as when it
    // had been there from the start.
    case NewFilePlacing::Taken: return false;
    case NewFilePlacing::Link: throw Connection::newFileThroughLink(real, path);
    default: break;
    }
    const QFileInfo f(real);
    // A full disk gets its own message; other causes are reported with the system's text for the
    // error number in `why`.
    if (isNoRoom(why)) throw diskFullError(f.absolutePath(), f.fileName() + QStringLiteral(" could not be made"), path);
    throw WriteRefused(err::PathFileAccess,
                       QStringLiteral("The database file %1 could not be made: ").arg(QDir::toNativeSeparators(real)) +
                           refusedWriteText(real, QString::fromLocal8Bit(std::strerror(why)), false),
                       path);
}

}  // namespace tw::db
