#include "ReplacingFile.h"
#include "FileMode.h"
#include "WorkingFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <system_error>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {
// How much is written between two steps. A step waits for the disk, but on
// the helper thread: in pieces of this size, the last step before the commit
// is short, and the steps are few (a dozen for a file of 50 MB).
constexpr qint64 StepBytes = 4 * 1024 * 1024;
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

ReplacingFile::ReplacingFile(const QString& name) : final_(name) {}

ReplacingFile::~ReplacingFile() { cancelWriting(); }

qint64 ReplacingFile::writeData(const char* data, qint64 len) {
    const qint64 n = QFile::writeData(data, len);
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
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temporary =
            folder + QStringLiteral(".tw-%1").arg(QRandomGenerator::global()->generate() % 2176782336u, 6, 36, QLatin1Char('0'));
        const int fd = ::open(QFile::encodeName(temporary).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        (void)::fchmod(fd, access & ~mode_t(ClosedToOthers));
        if (!QFile::open(fd, (mode & ~(ReadOnly | Append)) | WriteOnly, AutoCloseHandle)) {
            ::close(fd);
            ::unlink(QFile::encodeName(temporary).constData());
            return false;
        }
        temporary_ = temporary;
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
        if (reasonFromErrno || errorString().isEmpty()) setErrorString(QString::fromLocal8Bit(std::strerror(code)));
        cancelWriting();
        errno = code;
        return false;
    };
    errno = 0;
    if (!flush()) return fail(false);
    if (const int stepFailed = endSteps()) {
        errno = stepFailed;
        return fail(true);
    }
    if (::fsync(handle()) != 0) return fail(true);
    QFile::close();
    // The new file takes the place of whatever stands at the name, a link
    // included: rename replaces the link, never what it leads to.
    if (::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(final_).constData()) != 0) return fail(true);
    open_ = false;
    return true;
}

void ReplacingFile::cancelWriting() {
    endSteps();
    if (!open_) return;
    if (isOpen()) QFile::close();
    ::unlink(QFile::encodeName(temporary_).constData());
    open_ = false;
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

QString ownFileNotSavedText(OwnFileWrite written, const QString& what, const QString& fileName) {
    return QStringLiteral("The ") + what + QStringLiteral(" could not be saved in ") + fileName +
           (written == OwnFileWrite::Link ? QStringLiteral(": it is a link to another place, and the program writes its "
                                                           "own files through no link. Remove the link;")
                                          : QStringLiteral(".")) +
           QStringLiteral(" It will have to be entered again next time.");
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
