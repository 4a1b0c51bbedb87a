#include "filing/OutputFolder.h"

#include "filing/Prompts.h"

#include "platform/core/Paths.h"
#include "platform/core/VbError.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace tw::filing {

namespace mb = ui::mb;

bool confirmDiskette(const QString& folderText) {
    if (folderText != QLatin1String("A:\\")) return true;
    return ui::MsgBox(QStringLiteral("Place a blank, freshly formatted diskette in Floppy Drive A:. Click on OK to "
                                     "continue or Click on Cancel to cancel."),
                      mb::OKCancel, QStringLiteral("Place Diskette in Floppy Drive A:")) != mb::Cancel;
}

namespace {
// Either separator as the system writes it ("\\" is one on every system).
QString systemSeparators(QString text) { return QDir::toNativeSeparators(text.replace(QLatin1Char('\\'), QLatin1Char('/'))); }
}  // namespace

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

QString withOutputFiles(const QString& text, const QStringList& paths) {
    return text + QStringLiteral("\n\n") + outputFileLines(paths).join(QLatin1Char('\n'));
}

QString folderPath(const QString& folderText) { return Paths::resolvePath(folderText); }

bool ensureFolder(const QString& folderText, const QString& path) {
    if (QFileInfo(path).isDir()) return true;
    if (ui::MsgBox(QStringLiteral("Cannot find the subdirectory ") + folderText +
                       QStringLiteral(" Do you want to create it now?"),
                   mb::YesNo, QStringLiteral("Create Directory for Electronic Output File?")) != mb::Yes)
        return false;
    QDir().mkdir(path);  // one level; its parent must exist
    if (!QFileInfo(path).isDir()) throw VbError(err::PathNotFound, QStringLiteral("Path not found: ") + folderText);
    return true;
}

QString folderDeclinedText() { return QStringLiteral("Aborting process as requested."); }
QString folderDeclinedTitle() { return QStringLiteral("Electronic Output File Creation Aborted!"); }

bool prepareOutputFolder(const QString& typed, QString& folderText, QString& folder,
                         const std::function<void()>& afterDiskette) {
    if (!confirmDiskette(typed)) return false;
    if (afterDiskette) afterDiskette();
    folderText = withClosingSeparator(typed);
    folder = folderPath(folderText);
    if (!ensureFolder(folderText, folder)) throw PromptStop(folderDeclinedText(), folderDeclinedTitle());
    return true;
}

}  // namespace tw::filing
