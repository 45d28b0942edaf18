/*
 * Measures a stage's pattern-set templates and lists what breaks the rules for them as lines of
 * text, most led by the template's path. The constructor first works out the character's reach,
 * body and the screen shapes, which CheckGround later reads. CheckStage then turns the stage's
 * records into maps, and Summarise loads each named set, whose object tree Walk flattens into a
 * Summary in the set's own coordinates. The checks read those summaries and not the JSON, so every
 * set is summarised, and the ways into each map are known, before the first check runs.
 * CheckUnnamed works the other way round, from the template folder back to the names in the stage
 * table.
 */
#include "PatternSetValidator.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataStruct.h"
#include "balance/StageMapKey.h"
#include "balance/StageMapStrings.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/ResourceName.h"
#include "engine/render/Atlas.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/Camera.h"
#include "objects/PickUpKinds.h"
#include "stage/EntranceIdText.h"
#include "stage/KZRatioCamera.h"

namespace {

constexpr float Tolerance = 1e-3f;
constexpr int LastKind = 36;
constexpr int GroundKind = 1;
constexpr int EndPointType = 2;
constexpr int DropSignType = 12;
constexpr int MaxTemplateNesting = 8;
// Kinds whose sprites make up a set's measured extent. GroundKind is one of them, so ground widens
// the extent and is also kept apart for the seam check.
const std::set<int> TerrainKinds = {1, 2, 3, 4, 5, 10, 12};
const std::set<int> ExitSideSigns = {9, 11};  // Exit_Swipe, Exit_Moment
constexpr const char* CaveLidType = "StagePatternObjectBrokenTrapDropEntranceCave";
constexpr const char* CharacterTemplate = "ShamanCharacter/ShamanCharacter";
constexpr const char* GameScene = "scenes/MainGameScene.json";

// Anything but an array of two or more entries gives the whole fallback. Within an array, an
// absent or non-numeric entry takes just its own part of the fallback, so [3, 4] with fallback {1,
// 1, 0} gives {3, 4, 0}.
engine::Vector3 VectorOf(const engine::Json& entry, const char* key, engine::Vector3 fallback) {
    auto found = entry.find(key);
    if (found == entry.end() || !found->is_array() || found->size() < 2) return fallback;
    const engine::Json& v = *found;
    auto at = [&](std::size_t i, float otherwise) {
        return i < v.size() && v[i].is_number() ? v[i].get<float>() : otherwise;
    };
    return {at(0, fallback.x), at(1, fallback.y), at(2, fallback.z)};
}

// A number written with a decimal point is no integer to the JSON library, so 2.0 gives
// `otherwise` just as an absent field does.
int IntOf(const engine::Json& fields, const char* key, int otherwise) {
    auto found = fields.find(key);
    return found != fields.end() && found->is_number_integer() ? found->get<int>() : otherwise;
}

bool BoolOf(const engine::Json& fields, const char* key, bool otherwise) {
    auto found = fields.find(key);
    return found != fields.end() && found->is_boolean() ? found->get<bool>() : otherwise;
}

std::string TextOf(const engine::Json& fields, const char* key) {
    auto found = fields.find(key);
    return found != fields.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string Join(const std::string& file, const std::string& message) {
    return file + ": " + message;
}

// The last argument of parse turns exceptions off, so broken text comes back as a discarded value.
// A file that cannot be opened, does not parse or holds something other than an object at its top
// gives nullopt, and callers cannot tell these apart.
std::optional<engine::Json> ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    engine::Json json = engine::Json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

// The fields of the first component of `type` in an object entry.
const engine::Json* FieldsOf(const engine::Json& entry, std::string_view type) {
    // The result points into `entry`, which must outlive it. The search ends at the first
    // component of the type, even when that one has no fields object and the answer is null.
    auto components = entry.find("components");
    if (components == entry.end() || !components->is_array()) return nullptr;
    for (const engine::Json& component : *components) {
        if (!component.is_object() || TextOf(component, "type") != type) continue;
        auto fields = component.find("fields");
        return fields != component.end() && fields->is_object() ? &*fields : nullptr;
    }
    return nullptr;
}

// The game scene's main camera: its orthographic size, which every screen shape but 4:3 and 3:2
// keeps, and its position, where the stage builds the main map.
struct SceneCamera {
    float size = 0;
    engine::Vector3 position;
};

// Searches depth first and returns the first match. A tagged object without a numeric orthographic
// size does not end the search; its descendants are still tried. The position is the object's own
// entry, with no parent's place added.
std::optional<SceneCamera> MainCameraOf(const engine::Json& node) {
    if (node.is_object()) {
        if (TextOf(node, "tag") == engine::Camera::MainCameraTag) {
            if (const engine::Json* camera = FieldsOf(node, "Camera")) {
                auto size = camera->find("orthographicSize");
                if (size != camera->end() && size->is_number()) return SceneCamera{size->get<float>(), VectorOf(node, "position", {})};
            }
        }
        // The scene's top level lists its nodes under "objects" and a node lists its own under
        // "children"; trying both keys lets one function serve every level.
        for (const char* key : {"objects", "children"}) {
            auto list = node.find(key);
            if (list == node.end() || !list->is_array()) continue;
            for (const engine::Json& child : *list) {
                if (std::optional<SceneCamera> camera = MainCameraOf(child)) return camera;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

bool PatternSetValidator::Piece::HasType(std::string_view type) const {
    return std::find(types.begin(), types.end(), type) != types.end();
}

int PatternSetValidator::Piece::Int(const char* field, int otherwise) const {
    auto found = fields.find(field);
    return found != fields.end() && found->is_number_integer() ? found->get<int>() : otherwise;
}

float PatternSetValidator::Piece::Float(const char* field, float otherwise) const {
    auto found = fields.find(field);
    return found != fields.end() && found->is_number() ? found->get<float>() : otherwise;
}

// The collider comes first because it is what the character touches. With neither collider nor
// sprite the box shrinks to a point at the object's position, so a target still has a place to be
// reached.
PatternSetValidator::Box PatternSetValidator::Piece::Bounds() const {
    if (collider) return *collider;
    if (sprite) return *sprite;
    return {position.x, position.x, position.y, position.y};
}

// A bad name or unreadable JSON is noted in `summary` when one is given. A file that does not
// exist gives nullopt without a note, which leaves the wording to the caller: Summarise and Walk
// each add their own line.
std::optional<engine::Json> PatternSetValidator::LoadTemplate(const std::string& resourceName, Summary* summary) {
    if (!engine::ResourceName::IsValid(resourceName)) {
        if (summary != nullptr) summary->problems.push_back(Join(summary->file, "\"" + resourceName + "\" is no template name"));
        return std::nullopt;
    }
    const std::filesystem::path path = _root / "templates" / (resourceName + ".json");
    if (!std::filesystem::exists(path)) return std::nullopt;
    std::optional<engine::Json> json = ReadJson(path);
    if (!json && summary != nullptr) summary->problems.push_back(Join(summary->file, "\"" + resourceName + "\" is not JSON"));
    return json;
}

// The atlas cache has to exist before ReadCharacterAndScreens runs, since the characters are
// measured by their sprites through SpriteBox.
PatternSetValidator::PatternSetValidator(std::filesystem::path assetsRoot, engine::Engine& engine)
    : _root(std::move(assetsRoot)), _atlases(std::make_unique<engine::AtlasCache>(engine)) {
    GameBalanceDataManager balance;
    balance.MakeGameBalanceData();
    _reach = ReachFrom(balance);
    ReadCharacterAndScreens(engine, balance);
    for (int kind = 0; kind <= static_cast<int>(FoodObjectType::Pineapple1); ++kind) {
        const int key = PickUpKinds::BalanceKeyOf(static_cast<FoodObjectType>(kind));
        // A key of 0 means the kind has no food balance to look up, so no energy is stored for it.
        if (key != 0) _foodEnergy[kind] = balance.GetFoodBalance(key).FoodEnergy;
    }
    _healthDrainPerSecond = balance.HealthGaugeConsumptionPerSecond;
}

// Deleting the unique_ptr's AtlasCache needs its full definition, which is included here.
PatternSetValidator::~PatternSetValidator() = default;

// Goes through the same ReachFrom as the constructor, on balance data made anew, and uses no
// member, so both give the same figures for the same balance.
PatternSetValidator::Reach PatternSetValidator::CharacterReach() {
    GameBalanceDataManager balance;
    balance.MakeGameBalanceData();
    return ReachFrom(balance);
}

// Boils all characters down to one body made of the smallest values, so that a place the checks
// accept by height and width suits the smallest measure of each. The minima are taken field by
// field: the result may match no single character. What cannot be read goes to _setupProblems, and
// the checks still run.
void PatternSetValidator::ReadCharacterAndScreens(engine::Engine& engine, const GameBalanceDataManager& balance) {
    const std::filesystem::path root = engine.AssetsRoot();
    bool first = true;
    const auto characters = balance.GetGameBalanceDataStruct().GameCharacterBalanceList;
    for (std::size_t i = 0; characters && i < characters->size(); ++i) {
        const auto& character = (*characters)[i];
        const std::string name = CharacterTemplate + std::to_string(static_cast<int>(character.IndexNumber));
        std::optional<engine::Json> json = ReadJson(root / "templates" / (name + ".json"));
        const engine::Json* sprite = json ? FieldsOf(*json, "Sprite") : nullptr;
        const engine::Json* collider = json ? FieldsOf(*json, "BoxCollider") : nullptr;
        std::optional<Box> drawn;
        // The sprite is placed at the origin, so its lower edge is negative when the character's
        // origin lies above its feet; a bottom of -0.6 becomes a stand height of 0.6 below.
        if (sprite != nullptr) drawn = SpriteBox(TextOf(*sprite, "atlas"), TextOf(*sprite, "frame"), {});
        if (!drawn || collider == nullptr) {
            _setupProblems.push_back(Join("templates/" + name + ".json", "no sprite of a known frame and collider to measure the character by"));
            continue;
        }
        const engine::Vector3 size = VectorOf(*collider, "size", {1, 1, 0});
        const engine::Vector3 centre = VectorOf(*collider, "center", {});
        const Body body{-drawn->bottom, {size.x / 2, size.y / 2}, {centre.x, centre.y}};
        // The first character measured replaces the whole body, which keeps the initial values of
        // _body out of the minima. Stand heights of 0.62 and 0.58 then leave 0.58, while the
        // collider's centre stays that of the first character.
        if (first) _body = body;
        _body.standHeight = std::min(_body.standHeight, body.standHeight);
        _body.colliderHalf = {std::min(_body.colliderHalf.x, body.colliderHalf.x), std::min(_body.colliderHalf.y, body.colliderHalf.y)};
        first = false;
    }
    if (first) _setupProblems.push_back("the balance table names no character to measure");

    std::optional<engine::Json> scene = ReadJson(root / GameScene);
    std::optional<SceneCamera> camera = scene ? MainCameraOf(*scene) : std::nullopt;
    if (!camera) {
        _setupProblems.push_back(std::string(GameScene) + ": no main camera with an orthographic size");
        camera = SceneCamera{1.0f, {}};
    }
    _cameraPosition = camera->position.XY();
    const float wide = camera->size;
    // An orthographic size is half the height seen, so a size of 4.5 gives a 16:9 screen 9 high
    // and 16 wide. The 4:3 and 3:2 screens take their sizes from KZRatioCamera and do not follow
    // the scene's camera.
    _screens = {{2 * wide * 16 / 9, 2 * wide, "16:9"},
                {2 * KZRatioCamera::FourByThreeSize * 4 / 3, 2 * KZRatioCamera::FourByThreeSize, "4:3"},
                {2 * KZRatioCamera::ThreeByTwoSize * 3 / 2, 2 * KZRatioCamera::ThreeByTwoSize, "3:2"}};
}

// Gives nullopt for an unknown atlas or frame. The box is only moved to `at`, never scaled, which
// is one reason Walk refuses scaled terrain.
std::optional<PatternSetValidator::Box> PatternSetValidator::SpriteBox(const std::string& atlas, const std::string& frame,
                                                                      engine::Vector3 at) {
    std::shared_ptr<const engine::Atlas> found = _atlases->Find(atlas);
    const engine::AtlasFrame* known = found != nullptr ? found->FindFrame(frame) : nullptr;
    if (known == nullptr) return std::nullopt;
    engine::UnitRect r = known->Untrimmed(found->PixelsPerUnit());
    return Box{at.x + r.left, at.x + r.right, at.y + r.bottom, at.y + r.top};
}

// Handles one object and then its children: it merges the template the entry names, drops inactive
// objects, works out place and scale, reads the components, and adds to the summary. `origin` and
// `parentScale` are the parent's, already in the set's coordinates. `depth` counts levels below
// the set's root, `nesting` the templates entered on the way down.
void PatternSetValidator::Walk(const engine::Json& raw, int depth, engine::Vector3 origin, engine::Vector3 parentScale,
                               Summary& summary, int nesting) {
    if (!raw.is_object()) {
        summary.problems.push_back(Join(summary.file, "an object entry is not a JSON object"));
        return;
    }
    engine::Json entry = raw;
    if (auto ref = raw.find("template"); ref != raw.end()) {
        std::optional<engine::Json> base;
        // The limit ends a chain of templates that leads back to itself, which would otherwise
        // recurse without end. A refused or unreadable template drops this object with its
        // children.
        if (ref->is_string() && nesting < MaxTemplateNesting) base = LoadTemplate(ref->get<std::string>(), &summary);
        if (!base) {
            summary.problems.push_back(Join(summary.file, "the template " + ref->dump() + " is not there"));
            return;
        }
        entry = *base;
        // Components and children of the entry are added after the template's own, while any other
        // key replaces the template's value whole. An entry with its own BoxCollider on a template
        // with a Sprite ends up with both, but an entry's "position" leaves nothing of the
        // template's.
        for (auto& [key, value] : raw.items()) {
            if (key == "components" || key == "children") {
                if (!entry.contains(key)) entry[key] = engine::Json::array();
                for (const auto& item : value) entry[key].push_back(item);
            } else if (key != "template") {
                entry[key] = value;
            }
        }
        // Passed by value, so the count grows along one branch and siblings do not use up each
        // other's allowance. Plain children without a template add nothing to it.
        ++nesting;
    }
    // Tested after the merge, so an entry can switch its template's object on or off. The return
    // leaves out the whole subtree, as an inactive parent hides its children.
    if (auto active = entry.find("active"); active != entry.end() && active->is_boolean() && !active->get<bool>()) return;
    const std::string name = entry.contains("name") ? TextOf(entry, "name") : std::string("?");
    const std::string tag = TextOf(entry, "tag");
    const engine::Vector3 local = VectorOf(entry, "position", {});
    const engine::Vector3 scale = VectorOf(entry, "scale", {1, 1, 1});
    // The set's own place and scale are the stage's business; its objects are read in its coordinates.
    const engine::Vector3 at = depth == 0 ? engine::Vector3{} : origin + engine::Vector3::Scale(parentScale, local);
    // A child's place uses its parent's scale and its own collider uses this combined one: under a
    // parent at x 10 scaled by 2, a child at local x 3 lies at 16, and if it is itself scaled by
    // 0.5 its world scale is 1.
    const engine::Vector3 worldScale = depth == 0 ? engine::Vector3::One() : engine::Vector3::Scale(parentScale, scale);

    Piece piece;
    piece.name = name;
    piece.tag = tag;
    piece.position = at.XY();
    piece.depth = depth;
    bool hasSprite = false, isSet = false;
    const engine::Json components = entry.value("components", engine::Json::array());
    for (const engine::Json& component : components) {
        if (!component.is_object()) continue;
        const std::string type = TextOf(component, "type");
        engine::Json fields = component.value("fields", engine::Json::object());
        if (!fields.is_object()) fields = engine::Json::object();
        piece.types.push_back(type);
        // Fields of all components share one table, so when two components have a field of the
        // same name the later one wins. The tests below read the component's own `fields` and are
        // not affected by this.
        for (auto& [key, value] : fields.items()) piece.fields[key] = value;
        if (type == "StagePatternObjectSet") {
            isSet = true;
            // Only the root's set component decides how the stage measures the set. Without the
            // fields, the height counts as full screen and the width does not.
            if (depth == 0) {
                summary.fullScreenWidth = BoolOf(fields, "isFullScreenSizeWidth", false);
                summary.fullScreenHeight = BoolOf(fields, "isFullScreenSizeHeight", true);
            }
        }
        if (type == "StartingInfoObject") {
            // A marker that does not say which it is counts as a start. The counts serve
            // CheckMarkersAndSeams, the positions CheckGround.
            const int startOrEnd = IntOf(fields, "_startOrEnd", 1);
            if (startOrEnd == 1) {
                ++summary.startMarkers;
            } else if (startOrEnd == 2) {
                ++summary.endMarkers;
            } else {
                summary.problems.push_back(Join(summary.file, "marker \"" + name + "\" is neither start (1) nor end (2)"));
            }
            summary.markers.push_back({startOrEnd, at.XY()});
        }
        if (auto k = fields.find("patternObjectType"); k != fields.end()) {
            if (!k->is_number_integer() || k->get<int>() < 0 || k->get<int>() > LastKind) {
                summary.problems.push_back(Join(summary.file, "\"" + name + "\" has no pattern-object kind: " + k->dump()));
            } else {
                piece.kind = k->get<int>();
            }
        }
        if (IntOf(fields, "_pointObjectType", 0) == EndPointType) ++summary.endPoints;
        if (auto id = fields.find("_entranceID"); id != fields.end()) {
            // An id may be written as text or as a number: "1203" and 1203 both become the text
            // 1203, which EntranceIdText parses later.
            summary.entrances.push_back({id->is_string() ? id->get<std::string>() : id->dump(),
                                         IntOf(fields, "_signsObjectType", 0), type == CaveLidType});
        }
        if (type == "Sprite" && fields.contains("atlas") && fields.contains("frame")) {
            // Set even when the frame turns out to be unknown, so that the terrain test further
            // down does not report the same sprite a second time.
            hasSprite = true;
            piece.atlas = TextOf(fields, "atlas");
            piece.sprite = SpriteBox(piece.atlas, TextOf(fields, "frame"), at);
            if (!piece.sprite) {
                summary.problems.push_back(Join(summary.file, "\"" + name + "\" names a frame its atlas lacks: " +
                                                                 fields["atlas"].dump() + " " + fields["frame"].dump()));
            }
        }
        if (type == "BoxCollider") {
            // The absolute value keeps left below right when a negative scale mirrors the object.
            // At x 10, a size of 2 and centre of 0.5 under a scale of -2 give a centre offset of
            // -1 and a width of 4, so the box runs from 7 to 11.
            const engine::Vector3 c = engine::Vector3::Scale(VectorOf(fields, "center", {}), worldScale);
            const engine::Vector3 s = VectorOf(fields, "size", {1, 1, 0});
            const float w = std::fabs(s.x * worldScale.x), h = std::fabs(s.y * worldScale.y);
            piece.collider = Box{at.x + c.x - w / 2, at.x + c.x + w / 2, at.y + c.y - h / 2, at.y + c.y + h / 2};
        }
    }
    if (depth == 0 && !isSet) summary.problems.push_back(Join(summary.file, "its root carries no StagePatternObjectSet"));

    const int kind = piece.kind;
    // Only direct, unscaled children with a known sprite count towards the extent, matching what
    // the set measures. Terrain that fails a test is left out of the extent, and just the first
    // failed test is reported.
    if (TerrainKinds.count(kind) != 0 && depth > 0) {
        if (depth != 1) {
            summary.problems.push_back(Join(summary.file, "terrain \"" + name + "\" is nested; the set measures only its direct children"));
        } else if (!(scale == engine::Vector3{1, 1, 1})) {
            summary.problems.push_back(Join(summary.file, "terrain \"" + name + "\" is scaled; the set measures it unscaled"));
        } else if (!piece.sprite) {
            if (!hasSprite) summary.problems.push_back(Join(summary.file, "terrain \"" + name + "\" has no sprite to measure"));
        } else {
            const Box& sprite = *piece.sprite;
            // The first sprite seeds the extent. Starting from an empty box would pull the origin
            // in: sprites over x 2 to 5 and 5 to 9 must give 2 to 9, not 0 to 9.
            Box& e = summary.extent ? *summary.extent : summary.extent.emplace(sprite);
            e = {std::min(e.left, sprite.left), std::max(e.right, sprite.right), std::min(e.bottom, sprite.bottom),
                 std::max(e.top, sprite.top)};
            if (kind == GroundKind) summary.ground.push_back(sprite);
        }
    }
    if (tag == "END_TILE") {
        if (piece.collider || piece.sprite) {
            summary.endTiles.push_back(piece.collider ? *piece.collider : *piece.sprite);
        } else {
            summary.problems.push_back(Join(summary.file, "END_TILE \"" + name + "\" has neither collider nor sprite"));
        }
    }
    // The piece is moved away here, so everything that reads it has to come before. The root is
    // left out, as are objects without components, though the children of both are still walked.
    if (depth > 0 && !piece.types.empty()) summary.pieces.push_back(std::move(piece));
    const engine::Json children = entry.value("children", engine::Json::array());
    for (const engine::Json& child : children) Walk(child, depth + 1, at, worldScale, summary, nesting);
}

// Never fails outright: a set that cannot be read comes back with `loaded` false and at least one
// problem, so callers can keep it in its place among the map's sets.
PatternSetValidator::Summary PatternSetValidator::Summarise(const std::string& resourceName) {
    Summary summary;
    summary.file = "templates/" + resourceName + ".json";
    std::optional<engine::Json> json = LoadTemplate(resourceName, &summary);
    if (!json) {
        // LoadTemplate has already noted a bad name or broken JSON; an empty list therefore means
        // the template does not exist.
        if (summary.problems.empty()) summary.problems.push_back(Join(summary.file, "missing"));
        return summary;
    }
    // Says that the template could be read, not that it passed: a set with faults inside still
    // counts as made in CheckStage.
    summary.loaded = true;
    Walk(*json, 0, {}, engine::Vector3::One(), summary, 0);
    if (!summary.extent) summary.problems.push_back(Join(summary.file, "no terrain: the set measures nothing"));
    for (const Box& tile : summary.endTiles) {
        if (!summary.extent) break;
        const Box& e = *summary.extent;
        // Compares the sides only; an END_TILE may stand higher or lower than the terrain.
        if (tile.left < e.left - Tolerance || tile.right > e.right + Tolerance) {
            summary.problems.push_back(Join(summary.file, "an END_TILE reaches outside the set's measured extent"));
        }
    }
    return summary;
}

// Needs at least one set in the map, which CheckStage ensures by dropping maps without names. Sets
// are taken in the order they are laid out, so the first holds the left end and the last the
// right.
void PatternSetValidator::CheckMarkersAndSeams(const Map& map, const std::set<int>& enteredAtExit, Report& problems) const {
    auto report = [&](const std::string& file, const std::string& message) { problems.push_back(Join(file, message)); };
    const std::vector<const Summary*>& sets = map.sets;
    const Summary& first = *sets.front();
    const Summary& last = *sets.back();
    if (map.main) {
        if (first.startMarkers != 1) report(first.file, "the main map's first set needs one start marker, has " + std::to_string(first.startMarkers));
        if (last.endMarkers != 1) report(last.file, "the main map's last set needs one end marker, has " + std::to_string(last.endMarkers));
        if (last.endPoints < 1) report(last.file, "the main map's last set has no end point");
        // With a single set, first and last are the same and neither condition can hold, so its
        // start, end and end point may all stand together.
        for (std::size_t i = 0; i < sets.size(); ++i) {
            if (i > 0 && sets[i]->startMarkers > 0) report(sets[i]->file, "a start marker outside the main map's first set");
            if (i + 1 < sets.size() && (sets[i]->endMarkers > 0 || sets[i]->endPoints > 0)) {
                report(sets[i]->file, "an end marker or end point before the main map's last set");
            }
        }
    } else {
        int starts = 0, ends = 0;
        for (const Summary* set : sets) starts += set->startMarkers, ends += set->endMarkers;
        if (starts < 1) report(first.file, "map " + std::to_string(map.index) + " has no start marker");
        // An end marker is where the character appears when coming in from the exit side, so it is
        // asked for only when an entrance of the main map leads there.
        if (enteredAtExit.count(map.index) != 0 && ends < 1) {
            report(last.file, "map " + std::to_string(map.index) + " is entered at its exit side but has no end marker");
        }
    }
    // A set without an extent touches nothing and is reported at both ends it forms. The callers
    // below test `loaded` first, since a set that could not be read has its own line already.
    auto touches = [](const Summary& set, bool left) {
        if (!set.extent) return false;
        return std::any_of(set.endTiles.begin(), set.endTiles.end(), [&](const Box& tile) {
            return left ? std::fabs(tile.left - set.extent->left) <= Tolerance : std::fabs(tile.right - set.extent->right) <= Tolerance;
        });
    };
    const std::string which = map.main ? "the main map's" : "map " + std::to_string(map.index) + "'s";
    if (first.loaded && !touches(first, true)) report(first.file, "no END_TILE at " + which + " left end");
    if (last.loaded && !touches(last, false)) report(last.file, "no END_TILE at " + which + " right end");

    // Mode 1 is the one in which Offsets puts each set's left edge at the right edge of the set
    // before, at the same height. The other modes have no side seam to compare.
    if (map.createMode != 1) return;
    for (std::size_t i = 0; i + 1 < sets.size(); ++i) {
        const Summary& left = *sets[i];
        const Summary& right = *sets[i + 1];
        if (!left.extent || !right.extent) continue;
        // The top of the ground standing at a set's edge.
        auto edgeTop = [](const Summary& set, bool atRight) -> std::optional<float> {
            std::optional<float> top;
            for (const Box& g : set.ground) {
                const bool atEdge = atRight ? std::fabs(g.right - set.extent->right) <= Tolerance
                                            : std::fabs(g.left - set.extent->left) <= Tolerance;
                // The highest ground at the edge counts. Seeding with the box's own top, not 0,
                // keeps heights below the origin right: tops of -2 and -1.5 give -1.5.
                if (atEdge) top = std::max(top.value_or(g.top), g.top);
            }
            return top;
        };
        std::optional<float> a = edgeTop(left, true), b = edgeTop(right, false);
        if (!a) report(left.file, "no ground at its right edge to meet " + right.file);
        if (!b) report(right.file, "no ground at its left edge to meet " + left.file);
        // Both sets lie at height 0 in this mode, so the tops compare directly. The step is signed
        // from left to right: 1.0 meeting 1.5 is reported as 0.5, a step up.
        if (a && b && std::fabs(*a - *b) > Tolerance) {
            report(right.file, "its ground meets " + left.file + " at a step of " + std::to_string(*b - *a));
        }
    }
}

// Judges an entrance by its id alone: the id must be in the stage's table, and the map index
// derived from it must belong to one of the stage's other maps. `maps` has to hold all the maps of
// the stage, not just the one being checked.
void PatternSetValidator::CheckEntrances(const StageMapData& stage, const std::vector<Map>& maps, const Map& map,
                                         Report& problems) const {
    const int level = stage.StageLevel;
    for (const Summary* set : map.sets) {
        for (const Entrance& entrance : set->entrances) {
            auto report = [&](const std::string& message) { problems.push_back(Join(set->file, message)); };
            std::optional<int> id = EntranceIdText::Parse(entrance.text);
            if (!id) {
                report("entrance id \"" + entrance.text + "\" is not a whole number");
                continue;
            }
            const auto& table = stage.EntranceInfoDataList;
            const bool known = table && std::any_of(table->begin(), table->end(),
                                                    [&](const EntranceInfoData& e) { return e.EntranceID == *id; });
            if (!known) report("entrance " + entrance.text + " is not in stage " + std::to_string(level) + "'s table");
            const int target = StageMapKey::MapIndexOfEntrance(*id);
            const bool targetExists = std::any_of(maps.begin(), maps.end(), [&](const Map& m) { return !m.main && m.index == target; });
            // Asked only of ids in the table, so an unknown id gives one line here and not two.
            if (known && !targetExists) report("entrance " + entrance.text + " leads to map " + std::to_string(target) + ", which the stage lacks");
            const bool drop = entrance.caveLid || entrance.signsObjectType == DropSignType;
            if (drop && StageMapKey::StageMapTypeOf(target) != StageMapKey::UndergroundMapType) {
                report(std::string(entrance.caveLid ? "a cave lid" : "a drop sign") + " with entrance " + entrance.text +
                       " leads to map " + std::to_string(target) + ", which is no underground map");
            }
        }
    }
}

// Runs in passes that depend on each other: collect the maps, summarise their sets, mark how the
// maps are entered, then check. With `skipUnmadeMaps`, maps of which no set could be read are
// passed over in silence.
std::vector<std::string> PatternSetValidator::CheckStage(const StageMapData& stage, bool skipUnmadeMaps) {
    Report problems = _setupProblems;
    const int level = stage.StageLevel;
    std::vector<Map> maps;
    auto addMap = [&](const MapDataStruct& record, bool main) {
        Map map;
        map.main = main;
        map.index = record.IndexNumber;
        map.createMode = record.CreateMode;
        map.names = StageMapStrings::PatternSetResourceNames(level, main, static_cast<std::string>(record.StageSet));
        // A record that names no sets is dropped, since the checks take the first and last set of
        // a map without testing for them. An entrance leading to such a map is then reported as
        // leading nowhere.
        if (!map.names.empty()) maps.push_back(std::move(map));
    };
    addMap(stage.MainMapData, true);
    for (auto* list : {stage.UndergroundMapDataList.get(), stage.InnerMapDataList.get()}) {
        if (list == nullptr) continue;
        for (const MapDataStruct& record : *list) addMap(record, false);
    }

    std::vector<std::vector<Summary>> summaries(maps.size());
    bool allMade = true;
    for (std::size_t m = 0; m < maps.size(); ++m) {
        for (const std::string& name : maps[m].names) summaries[m].push_back(Summarise(name));
        // The maps point into these vectors, so the addresses are taken only once all of a map's
        // sets are in; another push_back could move the summaries. `summaries` must also live as
        // long as `maps` is used.
        for (const Summary& set : summaries[m]) maps[m].sets.push_back(&set);
        allMade = allMade && std::all_of(summaries[m].begin(), summaries[m].end(), [](const Summary& s) { return s.loaded; });
    }
    // Which maps main-map entrances lead to at their exit side, and which by a drop.
    std::set<int> enteredAtExit;
    for (const Map& map : maps) {
        if (!map.main) continue;
        for (const Summary* set : map.sets) {
            for (const Entrance& entrance : set->entrances) {
                std::optional<int> id = EntranceIdText::Parse(entrance.text);
                if (!id) continue;
                const int target = StageMapKey::MapIndexOfEntrance(*id);
                if (ExitSideSigns.count(entrance.signsObjectType) != 0) enteredAtExit.insert(target);
                if (entrance.caveLid || entrance.signsObjectType == DropSignType) {
                    // Combined with the earlier value, so that a later drop into another map does
                    // not clear the mark. CheckGround uses it to ask for ground across the whole
                    // first screen.
                    for (Map& entered : maps) entered.enteredByDrop = entered.enteredByDrop || (!entered.main && entered.index == target);
                }
            }
        }
    }

    for (const Map& map : maps) {
        // One readable set is enough for a map to count as made, so a half-finished map is checked
        // and its absent sets are reported.
        const bool made = std::any_of(map.sets.begin(), map.sets.end(), [](const Summary* s) { return s->loaded; });
        if (skipUnmadeMaps && !made) continue;
        for (const Summary* set : map.sets) problems.insert(problems.end(), set->problems.begin(), set->problems.end());
        CheckEntrances(stage, maps, map, problems);
        CheckMarkersAndSeams(map, enteredAtExit, problems);
        CheckObjects(map, problems);
        CheckKeysAndGates(map, problems);
        CheckGround(stage, map, problems);
    }
    // When unmade maps are skipped, the checks over the stage as a whole wait until every set of
    // every map can be read.
    if (!skipUnmadeMaps || allMade) CheckStageWhole(stage, maps, problems);

    std::vector<std::string> unique;
    std::set<std::string> seen;
    for (std::string& problem : problems) {
        // A set used by several maps is summarised for each and repeats its problems; the first of
        // equal lines is kept, in order. The insert copies the text, so moving it afterwards
        // leaves `seen` intact.
        if (seen.insert(problem).second) unique.push_back(std::move(problem));
    }
    return unique;
}

// Finds templates in the stage's folder that no map record names. It compares names only and opens
// no template, so even an unreadable one is listed.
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
    // A stage without a folder has nothing left over, so the list is empty.
    if (!std::filesystem::is_directory(folder, error)) return problems;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (!file.is_regular_file() || file.path().extension() != ".json") continue;
        // Brings the path into the form the map records use: relative to the templates folder,
        // without extension and with forward slashes on every platform. A file
        // templates/StagePatternSet/3/A.json becomes StagePatternSet/3/A.
        std::filesystem::path relative = std::filesystem::relative(file.path(), _root / "templates");
        std::string name = relative.replace_extension().generic_string();
        if (named.count(name) == 0) problems.push_back(Join("templates/" + name + ".json", "no map of stage " + std::to_string(level) + " names it"));
    }
    return problems;
}
