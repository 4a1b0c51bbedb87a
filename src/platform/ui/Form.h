#pragma once
// A screen: a modeless top-level window with its controls as members and its
// event handlers as methods. A screen is loaded the first time it is shown or
// reached (its Form_Load runs then), lives while hidden with its current row,
// field contents and state, and is discarded by Unload; its next showing loads
// it anew. The registry `Forms` finds the loaded screens by class (or by a
// role, an interface a screen implements), so one screen reads another's
// data through that screen's own methods, never through its controls.
#include "Colors.h"

#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <typeinfo>
#include <vector>

class QScreen;

namespace tw::ui {

class Control;

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    QString name() const { return objectName(); }

    // Life cycle events a screen overrides.
    virtual void Form_Load() {}
    virtual void Form_Unload(int& cancel) {}
    virtual void Form_Terminate() {}
    virtual void Form_Activate() {}
    // The window's close box. By default it unloads the screen; screens whose
    // close box must run their own Close or Exit command override it.
    virtual void Form_CloseBox() { Unload(); }

    // Loads when needed, shows the window within the screen's available area
    // and brings it to the front, in front of the screen that showed it; a
    // screen already shown (or minimised) comes to the front as well.
    void Show();
    void Hide();
    // Unloads the screen (Form_Unload may cancel); returns false when cancelled.
    bool Unload();
    bool isLoaded() const { return loaded_; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }
    VbColor BackColor() const { return backColor_; }
    void setBackColor(VbColor c);

    // Window geometry in twips.
    void Move(int leftTw, int topTw, int widthTw = -1, int heightTw = -1);
    int Left() const;
    int Top() const;
    void setWidth(int tw);
    void setHeight(int tw);

    enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
    void setWindowState(WindowState s);
    // Fixed-size window without minimise and maximise buttons.
    void setFixedBorder(bool fixed);
    void setMovable(bool movable) { movable_ = movable; }
    bool movable() const { return movable_; }
    void centreOnScreen();
    // Moves the window, frame included, into the screen's available area,
    // shrinking it where it is larger (a maximised window is left alone).
    void fitOnScreen();

    // The control of this screen with the given name, or nullptr.
    Control* control(const QString& name) const;
    QMenuBar* menuBar();

    // Scales every child control with the window, from the geometry each had
    // when this was called (the design size).
    void enableResize();

    // Internal: performs the load once.
    void ensureLoaded();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Asks the window system, before the window is shown, for the place of
    // its frame: its own place, or for a window without one the top left
    // of the screen's available area.
    void placeFrame();
    // Moves the window so that its frame's top left is at `at`, asking the
    // window system for the frame's place (the toolkit may not know the
    // frame yet).
    void putFrameAt(const QPoint& at);
    // Fits the window again when the window system moves or resizes it
    // while it settles after being shown.
    void refitWhileSettling();
    // Fits the window again a few times in the next second, the time it
    // settles in: the window system frames and places a window a moment
    // after it was asked to.
    void fitAgainSoon();
    bool loaded_ = false;
    bool unloading_ = false;
    bool movable_ = true;
    QPoint fixedPos_;
    bool fixedPosSet_ = false;
    bool fitPending_ = false;  // settling after being shown
    bool frameAsked_ = false;   // the last place asked for the frame
    QPoint frameAskedAt_;
    int settling_ = 0;          // the showings whose last look is to come
    VbColor backColor_ = color::DesignColor;
    QMenuBar* menuBar_ = nullptr;
    struct DesignGeom { QPointer<QWidget> w; QRect r; };
    std::vector<DesignGeom> design_;
    QSize designSize_;
};

// The loaded screens.
class Forms {
public:
    // The loaded screen of class T, loading it (without showing) when needed.
    template <class T> static T& get() {
        if (T* f = find<T>()) return *f;
        T* f = new T();
        add(f);
        f->ensureLoaded();
        return *f;
    }
    // The loaded screen of class T (or the first playing the role T), or
    // nullptr; never loads.
    template <class T> static T* find() {
        for (Form* f : all())
            if (T* t = dynamic_cast<T*>(f)) return t;
        return nullptr;
    }
    // The loaded screen of class T (or playing the role T, an interface it
    // implements) named `name`, or nullptr; never loads. For the classes of
    // which several screens are loaded under names of their own.
    template <class T> static T* find(const QString& name) { return dynamic_cast<T*>(findByName(name)); }
    static Form* findByName(const QString& name);
    static bool isLoaded(const QString& name) { return findByName(name) != nullptr; }
    // The shown screen that came to the front last (shown by the program or
    // activated by the user); nullptr when none is shown. Boxes open over it.
    static Form* frontmost();
    // Every loaded screen, in load order.
    static std::vector<Form*> all();
    // Unloads every loaded screen (the list shrinks while this runs).
    static void unloadAll();

    // Registers a factory so screens can be loaded by name (menus, tests); an
    // empty factory takes the name out again.
    static void registerFactory(const QString& name, std::function<Form*()> make);
    static Form* getByName(const QString& name);
    static bool hasFactory(const QString& name);
    // Whether a screen is part of the program: registered, or loaded already.
    static bool isAvailable(const QString& name) { return hasFactory(name) || isLoaded(name); }
    static QStringList factoryNames();

private:
    friend class Form;
    static void add(Form* f);
    static void bringToFront(Form* f);
    static void remove(Form* f);
};

// The least width of a window whose frame shows its whole caption: the
// caption in the bold type of a title bar, and room beside it for the
// frame's icon and buttons.
int captionFrameWidth(const QString& caption);
// Widens a window too narrow for its caption (see captionFrameWidth); its
// controls keep their places.
void widenForCaption(QWidget& window);

// Where a window whose frame is `frame` goes so that it lies wholly in
// `area`: moved in, and shrunk to the area where it is larger.
QRect fitWithin(const QRect& frame, const QRect& area);

// The part of a screen the windows may take. An X window manager tells the
// toolkit the work area its panels leave; a Wayland compositor tells its
// clients nothing of its panels, and the toolkit then gives the whole output:
// there the area leaves room for a panel at the top and at the bottom
// (WaylandPanelRoom), so that a window of its size is not hidden under one
// wherever the compositor puts it.
QRect availableArea(const QScreen& screen);
// The same from the toolkit's platform name and what it reports of the
// screen: its whole output and its available part.
QRect availableAreaOf(const QString& platform, const QRect& output, const QRect& available);
inline constexpr int WaylandPanelRoom = 48;

}  // namespace tw::ui
