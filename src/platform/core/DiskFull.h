#pragma once
// A write that found no room left on its disk. Whatever was writing (a filing
// file, a PDF, the database engine), the error is number 61 and its
// description says in the program's own words whose disk is full: "The disk
// of the folder /media/usb/EFILE is full: irstax.001 could not be written."
// The place that shows it adds what was kept (the earlier file of the name,
// the earlier backup, the side's data as it was); no message shows the
// system's or the engine's own words for it.
#include "VbError.h"

#include <QString>

class QFileDevice;

namespace tw {

namespace err {
constexpr int DiskFull = 61;
}  // namespace err

// The error of a folder whose disk is full, with what could not be written
// there ("irstax.001 could not be written"), when it is known; `source` as
// the place that raises it needs (the folder when empty).
VbError diskFullError(const QString& folder, const QString& notWritten = QString(),
                      const QString& source = QString());
bool isDiskFull(const VbError& e);

// Whether a failed call's error number says there is no room: the disk is
// full, or the user's quota on it is used up.
bool isNoRoom(int errorNumber);
// Whether the last failed write of a file found no room (Qt's ResourceError,
// or the error number the failed call left).
bool foundNoRoom(const QFileDevice& file);

}  // namespace tw
