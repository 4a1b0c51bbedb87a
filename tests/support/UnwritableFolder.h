#pragma once
// Makes a folder one that this process cannot write into for as long as the
// object lives, the same way for an ordinary user and for the superuser: the
// folder loses its write permission bits, and a process running as root also
// gives up, in its effective set, the capability that overrides them, so it
// meets the refusals an ordinary user meets. active() is false where neither
// takes effect.
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tw::test {

class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& path) : path_(QFile::encodeName(path)) {
        if (::stat(path_.constData(), &before_) == 0) chmodded_ = ::chmod(path_.constData(), 0555) == 0;
        if (chmodded_ && ::geteuid() == 0) overrideDropped_ = setOverride(false);
        active_ = chmodded_ && ::faccessat(AT_FDCWD, path_.constData(), W_OK, AT_EACCESS) != 0;
    }
    ~UnwritableFolder() {
        if (overrideDropped_) setOverride(true);
        if (chmodded_) ::chmod(path_.constData(), before_.st_mode & 07777);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
    bool active() const { return active_; }

private:
    // Takes CAP_DAC_OVERRIDE out of this thread's effective capabilities or
    // puts it back; it stays permitted, so it can be put back.
    static bool setOverride(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) != 0) return false;
        const __u32 bit = 1u << CAP_DAC_OVERRIDE;
        if (!(data[0].permitted & bit)) return false;
        data[0].effective = on ? (data[0].effective | bit) : (data[0].effective & ~bit);
        return ::syscall(SYS_capset, &header, data) == 0;
    }
    QByteArray path_;
    struct stat before_ {};
    bool chmodded_ = false;
    bool overrideDropped_ = false;
    bool active_ = false;
};

}  // namespace tw::test
