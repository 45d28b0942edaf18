#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/DataStreamManager.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Routine.h"
#include "support/FakePlatform.h"

namespace fuzz {

// The shipped development keys and settings, installed once per process.
void InstallDevelopmentConfig();

// One launch of the game on the in-memory stores: an engine, the service holder with its save and
// user-data services, and a scene object that runs the routines, as the title scene does.
class Session {
public:
    static constexpr int NoResult = -1;

    explicit Session(support::FakePlatform& platform);

    UserDataManager& UserData() { return *_userData; }
    DataStreamManager& DataStream() { return *_dataStream; }
    support::FakePlatform& Platform() { return _platform; }

    // Runs the routine until the file event reports (a few frames at most); its code, or NoResult.
    int Run(engine::Routine routine);
    int Load() { return Run(_dataStream->LoadUserData()); }
    int Save() { return Run(_dataStream->SaveUserData(_userData->GetUserDataStruct())); }

private:
    class Caller : public engine::Component {};

    support::FakePlatform& _platform;
    engine::Engine _engine;
    DataStreamManager* _dataStream = nullptr;
    UserDataManager* _userData = nullptr;
    Caller* _caller = nullptr;
    int _result = NoResult;
};

// The file cipher with the game's own key.
std::string Encipher(std::string_view plainText);
std::optional<std::string> Decipher(std::string_view cipherText);

}  // namespace fuzz
