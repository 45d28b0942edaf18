#include <openssl/evp.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "core/AppConfig.h"
#include "core/CheckValue.h"
#include "core/Constant.h"
#include "core/DataStreamManager.h"
#include "core/JsonForm.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/DiskFileStore.h"
#include "engine/platform/FileSettingsStore.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/SystemDevice.h"
#include "support/core/ServiceHolder.h"

// Save and load of a full save record (20 stage records with their missions and collections), as
// the routines run them over frames, against the bare AES and MD5 of the same JSON bytes. Each
// storage benchmark reports its cost as a multiple of that baseline ("x_aes_md5").
namespace {

// Data files in memory: the cost of the game's own work without the disk.
class MemoryFiles : public engine::FileStore {
public:
    std::optional<std::string> Read(std::string_view name) const override {
        auto found = _files.find(std::string(name));
        if (found == _files.end()) return std::nullopt;
        return found->second;
    }
    bool Exists(std::string_view name) const override { return _files.count(std::string(name)) > 0; }
    bool Write(std::string_view name, std::string_view bytes) override {
        _files[std::string(name)] = std::string(bytes);
        return true;
    }
    bool Rename(std::string_view from, std::string_view to) override {
        auto found = _files.find(std::string(from));
        if (found == _files.end()) return false;
        std::string bytes = std::move(found->second);
        _files.erase(found);
        _files[std::string(to)] = std::move(bytes);
        return true;
    }
    bool Remove(std::string_view name) override {
        _files.erase(std::string(name));
        return true;
    }

private:
    std::map<std::string, std::string> _files;
};

void FillFullRecord(UserDataManager& data) {
    data.MakeUserData();
    for (int stage = 1; stage <= 20; ++stage) {
        if (stage > 1) data.CreateStagePlayInfo(stage);
        data.SetStageMissionDataList(stage, 7015000 + stage, stage % 2 == 0, 701 + stage % 5, stage * 3, 2, 10 * stage,
                                     stage, stage % 3 == 0);
        for (int collection = 1; collection <= 5; ++collection) data.SetStageCollectionsInfoList(stage, collection);
        data.SetRecordInfoData(stage, 1000 * stage, 0.5f + stage / 100.0f, 60.0f + stage);
        data.SetCompleteStage(stage);
    }
    data.SetGameItem(2, 123456);
}

// The game's services on one holder, a caller, and the stores of one kind.
class Game {
public:
    explicit Game(bool onDisk) {
        bench::InstallConfiguration();
        if (onDisk) {
            std::string pattern = (std::filesystem::temp_directory_path() / "tollvale-bench-XXXXXX").string();
            if (::mkdtemp(pattern.data()) != nullptr) _folder = pattern;
            _files = std::make_unique<engine::DiskFileStore>(_folder);
        } else {
            _files = std::make_unique<MemoryFiles>();
        }
        _settings = std::make_unique<engine::FileSettingsStore>(*_files);
        _device = std::make_unique<engine::SystemDevice>(*_files);
        engine::Platform::Install(_settings.get(), _files.get(), &_clock, _device.get());

        // The holder whole, as the game builds it: it refuses to start with a service missing.
        const support::Services<GameBalanceDataManager> services =
            support::MakeServices<GameBalanceDataManager>(_balanceAccess);
        _dataStream = services.dataStream;
        _userData = services.userData;
        _caller = engine::GameObject::Create("Title")->AddComponent<engine::Component>();
        _dataStream->DataStreamManagerEvent.Subscribe([this](const std::string&, int state) { _state = state; });
        FillFullRecord(*_userData);
    }
    ~Game() {
        engine::Platform::Install(nullptr, nullptr, nullptr, nullptr);
        if (!_folder.empty()) std::filesystem::remove_all(_folder);
    }

    UserDataManager& UserData() { return *_userData; }

    int Run(engine::Routine routine) {
        _state = 0;
        _caller->StartRoutine("Storage", std::move(routine));
        for (int frame = 0; frame < 3 && _state == 0; ++frame) _engine.RunFrame(1.0 / 60.0);
        return _state;
    }
    int Save() { return Run(_dataStream->SaveUserData(_userData->GetUserDataStruct())); }
    int Load() { return Run(_dataStream->LoadUserData()); }

private:
    std::filesystem::path _folder;
    std::unique_ptr<engine::FileStore> _files;
    std::unique_ptr<engine::SettingsStore> _settings;
    engine::SystemClock _clock;
    GameBalanceDataManagerAccess _balanceAccess;
    std::unique_ptr<engine::SystemDevice> _device;
    engine::Engine _engine;
    DataStreamManager* _dataStream = nullptr;
    UserDataManager* _userData = nullptr;
    engine::Component* _caller = nullptr;
    int _state = 0;
};

// AES-256-ECB with padding and MD5 over the bytes, straight through OpenSSL: no JSON, no Base64,
// no files, no frames. The key is taken as exactly 32 bytes, padded with zeros when shorter.
class BareAesAndMd5 {
public:
    explicit BareAesAndMd5(std::string bytes) : _bytes(std::move(bytes)) {
        const std::string& key = Constant::DefalutIconName();
        std::copy_n(key.begin(), std::min(key.size(), _key.size()), _key.begin());
    }
    void operator()() {
        _out.resize(_bytes.size() + 32);
        int written = 0;
        int last = 0;
        EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
        EVP_EncryptInit_ex(context, EVP_aes_256_ecb(), nullptr, _key.data(), nullptr);
        EVP_EncryptUpdate(context, _out.data(), &written, reinterpret_cast<const unsigned char*>(_bytes.data()),
                          static_cast<int>(_bytes.size()));
        EVP_EncryptFinal_ex(context, _out.data() + written, &last);
        EVP_CIPHER_CTX_free(context);
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int digestLength = 0;
        EVP_Digest(_bytes.data(), _bytes.size(), digest, &digestLength, EVP_md5(), nullptr);
        benchmark::DoNotOptimize(digest);
    }
    size_t Size() const { return _bytes.size(); }

private:
    std::string _bytes;
    std::array<unsigned char, 32> _key{};
    std::vector<unsigned char> _out;
};

void BM_BareAesAndMd5(benchmark::State& state) {
    Game game(false);
    BareAesAndMd5 baseline(JsonForm::Write(game.UserData().GetUserDataStruct()));
    for (auto _ : state) baseline();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * baseline.Size()));
}
BENCHMARK(BM_BareAesAndMd5)->Unit(benchmark::kMicrosecond);

// Each save runs against the bare AES and MD5 of the very bytes it writes, interleaved; CPU time,
// so that the disk's flush wait does not count.
void BM_SaveUserData(benchmark::State& state) {
    Game game(state.range(0) != 0);
    BareAesAndMd5 baseline(JsonForm::Write(game.UserData().GetUserDataStruct()));
    bench::Interleaved(state, "x_aes_md5", 4)
        .Run(
            [&] {
                if (game.Save() != DataStreamManager::SaveDone) state.SkipWithError("the save failed");
            },
            baseline);
}
BENCHMARK(BM_SaveUserData)->ArgName("disk")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadUserData(benchmark::State& state) {
    Game game(state.range(0) != 0);
    BareAesAndMd5 baseline(JsonForm::Write(game.UserData().GetUserDataStruct()));
    if (game.Save() != DataStreamManager::SaveDone) state.SkipWithError("the save failed");
    bench::Interleaved(state, "x_aes_md5", 4)
        .Run(
            [&] {
                if (game.Load() != DataStreamManager::LoadDone) state.SkipWithError("the load failed");
            },
            baseline);
}
BENCHMARK(BM_LoadUserData)->ArgName("disk")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
