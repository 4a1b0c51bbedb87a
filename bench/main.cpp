// Benchmarks, run on demand: each figure beside its goal, most beside the
// same work done directly, each side's time with its peak memory. The bench
// ends with a failure when a goal is missed or the two sides of a figure did
// different work.
#include "BenchGoals.h"
#include "BenchSupport.h"
#include "platform/core/MemoryUse.h"
#include "platform/print/PrinterSystem.h"
#include "platform/ui/Fonts.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <cstring>

void benchDatabase();
void benchFiling();
void benchStartup();
void benchPrint();
void benchW2Print();
void benchMiscPrint();
void benchScreens();
void benchFire();

int main(int argc, char** argv) {
    // As the program starts (src/app/main.cpp).
    tw::keepFreedMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tw::ui::useScreenFonts();
    // As the program starts (src/app/main.cpp), so that a side timed as the
    // program starts as it does.
    tw::print::loadPrintingBeside();
    if (argc >= 3 && std::strcmp(argv[1], "--side") == 0)
        return bench::sideChild(QString::fromLocal8Bit(argv[2]), app.arguments().mid(3));
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("%s UTC, load average %s\n", qPrintable(QDateTime::currentDateTimeUtc().toString(Qt::ISODate)),
                    load.readAll().trimmed().constData());
    // Names on the command line (db, filing, startup, print, w2print,
    // miscprint, screens, fire) run only those.
    const QStringList only = app.arguments().mid(1);
    const struct {
        const char* name;
        const char* heading;
        void (*run)();
    } benches[] = {{"db", "Database layer", benchDatabase},
                   {"filing", "W-2 filing run", benchFiling},
                   {"startup", "Start-up", benchStartup},
                   {"print", "Print engine", benchPrint},
                   {"w2print", "W-2 print run", benchW2Print},
                   {"miscprint", "1099-MISC print run", benchMiscPrint},
                   {"screens", "Screens and what they read", benchScreens},
                   {"fire", "1099 filing run", benchFire}};
    for (const QString& name : only) {
        bool known = false;
        for (const auto& b : benches) known = known || name == QLatin1String(b.name);
        if (!known) {
            std::printf("no bench named %s\n", qPrintable(name));
            return 2;
        }
    }
    for (const auto& b : benches) {
        if (!only.isEmpty() && !only.contains(QLatin1String(b.name))) continue;
        std::printf("\n%s\n", b.heading);
        b.run();
    }
    if (bench::missed() > 0) {
        std::printf("\n%d goal(s) missed\n", bench::missed());
        return 1;
    }
    std::printf("\nevery goal met\n");
    return 0;
}
