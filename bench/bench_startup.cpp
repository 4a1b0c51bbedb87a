// Start-up: the program's start-up screen shown, beside a bare Qt window
// shown, each in a process of its own started from this bench (the same
// executable, so both load the same libraries). Median of several starts.
#include "BenchGoals.h"

#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/core/Paths.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

using namespace tw;

// The child's side: shows its window, lets it be drawn once and ends.
int startupChild(const QString& mode, const QString& folder) {
    if (mode == QLatin1String("program")) {
        Paths::setProgramFolder(folder);
        app::startProgram();
    } else {
        auto* w = new QWidget;
        w->resize(480, 320);
        w->setWindowTitle(QStringLiteral("Bare window"));
        w->show();
    }
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) {
            (void)w->grab();  // the screen as drawn
            return 0;
        }
    return 1;
}

void benchStartup() {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tw-bench-XXXXXX"));
    app::prepareProgramFolder(dir.path());
    auto once = [&](const char* mode, bool& ok) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const auto t = bench::Clock::now();
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--startup-child"), QString::fromLatin1(mode), dir.path()});
        p.waitForFinished(60000);
        const double ms = bench::msSince(t);
        ok = ok && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        return ms;
    };
    std::vector<double> program, bare;
    bool ok = true;
    for (int i = 0; i < 7; ++i) {
        bare.push_back(once("bare", ok));
        program.push_back(once("program", ok));
    }
    bench::goalRow("start-up screen shown (vs a bare Qt window)", bench::median(program), bench::median(bare), 1.3, ok);
}
