#pragma once
// Makes a folder one that no program can write into for as long as the object
// lives: through the file system's immutable attribute, which holds for the
// superuser too, or else by its permission bits. active() is false where
// neither takes effect.
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw::test {

class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& path) : path_(QFile::encodeName(path)) {
        immutable_ = setImmutable(true);
        if (!immutable_ && ::stat(path_.constData(), &before_) == 0) {
            chmodded_ = ::chmod(path_.constData(), 0555) == 0;
        }
        active_ = ::access(path_.constData(), W_OK) != 0;
    }
    ~UnwritableFolder() {
        if (immutable_) setImmutable(false);
        if (chmodded_) ::chmod(path_.constData(), before_.st_mode & 07777);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
    bool active() const { return active_; }

private:
    bool setImmutable(bool on) {
        const int fd = ::open(path_.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    QByteArray path_;
    struct stat before_ {};
    bool immutable_ = false;
    bool chmodded_ = false;
    bool active_ = false;
};

}  // namespace tw::test
