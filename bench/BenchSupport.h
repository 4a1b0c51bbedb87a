#pragma once
// What the print benchmarks share: a clock, the peak memory of the process,
// the run's questions answered, and the recorded items of a job drawn
// directly with QPainter on QPdfWriter over a form picture rasterised once.
#include "platform/print/PrintJob.h"
#include "platform/ui/Dialogs.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace tw::bench {

double msSince(std::chrono::steady_clock::time_point start);
// Peak resident memory of the process in MB, and its reset (Linux).
double peakMb();
void resetPeak();

// Yes to every Yes/No question but those whose text holds `no`; empty
// input answers.
class Answers : public ui::DialogService {
public:
    explicit Answers(QString no = QString()) : no_(std::move(no)) {}
    int messageBox(const ui::MessageBoxRequest& r) override;
    QString inputBox(const ui::InputBoxRequest&) override { return {}; }
    bool chooseColor(ui::VbColor, ui::VbColor&) override { return false; }
    int choosePrinter(const QStringList&, int) override { return -1; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }

private:
    QString no_;
};

// The job's items drawn straight onto a PDF file over the picture.
void drawDirectly(const print::PrintJob& job, const QString& svgPath, const QString& pdfPath);

// Times `run` printing its job to a PDF file in `folder` beside the recorded
// job drawn directly over the picture, and prints both with `recording`, the
// time of the run recorded only.
void compareWithDirect(const print::PrintJob& recorded, const QString& svgPath, const QString& folder,
                       double recording, const std::function<void()>& run);

// The print output, the dialog service and the program folder of the
// process, put back when it goes; in between the dialogs are `answers`.
class KeptState {
public:
    explicit KeptState(std::unique_ptr<ui::DialogService> answers);
    ~KeptState();

private:
    QString folder_, selection_;
    std::function<QString(const QString&)> prompt_;
    std::function<void(const print::PrintJob&)> sink_;
    std::unique_ptr<ui::DialogService> dialogs_;
};

}  // namespace tw::bench
