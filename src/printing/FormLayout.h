#pragma once
// Where the items of a printed form land, as data, for every form the
// program prints (the W-2 copies, the 1099 copies, Form 1096, the totals
// pages) and for the blocks of a listing.
//
// A print routine's layout is a position table (one row per field number: X,
// Y, width, alignment, font size, and the other X/Y that some copies take), a
// sheet (how many forms a page holds, one to four, and each slot's Y offset),
// and one row per copy it prints (copy code, job title, pictures, copy offset,
// totals page offset, how many slots a form takes, and whether a recipient
// copy is drawn a second time further down). An item lands at the row's X/Y,
// plus the slot offset, plus the copy offset's terms, added in that order.
//
// layOutFields() turns a form's texts (indexed by field number) into the items
// of one form; Pager counts pages and slots; drawItems() hands items to the
// print engine through EngineJob. None of it needs a window.
#include "platform/core/Currency.h"
#include "platform/print/PrintJob.h"
#include "printing/EngineJob.h"

#include <QString>
#include <QStringList>
#include <array>
#include <span>
#include <vector>

namespace tw::printing {

// One row of a position table, before any offset.
struct FieldRow {
    int field = 0;
    double x = 0;  // the position on most copies
    double y = 0;
    double xAlt = 0;  // the position on the copies that take the other one
    double yAlt = 0;  // (equal to x/y where the form does not differ)
    double width = 0;
    int alignment = 0;     // 0 text, 2 amount (right-aligned within the width)
    double fontSize = 0;   // points; 0 for the form's size
};
// A row placed alike on every copy.
constexpr FieldRow fieldRow(int f, double x, double y, double w, int al, double fontSize = 0) {
    return {f, x, y, x, y, w, al, fontSize};
}
// A row with another position on the copies that take it.
constexpr FieldRow fieldRowAlt(int f, double x, double y, double xAlt, double yAlt, double w, int al) {
    return {f, x, y, xAlt, yAlt, w, al, 0};
}
using PositionTable = std::vector<FieldRow>;
// A table that is a variant of another: `base` with each row of `changes` in
// place of the base row of its field (a field the base lacks is added), the
// rows in field order.
PositionTable changedRows(const PositionTable& base, std::initializer_list<FieldRow> changes);

// The offset added to every item of a form, in inches. The Y offset is the
// sum of its terms, added to Y (plus the slot offset) one after the other.
struct Offset {
    double dx = 0;
    std::array<double, 3> dyTerms{0, 0, 0};
};
constexpr Offset offset(double dx, double a, double b = 0, double c = 0) { return Offset{dx, {a, b, c}}; }

// How many forms a page holds and where each one starts below the first.
// Listings set `pitch` (the block height) for any number of slots.
// A sheet whose forms also stand side by side sets each slot's X offset.
struct Sheet {
    int slotCount = 1;
    std::array<double, 4> slotOffsets{0, 0, 0, 0};
    double pitch = 0;
    std::array<double, 4> slotLefts{0, 0, 0, 0};
    double slotOffset(int slot) const { return pitch != 0 ? slot * pitch : slotOffsets[size_t(slot)]; }
    double slotLeft(int slot) const { return slotLefts[size_t(slot)]; }
};
constexpr Sheet OneUp{1, {0, 0, 0, 0}};
// Two forms a sheet, the lower one 5.5 inches below the upper one.
constexpr double LowerSlotOffset = 5.5;
constexpr Sheet TwoUp{2, {0, LowerSlotOffset, 0, 0}};
// Three forms a sheet, a third of a Letter page apart (less the sheet's
// margins); each form type adds its own copy offsets per slot.
constexpr Sheet ThreeUp{3, {0, 3.63, 7.26, 0}};

// One copy as a print routine prints it.
struct CopyLayout {
    int copy = 0;  // the form's own copy value
    QString jobTitle;
    // The pictures named at each page start, in order; the last one holds
    // ("" names no picture).
    QStringList pictures;
    bool alternatePositions = false;  // the rows' xAlt/yAlt
    Offset offset;                    // every field of a form
    Offset totalsOffset;              // every field of the totals page
    int slotsPerForm = 1;             // 2: a form alone on its sheet of a two-up layout
    double secondCopyDy = 0;          // not 0: every item drawn again this much lower
    // Where the forms of a sheet take different copy offsets (the lower form
    // of a 1099 sheet sits a little higher on its picture): the offset of
    // each slot, used in place of `offset` when `perSlotOffsets` is set.
    bool perSlotOffsets = false;
    std::array<Offset, 4> slotCopyOffsets{};
    const Offset& offsetAt(int slot) const { return perSlotOffsets ? slotCopyOffsets[size_t(slot)] : offset; }
    QString picture() const { return pictures.isEmpty() ? QString() : pictures.back(); }
};

// A print routine's layout.
struct FormLayout {
    const PositionTable* table = nullptr;
    Sheet sheet = OneUp;
    QString templateFile;
    QString fontName = QStringLiteral("Courier New");
    double fontSize = 10;
    std::vector<CopyLayout> copies;
    // The row of copy `c`; a copy the routine does not list is placed as its
    // first copy.
    const CopyLayout& copy(int c) const;
};

// A placed field: where the engine draws it and in which size.
struct Placed {
    int field = 0;
    double left = 0;
    double top = 0;
    double width = 0;
    int alignment = 0;
    double fontSize = 0;
};
// Row `row` moved by the slot offset and the copy offset, in `fontSize`.
Placed placeField(const FieldRow& row, bool alternate, const Offset& o, double slotOffset, double fontSize);
// Row `row` of copy `c` in slot `slot` of the layout, in the row's size.
Placed placeField(const FormLayout& l, const CopyLayout& c, const FieldRow& row, int slot);

// One item of a laid-out page: the field number and the item as the engine
// records it.
struct FormItem {
    int field = 0;
    print::PrintItem item;
};

// The field numbers a form or page draws (all by default).
struct FieldRange {
    int first = 0;
    int last = 1 << 30;
};
// The items of one form of copy `c` at slot `slot`: every row of the table
// whose field lies in `range`, in table order, with the text of its field
// (texts[field]; a field beyond the texts prints a single blank).
std::vector<FormItem> layOutFields(const FormLayout& l, const CopyLayout& c, std::span<const QString> texts,
                                   int slot, FieldRange range = {});
// The items of the totals page: the rows in `range` at the copy's totals
// offset, all in the form's font size.
std::vector<FormItem> layOutTotals(const FormLayout& l, const CopyLayout& c, std::span<const QString> texts,
                                   FieldRange range = {});

// Pages and slots of a run: a page starts whenever a form is about to be
// drawn at slot 0; after a form the slot advances by the copy's slots per
// form and goes back to 0 at the end of the sheet.
class Pager {
public:
    Pager(const Sheet& sheet, int slotsPerForm = 1) : slots_(sheet.slotCount), step_(slotsPerForm) {}
    // Whether the next form starts a page; if so, the page number is raised.
    bool startsPage() {
        if (slot_ != 0) return false;
        ++page_;
        return true;
    }
    int slot() const { return slot_; }
    void advance() {
        slot_ += step_;
        if (slot_ >= slots_) slot_ = 0;
    }
    // A page of its own (a totals page): its number.
    int ownPage() { return ++page_; }
    int page() const { return page_; }

private:
    int slots_;
    int step_;
    int slot_ = 0;
    int page_ = 0;
};

// The sums of a run by box total index 1 to 30 (0 unused), and how many
// forms were printed.
struct BoxTotals {
    std::array<Currency, 31> slot{};
    int records = 0;
};

// Hands laid-out items to the engine; `caseNo` follows the field being drawn,
// for the print error message. A copy drawn twice draws each item again
// `secondCopyDy` lower.
void drawItems(EngineJob& job, const std::vector<FormItem>& items, int& caseNo, double secondCopyDy = 0);
// Hands laid-out items of slot 0 to the engine and draws each one again, at
// once, in every other slot of the sheet (a sheet of four identical forms).
void drawItemsInEverySlot(EngineJob& job, const std::vector<FormItem>& items, int& caseNo, const Sheet& sheet);
// Starts a page of copy `c` named `pageName` ("" keeps the name in force).
void startFormPage(EngineJob& job, const FormLayout& l, const CopyLayout& c, const QString& pageName);

}  // namespace tw::printing
