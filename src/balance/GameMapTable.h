#pragma once

#include <string>
#include <vector>

#include "balance/StageMapData.h"

// The layout of the game's 20 stages as built-in data.
class GameMapTable {
public:
    static constexpr int LimitMapNumber = 3;
    static constexpr int LimitStageLevel = 20;
    static constexpr int NumberOfCollectionsInStage = 3;
    static constexpr int NumberOfSpecialCollectionsInStage = 0;

    // One record per stage, level 1 first. Every list is new; none is shared between stages.
    static std::vector<StageMapData> BuildStageMapDataList();
    // The main map's pattern sets: "Forest" + level in three digits + "00" + k + "1", k = 0..count-1.
    static std::string MainStageSet(int stageLevel, int count);
};
