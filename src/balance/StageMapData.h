#pragma once

#include <memory>
#include <vector>

#include "balance/EntranceInfoData.h"
#include "balance/MapDataStruct.h"
#include "balance/MapParallaxBackgroundDataStruct.h"
#include "balance/ParallaxBackgroundDataStruct.h"
#include "core/Held.h"

// The layout of one stage. The lists are shared between copies; an absent list reads as empty.
class StageMapData {
public:
    HeldInt StageLevel;
    HeldInt NumberOfCollectionsInStage;
    HeldInt NumberOfSpecialCollectionsInStage;
    // Mission index numbers from which the stage's mission is drawn.
    std::shared_ptr<std::vector<int>> StageMissionInfoList;
    MapDataStruct MainMapData;
    std::shared_ptr<std::vector<MapDataStruct>> UndergroundMapDataList;
    std::shared_ptr<std::vector<MapDataStruct>> InnerMapDataList;
    std::shared_ptr<std::vector<ParallaxBackgroundDataStruct>> MainParallaxBackgroundDataList;
    std::shared_ptr<std::vector<MapParallaxBackgroundDataStruct>> MapUndergroundParallaxBackgroundDataList;
    std::shared_ptr<std::vector<MapParallaxBackgroundDataStruct>> MapInnerParallaxBackgroundDataList;
    std::shared_ptr<std::vector<EntranceInfoData>> EntranceInfoDataList;
};
