#include "Form.h"
#include "Controls.h"
#include "Control.h"
#include "Screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMap>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace tw::ui {

namespace {
std::vector<QPointer<Form>>& registry() {
    static std::vector<QPointer<Form>> r;
    return r;
}
QMap<QString, std::function<Form*()>>& factories() {
    static QMap<QString, std::function<Form*()>> f;
    return f;
}
// The shown screens, the one in front last.
std::vector<QPointer<Form>>& frontOrder() {
    static std::vector<QPointer<Form>> r;
    return r;
}
QMargins frameOf(const QWidget& w) {
    const QRect f = w.frameGeometry(), g = w.geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}
// The frame the window system gave the last framed window: the best guess
// for a window that is not framed yet. Before any window was framed, room
// for a title bar and borders.
QMargins& knownFrame() {
    static QMargins m(8, 32, 8, 8);
    return m;
}
}  // namespace

int captionFrameWidth(const QString& caption) {
    QFont title = QApplication::font();
    title.setBold(true);
    const QFontMetrics fm(title);
    // The icon at the left and three buttons at the right, each about two
    // lines high, with the title centred between them.
    return fm.horizontalAdvance(caption) + 8 * fm.height();
}

void widenForCaption(QWidget& window) {
    window.resize(std::max(window.width(), captionFrameWidth(window.windowTitle())), window.height());
}

QRect fitWithin(const QRect& frame, const QRect& area) {
    if (!area.isValid()) return frame;
    const int w = std::min(frame.width(), area.width());
    const int h = std::min(frame.height(), area.height());
    const int x = std::clamp(frame.x(), area.left(), area.left() + area.width() - w);
    const int y = std::clamp(frame.y(), area.top(), area.top() + area.height() - h);
    return QRect(x, y, w, h);
}

QRect availableAreaOf(const QString& platform, const QRect& output, const QRect& available) {
    if (!platform.startsWith(QLatin1String("wayland")) || available != output) return available;
    return available.marginsRemoved(QMargins(0, WaylandPanelRoom, 0, WaylandPanelRoom));
}

QRect availableArea(const QScreen& screen) {
    return availableAreaOf(QGuiApplication::platformName(), screen.geometry(), screen.availableGeometry());
}

Form::Form(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setBackColor(color::DesignColor);
}

Form::~Form() {
    Forms::remove(this);
    FocusTracker::instance().forgetForm(this);
}

void Form::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
}

void Form::Show() {
    if (!loaded_) {
        if (!Forms::findByName(name()) || Forms::findByName(name()) != this) Forms::add(this);
        ensureLoaded();
    }
    if (windowState() & Qt::WindowMinimized) QWidget::setWindowState(windowState() & ~Qt::WindowMinimized);
    placeFrame();
    show();
    raise();
    activateWindow();
    Forms::bringToFront(this);
    Form_Activate();
}

void Form::placeFrame() {
    // A window without a place of its own would be placed by the window
    // system, which may put it lower down than its height allows: it opens
    // at the top left of the screen's available area instead. The place is
    // the frame's, and the window system is asked for it as the frame's:
    // before a window was first shown the toolkit does not know its frame,
    // and a place given as the window's own would put its title bar above
    // the screen.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    putFrameAt(testAttribute(Qt::WA_Moved) ? pos() : availableArea(*s).topLeft());
}

void Form::putFrameAt(const QPoint& at) {
    QWindow* w = windowHandle();
    if (!w || !w->isVisible()) {
        // Not shown yet (a showing fits the window before the window system
        // shows it): the window's own place is kept in step, so that the
        // showing asks for no other.
        move(at);
        if (!w) create();
        w = windowHandle();
    }
    if (w) w->setFramePosition(at);
    frameAsked_ = true;
    frameAskedAt_ = at;
}

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    fitOnScreen();
    // The window system frames and places the window a moment after it is
    // shown (it may place the frame without moving the window itself, or
    // never tell the frame): while it settles, every move and resize is
    // fitted again.
    fitPending_ = true;
    fitAgainSoon();
}

void Form::fitAgainSoon() {
    ++settling_;
    for (int ms : {50, 250, 1000})
        QTimer::singleShot(ms, this, [this, ms] {
            if (isVisible()) fitOnScreen();
            if (ms == 1000 && --settling_ == 0) fitPending_ = false;
        });
}

void Form::fitOnScreen() {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    QMargins m = frameOf(*this);
    QRect outer;
    if (!m.isNull()) {
        knownFrame() = m;
        outer = geometry().marginsAdded(m);
    } else {
        // The toolkit does not know the frame yet: it is guessed, and until
        // the window system has placed the window its place is the one asked
        // for the frame.
        m = knownFrame();
        outer = geometry().marginsAdded(m);
        if (frameAsked_ && geometry().topLeft() == frameAskedAt_) outer.moveTopLeft(frameAskedAt_);
    }
    const QRect fitted = fitWithin(outer, availableArea(*s));
    if (fitted == outer) return;
    const QSize client = fitted.marginsRemoved(m).size();
    if (minimumSize() == maximumSize()) setFixedSize(client);  // a fixed border keeps its size fixed
    else resize(client);
    putFrameAt(fitted.topLeft());
    if (fixedPosSet_) fixedPos_ = fitted.topLeft();
}

void Form::refitWhileSettling() {
    if (!fitPending_ || !isVisible()) return;
    fitOnScreen();
}

void Form::Hide() { hide(); }

bool Form::Unload() {
    if (unloading_) return true;
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel) return false;
    unloading_ = true;
    hide();
    Forms::remove(this);
    FocusTracker::instance().forgetForm(this);
    Form_Terminate();
    loaded_ = false;
    deleteLater();
    return true;
}

void Form::setBackColor(VbColor c) {
    backColor_ = c;
    QPalette p = palette();
    setBackground(p, toQColor(c));
    setPalette(p);
    setAutoFillBackground(true);
}

void Form::Move(int leftTw, int topTw, int widthTw, int heightTw) {
    if (widthTw >= 0 || heightTw >= 0)
        resize(widthTw >= 0 ? Screen::twipsToPixelsX(widthTw) : width(),
               heightTw >= 0 ? Screen::twipsToPixelsY(heightTw) : height());
    move(Screen::twipsToPixelsX(leftTw), Screen::twipsToPixelsY(topTw));
    fixedPos_ = pos();
    fixedPosSet_ = true;
}
int Form::Left() const { return Screen::pixelsToTwipsX(x()); }
int Form::Top() const { return Screen::pixelsToTwipsY(y()); }
void Form::setWidth(int tw) { resize(Screen::twipsToPixelsX(tw), height()); }
void Form::setHeight(int tw) { resize(width(), Screen::twipsToPixelsY(tw)); }

void Form::setWindowState(WindowState s) {
    switch (s) {
    case WindowState::Normal: QWidget::setWindowState(Qt::WindowNoState); break;
    case WindowState::Minimized: QWidget::setWindowState(Qt::WindowMinimized); break;
    case WindowState::Maximized: QWidget::setWindowState(Qt::WindowMaximized); break;
    }
}

void Form::setFixedBorder(bool fixed) {
    Qt::WindowFlags f = windowFlags();
    if (fixed) {
        f &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        setWindowFlags(f);
        setFixedSize(size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void Form::centreOnScreen() {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = availableArea(*s);
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
        fixedPos_ = pos();
        fixedPosSet_ = true;
    }
}

Control* Form::control(const QString& name) const {
    const QList<QWidget*> kids = findChildren<QWidget*>();
    for (QWidget* w : kids)
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            if (Control* c = Control::of(w); c && c->widget() == w) return c;
    return nullptr;
}

QMenuBar* Form::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
    }
    return menuBar_;
}

void Form::enableResize() {
    designSize_ = size();
    design_.clear();
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w == menuBar_ || !Control::of(w) || Control::of(w)->widget() != w) continue;
        design_.push_back({w, w->geometry()});
    }
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    refitWhileSettling();
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
    if (designSize_.isEmpty() || design_.empty()) return;
    const double fx = double(width()) / designSize_.width();
    const double fy = double(height()) / designSize_.height();
    for (auto& d : design_) {
        if (!d.w) continue;
        const QRect& r = d.r;
        d.w->setGeometry(int(r.x() * fx), int(r.y() * fy), std::max(1, int(r.width() * fx)),
                         std::max(1, int(r.height() * fy)));
    }
}

void Form::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    refitWhileSettling();
    if (!movable_ && fixedPosSet_ && isVisible() && pos() != fixedPos_ && !(windowState() & Qt::WindowMaximized)) {
        QPoint target = fixedPos_;
        QTimer::singleShot(0, this, [this, target] { move(target); });
    }
}

void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // The user brought this screen to the front.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && loaded_) Forms::bringToFront(this);
    // A maximised screen restored by the user takes its own size and place,
    // which must lie on the screen as well.
    if (e->type() == QEvent::WindowStateChange && isVisible() &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        fitAgainSoon();
}

void Form::closeEvent(QCloseEvent* e) {
    if (unloading_) {
        e->accept();
        return;
    }
    e->ignore();
    Control::dispatch([this] { Form_CloseBox(); });
}

// ---- Forms ----

void Forms::add(Form* f) {
    auto& r = registry();
    if (std::find(r.begin(), r.end(), f) == r.end()) r.emplace_back(f);
}

void Forms::bringToFront(Form* f) {
    auto& r = frontOrder();
    r.erase(std::remove_if(r.begin(), r.end(), [f](const QPointer<Form>& p) { return p.isNull() || p == f; }), r.end());
    r.emplace_back(f);
}

Form* Forms::frontmost() {
    const auto& r = frontOrder();
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        if (*it && (*it)->isLoaded() && (*it)->isVisible() && !(*it)->isMinimized()) return *it;
    return nullptr;
}

void Forms::remove(Form* f) {
    auto& r = registry();
    r.erase(std::remove_if(r.begin(), r.end(), [f](const QPointer<Form>& p) { return p.isNull() || p == f; }), r.end());
}

std::vector<Form*> Forms::all() {
    std::vector<Form*> out;
    for (const auto& p : registry())
        if (p && p->isLoaded()) out.push_back(p);
    return out;
}

Form* Forms::findByName(const QString& name) {
    for (Form* f : all())
        if (f->name().compare(name, Qt::CaseInsensitive) == 0) return f;
    return nullptr;
}

void Forms::unloadAll() {
    // Unloading one screen may unload or load others: walk until none is left.
    for (int guard = 0; guard < 1000; ++guard) {
        auto list = all();
        if (list.empty()) break;
        list.back()->Unload();
    }
}

void Forms::registerFactory(const QString& name, std::function<Form*()> make) {
    if (make) factories()[name] = std::move(make);
    else factories().remove(name);
}

bool Forms::hasFactory(const QString& name) { return factories().contains(name); }
QStringList Forms::factoryNames() { return factories().keys(); }

Form* Forms::getByName(const QString& name) {
    if (Form* f = findByName(name)) return f;
    auto it = factories().find(name);
    if (it == factories().end()) return nullptr;
    Form* f = (*it)();
    add(f);
    f->ensureLoaded();
    return f;
}

}  // namespace tw::ui
