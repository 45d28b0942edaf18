// The pause record: read back from the settings when the saved play was left open. The first byte
// picks the form of the rest: 0 the stored setting's raw text, 1 the plain text, enciphered.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "core/Constant.h"
#include "core/JsonForm.h"
#include "core/LoadingPanel.h"
#include "engine/platform/SettingsStore.h"

namespace {

using Stream = DataStreamManager;
using Pause = UserDataManager::PauseUserDataStruct;

constexpr int SyncTime = 1700000000;
constexpr int BulletItem = 5001;
constexpr int Bullets = 30;

// A save written during a play, as the game leaves it when it goes to the background.
struct PlayedSave {
    std::string file;
    std::string check;
};

const PlayedSave& TheSave() {
    static const PlayedSave save = [] {
        support::FakePlatform platform;
        fuzz::Session game(platform);
        game.UserData().MakeUserData();
        game.UserData().IsGameCorrectDone = false;
        game.UserData().GameCorrectDoneSyncTime = SyncTime;
        game.UserData().SetGameItem(BulletItem, Bullets);
        FUZZ_CHECK(game.Save() == Stream::SaveDone, "the played save is written");
        return PlayedSave{platform.Files().Read(Stream::SaveFileName).value_or(""),
                          platform.Settings().GetString(Stream::CheckValueKey)};
    }();
    return save;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const bool enciphered = input.Byte() % 2 == 1;
    const std::string text(input.Rest());
    const PlayedSave& save = TheSave();

    support::FakePlatform platform;
    platform.Files().Put(Stream::SaveFileName, save.file);
    platform.Settings().SetString(Stream::CheckValueKey, save.check);
    const std::string stored = enciphered ? fuzz::Encipher(text) : text;
    platform.Settings().SetString(Stream::PauseRecordKey, stored);

    std::optional<std::string> plain = fuzz::Decipher(stored);
    std::optional<Pause> pause = plain ? JsonForm::Read<Pause>(*plain) : std::nullopt;

    fuzz::Session game(platform);
    FUZZ_CHECK(game.Load() == Stream::LoadDone, "the save loads whatever the pause record holds");
    UserDataManager& user = game.UserData();
    const float health = user.CharacterHealthGauge;
    const int bullets = user.GetGameItemCount(BulletItem);
    FUZZ_CHECK(bullets >= 0, "a bullet count never goes below zero");
    if (pause && pause->GameCorrectDoneSyncTime == SyncTime) {
        const float paused = pause->GamePlayCharacterHealthGauge;
        FUZZ_CHECK(health == paused || (std::isnan(health) && std::isnan(paused)), "the play resumes its health");
    } else {
        FUZZ_CHECK(health == 0.0f, "a stale or unreadable pause record ends the play without health");
        if (!pause) FUZZ_CHECK(bullets == Bullets, "an unreadable pause record takes no bullets");
    }

    // What is stored as the pause record reads back as the same record.
    if (pause) {
        FUZZ_CHECK(game.DataStream().SavePauseUserData(*pause), "a pause record is stored");
        std::optional<std::string> again = fuzz::Decipher(platform.Settings().GetString(Stream::PauseRecordKey));
        FUZZ_CHECK(again.has_value(), "a stored pause record deciphers");
        std::optional<Pause> back = JsonForm::Read<Pause>(*again);
        FUZZ_CHECK(back && JsonForm::Write(*back) == JsonForm::Write(*pause), "a pause record writes back the same");
    }
    return 0;
}
