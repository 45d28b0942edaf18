/*
 * Breaks a small, sound stage in one way at a time and checks that the validator reports that
 * break, then runs the same validator over the shipped stages and a sample. Builder functions make
 * pattern sets as JSON, and the fixture holds them in a map with a stage record that names them.
 * For each case the sets are written to a temporary asset folder, the stage is checked, and sets
 * and stage are put back. Limits on jumps come from the character's computed reach, which has a
 * test of its own against the jump formula.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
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

// The fallback is relative, so without TV_ASSETS_DIR the tests must run from the directory that
// holds "assets".
std::filesystem::path ShippedAssets() {
    const char* root = std::getenv("TV_ASSETS_DIR");
    return root != nullptr ? std::filesystem::path(root) : std::filesystem::path("assets");
}

constexpr float Top = -2.75f;  // of the fixture's ground

Json Collider(float width, float height, bool trigger = false) {
    return {{"type", "BoxCollider"}, {"fields", {{"size", {width, height}}, {"isTrigger", trigger}}}};
}

Json Component(const char* type, Json fields) {
    return {{"type", type}, {"fields", std::move(fields)}};
}

Json Object(const char* name, const char* tag, float x, float y, std::vector<Json> components) {
    return {{"name", name}, {"tag", tag}, {"position", {x, y, 0}}, {"components", components}};
}

// Ground tiles of the Forest and Cave atlases are 0.5 units square.
Json Tile(float x, float y, int kind = 1, const char* frame = "Forest_Ground_Top") {
    // The atlas is the part of the frame name before the first underscore, so "Cave_Ground_Top"
    // gives "Cave". A caller thus changes atlas and frame together by passing one name.
    const std::string look = std::string(frame).substr(0, std::string(frame).find('_'));
    return Object("Tile", "GROUND", x, y,
                  {Component("PatternObject", {{"patternObjectType", kind}}),
                   Component("Sprite", {{"atlas", look}, {"frame", frame}}), Collider(0.5f, 0.5f)});
}

// `count` tiles from x `from` on, their tops at `top`.
std::vector<Json> Row(float from, int count, float top = Top, const char* frame = "Forest_Ground_Top") {
    std::vector<Json> tiles;
    // A tile is placed by its centre, hence the quarter-unit shifts. Row(1.5, 3) puts centres at x
    // 1.75, 2.25 and 2.75, which covers 1.5 to 3.0, and the default top of -2.75 puts them at y
    // -3.0.
    for (int i = 0; i < count; ++i) tiles.push_back(Tile(from + 0.25f + 0.5f * static_cast<float>(i), top - 0.25f, 1, frame));
    return tiles;
}

// Four tiles from x 0 to 2.
std::vector<Json> Ground(float top = Top, const char* frame = "Forest_Ground_Top") {
    return Row(0, 4, top, frame);
}

// 1 makes a start marker and 2 an end marker. Both kinds carry the name "Marker", so Child and
// Drop reach whichever comes first in the set.
Json Marker(int startOrEnd, float top = Top) {
    return {{"name", "Marker"},
            {"position", {1, top + 0.25f, 0}},
            {"components", {Component("StartingInfoObject", {{"_startOrEnd", startOrEnd}})}}};
}

// The height of 0.354 is half the collider's 0.708, so the box stands exactly on the ground. Point
// type 2 is the end point; a case below turns it into a save point by setting 1.
Json EndPoint(float top = Top) {
    return Object("EndPoint", "POINT_OBJECT", 1.5f, top + 0.354f,
                  {Component("StagePatternObjectPointObject", {{"patternObjectType", 19}, {"_pointObjectType", 2}}),
                   Collider(0.354f, 0.708f, true)});
}

// The box is 0.5 wide and 3 high, so at x 0.25 it fills 0 to 0.5, flush with the set's left edge,
// and reaches from y -3.5 to -0.5, across the ground's top.
Json EndTile(float x) {
    return Object("EndTile", "END_TILE", x, -2, {Collider(0.5f, 3)});
}

// The sign type decides how the target map is entered. The cases below use 9 for entering at the
// exit side, which needs an end marker there, and 12 for a drop.
Json Entrance(const std::string& id, int signsType = 8) {
    return Object("Entrance", "SIGNS_OBJECT", 1.5f, -2.4f,
                  {Component("StagePatternObjectSignsObjectEntrance",
                             {{"patternObjectType", 18}, {"_signsObjectType", signsType}, {"_entranceID", id}}),
                   Collider(0.319f, 0.39f, true)});
}

Json Star(int number, float top = Top) {
    return Object("Star", "COLLECTIONS", 0.5f, top + 0.35f,
                  {Component("StagePatternObjectCollections", {{"patternObjectType", 32}, {"_collectionsIndexNumber", number}}),
                   Collider(0.24f, 0.24f, true)});
}

Json Food(float x = 1.0f) {
    return Object("Food", "FOOD", x, -2.4f,
                  {Component("StagePatternObjectFood", {{"patternObjectType", 31}, {"_foodObjectType", 1}}),
                   Collider(0.213f, 0.213f, true)});
}

// A key and a gate belong together by colour number. The expected problems below name 1001 yellow,
// 1002 blue and 1003 red.
Json Key(int colour, float x) {
    return Object("Key", "KEY_COLLECTIONS", x, -2.4f,
                  {Component("StagePatternObjectKeyCollections", {{"patternObjectType", 34}, {"_keyCollectionsIndexNumber", colour}}),
                   Collider(0.213f, 0.213f, true)});
}

// Half the collider's 0.792 height is added to Top, so the gate stands on the ground with no slit
// under it.
Json Gate(int colour, float x) {
    return Object("Gate", "GATE_OBJECT", x, Top + 0.396f,
                  {Component("StagePatternObjectGateTrap", {{"patternObjectType", 20}, {"_keyIndexNumber", colour}}),
                   Collider(0.333f, 0.792f)});
}

// Deadly ground from x `from` to `to`, level with the fixture's ground.
Json Deadly(float from, float to) {
    return Object("Cliff", "PLATFORM_SINKEN", (from + to) / 2, Top - 0.175f,
                  {Component("StagePatternObjectPlatformSinken", {{"patternObjectType", 12}, {"_platformSinkenType", 1}}),
                   Component("Sprite", {{"atlas", "Forest"}, {"frame", "Forest_Cliff"}}), Collider(to - from, 0.35f, true)});
}

Json SmallSpring(float x, float groundTop) {
    return Object("Spring", "SPRING_OBJECT", x, groundTop + 0.05f,
                  {Component("StagePatternObjectUsefulSmallSpring", {{"patternObjectType", 22}, {"_springObjectType", 2}}),
                   Collider(0.3f, 0.1f)});
}

// Centred half its 0.132 height below Top, so its upper face is level with the ground on both
// sides. A distance of 0 is a problem of its own, tested below.
Json Mover(float x, float distance) {
    return Object("Mover", "PLATFORM_MOVE_H", x, Top - 0.066f,
                  {Component("StagePatternObjectPlatformMove",
                             {{"patternObjectType", 8}, {"_platformMoveType", 1}, {"_moveDistance", distance}}),
                   Collider(1.0f, 0.132f)});
}

// The components entry is an array of one object. The root must carry StagePatternObjectSet, or
// the validator refuses the file as a set.
Json Set(const std::string& name, std::vector<Json> children) {
    return {{"name", name}, {"components", {{{"type", "StagePatternObjectSet"}}}}, {"children", children}};
}

std::vector<Json> With(std::vector<Json> list, std::vector<Json> more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

using Sets = std::map<std::string, Json>;

// The last main set on ground whose top is `top`, with its markers, end point and star.
Json MainB(float top = Top) {
    return Set("B", With(Ground(top), {Marker(2, top), EndPoint(top), EndTile(1.75f), Star(1, top)}));
}

// The first main set on other ground, with its markers, entrance, star and food.
Json MainA(std::vector<Json> ground, std::vector<Json> more = {}) {
    return Set("A", With(With(std::move(ground), {Marker(1), EndTile(0.25f), Entrance("100011"), Star(0), Food()}), more));
}

// Returns a reference into the set, so a case can edit the child in place; don't hold it while
// children are added or removed. A missing name throws, which fails the test instead of leaving
// the case without its change.
Json& Child(Json& set, const char* name) {
    for (Json& c : set["children"]) {
        if (c.value("name", "") == name) return c;
    }
    throw std::logic_error(name);
}

// Removes the first child of that name and does nothing if there is none. The underground set has
// two end tiles, at x 0.25 and 1.75, so dropping "EndTile" there takes away the left one.
void Drop(Json& set, const char* name) {
    Json& children = set["children"];
    for (auto it = children.begin(); it != children.end(); ++it) {
        if (it->value("name", "") == name) {
            children.erase(it);
            // The erase invalidates the iterator, so the loop must end here.
            return;
        }
    }
}

EntranceInfoData ComeOut(int id, bool same, float x = 0, float y = 0) {
    // The target map is the entrance number without its last digit: 100011 leads to map 10001 and
    // 200011 to map 20001. Numbers starting with 2 also pass 1 instead of 0 for the argument
    // before it.
    return EntranceInfoData::SetEntranceInfoData(id, same, x, y, id / 100000 == 2 ? 1 : 0, id / 10, 3, 1, 1, 1);
}

// The stage's entrance 100011 brings the character back out at (x, y) of the main map. The lists
// are shared between copies of the stage, so the stage gets a list of its own.
void ComeOutAt(StageMapData& stage, float x, float y) {
    auto entrances = std::make_shared<std::vector<EntranceInfoData>>(*stage.EntranceInfoDataList);
    // Relies on entrance 100011 being first in the list, as the fixture's constructor puts it.
    entrances->front() = ComeOut(100011, false, x, y);
    stage.EntranceInfoDataList = entrances;
}

// A stage of two main sets and one underground set, 2 units each, that the character can play.
class PatternSetValidatorTest : public ::testing::Test {
protected:
    // One change to the sound stage and the outcome it must have. The text in `what` is shown with
    // a failure, which tells the cases of one test apart.
    struct Case {
        const char* what;
        std::function<void(Sets&, StageMapData&)> change;
        const char* expected;  // part of a problem; none for a stage that is to pass
    };

    PatternSetValidatorTest() {
        // The engine reads the shipped assets while the validator reads its sets from the
        // temporary folder. Frames are therefore checked against the real Forest and Cave atlases,
        // though the sets themselves are made up here.
        _engine.SetAssetsRoot(ShippedAssets());
        _validator = std::make_unique<PatternSetValidator>(_assets.Root(), _engine);
        // The keys are paths below StagePatternSet: the stage level, then Main or Mode, then the
        // set's name. They must agree with the names in the map data below, or a set is reported
        // as missing or unnamed.
        _sets["1/Main/A"] = MainA(Ground());
        _sets["1/Main/B"] = MainB();
        // Stars are numbered across the whole stage, one of each: A holds 0, B holds 1 and this
        // set 2. A set added or rebuilt by a case has to keep that count if the stage is to pass.
        _sets["1/Mode/U"] = Set("U", With(Ground(Top, "Cave_Ground_Top"), {Marker(1), EndTile(0.25f), EndTile(1.75f), Star(2)}));
        _stage.StageLevel = 1;
        // The plus sign joins sets from left to right. A and B are 2 units wide each, so the main
        // map is 4 long and x 1.0 in B is x 3.0 in the map.
        _stage.MainMapData = MapDataStruct::SetMapData(1, 1, "A+B", "", 0);
        _stage.UndergroundMapDataList =
            std::make_shared<std::vector<MapDataStruct>>(std::vector{MapDataStruct::SetMapData(10001, 1, "U", "", 0)});
        // Left empty on purpose: entrance 200011 is in the table, but its map 20001 is not in the
        // stage, which the case "entrance to no map" needs.
        _stage.InnerMapDataList = std::make_shared<std::vector<MapDataStruct>>();
        _stage.EntranceInfoDataList =
            std::make_shared<std::vector<EntranceInfoData>>(std::vector{ComeOut(100011, true), ComeOut(200011, true)});
    }

    std::vector<std::string> Check() {
        // Clears the files of the previous case first. Without this a stray set, or a set that a
        // case has replaced, would still be found and reported in the cases after it.
        std::filesystem::remove_all(_assets.Root() / "templates");
        for (auto& [name, json] : _sets) _assets.Template("StagePatternSet/" + name, json.dump());
        for (auto& [name, json] : _templates) _assets.Template(name, json.dump());
        std::vector<std::string> problems = _validator->CheckStage(_stage, false);
        // CheckStage follows the maps to their sets; CheckUnnamed looks the other way, for sets
        // that no map names. Their problems go into one list so that a case needn't know which of
        // the two finds it.
        std::vector<std::string> unnamed = _validator->CheckUnnamed(_stage);
        problems.insert(problems.end(), unnamed.begin(), unnamed.end());
        return problems;
    }

    // Each case changes the sound stage; it then passes, or shows the expected problem.
    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Copies to restore from after the case. The copy of the stage still points to the
            // same lists, so a case must replace a list, as ComeOutAt does, and not edit it in
            // place. Templates are not restored and stay for later cases of the same test.
            const Sets sets = _sets;
            const StageMapData stage = _stage;
            c.change(_sets, _stage);
            std::vector<std::string> problems = Check();
            if (c.expected == nullptr) {
                EXPECT_EQ(problems, std::vector<std::string>{});
            } else {
                bool found = false;
                // One matching problem is enough, and others may stand beside it. A Forest tile
                // put at (5, 0) in the cave set, for example, is also of the wrong atlas, whatever
                // the case is about.
                for (const std::string& p : problems) found = found || p.find(c.expected) != std::string::npos;
                EXPECT_TRUE(found) << "problems were:\n" << ::testing::PrintToString(problems);
            }
            _sets = sets;
            _stage = stage;
        }
    }

    // The validator is built from the assets and the engine, so it is declared after them and is
    // destroyed before them.
    enginetest::TempAssets _assets;
    engine::Engine _engine;
    std::unique_ptr<PatternSetValidator> _validator;
    Sets _sets;
    Sets _templates;
    StageMapData _stage;
    const PatternSetValidator::Reach _reach = PatternSetValidator::CharacterReach();
};

TEST_F(PatternSetValidatorTest, AcceptsASoundStageAndWhatTheCharacterCanDo) {
    // Just inside the limits, so these cases follow the character's reach if its jump or speed is
    // retuned, where fixed numbers would have to be changed by hand.
    const float gap = _reach.maxGap - 0.02f;
    const float step = _reach.maxStepHeight - 0.02f;
    Run({
        {"the stage as it is", [](Sets&, StageMapData&) {}, nullptr},
        {"a tile from a template", [this](Sets& s, StageMapData&) {
             // The position given with the template replaces its own (0, 0). It lands on the cave
             // set's fourth ground tile, so the shape of the ground stays as it was.
             _templates["Terrain/Tile"] = Tile(0, 0, 1, "Cave_Ground_Top");
             s["1/Mode/U"]["children"].push_back({{"template", "Terrain/Tile"}, {"position", {1.75, -3, 0}}});
         }, nullptr},
        {"a gap just within a jump, over deadly ground", [&](Sets& s, StageMapData&) {
             // The first row ends at x 1.5 and the second starts one gap later. The deadly strip
             // fills exactly the space between, because a pit without one is a problem by itself.
             s["1/Main/A"] = MainA(With(Row(0, 3), Row(1.5f + gap, 4)), {Deadly(1.5f, 1.5f + gap)});
         }, nullptr},
        {"a step just within a jump", [&](Sets& s, StageMapData&) {
             s["1/Main/A"] = MainA(With(Row(0, 3), Row(1.5f, 3, Top + step)), {});
             // A now ends on the raised ground, so B must be raised as well, or the seam between
             // them would show a step.
             s["1/Main/B"] = MainB(Top + step);
         }, nullptr},
        {"a small spring before a step too high for a jump", [](Sets& s, StageMapData&) {
             // A step of 0.9 is beyond a plain jump, whose ideal height is about 0.59, but below
             // the roughly 1.00 from a small spring. The spring stands 0.5 before the step.
             s["1/Main/A"] = MainA(With(Row(0, 3), Row(1.5f, 3, Top + 0.9f)), {SmallSpring(1.0f, Top)});
             s["1/Main/B"] = MainB(Top + 0.9f);
         }, nullptr},
        {"a moving platform across a gap too wide to jump", [](Sets& s, StageMapData&) {
             // The gap from 1.5 to 3.0 is the one that fails below without a platform. The mover
             // is 1 unit wide and starts over 1.25 to 2.25, touching the near side; its deadly
             // strip is still required.
             s["1/Main/A"] = MainA(With(Row(0, 3), Row(3.0f, 2)), {Mover(1.75f, 1.0f), Deadly(1.5f, 3.0f)});
         }, nullptr},
        {"each key before its gate", [](Sets& s, StageMapData&) {
             // Along the main map this reads key 0.5, gate 2.5, key 3.0, gate 3.25. The second
             // blue key is allowed since the first has been used up at a gate before it.
             s["1/Main/A"]["children"].push_back(Key(1002, 0.5f));
             s["1/Main/B"]["children"].push_back(Gate(1002, 0.5f));
             s["1/Main/B"]["children"].push_back(Key(1002, 1.0f));
             s["1/Main/B"]["children"].push_back(Gate(1002, 1.25f));
         }, nullptr},
        {"a come-out point just over the ground", [](Sets&, StageMapData& stage) {
             ComeOutAt(stage, 3.0f, Top + 0.3f);
         }, nullptr},
        {"a drop into ground as wide as a screen", [](Sets& s, StageMapData&) {
             // A drop needs ground across the whole first screen, so the cave set grows from 2
             // units to 4 and its right end tile moves to 3.75.
             Child(s["1/Main/A"], "Entrance")["components"][0]["fields"]["_signsObjectType"] = 12;
             s["1/Mode/U"] = Set("U", With(Row(0, 8, Top, "Cave_Ground_Top"), {Marker(1), EndTile(0.25f), EndTile(3.75f), Star(2)}));
         }, nullptr},
    });
}

TEST_F(PatternSetValidatorTest, RejectsEachKindOfBrokenSet) {
    // Edits the first component of A's entrance, which is where Entrance puts the sign's fields.
    auto entranceField = [](Sets& s, const char* field, Json value) {
        Child(s["1/Main/A"], "Entrance")["components"][0]["fields"][field] = std::move(value);
    };
    Run({
        {"no start marker", [](Sets& s, StageMapData&) { Drop(s["1/Main/A"], "Marker"); }, "first set needs one start marker"},
        {"a second start", [](Sets& s, StageMapData&) { s["1/Main/B"]["children"].push_back(Marker(1)); }, "start marker outside"},
        {"no end marker", [](Sets& s, StageMapData&) { Drop(s["1/Main/B"], "Marker"); }, "needs one end marker"},
        {"no end point", [](Sets& s, StageMapData&) { Drop(s["1/Main/B"], "EndPoint"); }, "no end point"},
        {"an early end point", [](Sets& s, StageMapData&) { s["1/Main/A"]["children"].push_back(EndPoint()); }, "before the main map's last set"},
        {"a section without start", [](Sets& s, StageMapData&) { Drop(s["1/Mode/U"], "Marker"); }, "10001 has no start marker"},
        {"entrance text", [&](Sets& s, StageMapData&) { entranceField(s, "_entranceID", "10001x"); }, "not a whole number"},
        {"foreign entrance", [&](Sets& s, StageMapData&) { entranceField(s, "_entranceID", "100019"); }, "not in stage 1's table"},
        {"entrance to no map", [&](Sets& s, StageMapData&) { entranceField(s, "_entranceID", "200011"); }, "which the stage lacks"},
        {"exit side without end", [&](Sets& s, StageMapData&) { entranceField(s, "_signsObjectType", 9); }, "entered at its exit side"},
        {"a drop sign into an inner map", [&](Sets& s, StageMapData&) {
             // The problem sought here is about the kind of the target map, so the sign type and
             // the entrance must both change.
             entranceField(s, "_signsObjectType", 12);
             entranceField(s, "_entranceID", "200011");
         }, "a drop sign with entrance 200011 leads to map 20001, which is no underground map"},
        {"a step at the seam", [](Sets& s, StageMapData&) { s["1/Main/B"] = MainB(Top + 0.5f); }, "step of 0.5"},
        {"a pit at the seam", [](Sets& s, StageMapData&) {
             std::vector<Json> ground = Ground();
             // The new tile has the place and size of the one it replaces; just its kind and frame
             // differ. Ground at a seam is thus not judged by the collider alone.
             ground[0] = Tile(0.25f, -3.0f, 2, "Forest_Platform1");
             s["1/Main/B"] = Set("B", With(ground, {Marker(2), EndPoint(), EndTile(1.75f)}));
         }, "no ground at its left edge"},
        {"no left end tile", [](Sets& s, StageMapData&) { Drop(s["1/Main/A"], "EndTile"); }, "no END_TILE at the main map's left end"},
        {"no section end tile", [](Sets& s, StageMapData&) { Drop(s["1/Mode/U"], "EndTile"); }, "no END_TILE at map 10001's left end"},
        {"end tile outside", [](Sets& s, StageMapData&) { s["1/Main/B"]["children"].push_back(EndTile(2.5f)); }, "reaches outside"},
        {"nested terrain", [](Sets& s, StageMapData&) { s["1/Mode/U"]["children"].push_back({{"name", "Group"}, {"children", {Tile(5, 0, 1, "Cave_Ground_Top")}}}); }, "is nested"},
        {"scaled terrain", [](Sets& s, StageMapData&) { Json t = Tile(5, 0); t["scale"] = {2, 1, 1}; s["1/Mode/U"]["children"].push_back(t); }, "is scaled"},
        {"unknown frame", [](Sets& s, StageMapData&) { s["1/Mode/U"]["children"].push_back(Tile(5, 0, 1, "Cave_Nothing")); }, "frame its atlas lacks"},
        {"no such kind", [](Sets& s, StageMapData&) { s["1/Mode/U"]["children"].push_back(Tile(5, 0, 99)); }, "no pattern-object kind"},
        {"not a set", [](Sets& s, StageMapData&) { s["1/Mode/U"]["components"] = Json::array(); }, "root carries no StagePatternObjectSet"},
        {"missing template", [](Sets& s, StageMapData&) { s["1/Mode/U"]["children"].push_back({{"template", "Terrain/Gone"}}); }, "is not there"},
        {"a missing set", [](Sets&, StageMapData& stage) { stage.MainMapData = MapDataStruct::SetMapData(1, 1, "A+Gone+B", "", 0); }, "1/Main/Gone.json: missing"},
        {"an unnamed set", [](Sets& s, StageMapData&) { s["1/Mode/Stray"] = Set("Stray", Ground()); }, "no map of stage 1 names it"},
        {"forest ground in a cave", [](Sets& s, StageMapData&) { s["1/Mode/U"]["children"].push_back(Tile(1.75f, -3.0f)); }, "atlas; underground and inner sets take \"Cave\""},
        {"cave ground in the forest", [](Sets& s, StageMapData&) { s["1/Main/B"]["children"].push_back(Tile(1.75f, -3.0f, 1, "Cave_Ground_Top")); }, "main sets take \"Forest\""},
        {"a save point underground", [](Sets& s, StageMapData&) {
             // Changing the type leaves the object's name alone, which is why the expected text
             // calls a save point "EndPoint".
             Json point = EndPoint();
             point["components"][0]["fields"]["_pointObjectType"] = 1;
             s["1/Mode/U"]["children"].push_back(point);
         }, "a save point \"EndPoint\" outside the main map"},
        {"a pick-up tagged ITEM", [](Sets& s, StageMapData&) { Json food = Food(); food["tag"] = "ITEM"; s["1/Main/B"]["children"].push_back(food); }, "is tagged ITEM"},
        {"a platform that does not move", [](Sets& s, StageMapData&) { s["1/Main/B"]["children"].push_back(Mover(1.0f, 0.0f)); }, "moves a distance of 0"},
        {"a gate without its key", [](Sets& s, StageMapData&) { s["1/Main/B"]["children"].push_back(Gate(1003, 1.0f)); }, "the red gate at x 1.00 has no red key before it"},
        {"a key after its gate", [](Sets& s, StageMapData&) {
             s["1/Main/A"]["children"].push_back(Gate(1001, 0.5f));
             s["1/Main/A"]["children"].push_back(Key(1001, 1.0f));
         }, "has no yellow key before it"},
        {"two keys before one gate", [](Sets& s, StageMapData&) {
             // The blue gate comes after both keys, so nothing uses up the first before the second
             // is reached.
             s["1/Main/A"]["children"].push_back(Key(1002, 0.5f));
             s["1/Main/A"]["children"].push_back(Key(1002, 1.0f));
             s["1/Main/B"]["children"].push_back(Gate(1002, 1.0f));
         }, "a second blue key"},
        {"a gap too wide to jump", [](Sets& s, StageMapData&) {
             // The deadly strip keeps the pit itself in order, which leaves the width as the
             // fault. The expected x of 1.50 is the end point's place within set B, not along the
             // main map, where A alone is 4 long.
             s["1/Main/A"] = MainA(With(Row(0, 3), Row(3.0f, 2)), {Deadly(1.5f, 3.0f)});
         }, "the end point at x 1.50 cannot be reached in the main map; past the reached ground nearest to it, the next ground lies 1.50 away"},
        {"a step too high to jump", [](Sets& s, StageMapData&) {
             // 0.6 lies just above the ideal jump height of 3.25 * 3.25 / 18, about 0.587. The
             // rows touch at x 1.5, hence a distance of 0.00.
             s["1/Main/A"] = MainA(With(Row(0, 3), Row(1.5f, 3, Top + 0.6f)), {});
             s["1/Main/B"] = MainB(Top + 0.6f);
         }, "the next ground lies 0.00 away at a step of 0.60"},
        {"a spring behind the step it should lift over", [](Sets& s, StageMapData&) {
             // The same step passes above with the spring at x 1.0. From 0.2 it is 1.3 units away.
             s["1/Main/A"] = MainA(With(Row(0, 3), Row(1.5f, 3, Top + 0.9f)), {SmallSpring(0.2f, Top)});
             s["1/Main/B"] = MainB(Top + 0.9f);
         }, "cannot be reached"},
        {"a wall in a gap", [](Sets& s, StageMapData&) {
             // The gap of 0.5 could be jumped, but the two tiles fill it to 1 unit above the
             // ground, which is higher than a plain jump.
             s["1/Main/A"] = MainA(With(Row(0, 3), Row(2.0f, 4)), {Tile(1.75f, Top + 0.25f), Tile(1.75f, Top + 0.75f)});
         }, "cannot be reached"},
        {"a pit without deadly ground", [](Sets& s, StageMapData&) {
             s["1/Main/A"] = MainA(With(Row(0, 3), Row(2.0f, 4)), {});
         }, "a pit from x 1.50 to 2.00 of the main map has no deadly ground under it"},
        {"a start marker over no ground", [](Sets& s, StageMapData&) { Child(s["1/Mode/U"], "Marker")["position"] = {9, -2.5, 0}; }, "the start marker at x 9.00 stands over no ground"},
        {"a come-out point in the air", [](Sets&, StageMapData& stage) {
             // The point is 1.75 above the ground's top, yet 1.46 is reported: the height counts
             // from about 0.29 below the point. That is why Top + 0.3 passes above as just over
             // the ground.
             ComeOutAt(stage, 3.0f, -1.0f);
         }, "entrance 100011 comes out at (3.00, -1.00), 1.46 above the ground"},
        {"a come-out point over a pit", [](Sets& s, StageMapData& stage) {
             s["1/Main/A"] = MainA(With(Row(0, 3), Row(2.0f, 4)), {Deadly(1.5f, 2.0f)});
             ComeOutAt(stage, 1.75f, -2.4f);
         }, "entrance 100011 comes out at (1.75, -2.40) over deadly ground"},
        {"a come-out point off the map", [](Sets&, StageMapData& stage) {
             ComeOutAt(stage, 40.0f, -2.4f);
         }, "outside the main map"},
        {"a drop onto a first screen with a hole", [&](Sets& s, StageMapData&) { entranceField(s, "_signsObjectType", 12); },
         "map 10001 is entered by a drop, but its first screen has no ground from x 2.00"},
        {"two stars of one number", [](Sets& s, StageMapData&) { Child(s["1/Mode/U"], "Star")["components"][0]["fields"]["_collectionsIndexNumber"] = 0; }, "2 stars numbered 0"},
        {"a missing star", [](Sets& s, StageMapData&) { Drop(s["1/Main/B"], "Star"); }, "0 stars numbered 1"},
        {"no food", [](Sets& s, StageMapData&) { Drop(s["1/Main/A"], "Food"); }, "the main map's food restores 0.00, but running its length of 4.00"},
    });
}

// The numbers the content is built to; a jump by the game's own rules rises to v^2 / 2g less at
// most one frame's climb.
TEST(PatternSetReach, TheCharactersReachComesFromItsJumpRunAndGravity) {
    const PatternSetValidator::Reach reach = PatternSetValidator::CharacterReach();
    // Printed so that whoever lays out sets can read the current limits from the test's output.
    std::cout << "reach: gaps " << reach.maxGap << ", steps " << reach.maxStepHeight << "; from a small spring gaps "
              << reach.maxSpringGap << ", steps " << reach.maxSpringStepHeight << "; run speed " << reach.runSpeed
              << ", safety margin " << reach.safetyMargin << "\n";
    ASSERT_GT(reach.runSpeed, 0);
    for (const auto& [path, step] : {std::pair{&reach.jumpPath, reach.maxStepHeight}, std::pair{&reach.springPath, reach.maxSpringStepHeight}}) {
        ASSERT_FALSE(path->empty());
        // Compares addresses, as the list holds pointers to the two paths and both pairs have the
        // same type.
        const float launch = path == &reach.jumpPath ? 3.25f : 4.25f;  // the built-in characters' jump and high jump
        const float ideal = launch * launch / (2 * 9.0f);
        EXPECT_LE(step + reach.safetyMargin, ideal);
        // With gravity 9 a launch at 3.25 ideally rises 0.587, and one frame's climb at 60 frames
        // a second is 0.054, so step plus margin must lie between 0.533 and 0.587. For 4.25 the
        // bounds are about 0.933 and 1.003.
        EXPECT_GE(step + reach.safetyMargin, ideal - launch / 60.0f);
    }
    EXPECT_GT(reach.maxStepHeight, 0.5f) << "one tile";
    EXPECT_GT(reach.maxGap, 0.5f) << "one tile";
    // A spring that added no reach would make the spring cases above meaningless.
    EXPECT_GT(reach.maxSpringStepHeight, reach.maxStepHeight);
    EXPECT_GT(reach.maxSpringGap, reach.maxGap);
}

TEST(ShippedPatternSets, EveryMadeMapOfTheTwentyStagesIsSound) {
    engine::Engine engine;
    engine.SetAssetsRoot(ShippedAssets());
    PatternSetValidator validator(ShippedAssets(), engine);
    for (const StageMapData& stage : GameMapTable::BuildStageMapDataList()) {
        // Puts the stage's level into each failure, since one loop runs through the whole table.
        SCOPED_TRACE(static_cast<int>(stage.StageLevel));
        EXPECT_EQ(validator.CheckStage(stage, true), std::vector<std::string>{});
        EXPECT_EQ(validator.CheckUnnamed(stage), std::vector<std::string>{});
    }
}

// The sample sets under tests/stage/data: the first and last screens of stage 1 and its cave,
// placed with the Forest and Cave atlases (read from the source tree, where the tests run).
TEST(SamplePatternSets, StageOnesSampleMapsAreSound) {
    engine::Engine engine;
    engine.SetAssetsRoot(ShippedAssets());
    StageMapData stage = GameMapTable::BuildStageMapDataList().at(0);
    // Replaces just the main map; the other maps and the entrances stay as the table has them for
    // stage 1.
    stage.MainMapData = MapDataStruct::SetMapData(1, 1, "Forest001001+Forest001011", "", 0);
    PatternSetValidator validator(std::filesystem::path("tests/stage/data"), engine);
    EXPECT_EQ(validator.CheckStage(stage, false), std::vector<std::string>{});
    EXPECT_EQ(validator.CheckUnnamed(stage), std::vector<std::string>{});
}

}  // namespace
