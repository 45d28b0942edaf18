// The global allocation functions of a bench program, replaced by ones that count and then use malloc.
#include "AllocationCount.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Starts from a constant initializer, so allocations made by other files' static constructors
// before main are counted too. Relaxed order is enough, as no other data is published through this
// number.
std::atomic<std::uint64_t> gAllocations{0};
bool gTracing = false;
// Stops recursion: if taking or writing a backtrace allocates, operator new comes back into Count,
// which then adds to the count but starts no second trace. It is per thread, so one thread's trace
// does not silence another's.
thread_local bool tInTrace = false;

void Count() {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (!gTracing || tInTrace) return;
    tInTrace = true;
    // The frames sit on the stack and the symbols go straight to the descriptor, so the trace
    // needs no heap buffer of its own. Calls deeper than 24 frames are cut off at the outer end.
    void* frames[24];
    const int depth = ::backtrace(frames, 24);
    ::write(STDERR_FILENO, "allocation\n", 11);
    ::backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    tInTrace = false;
}

void* Allocate(std::size_t size) {
    Count();
    // malloc(0) may return null, which the loop below would take for lack of memory, while
    // operator new must return a real pointer.
    if (size == 0) size = 1;
    for (;;) {
        if (void* p = std::malloc(size)) return p;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        // The handler may free some memory, so the loop tries again; it ends when malloc succeeds,
        // the handler throws, or no handler is left.
        handler();
    }
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Count();
    const std::size_t align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment: 20 bytes at alignment 16
    // become 35 / 16 * 16 = 32. A size of 0 rounds to 0 and is raised to one full unit.
    std::size_t rounded = (size + align - 1) / align * align;
    if (rounded == 0) rounded = align;
    for (;;) {
        if (void* p = std::aligned_alloc(align, rounded)) return p;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

}  // namespace

std::uint64_t bench::AllocationCount() {
    return gAllocations.load(std::memory_order_relaxed);
}

void bench::TraceAllocations(bool on) {
    // Read once, at the first call whether on or off; changing the variable later has no effect.
    static const bool wanted = std::getenv("TV_BENCH_ALLOCATION_STACKS") != nullptr;
    if (on && wanted && !gTracing) {
        void* warm[1];
        ::backtrace(warm, 1);  // loads the unwinder before the first traced allocation
    }
    gTracing = on && wanted;
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// Goes through the same loop and count as the throwing form, and turns bad_alloc, or whatever the
// new handler throws, into null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
// Memory from malloc and from aligned_alloc is released by the same free, so each form of delete
// can ignore its size and alignment.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
