#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/StageMapData.h"
#include "engine/kernel/DataError.h"

// The layout of the game's 20 stages, read from the table file that the stage generator reads too.
class GameMapTable {
public:
    static constexpr int LimitMapNumber = 3;
    static constexpr int LimitStageLevel = 20;
    static constexpr int NumberOfCollectionsInStage = 3;
    static constexpr int NumberOfSpecialCollectionsInStage = 0;
    // Under the assets folder.
    static constexpr const char* FileName = "balance/StageMapTable.json";

    // Reads the table file and keeps it for every later build; a missing or broken file changes
    // nothing and fills `error` with the file and the field.
    static bool Load(const std::filesystem::path& file, engine::DataError& error);
    // The shipped table: FileName under TV_ASSETS_DIR when set, else under "assets".
    static std::filesystem::path ShippedPath();
    // Reads a table from text without keeping it.
    static std::optional<std::vector<StageMapData>> Parse(std::string_view text, const std::string& file,
                                                          engine::DataError& error);

    // One record per stage, level 1 first, from the kept table (the shipped one is read on first use;
    // when it cannot be read the error is logged and there are no stages). Every list is new; none
    // is shared between stages.
    static std::vector<StageMapData> BuildStageMapDataList();
    // The main map's pattern sets: "Forest" + level in three digits + "00" + k + "1", k = 0..count-1.
    static std::string MainStageSet(int stageLevel, int count);
};
