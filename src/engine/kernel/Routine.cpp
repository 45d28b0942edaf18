/*
 * Owns coroutine frames, which come from a pool, and decides when a suspended routine may go on.
 * Suspending stores the kind of wait, the frame number and a target time, which IsDue later
 * compares with the same clock.
 */
#include "engine/kernel/Routine.h"

#include "engine/kernel/RoutineFramePool.h"
#include "engine/kernel/Time.h"

namespace engine {
namespace {
// Game time is a sum of frame times; this absorbs its rounding so that a one-second wait at a
// fixed 1/60 s frame time lasts exactly 60 frames.
constexpr double TimeTolerance = 1e-6;
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return RoutineFramePool::Allocate(size);
}

void Routine::promise_type::operator delete(void* frame) noexcept {
    RoutineFramePool::Free(frame);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        // Emptying the other routine leaves one owner, so the frame is destroyed once.
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

void Routine::promise_type::Suspend(const Wait& wait) {
    waitKind = wait.Kind();
    waitFrame = clock->frameCount;
    switch (waitKind) {
        case WaitKind::NextFrame:
            waitTarget = 0.0;
            break;
        case WaitKind::ScaledSeconds:
            waitTarget = clock->gameTime + wait.Seconds();
            break;
        case WaitKind::RealSeconds:
            waitTarget = clock->realTime + wait.Seconds();
            break;
    }
}

bool Routine::promise_type::IsDue() const {
    // Even a wait of zero seconds lasts until a later frame.
    if (clock->frameCount <= waitFrame) return false;
    switch (waitKind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledSeconds:
            // A time scale of zero holds the routine back even when its target is reached. Waiting
            // 1 s from game time 2.0 is due at 2.9999995, within the tolerance of 3.0.
            return clock->frameTimeScale > 0.0f && clock->gameTime + TimeTolerance >= waitTarget;
        case WaitKind::RealSeconds:
            return clock->realTime + TimeTolerance >= waitTarget;
    }
    return false;
}

}  // namespace engine
