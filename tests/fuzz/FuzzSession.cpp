/*
 * Sets up a launch of the game for the fuzz targets and runs storage routines on it. The
 * configuration is installed before the services are made, then Run starts a routine on a scene
 * object and steps the engine until the storage event delivers a code. Encipher and Decipher use
 * the same key.
 */
#include "FuzzSession.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "core/AppConfig.h"
#include "core/Constant.h"
#include "core/LoadingPanel.h"
#include "core/Managers.h"
#include "engine/kernel/GameObject.h"
#include "support/core/ServiceHolder.h"

namespace fuzz {
namespace {

// The holder finds the balance store the way the game builds it.
const GameBalanceDataManagerAccess& BalanceAccess() {
    static const GameBalanceDataManagerAccess access;
    return access;
}

}  // namespace

void InstallDevelopmentConfig() {
    // A static initialiser runs once per process, however many inputs call this; a failed load
    // aborts, so no input runs without a configuration.
    static const bool installed = [] {
        std::string error;
        if (!AppConfig::LoadDevelopmentDefault(error)) {
            std::fprintf(stderr, "cannot load the development configuration: %s\n", error.c_str());
            std::abort();
        }
        return true;
    }();
    (void)installed;
}

Session::Session(support::FakePlatform& platform) : _platform(platform) {
    InstallDevelopmentConfig();
    support::Services<GameBalanceDataManager> services = support::MakeServices<GameBalanceDataManager>(BalanceAccess());
    _dataStream = services.dataStream;
    _userData = services.userData;
    _caller = engine::GameObject::Create("Title")->AddComponent<Caller>();
}

int Session::Run(engine::Routine routine) {
    // Reset first, so a routine that reports nothing within eight frames returns NoResult and not
    // the code of an earlier run.
    _result = NoResult;
    _dataStream->DataStreamManagerEvent.Subscribe([this](const std::string&, int state) { _result = state; });
    _caller->StartRoutine("Storage", std::move(routine));
    for (int frame = 0; frame < 8 && _result == NoResult; ++frame) _engine.RunFrame(1.0 / 60.0);
    return _result;
}

std::string Encipher(std::string_view plainText) {
    return LoadingPanel::Encrypt(plainText, Constant::DefalutIconName());
}

std::optional<std::string> Decipher(std::string_view cipherText) {
    return LoadingPanel::Decrypt(cipherText, Constant::DefalutIconName());
}

}  // namespace fuzz
