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
#include "platform/ui/Fonts.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QFile>
#include <QImage>
#include <QWidget>

using namespace tw;

namespace {

// A drawn screen kept as its bare pixels (its width and height first), which
// costs either side next to nothing to write.
bool keep(const QImage& drawn, const QString& path) {
    const QImage image = drawn.convertToFormat(QImage::Format_RGB32);
    QFile f(path);
    const QByteArray size = QByteArray::number(image.width()) + ' ' + QByteArray::number(image.height()) + '\n';
    return f.open(QIODevice::WriteOnly) && f.write(size) == size.size() &&
           f.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) == image.sizeInBytes();
}

QImage kept(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> size = f.readLine().trimmed().split(' ');
    const int width = size.value(0).toInt(), height = size.value(1).toInt();
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull() || f.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) != image.sizeInBytes()) return {};
    return image;
}

// Lets the shown window be drawn once and keeps what it drew as `name` in
// the row's folder, which the row compares with the other side's; false when
// no window shows.
bool drawnOnce(const QStringList& args, const char* name, QStringList& report) {
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) {
            const QString path = bench::inFolder(args, name);
            report << path;
            return keep(w->grab().toImage(), path);  // the screen as drawn
        }
    return false;
}

bool programSide(const QStringList& args, bench::Stopwatch&, QStringList& report) {
    Paths::setProgramFolder(args.value(0));
    app::startProgram();
    return drawnOnce(args, "program.rgb", report);
}

bool sameScreenSide(const QStringList& args, bench::Stopwatch&, QStringList& report) {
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
    // The faces the program's screens draw with.
    QFont title = ui::screenFont(QStringLiteral("Times New Roman"), 36, true);
    title.setItalic(true);
    QLabel* product = label(QStringLiteral("Tarnwell 1099/W-2"), title, ui::color::SysHighlight);
    QLabel* prompt = label(QStringLiteral("Click on File. Select an application, or Exit."),
                           ui::screenFont(QStringLiteral("Times New Roman"), 12), ui::color::SysWindowText);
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
    // Shown with its frame within the screen's available area, as a window
    // of the program is.
    const QMargins frame(w->geometry().left() - w->frameGeometry().left(), w->geometry().top() - w->frameGeometry().top(),
                         w->frameGeometry().right() - w->geometry().right(),
                         w->frameGeometry().bottom() - w->geometry().bottom());
    const QRect area = w->screen()->availableGeometry();
    w->setFixedSize(w->frameGeometry().size().boundedTo(area.size()).shrunkBy(frame));
    w->move(area.topLeft());
    return drawnOnce(args, "same-screen.rgb", report);
}

// Whether the two sides drew the same screen, pixel for pixel.
bool sameDrawing(const QString& a, const QString& b, QString* why) {
    const QImage x = kept(a), y = kept(b);
    if (x.isNull() || y.isNull()) {
        *why = QStringLiteral("no screen drawn to compare (%1, %2)").arg(a, b);
        return false;
    }
    if (x.size() != y.size()) {
        *why = QStringLiteral("the screens differ in size: %1 x %2 against %3 x %4")
                   .arg(x.width()).arg(x.height()).arg(y.width()).arg(y.height());
        return false;
    }
    qint64 differ = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* s = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* t = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) differ += s[col] != t[col];
    }
    if (differ == 0) return true;
    *why = QStringLiteral("the screens differ in %1 of %2 pixels").arg(differ).arg(qint64(x.width()) * x.height());
    return false;
}

const bench::SideRegistration program("startup-program", programSide);
const bench::SideRegistration sameScreen("startup-same-screen", sameScreenSide);

}  // namespace

void benchStartup() {
    const auto folder = bench::workFolder("startup");
    if (!folder) return;
    QTemporaryDir& dir = *folder;
    app::prepareProgramFolder(dir.path());
    // A start is short: more rounds, so that the median stands above the
    // machine's moment-to-moment noise.
    const bench::Pair p = bench::compareSides("startup-program", "startup-same-screen", {dir.path()}, 11);
    QString why;
    const bool same = sameDrawing(p.layer.report.value(0), p.direct.report.value(0), &why);
    bench::comparisonRow("start-up screen shown (vs Qt drawing the same screen)", p.layer.side, p.direct.side, 1.1, 0, same,
                         why);
}
