/*
 * Turns position tables into placed items and hands them to an EngineJob. A row's position is
 * shifted by slot and copy offsets, joined with the text of its field number, and collected in
 * table order; the drawing functions then send the finished items one by one. Laying out touches
 * no engine, so positions are settled before drawing starts. The drawing functions expect the page
 * to have been started already.
 */
#include "FormLayout.h"

#include <algorithm>

namespace tw::printing {

// The base must be sorted by field, since the insertion point is found by binary search. Base
// fields 1, 2, 4 with changes for 2 and 3 give 1, 2, 3, 4, with row 2 replaced whole, offsets and
// size included.
PositionTable changedRows(const PositionTable& base, std::initializer_list<FieldRow> changes) {
    PositionTable t = base;
    for (const FieldRow& c : changes) {
        auto at = std::find_if(t.begin(), t.end(), [&](const FieldRow& r) { return r.field == c.field; });
        if (at != t.end()) *at = c;
        else t.insert(std::upper_bound(t.begin(), t.end(), c.field, [](int f, const FieldRow& r) { return f < r.field; }), c);
    }
    return t;
}

const CopyLayout& FormLayout::copy(int c) const {
    for (const CopyLayout& row : copies)
        if (row.copy == c) return row;
    // Needs at least one entry in copies; front() of an empty vector is undefined.
    return copies.front();
}

Placed placeField(const FieldRow& row, bool alternate, const Offset& o, double slotOffset, double fontSize) {
    Placed p;
    p.field = row.field;
    p.left = (alternate ? row.xAlt : row.x) + o.dx;
    double top = alternate ? row.yAlt : row.y;
    // With y 1.0, slot offset 5.5 and terms 0.25, 0, 0 the top is 6.75. The order of the additions
    // can change the last bits of a double, so keep it.
    top += slotOffset;
    for (double t : o.dyTerms) top += t;
    p.top = top;
    p.width = row.width;
    p.alignment = row.alignment;
    p.fontSize = fontSize;
    return p;
}

Placed placeField(const FormLayout& l, const CopyLayout& c, const FieldRow& row, int slot) {
    return placeField(row, c.alternatePositions, c.offsetAt(slot), l.sheet.slotOffset(slot),
                      row.fontSize != 0 ? row.fontSize : l.fontSize);
}

namespace {

const QString kBlank = QStringLiteral(" ");

FormItem itemOf(const FormLayout& l, const Placed& p, std::span<const QString> texts) {
    FormItem out;
    out.field = p.field;
    print::PrintItem& it = out.item;
    it.left = p.left;
    it.top = p.top;
    it.width = p.width;
    it.alignment = p.alignment;
    it.fontName = l.fontName;
    it.fontSize = p.fontSize;
    it.text = p.field >= 0 && size_t(p.field) < texts.size() ? texts[size_t(p.field)] : kBlank;
    return out;
}

bool inRange(int field, FieldRange r) { return field >= r.first && field <= r.last; }

}  // namespace

std::vector<FormItem> layOutFields(const FormLayout& l, const CopyLayout& c, std::span<const QString> texts, int slot,
                                   FieldRange range) {
    std::vector<FormItem> out;
    out.reserve(l.table->size());
    for (const FieldRow& row : *l.table)
        if (inRange(row.field, range)) out.push_back(itemOf(l, placeField(l, c, row, slot), texts));
    return out;
}

std::vector<FormItem> layOutTotals(const FormLayout& l, const CopyLayout& c, std::span<const QString> texts,
                                   FieldRange range) {
    std::vector<FormItem> out;
    out.reserve(l.table->size());
    // Calls the placing function directly with slot offset 0 and the form's size, so a row's own
    // font size has no effect here.
    for (const FieldRow& row : *l.table)
        if (inRange(row.field, range))
            out.push_back(itemOf(l, placeField(row, c.alternatePositions, c.totalsOffset, 0, l.fontSize), texts));
    return out;
}

void drawItems(EngineJob& job, const std::vector<FormItem>& items, int& caseNo, double secondCopyDy) {
    for (const FormItem& it : items) {
        // Set before drawing, so that if the engine throws, the caller's variable already names
        // the field at fault.
        caseNo = it.field;
        job.item(it.item);
        if (secondCopyDy != 0) job.again(it.item.left, it.item.top + secondCopyDy);
    }
}

void drawItemsInEverySlot(EngineJob& job, const std::vector<FormItem>& items, int& caseNo, const Sheet& sheet) {
    for (const FormItem& it : items) {
        caseNo = it.field;
        job.item(it.item);
        // Starts at 1 because item() has drawn slot 0. On a ThreeUp sheet an item with top 1.0 is
        // repeated at 4.63 and 8.26.
        for (int slot = 1; slot < sheet.slotCount; ++slot)
            job.again(it.item.left + sheet.slotLeft(slot), it.item.top + sheet.slotOffset(slot));
    }
}

void startFormPage(EngineJob& job, const FormLayout& l, const CopyLayout& c, const QString& pageName) {
    job.startPage(pageName, l.templateFile, c.pictures, l.fontSize, l.fontName);
}

}  // namespace tw::printing
