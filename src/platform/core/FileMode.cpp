/*
 * Keeps new files closed to other users through the process's mask, and takes such access from
 * files that already exist. useFileCreationMask() stores the mask it sets, and the functions
 * giving a new file's mode or permissions derive them from that stored value.
 */
#include "FileMode.h"

#include <QFile>
#include <atomic>
#include <sys/stat.h>

namespace tw {

namespace {

// The mask useFileCreationMask() set; all ones until it has run.
std::atomic<unsigned> maskInForce{~0u};

constexpr QFileDevice::Permissions OthersPermissions =
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

}  // namespace

void useFileCreationMask() {
    // umask() returns the old mask only by setting a new one, so the mask is 0 until the call
    // below; no other thread should create files meanwhile.
    const mode_t own = ::umask(0);
    // A mask of 022 becomes 027, under which newFileMode() gives 0640.
    const mode_t mask = (own | ClosedToOthers) & 0777;
    ::umask(mask);
    maskInForce = unsigned(mask);
}

unsigned fileCreationMask() {
    unsigned mask = maskInForce;
    if (mask == ~0u) {
        // Not set yet (a tool that never called it): the process's own.
        const mode_t own = ::umask(0);
        ::umask(own);
        mask = unsigned(own);
    }
    return mask;
}

unsigned newFileMode() { return 0666u & ~fileCreationMask(); }

QFileDevice::Permissions newFilePermissions() {
    const unsigned mode = newFileMode();
    // Execute bits have no row, as 0666 never holds them.
    const struct {
        unsigned bit;
        QFileDevice::Permissions permission;
    } bits[] = {
        {0400, QFileDevice::ReadOwner | QFileDevice::ReadUser}, {0200, QFileDevice::WriteOwner | QFileDevice::WriteUser},
        {0040, QFileDevice::ReadGroup},                          {0020, QFileDevice::WriteGroup},
        {0004, QFileDevice::ReadOther},                          {0002, QFileDevice::WriteOther},
    };
    QFileDevice::Permissions p;
    for (const auto& b : bits)
        if (mode & b.bit) p |= b.permission;
    return p;
}

bool closeToOthers(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return true;
    if ((st.st_mode & ClosedToOthers) == 0) return true;
    // 07777 drops the file type from st_mode: a mode of 0664 is set to 0660.
    return ::chmod(name.constData(), st.st_mode & 07777 & ~ClosedToOthers) == 0;
}

bool closeToOthers(QFileDevice& file) {
    const QFileDevice::Permissions p = file.permissions();
    if (!(p & OthersPermissions)) return true;
    return file.setPermissions(p & ~OthersPermissions);
}

bool openClosedToOthers(QFileDevice& file, QIODevice::OpenMode mode) {
    if (!file.open(mode)) return false;
    // Done before the caller can write anything through this file.
    closeToOthers(file);
    return true;
}

}  // namespace tw
