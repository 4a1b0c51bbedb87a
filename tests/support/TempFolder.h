#pragma once
// A temporary folder for one test, set as the program folder while it lives.
#include "platform/core/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tw::test {

class TempProgramFolder {
public:
    TempProgramFolder() : old_(Paths::programFolder()) { Paths::setProgramFolder(dir_.path()); }
    ~TempProgramFolder() { Paths::setProgramFolder(old_); }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    void write(const QString& name, const QByteArray& content) const {
        QFile f(file(name));
        f.open(QIODevice::WriteOnly);
        f.write(content);
    }

private:
    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/tw-test-XXXXXX")};
    QString old_;
};

}  // namespace tw::test
