/*
 * Runs the queued saves in order as routines of the owner. Enqueue starts one at once when none is
 * running; StartNext moves the request's callback into _current and subscribes to the storage
 * service, and OnDataStream takes the result, calls the callback and starts the next. _running
 * guards this cycle, so a save whose result never came would hold up those behind it.
 */
#include "MapSelectSaveQueue.h"

#include <utility>

#include "core/DataStreamManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/EventTrace.h"

namespace {
const std::string SaveMode = "SaveUserData";
}

MapSelectSaveQueue::~MapSelectSaveQueue() {
    // The storage service outlives the scene; it must not keep calling a queue that has gone.
    if (DataStreamManager* dataStream = Managers::DataStream(); dataStream != nullptr && _subscribed)
        dataStream->DataStreamManagerEvent.Unsubscribe(_subscription);
}

bool MapSelectSaveQueue::Enqueue(Play play, Done done) {
    if (_closed) return false;
    _waiting.push_back({play, std::move(done)});
    if (!_running) StartNext();
    return true;
}

void MapSelectSaveQueue::StartNext() {
    UserDataManager* userData = Managers::UserData();
    DataStreamManager* dataStream = Managers::DataStream();
    if (_waiting.empty()) return;
    Request next = std::move(_waiting.front());
    _waiting.pop_front();
    _current = std::move(next.done);
    _running = true;
    _subscription = dataStream->DataStreamManagerEvent.Subscribe(
        [this](const std::string& mode, int state) { OnDataStream(mode, state); });
    _subscribed = true;
    // Stamped when the save starts, so that it records the data as it is then.
    userData->IsGameCorrectDone = next.play == Play::Closes;
    userData->GameCorrectDoneSyncTime = userData->GetSyncServerTime();
    _owner.StartRoutine(SaveMode, dataStream->SaveUserData(userData->GetUserDataStruct()));
}

void MapSelectSaveQueue::OnDataStream(const std::string& mode, int state) {
    if (mode != SaveMode || !_running) return;
    // Cleared before the callback, which may itself call Enqueue and so start the next save; the
    // second test of _running then keeps another from starting beside it. Moving the callback out
    // first leaves _current free for that new save.
    _running = false;
    if (engine::Engine* host = _owner.GetEngine()) engine::EventTrace::Note(*host, "mapsave", state);
    Done done = std::move(_current);
    _current = nullptr;
    if (done) done(state);
    if (!_running) StartNext();
}
