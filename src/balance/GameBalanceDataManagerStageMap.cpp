// The stage-map half of the balance store: the stage list, the special collections and the fill
// from the built-in layout.
#include <utility>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameMapTable.h"

// The arguments arrive by value and are moved into one record, so a caller that passes std::move
// hands over its list pointers, while one that passes a copy goes on sharing the same vectors with
// the stage built here. A null list is accepted and kept as null, so code that walks a stage's
// list must test it first, as GetEntranceInfoDataInStage does.
void GameBalanceDataManager::SetStageMapData(
    int stageLevel, int numberOfCollectionsInStage, int numberOfSpecialCollectionsInStage,
    SharedList<int> stageMissionInfoList, MapDataStruct mainMapData, SharedList<MapDataStruct> undergroundMapDataList,
    SharedList<MapDataStruct> innerMapDataList, SharedList<ParallaxBackgroundDataStruct> mainParallaxBackgroundDataList,
    SharedList<MapParallaxBackgroundDataStruct> mapUndergroundParallaxBackgroundDataList,
    SharedList<MapParallaxBackgroundDataStruct> mapInnerParallaxBackgroundDataList,
    SharedList<EntranceInfoData> entranceInfoDataList) {
    StageMapData stage;
    stage.StageLevel = stageLevel;
    stage.NumberOfCollectionsInStage = numberOfCollectionsInStage;
    stage.NumberOfSpecialCollectionsInStage = numberOfSpecialCollectionsInStage;
    stage.StageMissionInfoList = std::move(stageMissionInfoList);
    stage.MainMapData = std::move(mainMapData);
    stage.UndergroundMapDataList = std::move(undergroundMapDataList);
    stage.InnerMapDataList = std::move(innerMapDataList);
    stage.MainParallaxBackgroundDataList = std::move(mainParallaxBackgroundDataList);
    stage.MapUndergroundParallaxBackgroundDataList = std::move(mapUndergroundParallaxBackgroundDataList);
    stage.MapInnerParallaxBackgroundDataList = std::move(mapInnerParallaxBackgroundDataList);
    stage.EntranceInfoDataList = std::move(entranceInfoDataList);
    _stageMapDataList.Write(std::move(stage));
}

GameBalanceDataManager::StageMapData GameBalanceDataManager::GetStageMapData(int stageLevel) const {
    return _stageMapDataList.Get({stageLevel});
}

// Finds the stage by level, then scans its entrances from the front and returns the first one with
// the wanted ID. An unknown stage, a null entrance list and an ID without a match all end in the
// same default record, so the result doesn't tell a caller which of the three happened.
GameBalanceDataManager::EntranceInfoData GameBalanceDataManager::GetEntranceInfoDataInStage(int stageLevel,
                                                                                            int entranceID) const {
    const StageMapData* stage = _stageMapDataList.FindFirst({stageLevel});
    if (stage == nullptr || !stage->EntranceInfoDataList) return EntranceInfoData{};
    // Wrapped once before the loop because SameValue compares one held value with another.
    const HeldInt wanted = entranceID;
    for (const EntranceInfoData& entrance : *stage->EntranceInfoDataList) {
        if (entrance.EntranceID.SameValue(wanted)) return entrance;
    }
    return EntranceInfoData{};
}

void GameBalanceDataManager::SetStageSpecialCollectionsInfo(StageSpecialCollectionsInfo ssci) {
    _stageSpecialCollectionsInfoList.Write(std::move(ssci));
}

// Builds the record from plain numbers and ends in the same Write as the overload above, so both
// ways of adding a collection behave alike.
void GameBalanceDataManager::SetStageSpecialCollectionsInfo(int indexNumber, int whereIsTheStageLevel,
                                                            int specialCollectionType, int objectScore) {
    StageSpecialCollectionsInfo info;
    info.IndexNumber = indexNumber;
    info.WhereIsTheStageLevel = whereIsTheStageLevel;
    info.SpecialCollectionType = specialCollectionType;
    info.ObjectScore = objectScore;
    _stageSpecialCollectionsInfoList.Write(std::move(info));
}

GameBalanceDataManager::StageSpecialCollectionsInfo GameBalanceDataManager::GetStageSpecialCollectionsInfo(
    int indexNumber) const {
    return _stageSpecialCollectionsInfoList.Get({indexNumber});
}

// The list is new on each call and holds copies of the matching records in store order, so adding
// or removing entries leaves the store's own list alone. A stage without special collections gives
// an empty list, not null.
GameBalanceDataManager::SharedList<GameBalanceDataManager::StageSpecialCollectionsInfo>
GameBalanceDataManager::GetStageSpecialCollectionsInfoListInStage(int stageLevel) const {
    auto found = std::make_shared<std::vector<StageSpecialCollectionsInfo>>();
    const HeldInt wanted = stageLevel;
    for (const StageSpecialCollectionsInfo& info : *_stageSpecialCollectionsInfoList.Shared()) {
        if (info.WhereIsTheStageLevel.SameValue(wanted)) found->push_back(info);
    }
    return found;
}

// Supplies the two limits that GameBalanceTable::WriteScalars leaves out, then passes each built
// stage to SetStageMapData.
void GameBalanceDataManager::MakeGameMapData() {
    LimitMapNumber = GameMapTable::LimitMapNumber;
    LimitStageLevel = GameMapTable::LimitStageLevel;
    // The reference is non-const because the loop moves the lists out of each built record. No
    // member is named twice in the call, so the order in which the arguments are evaluated makes
    // no difference.
    for (StageMapData& stage : GameMapTable::BuildStageMapDataList()) {
        SetStageMapData(stage.StageLevel, stage.NumberOfCollectionsInStage, stage.NumberOfSpecialCollectionsInStage,
                        std::move(stage.StageMissionInfoList), std::move(stage.MainMapData),
                        std::move(stage.UndergroundMapDataList), std::move(stage.InnerMapDataList),
                        std::move(stage.MainParallaxBackgroundDataList),
                        std::move(stage.MapUndergroundParallaxBackgroundDataList),
                        std::move(stage.MapInnerParallaxBackgroundDataList), std::move(stage.EntranceInfoDataList));
    }
}
