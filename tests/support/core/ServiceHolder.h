#pragma once

// The service holder as the game's template builds it: the five services on one object that wakes
// with all of them on it (the sounds all silent), on an engine with a sound output (a silent one, which the engine
// owns, so that it outlasts every sound of the engine's scenes). `Balance` is the balance store's type: the game's own,
// or a core test's stand-in found by its access.
//
//     support::Services<GameBalanceDataManager> services = support::MakeServices<GameBalanceDataManager>(access);
//     services.FillAsTheTitleLeavesIt();

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/DataStreamManager.h"
#include "core/GameBalanceDataAccess.h"
#include "core/HealingPotionItemManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentOutput.h"
#include "engine/audio/SoundOutput.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SystemSet.h"

namespace support {

class EngineSilentOutput : public engine::EngineSystem {
public:
    engine::SilentOutput output;
};

// The engine's sound output: the one installed, else a silent one installed now.
inline engine::SoundOutput& SoundOutputOf(engine::Engine& engine) {
    if (engine::SoundOutput* installed = engine::SoundOutput::Of(engine)) return *installed;
    engine::SilentOutput& silent = engine.Systems().Add(std::make_unique<EngineSilentOutput>()).output;
    engine::SoundOutput::Install(engine, &silent);
    return silent;
}

template <class Balance>
struct Services {
    engine::GameObject* holder = nullptr;
    DataStreamManager* dataStream = nullptr;
    UserDataManager* userData = nullptr;
    Balance* balance = nullptr;
    AudioManager* audio = nullptr;
    HealingPotionItemManager* potions = nullptr;

    // The built-in balance tables and stage maps, a new player's progress and the English texts.
    void FillAsTheTitleLeavesIt() const {
        balance->MakeGameBalanceData();
        balance->MakeGameMapData();
        userData->MakeUserData();
        userData->LanguageCode = "En";
    }
};

// On the running engine. `access` must outlive the holder.
template <class Balance>
Services<Balance> MakeServices(const GameBalanceDataAccess& access, const std::string& name = "Managers") {
    SoundOutputOf(*engine::Engine::Instance());
    engine::GameObject* holder = engine::GameObject::Create(name);
    holder->SetActive(false);
    holder->AddComponent<Managers>(&access);
    Services<Balance> made;
    made.holder = holder;
    made.dataStream = holder->AddComponent<DataStreamManager>();
    made.userData = holder->AddComponent<UserDataManager>();
    made.balance = holder->AddComponent<Balance>();
    made.audio = holder->AddComponent<AudioManager>();
    made.potions = holder->AddComponent<HealingPotionItemManager>();
    holder->SetActive(true);
    // Every track and effect a moment of silence, as if read from the assets.
    const AudioManager::Clip silence = engine::AudioClip::FromSamples("silence", 8000, std::vector<int16_t>(800, 0));
    made.audio->SetBGMClipList(std::vector<AudioManager::Clip>(AudioManager::BGMSoundCount, silence));
    made.audio->SetFXClipList(std::vector<AudioManager::Clip>(AudioManager::FXSoundCount, silence));
    return made;
}

}  // namespace support
