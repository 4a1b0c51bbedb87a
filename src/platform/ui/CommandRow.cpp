#include "CommandRow.h"

#include <QWidget>
#include <algorithm>

namespace tw::ui {

CommandRow::CommandRow(int spacing) {
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

CommandRow::~CommandRow() {
    for (QLayoutItem* i : items_) delete i;
}

void CommandRow::addItem(QLayoutItem* item) { items_.push_back(item); }

QLayoutItem* CommandRow::itemAt(int i) const { return i >= 0 && i < count() ? items_[size_t(i)] : nullptr; }

QLayoutItem* CommandRow::takeAt(int i) {
    if (i < 0 || i >= count()) return nullptr;
    QLayoutItem* item = items_[size_t(i)];
    items_.erase(items_.begin() + i);
    return item;
}

int CommandRow::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize CommandRow::minimumSize() const {
    // As narrow as its widest control: the rest goes on further lines.
    QSize s;
    for (QLayoutItem* i : items_)
        if (!i->isEmpty()) s = s.expandedTo(i->minimumSize().expandedTo(i->sizeHint()));
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize CommandRow::sizeHint() const {
    // Everything on one line.
    int w = 0, h = 0, n = 0;
    for (QLayoutItem* i : items_) {
        if (i->isEmpty()) continue;
        w += i->sizeHint().width() + (n++ ? spacing() : 0);
        h = std::max(h, i->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return QSize(w + m.left() + m.right(), h + m.top() + m.bottom());
}

void CommandRow::setGeometry(const QRect& r) {
    QLayout::setGeometry(r);
    arrange(r, true);
}

int CommandRow::arrange(const QRect& r, bool apply) const {
    const QRect area = r.marginsRemoved(contentsMargins());
    std::vector<QLayoutItem*> shown;
    for (QLayoutItem* i : items_)
        if (!i->isEmpty()) shown.push_back(i);
    int y = area.y();
    size_t first = 0;
    while (first < shown.size()) {
        // The items of this line: as many as fit (at least one).
        size_t last = first;
        int used = shown[first]->sizeHint().width();
        while (last + 1 < shown.size() && used + spacing() + shown[last + 1]->sizeHint().width() <= area.width())
            used += spacing() + shown[++last]->sizeHint().width();
        int height = 0, expanding = 0;
        for (size_t k = first; k <= last; ++k) {
            height = std::max(height, shown[k]->sizeHint().height());
            if (shown[k]->expandingDirections() & Qt::Horizontal) ++expanding;
        }
        if (apply) {
            const int spare = std::max(0, area.width() - used);
            int x = area.x(), given = 0;
            for (size_t k = first; k <= last; ++k) {
                int w = shown[k]->sizeHint().width();
                if (expanding && (shown[k]->expandingDirections() & Qt::Horizontal)) {
                    const int share = spare / expanding + (++given == expanding ? spare % expanding : 0);
                    w += share;
                }
                shown[k]->setGeometry(QRect(x, y, std::min(w, area.width()), height));
                x += w + spacing();
            }
        }
        y += height + spacing();
        first = last + 1;
    }
    const QMargins m = contentsMargins();
    return y - area.y() - (shown.empty() ? 0 : spacing()) + m.top() + m.bottom();
}

}  // namespace tw::ui
