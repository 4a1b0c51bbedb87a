/*
 * Keeps a group of bound controls in step with the current row of one record set. Refresh() opens
 * the set and hooks two callbacks: a move pushes the row's values out to the controls, and an
 * update first pulls the changed ones back in. The navigator buttons only move the record set, so
 * the screen follows through that same move callback. Bindable and DataControl hold plain pointers
 * to each other, so both destructors cut the link. Recordset() throws until Refresh() has
 * succeeded.
 */
#include "DataControl.h"
#include "Form.h"
#include "Dialogs.h"
#include "platform/core/VbError.h"

#include <QHBoxLayout>
#include <algorithm>
#include <optional>

namespace tw::ui {

// ---- Bindable ----

Bindable::~Bindable() { unbind(); }

void Bindable::bind(DataControl& source, const QString& field) {
    // Leaving the old source first keeps a control in one source's list at a time, so a rebound
    // control no longer follows the old rows.
    unbind();
    source_ = &source;
    field_ = field;
    source.addBound(this);
}

void Bindable::unbind() {
    if (source_) source_->removeBound(this);
    source_ = nullptr;
}

// ---- DataControl ----

DataControl::DataControl(QWidget* parent, const QString& name) : QWidget(parent), Control(this, name) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    // The buttons take no focus, so a click leaves it in the field being edited. `which` is the
    // code navigate() switches on, 0 to 3.
    auto button = [this, lay](const QString& text, int which) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(false);
        QObject::connect(b, &QToolButton::clicked, this, [this, which] { navigate(which); });
        lay->addWidget(b);
        return b;
    };
    first_ = button(QStringLiteral("|<"), 0);
    prev_ = button(QStringLiteral("<"), 1);
    caption_ = new QLabel(this);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setFrameShape(QFrame::Panel);
    caption_->setFrameShadow(QFrame::Sunken);
    caption_->setAutoFillBackground(true);
    lay->addWidget(caption_, 1);
    next_ = button(QStringLiteral(">"), 2);
    last_ = button(QStringLiteral(">|"), 3);
    setFocusPolicy(Qt::NoFocus);
}

DataControl::~DataControl() {
    // Walks a copy, because unbind() calls removeBound(), which erases from bound_. Controls that
    // outlive the source are left with a null source_.
    for (Bindable* b : std::vector<Bindable*>(bound_)) b->unbind();
    closeRecordset();
}

void DataControl::setEnabled(bool on) {
    for (QToolButton* b : {first_, prev_, next_, last_}) b->setEnabled(on);
    caption_->setEnabled(on);
    QWidget::setEnabled(on);
}

void DataControl::closeRecordset() {
    if (rs_) {
        // Detached first, so nothing the record set does while closing can call back into the
        // controls.
        rs_->onReposition = nullptr;
        rs_->onBeforeUpdate = nullptr;
        rs_.reset();
    }
}

void DataControl::Refresh() {
    if (databaseName_.isEmpty()) throw VbError(3024, QStringLiteral("No database file is set"), name());
    closeRecordset();
    auto conn = db::Connection::shared(databaseName_);
    rs_ = std::make_unique<db::Recordset>(conn, recordSource_, params_, db::LockMode::Optimistic);
    // The callbacks go in after the set is constructed, so its opening position triggers neither;
    // the first row is shown and Reposition run explicitly below.
    rs_->onReposition = [this] {
        showCurrentRow();
        if (Reposition) dispatch(Reposition);
    };
    rs_->onBeforeUpdate = [this] { collectBoundValues(); };
    showCurrentRow();
    if (Reposition) dispatch(Reposition);
}

db::Recordset& DataControl::Recordset() {
    if (!rs_) throw VbError(3420, QStringLiteral("Object invalid or no longer set"), name());
    return *rs_;
}

void DataControl::showCurrentRow() {
    // A stored value that is no value of its column (text in an amount column
    // of a file from elsewhere, an amount past the money range) shows empty,
    // and the user is told which row and column hold it, once for the row.
    std::optional<VbError> unreadable;
    for (Bindable* b : std::vector<Bindable*>(bound_)) {
        Value v;
        if (rs_ && rs_->isOpen()) {
            const int i = rs_->fieldIndex(b->DataField());
            if (i >= 0) {
                try {
                    v = rs_->value(i);
                } catch (const VbError& e) {
                    v = Value();  // no current row: the fields show empty
                    if (!unreadable && (e.number() == err::TypeMismatch || e.number() == err::Overflow))
                        unreadable = e;
                }
            }
        }
        b->showBoundValue(v);
    }
    for (auto& f : rowViews_) f();
    if (unreadable)
        MsgBox(QStringLiteral("Error # %1 %2").arg(unreadable->number()).arg(unreadable->description()),
               mb::OKOnly | mb::Exclamation);
}

void DataControl::collectBoundValues() {
    if (!rs_) return;
    for (Bindable* b : bound_) {
        // Unchanged controls are skipped, so a stored value that could only be shown as empty is
        // not overwritten unless its control reports a change.
        if (!b->DataChanged()) continue;
        const int i = rs_->fieldIndex(b->DataField());
        if (i >= 0) rs_->setValue(i, b->boundValue());
    }
}

void DataControl::addBound(Bindable* b) {
    if (std::find(bound_.begin(), bound_.end(), b) == bound_.end()) bound_.push_back(b);
}
void DataControl::removeBound(Bindable* b) { bound_.erase(std::remove(bound_.begin(), bound_.end(), b), bound_.end()); }
void DataControl::addRowView(std::function<void()> onChanged) { rowViews_.push_back(std::move(onChanged)); }

void DataControl::navigate(int which) {
    if (!rs_ || !isEnabled()) return;
    auto& rs = *rs_;
    try {
        if (rs.RecordCount() == 0) return;
        switch (which) {
        case 0: rs.MoveFirst(); break;
        case 1:
            // From the first row this lands before the start (Bof), and MoveFirst() brings it
            // back, so a row stays current; case 2 mirrors this at the end.
            rs.MovePrevious();
            if (rs.Bof()) rs.MoveFirst();
            break;
        case 2:
            rs.MoveNext();
            if (rs.Eof()) rs.MoveLast();
            break;
        case 3: rs.MoveLast(); break;
        }
    } catch (const VbError&) {
        // Moving off either end of the set stays on the row at that end.
    }
}

}  // namespace tw::ui
