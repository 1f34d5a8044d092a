#pragma once
// Heap allocations made by this benchmark program: the global operator new is replaced in the
// benchmark binary only (AllocationCounter.cpp), never in the game.

#include <cstdint>

namespace bowhold::bench {

uint64_t AllocationCount();
void TraceAllocations(bool on);

}  // namespace bowhold::bench
