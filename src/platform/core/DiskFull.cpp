/*
 * Words the disk-full error and recognises that state from an error, an error number or a file.
 */
#include "DiskFull.h"

#include <QDir>
#include <QFileDevice>
#include <cerrno>

namespace tw {

VbError diskFullError(const QString& folder, const QString& notWritten, const QString& source) {
    QString text = folder.isEmpty()
                       ? QStringLiteral("The disk is full")
                       : QStringLiteral("The disk of the folder %1 is full").arg(QDir::toNativeSeparators(folder));
    text += notWritten.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + notWritten + QLatin1Char('.');
    return VbError(err::DiskFull, text, source.isEmpty() ? folder : source);
}

bool isDiskFull(const VbError& e) { return e.number() == err::DiskFull; }

bool isNoRoom(int errorNumber) { return errorNumber == ENOSPC || errorNumber == EDQUOT; }

// errno is read as it stands, so ask right after the failed write, before another call changes it.
bool foundNoRoom(const QFileDevice& file) { return file.error() == QFileDevice::ResourceError || isNoRoom(errno); }

}  // namespace tw
