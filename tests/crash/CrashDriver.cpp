// The game's own load and save on a real data folder, for the crash campaign. It installs the
// services as the game does (the disk file store, the file settings store) and runs the save
// service's routines on an engine:
//
//     tv_crash_driver <data folder> save <coins>   load, set the coins, save once
//     tv_crash_driver <data folder> load           load and tell the coins
//     tv_crash_driver <data folder> recover        the same, with the shim armed for the load
//     tv_crash_driver <data folder> loop <coins>   load, then save coins, coins + 1, ... until killed
//     tv_crash_driver <data folder> first <coins>  the same as save, with the shim armed before the
//                                                  folder and its settings are made (a first launch)
//     tv_crash_driver <data folder> pause <health> load, then write a pause record with that health
//
// Output lines: "load <code> coins <n>", "settings <intact|damaged>", "saving <n>", "save <code>",
// "pause <stored 0|1>". A
// missing save starts from the starter data. Just before the write to be walked the driver arms the
// crash shim, if loaded.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/AppConfig.h"
#include "core/DataStreamManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SettingsStore.h"
#include "support/core/SaveFolderGame.h"

namespace {

constexpr int CoinItem = 2;

using Game = SaveFolderGame;

void ArmShim() {
    if (auto arm = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "tv_crash_arm"))) arm();
}

int LoadForPlay(Game& game) {
    const int state = game.Load();
    std::printf("load %d coins %d\n", state, game.UserData().GetGameItemCount(CoinItem));
    std::printf("settings %s\n", engine::Platform::Settings().Damaged() ? "damaged" : "intact");
    std::fflush(stdout);
    if (state != DataStreamManager::LoadDone) game.UserData().MakeUserData();
    return state;
}

int SaveCoins(Game& game, int coins) {
    game.UserData().SetGameItem(CoinItem, coins);
    std::printf("saving %d\n", coins);
    std::fflush(stdout);
    const int state = game.Save();
    std::printf("save %d\n", state);
    std::fflush(stdout);
    return state;
}

int Usage() {
    std::fputs(
        "usage: tv_crash_driver <data folder> save <coins> | load | recover | loop <coins> | first <coins> | "
        "pause <health>\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string command = argv[2];
    const int coins = argc > 3 ? std::atoi(argv[3]) : 0;
    std::string error;
    if (!AppConfig::LoadDevelopmentDefault(error)) {
        engine::Log::Error(error);
        return 1;
    }
    int status = 0;
    {
        // A first launch makes the folder and writes the settings' defaults before its save.
        if (command == "first") ArmShim();
        Game game(argv[1]);
        // A load writes too when it finishes a save that stopped before its rename.
        if (command == "recover") ArmShim();
        const int loaded = LoadForPlay(game);
        if (command == "save" || command == "first") {
            ArmShim();
            status = SaveCoins(game, coins) == DataStreamManager::SaveDone ? 0 : 3;
        } else if (command == "pause") {
            game.UserData().IsGameCorrectDone = false;
            game.UserData().GamePlayCharacterHealthGauge = static_cast<float>(coins);
            ArmShim();
            const bool stored = game.SavePause();
            std::printf("pause %d\n", stored ? 1 : 0);
            status = stored ? 0 : 3;
        } else if (command == "loop") {
            ArmShim();
            for (int next = coins;; ++next) SaveCoins(game, next);
        } else if (command != "load" && command != "recover") {
            status = Usage();
        } else if (loaded == DataStreamManager::LoadUnusable) {
            status = 4;
        }
    }
    return status;
}
