#pragma once
// A disk or device that refuses to write (an input/output error) for as long
// as the object lives: every file the program writes meets the refusal where
// the case says, at each write it hands the system or at the sync of its
// commit, as a disk that failed or a medium taken away would refuse it.
#include "platform/core/ReplacingFile.h"

#include <cerrno>
#include <unistd.h>

namespace tw::test {

class RefusingDisk {
public:
    enum class At { Write, Sync };
    explicit RefusingDisk(At at) {
        if (at == At::Write)
            ReplacingFile::pieceWrite = [](int, const char*, qint64) -> qint64 {
                errno = EIO;
                return -1;
            };
        else
            ReplacingFile::commitSync = [](int) {
                errno = EIO;
                return -1;
            };
    }
    ~RefusingDisk() {
        ReplacingFile::pieceWrite = nullptr;
        ReplacingFile::commitSync = ::fsync;
    }
    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;

    // The system's words for the refusal.
    static QString words() { return QStringLiteral("Input/output error"); }
};

}  // namespace tw::test
