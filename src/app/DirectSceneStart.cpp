/*
 * Gets the game's data ready by running engine frames before a named scene starts. Prepare makes
 * the service holder, puts this component on a new object and calls Begin, which fills the balance
 * and map data and starts loading the save. Results arrive as data stream events in OnDataStream,
 * which moves the outcome from Working to Ready or Failed while Prepare's loop watches it. The
 * holder must come first, since Begin reaches its managers through Managers.
 */
#include "DirectSceneStart.h"

#include "balance/GameBalanceDataManager.h"
#include "core/DataStreamManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"

namespace {
// Compared with the mode each event carries; an event with any other mode leaves the outcome as it
// was.
const std::string LoadMode = "LoadUserData";
const std::string SaveMode = "SaveUserData";
}  // namespace

bool DirectSceneStart::MakeServices(std::string& error) {
    engine::Template services = engine::Template::Find(ServicesTemplate);
    // A template that is not found and one that cannot be instantiated give the same error.
    if (!services || services.Instantiate(engine::Vector3{}) == nullptr) {
        error = std::string("no service holder template \"") + ServicesTemplate + "\"";
        return false;
    }
    return true;
}

bool DirectSceneStart::Prepare(engine::Engine& host, double frameSeconds, std::string& error) {
    if (!MakeServices(error)) return false;
    engine::Handle<DirectSceneStart> start =
        engine::GameObject::Create("DirectSceneStart")->AddComponent<DirectSceneStart>();
    start->Begin();
    // The handle is tested each time because a frame may destroy the component; that ends the loop
    // and is reported as not ready.
    for (int frame = 0; frame < MaxFrames && start && start->_outcome == Outcome::Working; ++frame) {
        host.RunFrame(frameSeconds);
    }
    if (!start || start->_outcome == Outcome::Working) {
        error = "the game's data was not ready after " + std::to_string(MaxFrames) + " frames";
        return false;
    }
    if (start->_outcome == Outcome::Failed) {
        error = start->_error;
        return false;
    }
    return true;
}

void DirectSceneStart::Begin() {
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    DataStreamManager* dataStream = Managers::DataStream();
    balance->MakeGameBalanceData();
    balance->MakeGameMapData();
    // Subscribed before the routine starts, so that an event sent early in the load is not missed.
    dataStream->DataStreamManagerEvent.Subscribe(this, &DirectSceneStart::OnDataStream);
    StartRoutine("LoadUserData", dataStream->LoadUserData());
}

void DirectSceneStart::OnDataStream(const std::string& sendMode, int state) {
    DataStreamManager* dataStream = Managers::DataStream();
    UserDataManager* userData = Managers::UserData();
    // No save file is not a failure: starter data is made and saved, and the outcome stays
    // Working, still subscribed, until the save's own event arrives.
    if (sendMode == LoadMode && state == DataStreamManager::LoadNoFile) {
        userData->MakeUserData();
        userData->GameCorrectDoneSyncTime = userData->GetSyncServerTime();
        StartRoutine("SaveUserData", dataStream->SaveUserData(userData->GetUserDataStruct()));
        return;
    }
    if (sendMode == LoadMode) {
        _outcome = state == DataStreamManager::LoadDone ? Outcome::Ready : Outcome::Failed;
        // Filled in on success as well; Prepare reads it just for Failed.
        _error = "the save file cannot be used (" + std::to_string(state) + ")";
    } else if (sendMode == SaveMode) {
        _outcome = state == DataStreamManager::SaveDone ? Outcome::Ready : Outcome::Failed;
        _error = "the starter save could not be written (" + std::to_string(state) + ")";
    }
    // Once settled, it stops listening, so that loads and saves during play do not change the
    // outcome.
    if (_outcome != Outcome::Working)
        dataStream->DataStreamManagerEvent.Unsubscribe(this, &DirectSceneStart::OnDataStream);
}
