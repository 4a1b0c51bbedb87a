#pragma once
// Keeps entry fields, check boxes and pick lists from taking any typing,
// paste, drop or pick while a condition does not hold (a record screen
// outside its edit state): nothing can be typed that would then be thrown
// away. Enter, Tab, Escape and moving the cursor still work, so the
// field-entry chain and the focus highlight stay as they are.
#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace tw::ui {

class TypingGate : public QObject {
public:
    TypingGate(QObject* owner, std::function<bool()> open);
    // Puts the control (and the editor inside an editable pick list) behind
    // the gate.
    void guard(QWidget* control);
    bool isOpen() const { return open_(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    static bool passes(QKeyEvent* k, bool lineEdit);
    std::function<bool()> open_;
};

}  // namespace tw::ui
