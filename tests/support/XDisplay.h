#pragma once
// A display of the test's own for what a real window system does with the
// program's windows: an X server (Xvfb) of a given size, on a display number
// it finds free itself, with a window manager (openbox) that frames and
// places the windows; and where the X server shows a window, frame included,
// as the X tools tell it (xwininfo).
#include "support/TempFolder.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <memory>

namespace tw::test {

// The programs the display needs that are not installed, each with the
// Debian package that holds it (the test scripts install them).
inline QStringList missingXPrograms() {
    const struct {
        const char* program;
        const char* package;
    } needed[] = {{"Xvfb", "xvfb"}, {"openbox", "openbox"}, {"xwininfo", "x11-utils"}, {"xprop", "x11-utils"}};
    QStringList missing;
    for (const auto& n : needed)
        if (QStandardPaths::findExecutable(QString::fromLatin1(n.program)).isEmpty())
            missing << QStringLiteral("%1 (package %2)").arg(QLatin1String(n.program), QLatin1String(n.package));
    return missing;
}

// Runs an X tool on `display` ("" for the one in the environment); its
// output, empty when it failed.
inline QString runXTool(const QString& program, const QStringList& args, const QString& display = QString()) {
    QProcess p;
    if (!display.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        p.setProcessEnvironment(env);
    }
    p.start(program, args);
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

class XDisplay {
public:
    // An X server of `size` ("1280x1024") and its window manager; ready()
    // tells whether both run, failure() what went wrong.
    // How long the server and the window manager are given to start: a
    // machine loaded by a parallel test run can take many seconds; a bound
    // still ends a test whose server never comes.
    static constexpr qint64 kStartWaitMs = 90000;

    explicit XDisplay(const QString& size) {
        server_.setProcessChannelMode(QProcess::SeparateChannels);
        // The server writes the number of the display it took to standard output.
        server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                              QStringLiteral("0"), size + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp")});
        QElapsedTimer t;
        t.start();
        QByteArray number;
        while (!number.contains('\n') && t.elapsed() < kStartWaitMs && server_.state() != QProcess::NotRunning) {
            server_.waitForReadyRead(100);
            number += server_.readAllStandardOutput();
        }
        if (!number.contains('\n')) {
            failure_ = QStringLiteral("Xvfb gave no display number: ") + QString::fromLocal8Bit(server_.readAllStandardError());
            return;
        }
        name_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

        // The window manager keeps its settings and caches in a folder of the test's.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), name_);
        for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            env.insert(QString::fromLatin1(var), home_.path());
        wm_.setProcessEnvironment(env);
        wm_.setProcessChannelMode(QProcess::MergedChannels);
        wm_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        // The window manager is there once it has named its check window on the root.
        t.restart();
        while (t.elapsed() < kStartWaitMs && wm_.state() != QProcess::NotRunning) {
            if (runXTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, name_)
                    .contains(QStringLiteral("window id #"))) {
                ready_ = true;
                return;
            }
            QThread::msleep(20);
        }
        failure_ = QStringLiteral("openbox did not start on ") + name_ + QStringLiteral(": ") +
                   QString::fromLocal8Bit(wm_.readAll());
    }
    ~XDisplay() {
        for (QProcess* p : {&wm_, &server_}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool ready() const { return ready_; }
    QString failure() const { return failure_; }
    // The display's name, ":3".
    QString name() const { return name_; }

private:
    QProcess server_, wm_;
    TempFolder home_;
    QString name_, failure_;
    bool ready_ = false;
};

// Where the X server shows a top-level window: the window itself (the
// client) and the frame that holds it, the window manager's window that is
// a child of the root, both in root coordinates.
struct XPlacement {
    bool framed = false;  // reparented into a frame and shown
    QRect client, frame;
};

namespace detail {
inline int xwininfoField(const QString& out, const char* field) {
    const QRegularExpression re(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(field)));
    const auto m = re.match(out);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}
inline QRect xwininfoRect(const QString& out) {
    return QRect(xwininfoField(out, "Absolute upper-left X"), xwininfoField(out, "Absolute upper-left Y"),
                 xwininfoField(out, "Width"), xwininfoField(out, "Height"));
}
}  // namespace detail

// The placement of the window `id` on the display of the environment, as
// xwininfo tells it.
inline XPlacement xPlacement(quintptr id) {
    XPlacement p;
    const QString wid = QStringLiteral("0x%1").arg(id, 0, 16);
    const QString client = runXTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), wid});
    if (!client.contains(QStringLiteral("IsViewable"))) return p;
    p.client = detail::xwininfoRect(client);
    // Up the parents to the child of the root.
    const QRegularExpression root(QStringLiteral("Root window id: (0x[0-9a-f]+)")),
        parent(QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
    QString top = wid;
    for (int depth = 0; depth < 8; ++depth) {
        const QString tree = runXTool(QStringLiteral("xwininfo"), {QStringLiteral("-children"), QStringLiteral("-id"), top});
        const QString r = root.match(tree).captured(1), up = parent.match(tree).captured(1);
        if (r.isEmpty() || up.isEmpty()) return p;
        if (up == r) break;
        top = up;
    }
    if (top == wid) return p;  // not framed yet
    const QString frame = runXTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), top});
    if (!frame.contains(QStringLiteral("IsViewable"))) return p;
    p.frame = detail::xwininfoRect(frame);
    p.framed = true;
    return p;
}

}  // namespace tw::test
