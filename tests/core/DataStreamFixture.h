/*
 * Drives the storage routines of DataStreamManager frame by frame and keeps the results they
 * raise, so a test can save in one session and load in the next. A session reaches its files and
 * settings through engine::Platform, which holds them outside the session; that is why data
 * outlives it. StorageTest decides which stores stand there and must therefore be set up before a
 * session starts work. Run ties the parts together: it subscribes, starts a routine and steps the
 * engine until the handler has added a result.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "FakeBalanceAccess.h"
#include "core/AppConfig.h"
#include "core/DataStreamManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/platform/DiskFileStore.h"
#include "engine/kernel/Engine.h"
#include "engine/platform/FileSettingsStore.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/kernel/Time.h"
#include "support/FakePlatform.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/core/ServiceHolder.h"

namespace datastream_test {

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr int NoResult = -1;

struct Result {
    std::string mode;
    int state = NoResult;
    std::int64_t frame = 0;
};

// One run of the game: an engine, the service holder and a scene object that starts the routines,
// as the title scene does.
class Session {
public:
    // The engine member is already constructed when this body runs, so the scene object can be
    // created here.
    Session() {
        support::Services<GameBalanceDataManager> services =
            support::MakeServices<GameBalanceDataManager>(FakeBalanceAccess::Shared());
        _dataStream = services.dataStream;
        _userData = services.userData;
        _caller = engine::GameObject::Create("Title")->AddComponent<Starter>();
    }

    UserDataManager& UserData() { return *_userData; }
    DataStreamManager& DataStream() { return *_dataStream; }
    engine::Engine& Host() { return _engine; }
    engine::Component& Caller() { return *_caller; }
    const std::vector<Result>& Results() const { return _results; }

    // Subscribes, starts the routine on the caller and runs frames until a result comes (at most
    // `maxFrames`); the code, or NoResult.
    int Run(engine::Routine routine, int maxFrames = 4) {
        Subscribe();
        // Results of earlier runs stay in the list, so a new one is recognised by growth: with two
        // already there, the loop stops at three.
        const size_t before = _results.size();
        _caller->StartRoutine("Storage", std::move(routine));
        for (int frame = 0; frame < maxFrames && _results.size() == before; ++frame) RunFrame();
        return _results.size() > before ? _results.back().state : NoResult;
    }
    int Save() { return Run(DataStream().SaveUserData(UserData().GetUserDataStruct())); }
    int Load() { return Run(DataStream().LoadUserData()); }

    // The handler captures this session and writes to its list, so it must not be called once the
    // session is gone.
    void Subscribe() {
        DataStream().DataStreamManagerEvent.Subscribe([this](const std::string& mode, int state) {
            _results.push_back({mode, state, engine::Time::FrameCount()});
        });
    }
    // Unlike Run, this neither subscribes nor steps frames; the test does both itself.
    void StartOnCaller(engine::Routine routine) { _caller->StartRoutine("Storage", std::move(routine)); }
    void RunFrame() { _engine.RunFrame(FrameSeconds); }

private:
    class Starter : public engine::Component {};

    engine::Engine _engine;
    DataStreamManager* _dataStream = nullptr;
    UserDataManager* _userData = nullptr;
    Starter* _caller = nullptr;
    std::vector<Result> _results;
};

enum class StoreKind { Memory, Disk };

inline std::string StoreKindName(const ::testing::TestParamInfo<StoreKind>& info) {
    return info.param == StoreKind::Memory ? "MemoryStores" : "DiskStores";
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoreKind.
inline void PrintTo(StoreKind kind, std::ostream* out) {
    *out << (kind == StoreKind::Memory ? "memory stores" : "disk stores");
}

// Fake clock and device, the shipped development keys, and either the in-memory stores (with
// their faults) or the real file and settings stores in a fresh folder.
class StorageTest : public ::testing::Test {
protected:
    // ADD_FAILURE records the error here because the ASSERT macros return from the function, which
    // a constructor does not allow.
    explicit StorageTest(StoreKind kind = StoreKind::Memory) {
        std::string error;
        if (!AppConfig::LoadDevelopmentDefault(error)) ADD_FAILURE() << error;
        if (kind == StoreKind::Disk) {
            _diskFiles = std::make_unique<engine::DiskFileStore>(_folder.Path());
            _diskSettings = std::make_unique<engine::FileSettingsStore>(*_diskFiles);
            engine::Platform::InstallFiles(_diskFiles.get());
            engine::Platform::InstallSettings(_diskSettings.get());
        }
    }
    // The fakes go back before the members are destroyed; otherwise the platform would still point
    // at disk stores that no longer exist.
    ~StorageTest() override {
        engine::Platform::InstallFiles(&Fakes.Files());
        engine::Platform::InstallSettings(&Fakes.Settings());
    }

    static engine::FileStore& Files() { return engine::Platform::Files(); }
    static engine::SettingsStore& Settings() { return engine::Platform::Settings(); }

    // A missing file and an empty one both give an empty string here.
    static std::string SaveFileText() { return Files().Read(DataStreamManager::SaveFileName).value_or(""); }
    static std::string StoredCheck() { return Settings().GetString(DataStreamManager::CheckValueKey); }

    support::FakePlatform Fakes;
    support::LogCapture Log;

private:
    // Declared before the stores, so it is destroyed after them and the folder outlives the
    // objects that work in it.
    support::TempFolder _folder;
    std::unique_ptr<engine::DiskFileStore> _diskFiles;
    std::unique_ptr<engine::FileSettingsStore> _diskSettings;
};

}  // namespace datastream_test
