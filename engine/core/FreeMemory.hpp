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

}  // namespace engine
