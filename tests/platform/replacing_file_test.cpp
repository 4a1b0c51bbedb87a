// What the program writes goes to the name it writes, never through a link
// standing there; the settings it reads are read as data, never further than
// a settings file can be long; a path text it cannot use is told, not cut;
// and a long file is handed to the system in whole pieces and made durable
// in steps.
#include "platform/core/Paths.h"
#include "platform/core/ReplacingFile.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tw;

namespace {

// A link at the name, to a file of the user's elsewhere or to nothing: the
// new file takes the link's place, and what the link led to stays as it was.
TEST(ReplacingFile, ALinkAtTheNameIsReplacedNotFollowed) {
    test::TempFolder here, elsewhere;
    elsewhere.write("other.txt", "THE USER'S");
    for (const char* target : {"other.txt", "none.txt"}) {
        SCOPED_TRACE(target);
        const QString name = here.file("out.txt");
        QFile::remove(name);
        ASSERT_TRUE(QFile::link(elsewhere.file(target), name));
        ReplacingFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_EQ(here.read("out.txt"), QByteArray(target) == "none.txt" ? "" : "THE USER'S") << "nothing there yet";
        f.write("NEW");
        ASSERT_TRUE(f.commit());
        EXPECT_FALSE(QFileInfo(name).isSymLink());
        EXPECT_EQ(here.read("out.txt"), "NEW");
        EXPECT_EQ(elsewhere.read("other.txt"), "THE USER'S");
        EXPECT_FALSE(QFileInfo::exists(elsewhere.file("none.txt")));
    }
    // A file not committed leaves the earlier one and nothing beside it.
    {
        ReplacingFile f(here.file("out.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("DROPPED");
    }
    EXPECT_EQ(here.read("out.txt"), "NEW");
    EXPECT_EQ(QDir(here.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});

    // One of the program's own files is never written where a link stands.
    const QString own = here.file("1099Input.txt");
    ASSERT_TRUE(QFile::link(elsewhere.file("other.txt"), own));
    EXPECT_EQ(writeOwnFile(own, "SETTINGS"), OwnFileWrite::Link);
    EXPECT_TRUE(QFileInfo(own).isSymLink());
    EXPECT_EQ(elsewhere.read("other.txt"), "THE USER'S");
    EXPECT_EQ(writeOwnFile(here.file("W2Input.txt"), "SETTINGS"), OwnFileWrite::Written);
    EXPECT_EQ(here.read("W2Input.txt"), "SETTINGS");
}

// A settings file is read only as long as one can be: a longer one, a
// folder or a pipe at its name is refused unread (a pipe would keep the
// read waiting), and a link to a file reads the file.
TEST(SettingsFile, OnlyAFileAsLongAsASettingsFileIsRead) {
    test::TempFolder f;
    f.write("good.txt", "8421376\r\n");
    f.write("long.txt", QByteArray(5000, 'x'));
    QFile big(f.file("huge.txt"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(300LL * 1024 * 1024));  // sparse: 300 MB read by nothing
    big.close();
    QDir(f.path()).mkdir("folder.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(f.file("pipe.txt")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(f.file("good.txt"), f.file("link.txt")));
    using F = SettingsFile::Found;
    const struct {
        const char* name;
        F found;
        const char* problem;
    } cases[] = {
        {"good.txt", F::File, ""},
        {"link.txt", F::File, ""},
        {"missing.txt", F::Nothing, ""},
        {"long.txt", F::TooLong, "is longer than a settings file of the program can be"},
        {"huge.txt", F::TooLong, "is longer than a settings file of the program can be"},
        {"folder.txt", F::Folder, "is a folder, not a file"},
        {"pipe.txt", F::NotAFile, "is no ordinary file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsFile s = readSettingsFile(f.file(c.name));
        EXPECT_EQ(s.found, c.found);
        EXPECT_EQ(s.problem().toStdString(), c.problem);
        EXPECT_EQ(s.bytes, c.found == F::File ? QByteArray("8421376\r\n") : QByteArray());
    }
    EXPECT_EQ(settingsFileRefusal(f.file("folder.txt"), readSettingsFile(f.file("folder.txt"))),
              "The settings file " + QDir::toNativeSeparators(f.file("folder.txt")) + " is a folder, not a file; it was not used.");
}

TEST(PathText, WhatNoPathCanHoldIsToldNotCut) {
    const struct {
        QString text;
        const char* problem;
    } cases[] = {
        {"EFILE/OUT", ""},
        {QString("AB") + QChar(0) + "CD.pdf", "holds a NUL character after \"AB\""},
        {"EF\nILE", "holds a line end, a tab or another control character after \"EF\""},
        {"EFILE\t", "holds a line end, a tab or another control character after \"EFILE\""},
        {QString(256, 'E'), "has a name longer than the 255 bytes the system takes for one"},
        {QString(255, 'E'), ""},
        {QStringList(20, QString(250, 'D')).join('/'), "is longer than the 4,095 bytes the system takes for a path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(20).toStdString());
        const QString problem = Paths::pathTextProblem(c.text);
        if (!*c.problem) EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        else EXPECT_TRUE(problem.startsWith(QLatin1String(c.problem))) << problem.toStdString();
    }
}

// A long file is made durable in steps while it is written: it commits
// whole, a file dropped with a step under way leaves nothing behind, and a
// step that failed fails the commit, the earlier file kept, even though the
// commit's own sync would no longer see the failure.
TEST(ReplacingFile, ALongFileMadeDurableInStepsCommitsWholeOrNotAtAll) {
    test::TempFolder here;
    here.write("long.dat", "EARLIER");
    const QString name = here.file("long.dat");
    QByteArray bytes;
    for (int i = 0; i < 10 * 1024 * 1024 / 64; ++i) bytes += QByteArray(63, char('A' + i % 26)) + '\n';
    const auto writeAll = [&](ReplacingFile& f) {
        for (qsizetype at = 0; at < bytes.size(); at += FilePieceBytes) f.write(bytes.mid(at, FilePieceBytes));
    };
    {
        ReplacingFile dropped(name);
        ASSERT_TRUE(dropped.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        writeAll(dropped);
    }
    EXPECT_EQ(here.read("long.dat"), "EARLIER");
    EXPECT_EQ(QDir(here.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"long.dat"});

    static std::atomic<int> steps;
    steps = 0;
    ReplacingFile::stepSync = [](int) {
        ++steps;
        errno = EIO;
        return -1;
    };
    {
        ReplacingFile failing(name);
        ASSERT_TRUE(failing.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        writeAll(failing);
        // A step asked for and not yet begun is left to the commit's own
        // sync: the commit comes once the helper thread has made one.
        for (int waited = 0; steps == 0 && waited < 5000; ++waited) ::usleep(1000);
        errno = 0;
        EXPECT_FALSE(failing.commit());
        EXPECT_EQ(errno, EIO);
        EXPECT_FALSE(failing.errorString().isEmpty());
    }
    ReplacingFile::stepSync = ::fdatasync;
    EXPECT_GT(steps.load(), 0);
    EXPECT_EQ(here.read("long.dat"), "EARLIER");
    EXPECT_EQ(QDir(here.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"long.dat"});

    ReplacingFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    writeAll(f);
    ASSERT_TRUE(f.commit()) << f.errorString().toStdString();
    EXPECT_EQ(here.read("long.dat"), bytes);
}

// The hidden files of a folder, in order.
QStringList hiddenFiles(const QString& folder) {
    return QDir(folder).entryList({".*"}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

constexpr const char* WriterFolderVar = "TW_LEFT_WRITER_FOLDER";

// The worker of the test below: a window writing a filing file, which the
// test kills in the middle of it.
TEST(LeftTemporaryWriter, Run) {
    const QString folder = qEnvironmentVariable(WriterFolderVar);
    if (folder.isEmpty()) GTEST_SKIP() << "run by ReplacingFile.ATemporaryFileAStoppedWindowLeftIsRemovedThere only";
    ReplacingFile f(QDir(folder).filePath("W2REPORT.TXT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    f.write(QByteArray(100000, 'R'));  // records with every SSN
    std::printf("writing\n");
    std::fflush(stdout);
    for (int i = 0; i < 1200; ++i) QThread::msleep(100);
}

// A window killed while it wrote a file left its temporary file, with all it
// held, beside the file's name. The next write in that folder removes it,
// but only once no live window writes it: not while its writer lives, and
// never one this process writes itself; a file that only looks like one
// (another name, a link) stays. The file that was being written keeps what it
// held before.
TEST(ReplacingFile, ATemporaryFileAStoppedWindowLeftIsRemovedThere) {
    test::TempFolder here, elsewhere;
    here.write("W2REPORT.TXT", "EARLIER");
    here.write(".tw-notes.txt", "THE USER'S");
    elsewhere.write("aim.txt", "THE USER'S");
    ASSERT_TRUE(QFile::link(elsewhere.file("aim.txt"), here.file(".tw-0link0")));

    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(WriterFolderVar), here.path());
    writer.setProcessEnvironment(env);
    writer.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=LeftTemporaryWriter.Run"});
    ASSERT_TRUE(writer.waitForStarted(10000));
    QByteArray out;
    while (!out.contains("writing\n") && writer.waitForReadyRead(30000)) out += writer.readAllStandardOutput();
    ASSERT_TRUE(out.contains("writing\n")) << out.toStdString() << writer.readAllStandardError().toStdString();
    const QStringList before = hiddenFiles(here.path());
    ASSERT_EQ(before.size(), 3) << before.join(' ').toStdString();
    QString left;
    for (const QString& f : before)
        if (f != ".tw-notes.txt" && f != ".tw-0link0") left = f;

    // While it lives, and while this process writes one of its own there.
    ReplacingFile mine(here.file("CTW3.csv"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    EXPECT_EQ(writeOwnFile(here.file("W2Input.txt"), "SETTINGS"), OwnFileWrite::Written);
    EXPECT_TRUE(QFileInfo::exists(here.file(left))) << "its writer lives";
    EXPECT_EQ(hiddenFiles(here.path()).size(), 4) << "this process's own file too";

    writer.kill();
    ASSERT_TRUE(writer.waitForFinished(10000));
    EXPECT_EQ(writeOwnFile(here.file("W2Input.txt"), "SETTINGS AGAIN"), OwnFileWrite::Written);
    EXPECT_FALSE(QFileInfo::exists(here.file(left))) << "left by a window that was killed";
    EXPECT_EQ(hiddenFiles(here.path()).size(), 3) << hiddenFiles(here.path()).join(' ').toStdString();
    mine.write("RETURN");
    ASSERT_TRUE(mine.commit());
    EXPECT_EQ(hiddenFiles(here.path()), (QStringList{".tw-0link0", ".tw-notes.txt"}));
    EXPECT_EQ(here.read("W2REPORT.TXT"), "EARLIER");
    EXPECT_EQ(here.read("CTW3.csv"), "RETURN");
    EXPECT_EQ(here.read(".tw-notes.txt"), "THE USER'S");
    EXPECT_EQ(elsewhere.read("aim.txt"), "THE USER'S");
}

// The bytes that make whole pieces: the first piece ends at the next multiple
// of the size, wherever the file stands.
TEST(FilePieces, WholePiecesEndAtMultiplesOfTheirSize) {
    constexpr qint64 P = FilePieceBytes;
    const struct {
        qint64 at, gathered, whole;
    } cases[] = {
        {0, P - 1, 0},         {0, P, P},
        {0, 3 * P + 7, 3 * P}, {P, P + 1, P},
        {1000, P - 1001, 0},   {1000, P - 1000, P - 1000},
        {1000, 3 * P, 2 * P + (P - 1000)},
    };
    for (const auto& c : cases) EXPECT_EQ(wholePieces(c.at, c.gathered), c.whole) << c.at << " " << c.gathered;
}

}  // namespace
