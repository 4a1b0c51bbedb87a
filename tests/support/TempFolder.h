#pragma once
// Temporary folders for one test: the program folder (databases, form files)
// and the current folder (colour and filing settings), each set while it lives.
#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

namespace tw::test {

class TempFolder {
public:
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    void write(const QString& name, const QByteArray& content) const {
        QFile f(file(name));
        f.open(QIODevice::WriteOnly);
        f.write(content);
    }
    QByteArray read(const QString& name) const {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/tw-test-XXXXXX")};
};

class TempProgramFolder : public TempFolder {
public:
    TempProgramFolder() : old_(Paths::programFolder()) { Paths::setProgramFolder(path()); }
    ~TempProgramFolder() { Paths::setProgramFolder(old_); }

private:
    QString old_;
};

class TempCurrentFolder : public TempFolder {
public:
    TempCurrentFolder() : old_(QDir::currentPath()) { QDir::setCurrent(path()); }
    ~TempCurrentFolder() { QDir::setCurrent(old_); }

private:
    QString old_;
};

// The text of a file compiled into the program, such as ":/schema/zevudu.sql".
inline QString resourceText(const QString& name) {
    QFile f(name);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Runs pending events and deletes the screens that were unloaded.
inline void settleEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace tw::test
