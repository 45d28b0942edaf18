#include "PatternSetValidator.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "balance/StageMapKey.h"
#include "balance/StageMapStrings.h"
#include "engine/kernel/ResourceName.h"
#include "stage/EntranceIdText.h"
#include "engine/render/Atlas.h"
#include "engine/render/AtlasCache.h"

namespace {

constexpr float Tolerance = 1e-3f;
constexpr int LastKind = 36;
constexpr int GroundKind = 1;
constexpr int EndPointType = 2;
constexpr int MaxTemplateNesting = 8;
const std::set<int> TerrainKinds = {1, 2, 3, 4, 5, 10, 12};
const std::set<int> ExitSideSigns = {9, 11};  // Exit_Swipe, Exit_Moment

engine::Vector3 VectorOf(const engine::Json& entry, const char* key, engine::Vector3 fallback) {
    auto found = entry.find(key);
    if (found == entry.end() || !found->is_array() || found->size() < 2) return fallback;
    const engine::Json& v = *found;
    auto at = [&](std::size_t i, float otherwise) {
        return i < v.size() && v[i].is_number() ? v[i].get<float>() : otherwise;
    };
    return {at(0, fallback.x), at(1, fallback.y), at(2, fallback.z)};
}

std::string Join(const std::string& file, const std::string& message) {
    return file + ": " + message;
}

}  // namespace

std::optional<engine::Json> PatternSetValidator::LoadTemplate(const std::string& resourceName, Summary* summary) {
    if (!engine::ResourceName::IsValid(resourceName)) {
        if (summary != nullptr) summary->problems.push_back(Join(summary->file, "\"" + resourceName + "\" is no template name"));
        return std::nullopt;
    }
    std::ifstream in(_root / "templates" / (resourceName + ".json"));
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    engine::Json json = engine::Json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        if (summary != nullptr) summary->problems.push_back(Join(summary->file, "\"" + resourceName + "\" is not JSON"));
        return std::nullopt;
    }
    return json;
}

PatternSetValidator::PatternSetValidator(std::filesystem::path assetsRoot, engine::Engine& engine)
    : _root(std::move(assetsRoot)), _atlases(std::make_unique<engine::AtlasCache>(engine)) {}

PatternSetValidator::~PatternSetValidator() = default;

std::optional<PatternSetValidator::Box> PatternSetValidator::SpriteBox(const std::string& atlas, const std::string& frame,
                                                                      engine::Vector3 at) {
    std::shared_ptr<const engine::Atlas> found = _atlases->Find(atlas);
    const engine::AtlasFrame* known = found != nullptr ? found->FindFrame(frame) : nullptr;
    if (known == nullptr) return std::nullopt;
    engine::UnitRect r = known->Untrimmed(found->PixelsPerUnit());
    return Box{at.x + r.left, at.x + r.right, at.y + r.bottom, at.y + r.top};
}

void PatternSetValidator::Walk(const engine::Json& raw, int depth, engine::Vector3 origin, Summary& summary, int nesting) {
    if (!raw.is_object()) {
        summary.problems.push_back(Join(summary.file, "an object entry is not a JSON object"));
        return;
    }
    engine::Json entry = raw;
    if (auto ref = raw.find("template"); ref != raw.end()) {
        std::optional<engine::Json> base;
        if (ref->is_string() && nesting < MaxTemplateNesting) base = LoadTemplate(ref->get<std::string>(), &summary);
        if (!base) {
            summary.problems.push_back(Join(summary.file, "the template " + ref->dump() + " is not there"));
            return;
        }
        entry = *base;
        for (auto& [key, value] : raw.items()) {
            if (key == "components" || key == "children") {
                if (!entry.contains(key)) entry[key] = engine::Json::array();
                for (const auto& item : value) entry[key].push_back(item);
            } else if (key != "template") {
                entry[key] = value;
            }
        }
        ++nesting;
    }
    const std::string name = entry.value("name", std::string("?"));
    const std::string tag = entry.value("tag", std::string());
    const engine::Vector3 local = VectorOf(entry, "position", {});
    const engine::Vector3 scale = VectorOf(entry, "scale", {1, 1, 1});
    const engine::Vector3 at = origin + local;

    std::optional<int> kind;
    std::optional<Box> spriteBox, colliderBox;
    bool hasSprite = false, isSet = false;
    const engine::Json components = entry.value("components", engine::Json::array());
    for (const engine::Json& component : components) {
        const std::string type = component.value("type", std::string());
        const engine::Json fields = component.value("fields", engine::Json::object());
        if (type == "StagePatternObjectSet") isSet = true;
        if (type == "StartingInfoObject") {
            const int startOrEnd = fields.value("_startOrEnd", 1);
            if (startOrEnd == 1) {
                ++summary.startMarkers;
            } else if (startOrEnd == 2) {
                ++summary.endMarkers;
            } else {
                summary.problems.push_back(Join(summary.file, "marker \"" + name + "\" is neither start (1) nor end (2)"));
            }
        }
        if (auto k = fields.find("patternObjectType"); k != fields.end()) {
            if (!k->is_number_integer() || k->get<int>() < 0 || k->get<int>() > LastKind) {
                summary.problems.push_back(Join(summary.file, "\"" + name + "\" has no pattern-object kind: " + k->dump()));
            } else {
                kind = k->get<int>();
            }
        }
        if (fields.value("_pointObjectType", 0) == EndPointType) ++summary.endPoints;
        if (auto id = fields.find("_entranceID"); id != fields.end()) {
            summary.entrances.push_back({id->is_string() ? id->get<std::string>() : id->dump(), fields.value("_signsObjectType", 0)});
        }
        if (type == "Sprite" && fields.contains("atlas") && fields.contains("frame")) {
            hasSprite = true;
            spriteBox = SpriteBox(fields.value("atlas", std::string()), fields.value("frame", std::string()), at);
            if (!spriteBox) {
                summary.problems.push_back(Join(summary.file, "\"" + name + "\" names a frame its atlas lacks: " +
                                                                 fields["atlas"].dump() + " " + fields["frame"].dump()));
            }
        }
        if (type == "BoxCollider") {
            const engine::Vector3 c = VectorOf(fields, "center", {}), s = VectorOf(fields, "size", {1, 1, 0});
            colliderBox = Box{at.x + c.x - s.x / 2, at.x + c.x + s.x / 2, at.y + c.y - s.y / 2, at.y + c.y + s.y / 2};
        }
    }
    if (depth == 0 && !isSet) summary.problems.push_back(Join(summary.file, "its root carries no StagePatternObjectSet"));

    if (kind && TerrainKinds.count(*kind) != 0 && depth > 0) {
        if (depth != 1) {
            summary.problems.push_back(Join(summary.file, "terrain \"" + name + "\" is nested; the set measures only its direct children"));
        } else if (!(scale == engine::Vector3{1, 1, 1})) {
            summary.problems.push_back(Join(summary.file, "terrain \"" + name + "\" is scaled; the set measures it unscaled"));
        } else if (!spriteBox) {
            if (!hasSprite) summary.problems.push_back(Join(summary.file, "terrain \"" + name + "\" has no sprite to measure"));
        } else {
            Box& e = summary.extent ? *summary.extent : summary.extent.emplace(*spriteBox);
            e = {std::min(e.left, spriteBox->left), std::max(e.right, spriteBox->right),
                 std::min(e.bottom, spriteBox->bottom), std::max(e.top, spriteBox->top)};
            if (*kind == GroundKind) summary.ground.push_back(*spriteBox);
        }
    }
    if (tag == "END_TILE") {
        if (colliderBox || spriteBox) {
            summary.endTiles.push_back(colliderBox ? *colliderBox : *spriteBox);
        } else {
            summary.problems.push_back(Join(summary.file, "END_TILE \"" + name + "\" has neither collider nor sprite"));
        }
    }
    const engine::Json children = entry.value("children", engine::Json::array());
    for (const engine::Json& child : children) Walk(child, depth + 1, depth == 0 ? engine::Vector3{} : at, summary, nesting);
}

PatternSetValidator::Summary PatternSetValidator::Summarise(const std::string& resourceName) {
    Summary summary;
    summary.file = "templates/" + resourceName + ".json";
    std::optional<engine::Json> json = LoadTemplate(resourceName, &summary);
    if (!json) {
        if (summary.problems.empty()) summary.problems.push_back(Join(summary.file, "missing"));
        return summary;
    }
    summary.loaded = true;
    Walk(*json, 0, {}, summary, 0);
    if (!summary.extent) summary.problems.push_back(Join(summary.file, "no terrain: the set measures nothing"));
    for (const Box& tile : summary.endTiles) {
        if (!summary.extent) break;
        const Box& e = *summary.extent;
        if (tile.left < e.left - Tolerance || tile.right > e.right + Tolerance) {
            summary.problems.push_back(Join(summary.file, "an END_TILE reaches outside the set's measured extent"));
        }
    }
    return summary;
}

std::vector<std::string> PatternSetValidator::CheckStage(const StageMapData& stage, bool skipUnmadeMaps) {
    std::vector<std::string> problems;
    auto report = [&](const std::string& file, const std::string& message) { problems.push_back(Join(file, message)); };
    const int level = stage.StageLevel;
    std::vector<Map> maps;
    auto addMap = [&](const MapDataStruct& record, bool main) {
        Map map{main, record.IndexNumber, record.CreateMode,
                StageMapStrings::PatternSetResourceNames(level, main, static_cast<std::string>(record.StageSet))};
        if (!map.names.empty()) maps.push_back(std::move(map));
    };
    addMap(stage.MainMapData, true);
    for (auto* list : {stage.UndergroundMapDataList.get(), stage.InnerMapDataList.get()}) {
        if (list == nullptr) continue;
        for (const MapDataStruct& record : *list) addMap(record, false);
    }

    std::map<int, std::vector<Summary>> summaries;  // by map index
    std::map<int, bool> madeMaps;
    for (const Map& map : maps) {
        std::vector<Summary>& sets = summaries[map.index];
        for (const std::string& name : map.names) sets.push_back(Summarise(name));
        madeMaps[map.index] = std::any_of(sets.begin(), sets.end(), [](const Summary& s) { return s.loaded; });
    }
    // Which maps a main-map entrance leads to their exit side.
    std::set<int> enteredAtExit;
    for (const Map& map : maps) {
        if (!map.main) continue;
        for (const Summary& set : summaries[map.index]) {
            for (const Entrance& entrance : set.entrances) {
                std::optional<int> id = EntranceIdText::Parse(entrance.text);
                if (id && ExitSideSigns.count(entrance.signsObjectType) != 0) enteredAtExit.insert(StageMapKey::MapIndexOfEntrance(*id));
            }
        }
    }

    for (const Map& map : maps) {
        if (skipUnmadeMaps && !madeMaps[map.index]) continue;
        const std::vector<Summary>& sets = summaries[map.index];
        for (const Summary& set : sets) problems.insert(problems.end(), set.problems.begin(), set.problems.end());
        for (const Summary& set : sets) {
            for (const Entrance& entrance : set.entrances) {
                std::optional<int> id = EntranceIdText::Parse(entrance.text);
                if (!id) {
                    report(set.file, "entrance id \"" + entrance.text + "\" is not a whole number");
                    continue;
                }
                const auto& table = stage.EntranceInfoDataList;
                const bool known = table && std::any_of(table->begin(), table->end(),
                                                        [&](const EntranceInfoData& e) { return e.EntranceID == *id; });
                if (!known) report(set.file, "entrance " + entrance.text + " is not in stage " + std::to_string(level) + "'s table");
                const int target = StageMapKey::MapIndexOfEntrance(*id);
                const bool targetExists = std::any_of(maps.begin(), maps.end(), [&](const Map& m) { return !m.main && m.index == target; });
                if (known && !targetExists) report(set.file, "entrance " + entrance.text + " leads to map " + std::to_string(target) + ", which the stage lacks");
            }
        }
        if (sets.empty()) continue;
        const Summary& first = sets.front();
        const Summary& last = sets.back();
        if (map.main) {
            if (first.startMarkers != 1) report(first.file, "the main map's first set needs one start marker, has " + std::to_string(first.startMarkers));
            if (last.endMarkers != 1) report(last.file, "the main map's last set needs one end marker, has " + std::to_string(last.endMarkers));
            if (last.endPoints < 1) report(last.file, "the main map's last set has no end point");
            for (std::size_t i = 0; i < sets.size(); ++i) {
                if (i > 0 && sets[i].startMarkers > 0) report(sets[i].file, "a start marker outside the main map's first set");
                if (i + 1 < sets.size() && (sets[i].endMarkers > 0 || sets[i].endPoints > 0)) {
                    report(sets[i].file, "an end marker or end point before the main map's last set");
                }
            }
            auto touches = [](const Summary& set, bool left) {
                if (!set.extent) return false;
                return std::any_of(set.endTiles.begin(), set.endTiles.end(), [&](const Box& tile) {
                    return left ? std::fabs(tile.left - set.extent->left) <= Tolerance
                                : std::fabs(tile.right - set.extent->right) <= Tolerance;
                });
            };
            if (first.loaded && !touches(first, true)) report(first.file, "no END_TILE at the main map's left end");
            if (last.loaded && !touches(last, false)) report(last.file, "no END_TILE at the main map's right end");
        } else {
            int starts = 0, ends = 0;
            for (const Summary& set : sets) starts += set.startMarkers, ends += set.endMarkers;
            if (starts < 1) report(first.file, "map " + std::to_string(map.index) + " has no start marker");
            if (enteredAtExit.count(map.index) != 0 && ends < 1) {
                report(last.file, "map " + std::to_string(map.index) + " is entered at its exit side but has no end marker");
            }
        }
        if (map.createMode != 1) continue;
        for (std::size_t i = 0; i + 1 < sets.size(); ++i) {
            const Summary& left = sets[i];
            const Summary& right = sets[i + 1];
            if (!left.extent || !right.extent) continue;
            // The top of the ground standing at a set's edge.
            auto edgeTop = [](const Summary& set, bool atRight) -> std::optional<float> {
                std::optional<float> top;
                for (const Box& g : set.ground) {
                    const bool atEdge = atRight ? std::fabs(g.right - set.extent->right) <= Tolerance
                                                : std::fabs(g.left - set.extent->left) <= Tolerance;
                    if (atEdge) top = std::max(top.value_or(g.top), g.top);
                }
                return top;
            };
            std::optional<float> a = edgeTop(left, true), b = edgeTop(right, false);
            if (!a) report(left.file, "no ground at its right edge to meet " + right.file);
            if (!b) report(right.file, "no ground at its left edge to meet " + left.file);
            if (a && b && std::fabs(*a - *b) > Tolerance) {
                report(right.file, "its ground meets " + left.file + " at a step of " + std::to_string(*b - *a));
            }
        }
    }
    return problems;
}

std::vector<std::string> PatternSetValidator::CheckUnnamed(const StageMapData& stage) {
    std::vector<std::string> problems;
    const int level = stage.StageLevel;
    std::set<std::string> named;
    auto addMap = [&](const MapDataStruct& record, bool main) {
        for (std::string& name : StageMapStrings::PatternSetResourceNames(level, main, static_cast<std::string>(record.StageSet))) {
            named.insert(std::move(name));
        }
    };
    addMap(stage.MainMapData, true);
    for (auto* list : {stage.UndergroundMapDataList.get(), stage.InnerMapDataList.get()}) {
        if (list == nullptr) continue;
        for (const MapDataStruct& record : *list) addMap(record, false);
    }
    const std::filesystem::path folder = _root / "templates" / "StagePatternSet" / std::to_string(level);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return problems;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (!file.is_regular_file() || file.path().extension() != ".json") continue;
        std::filesystem::path relative = std::filesystem::relative(file.path(), _root / "templates");
        std::string name = relative.replace_extension().generic_string();
        if (named.count(name) == 0) problems.push_back(Join("templates/" + name + ".json", "no map of stage " + std::to_string(level) + " names it"));
    }
    return problems;
}
