#pragma once
// Lays out a program folder: the empty databases made from the program's own
// schemas, the page templates and form pictures the print jobs use, and the
// two screen colour settings in the design colour. Files
// that exist are never touched, so the user's data is never overwritten.
#include <QString>
#include <QStringList>

namespace tw::app {

// Returns the names of the files it created. A restore that a crash cut
// short in the folder is completed or taken back first, and the unfinished
// files that windows stopped while writing left there are removed; `notes`
// gets what that did. No empty database takes the place of one a restore is
// still putting in place, and none is made through a link at its name (the
// error says so, naming the link, before anything is laid out).
QStringList prepareProgramFolder(const QString& folder, QStringList* notes = nullptr);

// The environment variable that names the program folder.
inline constexpr char ProgramFolderVariable[] = "TARNWELL_PROGRAM_FOLDER";

// The program folder to run in: the one given on the command line
// (`commandLine`, empty when none was), else the one the environment
// variable names, else empty (the folder of the executable).
QString chosenProgramFolder(const QString& commandLine);

// The databases a prepared program folder holds.
QStringList programDatabases();
// The message that says `folder` lacks the program's databases, naming it
// and how to prepare it; empty when it holds every one. For the folder of
// the executable, where the program runs when no folder was chosen, it
// advises the set-up script or a folder of the user's own.
QString missingDatabasesMessage(const QString& folder);

}  // namespace tw::app
