#pragma once

#include <array>
#include <cstddef>

namespace engine {

// The memory of routine frames, kept by an engine and reused, so that starting a routine in play
// costs no heap allocation once each frame size has been seen. A coroutine's frame is allocated
// before it knows its owner, so the frame comes from the running engine's pool
// (Engine::Instance()), or from the heap when no engine is alive. Each block remembers its pool;
// a pool whose engine has gone lives on until its last block comes back. A pool carves its first
// blocks from one region taken when it opens, so a fresh engine's first routines allocate nothing.
class RoutineFramePool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* frame) noexcept;

    // Made by an engine and closed when it goes: the spare blocks are freed then.
    static RoutineFramePool* Open();
    void Close() noexcept;

    RoutineFramePool(const RoutineFramePool&) = delete;
    RoutineFramePool& operator=(const RoutineFramePool&) = delete;

private:
    static constexpr std::size_t Granule = 64;
    static constexpr std::size_t Classes = 32;  // frames up to 2 KB are pooled

    struct Spare {
        Spare* next;
    };

    RoutineFramePool() = default;
    ~RoutineFramePool();
    void* Take(std::size_t sizeClass);
    void Give(void* block, std::size_t sizeClass) noexcept;
    bool InRegion(const void* block) const noexcept;

    static constexpr std::size_t RegionBytes = 256 * 1024;

    std::array<Spare*, Classes> _spare{};
    char* _region = nullptr;
    std::size_t _regionUsed = 0;
    std::size_t _lent = 0;
    bool _closed = false;
};

}  // namespace engine
