#pragma once
// The files and folders the program makes for its own work beside a user's
// files: a backup's partial file and its lock, the dated backup folder, the
// restore's lock. Each is made new by the program; none is written through a
// symbolic link that someone left at its name: such a link is refused,
// named, before anything is written. A lock that cannot be made is told as
// what stopped it (no room, no right to write, a medium that can only be
// read), naming the folder; only a lock that another live window holds is
// told as another window's work.
#include "VbError.h"

#include <QString>

class QLockFile;

namespace tw {

// Whether the path itself is a symbolic link, whatever it points to (or
// nothing). A closing separator is left out, so that a folder's link is
// asked about, not the folder it leads to.
bool isLink(const QString& path);

// The error (75) of a link found at `path`, where the program makes a file
// or folder of its own for `work` ("the backup"): it names the link and
// says to remove it.
VbError linkRefused(const QString& path, const QString& work);
// Raises linkRefused when `path` is a link.
void refuseLink(const QString& path, const QString& work);

// What stops a file from being made or written in a folder, in plain words,
// from the error number that the failed call left: "this user may not
// write into it", "it is on a medium that can only be read" ...
QString cannotWriteReason(int errorNumber);

// Tries the lock once, without waiting. True when this process holds it
// now; false when another live window of the program holds it. A lock that
// cannot be made for another reason raises an error naming its folder: 61
// when the folder's disk has no room (diskFullError), 75 with the reason
// otherwise, and 75 for a link at the lock's name. `work` names the work the
// lock guards ("the backup"), for the message: "... the backup could not
// begin".
bool tryWorkLock(QLockFile& lock, const QString& work);

}  // namespace tw
