// The game's own load and save on a real data folder, for the crash campaign. It installs the
// services as the game does (the disk file store, the file settings store) and runs the save
// service's routines on an engine:
//
//     tv_crash_driver <data folder> save <coins>   load, set the coins, save once
//     tv_crash_driver <data folder> load           load and tell the coins
//     tv_crash_driver <data folder> recover        the same, with the shim armed for the load
//     tv_crash_driver <data folder> loop <coins>   load, then save coins, coins + 1, ... until killed
//
// Output lines: "load <code> coins <n>", "saving <n>", "save <code>". A missing save starts from
// the starter data. Just before the save to be walked the driver arms the crash shim, if loaded.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "balance/GameBalanceDataManagerAccess.h"
#include "core/AppConfig.h"
#include "core/DataStreamManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/DiskFileStore.h"
#include "engine/platform/FileSettingsStore.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/SystemDevice.h"

namespace {

constexpr int CoinItem = 2;

// The holder finds the balance store the way the game builds it.
const GameBalanceDataManagerAccess& BalanceAccess() {
    static const GameBalanceDataManagerAccess access;
    return access;
}

class Caller : public engine::Component {};

class Game {
public:
    Game() {
        engine::GameObject* holder = engine::GameObject::Create("Managers");
        holder->SetActive(false);
        holder->AddComponent<Managers>(&BalanceAccess());
        _dataStream = holder->AddComponent<DataStreamManager>();
        _userData = holder->AddComponent<UserDataManager>();
        holder->SetActive(true);
        _caller = engine::GameObject::Create("Title")->AddComponent<Caller>();
    }

    UserDataManager& UserData() { return *_userData; }

    int Run(engine::Routine routine) {
        int result = -1;
        _dataStream->DataStreamManagerEvent.Subscribe([&result](const std::string&, int state) { result = state; });
        _caller->StartRoutine("Storage", std::move(routine));
        for (int frame = 0; frame < 8 && result < 0; ++frame) _engine.RunFrame(1.0 / 60.0);
        return result;
    }
    int Load() { return Run(_dataStream->LoadUserData()); }
    int Save() { return Run(_dataStream->SaveUserData(_userData->GetUserDataStruct())); }

private:
    engine::Engine _engine;
    DataStreamManager* _dataStream = nullptr;
    UserDataManager* _userData = nullptr;
    Caller* _caller = nullptr;
};

void ArmShim() {
    if (auto arm = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "tv_crash_arm"))) arm();
}

int LoadForPlay(Game& game) {
    const int state = game.Load();
    std::printf("load %d coins %d\n", state, game.UserData().GetGameItemCount(CoinItem));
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
    std::fputs("usage: tv_crash_driver <data folder> save <coins> | load | recover | loop <coins>\n", stderr);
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
    engine::DiskFileStore files(argv[1]);
    engine::FileSettingsStore settings(files);
    engine::SystemClock clock;
    engine::SystemDevice device(files);
    engine::Platform::Install(&settings, &files, &clock, &device);
    int status = 0;
    {
        Game game;
        // A load writes too when it finishes a save that stopped before its rename.
        if (command == "recover") ArmShim();
        const int loaded = LoadForPlay(game);
        if (command == "save") {
            ArmShim();
            status = SaveCoins(game, coins) == DataStreamManager::SaveDone ? 0 : 3;
        } else if (command == "loop") {
            ArmShim();
            for (int next = coins;; ++next) SaveCoins(game, next);
        } else if (command != "load" && command != "recover") {
            status = Usage();
        } else if (loaded == DataStreamManager::LoadUnusable) {
            status = 4;
        }
    }
    engine::Platform::Install(nullptr, nullptr, nullptr, nullptr);
    return status;
}
