#include "FileMode.h"

#include <sys/stat.h>

namespace tw {

void useFileCreationMask() { ::umask(FileCreationMask); }

QFileDevice::Permissions newFilePermissions() {
    // What open() with read and write for all gives under the mask.
    const unsigned mode = 0666u & ~FileCreationMask;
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

}  // namespace tw
