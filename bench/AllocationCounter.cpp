/*
 * Replaces the program's global operator new and delete so that allocations made through new raise
 * one atomic counter; direct malloc calls are not counted. The throwing forms go through Allocate
 * or AllocateAligned, which can also print a stack, while the nothrow forms only count. The total
 * never goes down, so a caller measures a stretch of code by subtracting two AllocationCount
 * readings.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <execinfo.h>
#include <unistd.h>

// The replacements are a malloc/free pair, which g++ cannot see once it inlines them into a
// new-expression.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Relaxed order is enough, because the counter guards no other data.
std::atomic<uint64_t> allocations{0};

// BOWHOLD_TRACE_ALLOCATIONS=1 prints the stack of every allocation made while tracing is on, to
// find what still allocates in a steady frame.
bool tracing = false;
void Trace() {
    // Read once, on the first allocation that gets here, so setting the variable later has no
    // effect.
    static const bool wanted = std::getenv("BOWHOLD_TRACE_ALLOCATIONS") != nullptr;
    if (!tracing || !wanted) return;
    tracing = false;  // backtrace itself may allocate
    void* frames[24];
    const int n = backtrace(frames, 24);
    // Writes straight to standard error; backtrace_symbols would allocate its result with malloc.
    backtrace_symbols_fd(frames, n, 2);
    write(2, "--\n", 3);
    tracing = true;
}

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    // malloc(0) may return null, which would look like a failure, so an empty request asks for one
    // byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto a = static_cast<std::size_t>(align);
    // Rounds the size up to a multiple of the alignment, as aligned_alloc expects: 20 bytes at
    // alignment 16 become 32.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace bowhold::bench {
uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
void TraceAllocations(bool on) { tracing = on; }
}  // namespace bowhold::bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
// Reports failure by returning null, so it cannot share Allocate, which throws.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
// free releases memory from both malloc and aligned_alloc, so every form of delete can ignore its
// size and alignment arguments.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
