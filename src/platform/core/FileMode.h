#pragma once
// The access of the files the program writes: the databases, backups, filing
// files, PDFs and settings hold taxpayer numbers, so no file or folder the
// program writes is open to other users of the machine. The owner's group
// keeps its access, so that workstations whose users share a program folder
// through a group go on working on it.
//
// The process's file-creation mask does it for every file the program or a
// library creates: the mask the user had, with every bit for others added
// (never loosened: under a mask of 077 the group gets nothing either). A file
// that was there before keeps its access when it is rewritten, and a file
// replaced through a temporary file takes over the access of the one it
// replaces; such a file loses its others' bits (closeToOthers) whenever the
// program writes it, the group keeping what it had. A place that sets a
// file's permissions itself takes them from newFilePermissions().
#include <QFileDevice>
#include <QString>

namespace tw {

// The bits that a file or folder the program writes never has: any for others.
constexpr unsigned ClosedToOthers = 0007;

// Adds ClosedToOthers to the process's file-creation mask; called first
// thing at start-up (and by a test that changed the mask).
void useFileCreationMask();
// The process's file-creation mask as useFileCreationMask() left it.
unsigned fileCreationMask();

// Read and write as open() gives them under the mask: for the owner and the
// group under the usual mask of 002 or 007, for the owner alone under 077.
QFileDevice::Permissions newFilePermissions();
// The same as a mode of the system's (0666 under the mask).
unsigned newFileMode();

// Takes every access for others from a file or folder, leaving the owner's
// and the group's as they are; nothing when it has none or does not exist.
// False when they cannot be taken (a file of another owner).
bool closeToOthers(const QString& path);
// The same for an open file.
bool closeToOthers(QFileDevice& file);
// Opens a file for writing and closes it to others; false when it cannot be
// opened. Access that cannot be taken (a file of another owner) does not stop
// the write. A ReplacingFile closes its temporary file to others itself as it
// makes it.
bool openClosedToOthers(QFileDevice& file, QIODevice::OpenMode mode = QIODevice::WriteOnly);

}  // namespace tw
