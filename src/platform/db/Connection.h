#pragma once
// One open database file: an SQLite connection with the program's rules set
// (foreign keys enforced, write-ahead log so readers never block, a short
// wait on a lock held by another user before it is reported), the column
// kinds of its tables, and the translation of engine errors into the database
// error numbers the screens handle.
//
// The write-ahead log keeps its index in memory that the processes of one
// machine share through a file beside the database; workstations that open
// one file over a network file system cannot share it. A file on a network
// file system therefore uses the rollback journal, and the workstations rely
// on the file system's locks.
//
// A file the program cannot write (a read-only file, or a file in a folder
// without write access such as a backup on read-only media) is opened read
// only: its rows can be read, and any change raises error 3027 naming the
// file. Its journal mode is left as it is.
//
// Before anything writes to a file (its journal mode included) it is checked:
// a file that is empty, does not begin as a database, is cut short or has
// pages that do not read (checkSound) is left as it is and refused with
// error 3343 naming the file and, where the program knows one, how its data
// comes back (damagedFileAdvice). A log or journal that a crash left beside
// a damaged file is left as it is too: the log is not written back into the
// file when the connection closes, and a journal's file is checked as a copy
// of the two. A file that read as sound is checked again only once something
// other than this process's connections changed it.
//
// Every file of a database that the program writes, its journal files
// included, is kept closed to other users (FileMode.h), whatever access an
// earlier program left it.
//
// No connection runs SQL that a file brings with it: each is in the
// engine's defensive mode (no writes to the schema or the pages behind the
// engine's back) and trusts no schema, so that a view, trigger, default or
// index of a file may use only the engine's harmless functions. A new file
// is never made through a link left at its name.
//
// Several processes of the program share a file through the engine's locks,
// which a process loses on a file when it closes any descriptor of it: the
// program reads a database file only through the engine (the header check
// through the engine's own file layer) and asks everything else of its files
// by name, never opening them.
#include "platform/core/Value.h"
#include "platform/core/VbError.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class QLockFile;
class QTemporaryDir;

namespace tw::db {

// How a column stores and returns its values.
enum class ColumnKind { Text, Long, Double, Money, Bool, Date, Other };
ColumnKind kindFromDeclType(const QString& decl);

// The journal of a database file.
enum class JournalMode { WriteAheadLog, Rollback };
// The journal a file on a file system of this type (statfs f_type) uses: the
// rollback journal on a network file system (NFS, SMB/CIFS and the like, and
// FUSE, whose file systems may be remote), the write-ahead log elsewhere.
JournalMode journalModeForFileSystem(std::uint64_t fileSystemType);
// The journal of a database file, from the file system of its folder.
JournalMode journalModeForFile(const QString& file);
// Whether the locks of a file system of this type reach only the processes
// of this machine: FUSE (sshfs and the like), whose locks the kernel keeps
// for itself. Processes of one machine share such a folder safely, several
// workstations do not.
bool locksStayOnThisMachine(std::uint64_t fileSystemType);

struct ColumnInfo {
    QString name;
    QString declType;
    ColumnKind kind = ColumnKind::Other;
    Value defaultValue;  // the schema default, already of the column's kind
    bool primaryKey = false;
    bool notNull = false;
};

// A prepared statement; finalised when it goes out of scope.
// Whether the `n` bytes at `p` are all ASCII, each byte its character: the
// text most cells hold, taken as Latin-1 without decoding it as UTF-8.
inline bool isAsciiText(const unsigned char* p, int n) {
    unsigned char high = 0;
    for (int i = 0; i < n; ++i) high |= p[i];
    return !(high & 0x80);
}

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
    // Column i as text (empty without a value).
    QString text(int i) const;
    // Column i as an amount: 0 without a value, 1 with `out` set, 2 for a
    // cell that is not a plain amount (read it with value() for its error).
    int money(int i, tw::Currency& out) const;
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
    // The error (75) of a link at `path`, where a new database file was to
    // be made: it names the link and says to remove it.
    static VbError newFileThroughLink(const QString& path, const QString& source);
    // Opens an existing file for a run that only reads it and publishes what
    // it makes only at its end: the check of every page (checkSound), where
    // this process has not made it yet, runs on a connection of its own
    // beside the run instead of before it. Until requireSound() has seen it
    // pass, nothing is written to the file through this connection (its
    // journal mode is left as it is, and a write transaction would not
    // commit); the file's header and a journal beside it are checked before
    // the first read, as every opening checks them.
    static std::shared_ptr<Connection> openCheckingBeside(const QString& path);
    // Waits for a check running beside the connection; raises the damaged
    // file's error, as an opening would have, when it found the file
    // unsound. Nothing when no check is running.
    void requireSound();
    // Without waiting: true once no check runs beside the connection any more
    // and the file read as sound; the damaged file's error when the check
    // has just found it unsound, false while the check still runs and once
    // it has refused the file.
    bool soundByNow();
    bool checkPending() const { return checkPending_; }
    // The connection that all screens of this process share for a file, so
    // that one screen's open record set never blocks another screen's save.
    // Once another file was put in the file's place, the next asker gets a
    // connection to that file; the record sets still on the earlier one
    // refuse to write.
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
    // Whether the first read of a file opened or attached read only failed
    // for want of those lock files: the engine says it cannot open the file
    // when the folder refuses the shared lock file, or that the file is read
    // only when the lock file cannot be made or set up, as it answers an
    // ordinary user whose folder refuses writing.
    static bool lacksLockFiles(const VbError& e);

    // The file system type (statfs f_type) of a folder; 0 when it cannot be
    // told. Tests replace it to stand for a network file system.
    static std::function<std::uint64_t(const QString& folder)> fileSystemOf;
    // Called with the file when one is opened in a folder whose locks stay
    // on this machine (locksStayOnThisMachine); the program tells the user.
    static std::function<void(const QString& file)> onLocksStayOnThisMachine;
    // The check openCheckingBeside runs beside the run, on a thread of its
    // own: the findings of the engine's check of every page of the file
    // (none for a sound one). Tests replace it to make it slow or to find
    // the file unsound.
    static std::function<QStringList(const QString& file)> pagesCheckBeside;

    // Whether an error is that of a damaged file (or of a file that is no
    // database): number 3343, its source the file.
    static bool isDamaged(const VbError& e);
    // What a message about a damaged file adds after saying what is wrong:
    // how its data comes back (the program names its side's restore); empty
    // for a file it knows nothing of.
    static std::function<QString(const QString& file)> damagedFileAdvice;
    // The error of a damaged file: the file, what is wrong in plain words
    // (with the engine's own words after them, where it gave any), that
    // nothing was changed in it, and the advice.
    static VbError damagedError(const QString& file, const QString& what, const QString& engineWords = QString());

    ~Connection();

    const QString& path() const { return path_; }
    // Whether the file of `schema` ("main" or an attached alias) is no longer
    // the file at its name: another file was put in its place since the
    // connection opened it (a restore over a damaged file sets the damaged
    // one aside and puts the new one there; another program may move one
    // there). What the connection writes would reach the file set aside, so
    // nothing is written then: a write transaction that would commit into
    // such a file is taken back (error DatabaseReplaced), and the record
    // sets ask before they write.
    bool replaced(const QString& schema = QStringLiteral("main")) const;
    // Raises the error of a replaced file when `schema`'s file was replaced.
    void requireOwnFile(const QString& schema = QStringLiteral("main")) const;
    // The error of a write refused because `file` was replaced: what
    // happened, that nothing was stored, and how to go on.
    static VbError replacedError(const QString& file);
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

    // The journal mode of a file of the connection ("main" or an attached
    // alias), as the engine names it ("wal", "delete" ...).
    QString journalMode(const QString& schema = QStringLiteral("main"));
    // Attaches a file the program may write as `alias` (its path bound),
    // checks that it is sound (error 3343 otherwise, nothing written to it),
    // closes its files to others and gives it the journal of its file system
    // (useJournalOf, without entering the write-ahead log). Nothing stays
    // attached when it fails.
    void attach(const QString& alias, const QString& file);

    // Gives a writable file of the connection the journal of its file system:
    // a file on a network file system leaves the write-ahead log for the
    // rollback journal; with `walOnLocal` a file elsewhere enters the
    // write-ahead log. Switching needs a moment of exclusive access: a file
    // another connection has open keeps its mode.
    void useJournalOf(const QString& schema, bool walOnLocal);

    // Columns of a table (schema "main" or an attached alias); empty when the
    // table does not exist.
    std::vector<ColumnInfo> columns(const QString& table, const QString& schema = QStringLiteral("main"));
    bool tableExists(const QString& table, const QString& schema = QStringLiteral("main"));
    void invalidateSchemaCache() { cache_.clear(); }

    // Whether a lock conflict is a row (Edit, Update) or a table conflict.
    enum class LockContext { Row, Table };

private:
    Connection() = default;
    void openHandle(const QByteArray& name, int flags);
    void setUp();
    // Raises the damaged file's error when the file of `schema` does not
    // read as sound.
    void checkSound(const QString& schema, const QString& file);
    // The checks made before the engine first reads a file: its header, and
    // a journal that a crash left beside it. Raises the damaged file's error.
    static void checkBeforeFirstRead(const QString& file);
    // Whether the file read as sound and nothing but this process's
    // connections changed it since.
    static bool checkedSound(const QString& file);
    // A file checked before keeps counting as sound after this process's
    // own writes.
    static void markSound(const QString& file);
    // Makes the connection's close leave the log beside a file found
    // damaged as it is, instead of writing it into the file.
    void keepLogOfDamaged(const QString& file);
    // The file as it stands now taken as checked and sound.
    static void rememberSound(const QString& file);
    // The end of the check beside the connection: sound, or the damaged
    // file's log kept; what the check found.
    QStringList settleCheck();
    void tellLocksStayOnThisMachine() const;
    static void closeFilesToOthers(const QString& file);
    sqlite3* db_ = nullptr;
    QString path_;
    bool readOnly_ = false;
    bool created_ = false;  // made by this opening
    bool sound_ = false;    // its file read as sound (or was made by it)
    // The check running beside the connection: its findings ("ok" lines left
    // out), empty for a sound file.
    bool checkPending_ = false;
    std::future<QStringList> check_;
    QStringList attached_;  // writable files attached and checked
    struct CacheEntry { QString key; std::vector<ColumnInfo> cols; };
    std::vector<CacheEntry> cache_;
    QHash<QString, Statement*> statements_;
};

// A database file the program did not make (last year's database, a backup
// the user chose), read as outside input. The file is copied, with the log
// or journal beside it, into a folder of the program's own, and only the copy
// is given to the engine: nothing of the file, its log or its journal is
// written, locked past the copy or changed in its access, and no file is
// made beside it. The copy goes with the object. Errors name the file, never
// the copy.
class OutsideCopy {
public:
    // Error 3024 when the file does not exist, 3343 naming it when it does
    // not begin as a database does, 3262 while another program writes it,
    // 75 when it cannot be read, 61 when the copy finds its disk full.
    explicit OutsideCopy(const QString& file);
    ~OutsideCopy();
    OutsideCopy(const OutsideCopy&) = delete;
    OutsideCopy& operator=(const OutsideCopy&) = delete;

    const QString& file() const { return file_; }
    const QString& copy() const { return copy_; }
    // The same error told of the file: the copy's path in its text and
    // source replaced by the file's.
    VbError ofFile(const VbError& e) const;

    // Removes the copies that windows killed while they read left in the
    // temporary folder (a copy holds the taxpayer numbers of its file): each
    // copy's folder holds a lock of its window while it lives, and one whose
    // window has ended goes. Called before every new copy and at start-up.
    static void removeLeftCopies();

private:
    QString file_, copy_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<QLockFile> owner_;
};

}  // namespace tw::db
