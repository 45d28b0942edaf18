#pragma once

// The world map's saves, one at a time. The storage service reports every result to a single
// listener, so two saves started together would each hear the other's result; here a save waits
// for the one before it, and its result reaches only the step that asked for it.
//
//     _saves.Enqueue(MapSelectSaveQueue::OpensPlay, [this](int state) { OnStageStartSaved(state); });
//     _saves.Close();   // the scene is being left: nothing more is saved from it

#include <deque>
#include <functional>
#include <string>

#include "engine/kernel/Event.h"

namespace engine {
class Component;
}

class MapSelectSaveQueue {
public:
    // What a save records about the play: closed (a save outside a play) or opened (a stage starts).
    enum class Play { Closes, Opens };
    static constexpr Play ClosesPlay = Play::Closes;
    static constexpr Play OpensPlay = Play::Opens;

    using Done = std::function<void(int state)>;

    // The saves run as routines of `owner`, which must outlive the queue's work (a scene's component).
    explicit MapSelectSaveQueue(engine::Component& owner) : _owner(owner) {}
    ~MapSelectSaveQueue();
    MapSelectSaveQueue(const MapSelectSaveQueue&) = delete;
    MapSelectSaveQueue& operator=(const MapSelectSaveQueue&) = delete;

    // Queues a save; `done` hears its "SaveUserData" result. False, queueing nothing, when the
    // queue is closed or the user-data or storage service is missing.
    bool Enqueue(Play play, Done done);
    // Refuses every later save; those already queued still run.
    void Close() { _closed = true; }
    bool IsClosed() const { return _closed; }
    bool IsBusy() const { return _running || !_waiting.empty(); }

private:
    struct Request {
        Play play;
        Done done;
    };
    void StartNext();
    void OnDataStream(const std::string& mode, int state);

    engine::Component& _owner;
    std::deque<Request> _waiting;
    Done _current;
    bool _running = false;
    bool _closed = false;
    engine::Event<const std::string&, int>::Subscription _subscription;
    bool _subscribed = false;
};
