#include "core/Managers.h"

#include <optional>
#include <utility>

#include "core/AudioManager.h"
#include "core/DataStreamManager.h"
#include "core/HealingPotionItemManager.h"
#include "core/UserDataManager.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"

engine::Handle<UserDataManager> Managers::userDataManager;
engine::Handle<GameBalanceDataManager> Managers::gameBalanceDataManager;
engine::Handle<AudioManager> Managers::audioManager;
engine::Handle<DataStreamManager> Managers::_dataStreamManager;
engine::Handle<HealingPotionItemManager> Managers::_healingPotionItemManager;
Managers::GameBalanceDataLookup Managers::_gameBalanceDataLookup;

void Managers::SetGameBalanceDataLookup(GameBalanceDataLookup lookup) {
    _gameBalanceDataLookup = std::move(lookup);
}

void Managers::Awake() {
    engine::Time::SetTargetFrameRate(60);

    engine::GameObject& holder = GetGameObject();
    _dataStreamManager = holder.GetComponent<DataStreamManager>();
    userDataManager = holder.GetComponent<UserDataManager>();
    gameBalanceDataManager = _gameBalanceDataLookup ? _gameBalanceDataLookup(holder) : nullptr;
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
