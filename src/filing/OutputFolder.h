#pragma once
// The output folder dialogue of a filing run, the same for the W-2 and the
// 1099 runs: the diskette prompt for the floppy drive, the closing separator
// of the folder text and the offer to create a folder that does not exist.
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace tw::filing {

// The stop of a run whose output folder cannot be used: a blank folder
// text, a text that no folder can have, a folder that cannot be made or
// written. Its message names the folder and says what to enter; the screen
// then puts the focus on the folder's box.
struct OutputFolderStop : std::runtime_error {
    OutputFolderStop(QString text, QString title);
    QString text;
    QString title;
};

// Refuses (OutputFolderStop), before anything is asked or written, a folder
// text that names no folder: one that is blank, that holds a NUL, a line
// end, a tab or another control character, or that is longer than the
// system takes (Paths::pathTextProblem), told rather than cut.
void checkFolderText(const QString& typed);

// Asks for a diskette when the folder text is the floppy drive "A:\"; false
// when the user cancels. Any other folder asks nothing.
bool confirmDiskette(const QString& folderText);

// The folder text with the system's separators, ending in one: as the screen
// and the messages show it.
QString withClosingSeparator(const QString& folderText);

// The current folder as a folder text: the default output folder.
QString currentFolderText();

// One line per file written, naming its full path with the system's
// separators: "Output file: /home/ann/efile/W2REPORT.TXT".
QStringList outputFileLines(const QStringList& paths);
// A completion message: `text`, a blank line and the line of each file.
QString withOutputFiles(const QString& text, const QStringList& paths);

// The folder on disk that the folder text names (letter case matched to what
// exists, a relative text taken from the current folder).
QString folderPath(const QString& folderText);

// Makes sure the folder `path` exists, asking before it creates it (one
// level). False when the user declines: the run then stops with
// folderDeclinedText() under folderDeclinedTitle(). OutputFolderStop when
// the folder cannot be created (a file of its name, a missing folder above
// it, no right to write there), error 61 when its disk is full.
bool ensureFolder(const QString& folderText, const QString& path);
// Refuses (OutputFolderStop) the folder `path` when no file can be created
// in it: the user may not write into it, or it is on a medium that can only
// be read.
void checkFolderWritable(const QString& path);
QString folderDeclinedText();
QString folderDeclinedTitle();

// The whole dialogue of a run: the diskette prompt (false when cancelled),
// then `afterDiskette`, the folder text with its closing separator and the
// folder on disk, created when the user agrees and checked for writing; a
// declined folder throws PromptStop with folderDeclinedText().
bool prepareOutputFolder(const QString& typed, QString& folderText, QString& folder,
                         const std::function<void()>& afterDiskette = {});

}  // namespace tw::filing
