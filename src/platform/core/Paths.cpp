/*
 * Finds files whose names differ from the disk's in letter case or separators. resolvePath() picks
 * the starting folder, and resolve() walks on from it one part at a time, taking each name as
 * matchEntry() finds it on the disk. The program folder is one shared text without a lock, filled
 * at first use or by setProgramFolder().
 */
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace tw {

namespace {
QString& programFolderStore() {
    static QString folder;
    return folder;
}

// Entry of dir named `part` ignoring case; empty when none.
QString matchEntry(const QString& dir, const QString& part) {
    QDir d(dir);
    // An exact name wins, so where both "Data" and "data" exist each finds itself. This also lets
    // ".." through, which the listing below leaves out.
    if (QFileInfo::exists(d.filePath(part))) return part;
    const QStringList entries = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(part, Qt::CaseInsensitive) == 0) return e;
    return QString();
}
}  // namespace

QString Paths::programFolder() {
    QString& f = programFolderStore();
    // The first answer is kept: asked before the application object exists, it fixes the current
    // folder for later calls too, until setProgramFolder() replaces it.
    if (f.isEmpty()) {
        f = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    }
    return f;
}

void Paths::setProgramFolder(const QString& folder) { programFolderStore() = QDir(folder).absolutePath(); }

QString Paths::currentFolder() { return QDir::currentPath(); }

QString Paths::resolve(const QString& folder, const QString& name) {
    QString n = name;
    n.replace('\\', '/');
    const QStringList parts = n.split('/', Qt::SkipEmptyParts);
    QString cur = folder;
    for (int i = 0; i < parts.size(); ++i) {
        const QString m = matchEntry(cur, parts[i]);
        if (m.isEmpty()) {
            // The rest does not exist: return it as given.
            QStringList rest = parts.mid(i);
            // With only "Data" on the disk, "data\New\x.txt" gives "Data/New/x.txt" under the
            // folder, so a file to be created lands in the existing folder.
            return QDir(cur).filePath(rest.join('/'));
        }
        cur = QDir(cur).filePath(m);
    }
    return cur;
}

QString Paths::resolvePath(const QString& path) {
    QString p = path;
    p.replace('\\', '/');
    if (p.isEmpty()) return p;
    // resolve() skips empty parts and would lose the leading slash, so an absolute path starts
    // from the root.
    if (p.startsWith('/')) return resolve(QStringLiteral("/"), p.mid(1));
    return resolve(QDir::currentPath(), p);
}

QString Paths::pathTextProblem(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == 0) return QStringLiteral("holds a NUL character after \"%1\"").arg(text.left(i));
        if (c < 0x20 || c == 0x7F)
            return QStringLiteral("holds a line end, a tab or another control character after \"%1\"").arg(text.left(i));
    }
    // The system's limits: a path of 4,095 bytes, a name in it of 255.
    if (QFile::encodeName(text).size() > 4095) return QStringLiteral("is longer than the 4,095 bytes the system takes for a path");
    // Counted in encoded bytes, not characters: 200 letters "é" take 400 bytes in UTF-8 and are
    // refused.
    for (const QString& name : QString(text).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/')))
        if (QFile::encodeName(name).size() > 255)
            return QStringLiteral("has a name longer than the 255 bytes the system takes for one: \"%1...\"").arg(name.left(40));
    return QString();
}

QString Paths::findFile(const QString& path) {
    const QString r = resolvePath(path);
    QFileInfo fi(r);
    return fi.exists() && fi.isFile() ? r : QString();
}

QString Paths::findByStem(const QString& folder, const QString& name, const QStringList& extensions) {
    QString base = name;
    base.replace('\\', '/');
    base = base.section('/', -1);
    // The stem runs to the last dot, so "a.b.txt" gives "a.b"; the extension in `name` itself
    // plays no part in the search.
    const QString stem = QFileInfo(base).completeBaseName();
    const QStringList entries = QDir(folder).entryList(QDir::Files);
    // The extensions form the outer loop, so their order is the order of preference: a file with
    // the first one wins over any file with the second.
    for (const QString& ext : extensions) {
        for (const QString& e : entries) {
            QFileInfo fi(e);
            if (fi.completeBaseName().compare(stem, Qt::CaseInsensitive) == 0 &&
                fi.suffix().compare(ext, Qt::CaseInsensitive) == 0)
                return QDir(folder).filePath(e);
        }
    }
    return QString();
}

}  // namespace tw
