// Start-up: the program's start-up screen shown, beside a plain Qt window
// that draws what the start-up screen draws (its size, menu bar and two
// labels in their fonts), each in a process of its own started from this
// bench (the same executable, so both load the same libraries), timed from
// the process's start to its end, the median of several starts: what the
// program adds to Qt's own cost of showing that screen.
#include "BenchSupport.h"

#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/core/Paths.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>

using namespace tw;

namespace {

// Lets the shown window be drawn once; false when no window shows.
bool drawnOnce() {
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) {
            (void)w->grab();  // the screen as drawn
            return true;
        }
    return false;
}

bool programSide(const QStringList& args, bench::Stopwatch&, QStringList&) {
    Paths::setProgramFolder(args.value(0));
    app::startProgram();
    return drawnOnce();
}

bool sameScreenSide(const QStringList&, bench::Stopwatch&, QStringList&) {
    auto* w = new QWidget(nullptr, Qt::Window);
    w->setWindowTitle(QStringLiteral("Tarnwell 1099/W-2") + QString(30, ' ') + QStringLiteral("Tax Year 2022"));
    auto* bar = new QMenuBar(w);
    bar->setNativeMenuBar(false);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    for (const char* a : {"Work with Form W2", "Work with Form 1099", "Exit"}) file->addAction(QString::fromLatin1(a));
    QPalette colors = w->palette();
    colors.setColor(QPalette::Window, ui::toQColor(ui::color::SysWindowBackground));
    w->setPalette(colors);
    w->setAutoFillBackground(true);
    auto label = [w](const QString& text, const QFont& font, ui::VbColor fore) {
        auto* l = new QLabel(text, w);
        l->setFont(font);
        l->setAlignment(Qt::AlignCenter);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, ui::toQColor(ui::color::SysWindowBackground));
        p.setColor(QPalette::WindowText, ui::toQColor(fore));
        l->setPalette(p);
        l->setAutoFillBackground(true);
        return l;
    };
    QFont title(QStringLiteral("Times New Roman"), 36, QFont::Bold);
    title.setItalic(true);
    QLabel* product = label(QStringLiteral("Tarnwell 1099/W-2"), title, ui::color::SysHighlight);
    QLabel* prompt = label(QStringLiteral("Click on File. Select an application, or Exit."),
                           QFont(QStringLiteral("Times New Roman"), 12), ui::color::SysWindowText);
    // The start-up screen's place and size: the screen's size, from a tenth in.
    const int sw = ui::Screen::Width(), sh = ui::Screen::Height();
    w->resize(ui::Screen::twipsToPixelsX(sw), ui::Screen::twipsToPixelsY(sh));
    w->move(ui::Screen::twipsToPixelsX(int(0.1 * sw)), ui::Screen::twipsToPixelsY(int(0.05 * sh)));
    w->setFixedSize(w->size());
    const int top = bar->sizeHint().height();
    bar->setGeometry(0, 0, w->width(), top);
    product->setGeometry(0, top + w->height() / 5, w->width() * 8 / 10, w->height() / 6);
    prompt->setGeometry(0, top + w->height() / 5 + w->height() / 6, w->width() * 8 / 10, 40);
    w->show();
    return drawnOnce();
}

const bench::SideRegistration program("startup-program", programSide);
const bench::SideRegistration sameScreen("startup-same-screen", sameScreenSide);

}  // namespace

void benchStartup() {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tw-bench-XXXXXX"));
    app::prepareProgramFolder(dir.path());
    const bench::Pair p = bench::compareSides("startup-program", "startup-same-screen", {dir.path()}, 7);
    bench::comparisonRow("start-up screen shown (vs Qt drawing the same screen)", p.layer.side, p.direct.side, 1.1);
}
