/*
 * Reads the stage table from JSON into plain rows, checks them, and builds stage map records from
 * the rows. Parse builds from its text at once and keeps nothing; Load keeps the checked rows in a
 * function-local static, and BuildStageMapDataList turns those into records, loading the shipped
 * file first if nothing is kept. Reading stops at the first error, which names the file and the
 * path of the field. Since rows are kept and not records, each build hands out new lists that a
 * caller can change without touching the kept table.
 */
#include "balance/GameMapTable.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "balance/StageMapKey.h"
#include "core/ValueText.h"
#include "engine/kernel/JsonFile.h"
#include "engine/platform/Log.h"

namespace {

using engine::DataError;
using engine::Json;

// The near layer gets three times the ratio of the far one. Both are fixed here for all stages;
// the table file names only the layers.
constexpr float NearLayerRatio = 0.3f;
constexpr float FarLayerRatio = 0.1f;
// Serves two purposes: the mode of each parallax layer and the create mode of the main map.
constexpr int HorizontalMode = 1;
constexpr int EntranceAppearMotion = 3;
// The underground and inner parallax lists of a stage hold a single set each, and both sets carry
// this number.
constexpr int ParallaxSetNumber = 1;
constexpr const char* InnerParallaxLayer = "BG_Cave_003001";
// More pattern sets than this in one main map is a broken row, not a long stage.
constexpr int MaxMainSetCount = 99;

// One row of the table file, as read; built into fresh records on every build.
struct MapRow {
    int IndexNumber = 0;
    std::string StageSet;
    int CreateMode = 0;
    std::string StageBackground;
    int StageParallaxIndexNumber = 0;
};

// An exit position of (0, 0) with Same set: the character comes back out where it went in.
struct EntranceRow {
    int EntranceID = 0;
    bool Same = false;
    float ExitPositionX = 0.0f;
    float ExitPositionY = 0.0f;
    int ExitAppearMotion = 0;
    int EntranceDirection = 0;
    int ExitDirection = 0;
};

// Main map and parallax of a stage: the main pattern-set count, the main layers (near, far), the
// underground set's layers (near, then far or none), the missions it draws from, its maps and entrances.
struct StageRow {
    int Level = 0;
    int MainSetCount = 0;
    std::string MainNearLayer;
    std::string MainFarLayer;
    std::string UndergroundNearLayer;
    // Null in the file means no far layer, while a missing key is an error.
    std::optional<std::string> UndergroundFarLayer;
    std::vector<int> Missions;
    std::vector<MapRow> UndergroundMaps;
    std::vector<MapRow> InnerMaps;
    std::vector<EntranceRow> Entrances;
};

// Reads the fields of one JSON object; the first missing or mistyped field is the error.
class RowReader {
public:
    // Only the path is copied. The object, the file name and the error are held by reference and
    // must outlive the reader.
    RowReader(const Json& object, std::string path, const std::string& file, DataError& error)
        : _object(object), _path(std::move(path)), _file(file), _error(error) {}

    // Check this before using values: a failed read returns 0, false or an empty text, which look
    // like real data.
    bool Ok() const { return _ok; }
    std::string FieldPath(std::string_view key) const { return _path + "." + std::string(key); }

    // After a failure this returns null without looking further, so a caller can read a whole row
    // and check Ok once at the end.
    const Json* Field(std::string_view key) {
        if (!_ok) return nullptr;
        if (!_object.is_object()) return Fail(_path, "is not an object");
        auto found = _object.find(std::string(key));
        if (found == _object.end()) return Fail(FieldPath(key), "is missing");
        return &*found;
    }

    // Both bounds are inclusive. A number written as 3.0 is refused, because the parser stores it
    // as floating point.
    int Int(std::string_view key, int low = std::numeric_limits<int>::min(),
            int high = std::numeric_limits<int>::max()) {
        const Json* value = Field(key);
        if (value == nullptr) return 0;
        if (!value->is_number_integer()) return Fail(FieldPath(key), "is not an integer"), 0;
        // Large positive numbers are caught while still unsigned. Converted to a signed 64-bit
        // value first, 18446744073709551615 would become -1 and pass the default lower bound.
        const bool huge = value->is_number_unsigned() &&
                          value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        if (huge || value->get<std::int64_t>() < low || value->get<std::int64_t>() > high) {
            return Fail(FieldPath(key), "is out of range"), 0;
        }
        return static_cast<int>(value->get<std::int64_t>());
    }

    // Whole numbers are accepted too. The range is checked as a double, since narrowing a value
    // such as 1e39 to float would be undefined.
    float Float(std::string_view key) {
        const Json* value = Field(key);
        if (value == nullptr) return 0.0f;
        if (!value->is_number()) return Fail(FieldPath(key), "is not a number"), 0.0f;
        const double number = value->get<double>();
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
            return Fail(FieldPath(key), "is out of range"), 0.0f;
        }
        return static_cast<float>(number);
    }

    bool Bool(std::string_view key) {
        const Json* value = Field(key);
        if (value == nullptr) return false;
        if (!value->is_boolean()) return Fail(FieldPath(key), "is not true or false"), false;
        return value->get<bool>();
    }

    std::string String(std::string_view key) {
        const Json* value = Field(key);
        if (value == nullptr) return {};
        if (!value->is_string()) return Fail(FieldPath(key), "is not a text"), std::string();
        return value->get<std::string>();
    }

    // An empty result means either a null in the file or a failure; only Ok tells them apart.
    std::optional<std::string> StringOrNull(std::string_view key) {
        const Json* value = Field(key);
        if (value == nullptr || value->is_null()) return std::nullopt;
        return String(key);
    }

    // Returns null on failure; an empty list is valid and comes back as a pointer to it.
    const Json* Array(std::string_view key) {
        const Json* value = Field(key);
        if (value != nullptr && !value->is_array()) return Fail(FieldPath(key), "is not a list");
        return value;
    }

    // Keeps the first error and ignores later ones. The null result lets the pointer-returning
    // readers fail in one return statement; the others discard it with the comma operator.
    std::nullptr_t Fail(std::string field, std::string message) {
        if (_ok) _error = {_file, std::move(field), std::move(message)};
        _ok = false;
        return nullptr;
    }

private:
    const Json& _object;
    std::string _path;
    const std::string& _file;
    DataError& _error;
    bool _ok = true;
};

// Builds the list part of an error path: "Stages" and 2 give "Stages[2]", counted from 0, so that
// entry is stage level 3.
std::string Indexed(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Each row gets its own reader with the full path, so a bad field is reported as, for example,
// "Stages[0].InnerMaps[2].StageSet". On failure the rows read so far stay in `maps`; the caller
// drops the whole stage.
bool ReadMaps(RowReader& stage, std::string_view key, std::vector<MapRow>& maps, const std::string& file,
              DataError& error) {
    const Json* list = stage.Array(key);
    if (list == nullptr) return false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        RowReader row((*list)[i], Indexed(stage.FieldPath(key), i), file, error);
        MapRow map;
        map.IndexNumber = row.Int("IndexNumber", 0);
        map.StageSet = row.String("StageSet");
        map.CreateMode = row.Int("CreateMode", 0);
        map.StageBackground = row.String("StageBackground");
        map.StageParallaxIndexNumber = row.Int("StageParallaxIndexNumber", 0);
        if (!row.Ok()) return false;
        maps.push_back(std::move(map));
    }
    return true;
}

// Works as ReadMaps does. Identifiers, motions and directions may not be negative, while positions
// may be any finite float.
bool ReadEntrances(RowReader& stage, std::vector<EntranceRow>& entrances, const std::string& file, DataError& error) {
    const Json* list = stage.Array("Entrances");
    if (list == nullptr) return false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        RowReader row((*list)[i], Indexed(stage.FieldPath("Entrances"), i), file, error);
        EntranceRow entrance;
        entrance.EntranceID = row.Int("EntranceID", 0);
        entrance.Same = row.Bool("Same");
        entrance.ExitPositionX = row.Float("ExitPositionX");
        entrance.ExitPositionY = row.Float("ExitPositionY");
        entrance.ExitAppearMotion = row.Int("ExitAppearMotion", 0);
        entrance.EntranceDirection = row.Int("EntranceDirection", 0);
        entrance.ExitDirection = row.Int("ExitDirection", 0);
        if (!row.Ok()) return false;
        entrances.push_back(entrance);
    }
    return true;
}

// The entries are bare numbers and not objects, so they are checked without a RowReader and the
// error is written directly. The stage's reader does not learn of that failure; the caller must
// act on the false result.
bool ReadMissions(RowReader& stage, std::vector<int>& missions, DataError& error, const std::string& file) {
    const Json* list = stage.Array("Missions");
    if (list == nullptr) return false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& mission = (*list)[i];
        // An unsigned number too large for 64 signed bits turns negative in the conversion, so the
        // test against 0 refuses it.
        if (!mission.is_number_integer() || mission.get<std::int64_t>() <= 0 ||
            mission.get<std::int64_t>() > std::numeric_limits<int>::max()) {
            error = {file, Indexed(stage.FieldPath("Missions"), i), "is not a mission number"};
            return false;
        }
        missions.push_back(static_cast<int>(mission.get<std::int64_t>()));
    }
    return true;
}

// Returns either the complete set of stages or nothing, so a partly read table cannot reach Build.
std::optional<std::vector<StageRow>> ReadRows(const Json& root, const std::string& file, DataError& error) {
    RowReader table(root, "", file, error);
    const Json* stages = table.Array("Stages");
    if (stages == nullptr) {
        // The table's own path is empty; name the key alone.
        if (error.field.front() == '.') error.field.erase(0, 1);
        return std::nullopt;
    }
    std::vector<StageRow> rows;
    for (std::size_t i = 0; i < stages->size(); ++i) {
        RowReader stage((*stages)[i], Indexed("Stages", i), file, error);
        StageRow row;
        // Stages are listed in level order, level 1 first.
        row.Level = stage.Int("Level", 1, GameMapTable::LimitStageLevel);
        // The entry at index 0 must be level 1, the one at index 1 level 2 and so on, which rules
        // out gaps and duplicates as well.
        if (stage.Ok() && row.Level != static_cast<int>(i) + 1) stage.Fail(stage.FieldPath("Level"), "is out of order");
        row.MainSetCount = stage.Int("MainSetCount", 1, MaxMainSetCount);
        row.MainNearLayer = stage.String("MainNearLayer");
        row.MainFarLayer = stage.String("MainFarLayer");
        row.UndergroundNearLayer = stage.String("UndergroundNearLayer");
        row.UndergroundFarLayer = stage.StringOrNull("UndergroundFarLayer");
        // The order matters: the || chain stops at the first failure. Going on after a bad mission
        // could let a fault in the maps overwrite the error already written.
        if (!stage.Ok() || !ReadMissions(stage, row.Missions, error, file) ||
            !ReadMaps(stage, "UndergroundMaps", row.UndergroundMaps, file, error) ||
            !ReadMaps(stage, "InnerMaps", row.InnerMaps, file, error) ||
            !ReadEntrances(stage, row.Entrances, file, error)) {
            return std::nullopt;
        }
        rows.push_back(std::move(row));
    }
    // Only a list that is too short gets here: an entry past the limit has already failed the
    // range or the order check of its Level.
    if (rows.size() != static_cast<std::size_t>(GameMapTable::LimitStageLevel)) {
        error = {file, "Stages", "does not hold " + std::to_string(GameMapTable::LimitStageLevel) + " stages"};
        return std::nullopt;
    }
    return rows;
}

// The rows that Load read last; empty until a load succeeds.
std::optional<std::vector<StageRow>>& Loaded() {
    static std::optional<std::vector<StageRow>> rows;
    return rows;
}

template <typename T>
std::shared_ptr<std::vector<T>> NewList() {
    return std::make_shared<std::vector<T>>();
}

// The near layer comes first. The main map passes a plain string for the far layer and so gets two
// layers even if that name is empty; an underground set without a far layer gets one.
std::shared_ptr<std::vector<ParallaxBackgroundDataStruct>> Layers(const std::string& nearLayer,
                                                                  const std::optional<std::string>& farLayer) {
    auto layers = NewList<ParallaxBackgroundDataStruct>();
    layers->push_back(
        ParallaxBackgroundDataStruct::SetParallaxBackgroundData(HorizontalMode, nearLayer, NearLayerRatio));
    if (farLayer) {
        layers->push_back(
            ParallaxBackgroundDataStruct::SetParallaxBackgroundData(HorizontalMode, *farLayer, FarLayerRatio));
    }
    return layers;
}

// The inner set's single layer scrolls at the far ratio.
std::shared_ptr<std::vector<ParallaxBackgroundDataStruct>> InnerLayers() {
    auto layers = NewList<ParallaxBackgroundDataStruct>();
    layers->push_back(
        ParallaxBackgroundDataStruct::SetParallaxBackgroundData(HorizontalMode, InnerParallaxLayer, FarLayerRatio));
    return layers;
}

// Wraps the layers as the only set of a new list. The set takes over the caller's pointer; the
// layers themselves are not copied.
std::shared_ptr<std::vector<MapParallaxBackgroundDataStruct>> ParallaxSets(
    std::shared_ptr<std::vector<ParallaxBackgroundDataStruct>> layers) {
    auto sets = NewList<MapParallaxBackgroundDataStruct>();
    sets->push_back(
        MapParallaxBackgroundDataStruct::SetMapParallaxBackgroundData(ParallaxSetNumber, std::move(layers)));
    return sets;
}

// An empty input gives an empty list, not null. SetMapData takes the create mode before the stage
// set, the reverse of their order in MapRow.
std::shared_ptr<std::vector<MapDataStruct>> MapsOf(const std::vector<MapRow>& rows) {
    auto maps = NewList<MapDataStruct>();
    for (const MapRow& row : rows) {
        maps->push_back(MapDataStruct::SetMapData(row.IndexNumber, row.CreateMode, row.StageSet, row.StageBackground,
                                                  row.StageParallaxIndexNumber));
    }
    return maps;
}

std::shared_ptr<std::vector<EntranceInfoData>> EntrancesOf(const std::vector<EntranceRow>& rows) {
    auto entrances = NewList<EntranceInfoData>();
    for (const EntranceRow& row : rows) {
        // The file does not state which map an entrance belongs to: the index is derived from
        // EntranceID and the type from that index. An index without a known type counts as
        // underground.
        int mapIndex = StageMapKey::MapIndexOfEntrance(row.EntranceID);
        int mapType = StageMapKey::StageMapTypeOf(mapIndex).value_or(StageMapKey::UndergroundMapType);
        entrances->push_back(EntranceInfoData::SetEntranceInfoData(
            row.EntranceID, row.Same, row.ExitPositionX, row.ExitPositionY, mapType, mapIndex, EntranceAppearMotion,
            row.ExitAppearMotion, row.EntranceDirection, row.ExitDirection));
    }
    return entrances;
}

// Makes one record per row, in level order. It does no checking of its own and relies on ReadRows
// having done it.
std::vector<StageMapData> Build(const std::vector<StageRow>& rows) {
    std::vector<StageMapData> stages;
    for (const StageRow& row : rows) {
        StageMapData stage;
        stage.StageLevel = row.Level;
        stage.NumberOfCollectionsInStage = GameMapTable::NumberOfCollectionsInStage;
        stage.NumberOfSpecialCollectionsInStage = GameMapTable::NumberOfSpecialCollectionsInStage;
        // A copy, so changing a record's missions leaves the kept rows as they were.
        stage.StageMissionInfoList = std::make_shared<std::vector<int>>(row.Missions);
        // The main map uses the stage level as its index number. It has no background name and
        // parallax number 0; its layers go straight into MainParallaxBackgroundDataList below.
        stage.MainMapData = MapDataStruct::SetMapData(row.Level, HorizontalMode,
                                                      GameMapTable::MainStageSet(row.Level, row.MainSetCount), "", 0);
        stage.UndergroundMapDataList = MapsOf(row.UndergroundMaps);
        stage.InnerMapDataList = MapsOf(row.InnerMaps);
        stage.MainParallaxBackgroundDataList = Layers(row.MainNearLayer, row.MainFarLayer);
        stage.MapUndergroundParallaxBackgroundDataList =
            ParallaxSets(Layers(row.UndergroundNearLayer, row.UndergroundFarLayer));
        stage.MapInnerParallaxBackgroundDataList = ParallaxSets(InnerLayers());
        stage.EntranceInfoDataList = EntrancesOf(row.Entrances);
        stages.push_back(std::move(stage));
    }
    return stages;
}

}  // namespace

// Joins the names of `count` pattern sets with '+'. Level 7 with count 2 gives
// "Forest0070001+Forest0070011"; a count of 0 or less gives an empty text.
std::string GameMapTable::MainStageSet(int stageLevel, int count) {
    std::string level = ValueText::FromInt(stageLevel);
    // Pads the level to three digits, so 12 becomes "012"; longer numbers stay whole. The set
    // number k below is not padded.
    if (level.size() < 3) level.insert(0, 3 - level.size(), '0');
    std::string text;
    for (int k = 0; k < count; ++k) {
        if (k > 0) text += '+';
        text += "Forest" + level + "00" + ValueText::FromInt(k) + "1";
    }
    return text;
}

// Runs the same checks as Load but leaves the kept rows alone, so it can test a text without
// affecting the game.
std::optional<std::vector<StageMapData>> GameMapTable::Parse(std::string_view text, const std::string& file,
                                                             DataError& error) {
    std::optional<Json> root = engine::JsonFile::Parse(text, file, error);
    if (!root) return std::nullopt;
    std::optional<std::vector<StageRow>> rows = ReadRows(*root, file, error);
    if (!rows) return std::nullopt;
    return Build(*rows);
}

bool GameMapTable::Load(const std::filesystem::path& file, DataError& error) {
    std::optional<Json> root = engine::JsonFile::Read(file, error);
    if (!root) return false;
    std::optional<std::vector<StageRow>> rows = ReadRows(*root, file.string(), error);
    if (!rows) return false;
    // Reached only after all checks have passed, so a failed load leaves the earlier rows in
    // place.
    Loaded() = std::move(rows);
    return true;
}

std::filesystem::path GameMapTable::ShippedPath() {
    const char* assets = std::getenv("TV_ASSETS_DIR");
    // An empty TV_ASSETS_DIR counts as unset. The fallback is a relative path and so depends on
    // the working directory.
    return std::filesystem::path(assets && *assets ? assets : "assets") / FileName;
}

// Builds anew on every call, so a caller that needs the same records again should hold on to the
// result.
std::vector<StageMapData> GameMapTable::BuildStageMapDataList() {
    if (!Loaded()) {
        DataError error;
        if (!Load(ShippedPath(), error)) {
            engine::Log::Error(error.Text());
            // Nothing is kept after a failure, so the next call tries the file again and logs
            // again if it still fails. Callers must be ready for an empty list.
            return {};
        }
    }
    return Build(*Loaded());
}
