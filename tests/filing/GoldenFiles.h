#pragma once
// The kept copies of what the filing runs write (tests/filing/golden): the
// files of one run compared byte for byte with the copies in a folder of
// their own, or, with TW_UPDATE_GOLDEN=1 after an intended change, written
// anew in place of them.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace tw::test {

// tests/filing/golden; the source path may be given relative to the build
// folder, where the test program lies.
inline QString goldenFolder() {
    const QString source = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(__FILE__));
    return QFileInfo(source).dir().filePath(QStringLiteral("golden"));
}

inline bool updatingGolden() { return qEnvironmentVariableIntValue("TW_UPDATE_GOLDEN") == 1; }

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file of `out` against the folder `golden` (under goldenFolder()):
// the same names and the same bytes. While updating, the folder is replaced
// by the files of `out`.
inline void expectGoldenFiles(const QString& out, const QString& golden) {
    const QString kept = QDir(goldenFolder()).filePath(golden);
    const QStringList written = QDir(out).entryList(QDir::Files, QDir::Name);
    if (updatingGolden()) {
        QDir(kept).removeRecursively();
        QDir().mkpath(kept);
        for (const QString& f : written) QFile::copy(QDir(out).filePath(f), QDir(kept).filePath(f));
        return;
    }
    EXPECT_EQ(written, QDir(kept).entryList(QDir::Files, QDir::Name)) << golden.toStdString();
    for (const QString& f : written) {
        const QByteArray got = fileBytes(QDir(out).filePath(f)), want = fileBytes(QDir(kept).filePath(f));
        if (got == want) continue;
        qsizetype at = 0;
        while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
        ADD_FAILURE() << golden.toStdString() << '/' << f.toStdString() << " differs first at byte " << at << " (line "
                      << got.left(at).count('\n') + 1 << ")";
    }
}

}  // namespace tw::test
