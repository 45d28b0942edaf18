/*
 * Brings together everything that describes a stage's layout: its main map, the maps behind
 * entrances, the parallax backgrounds and the entrances themselves. The parts refer to each other
 * by number rather than by pointer, so the numbers must agree across the lists. JsonFields maps
 * the whole tree, nested records included.
 */
#pragma once

#include <memory>
#include <vector>

#include "balance/EntranceInfoData.h"
#include "balance/MapDataStruct.h"
#include "balance/MapParallaxBackgroundDataStruct.h"
#include "balance/ParallaxBackgroundDataStruct.h"
#include "core/Held.h"
#include "core/JsonForm.h"

// The layout of one stage. The lists are shared between copies; an absent list reads as empty.
class StageMapData {
public:
    HeldInt StageLevel;
    HeldInt NumberOfCollectionsInStage;
    HeldInt NumberOfSpecialCollectionsInStage;
    // Mission index numbers from which the stage's mission is drawn.
    std::shared_ptr<std::vector<int>> StageMissionInfoList;
    // Held by value, unlike the lists: changing the main map of a copy leaves the original alone.
    MapDataStruct MainMapData;
    // Holds the maps for which StageMapKey::StageMapTypeOf gives UndergroundMapType, such as
    // number 10002.
    std::shared_ptr<std::vector<MapDataStruct>> UndergroundMapDataList;
    // Holds the maps of InnerMapType, such as number 20001. A map placed in the wrong list would
    // not be where its number says it is.
    std::shared_ptr<std::vector<MapDataStruct>> InnerMapDataList;
    // The main map's layers stand here directly, with no set number in between.
    std::shared_ptr<std::vector<ParallaxBackgroundDataStruct>> MainParallaxBackgroundDataList;
    // Numbered sets, matched against a map's StageParallaxIndexNumber. Since 0 names no set, a set
    // numbered 0 could not be picked.
    std::shared_ptr<std::vector<MapParallaxBackgroundDataStruct>> MapUndergroundParallaxBackgroundDataList;
    std::shared_ptr<std::vector<MapParallaxBackgroundDataStruct>> MapInnerParallaxBackgroundDataList;
    std::shared_ptr<std::vector<EntranceInfoData>> EntranceInfoDataList;

    // The JSON form, in declaration order.
    static auto JsonFields() {
        return JsonForm::Fields(
            JsonForm::Field("StageLevel", &StageMapData::StageLevel),
            JsonForm::Field("NumberOfCollectionsInStage", &StageMapData::NumberOfCollectionsInStage),
            JsonForm::Field("NumberOfSpecialCollectionsInStage", &StageMapData::NumberOfSpecialCollectionsInStage),
            JsonForm::Field("StageMissionInfoList", &StageMapData::StageMissionInfoList),
            JsonForm::Field("MainMapData", &StageMapData::MainMapData),
            JsonForm::Field("UndergroundMapDataList", &StageMapData::UndergroundMapDataList),
            JsonForm::Field("InnerMapDataList", &StageMapData::InnerMapDataList),
            JsonForm::Field("MainParallaxBackgroundDataList", &StageMapData::MainParallaxBackgroundDataList),
            JsonForm::Field("MapUndergroundParallaxBackgroundDataList",
                            &StageMapData::MapUndergroundParallaxBackgroundDataList),
            JsonForm::Field("MapInnerParallaxBackgroundDataList", &StageMapData::MapInnerParallaxBackgroundDataList),
            JsonForm::Field("EntranceInfoDataList", &StageMapData::EntranceInfoDataList));
    }
};
