#include "platform/app/heap_policy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace fl {
namespace {

// Blocks this large or larger are mapped on their own and unmapped when freed. A fixed figure:
// glibc otherwise raises it each time such a block is freed, after which blocks of up to 32 MiB
// come from the heap, whose pages stay resident after the blocks are gone.
[[maybe_unused]] constexpr int kOwnMappingFrom = 128 * 1024;
// One heap for every thread: the threads that make sounds and fill pixels would otherwise each keep
// an arena of their own, whose freed memory no other thread reuses.
[[maybe_unused]] constexpr int kArenas = 1;

}  // namespace

void SetHeapPolicy() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
  mallopt(M_ARENA_MAX, kArenas);
#endif
}

}  // namespace fl
