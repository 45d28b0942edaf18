/*
 * Hands out memory for coroutine frames in size classes of 64-byte steps and takes it back for
 * reuse. Allocate writes a header in front of each frame with its pool and class, so Free needs
 * only the frame pointer. A pooled block comes from its class's spare list, else from the region,
 * else from the heap. The count of lent blocks decides when a closed pool deletes itself: in Close
 * if none is out, otherwise in the Give that brings back the last one.
 */
#include "engine/kernel/RoutineFramePool.h"

#include <cstdint>
#include <new>

#include "engine/kernel/Engine.h"

#if defined(__SANITIZE_ADDRESS__)
#define TV_POISON_SPARE_FRAMES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TV_POISON_SPARE_FRAMES 1
#endif
#endif
#ifdef TV_POISON_SPARE_FRAMES
#include <sanitizer/asan_interface.h>
#endif

namespace engine {
namespace {

// Sits in front of each frame; keeps the frame aligned as operator new would.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) BlockHeader {
    RoutineFramePool* pool;
    std::size_t sizeClass;
};

constexpr std::size_t HeaderSize = sizeof(BlockHeader);

// A spare block stays readable only by the pool, so that a frame used after its end is still
// caught by the address sanitizer.
void Poison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef TV_POISON_SPARE_FRAMES
    // The first pointer's worth of bytes stays readable because a spare block keeps its list link
    // there.
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(void*), bytes - sizeof(void*));
#endif
}

void Unpoison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef TV_POISON_SPARE_FRAMES
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#endif
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    const std::size_t total = size + HeaderSize;
    // Rounds up to whole granules, counted from class 0. With a 16-byte header, a 100-byte frame
    // makes 116 bytes, so (116 + 63) / 64 - 1 = 1, a 128-byte block. The header counts towards the
    // 2048-byte limit of the last class.
    const std::size_t sizeClass = (total + Granule - 1) / Granule - 1;
    Engine* engine = Engine::Instance();
    // A null pool marks a plain heap block, and Free goes by that mark even if an engine exists by
    // then.
    RoutineFramePool* pool = engine != nullptr && sizeClass < Classes ? &engine->RoutineFrames() : nullptr;
    void* block = pool != nullptr ? pool->Take(sizeClass) : ::operator new(total);
    auto* header = static_cast<BlockHeader*>(block);
    header->pool = pool;
    header->sizeClass = sizeClass;
    return static_cast<char*>(block) + HeaderSize;
}

void RoutineFramePool::Free(void* frame) noexcept {
    if (frame == nullptr) return;
    void* block = static_cast<char*>(frame) - HeaderSize;
    auto* header = static_cast<BlockHeader*>(block);
    if (header->pool == nullptr) {
        ::operator delete(block);
        return;
    }
    header->pool->Give(block, header->sizeClass);
}

RoutineFramePool* RoutineFramePool::Open() {
    auto* pool = new RoutineFramePool();
    pool->_region = static_cast<char*>(::operator new(RegionBytes));
    Poison(pool->_region, RegionBytes);
    return pool;
}

void RoutineFramePool::Close() noexcept {
    _closed = true;
    if (_lent == 0) delete this;
}

RoutineFramePool::~RoutineFramePool() {
    for (std::size_t sizeClass = 0; sizeClass < Classes; ++sizeClass) {
        while (Spare* spare = _spare[sizeClass]) {
            Unpoison(spare, (sizeClass + 1) * Granule);
            _spare[sizeClass] = spare->next;
            // Spare lists mix region and heap blocks; only heap blocks may be deleted singly, as
            // the region goes in one piece below.
            if (!InRegion(spare)) ::operator delete(spare);
        }
    }
    if (_region != nullptr) {
        Unpoison(_region, RegionBytes);
        ::operator delete(_region);
    }
}

bool RoutineFramePool::InRegion(const void* block) const noexcept {
    // Compared as integers, since ordering pointers into unrelated allocations has no specified
    // result.
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    const auto start = reinterpret_cast<std::uintptr_t>(_region);
    return _region != nullptr && at >= start && at < start + RegionBytes;
}

void* RoutineFramePool::Take(std::size_t sizeClass) {
    ++_lent;
    const std::size_t bytes = (sizeClass + 1) * Granule;
    if (Spare* spare = _spare[sizeClass]) {
        _spare[sizeClass] = spare->next;
        Unpoison(spare, bytes);
        return spare;
    }
    if (_region != nullptr && RegionBytes - _regionUsed >= bytes) {
        void* block = _region + _regionUsed;
        // Grows in multiples of 64, which keeps each carved block as aligned as the region's
        // start.
        _regionUsed += bytes;
        Unpoison(block, bytes);
        return block;
    }
    try {
        return ::operator new(bytes);
    } catch (...) {
        // Undoes the count for a block that was never handed out; otherwise a closed pool would
        // wait for it forever.
        --_lent;
        throw;
    }
}

void RoutineFramePool::Give(void* block, std::size_t sizeClass) noexcept {
    --_lent;
    if (_closed) {
        if (!InRegion(block)) ::operator delete(block);
        // No member may be touched after this.
        if (_lent == 0) delete this;
        return;
    }
    auto* spare = static_cast<Spare*>(block);
    // The link overwrites the start of the block's header, so the size class had to be passed in
    // by value.
    spare->next = _spare[sizeClass];
    _spare[sizeClass] = spare;
    Poison(block, (sizeClass + 1) * Granule);
}

}  // namespace engine
