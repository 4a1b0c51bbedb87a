// Benchmarks, run on demand: each figure beside the same work done directly,
// as a ratio (the layer's own cost should stay within 1.5 times).
#include <QApplication>
#include <cstdio>

void benchDatabase();
void benchPrint();
void benchW2Print();
void benchFire();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // "tarnwell_bench fire" runs the 1099 filing bench alone.
    if (argc > 1 && QByteArray(argv[1]) == "fire") {
        benchFire();
        return 0;
    }
    std::printf("Database layer\n");
    benchDatabase();
    std::printf("\nPrint engine\n");
    benchPrint();
    std::printf("\nW-2 print run\n");
    benchW2Print();
    std::printf("\n1099 filing run\n");
    benchFire();
    return 0;
}
