#pragma once
// The program folder holds the databases, page templates, form pictures and
// backup markers; the current folder of the process holds the screen colour and
// filing settings. File names are matched without regard to letter case, so
// "Zevudu.mdb" finds "zevudu.mdb" and a settings file written as "W2Input.Txt"
// replaces an existing "W2Input.txt".
#include <QString>

namespace tw {

class Paths {
public:
    static QString programFolder();
    static void setProgramFolder(const QString& folder);
    static QString currentFolder();

    // Program folder + "/" + name, found whatever its case.
    static QString inProgramFolder(const QString& name) { return resolve(programFolder(), name); }
    // Current folder + "/" + name, found whatever its case.
    static QString inCurrentFolder(const QString& name) { return resolve(currentFolder(), name); }

    // The existing entry of `folder` whose name equals `name` without regard to
    // case; when none exists, folder + "/" + name as given (the path a writer
    // creates). `name` may itself hold sub folders; each level is matched.
    static QString resolve(const QString& folder, const QString& name);
    // Resolves a full path (absolute or relative) level by level. Accepts "\"
    // as a separator, as the stored texts of the program use it.
    static QString resolvePath(const QString& path);
    // Existing file (not folder) found whatever its case, or empty.
    static QString findFile(const QString& path);
    // Why a typed or chosen path cannot name a file or folder here, in words
    // that follow "it" ("holds a line end or a tab after \"EFILE\""): a NUL
    // character, a line end, tab or other control character, a path longer
    // than the system takes or a name in it longer than one can be. Empty
    // when it can.
    static QString pathTextProblem(const QString& text);
    // Existing file in `folder` with the same stem as `name` and one of the
    // given extensions (case-insensitive), or empty. Used to find the
    // program's own drawing for a picture named by its original file name.
    static QString findByStem(const QString& folder, const QString& name, const QStringList& extensions);
};

}  // namespace tw
