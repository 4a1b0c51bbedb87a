#include "platform/core/MemoryUse.h"

#include <cstdlib>  // names the C library (__GLIBC__)
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tw {

void keepFreedMemory() {
#if defined(__GLIBC__)
    // Blocks up to this size come from the heap, not from mappings of their
    // own; a form picture's raster at 300 dots an inch is 34 MB.
    constexpr int HeapBlocksUpTo = 64 << 20;
    // Free memory the heap keeps at its end before it gives any back.
    constexpr int KeptFree = 128 << 20;
    mallopt(M_MMAP_THRESHOLD, HeapBlocksUpTo);
    mallopt(M_TRIM_THRESHOLD, KeptFree);
#endif
}

}  // namespace tw
