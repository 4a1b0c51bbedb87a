// The form layout every print form uses, the pager, the item walker and the
// print-run frame, on small layouts of their own.
#include "platform/db/Database.h"
#include "platform/print/DMWin.h"
#include "platform/print/PrintOutput.h"
#include "printing/FormLayout.h"
#include "printing/PrintRun.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::printing;

namespace {

const PositionTable kTable = {
    fieldRow(0, 1.0, 0.5, 4.5, 0),
    fieldRowAlt(1, 0.5, 1.0, 0.6, 1.1, 3.5, 0),
    fieldRow(2, 4.0, 1.0, 1.4, 2, 8.8),
};

FormLayout threeUp() {
    FormLayout l;
    l.table = &kTable;
    l.sheet = Sheet{3, {0, 3.5, 7.0, 0}};
    l.fontSize = 10;
    CopyLayout a;
    a.copy = 1;
    a.alternatePositions = true;
    a.offset = offset(0.05, 0.2, 0.01);
    a.totalsOffset = offset(0, 0.16);
    CopyLayout b;
    b.copy = 2;
    b.offset = offset(0, 0.19);
    l.copies = {a, b};
    return l;
}

TEST(FormLayout, ItemsLandAtRowPlusSlotPlusCopyOffset) {
    const FormLayout l = threeUp();
    const QString texts[] = {QStringLiteral("TOTALS"), QStringLiteral("NAME")};  // field 2 has no text
    struct Case {
        int copy, slot, field;
        double left, top, size;
        const char* text;
    } cases[] = {
        {1, 0, 1, 0.65, 1.31, 10, "NAME"},      // the other position, both offset terms
        {1, 2, 1, 0.65, 8.31, 10, "NAME"},      // third slot
        {2, 1, 1, 0.5, 4.69, 10, "NAME"},       // main position
        {2, 0, 2, 4.0, 1.19, 8.8, " "},         // the row's own size; no text: a blank
        {7, 0, 2, 4.05, 1.21, 8.8, " "},        // a copy not listed: the first copy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "copy " << c.copy << " slot " << c.slot << " field " << c.field);
        const auto items = layOutFields(l, l.copy(c.copy), texts, c.slot, {1, 2});
        ASSERT_EQ(items.size(), 2u);
        const print::PrintItem& it = items[size_t(c.field - 1)].item;
        EXPECT_NEAR(it.left, c.left, 1e-9);
        EXPECT_NEAR(it.top, c.top, 1e-9);
        EXPECT_DOUBLE_EQ(it.fontSize, c.size);
        EXPECT_EQ(it.fontName, "Courier New");
        EXPECT_EQ(it.text, c.text);
    }
    // The totals page: the totals offset, slot 0, every row in the form's size.
    const auto totals = layOutTotals(l, l.copy(1), texts);
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_EQ(totals[0].item.text, "TOTALS");
    EXPECT_NEAR(totals[1].item.top, 1.26, 1e-9);
    EXPECT_NEAR(totals[1].item.left, 0.6, 1e-9);
    EXPECT_DOUBLE_EQ(totals[2].item.fontSize, 10);
}

TEST(FormLayout, AVariantTableIsItsBaseWithTheChangedRowsInFieldOrder) {
    const PositionTable base = {fieldRow(1, 1, 1, 2, 0), fieldRow(2, 2, 2, 2, 0), fieldRow(4, 4, 4, 2, 2)};
    const PositionTable t = changedRows(base, {fieldRow(2, 2.5, 2, 3, 0), fieldRow(0, 9, 9, 1, 0), fieldRow(3, 3, 3, 1, 2)});
    ASSERT_EQ(t.size(), 5u);
    for (int f = 0; f < 5; ++f) EXPECT_EQ(t[size_t(f)].field, f);
    EXPECT_EQ(t[0].x, 9);        // added before the first
    EXPECT_EQ(t[1].x, 1);        // kept
    EXPECT_EQ(t[2].x, 2.5);      // changed in its place
    EXPECT_EQ(t[2].width, 3);
    EXPECT_EQ(t[3].x, 3);        // added between
    EXPECT_EQ(t[4].alignment, 2);
    EXPECT_EQ(base[1].x, 2);     // the base stays as it was
}

TEST(FormLayout, PagerStartsAPageAtSlot0AndAdvancesBySlotsPerForm) {
    struct Case {
        Sheet sheet;
        int slotsPerForm;
        int forms;
        std::vector<int> slotOfForm;
        int pagesBeforeTotals;
    } cases[] = {
        {TwoUp, 1, 3, {0, 1, 0}, 2},             // two-up: the last sheet holds its upper form only
        {TwoUp, 2, 3, {0, 0, 0}, 3},             // a recipient copy alone on its sheet
        {Sheet{3, {0, 3.5, 7, 0}}, 1, 4, {0, 1, 2, 0}, 2},
        {OneUp, 1, 2, {0, 0}, 2},
        {TwoUp, 1, 0, {}, 0},                    // no forms: the totals page is page 1
        {Sheet{4, {}, 2.5}, 1, 5, {0, 1, 2, 3, 0}, 2},  // listing blocks by their height
    };
    for (const Case& c : cases) {
        Pager pager(c.sheet, c.slotsPerForm);
        std::vector<int> got;
        for (int f = 0; f < c.forms; ++f) {
            pager.startsPage();
            got.push_back(pager.slot());
            pager.advance();
        }
        EXPECT_EQ(got, c.slotOfForm);
        EXPECT_EQ(pager.page(), c.pagesBeforeTotals);
        EXPECT_EQ(pager.ownPage(), c.pagesBeforeTotals + 1);
    }
    EXPECT_DOUBLE_EQ((Sheet{4, {}, 2.5}).slotOffset(3), 7.5);
}

TEST(FormLayout, DrawItemsFollowsTheCaseAndDrawsASecondCopyLower) {
    std::vector<print::PrintJob> jobs;
    const auto old = print::PrintOutput::captureSink();
    print::PrintOutput::setCaptureSink([&](const print::PrintJob& j) { jobs.push_back(j); });
    print::DMWin engine;
    EngineJob job(engine);
    const FormLayout l = threeUp();
    const QString texts[] = {QStringLiteral("T"), QStringLiteral("NAME"), QStringLiteral("9.50")};
    job.begin(QStringLiteral("job"));
    startFormPage(job, l, l.copy(2), pageName(1));
    int caseNo = 0;
    drawItems(job, layOutFields(l, l.copy(2), texts, 0), caseNo, 7.366);
    EXPECT_EQ(caseNo, 2) << "the last field drawn";
    job.finish();
    print::PrintOutput::setCaptureSink(old);
    ASSERT_EQ(jobs.size(), 1u);
    const auto& items = jobs[0].pages.at(0).items;
    ASSERT_EQ(items.size(), 6u);
    for (size_t i = 0; i < 6; i += 2) {
        EXPECT_EQ(items[i + 1].text, items[i].text);
        EXPECT_DOUBLE_EQ(items[i + 1].left, items[i].left);
        EXPECT_NEAR(items[i + 1].top - items[i].top, 7.366, 1e-9);
        EXPECT_DOUBLE_EQ(items[i + 1].fontSize, items[i].fontSize);
    }
}

TEST(PrintRunFrame, WalkGivesEachPassingParentsChildrenInTheirOrder) {
    test::TempFolder dir;
    auto db = db::DBEngine::CreateDatabase(dir.file("walk.db"));
    db->Execute("CREATE TABLE Parents (PNo LONG PRIMARY KEY, PName TEXT(10), Dept TEXT(5))");
    db->Execute("CREATE TABLE Kids (Id LONG PRIMARY KEY, PNo LONG, Amt LONG)");
    for (const char* p : {"1, 'ADAMS', 'A'", "2, 'BAKER', 'B'", "3, 'CLARK', 'A'", "4, 'DAVIS', 'A'"})
        db->Execute(QStringLiteral("INSERT INTO Parents VALUES (%1)").arg(p));
    for (const char* c : {"10, 3, 30", "11, 1, 10", "12, 2, 20", "13, 1, 11"})
        db->Execute(QStringLiteral("INSERT INTO Kids VALUES (%1)").arg(c));
    auto parents = db->OpenRecordset("SELECT * FROM Parents ORDER BY PName");
    auto children = db->OpenRecordset("SELECT * FROM Kids ORDER BY Id");
    QStringList seen;
    int filtered = 0;
    walkChildren(
        *parents, *children, QStringLiteral("PNo"),
        [&](const db::Recordset& p) {
            ++filtered;
            return p.value(QStringLiteral("Dept")).toString() == QLatin1String("A");
        },
        [&](const db::Recordset& p, const db::Recordset& c) {
            seen << p.value(QStringLiteral("PName")).toString() + ' ' + c.value(QStringLiteral("Amt")).toString();
        },
        [&](const db::Recordset&) { ADD_FAILURE() << "every child has its parent"; });
    EXPECT_EQ(seen, QStringList({"ADAMS 10", "ADAMS 11", "CLARK 30"})) << "BAKER filtered, DAVIS without rows";
    EXPECT_EQ(filtered, 3) << "a parent without children is not filtered";
    EXPECT_EQ(parents->value(QStringLiteral("PName")).toString(), "DAVIS") << "the walk ends on the last parent";

    // A child whose parent the parents do not hold is handed over before
    // any child is walked: the first in the child set's order.
    db->Execute("INSERT INTO Kids VALUES (14, 9, 90)");
    db->Execute("INSERT INTO Kids VALUES (15, 8, 80)");
    children = db->OpenRecordset("SELECT * FROM Kids ORDER BY Id");
    seen.clear();
    EXPECT_THROW(walkChildren(
                     *parents, *children, QStringLiteral("PNo"), [](const db::Recordset&) { return true; },
                     [&](const db::Recordset&, const db::Recordset&) { seen << "walked"; },
                     [&](const db::Recordset& c) {
                         EXPECT_EQ(c.value(QStringLiteral("Id")).toLong(), 14);
                         throw VbError(err::StoredValueRefused, QStringLiteral("orphan"));
                     }),
                 VbError);
    EXPECT_TRUE(seen.isEmpty()) << "nothing is walked before the orphan stops the walk";
}

TEST(PrintRunFrame, AnErrorShowsTheMessageWithTheCaseReachedUnlessTheRoutineTakesIt) {
    const auto fail = [](int& caseNo) {
        EXPECT_EQ(ui::Screen::MousePointer(), ui::pointer::Hourglass);
        caseNo = 17;
        throw VbError(53, QStringLiteral("File not found"), QStringLiteral("DMWin1"));
    };
    {
        test::ScriptedDialogs d;
        d.message("Error # 53 File not found at DMWin1 Case = 17", ui::mb::OK);
        runPrint(PrintErrorWording::AtCaseEquals, 0, fail);
        EXPECT_TRUE(d.done());
    }
    test::ScriptedDialogs d;
    bool taken = false;
    runPrint(PrintErrorWording::AtCaseEquals, 0, fail, [&](const VbError& e) { return taken = e.number() == 53; });
    EXPECT_TRUE(taken);
    EXPECT_TRUE(d.shown.isEmpty());
    EXPECT_EQ(ui::Screen::MousePointer(), ui::pointer::Default);
}

}  // namespace
