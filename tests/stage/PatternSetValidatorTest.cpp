#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "balance/GameMapTable.h"
#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Json.h"
#include "PatternSetValidator.h"

namespace {

using engine::Json;

std::filesystem::path ShippedAssets() {
    const char* root = std::getenv("TV_ASSETS_DIR");
    return root != nullptr ? std::filesystem::path(root) : std::filesystem::path("assets");
}

// Ground tiles of the Forest atlas are 0.5 units square.
Json Tile(float x, float y, int kind = 1, const char* frame = "Forest_Ground_Top") {
    return {{"name", "Tile"},
            {"tag", "GROUND"},
            {"position", {x, y, 0}},
            {"components",
             {{{"type", "PatternObject"}, {"fields", {{"patternObjectType", kind}}}},
              {{"type", "Sprite"}, {"fields", {{"atlas", "Forest"}, {"frame", frame}}}}}}};
}

Json Marker(int startOrEnd) {
    return {{"name", "Marker"},
            {"position", {1, -2.5, 0}},
            {"components", {{{"type", "StartingInfoObject"}, {"fields", {{"_startOrEnd", startOrEnd}}}}}}};
}

Json EndPoint() {
    return {{"name", "EndPoint"},
            {"tag", "POINT_OBJECT"},
            {"components",
             {{{"type", "StagePatternObjectPointObject"}, {"fields", {{"patternObjectType", 19}, {"_pointObjectType", 2}}}}}}};
}

Json EndTile(float x) {
    return {{"name", "EndTile"},
            {"tag", "END_TILE"},
            {"position", {x, -2, 0}},
            {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {0.5, 3}}}}}}}};
}

Json Entrance(const std::string& id, int signsType = 8) {
    return {{"name", "Entrance"},
            {"components",
             {{{"type", "StagePatternObjectSignsObjectEntrance"},
               {"fields", {{"patternObjectType", 18}, {"_signsObjectType", signsType}, {"_entranceID", id}}}}}}};
}

Json Set(const std::string& name, std::vector<Json> children) {
    return {{"name", name}, {"components", {{{"type", "StagePatternObjectSet"}}}}, {"children", children}};
}

// Four tiles from x 0 to 2 with their tops at `top`.
std::vector<Json> Ground(float top = -2.75f) {
    std::vector<Json> tiles;
    for (int i = 0; i < 4; ++i) tiles.push_back(Tile(0.25f + 0.5f * static_cast<float>(i), top - 0.25f));
    return tiles;
}

std::vector<Json> With(std::vector<Json> list, std::vector<Json> more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

class PatternSetValidatorTest : public ::testing::Test {
protected:
    PatternSetValidatorTest() {
        _engine.SetAssetsRoot(ShippedAssets());
        _sets["1/Main/A"] = Set("A", With(Ground(), {Marker(1), EndTile(0.25f), Entrance("100011")}));
        _sets["1/Main/B"] = Set("B", With(Ground(), {Marker(2), EndPoint(), EndTile(1.75f)}));
        _sets["1/Mode/U"] = Set("U", With(Ground(), {Marker(1)}));
        _stage.StageLevel = 1;
        _stage.MainMapData = MapDataStruct::SetMapData(1, 1, "A+B", "", 0);
        _stage.UndergroundMapDataList =
            std::make_shared<std::vector<MapDataStruct>>(std::vector{MapDataStruct::SetMapData(10001, 1, "U", "", 0)});
        _stage.InnerMapDataList = std::make_shared<std::vector<MapDataStruct>>();
        _stage.EntranceInfoDataList = std::make_shared<std::vector<EntranceInfoData>>(
            std::vector{EntranceInfoData::SetEntranceInfoData(100011, true, 0, 0, 0, 10001, 3, 1, 1, 1),
                        EntranceInfoData::SetEntranceInfoData(200011, true, 0, 0, 1, 20001, 3, 1, 1, 1)});
    }

    std::vector<std::string> Check() {
        _assets = std::make_unique<enginetest::TempAssets>();
        for (auto& [name, json] : _sets) _assets->Template("StagePatternSet/" + name, json.dump());
        for (auto& [name, json] : _templates) _assets->Template(name, json.dump());
        PatternSetValidator validator(_assets->Root(), _engine);
        std::vector<std::string> problems = validator.CheckStage(_stage, false);
        std::vector<std::string> unnamed = validator.CheckUnnamed(_stage);
        problems.insert(problems.end(), unnamed.begin(), unnamed.end());
        return problems;
    }

    std::unique_ptr<enginetest::TempAssets> _assets;
    engine::Engine _engine;
    std::map<std::string, Json> _sets;
    std::map<std::string, Json> _templates;
    StageMapData _stage;
};

TEST_F(PatternSetValidatorTest, AcceptsASoundStage) {
    _templates["Terrain/Tile"] = Tile(0, 0);
    _sets["1/Mode/U"]["children"].push_back({{"template", "Terrain/Tile"}, {"position", {1.75, -3, 0}}});
    EXPECT_EQ(Check(), std::vector<std::string>{});
}

TEST_F(PatternSetValidatorTest, RejectsEachKindOfBrokenSet) {
    struct Case {
        const char* what;
        std::function<void(std::map<std::string, Json>&, StageMapData&)> breakIt;
        const char* expected;
    };
    auto child = [](Json& set, const char* name) -> Json& {
        for (Json& c : set["children"]) {
            if (c.value("name", "") == name) return c;
        }
        throw std::logic_error(name);
    };
    auto drop = [](Json& set, const char* name) {
        Json& children = set["children"];
        for (auto it = children.begin(); it != children.end(); ++it) {
            if (it->value("name", "") == name) {
                children.erase(it);
                return;
            }
        }
    };
    using Sets = std::map<std::string, Json>;
    const Case cases[] = {
        {"no start marker", [&](Sets& s, StageMapData&) { drop(s["1/Main/A"], "Marker"); }, "first set needs one start marker"},
        {"a second start", [](Sets& s, StageMapData&) { s["1/Main/B"]["children"].push_back(Marker(1)); }, "start marker outside"},
        {"no end marker", [&](Sets& s, StageMapData&) { drop(s["1/Main/B"], "Marker"); }, "needs one end marker"},
        {"no end point", [&](Sets& s, StageMapData&) { drop(s["1/Main/B"], "EndPoint"); }, "no end point"},
        {"an early end point", [](Sets& s, StageMapData&) { s["1/Main/A"]["children"].push_back(EndPoint()); }, "before the main map's last set"},
        {"a section without start", [&](Sets& s, StageMapData&) { drop(s["1/Mode/U"], "Marker"); }, "10001 has no start marker"},
        {"entrance text", [&](Sets& s, StageMapData&) { child(s["1/Main/A"], "Entrance")["components"][0]["fields"]["_entranceID"] = "10001x"; }, "not a whole number"},
        {"foreign entrance", [&](Sets& s, StageMapData&) { child(s["1/Main/A"], "Entrance")["components"][0]["fields"]["_entranceID"] = "100019"; }, "not in stage 1's table"},
        {"entrance to no map", [&](Sets& s, StageMapData&) { child(s["1/Main/A"], "Entrance")["components"][0]["fields"]["_entranceID"] = "200011"; }, "which the stage lacks"},
        {"exit side without end", [&](Sets& s, StageMapData&) { child(s["1/Main/A"], "Entrance")["components"][0]["fields"]["_signsObjectType"] = 9; }, "entered at its exit side"},
        {"a step at the seam", [](Sets& s, StageMapData&) { s["1/Main/B"] = Set("B", With(Ground(-2.25f), {Marker(2), EndPoint(), EndTile(1.75f)})); }, "step of 0.5"},
        {"a pit at the seam", [](Sets& s, StageMapData&) {
             std::vector<Json> ground = Ground();
             ground[0] = Tile(0.25f, -3.0f, 2, "Forest_Platform1");
             s["1/Main/B"] = Set("B", With(ground, {Marker(2), EndPoint(), EndTile(1.75f)}));
         }, "no ground at its left edge"},
        {"no left end tile", [&](Sets& s, StageMapData&) { drop(s["1/Main/A"], "EndTile"); }, "no END_TILE at the main map's left end"},
        {"end tile outside", [](Sets& s, StageMapData&) { s["1/Main/B"]["children"].push_back(EndTile(2.5f)); }, "reaches outside"},
        {"nested terrain", [](Sets& s, StageMapData&) { s["1/Mode/U"]["children"].push_back({{"name", "Group"}, {"children", {Tile(5, 0)}}}); }, "is nested"},
        {"scaled terrain", [](Sets& s, StageMapData&) { Json t = Tile(5, 0); t["scale"] = {2, 1, 1}; s["1/Mode/U"]["children"].push_back(t); }, "is scaled"},
        {"unknown frame", [](Sets& s, StageMapData&) { s["1/Mode/U"]["children"].push_back(Tile(5, 0, 1, "Forest_Nothing")); }, "frame its atlas lacks"},
        {"no such kind", [](Sets& s, StageMapData&) { s["1/Mode/U"]["children"].push_back(Tile(5, 0, 99)); }, "no pattern-object kind"},
        {"not a set", [](Sets& s, StageMapData&) { s["1/Mode/U"]["components"] = Json::array(); }, "root carries no StagePatternObjectSet"},
        {"missing template", [](Sets& s, StageMapData&) { s["1/Mode/U"]["children"].push_back({{"template", "Terrain/Gone"}}); }, "is not there"},
        {"a missing set", [](Sets&, StageMapData& stage) { stage.MainMapData = MapDataStruct::SetMapData(1, 1, "A+Gone+B", "", 0); }, "1/Main/Gone.json: missing"},
        {"an unnamed set", [](Sets& s, StageMapData&) { s["1/Mode/Stray"] = Set("Stray", Ground()); }, "no map of stage 1 names it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, Json> saved = _sets;
        StageMapData stage = _stage;
        c.breakIt(_sets, _stage);
        std::vector<std::string> problems = Check();
        bool found = false;
        for (const std::string& p : problems) found = found || p.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << "problems were:\n" << ::testing::PrintToString(problems);
        _sets = saved;
        _stage = stage;
    }
}

TEST(ShippedPatternSets, EveryMadeMapOfTheTwentyStagesIsSound) {
    engine::Engine engine;
    engine.SetAssetsRoot(ShippedAssets());
    PatternSetValidator validator(ShippedAssets(), engine);
    for (const StageMapData& stage : GameMapTable::BuildStageMapDataList()) {
        SCOPED_TRACE(static_cast<int>(stage.StageLevel));
        EXPECT_EQ(validator.CheckStage(stage, true), std::vector<std::string>{});
        EXPECT_EQ(validator.CheckUnnamed(stage), std::vector<std::string>{});
    }
}

}  // namespace

namespace {

// The sample sets under tests/stage/data: the first and last screens of stage 1 and its cave,
// placed with the Forest and Cave atlases (read from the source tree, where the tests run).
TEST(SamplePatternSets, StageOnesSampleMapsAreSound) {
    engine::Engine engine;
    engine.SetAssetsRoot(ShippedAssets());
    StageMapData stage = GameMapTable::BuildStageMapDataList().at(0);
    stage.MainMapData = MapDataStruct::SetMapData(1, 1, "Forest001001+Forest001011", "", 0);
    PatternSetValidator validator(std::filesystem::path("tests/stage/data"), engine);
    EXPECT_EQ(validator.CheckStage(stage, false), std::vector<std::string>{});
    EXPECT_EQ(validator.CheckUnnamed(stage), std::vector<std::string>{});
}

}  // namespace
