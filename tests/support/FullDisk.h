#pragma once
// A disk that is really full, for the cases of a test that runs an operation
// on one. The operation runs in a worker: this test program started again
// with a gtest filter and an environment variable naming the case. The
// worker makes a mount namespace of its own (and, when it is not root, a
// user namespace that maps it to root there), mounts a small tmpfs on the
// case's disk folder, copies the case's seed onto it, fills it to the room
// the case leaves, runs the operation and answers its message boxes as
// LenientDialogs does. It then copies what the disk holds (the filler left
// out) to a folder the parent sees, and reports the boxes it showed on its
// standard output. Where the machine refuses the namespace or the mount,
// the worker reports why and the parent skips the case.
//
// Under the case's root: disk/ (the mount point), seed/ (what goes on the
// disk, made by the parent), after/ (the disk as the operation left it).
#include "support/LenientDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace tw::test {

// The boxes a worker's operation showed, each as "title|text", answered as
// a user walking through would answer them.
class ShownMessages : public LenientDialogs {
public:
    QStringList messages;
    int messageBox(const ui::MessageBoxRequest& r) override {
        messages << r.title + QLatin1Char('|') + r.prompt;
        return LenientDialogs::messageBox(r);
    }
};

class FullDisk {
public:
    explicit FullDisk(QString root) : root_(std::move(root)) {}

    QString root() const { return root_; }
    QString disk() const { return root_ + QStringLiteral("/disk"); }
    QString seed() const { return root_ + QStringLiteral("/seed"); }
    QString after() const { return root_ + QStringLiteral("/after"); }

    // ---- In the parent

    struct Report {
        QString skipped;     // why the worker could not make the disk; empty when it did
        QStringList shown;   // the boxes the operation showed, "title|text"
        QString output;      // the worker's whole output, for a failure's message
    };

    // Makes the folders; the seed is filled by the case.
    void makeFolders() const {
        for (const QString& f : {disk(), seed(), after()}) QDir().mkpath(f);
    }

    // Runs the worker of `caseName` (the test `workerTest`, a gtest filter)
    // and reads its report.
    Report runWorker(const QString& workerTest, const QString& caseName) const {
        QProcess worker;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(CaseVar), caseName);
        env.insert(QString::fromLatin1(RootVar), root_);
        worker.setProcessEnvironment(env);
        worker.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + workerTest});
        Report r;
        if (!worker.waitForStarted(10000) || !worker.waitForFinished(110000)) {
            worker.kill();
            worker.waitForFinished(5000);
            r.output = QStringLiteral("the worker did not finish\n");
        }
        r.output += QString::fromLocal8Bit(worker.readAllStandardOutput() + worker.readAllStandardError());
        bool reported = false;
        for (const QString& line : r.output.split(QLatin1Char('\n'))) {
            if (!line.startsWith(QLatin1String(ReportMark))) continue;
            const QJsonObject o = QJsonDocument::fromJson(line.mid(int(std::strlen(ReportMark))).toUtf8()).object();
            r.skipped = o[QStringLiteral("skipped")].toString();
            for (const QJsonValue& v : o[QStringLiteral("shown")].toArray()) r.shown << v.toString();
            reported = true;
        }
        if (!reported) r.output.prepend(QStringLiteral("the worker reported nothing:\n"));
        return r;
    }

    // ---- In the worker

    // The case this process runs as a worker; empty in an ordinary run.
    static QString workerCase() { return qEnvironmentVariable(CaseVar); }
    static FullDisk ofWorker() { return FullDisk(qEnvironmentVariable(RootVar)); }

    // Makes the namespaces, mounts a tmpfs of `size` bytes on disk() and
    // copies the seed onto it; empty, or why the disk could not be made.
    QString mount(qint64 size) const {
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (::unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return QStringLiteral("the system refuses a mount namespace of its own (%1): %2")
                .arg(uid == 0 ? QStringLiteral("CLONE_NEWNS") : QStringLiteral("CLONE_NEWUSER | CLONE_NEWNS"),
                     QString::fromLocal8Bit(std::strerror(errno)));
        if (uid != 0) {
            writeProc("/proc/self/setgroups", "deny");  // missing on old kernels, which need it not
            if (!writeProc("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1") ||
                !writeProc("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1"))
                return QStringLiteral("the user namespace's maps cannot be written: ") +
                       QString::fromLocal8Bit(std::strerror(errno));
        }
        // Nothing mounted here reaches the namespace the test runs in.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("the mounts cannot be made private: ") + QString::fromLocal8Bit(std::strerror(errno));
        const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0700";
        if (::mount("tmpfs", QFile::encodeName(disk()).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
            return QStringLiteral("a tmpfs cannot be mounted: ") + QString::fromLocal8Bit(std::strerror(errno));
        copyFolder(seed(), disk());
        return QString();
    }

    // Fills the disk, leaving `room` bytes for what is written next.
    void fill(qint64 room) const {
        QFile filler(disk() + QLatin1Char('/') + QLatin1String(Filler));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.resize(std::max<qint64>(0, filler.size() - room));
    }

    // Copies the disk but its filler to after(), and reports the boxes.
    void report(const QStringList& shown) const {
        copyFolder(disk(), after());
        QFile::remove(after() + QLatin1Char('/') + QLatin1String(Filler));
        QJsonObject o{{QStringLiteral("shown"), QJsonArray::fromStringList(shown)}};
        write(o);
    }
    static void reportSkipped(const QString& why) { write(QJsonObject{{QStringLiteral("skipped"), why}}); }

    // The files of a folder and its folders, relative to it, in order.
    static QStringList filesIn(const QString& folder) {
        QStringList out;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) out << QDir(folder).relativeFilePath(it.next());
        out.sort();
        return out;
    }

private:
    static constexpr const char* CaseVar = "TW_FULL_DISK_CASE";
    static constexpr const char* RootVar = "TW_FULL_DISK_ROOT";
    static constexpr const char* ReportMark = "full-disk report: ";
    static constexpr const char* Filler = "filler";

    static bool writeProc(const char* file, const QByteArray& text) {
        const int fd = ::open(file, O_WRONLY);
        if (fd < 0) return false;
        const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
        ::close(fd);
        return ok;
    }
    static void copyFolder(const QString& from, const QString& to) {
        for (const QString& f : filesIn(from)) {
            QDir().mkpath(QFileInfo(to + QLatin1Char('/') + f).absolutePath());
            QFile::remove(to + QLatin1Char('/') + f);
            QFile::copy(from + QLatin1Char('/') + f, to + QLatin1Char('/') + f);
        }
        QDirIterator dirs(from, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (dirs.hasNext()) QDir().mkpath(to + QLatin1Char('/') + QDir(from).relativeFilePath(dirs.next()));
    }
    static void write(const QJsonObject& o) {
        std::fprintf(stdout, "\n%s%s\n", ReportMark, QJsonDocument(o).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
    }

    QString root_;
};

}  // namespace tw::test
