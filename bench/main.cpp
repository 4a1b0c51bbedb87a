// Benchmarks, run on demand: each figure beside the same work done directly,
// as a ratio against its goal. The bench ends with a failure when a goal is
// missed or the two sides of a figure did different work.
#include "BenchSupport.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <cstdio>
#include <cstring>

void benchDatabase();
void benchFiling();
void benchPrint();
void benchW2Print();
void benchStartup();
int startupChild(const QString& mode, const QString& folder);
void benchFire();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--startup-child") == 0)
        return startupChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // "tarnwell_bench fire" runs the 1099 filing bench alone.
    if (argc > 1 && QByteArray(argv[1]) == "fire") {
        benchFire();
        return 0;
    }
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("%s UTC, load average %s\n", qPrintable(QDateTime::currentDateTimeUtc().toString(Qt::ISODate)),
                    load.readAll().trimmed().constData());
    std::printf("Database layer\n");
    benchDatabase();
    std::printf("\nW-2 filing run\n");
    benchFiling();
    std::printf("\nStart-up\n");
    benchStartup();
    std::printf("\nPrint engine\n");
    benchPrint();
    std::printf("\nW-2 print run\n");
    benchW2Print();
    std::printf("\n1099 filing run\n");
    benchFire();
    if (bench::missed() > 0) {
        std::printf("\n%d goal(s) missed\n", bench::missed());
        return 1;
    }
    std::printf("\nevery goal met\n");
    return 0;
}
