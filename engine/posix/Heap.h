#pragma once

// Building a screen goes through many picture-sized buffers. Fresh pages for each are slow, and
// keeping them all is wasteful: so the heap reuses them, and is tidied from time to time.

#include <malloc.h>

namespace engine::posix {

/// To be called once, before the first screen is built.
inline void reuseFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    ::mallopt(M_MMAP_THRESHOLD, 6 * kMegabyte);
    ::mallopt(M_TRIM_THRESHOLD, 8 * kMegabyte);
    ::mallopt(M_TOP_PAD, kMegabyte);
    // Pictures are decoded on threads of their own. Each would keep a heap of its own, and free
    // memory in every one of them.
    ::mallopt(M_ARENA_MAX, 1);
}

/// To be called after each frame: now and then hands what is free back to the system.
inline void tidyAfterFrame(long frameNumber) {
    constexpr long kFramesBetweenTidying = 30;
    if (frameNumber % kFramesBetweenTidying == 0) ::malloc_trim(0);
}

}  // namespace engine::posix
