/*
 * Lays out a main layout and one widget in a single pass: arrange() picks side by side or stacked
 * from the width, works out both rectangles and returns the height used. heightForWidth() runs it
 * only to measure and setGeometry() runs it to place, so the height promised and the layout made
 * follow the same rules. A second item that is missing or empty (a hidden widget, for instance)
 * takes neither room nor gap.
 */
#include "BesideOrUnder.h"

#include <QWidget>
#include <algorithm>

namespace tw::ui {

BesideOrUnder::BesideOrUnder(QLayout* main, QWidget* second, int gap) : gap_(gap) {
    setContentsMargins(0, 0, 0, 0);
    addChildLayout(main);
    main_ = main;
    addChildWidget(second);
    // The wrapper item belongs to this layout, but deleting a QWidgetItem leaves its widget alone.
    second_ = new QWidgetItem(second);
}

BesideOrUnder::~BesideOrUnder() {
    delete main_;
    delete second_;
}

void BesideOrUnder::addItem(QLayoutItem* item) {
    // Takes ownership either way: an item that finds the second place filled is deleted at once,
    // so the caller must not use it afterwards.
    if (!second_) second_ = item;
    else delete item;
}

int BesideOrUnder::count() const { return (main_ ? 1 : 0) + (second_ ? 1 : 0); }

QLayoutItem* BesideOrUnder::itemAt(int i) const {
    QLayoutItem* items[] = {main_, second_};
    int n = 0;
    // Empty places are not counted, so the indexes stay without holes: once the main part is
    // taken, the second one answers to index 0.
    for (QLayoutItem* item : items)
        if (item && n++ == i) return item;
    return nullptr;
}

QLayoutItem* BesideOrUnder::takeAt(int i) {
    QLayoutItem* taken = itemAt(i);
    // Clearing the pointer hands ownership to the caller; the destructor would otherwise delete
    // the item again.
    if (taken == main_) main_ = nullptr;
    else if (taken == second_) second_ = nullptr;
    if (taken) invalidate();
    return taken;
}

bool BesideOrUnder::besideAt(int width) const {
    const QMargins m = contentsMargins();
    const int main = main_ ? main_->minimumSize().width() : 0;
    const int second = second_ && !second_->isEmpty() ? second_->minimumSize().width() + gap_ : 0;
    return main + second + m.left() + m.right() <= width;
}

int BesideOrUnder::arrange(const QRect& r, bool apply) const {
    // Beside: the main part takes the room the second leaves, which stands
    // at the right edge.
    const QMargins m = contentsMargins();
    const QRect area = r.marginsRemoved(m);
    const bool shown = second_ && !second_->isEmpty();
    // Takes the full width, since besideAt() adds the margins itself; passing area.width() would
    // count them twice.
    const bool beside = shown && besideAt(r.width());
    const QSize second = shown ? second_->sizeHint().expandedTo(second_->minimumSize()) : QSize(0, 0);
    const int mainWidth = beside ? std::max(0, area.width() - second.width() - gap_) : area.width();
    int mainHeight = 0;
    if (main_) mainHeight = main_->hasHeightForWidth() ? main_->heightForWidth(mainWidth) : main_->sizeHint().height();
    // With no margins, a gap of 10, a main height of 200 and a second part of 120 by 80, a width
    // of 500 gives the main part 370 and puts the second at x 380; stacked, it starts at y 210 and
    // the height is 290.
    const QRect at = beside ? QRect(area.x() + mainWidth + gap_, area.y(), second.width(), second.height())
                            : QRect(area.x(), area.y() + mainHeight + gap_, second.width(), second.height());
    if (apply) {
        if (main_) main_->setGeometry(QRect(area.x(), area.y(), mainWidth, mainHeight));
        if (shown) second_->setGeometry(at);
    }
    // QRect::bottom() is the last row inside the rectangle, hence the 1 added.
    const int height = shown ? std::max(mainHeight, at.bottom() + 1 - area.y()) : mainHeight;
    return height + m.top() + m.bottom();
}

int BesideOrUnder::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize BesideOrUnder::minimumSize() const {
    // As narrow as the wider part, the second under the main one; as low
    // as the two side by side.
    const QSize main = main_ ? main_->minimumSize() : QSize();
    const QSize second = second_ && !second_->isEmpty() ? second_->minimumSize() : QSize();
    const QMargins m = contentsMargins();
    return QSize(std::max(main.width(), second.width()) + m.left() + m.right(),
                 std::max(main.height(), second.height()) + m.top() + m.bottom());
}

QSize BesideOrUnder::sizeHint() const {
    const QSize main = main_ ? main_->sizeHint() : QSize();
    const QSize second = second_ && !second_->isEmpty() ? second_->sizeHint() : QSize();
    const QMargins m = contentsMargins();
    return QSize(main.width() + (second.isEmpty() ? 0 : gap_ + second.width()) + m.left() + m.right(),
                 std::max(main.height(), second.height()) + m.top() + m.bottom());
}

void BesideOrUnder::setGeometry(const QRect& r) {
    QLayout::setGeometry(r);
    arrange(r, true);
}

}  // namespace tw::ui
