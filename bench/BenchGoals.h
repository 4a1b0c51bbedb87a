#pragma once
// What the benchmarks share: a clock, the peak memory of a process, the
// questions of a run answered, and the table of figures with their goals.
//
// Every row of the table has a goal and can miss it; a row whose two sides
// did different work is missed too. The bench ends with a failure when any
// row missed (main.cpp).
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;
inline double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Peak resident memory of this process in MB as the operating system counts
// it (the high-water mark of /proc/self/status), and its reset (Linux).
inline double peakMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}
inline void resetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Answers every question of a run: Yes to a Yes/No question (all
// departments, a federal filing) unless its text holds `no`, OK otherwise,
// an empty input. By default the control number question is answered No.
class Answers : public tw::ui::DialogService {
public:
    explicit Answers(QString no = QStringLiteral("Control No.")) : no_(std::move(no)) {}
    int messageBox(const tw::ui::MessageBoxRequest& r) override {
        if (!no_.isEmpty() && r.prompt.contains(no_)) return tw::ui::mb::No;
        const bool yesNo = r.buttons() == tw::ui::mb::YesNo || r.buttons() == tw::ui::mb::YesNoCancel;
        return yesNo ? tw::ui::mb::Yes : tw::ui::mb::OK;
    }
    QString inputBox(const tw::ui::InputBoxRequest&) override { return {}; }
    bool chooseColor(tw::ui::VbColor, tw::ui::VbColor&) override { return false; }
    int choosePrinter(const QStringList&, int) override { return -1; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }

private:
    QString no_;
};

// The machine's load average over the last minute (/proc/loadavg), -1 when
// unknown: printed beside each row, as a busy machine moves its figures.
double loadAverage();

// One side of a row as measured: its time (median of its rounds), its peak
// memory (the largest of its rounds, each in a process of its own; 0 when
// not measured), whether every round completed, the time of each round in
// the order run and the load when the row started (-1 when not measured).
struct Side {
    double ms = 0;
    double peakMb = 0;
    bool ok = false;
    std::vector<double> rounds;
    double loadAtStart = -1;
};

// The rows missed so far.
int& missed();

// The program beside the same work done directly: met when both sides
// completed the same work, layer / direct <= `goal` and, with a memory limit
// (`peakLimitMb` > 0), the program's peak stays below it. `why` says how the
// two sides differed.
void comparisonRow(const char* what, const Side& layer, const Side& direct, double goal, double peakLimitMb = 0,
                   bool sameWork = true, const QString& why = QString());
// A figure against a limit of its own (memory, growth, reads): met when
// value <= limit. With `side`, its time and peak memory are shown beside it.
void limitRow(const char* what, double value, const char* unit, double limit);
void limitRow(const char* what, double value, const char* unit, double limit, const Side& side, bool sameWork = true,
              const QString& why = QString());
// The earlier form of a comparison, without memory figures.
void goalRow(const char* what, double layer, double direct, double goal, bool sameWork = true);

}  // namespace bench
