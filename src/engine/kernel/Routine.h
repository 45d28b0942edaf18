#pragma once

// Routines: C++20 coroutines owned by a component, started and stopped by name.
//
//     engine::Routine Door::Open(float seconds) {       // parameters are taken by value
//         PlayCreak();                                   // first step: runs inside StartRoutine
//         co_await engine::WaitSeconds(seconds);         // scaled seconds
//         SetOpen(true);
//         while (!_closed) co_await engine::NextFrame(); // once a frame
//     }
//     ...
//     StartRoutine("Open", Open(0.5f));
//     StopRoutine("Open");
//
// The rules the game relies on:
//  - The first step runs at once, inside StartRoutine, also when started from another routine.
//    Later steps run in the routine pass of the frame (after Update, before LateUpdate), in the order
//    the routines were started. A wait begun in a frame never ends in that same frame, so a routine
//    started during the routine pass is not resumed again in it.
//  - NextFrame() resumes in the next frame, also at time scale 0.
//  - WaitSeconds(s) ends at the first frame whose game time has reached the target; it never ends
//    in a frame run at time scale 0. WaitSeconds(0) lasts one frame.
//  - WaitRealSeconds(s) counts real time and ignores the time scale.
//  - StopRoutine(name) stops every routine of that name on that component. Switching the object (or
//    an ancestor) off stops all of its routines, and switching it on again does not resume them.
//    Disabling the component does not stop them. Destroying the component ends them.
//  - A routine stopped while it runs (for example one that switches its own object off) ends at its
//    next wait: the code up to that wait still runs.
// Make routines from member functions or free functions; a lambda with captures would leave its
// captures behind when the lambda object goes.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

struct TimeState;

enum class WaitKind { NextFrame, ScaledSeconds, RealSeconds };

// What a routine waits for; made by NextFrame(), WaitSeconds() and WaitRealSeconds().
class Wait {
public:
    Wait(WaitKind kind, double seconds) : _kind(kind), _seconds(seconds < 0.0 ? 0.0 : seconds) {}

    WaitKind Kind() const { return _kind; }
    double Seconds() const { return _seconds; }

    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        handle.promise().Suspend(*this);
    }
    void await_resume() const noexcept {}

private:
    WaitKind _kind;
    double _seconds;
};

inline Wait NextFrame() {
    return Wait(WaitKind::NextFrame, 0.0);
}
inline Wait WaitSeconds(float seconds) {
    return Wait(WaitKind::ScaledSeconds, seconds);
}
inline Wait WaitRealSeconds(float seconds) {
    return Wait(WaitKind::RealSeconds, seconds);
}

class Routine {
public:
    struct promise_type {
        // Frames come from the running engine's pool (engine/kernel/RoutineFramePool.h).
        static void* operator new(std::size_t size);
        static void operator delete(void* frame) noexcept;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
        // Only the engine's waits can be awaited inside a routine.
        Wait await_transform(Wait wait) noexcept { return wait; }

        void Suspend(const Wait& wait);
        // Whether the wait begun at the last suspension is over in the current frame.
        bool IsDue() const;

        const TimeState* clock = nullptr;  // the owner's engine's, given when the routine starts
        WaitKind waitKind = WaitKind::NextFrame;
        double waitTarget = 0.0;
        std::int64_t waitFrame = 0;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(_handle); }
    // Gives up the coroutine to its new owner (the routine runner).
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

}  // namespace engine
