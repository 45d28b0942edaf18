#include "core/Managers.h"

#include <cstdlib>
#include <optional>

#include "core/AudioManager.h"
#include "core/DataStreamManager.h"
#include "core/GameBalanceDataAccess.h"
#include "core/HealingPotionItemManager.h"
#include "core/UserDataManager.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/platform/Log.h"

engine::Handle<UserDataManager> Managers::userDataManager;
engine::Handle<GameBalanceDataManager> Managers::gameBalanceDataManager;
engine::Handle<AudioManager> Managers::audioManager;
engine::Handle<DataStreamManager> Managers::_dataStreamManager;
engine::Handle<HealingPotionItemManager> Managers::_healingPotionItemManager;
engine::Handle<Managers> Managers::_holder;

const GameBalanceDataAccess* Managers::GameBalanceDataLink() {
    Managers* holder = _holder.Get();
    return holder != nullptr ? holder->_balanceAccess : nullptr;
}

void Managers::Awake() {
    if (_balanceAccess == nullptr) {
        engine::Log::Error("The service holder was built without the balance layer's access");
        std::abort();
    }
    engine::Time::SetTargetFrameRate(60);

    engine::GameObject& holder = GetGameObject();
    _holder = this;
    _dataStreamManager = holder.GetComponent<DataStreamManager>();
    userDataManager = holder.GetComponent<UserDataManager>();
    gameBalanceDataManager = _balanceAccess->FindOn(holder);
    audioManager = holder.GetComponent<AudioManager>();
    _healingPotionItemManager = holder.GetComponent<HealingPotionItemManager>();

    if (AudioManager* audio = audioManager.Get()) {
        // The players follow the volumes the player set, as long as the user data is there.
        audio->SetVolumeReaders(
            [] { UserDataManager* userData = UserData(); return userData ? std::optional<float>(userData->BGMSoundVolume) : std::nullopt; },
            [] { UserDataManager* userData = UserData(); return userData ? std::optional<float>(userData->FXSoundVolume) : std::nullopt; });
    }

    engine::SceneManager::MarkSurviveSceneLoads(&holder);
}
