/*
 * Starts, resumes and ends coroutines held in a list that keeps their start order. Calls can
 * arrive from inside a running step or a frame's destructor, so ending a routine only empties its
 * entry's handle. Compact removes such entries, and only once _passDepth is back at zero, so
 * indexes stay good during a pass. Removed entries go to _spare, where Start takes them again.
 * Each owner's _routineCount rises in Start and falls in StopEntry.
 */
#include "engine/kernel/RoutineRunner.h"

#include <algorithm>
#include <utility>

#include "engine/kernel/Component.h"

namespace engine {

namespace {

constexpr std::size_t ReservedEntries = 64;
constexpr std::size_t ReservedNameLength = 64;

}  // namespace

RoutineRunner::RoutineRunner(const TimeState& clock) : _clock(&clock) {
    _entries.reserve(ReservedEntries);
    _spare.reserve(ReservedEntries);
    for (std::size_t i = 0; i < ReservedEntries; ++i) {
        _spare.push_back(std::make_unique<Entry>());
        _spare.back()->name.reserve(ReservedNameLength);
    }
}

RoutineRunner::~RoutineRunner() {
    StopEverything();
}

bool RoutineRunner::Start(Component& owner, std::string_view name, Routine routine) {
    // From here the runner owns the frame, and StopEntry is where it is destroyed.
    Routine::Handle handle = routine.Release();
    if (!handle) return false;
    // Set before the first resume, because that step may already begin a wait.
    handle.promise().clock = _clock;
    std::unique_ptr<Entry> made;
    if (_spare.empty()) {
        made = std::make_unique<Entry>();
    } else {
        made = std::move(_spare.back());
        _spare.pop_back();
    }
    made->owner = &owner;
    made->name.assign(name);
    made->handle = handle;
    made->running = false;
    made->stopped = false;
    _entries.push_back(std::move(made));
    // Stays valid if the step starts more routines and the vector grows, since each entry is its
    // own heap object.
    Entry* entry = _entries.back().get();
    ++owner._routineCount;
    ++_passDepth;  // keeps the entry in place while its first step runs
    Resume(*entry);
    --_passDepth;
    bool stillRunning = static_cast<bool>(entry->handle);
    Compact();
    return stillRunning;
}

void RoutineRunner::Resume(Entry& entry) {
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    // A finished coroutine rests at its final suspension with its frame still allocated, so it
    // needs StopEntry as much as one stopped during its step.
    if (entry.stopped || entry.handle.done()) StopEntry(entry);
}

// Ends a routine at once, or, while it runs, as soon as it reaches its next wait.
void RoutineRunner::StopEntry(Entry& entry) {
    entry.stopped = true;
    // Destroying a coroutine that is not suspended is undefined, so a running one is only marked
    // and Resume ends it. The handle test keeps an ended entry from lowering the count twice.
    if (entry.running || !entry.handle) return;
    // Emptied before the destroy, so a stop call from the frame's destructors cannot destroy it
    // again.
    Routine::Handle handle = std::exchange(entry.handle, {});
    --entry.owner->_routineCount;
    ++_passDepth;  // the frame's destructors may start or stop routines
    handle.destroy();
    --_passDepth;
}

void RoutineRunner::Stop(const Component& owner, std::string_view name) {
    if (owner._routineCount == 0) return;
    ++_passDepth;
    // Goes by index and rereads the size, because a destroyed frame may start routines and so
    // append entries.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        if (entry.owner == &owner && entry.name == name && !entry.stopped) StopEntry(entry);
    }
    --_passDepth;
    Compact();
}

void RoutineRunner::StopAll(const Component& owner) {
    if (owner._routineCount == 0) return;
    ++_passDepth;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        if (entry.owner == &owner && !entry.stopped) StopEntry(entry);
    }
    --_passDepth;
    Compact();
}

void RoutineRunner::StopEverything() {
    ++_passDepth;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        StopEntry(*_entries[i]);
    }
    --_passDepth;
    Compact();
}

bool RoutineRunner::IsRunning(const Component& owner, std::string_view name) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const auto& entry) {
        // A routine told to stop no longer counts, even while its last step is still running.
        return entry->owner == &owner && entry->name == name && entry->handle && !entry->stopped;
    });
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(),
                                                  [](const auto& entry) { return entry->handle && !entry->stopped; }));
}

void RoutineRunner::Compact() {
    if (_passDepth > 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i]->handle) {
            // With entries A, B, C and B ended, B goes to _spare, C moves to slot 1, and the
            // resize to 2 drops the emptied last slot.
            if (kept != i) _entries[kept] = std::move(_entries[i]);
            ++kept;
        } else {
            _spare.push_back(std::move(_entries[i]));
        }
    }
    _entries.resize(kept);
}

}  // namespace engine
