// The objects of the sets, each on its own and along a map, and the stage as a whole: stars and food.

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "PatternSetValidator.h"

namespace {

using Piece = PatternSetValidator::Piece;

constexpr int SavePoint = 1;
constexpr int BossKind = 27;  // ENEMY_BOSS
// The boss drops the green key (Drops/DropKeyCollectionObject_Key4).
constexpr int BossKey = 1004;
constexpr int StarsPerStage = 3;
constexpr int LastTerrainLookKind = 12;  // GROUND to PLATFORM_SINKEN: ground, platforms, tiles, movers

// Also serves as the test for a valid key number: CheckKeysAndGates treats nullptr as an unknown
// key.
const char* Colour(int key) {
    switch (key) {
        case 1001: return "yellow";
        case 1002: return "blue";
        case 1003: return "red";
        case 1004: return "green";
        default: return nullptr;
    }
}

// Keeps two decimals, so 6.4 prints as 6.40 in the messages.
std::string Number(float value) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(2);
    text << value;
    return text.str();
}

std::string Quoted(const Piece& piece) {
    return "\"" + piece.name + "\"";
}

}  // namespace

// Judges each piece by itself, with no regard to order. One piece can break several rules and gets
// a message for each.
void PatternSetValidator::CheckObjects(const Map& map, Report& problems) const {
    const char* look = map.main ? "Forest" : "Cave";
    for (const Summary* set : map.sets) {
        auto report = [&](const std::string& message) { problems.push_back(set->file + ": " + message); };
        for (const Piece& piece : set->pieces) {
            if (piece.tag == "ITEM") report(Quoted(piece) + " is tagged ITEM, which the character never picks up");
            if (!map.main && piece.tag == "POINT_OBJECT" && piece.Int("_pointObjectType") == SavePoint) {
                report("a save point " + Quoted(piece) + " outside the main map");
            }
            // Either sign is enough to count as a mover: the component type or the presence of the
            // move-type field.
            const bool mover = piece.HasType("StagePatternObjectPlatformMove") || piece.fields.contains("_platformMoveType");
            if (mover && piece.Float("_moveDistance") == 0.0f) report("the moving platform " + Quoted(piece) + " moves a distance of 0");
            // Pieces that name no atlas are passed over, as are kinds outside 1 to 12.
            if (piece.kind >= 1 && piece.kind <= LastTerrainLookKind && !piece.atlas.empty() && piece.atlas != look) {
                report("terrain " + Quoted(piece) + " is drawn from the \"" + piece.atlas + "\" atlas; " +
                       (map.main ? "main" : "underground and inner") + " sets take \"" + look + "\"");
            }
        }
    }
}

// Collects the keys and gates of a map, sorts them into the order the character meets them, then
// walks them while counting the keys held per colour. Key, gate, gate in one colour reports the
// second gate, since the first used up the key.
void PatternSetValidator::CheckKeysAndGates(const Map& map, Report& problems) const {
    struct Step {
        // along is the sort key in the direction of travel; x is kept only for the messages.
        std::size_t set;
        float along;
        float x;
        bool gate;
        int key;
    };
    std::vector<Step> steps;
    for (std::size_t s = 0; s < map.sets.size(); ++s) {
        for (const Piece& piece : map.sets[s]->pieces) {
            // Mode 2 climbs, so a higher y comes later. Mode 3 descends, so y is negated: -2
            // becomes 2 and comes before -5, which becomes 5. Other modes go by x.
            const float along = map.createMode == 2 ? piece.position.y : map.createMode == 3 ? -piece.position.y : piece.position.x;
            if (piece.tag == "KEY_COLLECTIONS") steps.push_back({s, along, piece.position.x, false, piece.Int("_keyCollectionsIndexNumber")});
            // The boss stands in the list as a green key at its own position, so a green gate
            // after it is satisfied.
            if (piece.tag == "ENEMY_BOSS" || piece.kind == BossKind) steps.push_back({s, along, piece.position.x, false, BossKey});
            if (piece.tag == "GATE_OBJECT") steps.push_back({s, along, piece.position.x, true, piece.Int("_keyIndexNumber")});
        }
    }
    // Positions are compared only within one set; between sets the order in the map decides. The
    // stable sort keeps pieces at the same spot in their listed order.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
        return a.set != b.set ? a.set < b.set : a.along < b.along;
    });
    const std::string which = map.main ? "the main map" : "map " + std::to_string(map.index);
    std::map<int, int> held;
    for (const Step& step : steps) {
        auto report = [&](const std::string& message) { problems.push_back(map.sets[step.set]->file + ": " + message); };
        const char* colour = Colour(step.key);
        const std::string at = " at x " + Number(step.x);
        if (colour == nullptr) {
            report(std::string(step.gate ? "the gate" : "the key") + at + " has key number " + std::to_string(step.key) +
                   ", which is none of 1001 to 1004");
            // An unknown number is reported once per piece and leaves the held counts alone.
            continue;
        }
        int& count = held[step.key];
        if (step.gate) {
            if (count == 0) report("the " + std::string(colour) + " gate" + at + " has no " + colour + " key before it in " + which);
            // A gate clears the whole count, so spare keys do not carry over to the next gate of
            // that colour.
            count = 0;
        } else {
            if (count > 0) report("a second " + std::string(colour) + " key" + at + " before the next " + colour + " gate of " + which);
            ++count;
        }
    }
}

// Counts stars over all the maps given, but weighs food against health drain on the main map
// alone.
void PatternSetValidator::CheckStageWhole(const StageMapData& stage, const std::vector<Map>& maps, Report& problems) const {
    const std::string who = "stage " + std::to_string(static_cast<int>(stage.StageLevel));
    std::map<int, int> stars;
    for (const Map& map : maps) {
        for (const Summary* set : map.sets) {
            for (const Piece& piece : set->pieces) {
                if (piece.tag == "COLLECTIONS") ++stars[piece.Int("_collectionsIndexNumber")];
            }
        }
    }
    for (int number = 0; number < StarsPerStage; ++number) {
        // Indexing the map adds a 0 for a number that never occurred, so a missing star is
        // reported as 0 stars.
        if (stars[number] != 1) {
            problems.push_back(who + ": " + std::to_string(stars[number]) + " stars numbered " + std::to_string(number) +
                               "; a stage has one each of 0, 1 and 2");
        }
    }
    for (const auto& [number, count] : stars) {
        if (number < 0 || number >= StarsPerStage) problems.push_back(who + ": a star numbered " + std::to_string(number));
    }

    auto main = std::find_if(maps.begin(), maps.end(), [](const Map& m) { return m.main; });
    // The food check needs a main map and a positive run speed, which is the divisor below.
    if (main == maps.end() || _reach.runSpeed <= 0) return;
    float length = 0, energy = 0;
    for (const Summary* set : main->sets) {
        // A set without an extent adds no length, though its food still counts.
        if (set->extent) length += set->extent->right - set->extent->left;
        for (const Piece& piece : set->pieces) {
            if (piece.tag != "FOOD") continue;
            auto found = _foodEnergy.find(piece.Int("_foodObjectType"));
            if (found != _foodEnergy.end()) energy += found->second;
        }
    }
    // For example, a length of 60 at speed 6 takes 10 s; at a drain of 2 per second that costs 20,
    // so food worth 19 is reported and 20 is enough.
    const float seconds = length / _reach.runSpeed;
    const float drained = seconds * _healthDrainPerSecond;
    if (energy < drained) {
        problems.push_back(who + ": the main map's food restores " + Number(energy) + ", but running its length of " +
                           Number(length) + " takes " + Number(seconds) + " s, which drains " + Number(drained));
    }
}
