#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

// Hands the heap's free pages back to the system. glibc keeps the memory a
// worker thread freed in that thread's own arena until asked; other C
// libraries give it back by themselves.
inline void returnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Large blocks (rasters, pictures of a screen) each in pages of their own,
// handed back to the system as soon as they are freed. Left to itself glibc
// raises that threshold past the size of any block freed, so that the
// rasters a window draws and drops page after page come from the heap and
// leave it full of holes that stay resident.
inline void giveBackLargeBlocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace engine
