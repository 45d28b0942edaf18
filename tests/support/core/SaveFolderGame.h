#pragma once

// The game's own save and load on a real data folder, outside a running game: the services the
// game installs (the disk file store, the file settings store, the clock, the device) over the
// folder, and a service holder whose save routines run on an engine of its own.
//
//     SaveFolderGame game(folder);
//     if (game.Load() != DataStreamManager::LoadDone) game.UserData().MakeUserData();
//     game.UserData().SelectStageLevel = 3;
//     game.Save();
// The configuration must be installed first (AppConfig).

#include <filesystem>
#include <memory>

#include "core/DataStreamManager.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Routine.h"

namespace engine {
class SettingsStore;
}

class SaveFolderGame {
public:
    explicit SaveFolderGame(const std::filesystem::path& folder);
    ~SaveFolderGame();
    SaveFolderGame(const SaveFolderGame&) = delete;
    SaveFolderGame& operator=(const SaveFolderGame&) = delete;

    UserDataManager& UserData();
    DataStreamManager& DataStream();
    // The data folder's settings store (the check value, the pause record, the language).
    engine::SettingsStore& Settings();
    // The result codes of the save service ("LoadUserData" 401-403, "SaveUserData" 301-302); -1
    // when no result came.
    int Load();
    int Save();
    // Writes the pause record of the play values, as the game does when it goes to the background.
    bool SavePause();

private:
    int Run(engine::Routine routine);

    struct Parts;
    std::unique_ptr<Parts> _parts;
};
