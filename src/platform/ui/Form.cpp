#include "Form.h"
#include "Control.h"
#include "DataControl.h"
#include "Screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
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
}  // namespace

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
    show();
    raise();
    activateWindow();
    Form_Activate();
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
    p.setColor(QPalette::Window, toQColor(c));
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
int Form::Width() const { return Screen::pixelsToTwipsX(width()); }
int Form::Height() const { return Screen::pixelsToTwipsY(height()); }
void Form::setWidth(int tw) { resize(Screen::twipsToPixelsX(tw), height()); }
void Form::setHeight(int tw) { resize(width(), Screen::twipsToPixelsY(tw)); }
void Form::setLeft(int tw) { Move(tw, Top()); }
void Form::setTop(int tw) { Move(Left(), tw); }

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
        QRect g = s->geometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
        fixedPos_ = pos();
        fixedPosSet_ = true;
    }
}

void Form::setMousePointer(int p) {
    mousePointer_ = p;
    if (p == pointer::Hourglass) setCursor(Qt::WaitCursor);
    else unsetCursor();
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
    if (!movable_ && fixedPosSet_ && isVisible() && pos() != fixedPos_ && !(windowState() & Qt::WindowMaximized)) {
        QPoint target = fixedPos_;
        QTimer::singleShot(0, this, [this, target] { move(target); });
    }
}

void Form::changeEvent(QEvent* e) { QWidget::changeEvent(e); }

void Form::closeEvent(QCloseEvent* e) {
    if (unloading_) {
        e->accept();
        return;
    }
    e->ignore();
    Control::dispatch([this] { Form_CloseBox(); });
}

// ---- Forms ----

void Forms::setControlEnabled(const QString& form, const QString& control, bool on) {
    Control* c = controlOf<Control>(form, control);
    if (auto* d = dynamic_cast<DataControl*>(c)) d->setEnabled(on);
    else if (c) c->widget()->setEnabled(on);
}

void Forms::add(Form* f) {
    auto& r = registry();
    if (std::find(r.begin(), r.end(), f) == r.end()) r.emplace_back(f);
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
