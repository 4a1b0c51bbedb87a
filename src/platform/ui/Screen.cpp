/*
 * Converts between pixels and twips, 1440 to the logical inch, on the primary screen, and decides
 * which mouse pointer shows. The pointer a caller sets and the number of open waits are kept
 * apart; a change to either ends in one function that compares the pointer wanted with the one
 * showing and swaps the override cursor when they differ. This state is shared by the whole
 * program and belongs to the GUI thread.
 */
#include "Screen.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace tw::ui {

namespace {
double dpiX() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}
double dpiY() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}
int currentPointer = pointer::Default;
int shown = pointer::Default;
int waits = 0;

// Puts the pointer that should show on screen: one override at a time, so
// that nested settings never leave a stale hourglass behind.
void showPointer() {
    // A pointer set during a wait is just remembered; it reaches the screen when the count of
    // waits is back at zero.
    const int want = waits > 0 ? pointer::Default : currentPointer;
    if (want == shown) return;
    if (shown != pointer::Default) QApplication::restoreOverrideCursor();
    shown = want;
    if (want == pointer::Hourglass) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else if (want == pointer::Arrow) QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}
}  // namespace

int Screen::Width() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? pixelsToTwipsX(s->geometry().width()) : 1024 * 15;
}
int Screen::Height() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? pixelsToTwipsY(s->geometry().height()) : 768 * 15;
}
// At 96 dots per inch a pixel is 15 twips: 100 twips round to 7 pixels, which convert back to 105.
int Screen::twipsToPixelsX(int tw) { return int(std::lround(tw * dpiX() / 1440.0)); }
int Screen::twipsToPixelsY(int tw) { return int(std::lround(tw * dpiY() / 1440.0)); }
int Screen::pixelsToTwipsX(int px) { return int(std::lround(px * 1440.0 / dpiX())); }
int Screen::pixelsToTwipsY(int px) { return int(std::lround(px * 1440.0 / dpiY())); }

int Screen::MousePointer() { return currentPointer; }

void Screen::setMousePointer(int p) {
    currentPointer = p;
    showPointer();
}

int Screen::shownPointer() { return shown; }

void Screen::userWaits(bool waiting) {
    waits += waiting ? 1 : -1;
    showPointer();
}

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace tw::ui
