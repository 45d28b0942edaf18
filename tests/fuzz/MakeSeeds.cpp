// Writes the seed corpora of the fuzz targets from the game's own output: a starter save, a played
// save, the pause record, the balance snapshot, the scene and template files, the map strings.
//     tv_fuzz_seeds <tests/fuzz/corpus>
// Run it by hand after a change to a record's form; the seeds are committed.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSession.h"
#include "GameComponents.h"
#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataStruct.h"
#include "balance/MapDataStruct.h"
#include "balance/StageMapData.h"
#include "core/JsonForm.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/platform/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using Stream = DataStreamManager;

// Set once by main before the first Seed call; Seed joins every target folder onto it, so while it
// is empty the seeds would land relative to the working directory.
fs::path Corpus;

// Writes one seed as Corpus/target/name: the selector bytes first, then the payload, since the
// targets take their choices from the front of the input. Binary mode keeps newlines and cipher
// text byte for byte, and truncation lets a second run replace a seed instead of adding to it.
void Seed(const std::string& target, const std::string& name, std::string_view prefix, std::string_view body) {
    const fs::path folder = Corpus / target;
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out << prefix << body;
}

// Builds the string by length, so Byte(0) is a real one-character string holding a zero, where a
// "\0" literal would turn into an empty one. Values above 127 keep their bits: 200 is stored as
// 0xC8.
std::string Byte(int value) {
    return std::string(1, static_cast<char>(value));
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One save in both shapes the targets want: plain is the record's JSON text, and file is what Save
// left in the fake file store, empty if nothing is there.
struct Saved {
    std::string plain;
    std::string file;
};

// A played save: the first stage cleared with a record, coins, bullets, and a play left open.
void Play(UserDataManager& user) {
    user.SetGameItem(2, 1234);
    user.SetGameItem(5001, 30);
    user.CreateStagePlayInfo(1);
    user.SetCompleteStage(1);
    user.SetRecordInfoData(1, 5200, 0.75f, 83.25f);
    user.SetStageCollectionsInfoList(1, 2);
    // These two fields leave the play open. The sync time is the one the pause seeds in main start
    // with, because a pause record counts as current only when its time equals the save's.
    user.IsGameCorrectDone = false;
    user.GameCorrectDoneSyncTime = 1700000000;
}

// Each call gets its own fake platform and session, so nothing from the starter save reaches the
// played one.
Saved MakeSave(bool played) {
    support::FakePlatform platform;
    fuzz::Session game(platform);
    game.UserData().MakeUserData();
    if (played) Play(game.UserData());
    game.Save();
    return {JsonForm::Write(game.UserData().GetUserDataStruct()),
            platform.Files().Read(Stream::SaveFileName).value_or("")};
}

// The snapshot with every list cut to its first two records: the same form, a seed a few KB long.
void Shorten(nlohmann::json& value) {
    // Cuts before it descends, so dropped records are never walked. A list of 50 keeps elements 0
    // and 1, and lists inside those two are then cut the same way; a list of one or two stays
    // whole.
    if (value.is_array() && value.size() > 2) value.erase(value.begin() + 2, value.end());
    if (value.is_array() || value.is_object()) {
        // Iterating an object yields its values by reference, so one loop serves lists and objects
        // and the edits land in the tree itself.
        for (auto& inner : value) Shorten(inner);
    }
}

std::string ShortSnapshot(const std::string& text) {
    // The last argument turns exceptions off: text that does not parse gives a discarded value,
    // which is neither list nor object, so Shorten leaves it alone.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    Shorten(value);
    return value.dump();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    Corpus = argv[1];
    // Has to come before the sessions below, because the configuration must be in place before any
    // component holds a value.
    fuzz::InstallDevelopmentConfig();

    const Saved starter = MakeSave(false);
    const Saved played = MakeSave(true);
    // Selector 0 takes the stored file as it is. Selectors 1 to 3 take plain text, because the
    // target enciphers it and sets the check value itself.
    Seed("save_file", "starter_file", Byte(0), starter.file);
    Seed("save_file", "played_file", Byte(0), played.file);
    Seed("save_file", "starter_record", Byte(1), starter.plain);
    Seed("save_file", "played_record", Byte(1), played.plain);
    Seed("save_file", "played_pending", Byte(2), played.plain);
    Seed("save_file", "played_foreign_check", Byte(3), played.plain);

    UserDataManager::PauseUserDataStruct pause;
    pause.IsGameCorrectDone = false;
    pause.GameCorrectDoneSyncTime = 1700000000;
    pause.GamePlayCharacterHealthGauge = 62.5f;
    pause.GamePlayBulletItemIndex = 5001;
    pause.GamePlayBulletItemCount = 12;
    // Under selector 0 the target stores the text untouched, so it is enciphered here; under 1 the
    // target does that, and enciphering here too would do it twice.
    Seed("pause_record", "current_setting", Byte(0), fuzz::Encipher(JsonForm::Write(pause)));
    Seed("pause_record", "current_record", Byte(1), JsonForm::Write(pause));
    // Differs from the 1700000000 of the target's save, which sends this seed down the stale
    // branch. The value stays set for the json_form pause seed further down.
    pause.GameCorrectDoneSyncTime = 1690000000;
    Seed("pause_record", "stale_record", Byte(1), JsonForm::Write(pause));

    GameBalanceDataManager store;
    store.MakeGameBalanceData();
    store.MakeGameMapData();
    // The full snapshot is kept for the stage seeds below; only its JSON text is shortened.
    const GameBalanceDataManager::GameBalanceDataStruct snapshot = store.GetGameBalanceDataStruct();
    const std::string balance = ShortSnapshot(JsonForm::Write(snapshot));
    Seed("balance_resource", "snapshot", Byte(1), balance);
    Seed("balance_resource", "snapshot_resource", Byte(0), fuzz::Encipher(balance));

    // Indices into the record list of JsonFormFuzz.cpp.
    Seed("json_form", "user_starter", Byte(0), starter.plain);
    Seed("json_form", "user_played", Byte(0), played.plain);
    Seed("json_form", "pause", Byte(1), JsonForm::Write(pause));
    // 18 here and 19 below are positions, so they have to move whenever that list is reordered.
    Seed("json_form", "balance_snapshot", Byte(18), balance);
    // The list may be absent as well as empty, and front() needs both ruled out.
    if (snapshot.StageMapDataList && !snapshot.StageMapDataList->empty()) {
        Seed("json_form", "stage_map", Byte(19), JsonForm::Write(snapshot.StageMapDataList->front()));
    }

    const fs::path assets = TV_SOURCE_ASSETS_DIR;
    for (const auto& entry : fs::directory_iterator(assets / "scenes")) {
        Seed("scene_data", "scene_" + entry.path().stem().string(), Byte(0), ReadFile(entry.path()));
    }
    for (const auto& entry : fs::recursive_directory_iterator(assets / "templates")) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            Seed("scene_data", "template_" + entry.path().stem().string(), Byte(1), ReadFile(entry.path()));
        }
    }

    // One scene per registered component type, so the fuzzer starts from each.
    {
        engine::Engine host;
        GameComponents::Register(host.Registry());
        for (const std::string& name : host.Registry().Names()) {
            // For a type Foo this gives
            // {"objects":[{"name":"FooObject","components":[{"type":"Foo"}]}]}, a scene of one
            // object with one component and no other fields.
            Seed("scene_data", "component_" + name, Byte(0),
                 R"({"objects":[{"name":")" + name + R"(Object","components":[{"type":")" + name + R"("}]}]})");
        }
    }

    // The first reply carries JSON inside a JSON string; the second has white space at both ends,
    // so that trimming has something to remove.
    const std::string replies[] = {
        R"({"result":true,"error_msg":null,"data":"{\"SessionToken\":\"abc\"}"})",
        "  {\"result\":false,\"error_msg\":\"no such user\"}\n",
    };
    for (int request = 0; request < 5; ++request) {
        const std::string id = std::to_string(request);
        // Requests 0 to 2 alternate between the two replies. Request 3 is compared with its
        // deciphered body, so it needs cipher text, and request 4 gets a bare time.
        const std::string body = request == 3   ? fuzz::Encipher(replies[0])
                                 : request == 4 ? "1700000000"
                                                : replies[request % 2];
        // The four header bytes are request, outcome, status high and status low: 0 and 200 make
        // 200, while 1 and 0xF4 below make 256 + 244 = 500.
        Seed("server_reply", "ok_" + id, Byte(request) + Byte(0) + Byte(0) + Byte(200), body);
        Seed("server_reply", "status_" + id, Byte(request) + Byte(0) + Byte(1) + Byte(0xF4), "Internal Server Error");
        Seed("server_reply", "transport_" + id, Byte(request) + Byte(1) + Byte(0) + Byte(0), "Timeout was reached");
    }

    if (snapshot.StageMapDataList) {
        for (const StageMapData& stage : *snapshot.StageMapDataList) {
            const int level = stage.StageLevel;
            std::string parallax;
            if (stage.MainParallaxBackgroundDataList && !stage.MainParallaxBackgroundDataList->empty()) {
                parallax = stage.MainParallaxBackgroundDataList->front().ParallaxBackground.Get();
            }
            const MapDataStruct& main = stage.MainMapData;
            // Flag byte 3 sets both bits, main map and horizontal; the underground seed's 0 clears
            // both. A stage without parallax data leaves the third text empty.
            Seed("stage_map_strings", "stage_" + std::to_string(level), Byte(level) + Byte(3),
                 main.StageSet.Get() + "\n" + main.StageBackground.Get() + "\n" + parallax);
            if (stage.UndergroundMapDataList && !stage.UndergroundMapDataList->empty()) {
                const MapDataStruct& under = stage.UndergroundMapDataList->front();
                Seed("stage_map_strings", "underground_" + std::to_string(level), Byte(level) + Byte(0),
                     under.StageSet.Get() + "\n" + under.StageBackground.Get() + "\n" + parallax);
            }
        }
    }
    return 0;
}
