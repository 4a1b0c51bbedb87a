#pragma once
// The access a file the program creates gives: the databases, backups,
// filing files, PDFs and settings hold taxpayer numbers, so no file or
// folder the program makes is open to other users of the machine. The
// owner's group keeps its access, so that workstations whose users share a
// program folder through a group go on working on it.
//
// The process's file-creation mask does it for every file the program or a
// library creates; a place that sets a file's permissions itself takes them
// from newFilePermissions().
#include <QFileDevice>

namespace tw {

// The bits a file or folder the program creates never has: any for others.
constexpr unsigned FileCreationMask = 0007;

// Sets the process's file-creation mask; called first thing at start-up.
void useFileCreationMask();

// Read and write for the owner and the group: what a file created under the
// mask has.
QFileDevice::Permissions newFilePermissions();

}  // namespace tw
