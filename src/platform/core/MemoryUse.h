#pragma once
// How the process's allocator hands memory back to the system. By default it
// gives back a large block as soon as it is freed (a block of 128 KB and
// more is a mapping of its own; the size rises to that of the largest such
// block freed, up to 32 MB) and the free end of its heap once that is twice
// as large; the next block of that size is taken fresh, and every fresh page
// costs the system a fault and a page of zeros. A print job frees and takes
// such blocks for every sheet (the sheet's compressed contents, the buffers
// they pass through), so much of its time went to fresh pages.
//
// keepFreedMemory() has the allocator keep what the program freed for the
// blocks it takes next: blocks up to 64 MB come from the heap, and the heap
// keeps up to 128 MB of free memory before it gives any back. The process's
// peak is what it was; it stays nearer that peak between jobs. Called at
// start-up, before the program takes any large block.
namespace tw {

void keepFreedMemory();

}  // namespace tw
