#pragma once
// Lays out a program folder: the empty databases made from the program's own
// schemas, the page templates and form pictures the print jobs use, and the
// two screen colour settings in the design colour. Files
// that exist are never touched, so the user's data is never overwritten.
#include <QString>
#include <QStringList>

namespace tw::app {

// Returns the names of the files it created.
QStringList prepareProgramFolder(const QString& folder);

}  // namespace tw::app
