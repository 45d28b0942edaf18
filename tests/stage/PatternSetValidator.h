#pragma once

// Checks the pattern-set templates of a stage against what the stage runtime needs of them. It
// reads the template files as data (stage objects and enemies are recognised by their tags and
// fields, so the check does not need their classes) and takes sprite sizes from the atlases through
// the engine's atlases.
//
// A pattern set is a template under templates/StagePatternSet/<level>/{Main,Mode}/<name>.json:
//     {"name": "Forest001001", "components": [{"type": "StagePatternObjectSet"}],
//      "children": [
//        {"name": "Ground", "tag": "GROUND", "position": [-6, -3.35, 0],
//         "components": [{"type": "PatternObject", "fields": {"patternObjectType": 1}},
//                        {"type": "Sprite", "fields": {"atlas": "Forest", "frame": "Forest_Ground_Top"}},
//                        {"type": "BoxCollider", "fields": {"size": [0.5, 0.5]}}]},
//        {"name": "StartPoint", "position": [-5, -2.8, 0],
//         "components": [{"type": "StartingInfoObject", "fields": {"_startOrEnd": 1}}]},
//        {"template": "Objects/SignEntrance_Entrance_Swipe", "position": [3, -2.8, 0],
//         "components": [...{"fields": {"_signsObjectType": 8, "_entranceID": "100011"}}]}]}
// An entry naming a template takes the template's object and adds its own fields, components and
// children; an entry with "active": false is left out, as the stage leaves it out.
//
// What is checked, map by map (the main map, then every underground and inner map):
//  - the root carries a StagePatternObjectSet; every "patternObjectType" is a kind;
//  - terrain (kinds 1-5, 10, 12) stands directly under the root, unscaled, with a sprite frame
//    that its atlas has (the set measures its extent from those); terrain and platform sprites
//    (kinds 1-12) use the "Forest" atlas in main sets and the "Cave" atlas in the others;
//  - markers: a start marker in the main map's first set and in no other, an end marker and an
//    end point (a "_pointObjectType" of 2) in its last set and in no other; an underground or inner
//    map has a start marker, and an end marker when a main-map entrance leads to its exit side;
//  - an "END_TILE" at the left end of every map's first set and the right end of its last set,
//    and every END_TILE within its set's measured extent;
//  - entrances ("_entranceID"): a whole number naming an entrance of the stage's own table whose
//    map exists; drop signs ("_signsObjectType" 12) and cave lids lead into underground maps only;
//  - horizontally chained sets: the ground's top meets at every seam;
//  - save points ("_pointObjectType" 1) only in main sets; nothing tagged "ITEM" (the character
//    takes no such pick-up); no moving platform with a "_moveDistance" of 0;
//  - keys before their gates: walking a map's sets in order, every gate ("_keyIndexNumber") has a
//    key of its colour ("_keyCollectionsIndexNumber", or the boss, who drops the green key) since
//    the last gate of that colour, and never two;
//  - the ground, laid out as the stage chains the sets (PatternSetReach.cpp): every point the
//    character must reach (end and save points, signs, cave lids, the cave-exit spring, keys,
//    gates, stars) can be reached from where it enters the map by runs and jumps within Reach;
//    every pit ends in deadly ground; every come-out point of the stage's table lies on ground of
//    the main map; the first screen of a map entered by a drop has ground all along;
//  - the stage as a whole: stars 0, 1 and 2 once each, and food in the main map for the health
//    drain over the time its length takes at running speed.
//
// It lives with the tests rather than beside the generator in tools/stagegen because it is the
// game's own code at work: it reads the sets through the engine's templates and atlases and takes
// the character's reach from the game's classes and balance store, so it builds against the game
// and runs in the test suite, where a changed set, atlas or reach value fails at once.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "balance/StageMapData.h"
#include "engine/kernel/Json.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"

class GameBalanceDataManager;
namespace engine {
class AtlasCache;
class Engine;
}  // namespace engine

class PatternSetValidator {
public:
    // Templates are read under `assetsRoot`; atlases, the character and the game scene's camera
    // through `engine` (its own assets root).
    PatternSetValidator(std::filesystem::path assetsRoot, engine::Engine& engine);
    ~PatternSetValidator();

    // Problems of every map of the stage, one line each naming the file. A map none of whose sets
    // exists yet is skipped when `skipUnmadeMaps` is set, and so are the checks of the stage as a
    // whole while any of its maps is unmade.
    std::vector<std::string> CheckStage(const StageMapData& stage, bool skipUnmadeMaps);
    // Pattern-set files under the stage's folder that no map of it names.
    std::vector<std::string> CheckUnnamed(const StageMapData& stage);

    // How far the weakest character of the balance table gets, worked out frame by frame from its
    // jump and high-jump speeds, its top run speed and its own gravity, less a safety margin.
    struct Reach {
        float maxGap = 0;               // level gap between two grounds that a running jump clears
        float maxStepHeight = 0;        // highest step up that a jump lands on
        float maxSpringGap = 0;         // the same from the top of a small spring
        float maxSpringStepHeight = 0;
        float runSpeed = 0;
        float safetyMargin = 0;
        // The feet's path from the take-off at run speed, one point per frame: a jump, a spring's
        // high jump.
        std::vector<engine::Vector2> jumpPath, springPath;
    };
    static Reach CharacterReach();

    // What the checks read of one set.
    struct Box {
        float left = 0, right = 0, bottom = 0, top = 0;
    };
    struct Entrance {
        std::string text;
        int signsObjectType = 0;
        bool caveLid = false;
    };
    struct Marker {
        int startOrEnd = 1;
        engine::Vector2 position;  // in the set's coordinates
    };
    // One object of a set, template merged in.
    struct Piece {
        std::string name, tag;
        std::vector<std::string> types;               // its components' types
        engine::Json fields = engine::Json::object();  // every component's fields
        engine::Vector2 position;                      // in the set's coordinates
        std::optional<Box> collider;                   // scaled
        std::optional<Box> sprite;
        std::string atlas;
        int kind = -1;  // "patternObjectType"; -1 without one
        int depth = 1;

        bool HasType(std::string_view type) const;
        int Int(const char* field, int otherwise = 0) const;
        float Float(const char* field, float otherwise = 0) const;
        // The collider, else the sprite, else the position.
        Box Bounds() const;
    };
    struct Summary {
        std::string file;
        bool loaded = false;
        bool fullScreenWidth = false, fullScreenHeight = true;
        std::optional<Box> extent;
        std::vector<Box> ground;
        std::vector<Box> endTiles;
        int startMarkers = 0;
        int endMarkers = 0;
        int endPoints = 0;
        std::vector<Entrance> entrances;
        std::vector<Piece> pieces;
        std::vector<Marker> markers;
        std::vector<std::string> problems;
    };

private:
    struct Map {
        bool main = false;
        int index = 0;
        int createMode = 0;
        std::vector<std::string> names;  // resource names
        std::vector<const Summary*> sets;
        bool enteredByDrop = false;
    };
    // The character's size, the smallest of every character: how high its position stands over
    // the ground (its sprite's half height less the sprite's centre), and its collider's half
    // extents and centre from the position.
    struct Body {
        float standHeight = 0;
        engine::Vector2 colliderHalf, colliderCentre;
    };
    // A visible world size the game plays at.
    struct Screen {
        float width = 0, height = 0;
        std::string label;
    };
    using Report = std::vector<std::string>;

    Summary Summarise(const std::string& resourceName);
    void Walk(const engine::Json& entry, int depth, engine::Vector3 origin, engine::Vector3 scale, Summary& summary,
              int nesting);
    std::optional<Box> SpriteBox(const std::string& atlas, const std::string& frame, engine::Vector3 at);
    std::optional<engine::Json> LoadTemplate(const std::string& resourceName, Summary* summary);
    static Reach ReachFrom(const GameBalanceDataManager& balance);
    void ReadCharacterAndScreens(engine::Engine& engine, const GameBalanceDataManager& balance);

    // Markers, END_TILEs, entrances and seams (PatternSetValidator.cpp).
    void CheckMarkersAndSeams(const Map& map, const std::set<int>& enteredAtExit, Report& problems) const;
    void CheckEntrances(const StageMapData& stage, const std::vector<Map>& maps, const Map& map,
                        Report& problems) const;
    // The ground as the stage lays it out (PatternSetReach.cpp).
    void CheckGround(const StageMapData& stage, const Map& map, Report& problems) const;
    // Objects and the stage as a whole (PatternSetContent.cpp).
    void CheckObjects(const Map& map, Report& problems) const;
    void CheckKeysAndGates(const Map& map, Report& problems) const;
    void CheckStageWhole(const StageMapData& stage, const std::vector<Map>& maps, Report& problems) const;

    std::filesystem::path _root;
    std::unique_ptr<engine::AtlasCache> _atlases;
    Reach _reach;
    Body _body;
    std::vector<Screen> _screens;
    engine::Vector2 _cameraPosition;  // of the game scene's main camera
    std::map<int, float> _foodEnergy;  // by "_foodObjectType"
    float _healthDrainPerSecond = 0;
    std::vector<std::string> _setupProblems;
};
