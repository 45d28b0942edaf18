/*
 * Publishes the services found on one object as slots of its engine and answers the static lookups
 * from them. Awake fills the slots, stops the process if one is empty, then connects the audio
 * volumes to the user data. The lookups all pass through RunningSlots, so without a running engine
 * they return null instead of failing. The slots hold handles rather than raw pointers, and
 * callers must still test the result.
 */
#include "core/Managers.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "core/AudioManager.h"
#include "core/DataStreamManager.h"
#include "core/GameBalanceDataAccess.h"
#include "core/HealingPotionItemManager.h"
#include "core/UserDataManager.h"
#include "engine/audio/SoundOutput.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/platform/Log.h"

// Every lookup depends on this null answer: ClassState can only be asked of an engine that exists.
Managers::Slots* Managers::RunningSlots() {
    engine::Engine* running = engine::Engine::Instance();
    return running != nullptr ? &running->ClassState<Slots>() : nullptr;
}

UserDataManager* Managers::UserData() {
    Slots* slots = RunningSlots();
    return slots != nullptr ? slots->userDataManager.Get() : nullptr;
}

GameBalanceDataManager* Managers::GameBalanceData() {
    Slots* slots = RunningSlots();
    return slots != nullptr ? slots->gameBalanceDataManager.Get() : nullptr;
}

AudioManager* Managers::Audio() {
    Slots* slots = RunningSlots();
    return slots != nullptr ? slots->audioManager.Get() : nullptr;
}

DataStreamManager* Managers::DataStream() {
    Slots* slots = RunningSlots();
    return slots != nullptr ? slots->dataStreamManager.Get() : nullptr;
}

HealingPotionItemManager* Managers::HealingPotionItemModule() {
    Slots* slots = RunningSlots();
    return slots != nullptr ? slots->healingPotionItemManager.Get() : nullptr;
}

// Reads the pointer out of the live holder instead of keeping a copy in the slots, so the answer
// ends with the holder.
const GameBalanceDataAccess* Managers::GameBalanceDataLink() {
    Slots* slots = RunningSlots();
    Managers* holder = slots != nullptr ? slots->holder.Get() : nullptr;
    return holder != nullptr ? holder->_balanceAccess : nullptr;
}

// Gathers every absent name before stopping, so one run shows the whole fault. With the user data
// and audio absent, the text reads "UserDataManager, AudioManager".
void Managers::StopWithoutEveryService(const Slots& slots) const {
    std::string lacking;
    auto need = [&lacking](bool present, const char* what) {
        if (present) return;
        // The separator is chosen before the name is added, so the first name gets none.
        lacking += lacking.empty() ? "" : ", ";
        lacking += what;
    };
    need(static_cast<bool>(slots.dataStreamManager), "DataStreamManager");
    need(static_cast<bool>(slots.userDataManager), "UserDataManager");
    need(static_cast<bool>(slots.gameBalanceDataManager), "GameBalanceDataManager");
    need(static_cast<bool>(slots.audioManager), "AudioManager");
    need(static_cast<bool>(slots.healingPotionItemManager), "HealingPotionItemManager");
    // The sound output belongs to the engine and has no slot, so it is looked up there.
    need(engine::SoundOutput::Of(*GetEngine()) != nullptr, "a sound output on its engine");
    if (lacking.empty()) return;
    engine::Log::Error("The service holder \"" + GetGameObject().Name() + "\" lacks " + lacking +
                       "; the game cannot start");
    std::abort();
}

// The access pointer is tested first because FindOn is called through it further down.
void Managers::Awake() {
    if (_balanceAccess == nullptr) {
        engine::Log::Error("The service holder was built without the balance layer's access");
        std::abort();
    }
    engine::Time::SetTargetFrameRate(60);

    engine::GameObject& holder = GetGameObject();
    Slots& slots = GetEngine()->ClassState<Slots>();
    slots.holder = this;
    slots.dataStreamManager = holder.GetComponent<DataStreamManager>();
    slots.userDataManager = holder.GetComponent<UserDataManager>();
    // This layer only forward-declares the balance manager, so the access object has to find it.
    slots.gameBalanceDataManager = _balanceAccess->FindOn(holder);
    slots.audioManager = holder.GetComponent<AudioManager>();
    slots.healingPotionItemManager = holder.GetComponent<HealingPotionItemManager>();
    // Runs after the last slot is filled; any earlier, it would report a service that is merely
    // not recorded yet.
    StopWithoutEveryService(slots);

    // The readers capture nothing and ask UserData() on each call, so they keep no pointer that
    // could outlive the user data. Without it they return an empty optional, which is distinct
    // from a volume of 0.
    if (AudioManager* audio = slots.audioManager.Get()) {
        // The players follow the volumes the player set, as long as the user data is there.
        audio->SetVolumeReaders(
            [] { UserDataManager* userData = UserData(); return userData ? std::optional<float>(userData->BGMSoundVolume) : std::nullopt; },
            [] { UserDataManager* userData = UserData(); return userData ? std::optional<float>(userData->FXSoundVolume) : std::nullopt; });
    }

    engine::SceneManager::MarkSurviveSceneLoads(&holder);
}
