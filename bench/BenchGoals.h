#pragma once
// What the benchmarks share: a clock, the peak memory of the process, the
// questions of a run answered, and the table of figures with their goals.
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;
inline double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Peak resident memory of the process in MB, and its reset (Linux).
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
// departments, a federal filing), OK otherwise, No to a control number.
class Answers : public tw::ui::DialogService {
public:
    int messageBox(const tw::ui::MessageBoxRequest& r) override {
        if (r.prompt.contains(QLatin1String("Control No."))) return tw::ui::mb::No;
        const bool yesNo = r.buttons() == tw::ui::mb::YesNo || r.buttons() == tw::ui::mb::YesNoCancel;
        return yesNo ? tw::ui::mb::Yes : tw::ui::mb::OK;
    }
    QString inputBox(const tw::ui::InputBoxRequest&) override { return {}; }
    bool chooseColor(tw::ui::VbColor, tw::ui::VbColor&) override { return false; }
    int choosePrinter(const QStringList&, int) override { return -1; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
};

// One row of the table: a figure beside its goal. A row whose goal is not
// met, or whose two sides did not do the same work, is counted as missed and
// makes the bench end with a failure.
int& missed();
void goalRow(const char* what, double layer, double direct, double goal, bool sameWork = true);
// A figure against a limit of its own (memory, growth): met when value <= limit.
void limitRow(const char* what, double value, const char* unit, double limit);

}  // namespace bench
