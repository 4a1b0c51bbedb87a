// Benchmarks, run on demand: each figure beside the same work done directly,
// as a ratio (the layer's own cost should stay within 1.5 times).
#include <QApplication>
#include <QStringList>
#include <cstdio>

void benchDatabase();
void benchPrint();
void benchW2Print();
void benchMiscPrint();
void benchFire();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // Names on the command line (db, print, w2print, miscprint, fire) run only those.
    const QStringList only = app.arguments().mid(1);
    const struct {
        const char* name;
        const char* heading;
        void (*run)();
    } benches[] = {{"db", "Database layer", benchDatabase},
                   {"print", "Print engine", benchPrint},
                   {"w2print", "W-2 print run", benchW2Print},
                   {"miscprint", "1099-MISC print run", benchMiscPrint},
                   {"fire", "1099 filing run", benchFire}};
    for (const auto& b : benches) {
        if (!only.isEmpty() && !only.contains(QLatin1String(b.name))) continue;
        std::printf("\n%s\n", b.heading);
        b.run();
    }
    return 0;
}
