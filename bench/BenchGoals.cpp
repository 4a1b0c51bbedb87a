/*
 * Prints the table's rows as fixed-width lines on standard output and keeps the process-wide count
 * of missed ones. Each row function first decides whether its goal is met, passes that through
 * count(), and then prints the figures, the verdict and, where a side carries them, the rounds
 * behind its median. Different work on the two sides overrides whatever the ratio or the limit
 * says.
 */
#include "BenchGoals.h"

namespace bench {

namespace {

QByteArray peakText(const Side& s) {
    return s.peakMb > 0 ? QByteArray::number(s.peakMb, 'f', 1) + " MB" : QByteArray("   - MB");
}

const char* verdict(bool met, bool sameWork) {
    if (!sameWork) return "MISSED: the two sides did different work";
    return met ? "met" : "MISSED";
}

void count(bool met) {
    if (!met) ++missed();
}

void printWhy(bool sameWork, const QString& why) {
    if (!sameWork && !why.isEmpty()) std::printf("    %s\n", qPrintable(why));
}

QByteArray roundsText(const Side& s) {
    QByteArray t;
    for (double ms : s.rounds) t += ' ' + QByteArray::number(ms, 'f', 1);
    return t;
}

// The rounds behind a row's medians and the load when the row started.
void printRounds(const Side& layer, const Side* direct) {
    // goalRow builds its sides without rounds, so nothing is printed under such a row.
    if (layer.rounds.empty()) return;
    const QByteArray load = layer.loadAtStart >= 0 ? QByteArray::number(layer.loadAtStart, 'f', 2) : QByteArray("unknown");
    std::printf("    %d round(s), load %s at start; ms:%s", int(layer.rounds.size()), load.constData(),
                roundsText(layer).constData());
    if (direct) std::printf("  | direct ms:%s", roundsText(*direct).constData());
    std::printf("\n");
}

}  // namespace

double loadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    bool ok = false;
    // The first field is the one-minute figure, as 0.52 in "0.52 0.58 0.59 1/467 12345". An empty
    // file leaves an empty field, which fails the conversion and gives -1.
    const double load = f.readAll().split(' ').value(0).toDouble(&ok);
    return ok ? load : -1;
}

// Returned by reference so that code outside the row functions, such as workFolder, can add a miss
// itself.
int& missed() {
    static int n = 0;
    return n;
}

void comparisonRow(const char* what, const Side& layer, const Side& direct, double goal, double peakLimitMb,
                   bool sameWork, const QString& why) {
    sameWork = sameWork && layer.ok && direct.ok;
    // A direct time of 0 gives a huge ratio that misses the goal, in place of a division by zero.
    const double ratio = direct.ms > 0 ? layer.ms / direct.ms : 1e9;
    // With a limit set, an unmeasured peak (0) fails it, and a peak equal to the limit fails too.
    const bool memoryMet = peakLimitMb <= 0 || (layer.peakMb > 0 && layer.peakMb < peakLimitMb);
    const bool met = sameWork && ratio <= goal && memoryMet;
    count(met);
    const QByteArray limit = peakLimitMb > 0 ? ", peak < " + QByteArray::number(peakLimitMb, 'f', 0) + " MB" : QByteArray();
    std::printf("%-52s %9.1f ms %9s | direct %9.1f ms %9s | ratio %5.2f  goal <= %.2f%s  %s\n", what, layer.ms,
                peakText(layer).constData(), direct.ms, peakText(direct).constData(), ratio, goal, limit.constData(),
                verdict(met, sameWork));
    printWhy(sameWork, why);
    printRounds(layer, &direct);
}

void limitRow(const char* what, double value, const char* unit, double limit) {
    const bool met = value <= limit;
    count(met);
    std::printf("%-52s %9.2f %-5s %42s goal <= %.2f  %s\n", what, value, unit, "", limit, met ? "met" : "MISSED");
}

void limitRow(const char* what, double value, const char* unit, double limit, const Side& side, bool sameWork,
              const QString& why) {
    sameWork = sameWork && side.ok;
    const bool met = sameWork && value <= limit;
    count(met);
    std::printf("%-52s %9.1f ms %9s | %9.2f %-5s %18s goal <= %.2f  %s\n", what, side.ms, peakText(side).constData(),
                value, unit, "", limit, verdict(met, sameWork));
    printWhy(sameWork, why);
    printRounds(side, nullptr);
}

void goalRow(const char* what, double layer, double direct, double goal, bool sameWork) {
    // Peaks and limit of 0 keep memory out of the verdict, so only the ratio and sameWork decide.
    comparisonRow(what, {layer, 0, true}, {direct, 0, true}, goal, 0, sameWork);
}

}  // namespace bench
