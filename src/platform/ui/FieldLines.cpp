/*
 * Arranges labelled fields in shared columns as a Qt layout. The adding methods build lines of
 * pairs; every query then works from those pairs and their current size hints, with no plan kept
 * between calls. planFor tries column counts through plan, which measures the chunks cut from the
 * lines, and arrange turns the chosen plan into positions. Measuring a height and placing the
 * items both run through arrange, so the two agree. Each change to the pairs calls invalidate so
 * that Qt asks for the sizes again.
 */
#include "FieldLines.h"

#include <QWidget>
#include <algorithm>

namespace tw::ui {

namespace {
// A missing item measures 0, so a pair without a label goes through the same arithmetic as one
// with a label.
int hintWidth(const QLayoutItem* i) { return i ? i->sizeHint().width() : 0; }
int hintHeight(const QLayoutItem* i) { return i ? i->sizeHint().height() : 0; }
}  // namespace

FieldLines::FieldLines(int labelGap, int pairGap, int lineGap)
    : labelGap_(labelGap), pairGap_(pairGap), lineGap_(lineGap) {
    setContentsMargins(0, 0, 0, 0);
}

// Only the layout items are deleted here; a QWidgetItem does not own its widget, which belongs to
// its parent widget. Deleting a null label is harmless.
FieldLines::~FieldLines() {
    for (const auto& line : lines_)
        for (const Pair& p : line) {
            delete p.label;
            delete p.field;
            for (QLayoutItem* b : p.beside) delete b;
            for (QLayoutItem* u : p.under) delete u;
        }
}

void FieldLines::newLine() { lines_.emplace_back(); }

// Only the label may be null. addChildWidget gives the widgets their parent, which creating a
// QWidgetItem alone would not do.
void FieldLines::addPair(QWidget* label, QWidget* field) {
    if (lines_.empty()) newLine();
    if (label) addChildWidget(label);
    addChildWidget(field);
    lines_.back().push_back({label ? new QWidgetItem(label) : nullptr, new QWidgetItem(field), false, {}, {}});
    invalidate();
}

void FieldLines::addWhole(QWidget* control) {
    addChildWidget(control);
    addItem(new QWidgetItem(control));
}

void FieldLines::addUnder(QWidget* field) {
    // With no pair on the current line there is nothing to attach to, so the field becomes a pair
    // of its own.
    if (lines_.empty() || lines_.back().empty()) return addWhole(field);
    addChildWidget(field);
    lines_.back().back().under.push_back(new QWidgetItem(field));
    invalidate();
}

void FieldLines::addBeside(QWidget* field) {
    if (lines_.empty() || lines_.back().empty()) return addWhole(field);
    addChildWidget(field);
    lines_.back().back().beside.push_back(new QWidgetItem(field));
    invalidate();
}

void FieldLines::addItem(QLayoutItem* item) {
    if (lines_.empty()) newLine();
    lines_.back().push_back({nullptr, item, true, {}, {}});
    invalidate();
}

// Must count exactly what itemAt can return: a labelled pair with one field beside it and one
// under it counts 4.
int FieldLines::count() const {
    int n = 0;
    for (const auto& line : lines_)
        for (const Pair& p : line) n += (p.label ? 2 : 1) + int(p.beside.size() + p.under.size());
    return n;
}

QLayoutItem* FieldLines::itemAt(int i) const {
    for (const auto& line : lines_)
        for (const Pair& p : line) {
            // The index counts down once per existing item, in the order label, field, beside,
            // under. The null test comes first so that a missing label uses up no index; takeAt
            // walks in the same order.
            if (p.label && i-- == 0) return p.label;
            if (i-- == 0) return p.field;
            for (QLayoutItem* b : p.beside)
                if (i-- == 0) return b;
            for (QLayoutItem* u : p.under)
                if (i-- == 0) return u;
        }
    return nullptr;
}

QLayoutItem* FieldLines::takeAt(int i) {
    for (auto& line : lines_)
        for (auto it = line.begin(); it != line.end(); ++it) {
            QLayoutItem* taken = nullptr;
            if (it->label && i-- == 0) {
                taken = std::exchange(it->label, nullptr);
            } else if (i-- == 0) {
                taken = it->field;
                // What stood with the field keeps the pair's place.
                if (it->label) {
                    // The label moves into the field's place because chunks and itemAt rely on
                    // every pair having a field.
                    it->field = std::exchange(it->label, nullptr);
                    it->whole = true;
                } else if (!it->under.empty()) {
                    it->field = it->under.front();
                    it->under.erase(it->under.begin());
                } else {
                    line.erase(it);
                }
            } else {
                for (auto* parts : {&it->beside, &it->under})
                    for (auto u = parts->begin(); u != parts->end() && !taken; ++u)
                        if (i-- == 0) {
                            taken = *u;
                            parts->erase(u);
                            break;
                        }
            }
            // Returning at once matters: the erase calls above may have invalidated the iterators
            // of these loops.
            if (taken) {
                invalidate();
                return taken;
            }
        }
    return nullptr;
}

// The field alone decides whether its pair is shown, and the pairs after a hidden one move up into
// its column. Five shown pairs at two columns give chunks of 2, 2 and 1; a line with none shown
// gives no chunk and takes no height. `columns` must be positive or the cutting loop would not
// advance. The pointers lead into lines_, so they hold only until the pairs change.
std::vector<FieldLines::Chunk> FieldLines::chunks(int columns) const {
    std::vector<Chunk> shown;
    for (const auto& line : lines_) {
        Chunk pairs;
        for (const Pair& p : line)
            if (!p.field->isEmpty()) pairs.push_back(&p);
        for (size_t first = 0; first < pairs.size(); first += size_t(columns))
            shown.emplace_back(pairs.begin() + long(first), pairs.begin() + long(std::min(pairs.size(), first + size_t(columns))));
    }
    return shown;
}

int FieldLines::mostPairs() const {
    size_t most = 1;
    // A column count this large leaves the lines uncut, so the longest chunk is the longest line.
    for (const Chunk& c : chunks(1 << 16)) most = std::max(most, c.size());
    return int(most);
}

int FieldLines::fieldsWidth(const Pair& p, int labelGap) {
    int line = hintWidth(p.field);
    for (const QLayoutItem* b : p.beside) line += labelGap + hintWidth(b);
    int w = line;
    for (const QLayoutItem* u : p.under) w = std::max(w, hintWidth(u));
    return w;
}

int FieldLines::Plan::fieldLeft(int column) const {
    int x = 0;
    for (int c = 0; c < column; ++c) x += labels[size_t(c)] + labelGap + fields[size_t(c)] + pairGap;
    return x + labels[size_t(column)] + labelGap;
}


// The label may use everything left of the field place except the gap. With labels {50, 40},
// fields {100, 80}, labelGap 5 and pairGap 20, the field places begin at 55 and 220; a 120 wide
// label lacks 70 in column 0 and nothing in column 1.
int FieldLines::Plan::lack(int column, const Pair& p) const {
    const int labelRoom = fieldLeft(column) - labelGap;
    return std::max(0, hintWidth(p.label) - labelRoom) +
           std::max(0, fieldsWidth(p, labelGap) - fields[size_t(column)]);
}

// Takes the leftmost column that lacks nothing. plan has widened at least one column for each lone
// pair, and later steps only widen further, so such a column exists for it.
int FieldLines::Plan::columnOf(const Pair& p) const {
    for (int c = 0; c < columns; ++c)
        if (lack(c, p) == 0) return c;
    return columns - 1;
}

FieldLines::Plan FieldLines::plan(int columns, bool reach) const {
    Plan p;
    p.columns = columns;
    p.reach = reach;
    p.labelGap = labelGap_;
    p.pairGap = pairGap_;
    p.labels.assign(size_t(columns), 0);
    p.fields.assign(size_t(columns), 0);
    const std::vector<Chunk> shown = chunks(columns);
    std::vector<const Pair*> alone;
    for (const Chunk& chunk : shown) {
        // arrange repeats this condition to decide which pairs use columnOf; the two must stay the
        // same.
        if (reach && chunk.size() == 1 && !chunk.front()->whole) {
            alone.push_back(chunk.front());
            continue;
        }
        for (size_t c = 0; c < chunk.size(); ++c) {
            if (chunk[c]->whole) continue;
            p.labels[c] = std::max(p.labels[c], hintWidth(chunk[c]->label));
            p.fields[c] = std::max(p.fields[c], fieldsWidth(*chunk[c], labelGap_));
        }
    }
    // A pair alone on its line takes the field place that lacks least, which
    // is widened by what it lacks.
    for (const Pair* a : alone) {
        int best = 0;
        // The strict comparison keeps the leftmost column on a tie.
        for (int c = 1; c < columns; ++c)
            if (p.lack(c, *a) < p.lack(best, *a)) best = c;
        const int labelRoom = p.fieldLeft(best) - labelGap_;
        p.labels[size_t(best)] += std::max(0, hintWidth(a->label) - labelRoom);
        p.fields[size_t(best)] = std::max(p.fields[size_t(best)], fieldsWidth(*a, labelGap_));
    }
    // A control with its own caption takes its pair's whole width; where it
    // needs more, the field column widens.
    for (const Chunk& chunk : shown)
        for (size_t c = 0; c < chunk.size(); ++c)
            if (chunk[c]->whole)
                p.fields[c] = std::max(p.fields[c], hintWidth(chunk[c]->field) - p.labels[c] - labelGap_);
    const QMargins m = contentsMargins();
    p.width = p.fieldLeft(columns - 1) + p.fields.back() + m.left() + m.right();
    return p;
}

FieldLines::Plan FieldLines::planFor(int width) const {
    // The most columns that fit with every label in its column; else the
    // most that fit with the labels of pairs alone on their lines reaching
    // over the columns to their right; else one.
    for (const bool reach : {false, true})
        for (int n = mostPairs(); n > 1; --n)
            if (Plan p = plan(n, reach); p.width <= width) return p;
    // One column is returned even when it is wider than `width`.
    return plan(1, false);
}

int FieldLines::columnsFor(int width) const { return planFor(width).columns; }

int FieldLines::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize FieldLines::minimumSize() const {
    // As narrow as one column, every pair on a line of its own; as low as
    // the lines as designed (the height at a width is heightForWidth's).
    return QSize(plan(1, false).width, sizeHint().height());
}

QSize FieldLines::sizeHint() const {
    // The lines as designed.
    const int w = plan(mostPairs(), false).width;
    // At exactly this width planFor accepts its first try, so the height is that of the uncut
    // lines.
    return QSize(w, heightForWidth(w));
}

void FieldLines::setGeometry(const QRect& r) {
    QLayout::setGeometry(r);
    arrange(r, true);
}

int FieldLines::arrange(const QRect& r, bool apply) const {
    const QMargins m = contentsMargins();
    const QRect area = r.marginsRemoved(m);
    const Plan p = planFor(r.width());
    int y = area.y(), lines = 0;
    for (const Chunk& chunk : chunks(p.columns)) {
        // The first line of the pairs, then the lines of the fields under them.
        int first = 0;
        std::vector<int> under;
        for (const Pair* q : chunk) {
            // `first` is the tallest item of the top row, and under[i] the tallest i-th field
            // below it over the whole chunk, so those rows line up across the pairs.
            first = std::max({first, hintHeight(q->label), hintHeight(q->field)});
            for (const QLayoutItem* b : q->beside) first = std::max(first, hintHeight(b));
            under.resize(std::max(under.size(), q->under.size()), 0);
            for (size_t i = 0; i < q->under.size(); ++i) under[i] = std::max(under[i], hintHeight(q->under[i]));
        }
        if (apply)
            for (size_t k = 0; k < chunk.size(); ++k) {
                const Pair& q = *chunk[k];
                const int c = p.reach && chunk.size() == 1 && !q.whole ? p.columnOf(q) : int(k);
                const int fieldX = area.x() + p.fieldLeft(c);
                auto place = [](QLayoutItem* i, int x, int top, int height) {
                    const QSize s = i->sizeHint();
                    i->setGeometry(QRect(x, top + (height - s.height()) / 2, s.width(), s.height()));
                };
                if (q.whole) {
                    // It ends where its column's fields end.
                    place(q.field, fieldX + p.fields[size_t(c)] - hintWidth(q.field), y, first);
                    continue;
                }
                if (q.label) place(q.label, fieldX - labelGap_ - hintWidth(q.label), y, first);
                place(q.field, fieldX, y, first);
                // The gap is added before each placement and the width after it: a 60 wide field
                // at 55 puts the next at 120 with a gap of 5. fieldsWidth adds up the same widths.
                for (int x = fieldX + hintWidth(q.field); QLayoutItem* b : q.beside) {
                    place(b, x += labelGap_, y, first);
                    x += hintWidth(b);
                }
                int top = y + first + lineGap_;
                for (size_t i = 0; i < q.under.size(); ++i) {
                    place(q.under[i], fieldX, top, under[i]);
                    top += under[i] + lineGap_;
                }
            }
        y += first + lineGap_;
        for (const int h : under) y += h + lineGap_;
        ++lines;
    }
    // Every row added a gap after itself, so the last one is taken off: rows of 20 and 18 with a
    // gap of 4 give 42. With no lines only the margins remain.
    return y - area.y() - (lines ? lineGap_ : 0) + m.top() + m.bottom();
}

}  // namespace tw::ui
