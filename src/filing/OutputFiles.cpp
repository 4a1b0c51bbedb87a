#include "filing/OutputFiles.h"

#include "platform/core/DiskFull.h"
#include "platform/core/FileMode.h"
#include "platform/core/VbError.h"
#include "platform/core/WorkingFiles.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tw::filing {

// The file is written unbuffered: the lines are gathered here, and every
// write reaches the file system at once, so that a full disk is met by the
// write itself rather than when the file is closed.
OutputFile::OutputFile(const QString& finalPath) : path_(finalPath), file_(std::make_unique<ReplacingFile>(finalPath)) {
    pending_.reserve(size_t(2 * FilePieceBytes));
    if (!openClosedToOthers(*file_, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (foundNoRoom(*file_)) throw noRoom();
        throw VbError(err::PathFileAccess, QStringLiteral("Path/File access error: ") + finalPath);
    }
}

VbError OutputFile::noRoom() const {
    const QFileInfo f(path_);
    return diskFullError(f.absolutePath(), f.fileName() + QStringLiteral(" could not be written"), path_);
}

WriteRefused OutputFile::refused(const QString& why) const {
    // A failed write or commit leaves an earlier file of the name as it was.
    const bool earlier = QFileInfo::exists(path_) || isLink(path_);
    return WriteRefused(err::PathFileAccess,
                        QStringLiteral("The file %1 could not be saved: ").arg(QDir::toNativeSeparators(path_)) +
                            refusedWriteText(path_, why, earlier),
                        path_);
}

void OutputFile::throwNotWritten() const {
    const int code = errno;
    if (foundNoRoom(*file_)) throw noRoom();
    QString why = file_->errorString();
    if (why.isEmpty() || why == QLatin1String("Unknown error")) why = code ? QString::fromLocal8Bit(std::strerror(code)) : QString();
    throw refused(why);
}

OutputFile::~OutputFile() { discard(); }

void OutputFile::line(const QString& text, bool lineEnd) {
    const QByteArray bytes = text.toLatin1();
    write(bytes.constData(), bytes.size(), lineEnd);
}

void OutputFile::write(const char* text, qsizetype size, bool lineEnd) {
    if (!file_) throw VbError(err::PathFileAccess, QStringLiteral("Cannot write ") + path_);
    pending_.insert(pending_.end(), text, text + size);
    if (lineEnd) pending_.insert(pending_.end(), {'\r', '\n'});
    if (qint64(pending_.size()) >= FilePieceBytes) handOverPieces();
}

void OutputFile::handOverPieces() {
    const qint64 n = wholePieces(file_->pos(), qint64(pending_.size()));
    if (n == 0) return;
    errno = 0;
    if (file_->write(pending_.data(), n) != n) throwNotWritten();
    // What is left, less than a piece, moves to the front.
    pending_.erase(pending_.begin(), pending_.begin() + qsizetype(n));
}

void OutputFile::flush() {
    if (pending_.empty()) return;
    const qint64 n = qint64(pending_.size());
    if (!file_) throw VbError(err::PathFileAccess, QStringLiteral("Cannot write ") + path_);
    errno = 0;
    if (file_->write(pending_.data(), n) != n) throwNotWritten();
    pending_.clear();
}

qint64 OutputFile::position() const { return file_ ? file_->pos() + qint64(pending_.size()) : 0; }

void OutputFile::rewrite(qint64 at, const QString& text) {
    const QByteArray bytes = text.toLatin1();
    const qint64 size = bytes.size();
    if (!file_ || at < 0 || at + size > position()) throw VbError(err::PathFileAccess, QStringLiteral("Cannot write ") + path_);
    // The part of the line still gathered here changes where it stands; the
    // part the file holds already is written again there.
    const qint64 handed = file_->pos();
    if (at + size > handed) {
        const qint64 from = std::max(at, handed);
        std::memcpy(pending_.data() + (from - handed), bytes.constData() + (from - at), size_t(at + size - from));
    }
    if (at < handed) {
        const qint64 n = std::min(size, handed - at);
        errno = 0;
        if (!file_->seek(at) || file_->write(bytes.constData(), n) != n || !file_->seek(handed)) throwNotWritten();
    }
}

void OutputFile::finishWriting() {
    if (file_) flush();
}

void OutputFile::commit() {
    if (!file_) return;
    flush();
    errno = 0;
    if (!file_->commit()) throwNotWritten();
    file_.reset();
    committed_ = true;
}

void OutputFile::discard() {
    pending_.clear();
    if (!file_) return;
    file_->cancelWriting();
    file_.reset();
}

OutputFile& OutputFileSet::open(const QString& finalPath) {
    files_.push_back(std::make_unique<OutputFile>(finalPath));
    return *files_.back();
}

QStringList OutputFileSet::commit() {
    // Every file is written whole before the first takes its name: a file
    // that cannot be (a full disk) leaves every earlier file as it was.
    for (auto& f : files_) f->finishWriting();
    QStringList paths;
    for (auto& f : files_) {
        try {
            f->commit();
        } catch (const VbError& e) {
            // The files that took their names before stay as saved: the
            // message says which, beside what became of this one.
            if (paths.isEmpty()) throw;
            QStringList shown;
            for (const QString& p : paths) shown << QDir::toNativeSeparators(p);
            const QString text = e.description() + QStringLiteral(" The run's %1 %2 had been saved already.")
                                                       .arg(paths.size() == 1 ? QStringLiteral("file") : QStringLiteral("files"),
                                                            shown.join(QStringLiteral(", ")));
            if (isWriteRefused(e)) throw WriteRefused(e.number(), text, e.source());
            throw VbError(e.number(), text, e.source());
        }
        paths << f->path();
    }
    return paths;
}

void OutputFileSet::discard() {
    for (auto& f : files_) f->discard();
}

}  // namespace tw::filing
