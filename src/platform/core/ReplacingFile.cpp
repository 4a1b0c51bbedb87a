#include "ReplacingFile.h"
#include "DiskFull.h"
#include "FileMode.h"
#include "WorkingFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <utility>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {
// How much is written between two steps. A step waits for the disk, but on
// the helper thread: in pieces of this size, the last step before the commit
// is short, and the steps are few (a dozen for a file of 50 MB).
constexpr qint64 StepBytes = 4 * 1024 * 1024;

// The temporary files this process writes now, by device and inode. A lock
// keeps another process from taking one for left; within the process the
// lock tells nothing where the file system only emulates it (over NFS each
// process's locks are one), so the process asks this list instead.
class OwnTemporaries {
public:
    static OwnTemporaries& all() {
        static OwnTemporaries list;
        return list;
    }
    void add(const struct stat& st) {
        const std::lock_guard<std::mutex> lock(m_);
        files_.insert({st.st_dev, st.st_ino});
    }
    void remove(const struct stat& st) {
        const std::lock_guard<std::mutex> lock(m_);
        files_.erase({st.st_dev, st.st_ino});
    }
    bool holds(const struct stat& st) {
        const std::lock_guard<std::mutex> lock(m_);
        return files_.count({st.st_dev, st.st_ino}) > 0;
    }

private:
    std::mutex m_;
    std::set<std::pair<dev_t, ino_t>> files_;
};

// A temporary file's name: ".tw-" and six of the characters of base 36.
bool isTemporaryName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^\\.tw-[0-9a-z]{6}$"));
    return pattern.match(name).hasMatch();
}

int lockWithoutWaiting(int fd, int how) {
    int r;
    do r = ::flock(fd, how | LOCK_NB);
    while (r != 0 && errno == EINTR);
    return r;
}
}  // namespace

// The helper thread of the steps: it makes the file durable (fdatasync)
// each time it is asked, one step at a time; a step asked for while one is
// under way follows it.
class ReplacingFile::DurableSteps {
public:
    explicit DurableSteps(int fd) : fd_(fd), thread_([this] { run(); }) {}
    ~DurableSteps() { end(); }
    DurableSteps(const DurableSteps&) = delete;
    DurableSteps& operator=(const DurableSteps&) = delete;

    void ask() {
        {
            const std::lock_guard<std::mutex> lock(m_);
            asked_ = true;
        }
        wake_.notify_one();
    }
    // A step asked for and not begun is left to the commit's own.
    int end() {
        {
            const std::lock_guard<std::mutex> lock(m_);
            ending_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
        return error_;
    }

private:
    void run() {
        std::unique_lock<std::mutex> lock(m_);
        for (;;) {
            wake_.wait(lock, [this] { return asked_ || ending_; });
            if (ending_) return;
            asked_ = false;
            lock.unlock();
            // The system reports a failed write-out to a descriptor once:
            // the error is kept for the commit, whose own sync would not see it.
            const int error = stepSync(fd_) == 0 ? 0 : errno;
            lock.lock();
            if (error != 0 && error_ == 0) error_ = error;
        }
    }

    const int fd_;
    std::mutex m_;
    std::condition_variable wake_;
    bool asked_ = false;
    bool ending_ = false;
    int error_ = 0;
    std::thread thread_;
};

int (*ReplacingFile::stepSync)(int fd) = ::fdatasync;
int (*ReplacingFile::commitSync)(int fd) = ::fsync;
qint64 (*ReplacingFile::pieceWrite)(int fd, const char* data, qint64 size) = nullptr;

ReplacingFile::ReplacingFile(const QString& name) : final_(name) {}

ReplacingFile::~ReplacingFile() { cancelWriting(); }

qint64 ReplacingFile::writeData(const char* data, qint64 len) {
    qint64 n;
    if (pieceWrite) {
        n = pieceWrite(handle(), data, len);
        if (n < 0) {
            const int code = errno;
            setErrorString(QString::fromLocal8Bit(std::strerror(code)));
            errno = code;
        }
    } else {
        n = QFile::writeData(data, len);
    }
    if (n > 0 && open_ && (sinceStep_ += n) >= StepBytes) {
        sinceStep_ = 0;
        if (!steps_) {
            try {
                steps_ = std::make_unique<DurableSteps>(handle());
            } catch (const std::system_error&) {
                // No thread to be had: the commit's own sync does it all.
                return n;
            }
        }
        steps_->ask();
    }
    return n;
}

int ReplacingFile::endSteps() {
    if (!steps_) return 0;
    const int error = steps_->end();
    steps_.reset();
    sinceStep_ = 0;
    return error;
}

void ReplacingFile::close() {
    // The helper thread uses the descriptor: it ends first.
    endSteps();
    QFile::close();
}

bool ReplacingFile::open(OpenMode mode) {
    if (open_) return false;
    // The access an earlier file of the name has, less the others'; a link
    // at the name passes on nothing of what it leads to.
    mode_t access = mode_t(newFileMode());
    struct stat st {};
    if (::lstat(QFile::encodeName(final_).constData(), &st) == 0 && S_ISREG(st.st_mode))
        access = mode_t(st.st_mode & 0770);
    // The temporary file stands in the same folder, so that the rename
    // stays on one file system, under a short name of its own: a name as
    // long as the system takes leaves no room for a suffix.
    const qsizetype slash = final_.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : final_.left(slash + 1);
    // What windows stopped while writing here left goes first.
    removeLeftTemporaries(folder.isEmpty() ? QStringLiteral(".") : folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temporary =
            folder + QStringLiteral(".tw-%1").arg(QRandomGenerator::global()->generate() % 2176782336u, 6, 36, QLatin1Char('0'));
        const QByteArray name = QFile::encodeName(temporary);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        struct stat made {};
        (void)::fstat(fd, &made);
        OwnTemporaries::all().add(made);
        // The lock that says the file is being written. Another window
        // that took the new file for left before the lock (it holds the
        // lock, or has removed the file already) has it: a name of its own
        // again. A file system without locks writes the file unlocked; no
        // window then takes it for left.
        const bool locked = lockWithoutWaiting(fd, LOCK_EX) == 0;
        const bool takenForLeft = locked ? ::fstat(fd, &made) == 0 && made.st_nlink == 0 : errno == EWOULDBLOCK;
        if (takenForLeft) {
            OwnTemporaries::all().remove(made);
            ::close(fd);
            continue;
        }
        (void)::fchmod(fd, access & ~mode_t(ClosedToOthers));
        if (!QFile::open(fd, (mode & ~(ReadOnly | Append)) | WriteOnly, AutoCloseHandle)) {
            ::unlink(name.constData());
            OwnTemporaries::all().remove(made);
            ::close(fd);
            return false;
        }
        temporary_ = temporary;
        made_ = made;
        open_ = true;
        return true;
    }
    setErrorString(QStringLiteral("no temporary file could be made beside %1").arg(final_));
    return false;
}

bool ReplacingFile::commit() {
    if (!open_) return false;
    // The system's reason stays in errno and in the error text.
    const auto fail = [&](bool reasonFromErrno) {
        const int code = errno;
        const QString why =
            reasonFromErrno || errorString().isEmpty() ? QString::fromLocal8Bit(std::strerror(code)) : errorString();
        cancelWriting();
        // Closing the file forgets its error: it is told again after.
        setErrorString(why);
        errno = code;
        return false;
    };
    errno = 0;
    if (!flush()) return fail(false);
    if (const int stepFailed = endSteps()) {
        errno = stepFailed;
        return fail(true);
    }
    if (commitSync(handle()) != 0) return fail(true);
    // The new file takes the place of whatever stands at the name, a link
    // included: rename replaces the link, never what it leads to. It is
    // renamed while its lock is held, so that no window takes it for left.
    if (::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(final_).constData()) != 0) return fail(true);
    QFile::close();
    OwnTemporaries::all().remove(made_);
    open_ = false;
    return true;
}

void ReplacingFile::cancelWriting() {
    endSteps();
    if (!open_) return;
    // Removed while its lock is held: the name is still this file's.
    ::unlink(QFile::encodeName(temporary_).constData());
    if (isOpen()) QFile::close();
    OwnTemporaries::all().remove(made_);
    open_ = false;
}

bool isWriteRefused(const VbError& e) { return dynamic_cast<const WriteRefused*>(&e) != nullptr; }

QString refusedWriteText(const QString& path, const QString& why, bool earlier) {
    const QString shown = QDir::toNativeSeparators(path);
    return QStringLiteral("the disk or device refused to write it%1. %2")
        .arg(why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why),
             earlier ? QStringLiteral("The earlier file %1 was kept as it was.").arg(shown)
                     : QStringLiteral("No file %1 was made.").arg(shown));
}

QStringList removeLeftTemporaries(const QString& folder) {
    QStringList removed;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral(".tw-*")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
    for (const QString& name : names) {
        if (!isTemporaryName(name)) continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        // Only a file of this user's, and none this process writes: it is
        // not even opened (where locks are only emulated, closing any
        // descriptor of a file drops the process's lock on it).
        struct stat found {};
        if (::lstat(path.constData(), &found) != 0 || !S_ISREG(found.st_mode) || found.st_uid != ::geteuid() ||
            OwnTemporaries::all().holds(found))
            continue;
        // Opened only to ask for its lock; O_NONBLOCK: no wait on what is
        // no file after all.
        int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == EACCES) fd = ::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // No live writer holds it; its name must still be this file's when
        // it goes (the lock is held meanwhile, so no writer renames it).
        struct stat st {}, now {};
        if (::fstat(fd, &st) == 0 && st.st_dev == found.st_dev && st.st_ino == found.st_ino &&
            lockWithoutWaiting(fd, LOCK_EX) == 0 && ::lstat(path.constData(), &now) == 0 && now.st_dev == st.st_dev &&
            now.st_ino == st.st_ino && ::unlink(path.constData()) == 0)
            removed << name;
        ::close(fd);
    }
    return removed;
}

QString leftTemporariesRemovedText(const QString& folder, const QStringList& removed) {
    if (removed.isEmpty()) return QString();
    const QString shown = QDir::toNativeSeparators(QDir(folder).absolutePath());
    return removed.size() == 1
               ? QStringLiteral("A window of the program was stopped while it wrote a file in the folder %1; the "
                                "unfinished file it left there, %2, was removed. The file it was writing was kept as "
                                "it was before.")
                     .arg(shown, removed.first())
               : QStringLiteral("Windows of the program were stopped while they wrote files in the folder %1; the "
                                "unfinished files they left there, %2, were removed. The files they were writing were "
                                "kept as they were before.")
                     .arg(shown, removed.join(QStringLiteral(", ")));
}

NewFilePlacing placeNewFile(const QString& temporary, const QString& name, int* why) {
    const QByteArray from = QFile::encodeName(temporary), to = QFile::encodeName(name);
    const auto standing = [&] { return isLink(name) ? NewFilePlacing::Link : NewFilePlacing::Taken; };
    const auto failed = [&](int code) {
        if (why) *why = code;
        return NewFilePlacing::Failed;
    };
    // Renamed only where nothing stands at the name; a file system that
    // cannot rename so takes a second name, which is never made through a
    // link either.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return NewFilePlacing::Placed;
    if (errno == EEXIST) return standing();
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return failed(errno);
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return NewFilePlacing::Placed;
    }
    if (errno == EEXIST) return standing();
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS) return failed(errno);
    // Neither (a file system without links of either kind): asked first.
    struct stat st {};
    if (::lstat(to.constData(), &st) == 0) return standing();
    if (::rename(from.constData(), to.constData()) == 0) return NewFilePlacing::Placed;
    return failed(errno);
}

QString linkTarget(const QString& path) {
    const QFileInfo f(path);
    return f.isSymLink() ? f.symLinkTarget() : QString();
}

OwnFileWrite writeOwnFile(const QString& path, const QByteArray& bytes, int* why) {
    if (isLink(path)) return OwnFileWrite::Link;
    errno = 0;
    ReplacingFile f(path);
    const bool written = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && f.write(bytes) == bytes.size();
    const int code = errno;
    if (written && f.commit()) return OwnFileWrite::Written;
    if (why) *why = written ? errno : code;
    return OwnFileWrite::Failed;
}

QString ownFileRefusal(const QString& path, int why) {
    if (isNoRoom(why))
        return QStringLiteral("the disk of the folder %1 is full")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    return QStringLiteral("the disk or device refused to write it") +
           (why ? QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(why))) : QString());
}

QString ownFileNotSavedText(OwnFileWrite written, const QString& what, const QString& path, int why) {
    const QString head = QStringLiteral("The ") + what + QStringLiteral(" could not be saved in ") + QFileInfo(path).fileName();
    if (written == OwnFileWrite::Link)
        return head + QStringLiteral(": it is a link to another place, and the program writes its own files through no "
                                     "link. Remove the link; It will have to be entered again next time.");
    // The file is replaced only by a whole write: an earlier one stands as
    // it was, and is what the screen reads next time.
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    return head + QStringLiteral(": ") + ownFileRefusal(path, why) + QStringLiteral(". ") +
           (QFileInfo::exists(path)
                ? QStringLiteral("The earlier file %1 was kept as it was; what was entered now will have to be entered "
                                 "again next time.")
                      .arg(shown)
                : QStringLiteral("No file %1 was made. It will have to be entered again next time.").arg(shown));
}

QString SettingsFile::problem() const {
    switch (found) {
    case Found::TooLong: return QStringLiteral("is longer than a settings file of the program can be");
    case Found::Folder: return QStringLiteral("is a folder, not a file");
    case Found::NotAFile: return QStringLiteral("is no ordinary file");
    case Found::Unreadable: return QStringLiteral("cannot be read");
    default: return QString();
    }
}

SettingsFile readSettingsFile(const QString& path, qint64 limit) {
    SettingsFile r;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // What the name leads to: a link to a file is read as the file.
    if (::stat(name.constData(), &st) != 0) {
        r.found = errno == ENOENT || errno == ENOTDIR ? SettingsFile::Found::Nothing : SettingsFile::Found::Unreadable;
        return r;
    }
    if (S_ISDIR(st.st_mode)) {
        r.found = SettingsFile::Found::Folder;
        return r;
    }
    // A pipe or a device would make the read wait or never end.
    if (!S_ISREG(st.st_mode)) {
        r.found = SettingsFile::Found::NotAFile;
        return r;
    }
    if (st.st_size > limit) {
        r.found = SettingsFile::Found::TooLong;
        return r;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.found = SettingsFile::Found::Unreadable;
        return r;
    }
    // The file may grow while it is read: one byte more than the limit tells.
    r.bytes = f.read(limit + 1);
    r.found = r.bytes.size() > limit ? SettingsFile::Found::TooLong : SettingsFile::Found::File;
    if (r.found != SettingsFile::Found::File) r.bytes.clear();
    return r;
}

QString settingsFileRefusal(const QString& path, const SettingsFile& f) {
    return QStringLiteral("The settings file %1 %2; it was not used.").arg(QDir::toNativeSeparators(path), f.problem());
}

std::optional<QList<QByteArray>> readSettingsLines(const QString& path, QString* refusal) {
    const SettingsFile f = readSettingsFile(path);
    if (f.found != SettingsFile::Found::File) {
        if (refusal && f.found != SettingsFile::Found::Nothing) *refusal = settingsFileRefusal(path, f);
        return std::nullopt;
    }
    QList<QByteArray> lines = f.bytes.split('\n');
    if (lines.last().isEmpty()) lines.removeLast();
    // Every line but one the file ends without a line end after.
    const qsizetype closed = f.bytes.endsWith('\n') ? lines.size() : lines.size() - 1;
    for (qsizetype i = 0; i < closed; ++i)
        if (lines[i].endsWith('\r')) lines[i].chop(1);
    return lines;
}

}  // namespace tw
