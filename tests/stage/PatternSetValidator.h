#pragma once

// Checks the pattern-set templates of a stage against what the stage runtime needs of them. It
// reads the template files as data (stage objects and enemies are recognised by their fields, so
// the check does not need their classes) and takes sprite sizes from the atlases through the
// engine's atlases.
//
// A pattern set is a template under templates/StagePatternSet/<level>/{Main,Mode}/<name>.json:
//     {"name": "Forest001001", "components": [{"type": "StagePatternObjectSet"}],
//      "children": [
//        {"name": "Ground", "tag": "GROUND", "position": [-6, -3.35, 0],
//         "components": [{"type": "PatternObject", "fields": {"patternObjectType": 1}},
//                        {"type": "Sprite", "fields": {"atlas": "Forest", "frame": "Forest_Ground_Top"}}]},
//        {"name": "StartPoint", "position": [-5, -2.8, 0],
//         "components": [{"type": "StartingInfoObject", "fields": {"_startOrEnd": 1}}]},
//        {"template": "StageObjects/SignsEntrance", "position": [3, -2.8, 0],
//         "components": [...{"fields": {"_signsObjectType": 8, "_entranceID": "100011"}}]}]}
// What is checked:
//  - the root carries a StagePatternObjectSet; every "patternObjectType" is a kind;
//  - terrain (kinds 1-5, 10, 12) stands directly under the root, unscaled, with a sprite frame
//    that its atlas has (the set measures its extent from those);
//  - the main map: a start marker in its first set and in no other, an end marker and an end point
//    (a "_pointObjectType" of 2) in its last set and in no other, an "END_TILE" at its left and
//    right ends; an underground or inner map: a start marker, and an end marker when a main-map
//    entrance leads to its exit side;
//  - entrances ("_entranceID"): a whole number naming an entrance of the stage's own table whose
//    map exists;
//  - horizontally chained sets: the ground's top meets at every seam;
//  - every "END_TILE" lies within its set's measured extent.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/StageMapData.h"
#include "engine/kernel/Json.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"

namespace engine {
class AtlasCache;
class Engine;
}  // namespace engine

class PatternSetValidator {
public:
    // Templates are read under `assetsRoot`; atlases through `engine` (its own assets root).
    PatternSetValidator(std::filesystem::path assetsRoot, engine::Engine& engine);
    ~PatternSetValidator();

    // Problems of every map of the stage, one line each naming the file. A map none of whose sets
    // exists yet is skipped when `skipUnmadeMaps` is set.
    std::vector<std::string> CheckStage(const StageMapData& stage, bool skipUnmadeMaps);
    // Pattern-set files under the stage's folder that no map of it names.
    std::vector<std::string> CheckUnnamed(const StageMapData& stage);

    // What the checks read of one set.
    struct Box {
        float left = 0, right = 0, bottom = 0, top = 0;
    };
    struct Entrance {
        std::string text;
        int signsObjectType = 0;
    };
    struct Summary {
        std::string file;
        bool loaded = false;
        std::optional<Box> extent;
        std::vector<Box> ground;
        std::vector<Box> endTiles;
        int startMarkers = 0;
        int endMarkers = 0;
        int endPoints = 0;
        std::vector<Entrance> entrances;
        std::vector<std::string> problems;
    };

private:
    struct Map {
        bool main = false;
        int index = 0;
        int createMode = 0;
        std::vector<std::string> names;  // resource names
    };

    Summary Summarise(const std::string& resourceName);
    void Walk(const engine::Json& entry, int depth, engine::Vector3 origin, Summary& summary, int nesting);
    std::optional<Box> SpriteBox(const std::string& atlas, const std::string& frame, engine::Vector3 at);
    std::optional<engine::Json> LoadTemplate(const std::string& resourceName, Summary* summary);

    std::filesystem::path _root;
    std::unique_ptr<engine::AtlasCache> _atlases;
};
