#pragma once
// Entry fields in lines, each with its label before it: the pairs of every
// line stand in columns shared by all lines (a column's labels end where its
// fields begin), as many columns as the width has room for.
//
// On a width with room for the lines as designed they stand so. Where it
// has not, a line with more pairs than fit goes on, from the left, in lines
// of its own under it; where even so too few columns fit, a pair left alone
// on a line whose label is too long for its column may stand in a column to
// its right, its label running on over the columns before. So no field or
// label lies past the right edge while one column fits. The pairs keep
// their order, left to right and top to bottom.
#include <QLayout>
#include <vector>

namespace tw::ui {

class FieldLines : public QLayout {
public:
    FieldLines(int labelGap, int pairGap, int lineGap);
    ~FieldLines() override;

    // Starts a new line of the design (the first pair starts the first).
    void newLine();
    // A label (or nullptr) and its field, after the pairs of the line.
    void addPair(QWidget* label, QWidget* field);
    // A control that carries its own caption, in the label's and the
    // field's column of a pair, at the right end of the pair (a check box
    // with its caption before it).
    void addWhole(QWidget* control);
    // A field under the field of the pair added last (a second line of the
    // same box), which its label names too.
    void addUnder(QWidget* field);
    // A field right after the field of the pair added last (a second part
    // of the same box), which its label names too.
    void addBeside(QWidget* field);

    // The columns of pairs a width has room for (at least one).
    int columnsFor(int width) const;
    // The most pairs of any line: the columns of a width with room for all.
    int mostPairs() const;

    void addItem(QLayoutItem* item) override;  // as addWhole
    int count() const override;
    QLayoutItem* itemAt(int i) const override;
    QLayoutItem* takeAt(int i) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& r) override;

private:
    struct Pair {
        QLayoutItem* label = nullptr;  // nullptr: none
        QLayoutItem* field = nullptr;
        bool whole = false;            // `field` takes the label's column too
        std::vector<QLayoutItem*> beside, under;
    };
    using Chunk = std::vector<const Pair*>;  // the pairs of one line as shown
    // The width of a pair's fields: the field and those beside it, or one
    // under it where that is wider.
    static int fieldsWidth(const Pair& p, int labelGap);
    // How the pairs stand on a width: the columns, whether a pair alone on
    // its line may reach over the columns to its right, and the widths of
    // the label and field columns.
    struct Plan {
        int columns = 1;
        bool reach = false;
        int labelGap = 0, pairGap = 0;
        std::vector<int> labels, fields;
        int width = 0;  // margins included
        // Where the field place of a column begins, from the left edge.
        int fieldLeft(int column) const;
        // What a pair alone on its line lacks in the field place of a
        // column: room for its label before it and for its field in it.
        int lack(int column, const Pair& p) const;
        // The column whose field place a pair alone on its line takes.
        int columnOf(const Pair& p) const;
    };
    // The lines as shown with `columns` columns (each line of the design cut
    // after every `columns` pairs), hidden pairs left out.
    std::vector<Chunk> chunks(int columns) const;
    Plan plan(int columns, bool reach) const;
    Plan planFor(int width) const;
    // Lays the pairs out in `r` (only measures when `apply` is false);
    // returns the height used.
    int arrange(const QRect& r, bool apply) const;

    int labelGap_, pairGap_, lineGap_;
    std::vector<std::vector<Pair>> lines_;
};

}  // namespace tw::ui
