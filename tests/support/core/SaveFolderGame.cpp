/*
 * Builds the platform services and the service holder over one folder, then plays the part of the
 * running game for its save routines. Load and Save hand a routine to Run, which turns engine
 * frames until the stream manager reports a result.
 */
#include "SaveFolderGame.h"

#include <string>
#include <utility>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "core/Managers.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/DiskFileStore.h"
#include "engine/platform/FileSettingsStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/SystemDevice.h"
#include "support/core/ServiceHolder.h"

namespace {

// Adds no behaviour; it is there to have routines started on it.
class Caller : public engine::Component {};

}  // namespace

// Member order matters: the settings and the device are built from the file store, and the balance
// access must outlive the holder on the engine.
struct SaveFolderGame::Parts {
    explicit Parts(const std::filesystem::path& folder)
        : files(folder), settings(files), device(files), host(std::make_unique<engine::Engine>()) {
        // Comes before the holder is made, so its components wake with the platform in place.
        engine::Platform::Install(&settings, &files, &clock, &device);
        support::Services<GameBalanceDataManager> services =
            support::MakeServices<GameBalanceDataManager>(balanceAccess);
        dataStream = services.dataStream;
        userData = services.userData;
        caller = engine::GameObject::Create("Title")->AddComponent<Caller>();
    }
    // The holder's last steps still find the services.
    ~Parts() {
        host.reset();
        engine::Platform::Install(nullptr, nullptr, nullptr, nullptr);
    }

    engine::DiskFileStore files;
    engine::FileSettingsStore settings;
    engine::SystemClock clock;
    engine::SystemDevice device;
    // The holder finds the balance store the way the game builds it.
    GameBalanceDataManagerAccess balanceAccess;
    std::unique_ptr<engine::Engine> host;
    DataStreamManager* dataStream = nullptr;
    UserDataManager* userData = nullptr;
    Caller* caller = nullptr;
};

SaveFolderGame::SaveFolderGame(const std::filesystem::path& folder) : _parts(std::make_unique<Parts>(folder)) {}

SaveFolderGame::~SaveFolderGame() = default;

UserDataManager& SaveFolderGame::UserData() {
    return *_parts->userData;
}

DataStreamManager& SaveFolderGame::DataStream() {
    return *_parts->dataStream;
}

engine::SettingsStore& SaveFolderGame::Settings() {
    return _parts->settings;
}

// The handler writes to a local variable, so it is taken off the event before returning. Negative
// means no result yet; after 8 frames without one, -1 goes back to the caller.
int SaveFolderGame::Run(engine::Routine routine) {
    int result = -1;
    _parts->dataStream->DataStreamManagerEvent.Subscribe([&result](const std::string&, int state) { result = state; });
    _parts->caller->StartRoutine("Storage", std::move(routine));
    for (int frame = 0; frame < 8 && result < 0; ++frame) _parts->host->RunFrame(1.0 / 60.0);
    _parts->dataStream->DataStreamManagerEvent.Subscribe(nullptr);
    return result;
}

int SaveFolderGame::Load() {
    return Run(_parts->dataStream->LoadUserData());
}

int SaveFolderGame::Save() {
    return Run(_parts->dataStream->SaveUserData(_parts->userData->GetUserDataStruct()));
}

bool SaveFolderGame::SavePause() {
    // Writes directly, without a routine or any frames.
    return _parts->dataStream->SavePauseUserData(_parts->userData->GetPauseUserDataStruct());
}
