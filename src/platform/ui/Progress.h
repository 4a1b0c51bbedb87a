#pragma once
// How far a long run has come: a print, filing, backup, restore, import or
// repair run opens a `RunProgress` for its length, and the frame of the run
// tells it what the run is doing and how far it is. Once the run has worked
// for two seconds on end, a progress window opens over the screen in front
// and shows both; it closes when the run ends, whatever way it ends. While a
// box waits for the user (`UserWait`, held by the dialog service around every
// box) the window is out of the way and the wait does not count as work, so a
// run that is quick once the questions are answered shows no window.
#include <QElapsedTimer>
#include <QPointer>
#include <QString>

namespace tw::ui {

// What a run reports through.
class Progress {
public:
    virtual ~Progress() = default;
    // What the run is doing now ("Printing W-2 Copy A").
    virtual void doing(const QString& what) = 0;
    // How far it is: `done` of `total` `unit` ("records"); a total of 0 is
    // not known.
    virtual void counted(qint64 done, qint64 total, const QString& unit) = 0;
    // Whether a report made now would be shown: a run whose total costs work
    // to learn asks it only then.
    virtual bool drawsNow() const = 0;
};

// The progress of the run going on; reports go nowhere while no run is open.
Progress& progress();

class ProgressWindow;

// The progress of one run, for the lifetime of the object. A run opened while
// another is going on is part of it: its reports go to the outer run's window.
class RunProgress final : public Progress {
public:
    // `title` names the run ("Printing"), the window's title.
    explicit RunProgress(const QString& title);
    ~RunProgress() override;
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    void doing(const QString& what) override;
    void counted(qint64 done, qint64 total, const QString& unit) override;
    bool drawsNow() const override;

    // How long a run works before its window opens (2,000 ms; tests set 0);
    // returns the time set before.
    static int setShowAfter(int ms);

private:
    friend class UserWait;
    static RunProgress* open();
    void reported();
    void refreshWindow();
    void waitBegins();
    void waitEnds();

    bool outermost_ = false;
    QString title_, doing_, unit_;
    qint64 done_ = 0, total_ = 0;
    QElapsedTimer working_;    // since the run started, or the user last answered
    QElapsedTimer refreshed_;  // since the window last showed the reports
    QPointer<ProgressWindow> window_;
};

// While a box waits for the user: the usual pointer shows instead of the
// run's hourglass, the progress window is hidden, and the run's clock stops;
// all three come back when the box closes.
class UserWait {
public:
    UserWait();
    ~UserWait();
    UserWait(const UserWait&) = delete;
    UserWait& operator=(const UserWait&) = delete;
};

}  // namespace tw::ui
