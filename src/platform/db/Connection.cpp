#include "Connection.h"
#include "JetSql.h"
#include "platform/core/DiskFull.h"
#include "platform/core/FileMode.h"
#include "platform/core/Paths.h"
#include "platform/core/VbError.h"
#include "platform/core/WorkingFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QThread>
#include <QHash>
#include <QLockFile>
#include <QDateTime>
#include <QUrl>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace tw::db {

[[noreturn]] void raiseSqlite(sqlite3* db, int ext, Connection::LockContext ctx);

namespace {

QString dateText(const QDateTime& dt) {
    if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Text functions of the engine's SQL that SQLite lacks; the translator maps
// left(), right() and mid() onto these names.
QString argText(sqlite3_value* v) {
    const unsigned char* t = sqlite3_value_text(v);
    return t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
}
void resultText(sqlite3_context* ctx, const QString& s) {
    QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), b.size(), SQLITE_TRANSIENT);
}
void fnLeft(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) == SQLITE_NULL) { sqlite3_result_null(ctx); return; }
    resultText(ctx, argText(a[0]).left(std::max(0, sqlite3_value_int(a[1]))));
}
void fnRight(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) == SQLITE_NULL) { sqlite3_result_null(ctx); return; }
    resultText(ctx, argText(a[0]).right(std::max(0, sqlite3_value_int(a[1]))));
}
void fnMid(sqlite3_context* ctx, int n, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) == SQLITE_NULL) { sqlite3_result_null(ctx); return; }
    const QString s = argText(a[0]);
    const int start = std::max(1, sqlite3_value_int(a[1]));
    resultText(ctx, n > 2 ? s.mid(start - 1, std::max(0, sqlite3_value_int(a[2]))) : s.mid(start - 1));
}

QMap<QString, std::weak_ptr<Connection>>& sharedMap() {
    static QMap<QString, std::weak_ptr<Connection>> m;
    return m;
}

}  // namespace

ColumnKind kindFromDeclType(const QString& decl) {
    const QString d = decl.toUpper();
    if (d.contains("CURRENCY") || d.contains("MONEY")) return ColumnKind::Money;
    if (d.contains("YESNO") || d.contains("BOOL") || d == "BIT") return ColumnKind::Bool;
    if (d.contains("DATE") || d.contains("TIME")) return ColumnKind::Date;
    if (d.contains("DOUBLE") || d.contains("REAL") || d.contains("FLOA") || d.contains("SINGLE")) return ColumnKind::Double;
    if (d.contains("INT") || d.contains("LONG") || d.contains("COUNTER") || d.contains("BYTE")) return ColumnKind::Long;
    if (d.contains("CHAR") || d.contains("TEXT") || d.contains("MEMO") || d.contains("CLOB")) return ColumnKind::Text;
    return ColumnKind::Other;
}

// ---- Statement ----

namespace {

// Amounts are stored in dollars, so that the amounts a statement writes as
// literals, compares or sums mean what they say: a whole amount as an
// integer, one with cents as a floating-point number (exact to the
// ten-thousandth for any amount below 900 billion dollars).
int bindMoney(sqlite3_stmt* st, int i, const Currency& c) {
    constexpr std::int64_t Scale = 10000;
    if (c.raw() % Scale == 0) return sqlite3_bind_int64(st, i, c.raw() / Scale);
    return sqlite3_bind_double(st, i, c.toDouble());
}

}  // namespace

Statement::~Statement() {
    if (st_) sqlite3_finalize(st_);
}

void Statement::bind(int i, const Value& v, ColumnKind kind) {
    int rc = SQLITE_OK;
    if (v.isNull()) {
        rc = sqlite3_bind_null(st_, i);
    } else {
        switch (kind) {
        case ColumnKind::Money: rc = bindMoney(st_, i, v.toCurrency()); break;
        case ColumnKind::Bool: rc = sqlite3_bind_int64(st_, i, v.toBool() ? 1 : 0); break;
        case ColumnKind::Long: rc = sqlite3_bind_int64(st_, i, v.toLong()); break;
        case ColumnKind::Double: rc = sqlite3_bind_double(st_, i, v.toDouble()); break;
        case ColumnKind::Date: {
            QDateTime dt = v.toDateTime();
            if (!dt.isValid()) rc = sqlite3_bind_null(st_, i);
            else {
                QByteArray b = dateText(dt).toUtf8();
                rc = sqlite3_bind_text(st_, i, b.constData(), b.size(), SQLITE_TRANSIENT);
            }
            break;
        }
        case ColumnKind::Text: {
            QByteArray b = v.toString().toUtf8();
            rc = sqlite3_bind_text(st_, i, b.constData(), b.size(), SQLITE_TRANSIENT);
            break;
        }
        case ColumnKind::Other:
            switch (v.kind()) {
            case Value::Kind::Bool: rc = sqlite3_bind_int64(st_, i, v.toBool() ? 1 : 0); break;
            case Value::Kind::Long: rc = sqlite3_bind_int64(st_, i, v.toLong()); break;
            case Value::Kind::Double: rc = sqlite3_bind_double(st_, i, v.toDouble()); break;
            case Value::Kind::Money: rc = bindMoney(st_, i, v.toCurrency()); break;
            case Value::Kind::Date: {
                QByteArray b = dateText(v.toDateTime()).toUtf8();
                rc = sqlite3_bind_text(st_, i, b.constData(), b.size(), SQLITE_TRANSIENT);
                break;
            }
            default: {
                QByteArray b = v.toString().toUtf8();
                rc = sqlite3_bind_text(st_, i, b.constData(), b.size(), SQLITE_TRANSIENT);
            }
            }
        }
    }
    if (rc != SQLITE_OK) VbError::raise(err::TypeMismatch, QStringLiteral("bind"));
}

bool Statement::step() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Reset to get the extended error code and release the statement's locks.
    const int ext = sqlite3_extended_errcode(db_);
    sqlite3_reset(st_);
    raiseSqlite(db_, ext, Connection::LockContext::Row);
}

void Statement::reset() {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
}
int Statement::columnCount() const { return sqlite3_column_count(st_); }
QString Statement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(st_, i)); }
QString Statement::columnDeclType(int i) const {
    const char* d = sqlite3_column_decltype(st_, i);
    return d ? QString::fromUtf8(d) : QString();
}
qint64 Statement::int64(int i) const { return sqlite3_column_int64(st_, i); }

namespace {
// A stored amount as money. An amount of at most four decimals is the double
// nearest to its count of ten-thousandths; that count is taken as it is,
// which is what the conversion through its shortest text gives. Any other
// double takes that conversion.
Currency moneyOfDouble(double d) {
    const double scaled = std::nearbyint(d * double(Currency::Scale));
    if (std::fabs(scaled) < 1e15 && scaled / double(Currency::Scale) == d) return Currency::fromRaw(std::int64_t(scaled));
    return Currency::fromDouble(d);
}
}  // namespace

// Both read the cell once and its parts in place, as value() does: the
// filing runs read every cell of many thousand rows this way.
QString Statement::text(int i) const {
    sqlite3_value* cell = sqlite3_column_value(st_, i);
    const char* p = reinterpret_cast<const char*>(sqlite3_value_text(cell));
    if (!p) return QString();
    const int n = sqlite3_value_bytes(cell);
    return n > 0 && isAsciiText(reinterpret_cast<const unsigned char*>(p), n) ? QString::fromLatin1(p, n)
                                                                             : QString::fromUtf8(p, n);
}

int Statement::money(int i, Currency& out) const {
    sqlite3_value* cell = sqlite3_column_value(st_, i);
    switch (sqlite3_value_type(cell)) {
    case SQLITE_NULL: return 0;
    case SQLITE_INTEGER: out = Currency::fromLong(sqlite3_value_int64(cell)); return 1;
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(cell);
        if (!(std::fabs(d) < 1e14)) return 2;
        out = moneyOfDouble(d);
        return 1;
    }
    default: return 2;
    }
}

Value Statement::value(int i, ColumnKind kind) const {
    // One lookup of the cell; the sqlite3_value_* calls read it in place.
    sqlite3_value* cell = sqlite3_column_value(st_, i);
    const int t = sqlite3_value_type(cell);
    if (t == SQLITE_NULL) return Value();
    const auto text = [cell] {
        const char* p = reinterpret_cast<const char*>(sqlite3_value_text(cell));
        return QString::fromUtf8(p, sqlite3_value_bytes(cell));
    };
    switch (kind) {
    case ColumnKind::Money:
        // The program stores amounts only as numbers; text here came from
        // elsewhere and is not taken for an amount, however it reads.
        if (t != SQLITE_INTEGER && t != SQLITE_FLOAT) VbError::raise(err::TypeMismatch);
        if (t == SQLITE_INTEGER) return Value(Currency::fromLong(sqlite3_value_int64(cell)));
        return Value(moneyOfDouble(sqlite3_value_double(cell)));
    case ColumnKind::Bool: {
        // The screens store Yes as 1 (the desktop engine's files as -1) and
        // No as 0: any other value came from elsewhere and is neither.
        if (t != SQLITE_INTEGER) VbError::raise(err::TypeMismatch);
        const sqlite3_int64 b = sqlite3_value_int64(cell);
        if (b != 0 && b != 1 && b != -1) VbError::raise(err::TypeMismatch);
        return Value(b != 0);
    }
    case ColumnKind::Long:
        if (t == SQLITE_INTEGER) return Value(qint64(sqlite3_value_int64(cell)));
        return Value(qint64(std::llround(sqlite3_value_double(cell))));
    case ColumnKind::Double: return Value(sqlite3_value_double(cell));
    case ColumnKind::Date: {
        if (t == SQLITE_TEXT) {
            try {
                QDateTime dt = Value(text()).toDateTime();
                if (dt.isValid()) return Value(dt);
            } catch (const VbError&) {
            }
            return Value();
        }
        return Value(Value(sqlite3_value_double(cell)).toDateTime());
    }
    case ColumnKind::Text: return Value(text());
    case ColumnKind::Other:
        switch (t) {
        case SQLITE_INTEGER: return Value(qint64(sqlite3_value_int64(cell)));
        case SQLITE_FLOAT: return Value(sqlite3_value_double(cell));
        default: return Value(text());
        }
    }
    return Value();
}

namespace {

// The folder of the connection's files whose disk has the least room left:
// the one a write that found no room was writing to. The temporary folder,
// where the engine keeps what a large statement spills, is asked last.
QString folderWithLeastRoom(sqlite3* db) {
    QStringList folders;
    for (int i = 0; db && sqlite3_db_name(db, i); ++i) {
        const char* file = sqlite3_db_filename(db, sqlite3_db_name(db, i));
        if (file && *file) folders << QFileInfo(QString::fromUtf8(file)).absolutePath();
    }
    folders << QDir::tempPath();
    QString least;
    unsigned long long leastRoom = 0;
    for (const QString& folder : folders) {
        struct statvfs fs {};
        if (::statvfs(QFile::encodeName(folder).constData(), &fs) != 0) continue;
        const unsigned long long room = static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
        if (least.isEmpty() || room < leastRoom) {
            least = folder;
            leastRoom = room;
        }
    }
    return least;
}

}  // namespace

namespace {

// Whether the file the connection opened as `schema` no longer stands at its
// name (the engine compares the open file with the one the name leads to).
bool fileMoved(sqlite3* db, const char* schema) {
    int moved = 0;
    return sqlite3_file_control(db, schema, SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

// The name of the first file of the connection that was replaced; the main
// file's when none is (any more).
QString replacedFileOf(sqlite3* db) {
    for (int i = 0; db && sqlite3_db_name(db, i); ++i)
        if (fileMoved(db, sqlite3_db_name(db, i))) return QString::fromUtf8(sqlite3_db_filename(db, sqlite3_db_name(db, i)));
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    return file ? QString::fromUtf8(file) : QString();
}

// A write transaction commits only into the files the connection opened:
// one whose file was replaced meanwhile is taken back (the engine then
// reports the commit hook's constraint, told as the replaced file's error).
// With the rollback journal the engine itself refuses to begin writing such
// a file; in the write-ahead log it would write the log of the file set aside.
int commitOnlyIntoOwnFiles(void* connection) {
    const Connection* c = static_cast<const Connection*>(connection);
    // A file whose check still runs beside the connection takes no write.
    if (c->checkPending()) return 1;
    sqlite3* db = c->raw();
    for (int i = 0; sqlite3_db_name(db, i); ++i) {
        const char* schema = sqlite3_db_name(db, i);
        if (sqlite3_txn_state(db, schema) == SQLITE_TXN_WRITE && fileMoved(db, schema)) return 1;
    }
    return 0;
}

}  // namespace

// Maps an SQLite extended result code to the database error of the program.
[[noreturn]] void raiseSqlite(sqlite3* db, int ext, Connection::LockContext ctx) {
    const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    const int prim = ext & 0xFF;
    // A file replaced since the connection opened it explains whatever then
    // failed on it (the file set aside may be a damaged one).
    bool replaced = ext == SQLITE_READONLY_DBMOVED || ext == SQLITE_CONSTRAINT_COMMITHOOK;
    for (int i = 0; db && !replaced && sqlite3_db_name(db, i); ++i) replaced = fileMoved(db, sqlite3_db_name(db, i));
    if (replaced) throw Connection::replacedError(replacedFileOf(db));
    // A full disk is told in the program's words, naming its folder; the
    // engine's own ("database or disk is full") add nothing to them.
    if (prim == SQLITE_FULL || (prim == SQLITE_IOERR && db && isNoRoom(sqlite3_system_errno(db))))
        throw diskFullError(folderWithLeastRoom(db));
    switch (prim) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        VbError::raise(ctx == Connection::LockContext::Row ? err::RecordLocked : err::TableLocked, msg);
    case SQLITE_CONSTRAINT:
        if (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY) VbError::raise(err::DuplicateKey, msg);
        if (ext == SQLITE_CONSTRAINT_FOREIGNKEY)
            throw VbError(3201, QStringLiteral("You cannot add or change a record because a related record is required"), msg);
        if (ext == SQLITE_CONSTRAINT_NOTNULL) throw VbError(3314, QStringLiteral("The field cannot contain a Null value"), msg);
        throw VbError(3317, QStringLiteral("The value breaks a validation rule of the table"), msg);
    case SQLITE_CANTOPEN: throw VbError(err::CantOpenDatabase, VbError::describe(err::CantOpenDatabase), msg);
    case SQLITE_READONLY: {
        const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
        const QString name = file && *file ? QString::fromUtf8(file) : QStringLiteral("database");
        throw VbError(err::ReadOnly, QStringLiteral("Cannot update: the file %1 is read-only").arg(name), msg);
    }
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: throw VbError(err::DamagedDatabase, QStringLiteral("Unrecognized database format"), msg);
    default:
        if (msg.startsWith(QStringLiteral("no such table")))
            throw VbError(err::NoSuchTable, VbError::describe(err::NoSuchTable) + QStringLiteral(": ") + msg.mid(15), msg);
        if (msg.startsWith(QStringLiteral("no such column")))
            throw VbError(3061, QStringLiteral("Unknown field name: ") + msg.mid(16), msg);
        if (msg.contains(QStringLiteral("syntax error")))
            throw VbError(err::SyntaxError, VbError::describe(err::SyntaxError), msg);
        throw VbError(err::ReservedError, msg.isEmpty() ? VbError::describe(err::ReservedError) : msg, msg);
    }
}

// ---- Journal ----

JournalMode journalModeForFileSystem(std::uint64_t fileSystemType) {
    // The magic numbers of linux/magic.h and of the file systems' own sources.
    static constexpr std::uint32_t network[] = {
        0x6969,      // NFS
        0x517B,      // SMB
        0xFF534D42,  // CIFS
        0xFE534D42,  // SMB2
        0x564C,      // NCP (NetWare)
        0x73757245,  // Coda
        0x5346414F,  // AFS
        0x6B414653,  // kAFS
        0x01021997,  // 9P (also the Windows drives of WSL)
        0x00C36400,  // Ceph
        0x0BD00BD0,  // Lustre
        0x47504653,  // GPFS
        0x01161970,  // GFS2
        0x7461636F,  // OCFS2
        0x20030528,  // OrangeFS
        0x786F4256,  // VirtualBox shared folder
        0x65735546,  // FUSE (sshfs, rclone ... or a local disk; the journal works on both)
    };
    // statfs gives a signed word; the magic numbers are 32 bits.
    const auto type = static_cast<std::uint32_t>(fileSystemType);
    for (std::uint32_t n : network)
        if (type == n) return JournalMode::Rollback;
    return JournalMode::WriteAheadLog;
}

std::function<std::uint64_t(const QString&)> Connection::fileSystemOf = [](const QString& folder) -> std::uint64_t {
    struct statfs fs {};
    if (::statfs(QFile::encodeName(folder).constData(), &fs) != 0) return 0;
    return static_cast<std::uint64_t>(fs.f_type);
};

JournalMode journalModeForFile(const QString& file) {
    return journalModeForFileSystem(Connection::fileSystemOf(QFileInfo(file).absolutePath()));
}

bool locksStayOnThisMachine(std::uint64_t fileSystemType) {
    return static_cast<std::uint32_t>(fileSystemType) == 0x65735546;  // FUSE
}

// ---- Damaged files ----

namespace {

// What makes a file no sound database; nothing when it reads as one.
using Damage = std::optional<QString>;

quint32 bigEndian(const QByteArray& b, int at, int bytes) {
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | quint8(b[at + i]);
    return v;
}

bool holdsData(const QString& path) { return QFileInfo(path).size() > 0; }

// A database file read through the engine's own file layer. Closing any
// descriptor of a file drops every lock the process holds on it, also those
// the engine's connections hold; a file opened here shares the engine's
// record of the file's locks, and its close keeps the descriptor open as long
// as one of them is held. Nothing of the program reads a database file in any
// other way while a connection may have it open.
class EngineFile {
public:
    explicit EngineFile(const QString& file) : name_(QFile::encodeName(file)) {
        vfs_ = sqlite3_vfs_find(nullptr);
        if (!vfs_) return;
        handle_.reset(static_cast<sqlite3_file*>(sqlite3_malloc(vfs_->szOsFile)));
        if (!handle_) return;
        std::memset(handle_.get(), 0, size_t(vfs_->szOsFile));
        int outFlags = 0;
        if (vfs_->xOpen(vfs_, name_.constData(), handle_.get(), SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READONLY, &outFlags) !=
            SQLITE_OK) {
            // A failed open may still have set its methods, which then close it.
            if (handle_->pMethods) handle_->pMethods->xClose(handle_.get());
            handle_.reset();
        }
    }
    ~EngineFile() {
        if (isOpen()) handle_->pMethods->xClose(handle_.get());
    }
    EngineFile(const EngineFile&) = delete;
    EngineFile& operator=(const EngineFile&) = delete;

    bool isOpen() const { return handle_ && handle_->pMethods; }
    qint64 size() const {
        sqlite3_int64 n = 0;
        return handle_->pMethods->xFileSize(handle_.get(), &n) == SQLITE_OK ? qint64(n) : -1;
    }
    // Whether a connection (of any process) is writing the file.
    bool beingWritten() const {
        int reserved = 0;
        return handle_->pMethods->xCheckReservedLock(handle_.get(), &reserved) != SQLITE_OK || reserved != 0;
    }
    // Copies the whole file into `out`, piece by piece; false when it could
    // not be read or written.
    bool copyTo(QIODevice& out) const {
        const qint64 n = size();
        if (n < 0) return false;
        constexpr qint64 Piece = 1 << 20;
        QByteArray piece;
        for (qint64 at = 0; at < n; at += Piece) {
            piece.resize(std::min(Piece, n - at));
            if (handle_->pMethods->xRead(handle_.get(), piece.data(), int(piece.size()), at) != SQLITE_OK ||
                out.write(piece) != piece.size())
                return false;
        }
        return true;
    }
    // Takes the engine's shared lock on the file, which keeps a writer of
    // the rollback journal from changing it while it is read; false while a
    // writer holds it. Released when the file closes.
    bool lockShared() const { return handle_->pMethods->xLock(handle_.get(), SQLITE_LOCK_SHARED) == SQLITE_OK; }
    // Up to `bytes` bytes from the start of the file.
    QByteArray head(int bytes) const {
        QByteArray b(bytes, '\0');
        // A short read fills the rest with zeros and says so.
        const int rc = handle_->pMethods->xRead(handle_.get(), b.data(), bytes, 0);
        if (rc == SQLITE_IOERR_SHORT_READ) b.truncate(int(std::min<qint64>(bytes, std::max<qint64>(0, size()))));
        else if (rc != SQLITE_OK) b.clear();
        return b;
    }

private:
    struct Free {
        void operator()(sqlite3_file* f) const { sqlite3_free(f); }
    };
    QByteArray name_;  // the engine keeps the name while the file is open
    sqlite3_vfs* vfs_ = nullptr;
    std::unique_ptr<sqlite3_file, Free> handle_;
};

// The file's header against its size, read before the engine reads the file,
// which would take an empty file for a new database and read a short one as
// it stands.
Damage headerDamage(const QString& file) {
    const EngineFile f(file);
    if (!f.isOpen()) return std::nullopt;  // the engine tells why it cannot be read
    const qint64 size = f.size();
    if (size == 0) return QStringLiteral("the file is empty");
    const QByteArray h = f.head(100);
    if (h.size() < 100 || !h.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return QStringLiteral("the file does not begin as a database file does");
    quint32 pageSize = bigEndian(h, 16, 2);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return QStringLiteral("its header gives no valid page size");
    // A log or journal that a crash left beside it completes the file (or
    // takes it back) when it is opened: the size is judged after that.
    if (holdsData(file + QStringLiteral("-wal")) || holdsData(file + QStringLiteral("-journal"))) return std::nullopt;
    if (size % pageSize != 0)
        return QStringLiteral("it ends in the middle of a page (%1 bytes, pages of %2)").arg(size).arg(pageSize);
    // The page count of the header is valid when its change counter matches.
    const quint32 pages = bigEndian(h, 28, 4);
    if (pages > 0 && bigEndian(h, 24, 4) == bigEndian(h, 92, 4) && qint64(pages) * pageSize > size)
        return QStringLiteral("it is cut short: %1 of its %2 pages are there").arg(size / pageSize).arg(pages);
    return std::nullopt;
}

// A file as it was when it last read as sound: checked again only when it
// was changed since (or replaced) by anything but this process's connections.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const QString& file) {
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

QHash<QString, FileStamp>& soundFiles() {
    static QHash<QString, FileStamp> files;
    return files;
}

}  // namespace

std::function<QString(const QString& file)> Connection::damagedFileAdvice;
std::function<void(const QString& file)> Connection::onLocksStayOnThisMachine;

bool Connection::isDamaged(const VbError& e) { return e.number() == err::DamagedDatabase; }

VbError Connection::damagedError(const QString& file, const QString& what, const QString& engineWords) {
    QString text = QStringLiteral("The database file %1 is damaged or is not a database: %2").arg(QDir::toNativeSeparators(file), what);
    // What the engine itself said, for whoever examines the file, after the
    // plain sentence.
    if (!engineWords.isEmpty()) text += QStringLiteral(" (the database engine's check found: %1)").arg(engineWords);
    text += QStringLiteral(". The program changed nothing in it.");
    if (damagedFileAdvice)
        if (const QString advice = damagedFileAdvice(file); !advice.isEmpty()) text += ' ' + advice;
    return VbError(err::DamagedDatabase, text, file);
}

namespace {

const QString PagesDoNotRead = QStringLiteral("parts of it do not read as the pages of a database");

// The engine's check of a whole file, "ok" lines left out.
QStringList quickCheck(sqlite3* db, const QString& schema) {
    QStringList found;
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QStringLiteral("PRAGMA %1.quick_check(3)").arg(quoteIdent(schema)).toUtf8();
    int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr);
    // Every line of the check, until the statement is done.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        if ((rc = sqlite3_step(st)) != SQLITE_ROW) break;
        const QString line = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).simplified();
        if (line.compare(QStringLiteral("ok"), Qt::CaseInsensitive) != 0) found << line;
    }
    if (rc != SQLITE_DONE && found.isEmpty()) found << QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    return found;
}

// The folders of the copies the program makes of files to read them.
const QString CopyFolderPrefixes[] = {QStringLiteral("tw-source-"), QStringLiteral("tw-check-")};
const QString CopyOwnerLock = QStringLiteral("window.lock");

// The lock a copy's folder holds while the window that made it lives.
std::unique_ptr<QLockFile> ownCopyLock(const QString& folder) {
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(CopyOwnerLock));
    lock->setStaleLockTime(0);
    lock->tryLock(0);
    return lock;
}

// A rollback journal that a crash left beside a file (one no connection is
// writing) is taken back into the file at its first read. Whether the file
// is sound is then asked of a copy of the two, in a folder of its own, so
// that a damaged file and its journal stay as they are. Empty when the copy
// reads as sound or there is no such journal.
QStringList damageUnderJournal(const QString& file) {
    const QString journal = file + QStringLiteral("-journal");
    if (!holdsData(journal)) return {};
    const EngineFile db(file);
    if (!db.isOpen() || db.beingWritten()) return {};
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tw-check-XXXXXX"));
    if (!dir.isValid()) return {};
    const std::unique_ptr<QLockFile> owner = ownCopyLock(dir.path());
    const QString copy = dir.filePath(QStringLiteral("check.db"));
    {
        // The journal carries no locks of the engine's: a file of its own
        // may read it.
        QFile out(copy), j(journal), outJournal(copy + QStringLiteral("-journal"));
        if (!openClosedToOthers(out, QIODevice::WriteOnly) || !db.copyTo(out)) return {};
        if (!j.open(QIODevice::ReadOnly) || !openClosedToOthers(outJournal, QIODevice::WriteOnly) ||
            outJournal.write(j.readAll()) < 0)
            return {};
    }
    sqlite3* check = nullptr;
    QStringList found;
    if (sqlite3_open_v2(QFile::encodeName(copy).constData(), &check, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        found = quickCheck(check, QStringLiteral("main"));
    sqlite3_close(check);
    return found;
}

}  // namespace

// ---- Outside files ----

void OutsideCopy::removeLeftCopies() {
    const QDir temp(QDir::tempPath());
    QStringList patterns;
    for (const QString& p : CopyFolderPrefixes) patterns << p + QLatin1Char('*');
    for (const QFileInfo& f : temp.entryInfoList(patterns, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // Only a folder of this user's, never through a link.
        if (f.isSymLink() || f.ownerId() != ::getuid()) continue;
        const QString lockName = QDir(f.absoluteFilePath()).filePath(CopyOwnerLock);
        QLockFile lock(lockName);
        lock.setStaleLockTime(0);
        if (QFileInfo(lockName).exists() || QFileInfo(lockName).isSymLink()) {
            // A live window's lock is not taken; a dead one's is.
            if (!lock.tryLock(0)) continue;
        } else if (f.lastModified().secsTo(QDateTime::currentDateTime()) < 600) {
            // A folder without its lock may be one a window is just making.
            continue;
        }
        QDir(f.absoluteFilePath()).removeRecursively();
    }
}

OutsideCopy::OutsideCopy(const QString& file) : file_(Paths::resolvePath(file)) {
    if (!QFileInfo(file_).isFile())
        throw VbError(err::FileNotFoundDb, QStringLiteral("Could not find file '%1'").arg(file), file);
    const QString shown = QDir::toNativeSeparators(file_);
    if (const Damage d = headerDamage(file_)) throw Connection::damagedError(file_, *d);
    removeLeftCopies();
    folder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tw-source-XXXXXX"));
    if (!folder_->isValid())
        throw VbError(err::PathFileAccess,
                      QStringLiteral("The file %1 could not be read: the program's working folder %2 could not be made.")
                          .arg(shown, QDir::toNativeSeparators(QDir::tempPath())),
                      file_);
    owner_ = ownCopyLock(folder_->path());
    copy_ = folder_->filePath(QFileInfo(file_).fileName());
    auto noCopy = [&](const QFileDevice& out) {
        if (foundNoRoom(out)) return diskFullError(folder_->path(), QStringLiteral("the copy of %1 could not be written").arg(shown));
        return VbError(err::PathFileAccess, QStringLiteral("The file %1 could not be read: %2.").arg(shown, out.errorString()),
                       file_);
    };
    const EngineFile source(file_);
    if (!source.isOpen())
        throw VbError(err::PathFileAccess, QStringLiteral("The file %1 could not be read.").arg(shown), file_);
    // A writer of the rollback journal finishes before the copy is made.
    bool locked = source.lockShared();
    for (int waited = 0; !locked && waited < Connection::lockWait(); waited += 50) {
        QThread::msleep(50);
        locked = source.lockShared();
    }
    if (!locked)
        throw VbError(err::TableLocked,
                      QStringLiteral("The file %1 is being written by another program at this moment; nothing was read "
                                     "from it. Try again when that program has finished.")
                          .arg(shown),
                      file_);
    QFile out(copy_);
    if (!openClosedToOthers(out, QIODevice::WriteOnly) || !source.copyTo(out) || !out.flush()) throw noCopy(out);
    out.close();
    // The log or journal beside it: the copy reads as the file would.
    for (const char* ending : {"-wal", "-journal"}) {
        QFile part(file_ + QLatin1String(ending));
        if (!holdsData(part.fileName())) continue;
        QFile partCopy(copy_ + QLatin1String(ending));
        if (!part.open(QIODevice::ReadOnly))
            throw VbError(err::PathFileAccess,
                          QStringLiteral("The file %1 could not be read: %2.")
                              .arg(QDir::toNativeSeparators(part.fileName()), part.errorString()),
                          file_);
        if (!openClosedToOthers(partCopy, QIODevice::WriteOnly) || partCopy.write(part.readAll()) < 0 || !partCopy.flush())
            throw noCopy(partCopy);
    }
}

OutsideCopy::~OutsideCopy() = default;

VbError OutsideCopy::ofFile(const VbError& e) const {
    QString text = e.description();
    text.replace(QDir::toNativeSeparators(copy_), QDir::toNativeSeparators(file_));
    text.replace(copy_, file_);
    QString source = e.source();
    source.replace(copy_, file_);
    return VbError(e.number(), text, source);
}

void Connection::keepLogOfDamaged(const QString& file) {
    // Closing the file's last connection writes the log back into the file:
    // a log beside a damaged file stays beside it, unwritten.
    if (holdsData(file + QStringLiteral("-wal"))) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

bool Connection::checkedSound(const QString& file) {
    const std::optional<FileStamp> now = stampOf(file);
    return now && soundFiles().value(file) == *now;
}

void Connection::checkBeforeFirstRead(const QString& file) {
    if (checkedSound(file)) return;
    if (const Damage d = headerDamage(file)) throw damagedError(file, *d);
    if (const QStringList found = damageUnderJournal(file); !found.isEmpty())
        throw damagedError(file, PagesDoNotRead, found.join(QStringLiteral("; ")));
}

void Connection::checkSound(const QString& schema, const QString& file) {
    if (checkedSound(file)) return;
    checkBeforeFirstRead(file);
    // Every page read once: a page that is no page of the format (zeroed,
    // overwritten, beyond the end) or a tree that does not hold together.
    // A lock another user holds, or a folder that refuses the lock files,
    // is told as it is.
    QStringList found;
    try {
        Statement st = prepare(QStringLiteral("PRAGMA %1.quick_check(3)").arg(quoteIdent(schema)));
        while (st.step()) {
            const QString line = st.text(0).simplified();
            if (line.compare(QStringLiteral("ok"), Qt::CaseInsensitive) != 0) found << line;
        }
    } catch (const VbError& e) {
        if (!isDamaged(e)) throw;
        found << (e.source().isEmpty() ? e.description() : e.source());
    }
    if (!found.isEmpty()) {
        keepLogOfDamaged(file);
        throw damagedError(file, PagesDoNotRead, found.join(QStringLiteral("; ")));
    }
    rememberSound(file);
}

void Connection::rememberSound(const QString& file) {
    if (const std::optional<FileStamp> now = stampOf(file)) soundFiles().insert(file, *now);
}

void Connection::markSound(const QString& file) {
    if (soundFiles().contains(file)) rememberSound(file);
}

void Connection::closeFilesToOthers(const QString& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) closeToOthers(file + QLatin1String(suffix));
}

void Connection::attach(const QString& alias, const QString& file) {
    const QString path = QFileInfo(file).absoluteFilePath();
    // Before the engine reads the file: it would take an empty file for a
    // new database and write one into it, and take a journal beside it back
    // into it.
    checkBeforeFirstRead(path);
    Statement st = prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(quoteIdent(alias)));
    st.bind(1, Value(path), ColumnKind::Text);
    try {
        st.step();
    } catch (const VbError& e) {
        if (!isDamaged(e)) throw;
        throw damagedError(path, QStringLiteral("it does not read as a database"),
                           e.source().isEmpty() ? e.description() : e.source());
    }
    try {
        checkSound(alias, path);
        closeFilesToOthers(path);
        useJournalOf(alias, false);
    } catch (...) {
        try {
            exec(QStringLiteral("DETACH DATABASE %1").arg(quoteIdent(alias)));
        } catch (const VbError&) {
        }
        // Only the damaged file's close was to leave its log alone.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        throw;
    }
    if (!attached_.contains(path)) attached_ << path;
}

// ---- Connection ----

namespace {

std::atomic<int> lockWaitMs{2000};

}  // namespace

bool Connection::canWrite(const QString& file) {
    const QByteArray f = QFile::encodeName(file);
    const QByteArray dir = QFile::encodeName(QFileInfo(file).absolutePath());
    // Asked with the rights the process opens files with (its effective user
    // and capabilities), not its real user's.
    auto may = [](const QByteArray& path, int mode) { return ::faccessat(AT_FDCWD, path.constData(), mode, AT_EACCESS) == 0; };
    return may(dir, W_OK) && (!may(f, F_OK) || may(f, W_OK));
}

bool Connection::lacksLockFiles(const VbError& e) {
    return e.number() == err::CantOpenDatabase || e.number() == err::ReadOnly;
}

QByteArray Connection::readOnlyName(const QString& file, bool immutable) {
    QByteArray uri = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toEncoded() + "?mode=ro";
    if (immutable) uri += "&immutable=1";
    return uri;
}

void Connection::setLockWait(int milliseconds) { lockWaitMs = std::max(0, milliseconds); }
int Connection::lockWait() { return lockWaitMs; }

void Connection::openHandle(const QByteArray& name, int flags) {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    // The program uses its connections on its one thread: no connection
    // takes a lock of its own for every call (each read of a column would).
    const int rc = sqlite3_open_v2(name.constData(), &db_, flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
        throw VbError(err::CantOpenDatabase, QStringLiteral("Cannot open the database '%1'").arg(path_), msg);
    }
}

// The connection's rules and functions, then the check that the file is a
// sound database, then its journal.
void Connection::setUp() {
    auto check = [this](int rc, const char* what) {
        if (rc != SQLITE_OK)
            throw VbError(err::CantOpenDatabase, QStringLiteral("Cannot open the database '%1'").arg(path_),
                          QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errstr(rc))));
    };
    check(sqlite3_extended_result_codes(db_, 1), "extended result codes");
    check(sqlite3_busy_timeout(db_, lockWaitMs), "busy timeout");
    struct Fn {
        const char* name;
        int args;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    };
    for (const Fn& f : {Fn{"jet_left", 2, fnLeft}, Fn{"jet_right", 2, fnRight}, Fn{"jet_mid", 2, fnMid}, Fn{"jet_mid", 3, fnMid}})
        check(sqlite3_create_function(db_, f.name, f.args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, f.fn, nullptr, nullptr),
              f.name);
    // SQL of a file's own (its views, triggers, defaults) uses only harmless
    // functions, and nothing writes the schema or the pages directly.
    check(sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr), "untrusted schema");
    check(sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr), "defensive mode");
    exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    sqlite3_commit_hook(db_, commitOnlyIntoOwnFiles, this);
    // The check made beside the connection leaves the journal as it is
    // until it has passed (requireSound).
    if (checkPending_) return;
    // A file that does not read as sound is refused before anything writes
    // to it, the journal mode included; a new file has nothing to check.
    if (!created_) checkSound(QStringLiteral("main"), path_);
    sound_ = true;
    if (readOnly_) {
        // A first read, which a file in write-ahead log mode without its
        // shared lock file fails even when the check above was not needed.
        journalMode();
        return;
    }
    closeFilesToOthers(path_);
    useJournalOf(QStringLiteral("main"), true);
    // A new file holds its header from the start: entering the write-ahead
    // log writes it, but a file on a network file system keeps the rollback
    // journal, and would stay empty until its first table.
    if (created_) exec(QStringLiteral("PRAGMA user_version = 0"));
}

QString Connection::journalMode(const QString& schema) {
    Statement st = prepare(QStringLiteral("PRAGMA %1.journal_mode").arg(quoteIdent(schema)));
    return st.step() ? st.value(0, ColumnKind::Text).toString().toLower() : QString();
}

void Connection::useJournalOf(const QString& schema, bool walOnLocal) {
    const char* file = sqlite3_db_filename(db_, schema.toUtf8().constData());
    const bool local = !file || !*file || journalModeForFile(QString::fromUtf8(file)) == JournalMode::WriteAheadLog;
    const QString mode = journalMode(schema);
    QString wanted;
    if (!local && mode == QLatin1String("wal")) wanted = QStringLiteral("DELETE");
    else if (local && walOnLocal && mode != QLatin1String("wal")) wanted = QStringLiteral("WAL");
    if (wanted.isEmpty()) return;
    try {
        exec(QStringLiteral("PRAGMA %1.journal_mode = %2").arg(quoteIdent(schema), wanted));
    } catch (const VbError&) {
    }
}

namespace {

// An error of an opening, named by the path it was asked for; a damaged
// file's error names the file itself.
[[noreturn]] void rethrowOpening(const VbError& e, const QString& path) {
    if (Connection::isDamaged(e)) throw;
    throw VbError(e.number(), e.description(), path);
}

}  // namespace

void Connection::tellLocksStayOnThisMachine() const {
    // Locks that stay on this machine cannot keep workstations apart.
    if (onLocksStayOnThisMachine && locksStayOnThisMachine(fileSystemOf(QFileInfo(path_).absolutePath())))
        onLocksStayOnThisMachine(path_);
}

VbError Connection::newFileThroughLink(const QString& path, const QString& source) {
    return VbError(err::PathFileAccess,
                   QStringLiteral("%1 is a link to another place; the program makes a new database file itself and "
                                  "writes through no link. Remove the link and try again.")
                       .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                   source);
}

std::shared_ptr<Connection> Connection::open(const QString& path, bool create) {
    const QString real = Paths::resolvePath(path);
    if (!create && !QFileInfo(real).isFile())
        throw VbError(err::FileNotFoundDb, QStringLiteral("Could not find file '%1'").arg(path), path);
    std::shared_ptr<Connection> c(new Connection());
    c->path_ = QFileInfo(real).absoluteFilePath();
    c->readOnly_ = !create && !canWrite(c->path_);
    c->created_ = create && !QFileInfo::exists(c->path_);
    // A link that leads nowhere: the engine would make the file where it leads.
    if (c->created_ && isLink(c->path_)) throw newFileThroughLink(c->path_, path);
    try {
        if (!c->created_) checkBeforeFirstRead(c->path_);
        if (!c->readOnly_) {
            c->openHandle(c->path_.toUtf8(), SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) |
                                                 (c->created_ ? SQLITE_OPEN_NOFOLLOW : 0));
            // The engine asks for read and write for the owner and read for
            // everyone else; the program's files give the group what the
            // owner has and others nothing. Its journal files take this too.
            if (c->created_) QFile::setPermissions(c->path_, newFilePermissions());
            c->setUp();
        } else {
            try {
                c->openHandle(readOnlyName(c->path_, false), SQLITE_OPEN_READONLY);
                c->setUp();
            } catch (const VbError& e) {
                // A file in write-ahead log mode needs its shared lock file,
                // which a folder without write access cannot hold: read it as
                // a file no one changes.
                if (!lacksLockFiles(e)) throw;
                c->openHandle(readOnlyName(c->path_, true), SQLITE_OPEN_READONLY);
                c->setUp();
            }
        }
    } catch (const VbError& e) {
        rethrowOpening(e, path);
    }
    c->tellLocksStayOnThisMachine();
    return c;
}

namespace {

// The check of every page of a file on a connection of its own (another
// thread's), read only and trusting no SQL of the file, as the program's
// connections do: its findings, or the engine's words when it could not read.
QStringList pagesCheckedBeside(const QString& file) {
    sqlite3* db = nullptr;
    QStringList found;
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, Connection::lockWait());
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        // The check reads each page once: a cache of a few pages serves it
        // as well as the engine's default of 2 MB, which it would only fill,
        // costing the run beside it memory and time.
        sqlite3_exec(db, "PRAGMA cache_size = 64", nullptr, nullptr, nullptr);
        found = quickCheck(db, QStringLiteral("main"));
    } else {
        found << QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }
    sqlite3_close(db);
    return found;
}

}  // namespace

std::function<QStringList(const QString& file)> Connection::pagesCheckBeside = pagesCheckedBeside;

std::shared_ptr<Connection> Connection::openCheckingBeside(const QString& path) {
    const QString real = QFileInfo(Paths::resolvePath(path)).absoluteFilePath();
    // A file this process checked already, or one it cannot write (which it
    // never writes), is opened as always.
    if (!QFileInfo(real).isFile() || checkedSound(real) || !canWrite(real)) return open(path);
    try {
        checkBeforeFirstRead(real);
    } catch (const VbError& e) {
        rethrowOpening(e, path);
    }
    std::shared_ptr<Connection> c(new Connection());
    c->path_ = real;
    c->checkPending_ = true;
    c->check_ = std::async(std::launch::async, pagesCheckBeside, real);
    try {
        c->openHandle(c->path_.toUtf8(), SQLITE_OPEN_READWRITE);
        c->setUp();
        closeFilesToOthers(c->path_);
    } catch (const VbError& e) {
        // What the check found tells a file that does not open best.
        c->requireSound();
        rethrowOpening(e, path);
    }
    c->tellLocksStayOnThisMachine();
    return c;
}

QStringList Connection::settleCheck() {
    const QStringList found = check_.get();
    checkPending_ = false;
    if (found.isEmpty()) {
        sound_ = true;
        rememberSound(path_);
    } else {
        keepLogOfDamaged(path_);
    }
    return found;
}

void Connection::requireSound() {
    if (!checkPending_) return;
    const QStringList found = settleCheck();
    if (!found.isEmpty()) throw damagedError(path_, PagesDoNotRead, found.join(QStringLiteral("; ")));
    // What the opening leaves for a sound file: its journal.
    useJournalOf(QStringLiteral("main"), true);
}

bool Connection::soundByNow() {
    // Once settled, a connection is sound unless its check refused the file.
    if (!checkPending_) return sound_;
    if (check_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    requireSound();
    return true;
}

std::shared_ptr<Connection> Connection::shared(const QString& path) {
    const QString key = QFileInfo(Paths::resolvePath(path)).absoluteFilePath();
    auto& m = sharedMap();
    if (auto it = m.find(key); it != m.end())
        if (auto c = it->lock(); c && !c->replaced()) return c;
    auto c = open(path);
    m[key] = c;
    return c;
}

void Connection::releaseShared() { sharedMap().clear(); }

Connection::~Connection() {
    // A check still running beside the connection ends first; what it found
    // stays untold (the run that asked for it ended before its end).
    if (checkPending_) {
        try {
            settleCheck();
        } catch (...) {
        }
        checkPending_ = false;
    }
    qDeleteAll(statements_);
    statements_.clear();
    // A file replaced since it was opened: the close of its last connection
    // would write the log into the file set aside, and then remove the log
    // and its index by their names, which are now those of the file in its
    // place. The log stays as it is, and so do the files of that name.
    bool replacedFile = false;
    for (int i = 0; db_ && sqlite3_db_name(db_, i); ++i)
        if (fileMoved(db_, sqlite3_db_name(db_, i))) replacedFile = true;
    if (replacedFile) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (db_ && sqlite3_close_v2(db_) != SQLITE_OK)
        qWarning("Closing %s: %s", qPrintable(path_), sqlite3_errmsg(db_));
    // What this connection wrote (the last log written back at the close)
    // needs no check at the next opening; a file now in the place of the one
    // it opened was never checked by it.
    if (replacedFile) return;
    if (sound_) markSound(path_);
    for (const QString& f : attached_) markSound(f);
}

Statement& Connection::cached(const QString& sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) it = statements_.insert(sql, new Statement(prepare(sql)));
    (*it)->reset();
    return **it;
}

Statement Connection::prepare(const QString& sql) {
    sqlite3_stmt* st = nullptr;
    const QByteArray b = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db_, b.constData(), b.size(), &st, nullptr);
    if (rc != SQLITE_OK) {
        if (st) sqlite3_finalize(st);
        raiseSqlite(db_, sqlite3_extended_errcode(db_), LockContext::Table);
    }
    return Statement(db_, st, sql);
}

void Connection::exec(const QString& sql) {
    // A statement change of the schema makes kept statements prepare again by
    // themselves; DETACH needs them reset, which cached() does before reuse.
    char* errmsg = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &errmsg);
    if (errmsg) sqlite3_free(errmsg);
    if (rc != SQLITE_OK) raiseSqlite(db_, sqlite3_extended_errcode(db_), LockContext::Table);
}

bool Connection::replaced(const QString& schema) const {
    return db_ && fileMoved(db_, schema.toUtf8().constData());
}

void Connection::requireOwnFile(const QString& schema) const {
    if (!replaced(schema)) return;
    const char* file = sqlite3_db_filename(db_, schema.toUtf8().constData());
    throw replacedError(file && *file ? QString::fromUtf8(file) : path_);
}

VbError Connection::replacedError(const QString& file) {
    return VbError(err::DatabaseReplaced,
                   QStringLiteral("The database file %1 was replaced after this window opened it: another file now "
                                  "stands at its name (a restore in another window of the program puts the restored "
                                  "database there). Nothing was stored. Close this screen and open it again; it then "
                                  "works on the database that now stands there.")
                       .arg(QDir::toNativeSeparators(file)),
                   file);
}

qint64 Connection::lastInsertRowid() const { return sqlite3_last_insert_rowid(db_); }
int Connection::changes() const { return sqlite3_changes(db_); }
bool Connection::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

std::vector<ColumnInfo> Connection::columns(const QString& table, const QString& schema) {
    const QString key = schema.toLower() + '.' + table.toLower();
    for (const auto& e : cache_)
        if (e.key == key) return e.cols;
    std::vector<ColumnInfo> cols;
    Statement st = prepare(QStringLiteral("SELECT name, type, dflt_value, pk, \"notnull\" FROM pragma_table_info(?, ?)"));
    st.bind(1, Value(table), ColumnKind::Text);
    st.bind(2, Value(schema), ColumnKind::Text);
    while (st.step()) {
        ColumnInfo ci;
        ci.name = st.value(0, ColumnKind::Text).toString();
        ci.declType = st.value(1, ColumnKind::Text).toString();
        ci.kind = kindFromDeclType(ci.declType);
        ci.primaryKey = st.int64(3) != 0;
        ci.notNull = st.int64(4) != 0;
        const Value d = st.value(2, ColumnKind::Other);
        if (!d.isNull()) {
            QString txt = d.toString().trimmed();
            if (txt.startsWith('\'') && txt.endsWith('\'') && txt.size() >= 2) txt = txt.mid(1, txt.size() - 2).replace("''", "'");
            try {
                switch (ci.kind) {
                case ColumnKind::Money: ci.defaultValue = Value(Value(txt).toCurrency()); break;
                case ColumnKind::Bool: ci.defaultValue = Value(Value(txt).toLong() != 0); break;
                case ColumnKind::Long: ci.defaultValue = Value(Value(txt).toLong()); break;
                case ColumnKind::Double: ci.defaultValue = Value(Value(txt).toDouble()); break;
                case ColumnKind::Date: ci.defaultValue = Value(); break;
                default: ci.defaultValue = Value(txt); break;
                }
            } catch (const VbError&) {
                ci.defaultValue = Value();
            }
        }
        cols.push_back(ci);
    }
    cache_.push_back({key, cols});
    return cols;
}

bool Connection::tableExists(const QString& table, const QString& schema) { return !columns(table, schema).empty(); }

}  // namespace tw::db
