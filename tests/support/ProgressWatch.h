#pragma once
// Watches the progress window of the runs a test makes: while it lives, a
// run's window opens at the run's first report, and each time the window
// draws its reports the watch notes what it shows. It also tells whether a
// progress window shows at a given moment (from a scripted box, say).
#include "platform/ui/Progress.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace tw::test {

class ProgressWatch {
public:
    struct Seen {
        QString title, doing, count;
    };

    ProgressWatch() : before_(ui::RunProgress::setShowAfter(0)) {
        // A timer of no interval fires whenever the window lets the events run.
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* w = shownWindow())
                seen.push_back({w->windowTitle(), w->findChild<QLabel*>(QStringLiteral("doing"))->text(),
                                w->findChild<QLabel*>(QStringLiteral("count"))->text()});
        });
        timer_.start();
    }
    ~ProgressWatch() { ui::RunProgress::setShowAfter(before_); }

    // The progress window that shows, or nullptr.
    static QWidget* shownWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("runProgress") && w->isVisible()) return w;
        return nullptr;
    }

    std::vector<Seen> seen;

private:
    int before_;
    QTimer timer_;
};

}  // namespace tw::test
