#include "Control.h"
#include "Form.h"
#include "Screen.h"
#include "ScrollPage.h"
#include "platform/core/VbError.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

namespace tw::ui {

namespace {
const char* kControlProperty = "_twControl";
}

bool isEnterKey(int qtKey) { return qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter; }

// Key presses of the control's widget (and of its inner editor, for
// composite widgets) go through the control's KeyPress handler first.
class Control::KeyFilter : public QObject {
public:
    explicit KeyFilter(Control* c) : QObject(c->widget()), c_(c) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) return c_->handleKey(static_cast<QKeyEvent*>(e));
        return false;
    }

private:
    Control* c_;
};

Control::Control(QWidget* self, const QString& name) : self_(self), backColor_(color::SysWindowBackground) {
    self_->setObjectName(name);
    self_->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
    installKeyFilter(self_);
}

Control::~Control() { FocusTracker::instance().forget(this); }

Control* Control::of(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        QVariant v = w->property(kControlProperty);
        if (v.isValid()) return static_cast<Control*>(v.value<void*>());
        if (w->isWindow()) break;
    }
    return nullptr;
}

Form* Control::form() const {
    QWidget* w = self_->window();
    return qobject_cast<Form*>(w);
}

void Control::installKeyFilter(QWidget* target) {
    if (!keyFilter_) keyFilter_ = new KeyFilter(this);
    target->installEventFilter(keyFilter_);
}

bool Control::handleKey(QKeyEvent* e) {
    // The character a handler put in place of the typed one goes through
    // once, without running the handlers again.
    if (resending_) return false;
    if (e->key() == Qt::Key_Backtab || (e->key() == Qt::Key_Tab && (e->modifiers() & Qt::ShiftModifier)))
        FocusTracker::instance().backtabPressed();
    if (KeyDown) {
        int code = e->key();
        if (isEnterKey(code)) code = 13;
        else if (code == Qt::Key_Escape) code = 27;
        int shift = (e->modifiers() & Qt::ShiftModifier ? 1 : 0) | (e->modifiers() & Qt::ControlModifier ? 2 : 0) |
                    (e->modifiers() & Qt::AltModifier ? 4 : 0);
        dispatch([&] { KeyDown(code, shift); });
        if (code == 0) return true;
    }
    if (!KeyPress) return false;
    int ascii = 0;
    if (isEnterKey(e->key())) ascii = 13;
    else if (e->key() == Qt::Key_Escape) ascii = 27;
    else if (e->key() == Qt::Key_Backspace) ascii = 8;
    else if (e->key() == Qt::Key_Tab) return false;
    else if (!e->text().isEmpty() && e->text()[0].isPrint()) ascii = e->text()[0].unicode();
    else return false;  // arrows, Delete and the like reach only KeyDown, as on the desktop
    const int before = ascii;
    dispatch([&] { KeyPress(ascii); });
    if (ascii == 0) return true;
    if (ascii != before && ascii >= 32) {
        // The handler replaced the character (for example by its capital).
        QKeyEvent replaced(QEvent::KeyPress, 0, e->modifiers(), QString(QChar(ascii)));
        resending_ = true;
        QApplication::sendEvent(self_->focusProxy() ? self_->focusProxy() : self_, &replaced);
        resending_ = false;
        return true;
    }
    return false;
}

void Control::dispatch(const std::function<void()>& handler) {
    FocusTracker& t = FocusTracker::instance();
    t.enterHandler();
    try {
        handler();
    } catch (...) {
        t.leaveHandler();
        throw;
    }
    t.leaveHandler();
}

void Control::SetFocus() {
    if (!self_->isEnabled() || self_->isHidden() || !self_->window()->isVisible() ||
        !self_->isVisibleTo(self_->window()))
        VbError::raise(err::InvalidArgument, name());
    FocusTracker& t = FocusTracker::instance();
    const int before = t.moves();
    self_->setFocus(Qt::OtherFocusReason);
    // In an active window the move is followed already, and a lost-focus
    // handler it ran may have sent the focus on to another control.
    if (t.moves() == before) t.focusMovedTo(this);
}

bool Control::hasScreenFocus() const {
    Form* f = form();
    return f && FocusTracker::instance().activeControl(f) == this;
}

void Control::setBackColor(VbColor c) {
    backColor_ = c;
    applyColors();
}

void Control::showFocusColor(VbColor wanted) { setBackColor(focusColorOn(colorBehind(*self_), wanted)); }

QColor Control::focusColorHere() const { return toQColor(focusColorOn(colorBehind(*self_))); }

void highlightWithFocus(Control& field) {
    field.GotFocus = [&field] { field.showFocusColor(); };
    field.LostFocus = [&field] { field.setBackColor(color::SysWindowBackground); };
}

QColor colorBehind(const QWidget& w) {
    const QWidget* p = w.isWindow() ? &w : w.parentWidget();
    for (; p && !p->isWindow(); p = p->parentWidget())
        if (p->autoFillBackground()) break;
    if (!p) return QApplication::palette().color(QPalette::Window);
    return p->palette().color(p->backgroundRole());
}

void Control::setForeColor(VbColor c) {
    foreColor_ = c;
    applyColors();
}

void Control::applyColors() {
    QPalette p = self_->palette();
    const QColor bg = toQColor(backColor_);
    p.setColor(QPalette::Base, bg);
    p.setColor(QPalette::Window, bg);
    p.setColor(QPalette::Button, bg);
    p.setColor(QPalette::Text, toQColor(foreColor_));
    p.setColor(QPalette::WindowText, toQColor(foreColor_));
    // A field that takes no input is drawn as every disabled field is,
    // whatever colour it was given (the window background it takes back
    // when it loses the focus among them): its face and text greyed.
    const QPalette usual = QApplication::palette(self_);
    for (QPalette::ColorRole r : {QPalette::Base, QPalette::Text})
        p.setColor(QPalette::Disabled, r, usual.color(QPalette::Disabled, r));
    self_->setPalette(p);
    self_->setAutoFillBackground(true);
}

void Control::Move(int leftTw, int topTw, int widthTw, int heightTw) {
    const int w = widthTw < 0 ? self_->width() : Screen::twipsToPixelsX(widthTw);
    const int h = heightTw < 0 ? self_->height() : Screen::twipsToPixelsY(heightTw);
    self_->setGeometry(Screen::twipsToPixelsX(leftTw), Screen::twipsToPixelsY(topTw), w, h);
}
int Control::Left() const { return Screen::pixelsToTwipsX(self_->x()); }
int Control::Top() const { return Screen::pixelsToTwipsY(self_->y()); }
int Control::Width() const { return Screen::pixelsToTwipsX(self_->width()); }
int Control::Height() const { return Screen::pixelsToTwipsY(self_->height()); }

// ---- FocusTracker ----

FocusTracker& FocusTracker::instance() {
    static FocusTracker t;
    return t;
}

FocusTracker::FocusTracker() {
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [this](QWidget*, QWidget* now) {
        if (!now) return;
        Control* c = Control::of(now);
        if (c && c->form()) focusMovedTo(c);
    });
}

Control* FocusTracker::activeControl(Form* form) const {
    for (const auto& [f, w] : active_)
        if (f == form) return w ? Control::of(w) : nullptr;
    return nullptr;
}

void FocusTracker::focusMovedTo(Control* c) {
    Form* f = c->form();
    if (!f) return;
    QPointer<QWidget> old;
    auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& p) { return p.first == f; });
    if (it != active_.end()) {
        if (it->second == c->widget()) return;  // focus came back to the same control: no events
        old = it->second;
        it->second = c->widget();
        ++moves_;
    } else {
        active_.emplace_back(QPointer<Form>(f), QPointer<QWidget>(c->widget()));
        ++moves_;
    }
    lastWentBack_ = std::exchange(backtab_, false);
    // A control on a page larger than the window comes into view.
    scrollIntoView(c->widget());
    // Purge entries of screens that are gone.
    active_.erase(std::remove_if(active_.begin(), active_.end(), [](const auto& p) { return p.first.isNull(); }),
                  active_.end());
    if (depth_ > 0) {
        pending_.push_back({old, c->widget()});
        return;
    }
    deliver(old ? Control::of(old) : nullptr, c);
}

void FocusTracker::deliver(Control* oldC, Control* newC) {
    // Both events of one move run before a move that the lost-focus handler
    // makes, so the control it sends the focus to is the last to get it.
    enterHandler();
    try {
        if (oldC) oldC->screenFocusChanged();
        if (newC) newC->screenFocusChanged();
        if (oldC && oldC->LostFocus) Control::dispatch(oldC->LostFocus);
        if (newC && newC->GotFocus) Control::dispatch(newC->GotFocus);
    } catch (...) {
        leaveHandler();
        throw;
    }
    leaveHandler();
}

void FocusTracker::leaveHandler() {
    if (--depth_ > 0) return;
    while (!pending_.empty()) {
        Pending p = pending_.front();
        pending_.erase(pending_.begin());
        Control* oldC = p.oldW ? Control::of(p.oldW) : nullptr;
        Control* newC = p.newW ? Control::of(p.newW) : nullptr;
        deliver(oldC, newC);
    }
}

void FocusTracker::forget(Control* c) {
    for (auto& [f, w] : active_)
        if (w == c->widget()) w = nullptr;
}

void FocusTracker::forgetForm(Form* form) {
    active_.erase(std::remove_if(active_.begin(), active_.end(), [&](const auto& p) { return p.first == form || p.first.isNull(); }),
                  active_.end());
}

}  // namespace tw::ui
