// The record counter under several users at once: a number of processes draw
// keys from one counter of one counter database at the same moment, as users
// saving new rows together. Every draw must give a key, every key must differ
// and the counter must end advanced by the number of draws; the program exits
// with 1 when any of that fails.
//
//   tarnwell_counter_stress [processes] [draws per process] [lock wait in ms]
//
// By default 4 processes, 1000 draws each, and the program's own lock wait; a
// lock wait of 0 shows what the retries alone achieve.
#include "app/ProgramFolder.h"
#include "platform/core/Paths.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "shell/Counters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

using namespace tw;

namespace {

const QString kCounter = QStringLiteral("Employers_ID");

// A worker has no one to answer a box: its text goes to the error output,
// where the parent counts it as a failure.
class NoBoxes : public ui::QtDialogService {
public:
    int messageBox(const ui::MessageBoxRequest& r) override {
        std::fprintf(stderr, "box: %s: %s\n", qPrintable(r.title), qPrintable(r.prompt));
        return ui::mb::OK;
    }
};

qint64 nextCounter() {
    auto db = db::DBEngine::OpenDatabase(Paths::inProgramFolder(shell::CounterDatabase));
    return db->OpenRecordset(kCounter)->value(QStringLiteral("NextCounter")).toLong();
}

// One user: says it is ready, waits for the start signal, draws, and writes
// each key drawn (-1 for a failed draw) on a line, then the waits it made.
int drawKeys(const QString& folder, int draws, int lockWait) {
    Paths::setProgramFolder(folder);
    if (lockWait >= 0) db::Connection::setLockWait(lockWait);
    ui::installDialogService(std::make_unique<NoBoxes>());
    long waits = 0;
    shell::setCounterYield([&] {
        ++waits;
        ui::DoEvents();
        QThread::msleep(1);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    const QString go = QDir(folder).filePath(QStringLiteral("go"));
    while (!QFile::exists(go)) QThread::usleep(200);
    std::vector<std::int32_t> keys;
    keys.reserve(size_t(draws));
    for (int i = 0; i < draws; ++i) keys.push_back(shell::glrGetNextCounter(kCounter));
    for (std::int32_t k : keys) std::printf("%d\n", k);
    std::printf("waits %ld\n", waits);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--draw")) return drawKeys(args[2], args[3].toInt(), args[4].toInt());

    const int processes = args.size() > 1 ? args[1].toInt() : 4;
    const int draws = args.size() > 2 ? args[2].toInt() : 1000;
    const int lockWait = args.size() > 3 ? args[3].toInt() : -1;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tw-stress-XXXXXX"));
    app::prepareProgramFolder(dir.path());
    Paths::setProgramFolder(dir.path());
    const qint64 start = nextCounter();

    std::vector<std::unique_ptr<QProcess>> users;
    for (int p = 0; p < processes; ++p) {
        auto proc = std::make_unique<QProcess>();
        proc->start(app.applicationFilePath(), {QStringLiteral("--draw"), dir.path(), QString::number(draws), QString::number(lockWait)});
        users.push_back(std::move(proc));
    }
    for (auto& u : users)
        if (!u->waitForStarted(10000) || !u->waitForReadyRead(30000)) {
            std::printf("a drawing process did not start\n");
            return 1;
        }
    const auto t0 = std::chrono::steady_clock::now();
    QFile(QDir(dir.path()).filePath(QStringLiteral("go"))).open(QIODevice::WriteOnly);
    std::set<std::int32_t> keys;
    long drawn = 0, failures = 0, waits = 0, boxes = 0;
    for (auto& u : users) {
        u->waitForFinished(-1);
        const QList<QByteArray> lines = u->readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines) {
            if (line.isEmpty() || line == "ready") continue;
            if (line.startsWith("waits ")) {
                waits += line.mid(6).toLong();
                continue;
            }
            const int k = line.toInt();
            ++drawn;
            if (k == -1) ++failures;
            else keys.insert(k);
        }
        for (const QByteArray& line : u->readAllStandardError().split('\n'))
            if (line.startsWith("box: ")) {
                ++boxes;
                std::printf("  %s\n", line.constData());
            }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const long expected = long(processes) * draws;
    const qint64 end = nextCounter();
    const bool ok = drawn == expected && failures == 0 && boxes == 0 && long(keys.size()) == expected &&
                    end - start == expected && (keys.empty() || (*keys.begin() == start && *keys.rbegin() == end - 1));
    std::printf("Counter %s drawn by %d processes at once, %d draws each, lock wait %d ms\n", qPrintable(kCounter),
                processes, draws, lockWait >= 0 ? lockWait : db::Connection::lockWait());
    std::printf("  draws %ld   distinct keys %zu   failures %ld   messages %ld\n", drawn, keys.size(), failures, boxes);
    std::printf("  keys %lld to %lld   counter %lld -> %lld   retry waits %ld\n", keys.empty() ? 0LL : (long long)*keys.begin(),
                keys.empty() ? 0LL : (long long)*keys.rbegin(), (long long)start, (long long)end, waits);
    std::printf("  time %.2f s (%.2f ms a draw)\n", seconds, expected ? seconds * 1000.0 / double(expected) : 0.0);
    std::printf("%s\n", ok ? "OK" : "FAILED");
    return ok ? 0 : 1;
}
