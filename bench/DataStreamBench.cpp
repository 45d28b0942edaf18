#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/GameBalanceDataManagerAccess.h"
#include "core/AppConfig.h"
#include "core/CheckValue.h"
#include "core/Constant.h"
#include "core/DataStreamManager.h"
#include "core/JsonForm.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/platform/DiskFileStore.h"
#include "engine/kernel/Engine.h"
#include "engine/platform/FileSettingsStore.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/SystemDevice.h"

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
        std::string error;
        if (!AppConfig::LoadDevelopmentDefault(error)) engine::Log::Error(error);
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

        engine::GameObject* holder = engine::GameObject::Create("Managers");
        holder->SetActive(false);
        holder->AddComponent<Managers>(&_balanceAccess);
        _dataStream = holder->AddComponent<DataStreamManager>();
        _userData = holder->AddComponent<UserDataManager>();
        holder->SetActive(true);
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
// no files, no frames.
void BareAesAndMd5(const std::string& bytes, const std::string& key, std::vector<unsigned char>& out) {
    out.resize(bytes.size() + 32);
    int written = 0;
    int last = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(context, EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                       nullptr);
    EVP_EncryptUpdate(context, out.data(), &written, reinterpret_cast<const unsigned char*>(bytes.data()),
                      static_cast<int>(bytes.size()));
    EVP_EncryptFinal_ex(context, out.data() + written, &last);
    EVP_CIPHER_CTX_free(context);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &digestLength, EVP_md5(), nullptr);
    benchmark::DoNotOptimize(digest);
}

std::string FullRecordJson() {
    Game game(false);
    return JsonForm::Write(game.UserData().GetUserDataStruct());
}

// Seconds per bare AES and MD5 of the full record, measured once in this process.
double BaselineSeconds() {
    static const double seconds = [] {
        const std::string json = FullRecordJson();
        const std::string key = Constant::DefalutIconName();
        std::vector<unsigned char> out;
        constexpr int rounds = 2000;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < rounds; ++i) BareAesAndMd5(json, key, out);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
    }();
    return seconds;
}

template <typename Step>
void Measure(benchmark::State& state, double baseline, Step step) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) step();
    const double each =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / state.iterations();
    state.counters["x_aes_md5"] = each / baseline;
}

void BM_BareAesAndMd5(benchmark::State& state) {
    const std::string json = FullRecordJson();
    const std::string key = Constant::DefalutIconName();
    std::vector<unsigned char> out;
    for (auto _ : state) BareAesAndMd5(json, key, out);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_BareAesAndMd5)->Unit(benchmark::kMicrosecond);

// The baseline first: it runs a game of its own.
void BM_SaveUserData(benchmark::State& state) {
    const double baseline = BaselineSeconds();
    Game game(state.range(0) != 0);
    Measure(state, baseline, [&] {
        if (game.Save() != DataStreamManager::SaveDone) state.SkipWithError("the save failed");
    });
}
BENCHMARK(BM_SaveUserData)->ArgName("disk")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadUserData(benchmark::State& state) {
    const double baseline = BaselineSeconds();
    Game game(state.range(0) != 0);
    if (game.Save() != DataStreamManager::SaveDone) state.SkipWithError("the save failed");
    Measure(state, baseline, [&] {
        if (game.Load() != DataStreamManager::LoadDone) state.SkipWithError("the load failed");
    });
}
BENCHMARK(BM_LoadUserData)->ArgName("disk")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
