#include "filing/ReadAhead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

using tw::filing::ReadAhead;

namespace {

struct Row {
    int number = -1;
    std::string text;  // keeps its buffer from row to row
};

// Rows 0 .. count-1; `failAt` throws in the place of that row.
struct Rows {
    int count;
    int failAt = -1;
    std::atomic<int> read{0};
    bool operator()(Row& r) {
        const int n = read.load();
        if (n == count) return false;
        if (n == failAt) throw std::runtime_error("row " + std::to_string(n) + " cannot be read");
        r.number = n;
        r.text.assign(std::to_string(n));
        read.store(n + 1);
        return true;
    }
};

}  // namespace

// More rows than the items held at once, so that every item is reused many
// times: each row comes out once, in its order, with its own values.
TEST(ReadAhead, EveryRowComesOutOnceInTheOrderRead) {
    for (const int count : {0, 1, 31, 10000}) {
        std::mutex connection;
        Rows rows{count};
        ReadAhead<Row> ahead(connection, std::ref(rows));
        int expected = 0;
        while (Row* r = ahead.next()) {
            ASSERT_EQ(r->number, expected) << count;
            ASSERT_EQ(r->text, std::to_string(expected)) << count;
            ++expected;
        }
        EXPECT_EQ(expected, count);
        EXPECT_EQ(ahead.next(), nullptr);
    }
}

// What the reading threw reaches the run where the run reaches it: after
// every row read before it, and only once.
TEST(ReadAhead, AnErrorComesOutAfterTheRowsReadBeforeIt) {
    for (const int failAt : {0, 5, 3000}) {
        std::mutex connection;
        Rows rows{10000, failAt};
        ReadAhead<Row> ahead(connection, std::ref(rows));
        int taken = 0;
        try {
            while (Row* r = ahead.next()) {
                ASSERT_EQ(r->number, taken);
                ++taken;
            }
            ADD_FAILURE() << "no error after row " << failAt;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "row " + std::to_string(failAt) + " cannot be read");
        }
        EXPECT_EQ(taken, failAt);
        EXPECT_EQ(ahead.next(), nullptr);
    }
}

// A run that stops ends the reading ahead of it, which reads no further
// than the items it may hold; before the reading thread starts, nothing is
// read beyond the run.
TEST(ReadAhead, ARunThatStopsEndsTheReadingAheadOfIt) {
    for (const int taken : {3, 3000}) {
        std::mutex connection;
        Rows rows{1000000};
        {
            ReadAhead<Row> ahead(connection, std::ref(rows));
            for (int i = 0; i < taken; ++i) ASSERT_NE(ahead.next(), nullptr);
        }
        if (taken == 3) EXPECT_EQ(rows.read.load(), 3);
        else EXPECT_LT(rows.read.load(), taken + 2000);
    }
}

// The connection's lock is held while a row is read: no row is read while
// the run holds it for a use of its own between two rows.
TEST(ReadAhead, RowsAreReadUnderTheConnectionsLock) {
    std::mutex connection;
    std::atomic<bool> runUses{false}, readDuringUse{false};
    int n = 0;
    ReadAhead<Row> ahead(connection, [&](Row& r) {
        if (runUses.load()) readDuringUse.store(true);
        if (n == 5000) return false;
        r.number = n++;
        return true;
    });
    int taken = 0;
    while (ahead.next()) {
        std::lock_guard<std::mutex> use(connection);
        runUses.store(true);
        for (int spin = 0; spin < 200; ++spin) (void)runUses.load();
        runUses.store(false);
        ++taken;
    }
    EXPECT_EQ(taken, 5000);
    EXPECT_FALSE(readDuringUse.load());
}
