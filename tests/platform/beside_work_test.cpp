// Work started beside the program's start runs once, and whoever waits for
// it finds it ended.
#include "platform/core/BesideWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {
std::atomic<int> runs{0};
std::atomic<bool> ended{false};
void slowWork() {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ++runs;
    ended = true;
}
}  // namespace

TEST(BesideWork, RunsOnceAndIsEndedForWhoeverWaits) {
    tw::BesideWork never;
    never.wait();  // never started: returns at once

    // Made once and never freed, as the program's works are: the
    // application's end waits for it too.
    tw::BesideWork& work = *new tw::BesideWork;
    work.start(slowWork);
    work.start(slowWork);  // started already: not again
    work.wait();
    EXPECT_TRUE(ended.load());
    work.wait();
    EXPECT_EQ(runs.load(), 1);
}
