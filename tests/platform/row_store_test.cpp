/*
 * Writes rows of values into a RowStore and checks that what comes back matches in kind, value
 * and, for text, nullness. Rows go in by append or replace as a pointer and a cell count, and come
 * out whole through decode or singly through cell. The cases go from one row of mixed kinds,
 * through rewriting a row beside another, to thousands of rows with very long texts among them.
 * Expected values are kept or built outside the store, so it is never compared with itself.
 */
#include "platform/db/RowStore.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace tw;
using namespace tw::db;

namespace {

// Every kind of cell, at the edges of what it holds.
std::vector<Value> everyKind() {
    return {Value(),
            Value(false),
            Value(true),
            Value(qint64(0)),
            Value(qint64(-1)),
            Value(std::numeric_limits<qint64>::max()),
            Value(std::numeric_limits<qint64>::min()),
            Value(0.1),
            Value(-0.0),
            Value(Currency()),
            Value(Currency::fromRaw(-12345)),
            Value(Currency::fromRaw(std::numeric_limits<std::int64_t>::max())),
            Value(QString()),
            Value(QStringLiteral("")),
            Value(QStringLiteral("ACME \u00c4\u00df")),
            Value(QStringLiteral("\u65e5\u672c \u20ac")),
            Value(QString(300, QChar('x'))),
            Value(QDateTime(QDate(2022, 12, 31), QTime(23, 59, 58)))};
}

void expectSame(const Value& got, const Value& want, size_t col) {
    EXPECT_EQ(got.kind(), want.kind()) << "column " << col;
    EXPECT_TRUE(got == want) << "column " << col << ": " << got.toString().toStdString();
    // QString treats a null and an empty string as equal, so a lost null would not show in a
    // comparison of the texts; nullness is compared apart.
    if (want.isText()) {
        EXPECT_EQ(got.toString().isNull(), want.toString().isNull()) << "column " << col;
    }
}

}  // namespace

TEST(RowStore, EveryKindOfCellReadsBackAsStoredByRowAndByCell) {
    const std::vector<Value> row = everyKind();
    // The reversed row puts other kinds in the same columns: column 0 holds an empty Value in row
    // 0 and a date in row 1, so a kind remembered per column would fail.
    std::vector<Value> reversed(row.rbegin(), row.rend());
    RowStore store;
    store.append(row.data(), row.size());
    store.append(reversed.data(), reversed.size());
    ASSERT_EQ(store.rows(), 2u);
    std::vector<Value> out(row.size());
    store.decode(0, out.data(), out.size());
    for (size_t c = 0; c < row.size(); ++c) {
        expectSame(out[c], row[c], c);
        expectSame(store.cell(0, c), row[c], c);
        expectSame(store.cell(1, c), reversed[c], c);
    }
    // Cell 8 is the -0.0 of everyKind, so a value inserted before it there shifts this index.
    // Since -0.0 == 0.0, only the sign bit tells them apart.
    EXPECT_TRUE(std::signbit(store.cell(0, 8).toDouble())) << "a double keeps its bits";
}

TEST(RowStore, ARowWrittenAgainChangesOnlyThatRow) {
    const std::vector<Value> a{Value(qint64(1)), Value(QStringLiteral("ANN")), Value(Currency::fromCents(100))};
    const std::vector<Value> b{Value(qint64(2)), Value(QStringLiteral("BOB")), Value()};
    // The new text has 15 characters where "ANN" had 3, so writing it must not spill into the row
    // after it.
    const std::vector<Value> longer{Value(qint64(1)), Value(QStringLiteral("ANNABELLE \u00c9LISE")),
                                    Value(Currency::fromCents(-250))};
    RowStore store;
    store.append(a.data(), a.size());
    store.append(b.data(), b.size());
    store.replace(0, longer.data(), longer.size());
    for (size_t c = 0; c < a.size(); ++c) {
        expectSame(store.cell(0, c), longer[c], c);
        expectSame(store.cell(1, c), b[c], c);
    }
    store.clear();
    EXPECT_EQ(store.rows(), 0u);
}

TEST(RowStore, ManyRowsAndARowLargerThanABlockReadBackWhole) {
    // Rows past several of the store's blocks, one row of a text longer than
    // a block among them, and rows written again after them.
    auto row = [](int i) {
        const QString text = i == 700 ? QString(300000, QChar('x')) : QStringLiteral("PAYEE NUMBER %1").arg(i);
        // Each cell follows from i, so a row read from the wrong place shows: row 12345 holds
        // 12345, "PAYEE NUMBER 12345" and 123.45.
        return std::vector<Value>{Value(qint64(i)), Value(text), Value(Currency::fromCents(i))};
    };
    RowStore store;
    for (int i = 0; i < 20000; ++i) {
        const std::vector<Value> r = row(i);
        store.append(r.data(), r.size());
    }
    const std::vector<Value> again = row(-5), large = row(700);
    for (size_t i : {size_t(0), size_t(19999)}) store.replace(i, again.data(), again.size());
    store.replace(3, large.data(), large.size());
    ASSERT_EQ(store.rows(), 20000u);
    // These rows keep their first content: 1 and 19998 lie next to rewritten rows, 699 and 701 on
    // either side of the long one.
    for (int i : {1, 699, 700, 701, 12345, 19998}) {
        std::vector<Value> out(3);
        store.decode(size_t(i), out.data(), out.size());
        for (size_t c = 0; c < out.size(); ++c) expectSame(out[c], row(i)[c], c);
    }
    for (size_t i : {size_t(0), size_t(19999)}) expectSame(store.cell(i, 1), again[1], 1);
    expectSame(store.cell(3, 1), large[1], 1);
}
