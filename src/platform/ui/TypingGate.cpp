#include "TypingGate.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>

namespace tw::ui {

TypingGate::TypingGate(QObject* owner, std::function<bool()> open) : QObject(owner), open_(std::move(open)) {}

void TypingGate::guard(QWidget* control) {
    control->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

bool TypingGate::eventFilter(QObject* o, QEvent* e) {
    if (open_()) return false;
    auto* w = qobject_cast<QWidget*>(o);
    // The editor of an editable pick list is a line edit that must not be
    // typed into either, but its mouse handling is the pick list's.
    const bool lineEdit = qobject_cast<QLineEdit*>(o) != nullptr;
    switch (e->type()) {
    case QEvent::KeyPress: return !passes(static_cast<QKeyEvent*>(e), lineEdit);
    case QEvent::InputMethod:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        // A line edit may be clicked into; a middle click would paste.
        if (lineEdit) return m->button() == Qt::MiddleButton;
        // Check boxes and pick lists take the focus but do not change.
        if (e->type() == QEvent::MouseButtonPress && w && w->focusPolicy() != Qt::NoFocus) w->setFocus(Qt::MouseFocusReason);
        return true;
    }
    default: return false;
    }
}

bool TypingGate::passes(QKeyEvent* k, bool lineEdit) {
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta: return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: return lineEdit;
    default: break;
    }
    return lineEdit && (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::SelectAll));
}

}  // namespace tw::ui
