/*
 * Takes a run from the folder text a user typed to a folder on disk that exists and can be
 * written. prepareOutputFolder ties the steps together: diskette prompt, closing separator, path
 * on disk, creation, write check. A folder that cannot be used leaves as an OutputFolderStop, a
 * declined one as a PromptStop, a full disk as the disk-full error, and a cancelled diskette
 * prompt as a plain false. checkFolderText stands outside that chain and needs to be called before
 * it. The remaining functions word paths for messages.
 */
#include "filing/OutputFolder.h"

#include "filing/Prompts.h"

#include "platform/core/DiskFull.h"
#include "platform/core/Paths.h"
#include "platform/core/WorkingFiles.h"
#include "platform/core/VbError.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw::filing {

namespace mb = ui::mb;

// The base class is built first, so it copies the text out of `t` before `t` is moved into the
// member.
OutputFolderStop::OutputFolderStop(QString t, QString ti)
    : std::runtime_error(t.toStdString()), text(std::move(t)), title(std::move(ti)) {}

namespace {

const QString UnusableTitle = QStringLiteral("Output Folder Cannot Be Used");

// What a folder stop asks for after it says what is wrong.
const QString EnterFolder = QStringLiteral(" Please enter the folder in which to create the electronic output file.");

}  // namespace

// The blank test comes first and has its own title and an example folder; the later stops share
// UnusableTitle.
void checkFolderText(const QString& typed) {
    if (typed.trimmed().isEmpty())
        throw OutputFolderStop(QStringLiteral("Please enter the location of the output file: the folder in which to "
                                              "create the electronic output file, for example ") +
                                   currentFolderText(),
                               QStringLiteral("Missing Location of the Output File"));
    // A NUL would end the name early once it is passed to the system as a C string. The message
    // quotes what stands before it.
    if (const qsizetype nul = typed.indexOf(QChar(0)); nul >= 0)
        throw OutputFolderStop(QStringLiteral("The location of the output file holds a NUL character after \"%1\", and no "
                                              "folder name can hold one.")
                                       .arg(typed.left(nul)) +
                                   EnterFolder,
                               UnusableTitle);
    // Nothing is cut or taken into a folder's name unseen.
    if (const QString problem = Paths::pathTextProblem(typed); !problem.isEmpty())
        throw OutputFolderStop(QStringLiteral("The location of the output file cannot be used: it %1.").arg(problem) + EnterFolder,
                               UnusableTitle);
}

bool confirmDiskette(const QString& folderText) {
    // An exact match: "A:" or "a:\" asks nothing.
    if (folderText != QLatin1String("A:\\")) return true;
    return ui::MsgBox(QStringLiteral("Place a blank, freshly formatted diskette in Floppy Drive A:. Click on OK to "
                                     "continue or Click on Cancel to cancel."),
                      mb::OKCancel, QStringLiteral("Place Diskette in Floppy Drive A:")) != mb::Cancel;
}

namespace {
// Either separator as the system writes it ("\\" is one on every system).
QString systemSeparators(QString text) { return QDir::toNativeSeparators(text.replace(QLatin1Char('\\'), QLatin1Char('/'))); }
}  // namespace

// On a system that writes "/", "EFILE\OUT" becomes "EFILE/OUT/", and a text that ends in a
// separator gets no second one. An empty text would become "/", the root folder, which is why
// blank texts have to be refused beforehand.
QString withClosingSeparator(const QString& folderText) {
    const QString shown = systemSeparators(folderText);
    return shown.endsWith(QDir::separator()) ? shown : shown + QDir::separator();
}

QString currentFolderText() { return withClosingSeparator(QDir::currentPath()); }

QStringList outputFileLines(const QStringList& paths) {
    QStringList lines;
    for (const QString& p : paths)
        lines << QStringLiteral("Output file: ") + systemSeparators(QFileInfo(p).absoluteFilePath());
    return lines;
}

// With no paths the text still gets its two line ends.
QString withOutputFiles(const QString& text, const QStringList& paths) {
    return text + QStringLiteral("\n\n") + outputFileLines(paths).join(QLatin1Char('\n'));
}

QString folderPath(const QString& folderText) { return Paths::resolvePath(folderText); }

bool ensureFolder(const QString& folderText, const QString& path) {
    // cleanPath drops the closing separator. With it, the parent of "/out/EFILE/" would come out
    // as "/out/EFILE" itself, and the message about the folder above would name the wrong one.
    const QFileInfo info(QDir::cleanPath(path));
    // The messages name the folder on disk, whatever was typed.
    const QString folder = QDir::toNativeSeparators(info.absoluteFilePath());
    if (info.isDir()) return true;
    if (info.exists())
        throw OutputFolderStop(QStringLiteral("%1 is a file, not a folder.").arg(folder) + EnterFolder, UnusableTitle);
    if (ui::MsgBox(QStringLiteral("Cannot find the subdirectory ") + folderText +
                       QStringLiteral(" Do you want to create it now?"),
                   mb::YesNo, QStringLiteral("Create Directory for Electronic Output File?")) != mb::Yes)
        return false;
    // One level; the folder above it must exist.
    if (::mkdir(QFile::encodeName(info.absoluteFilePath()).constData(), 0777) != 0 && errno != EEXIST) {
        // Saved at once, since the calls that build the message may change errno.
        const int why = errno;
        const QString above = QDir::toNativeSeparators(info.absolutePath());
        if (isNoRoom(why)) throw diskFullError(above, QStringLiteral("the folder %1 could not be created").arg(folder));
        const QString reason = why == ENOENT ? QStringLiteral("the folder %1, in which it would be made, does not exist").arg(above)
                                             : QStringLiteral("the folder %1 cannot be written: %2").arg(above, cannotWriteReason(why));
        throw OutputFolderStop(QStringLiteral("The folder %1 could not be created: %2.").arg(folder, reason) + EnterFolder,
                               UnusableTitle);
    }
    // A new QFileInfo, because `info` may still hold what it found before mkdir. EEXIST also leads
    // here: something else took the name meanwhile, and it passes if it is a folder.
    if (!QFileInfo(info.absoluteFilePath()).isDir())
        throw OutputFolderStop(QStringLiteral("%1 is a file, not a folder.").arg(folder) + EnterFolder, UnusableTitle);
    return true;
}

void checkFolderWritable(const QString& path) {
    // Asked with the rights files are created with (the effective user's).
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK | X_OK, AT_EACCESS) == 0) return;
    // Creating a file takes both write and search rights on the folder; lacking either one ends
    // here.
    const int why = errno;
    throw OutputFolderStop(QStringLiteral("The output file cannot be created in the folder %1: %2.")
                                   .arg(QDir::toNativeSeparators(QFileInfo(QDir::cleanPath(path)).absoluteFilePath()),
                                        cannotWriteReason(why)) +
                               EnterFolder,
                           UnusableTitle);
}

QString folderDeclinedText() { return QStringLiteral("Aborting process as requested."); }
QString folderDeclinedTitle() { return QStringLiteral("Electronic Output File Creation Aborted!"); }

// `folderText` and `folder` are results, left untouched when the diskette prompt is cancelled but
// already set when a later step throws.
bool prepareOutputFolder(const QString& typed, QString& folderText, QString& folder,
                         const std::function<void()>& afterDiskette) {
    if (!confirmDiskette(typed)) return false;
    if (afterDiskette) afterDiskette();
    folderText = withClosingSeparator(typed);
    // The folder as the system reaches it ("EFILE/../OUT" is OUT): what is
    // made is what is checked and written.
    folder = QDir::cleanPath(folderPath(folderText));
    // Creation comes before the write check, which would fail on a folder that does not exist yet.
    if (!ensureFolder(folderText, folder)) throw PromptStop(folderDeclinedText(), folderDeclinedTitle());
    checkFolderWritable(folder);
    return true;
}

}  // namespace tw::filing
