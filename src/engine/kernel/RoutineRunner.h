#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Routine.h"

namespace engine {

class Component;
struct TimeState;

// Keeps the running routines of every component, in the order they were started, and resumes
// those whose wait is over once per frame. The rules are in engine/Routine.h; components reach
// this through Component::StartRoutine and friends.
class RoutineRunner {
public:
    // Waits are measured on `clock`, the engine's, which outlives the runner.
    explicit RoutineRunner(const TimeState& clock);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the first step at once; true while the routine is still running afterwards.
    bool Start(Component& owner, std::string_view name, Routine routine);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    void StopEverything();
    bool IsRunning(const Component& owner, std::string_view name) const;
    std::size_t RunningCount() const;

    // The routine pass of a frame. `skip` tells which owners are going away and must not resume.
    template <typename Skip>
    void RunPass(Skip&& skip);

private:
    struct Entry {
        Component* owner = nullptr;
        std::string name;
        Routine::Handle handle;
        bool running = false;
        bool stopped = false;
    };

    void Resume(Entry& entry);
    void StopEntry(Entry& entry);
    void Compact();

    const TimeState* _clock;
    std::vector<std::unique_ptr<Entry>> _entries;
    // Ended entries, with room for their names, kept so that starting a routine in play allocates
    // nothing; a fresh runner starts with enough of them for a busy stage.
    std::vector<std::unique_ptr<Entry>> _spare;
    int _passDepth = 0;
};

template <typename Skip>
void RoutineRunner::RunPass(Skip&& skip) {
    ++_passDepth;
    // Routines started during the pass sit behind `count`, and their waits began this frame anyway.
    std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* entry = _entries[i].get();
        if (!entry->handle || entry->stopped || entry->running) continue;
        if (skip(*entry->owner)) continue;
        if (!entry->handle.promise().IsDue()) continue;
        Resume(*entry);
    }
    --_passDepth;
    Compact();
}

}  // namespace engine
