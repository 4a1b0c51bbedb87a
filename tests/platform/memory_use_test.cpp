// The allocator keeps what the program frees for what it takes next.
#include "platform/core/MemoryUse.h"

#include <gtest/gtest.h>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)
TEST(MemoryUse, ALargeBlockFreedStaysInTheHeapForTheNext) {
    tw::keepFreedMemory();
    // A block of the size a sheet's buffers take, which the allocator would
    // otherwise map on its own and hand back as it is freed.
    constexpr std::size_t Size = 8 << 20;
    const struct mallinfo2 before = mallinfo2();
    char* block = static_cast<char*>(std::malloc(Size));
    ASSERT_NE(block, nullptr);
    block[0] = block[Size - 1] = 1;
    asm volatile("" : : "r"(block) : "memory");  // the block is taken, not optimised away
    EXPECT_EQ(mallinfo2().hblkhd, before.hblkhd) << "the block is a mapping of its own";
    std::free(block);
    // Threads of the test program (the fonts and printing loaded beside) may
    // take a few small blocks from the heap meanwhile: a slack far below the
    // block's size leaves the check whole.
    constexpr std::size_t Slack = 256 << 10;
    EXPECT_GE(mallinfo2().fordblks + Slack, before.fordblks + Size) << "the freed block went back to the system";
}
#endif

}  // namespace
