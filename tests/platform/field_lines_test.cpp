// The layouts that keep a page within a narrow window: label and field
// pairs in shared columns that go on under their line where the width has
// no room for them (FieldLines), a part beside the main one that goes
// under it (BesideOrUnder), and a command bar that breaks into whole rows
// (CommandRow).
#include "platform/ui/BesideOrUnder.h"
#include "platform/ui/CommandRow.h"
#include "platform/ui/FieldLines.h"

#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace tw::ui {
namespace {

// A page of fixed-size stand-ins for labels and fields, by name.
class Page {
public:
    QWidget* add(const char* name, int width, int height = 20) {
        auto* w = new QWidget(&page);
        w->setFixedSize(width, height);
        widgets[name] = w;
        return w;
    }
    QRect at(const char* name) const { return widgets.at(name)->geometry(); }
    QWidget page;
    std::map<std::string, QWidget*> widgets;
};

// Labels 100 wide and fields 50, the label gap 8, the pair gap 16, the line
// gap 10: a column of pairs takes 158, two 332, three 506.
class FieldLinesTest : public ::testing::Test {
protected:
    FieldLinesTest() : lines(new FieldLines(8, 16, 10)) { p.page.setLayout(lines); }
    void pair(const char* name, int labelWidth = 100, int fieldWidth = 50) {
        lines->addPair(p.add((std::string(name) + "-label").c_str(), labelWidth), p.add(name, fieldWidth));
    }
    void layOut(int width) { lines->setGeometry(QRect(0, 0, width, lines->heightForWidth(width))); }
    QRect field(const char* name) const { return p.at(name); }
    QRect label(const char* name) const { return p.at((std::string(name) + "-label").c_str()); }
    Page p;
    FieldLines* lines;
};

TEST_F(FieldLinesTest, LinesStandAsDesignedWhereTheyFitAndGoOnUnderThemselvesWhereNot) {
    lines->newLine();
    pair("a");
    pair("b");
    pair("c");
    lines->newLine();
    pair("d");
    pair("e");
    ASSERT_EQ(lines->mostPairs(), 3);

    struct Case {
        int width;
        int columns;
        QPoint a, b, c, d, e;  // where each field stands
    } cases[] = {
        {600, 3, {108, 0}, {282, 0}, {456, 0}, {108, 30}, {282, 30}},
        {506, 3, {108, 0}, {282, 0}, {456, 0}, {108, 30}, {282, 30}},
        // c goes on under a, the second line under it.
        {505, 2, {108, 0}, {282, 0}, {108, 30}, {108, 60}, {282, 60}},
        {331, 1, {108, 0}, {108, 30}, {108, 60}, {108, 90}, {108, 120}},
        // Too narrow even for one column: one column all the same.
        {100, 1, {108, 0}, {108, 30}, {108, 60}, {108, 90}, {108, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(lines->columnsFor(c.width), c.columns);
        layOut(c.width);
        EXPECT_EQ(field("a").topLeft(), c.a);
        EXPECT_EQ(field("b").topLeft(), c.b);
        EXPECT_EQ(field("c").topLeft(), c.c);
        EXPECT_EQ(field("d").topLeft(), c.d);
        EXPECT_EQ(field("e").topLeft(), c.e);
        // Each label ends before its field, on its line.
        for (const char* n : {"a", "b", "c", "d", "e"}) {
            EXPECT_EQ(label(n).right() + 1 + 8, field(n).left()) << n;
            EXPECT_EQ(label(n).top(), field(n).top()) << n;
        }
    }
    EXPECT_EQ(lines->sizeHint().width(), 506);
    EXPECT_EQ(lines->minimumSize().width(), 158);
    EXPECT_EQ(lines->heightForWidth(506), 50);
    EXPECT_EQ(lines->heightForWidth(158), 140);
}

// A pair alone on its line whose label is too long for the first column may
// stand in a later column, its label running on over the columns before;
// only where the columns would not fit otherwise.
TEST_F(FieldLinesTest, APairAloneWithALongLabelReachesOverTheColumnsToItsRightOnlyWhereNeeded) {
    lines->newLine();
    pair("long", 250);
    lines->newLine();
    pair("a");
    pair("b");
    // Every label in its column: 250 + 8 + 50 + 16 + 100 + 8 + 50 = 482.
    EXPECT_EQ(lines->columnsFor(482), 2);
    layOut(482);
    EXPECT_EQ(field("long").left(), field("a").left());
    EXPECT_EQ(field("a").left(), 258);
    // Narrower: the long pair's field stands in the second column, its label
    // ending before it.
    EXPECT_EQ(lines->columnsFor(332), 2);
    layOut(332);
    EXPECT_EQ(field("a").left(), 108);
    EXPECT_EQ(field("long").left(), field("b").left());
    EXPECT_EQ(label("long").right() + 1 + 8, field("long").left());
    EXPECT_GE(label("long").left(), 0);
    EXPECT_LT(field("long").top(), field("a").top());
}

// Further parts of one box: a field right after another, one under it; and a
// check box that carries its caption ends where its column's fields end.
TEST_F(FieldLinesTest, FurtherPartsOfABoxStandBesideOrUnderItAndACheckBoxEndsWithItsColumn) {
    lines->newLine();
    pair("code");
    lines->addBeside(p.add("code2", 30));
    pair("x");
    lines->newLine();
    pair("address", 100, 120);
    lines->addUnder(p.add("address2", 120));
    pair("y");
    lines->newLine();
    lines->addWhole(p.add("check", 90));
    layOut(800);
    EXPECT_EQ(field("code2").topLeft(), QPoint(field("code").right() + 1 + 8, field("code").top()));
    EXPECT_EQ(field("address2").topLeft(), QPoint(field("address").left(), field("address").bottom() + 1 + 10));
    // The first column is as wide as the address and the code parts.
    EXPECT_EQ(field("x").left(), field("y").left());
    EXPECT_EQ(field("x").left(), 108 + 120 + 16 + 100 + 8);
    EXPECT_EQ(p.at("check").right(), field("address").right());
    EXPECT_GT(p.at("check").top(), field("address2").top());
}

TEST(BesideOrUnder, TheSecondPartStandsBesideTheMainOneWhereBothFitElseUnderIt) {
    Page p;
    auto* main = new QVBoxLayout;
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(p.add("fields", 300, 200));
    auto* both = new BesideOrUnder(main, p.add("frame", 100, 150), 10);
    p.page.setLayout(both);
    for (const auto& [width, beside] : {std::pair{500, true}, std::pair{410, true}, std::pair{409, false}}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(both->besideAt(width), beside);
        both->setGeometry(QRect(0, 0, width, both->heightForWidth(width)));
        EXPECT_EQ(p.at("fields").topLeft(), QPoint(0, 0));
        EXPECT_EQ(p.at("frame").topLeft(), beside ? QPoint(width - 100, 0) : QPoint(0, 210));
        EXPECT_EQ(both->heightForWidth(width), beside ? 200 : 360);
    }
    EXPECT_EQ(both->minimumSize().width(), 300);
}

// A control that asks for a width and takes what its row gives it.
class Sized : public QWidget {
public:
    Sized(QWidget* parent, int width, bool expanding) : QWidget(parent), hint_(width, 30) {
        setSizePolicy(expanding ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return hint_; }

private:
    QSize hint_;
};

// A navigator that expands and nine buttons, as on the Employees screen: on
// one line where they fit; where they do not, as few lines as the width
// needs, evenly filled (no button alone under the others), each line a whole
// row from the left edge to the right.
TEST(CommandRow, BreaksIntoEvenWholeRows) {
    QWidget page;
    auto* row = new CommandRow(6);
    page.setLayout(row);
    row->setContentsMargins(0, 0, 0, 0);
    std::vector<QWidget*> items{new Sized(&page, 220, true)};
    for (int i = 0; i < 9; ++i) items.push_back(new Sized(&page, 84, false));
    for (QWidget* w : items) row->addWidget(w);
    // 220 + 9 * 84 + 9 * 6 = 1030 wide on one line.
    for (const int width : {1100, 1030, 1029, 700, 400}) {
        SCOPED_TRACE(width);
        row->setGeometry(QRect(0, 0, width, row->heightForWidth(width)));
        std::map<int, std::vector<QRect>> lines;
        for (QWidget* w : items) lines[w->geometry().top()].push_back(w->geometry());
        const size_t expected = width >= 1030 ? 1 : width >= 700 ? 2 : 3;
        ASSERT_EQ(lines.size(), expected);
        size_t fewest = items.size(), most = 0;
        for (const auto& [top, rects] : lines) {
            fewest = std::min(fewest, rects.size());
            most = std::max(most, rects.size());
            EXPECT_EQ(rects.front().left(), 0) << "line at " << top;
            EXPECT_EQ(rects.back().right(), width - 1) << "line at " << top;
            for (const QRect& r : rects) EXPECT_GE(r.width(), 84);
        }
        EXPECT_LE(most - fewest, 2u) << "evenly filled lines";
        EXPECT_GE(fewest, expected > 1 ? 2u : items.size()) << "no control stands alone on a line";
        EXPECT_EQ(row->heightForWidth(width), int(expected) * 30 + int(expected - 1) * 6);
    }
}

}  // namespace
}  // namespace tw::ui
