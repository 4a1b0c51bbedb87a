#include "Progress.h"
#include "Form.h"
#include "Screen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace tw::ui {

// The window of a run's progress: what it is doing, a bar, and how far it is
// in words. It takes neither the focus nor the activation from the screen in
// front, and has no close button: it closes with the run.
class ProgressWindow : public QWidget {
public:
    // A window of its own kept above `owner` (the screen in front), which
    // would take it along if it were unloaded first.
    ProgressWindow(const QString& title, QWidget* owner) : QWidget(owner) {
        setObjectName(QStringLiteral("runProgress"));
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setWindowTitle(title);
        auto* lay = new QVBoxLayout(this);
        doing_.setObjectName(QStringLiteral("doing"));
        doing_.setWordWrap(true);
        count_.setObjectName(QStringLiteral("count"));
        bar_.setTextVisible(false);
        lay->addWidget(&doing_);
        lay->addWidget(&bar_);
        lay->addWidget(&count_);
        setFixedWidth(440);
    }

    void showReports(const QString& doing, qint64 done, qint64 total, const QString& unit) {
        doing_.setText(doing);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        if (total > 0) {
            // The bar counts in thousandths, so that a count beyond its range still moves it.
            bar_.setRange(0, 1000);
            bar_.setValue(int(std::min<qint64>(done, total) * 1000 / total));
            count_.setText(QStringLiteral("%1 of %2 %3").arg(en.toString(done), en.toString(total), unit));
        } else {
            bar_.setRange(0, 0);
            count_.setText(done > 0 ? QStringLiteral("%1 %2").arg(en.toString(done), unit) : QString());
        }
    }

    // Over its owner, or in the middle of the screen.
    void place() {
        adjustSize();
        const QRect area = availableArea(*QGuiApplication::primaryScreen());
        const QRect over = parentWidget() ? parentWidget()->frameGeometry() : area;
        QRect r(QPoint(0, 0), frameGeometry().size());
        r.moveCenter(over.center());
        move(fitWithin(r, area).topLeft());
    }

private:
    QLabel doing_;
    QProgressBar bar_;
    QLabel count_;
};

namespace {

class NoProgress : public Progress {
public:
    void doing(const QString&) override {}
    void counted(qint64, qint64, const QString&) override {}
    bool drawsNow() const override { return false; }
};

RunProgress* openRun = nullptr;
int showAfterMs = 2000;
int waitDepth = 0;
// The window shows the reports at most four times a second, as often as a
// person can read a count that changes, so that drawing it does not slow the
// run (and never less often than a window that opens at once).
constexpr int RefreshMs = 250;

}  // namespace

Progress& progress() {
    static NoProgress none;
    if (RunProgress* r = openRun) return *r;
    return none;
}

RunProgress* RunProgress::open() { return openRun; }

int RunProgress::setShowAfter(int ms) { return std::exchange(showAfterMs, ms); }

RunProgress::RunProgress(const QString& title) : title_(title) {
    if (openRun) return;
    outermost_ = true;
    openRun = this;
    working_.start();
}

RunProgress::~RunProgress() {
    if (!outermost_) return;
    openRun = nullptr;
    delete window_.data();
}

void RunProgress::doing(const QString& what) {
    if (!outermost_) {
        if (openRun) openRun->doing(what);
        return;
    }
    doing_ = what;
    reported();
}

void RunProgress::counted(qint64 done, qint64 total, const QString& unit) {
    if (!outermost_) {
        if (openRun) openRun->counted(done, total, unit);
        return;
    }
    done_ = done;
    total_ = total;
    unit_ = unit;
    reported();
}

bool RunProgress::drawsNow() const {
    if (!outermost_) return openRun && openRun->drawsNow();
    if (waitDepth > 0) return false;
    if (!window_) return working_.elapsed() >= showAfterMs;
    return !refreshed_.isValid() || refreshed_.elapsed() >= std::min(RefreshMs, showAfterMs);
}

void RunProgress::reported() {
    if (!drawsNow()) return;
    if (!window_) {
        window_ = new ProgressWindow(title_, Forms::frontmost());
        window_->showReports(doing_, done_, total_, unit_);
        window_->place();
        window_->show();
    }
    refreshWindow();
}

void RunProgress::refreshWindow() {
    window_->showReports(doing_, done_, total_, unit_);
    // The window system draws it; what the user types waits for the run's end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    refreshed_.start();
}

void RunProgress::waitBegins() {
    if (window_) window_->hide();
}

void RunProgress::waitEnds() {
    if (!window_) {
        // The two seconds are counted from the answer.
        working_.restart();
        return;
    }
    window_->show();
    refreshWindow();
}

UserWait::UserWait() {
    Screen::userWaits(true);
    if (waitDepth++ == 0)
        if (RunProgress* r = RunProgress::open()) r->waitBegins();
}

UserWait::~UserWait() {
    if (--waitDepth == 0)
        if (RunProgress* r = RunProgress::open()) r->waitEnds();
    Screen::userWaits(false);
}

}  // namespace tw::ui
