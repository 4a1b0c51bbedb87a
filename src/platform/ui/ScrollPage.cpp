#include "ScrollPage.h"

#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QShowEvent>
#include <algorithm>

namespace tw::ui {

namespace {
// The room left around a control scrolled into view, in pixels.
constexpr int Margin = 8;

// The labels that name `w`: its buddies among its siblings.
QRect withLabels(QWidget& w, QWidget& contents) {
    QRect r(w.mapTo(&contents, QPoint(0, 0)), w.size());
    if (QWidget* parent = w.parentWidget())
        for (QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->buddy() == &w && l->isVisible()) r |= QRect(l->mapTo(&contents, QPoint(0, 0)), l->size());
    return r;
}

// The first position of a scroll bar that shows [lo, hi) of the contents in
// a viewport of `extent`, moving as little as it can from `now`; where the
// range is wider, `keep` (the control itself) is shown from its start.
int scrollTo(int now, int extent, int lo, int hi, int keepLo, int keepHi) {
    if (hi - lo > extent) {
        lo = std::max(lo, keepHi - extent);
        hi = lo + extent;
        if (keepLo < lo) lo = keepLo;
    }
    if (lo < now) return lo;
    if (hi > now + extent) return hi - extent;
    return now;
}
}  // namespace

ScrollPage::ScrollPage(QWidget* parent, QWidget* contents) : QScrollArea(parent) {
    setObjectName(QStringLiteral("scrollPage"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The page itself is no stop of the tab order.
    setFocusPolicy(Qt::NoFocus);
    // The page and its contents show the screen's colour.
    viewport()->setAutoFillBackground(false);
    setWidget(contents);
    contents->setAutoFillBackground(false);
}

QSize ScrollPage::sizeHint() const {
    const QSize inner = widget() ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) : QSize();
    return inner + QSize(frameWidth() * 2, frameWidth() * 2);
}

void ScrollPage::showEvent(QShowEvent* e) {
    QScrollArea::showEvent(e);
    if (e->spontaneous()) return;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

bool ScrollPage::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

void scrollIntoView(QWidget* w) {
    if (!w) return;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        auto* page = qobject_cast<QScrollArea*>(p);
        if (!page || !page->widget() || !page->widget()->isAncestorOf(w)) continue;
        QWidget& contents = *page->widget();
        // A page whose layout is pending places its controls first.
        if (contents.layout()) contents.layout()->activate();
        const QRect self(w->mapTo(&contents, QPoint(0, 0)), w->size());
        const QRect all = withLabels(*w, contents).adjusted(-Margin, -Margin, Margin, Margin);
        const QSize view = page->viewport()->size();
        QScrollBar* h = page->horizontalScrollBar();
        QScrollBar* v = page->verticalScrollBar();
        h->setValue(scrollTo(h->value(), view.width(), all.left(), all.right() + 1, self.left(), self.right() + 1));
        v->setValue(scrollTo(v->value(), view.height(), all.top(), all.bottom() + 1, self.top(), self.bottom() + 1));
    }
}

QRect shownPart(const QWidget& w) {
    QRect r = w.rect();
    QPoint offset(0, 0);  // w's origin in the coordinates of the parent looked at
    const QWidget* child = &w;
    for (const QWidget* p = w.parentWidget(); p && !child->isWindow(); child = p, p = p->parentWidget()) {
        offset += child->pos();
        r &= p->rect().translated(-offset);
    }
    return r;
}

}  // namespace tw::ui
