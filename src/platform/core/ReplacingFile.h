#pragma once
// A file written whole under a temporary name of its own in the same folder
// (".tw-" and six characters), which takes the file's name only when it is
// complete: an earlier file of the name stays as it was until then, and stays
// whole when the writing stops or fails.
//
// Nothing is written through a symbolic link at the name: the new file takes
// the place of the link itself, and whatever the link leads to is left as it
// is. The temporary file is made new (never through a link either), closed to
// other users, and takes the access of an earlier file of the name (never
// more than the owner's and the group's).
//
// A long file is made durable in steps while it is written: every few
// megabytes a helper thread has the system write what the file holds to the
// disk, and the writing goes on meanwhile. The commit then waits for the last
// of it only. A step that failed fails the commit.
//
// The writer holds a lock on its temporary file for as long as it writes
// it, which the system drops when the process ends however it ends: a
// temporary file whose lock no one holds is what a window stopped while
// writing left, and the next write in its folder (or the program's start)
// removes it (removeLeftTemporaries). One a live window writes is kept.
#include "VbError.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace tw {

class ReplacingFile : public QFile {
public:
    explicit ReplacingFile(const QString& name);
    ~ReplacingFile() override;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Makes the temporary file and opens it for writing (the mode's write
    // flags; reading is not offered). False with the error set when it cannot
    // be made.
    bool open(OpenMode mode) override;
    // Writes everything out and gives the file its name; false with the
    // error set (errno left as the failing call left it) when that fails,
    // the temporary file then removed and an earlier file as it was.
    bool commit();
    // Drops what was written; an earlier file stays as it was.
    void cancelWriting();
    void close() override;

    // The call that makes the file durable in a step (fdatasync): a test
    // puts one that fails in its place.
    static int (*stepSync)(int fd);
    // The call that makes the whole file durable at the commit (fsync), and
    // the one that hands the system a piece of the file (none: the file's
    // own writing): a test puts ones that fail in their place, leaving
    // errno as the system would (a disk or device that refuses the write).
    static int (*commitSync)(int fd);
    static qint64 (*pieceWrite)(int fd, const char* data, qint64 size);

protected:
    qint64 writeData(const char* data, qint64 len) override;

private:
    class DurableSteps;
    // Ends the steps once the one under way has; the system's error number
    // of a step that failed, 0 when none did.
    int endSteps();

    QString final_;
    QString temporary_;
    struct stat made_ {};  // the temporary file's device and inode
    bool open_ = false;
    // What was written since the last step was asked for.
    qint64 sinceStep_ = 0;
    std::unique_ptr<DurableSteps> steps_;
};

// A long file goes to the system best in pieces that each end at a multiple
// of FilePieceBytes in the file. A write that ends inside one of the file
// system's pages leaves that page to be written to the disk twice, once as
// the system writes back what it holds and again after the next write fills
// the rest of it: a file of 50 MB written in pieces of 127 records of 514
// bytes took a third longer to make durable. Of `gathered` bytes that go at
// `at` in the file, how many make whole pieces (none until the first piece,
// which ends at the next multiple, is complete).
inline constexpr qint64 FilePieceBytes = 64 * 1024;
constexpr qint64 wholePieces(qint64 at, qint64 gathered) {
    const qint64 first = FilePieceBytes - at % FilePieceBytes;
    return gathered < first ? 0 : first + (gathered - first) / FilePieceBytes * FilePieceBytes;
}

// A file that the disk or device refused to write: a write, a sync or the
// rename that gives it its name failed for another reason than a full disk
// (which is diskFullError). Error 75; its description says what refused it
// and what was kept, in the words of refusedWriteText.
class WriteRefused : public VbError {
public:
    using VbError::VbError;
};
bool isWriteRefused(const VbError& e);
// What became of a file the disk or device refused to write, after the
// sentence that names it ("The file W2REPORT.TXT could not be saved: "):
// "the disk or device refused to write it (Input/output error). The earlier
// file /.../W2REPORT.TXT was kept as it was." or, without an earlier file,
// "... No file /.../W2REPORT.TXT was made." `why` is the system's words,
// left out when empty.
QString refusedWriteText(const QString& path, const QString& why, bool earlier);

// Removes from `folder` the temporary files of ReplacingFile (".tw-" and six
// characters) that no live writer holds: each was left by a window stopped
// while it wrote (killed, or its machine stopped), and never took its name.
// A file another user owns, a link, or one whose lock cannot be asked about
// is left as it is. The names removed, in order.
QStringList removeLeftTemporaries(const QString& folder);
// The sentence that says what the program's start settled in `folder`: the
// temporary files `removed` that a stopped window left there.
QString leftTemporariesRemovedText(const QString& folder, const QStringList& removed);

// Gives a finished file made under `temporary` (in the same folder) the name
// `name`, only where nothing stands at the name: never over a file another
// window put there meanwhile (Taken), never through or over a link (Link).
// The temporary file stays where it is unless Placed; `why` is given the
// system's error number when Failed.
enum class NewFilePlacing { Placed, Taken, Link, Failed };
NewFilePlacing placeNewFile(const QString& temporary, const QString& name, int* why = nullptr);

// Whether `path` is a symbolic link, and where it leads (as the link says):
// for the question before a file the user named is replaced.
QString linkTarget(const QString& path);

// Writes `bytes` as the whole of one of the program's own files (a settings
// file, a marker, a plan): through a temporary file, so that a failed write
// leaves the earlier file whole, and never at a name where a symbolic link
// stands (Link; nothing is written then). `why` is given the system's error
// number of a failed write.
enum class OwnFileWrite { Written, Link, Failed };
OwnFileWrite writeOwnFile(const QString& path, const QByteArray& bytes, int* why = nullptr);
// What refused a write of one of the program's own files at `path`, from
// the system's error number `why`: "the disk of the folder /x is full" or
// "the disk or device refused to write it (Input/output error)".
QString ownFileRefusal(const QString& path, int why);
// The message of a screen whose `what` ("transmitter information") could not
// be saved in its settings file at `path` as it closed: why (a link at the
// name, or what refused the write, from `why`) and what was kept.
QString ownFileNotSavedText(OwnFileWrite written, const QString& what, const QString& path, int why = 0);

// A settings file of the program, read as data: never further than a sound
// one can be long. What was found at the name, and the bytes of a file that
// was read.
struct SettingsFile {
    enum class Found { Nothing, File, TooLong, Folder, NotAFile, Unreadable } found = Found::Nothing;
    QByteArray bytes;
    // What stands in the way, in words that follow the file's name ("is a
    // folder, not a file"); empty for Nothing and File.
    QString problem() const;
};
// `limit`: the most bytes a sound file of its kind holds; a longer one is
// refused unread.
SettingsFile readSettingsFile(const QString& path, qint64 limit = 4096);
// The sentence that refuses a settings file: the file by its whole path and
// what stands in the way.
QString settingsFileRefusal(const QString& path, const SettingsFile& f);
// The lines of a settings file as bytes, each without the line end (LF or
// CR LF) that closes it; the line end closing the last line begins no line
// of its own. Nothing when there is no file, or when it is refused: the
// sentence that says why then goes to `refusal`.
std::optional<QList<QByteArray>> readSettingsLines(const QString& path, QString* refusal);

}  // namespace tw
