#pragma once
// What every control of a screen has: a name, its screen, enabled and visible
// state, a back colour, a tool tip, focus with got-focus and lost-focus events,
// key presses as key codes, and clicks. Concrete controls derive from a Qt
// widget and from Control.
//
// Focus events follow the desktop convention the screens are written for:
// got-focus and lost-focus fire only when the focus moves between controls of
// one screen; a message box opening, or the window losing activation, fires
// nothing. Focus events caused while a control's event handler runs are
// delivered after that handler returns (lost-focus of the old control, then
// got-focus of the new one), so a key handler that moves the focus finishes
// before the old field's lost-focus rule runs.
#include "Colors.h"
#include "platform/core/Value.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace tw::ui {

class Form;

class Control {
public:
    explicit Control(QWidget* self, const QString& name);
    virtual ~Control();

    QWidget* widget() const { return self_; }
    QString name() const { return self_->objectName(); }
    Form* form() const;

    // Puts the focus on the control; error 5 when it is disabled or hidden.
    void SetFocus();
    // Whether the control has the focus of its screen (kept while a box is open).
    bool hasScreenFocus() const;

    // Enabled and shown are set with the widget's own setEnabled / setVisible.
    bool Enabled() const { return self_->isEnabled(); }
    // True when the control would show if its screen were shown.
    bool Visible() const { return !self_->isHidden(); }
    QString ToolTipText() const { return self_->toolTip(); }
    void setToolTipText(const QString& t) { self_->setToolTip(t); }

    VbColor BackColor() const { return backColor_; }
    virtual void setBackColor(VbColor c);
    // Paints the control in the colour that shows it has the focus: `wanted`
    // where that stands out from what the control stands on, else a colour
    // that does (focusColorOn), so a screen of any colour shows the focus.
    void showFocusColor(VbColor wanted = color::FocusHighlight);
    // The colour a control that shows the focus by itself (check boxes and
    // option buttons) shows it in: the focus colour on what it stands on.
    QColor focusColorHere() const;
    virtual void setForeColor(VbColor c);

    // Position and size on the screen, in twips (1440 per inch).
    void Move(int leftTw, int topTw, int widthTw = -1, int heightTw = -1);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    // Event handlers; a screen assigns its own methods.
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> Click;
    std::function<void()> Change;
    std::function<void(int& keyAscii)> KeyPress;      // set keyAscii to 0 to swallow the key
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(bool& cancel)> Validate;

    // Runs a handler as a control event: focus events it causes are held back
    // until the outermost handler has returned.
    static void dispatch(const std::function<void()>& handler);
    void fireClick() { if (Click) dispatch(Click); }
    void fireChange() { if (Change) dispatch(Change); }

    // The control of a widget (the widget itself or one of its parents).
    static Control* of(QWidget* w);

protected:
    // Applies back and fore colour to the widget's palette; controls whose
    // background lives in another role override this.
    virtual void applyColors();
    // The control took or lost the focus of its screen, before its GotFocus
    // or LostFocus handler runs.
    virtual void screenFocusChanged() {}
    // Key press handling shared by all controls: translates the key into a key
    // code, runs KeyPress, returns true when the key was swallowed.
    bool handleKey(class QKeyEvent* e);
    void installKeyFilter(QWidget* target);

    QWidget* self_;
    VbColor backColor_;
    VbColor foreColor_ = color::SysWindowText;

private:
    friend class FocusTracker;
    class KeyFilter;
    KeyFilter* keyFilter_ = nullptr;
    bool resending_ = false;
};

// Follows the focus of the whole program and turns it into the screens' focus
// events (see the note at the top of this file).
class FocusTracker {
public:
    static FocusTracker& instance();
    // The control that has the focus on `form` as far as its events are
    // concerned (it keeps it while a message box is open).
    Control* activeControl(Form* form) const;
    // Records that `c` now has the focus; fires the events when it changed.
    void focusMovedTo(Control* c);
    void forget(Control* c);
    void forgetForm(Form* f);
    void enterHandler() { ++depth_; }
    // Counts the changes of any screen's focus control.
    int moves() const { return moves_; }
    // Whether the last change went back by Shift+Tab: a leaving rule that
    // sends the focus on to the next field lets such a move stand, so that
    // Shift+Tab reaches the fields before it.
    bool lastMoveWentBack() const { return lastWentBack_; }
    // A control is about to pass the focus back by Shift+Tab.
    void backtabPressed() { backtab_ = true; }
    void leaveHandler();

private:
    FocusTracker();
    void deliver(Control* oldC, Control* newC);
    struct Pending { QPointer<QWidget> oldW, newW; };
    std::vector<Pending> pending_;
    int depth_ = 0;
    int moves_ = 0;
    bool backtab_ = false;
    bool lastWentBack_ = false;
    std::vector<std::pair<QPointer<Form>, QPointer<QWidget>>> active_;
};

// Gives an entry field of a screen without a record screen's highlight the
// focus colour while it has the focus (showFocusColor) and the window
// background after, through its GotFocus and LostFocus.
void highlightWithFocus(Control& field);

// The colour `w` is drawn on: that of the nearest parent that fills its
// background (a frame, a panel), else that of its window.
QColor colorBehind(const QWidget& w);

// Whether a key event is the Enter key (main or keypad).
bool isEnterKey(int qtKey);

}  // namespace tw::ui
