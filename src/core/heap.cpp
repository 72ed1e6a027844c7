/*
 * Raises malloc's trim and mmap thresholds to 64 MB each.
 */
#include "core/heap.h"

#include <malloc.h>

namespace plinth {

void keepFreedHeap() {
    constexpr int keep = 64 << 20;
    mallopt(M_TRIM_THRESHOLD, keep);
    mallopt(M_MMAP_THRESHOLD, keep);
}

} // namespace plinth
