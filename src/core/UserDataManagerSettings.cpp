// The three device settings (language and the two volumes), kept in the settings store.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/Constant.h"
#include "core/UserDataManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SettingsStore.h"

namespace {

// These keys are the names under which settings are already stored; another spelling would make
// the stored values look absent and bring the defaults back.
constexpr std::string_view LanguageKey = "LangueCode";
constexpr std::string_view MusicVolumeKey = "BGMVOLUME";
constexpr std::string_view EffectsVolumeKey = "FXVOLUME";
constexpr std::string_view DefaultVolumeStep = "2";

// Volumes of the steps "0" to "3"; the same constants are compared when a step is read back.
constexpr std::array<float, 4> StepVolumes = {0.0f, 0.4f, 0.7f, 1.0f};

}  // namespace

void UserDataManager::InitializeSetLangueCode() {
    std::string stored = engine::Platform::Settings().GetString(LanguageKey);
    // A code the texts do not know would blank every text, so it is chosen again.
    if (!stored.empty() && IsKnownLanguageCode(stored)) {
        // A known code is taken as it is, with no write to the store.
        LanguageCode = stored;
        return;
    }
    // Saving the device's language also stores it, so later starts keep it even if the device
    // language changes.
    SaveLangueCode(LanguageOfDevice());
}

void UserDataManager::InitializeSetBGMSoundVolume() {
    std::string step = engine::Platform::Settings().GetString(MusicVolumeKey);
    // An empty step counts as not set yet, so the default is both stored and applied: step "2",
    // volume 0.7.
    if (step.empty()) {
        SaveBGMSoundVolume(DefaultVolumeStep);
        return;
    }
    BGMSoundVolume = VolumeOfStep(step);
}

void UserDataManager::InitializeSetFXSoundVolume() {
    std::string step = engine::Platform::Settings().GetString(EffectsVolumeKey);
    if (step.empty()) {
        SaveFXSoundVolume(DefaultVolumeStep);
        return;
    }
    FXSoundVolume = VolumeOfStep(step);
}

// The setting takes effect in memory even when the store refuses it; the failure is only logged
// and the choice may be gone at the next start. The code is not checked here but when it is read
// back.
void UserDataManager::SaveLangueCode(std::string_view langueCode) {
    WriteSetting(LanguageKey, langueCode);
    LanguageCode = std::string(langueCode);
}

// The store receives the step and the member the volume: "1" is stored as "1" and played at 0.4.
void UserDataManager::SaveBGMSoundVolume(std::string_view bgmSoundVolume) {
    WriteSetting(MusicVolumeKey, bgmSoundVolume);
    BGMSoundVolume = VolumeOfStep(bgmSoundVolume);
}

void UserDataManager::SaveFXSoundVolume(std::string_view fxSoundVolume) {
    WriteSetting(EffectsVolumeKey, fxSoundVolume);
    FXSoundVolume = VolumeOfStep(fxSoundVolume);
}

std::optional<std::string> UserDataManager::GetBGMSoundVolumeType() const {
    return StepOfVolume(BGMSoundVolume);
}

std::optional<std::string> UserDataManager::GetFXSoundVolumeType() const {
    return StepOfVolume(FXSoundVolume);
}

void UserDataManager::WriteSetting(std::string_view key, std::string_view value) {
    engine::SettingsStore& settings = engine::Platform::Settings();
    if (!settings.SetString(key, value)) {
        engine::Log::Error("Could not store the setting " + std::string(key) + ": " + settings.LastFailure());
    }
}

// Any text other than "0", "1" or "2" means full volume, not only "3".
float UserDataManager::VolumeOfStep(std::string_view step) {
    if (step == "0") return StepVolumes[0];
    if (step == "1") return StepVolumes[1];
    if (step == "2") return StepVolumes[2];
    return StepVolumes[3];
}

// The reverse of VolumeOfStep: 0.7 gives "2". A volume that is not exactly one of the four, such
// as 0.5, has no step and gives nullopt.
std::optional<std::string> UserDataManager::StepOfVolume(float volume) {
    for (size_t step = 0; step < StepVolumes.size(); ++step) {
        if (volume == StepVolumes[step]) return std::to_string(step);
    }
    return std::nullopt;
}

// Every system language but Korean falls back to English.
std::string UserDataManager::LanguageOfDevice() {
    return engine::Platform::ThisDevice().SystemLanguage() == "Korean" ? "Ko" : "En";
}

// The comparison is exact, so upper and lower case count.
bool UserDataManager::IsKnownLanguageCode(std::string_view code) {
    return std::find(Constant::LanguageCodes.begin(), Constant::LanguageCodes.end(), code) !=
           Constant::LanguageCodes.end();
}
