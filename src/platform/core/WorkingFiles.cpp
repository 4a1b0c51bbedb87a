/*
 * Guards the start of work that needs files of the program's own: it refuses symbolic links, takes
 * the work's lock, and explains a failure in plain words. tryWorkLock leads the way: it checks the
 * lock's name for a link, tries the lock once, and when the lock could not be made, probes the
 * folder to learn the system's error number. That number chooses between the full-disk error and a
 * sentence from cannotWriteReason.
 */
#include "WorkingFiles.h"

#include "DiskFull.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {

// A path ending in a separator makes lstat follow the link to its folder. The size test keeps the
// root "/" from becoming an empty path.
QString withoutClosingSeparator(QString path) {
    while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))) path.chop(1);
    return path;
}

// The work as the subject of a sentence: "The backup".
QString sentenceStart(const QString& work) { return work.left(1).toUpper() + work.mid(1); }

// Why a file cannot be made at `path`: the error number of an attempt to
// make and write a small file of a name of its own beside it, removed again;
// 0 when the attempt succeeds.
int whyNoFileCanBeMade(const QString& path) {
    // The process number in the name keeps two running windows from probing with the same file.
    const QByteArray probe =
        QFile::encodeName(path + QStringLiteral(".probe%1").arg(QCoreApplication::applicationPid()));
    // O_EXCL makes the call fail if anything, even a link, already stands at the name, so no
    // existing file is written to or removed below.
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    int found = 0;
    const char bytes[64] = {};
    // Making an empty file can succeed on a full disk, so bytes are written and flushed as well. A
    // short write may leave no error number; EIO then stands in, because 0 would mean success.
    if (::write(fd, bytes, sizeof bytes) != ssize_t(sizeof bytes) || ::fsync(fd) != 0) found = errno ? errno : EIO;
    ::close(fd);
    ::unlink(probe.constData());
    // The number was saved before close and unlink, which may change errno.
    return found;
}

}  // namespace

bool isLink(const QString& path) {
    struct stat st {};
    const QByteArray name = QFile::encodeName(withoutClosingSeparator(path));
    // lstat looks at the link itself, where stat would look at its target. A path that does not
    // exist, or cannot be examined, counts as no link.
    return ::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

VbError linkRefused(const QString& path, const QString& work) {
    const QString shown = QDir::toNativeSeparators(withoutClosingSeparator(path));
    return VbError(err::PathFileAccess,
                   QStringLiteral("%1 could not begin: %2 is a link to another place. The program makes its own files "
                                  "and folders there itself and writes through no link; remove the link and try again.")
                       .arg(sentenceStart(work), shown),
                   path);
}

void refuseLink(const QString& path, const QString& work) {
    if (isLink(path)) throw linkRefused(path, work);
}

// Each reason completes the sentence "the folder ... cannot be written:", so "it" means the
// folder; a new case has to fit there too.
QString cannotWriteReason(int errorNumber) {
    switch (errorNumber) {
    case EACCES:
    case EPERM: return QStringLiteral("this user may not write into it");
    case EROFS: return QStringLiteral("it is on a medium that can only be read");
    case ENOENT: return QStringLiteral("it does not exist");
    case ENOTDIR: return QStringLiteral("a part of its path is a file, not a folder");
    case ENAMETOOLONG: return QStringLiteral("its path is too long");
    case ELOOP: return QStringLiteral("its path leads through too many links");
    case EIO: return QStringLiteral("its disk did not answer (an input/output error)");
    default: return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

bool tryWorkLock(QLockFile& lock, const QString& work) {
    const QString path = lock.fileName();
    // Comes before the lock attempt, so that no lock file is made through a link.
    refuseLink(path, work);
    if (lock.tryLock(0)) return true;
    // Only this error means that another holder has the lock; the others go on to be explained and
    // raised.
    if (lock.error() == QLockFile::LockFailedError) return false;
    // The lock could not be made at all: the folder says why.
    const QString folder = QFileInfo(path).absolutePath();
    // QLockFile reports only a broad kind of error, so the probe beside the lock file finds the
    // exact number.
    const int why = whyNoFileCanBeMade(path);
    if (isNoRoom(why)) throw diskFullError(folder, work + QStringLiteral(" could not begin"), path);
    // The probe succeeded, so the folder can be written now and gives no reason to name; the
    // message suggests another try instead.
    if (!why)
        throw VbError(err::PathFileAccess,
                      QStringLiteral("%1 could not begin: its lock file %2 could not be made. Try again.")
                          .arg(sentenceStart(work), QDir::toNativeSeparators(path)),
                      path);
    throw VbError(err::PathFileAccess,
                  QStringLiteral("%1 could not begin: the folder %2 cannot be written: %3.")
                      .arg(sentenceStart(work), QDir::toNativeSeparators(folder), cannotWriteReason(why)),
                  path);
}

}  // namespace tw
