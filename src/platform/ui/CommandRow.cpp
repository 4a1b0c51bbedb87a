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

namespace {

// Where the lines of `items` begin when each takes as many as fit in `width`
// (at least one).
std::vector<size_t> lineStarts(const std::vector<QLayoutItem*>& items, int width, int spacing) {
    std::vector<size_t> starts;
    for (size_t first = 0; first < items.size();) {
        starts.push_back(first);
        size_t last = first;
        int used = items[first]->sizeHint().width();
        while (last + 1 < items.size() && used + spacing + items[last + 1]->sizeHint().width() <= width)
            used += spacing + items[++last]->sizeHint().width();
        first = last + 1;
    }
    return starts;
}

}  // namespace

int CommandRow::arrange(const QRect& r, bool apply) const {
    const QRect area = r.marginsRemoved(contentsMargins());
    std::vector<QLayoutItem*> shown;
    for (QLayoutItem* i : items_)
        if (!i->isEmpty()) shown.push_back(i);
    std::vector<size_t> starts = lineStarts(shown, area.width(), spacing());
    if (starts.size() > 1) {
        // As many lines as the width needs, as evenly filled as they can be:
        // the narrowest width that packs into no more lines, so that no
        // control stands alone on a line while the others crowd the first.
        int low = 0, high = area.width();
        for (QLayoutItem* i : shown) low = std::max(low, i->sizeHint().width());
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (lineStarts(shown, mid, spacing()).size() <= starts.size()) high = mid;
            else low = mid + 1;
        }
        starts = lineStarts(shown, std::max(low, 1), spacing());
    }
    int y = area.y();
    for (size_t line = 0; line < starts.size(); ++line) {
        const size_t first = starts[line];
        const size_t last = line + 1 < starts.size() ? starts[line + 1] - 1 : shown.size() - 1;
        int used = 0, height = 0, expanding = 0;
        for (size_t k = first; k <= last; ++k) {
            used += shown[k]->sizeHint().width() + (k > first ? spacing() : 0);
            height = std::max(height, shown[k]->sizeHint().height());
            if (shown[k]->expandingDirections() & Qt::Horizontal) ++expanding;
        }
        if (apply) {
            // The room left on the line goes to the controls that expand, or,
            // on a line without one, to all of them: every line is a whole
            // row across the width.
            const bool shareAmongAll = expanding == 0;
            const int sharing = shareAmongAll ? int(last - first + 1) : expanding;
            const int spare = std::max(0, area.width() - used);
            int x = area.x(), given = 0;
            for (size_t k = first; k <= last; ++k) {
                int w = shown[k]->sizeHint().width();
                if (shareAmongAll || (shown[k]->expandingDirections() & Qt::Horizontal))
                    w += spare / sharing + (++given == sharing ? spare % sharing : 0);
                shown[k]->setGeometry(QRect(x, y, std::min(w, area.width()), height));
                x += w + spacing();
            }
        }
        y += height + spacing();
    }
    const QMargins m = contentsMargins();
    return y - area.y() - (shown.empty() ? 0 : spacing()) + m.top() + m.bottom();
}

}  // namespace tw::ui
