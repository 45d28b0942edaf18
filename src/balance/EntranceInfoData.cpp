/*
 * Builds a passage record from loose values.
 */
#include "balance/EntranceInfoData.h"

// Static, so in spite of its name it changes no existing object: the result has to be kept by the
// caller. The values are not checked against each other. An entranceID of 32 means map 3, second
// passage, and the exit position is stored even when isSameEntrancePositoin is set and the
// position is not needed.
EntranceInfoData EntranceInfoData::SetEntranceInfoData(int entranceID, bool isSameEntrancePositoin, float exitPositionX,
                                                       float exitPositionY, int stageMapType, int stageMapIndex,
                                                       int stageMapEntranceAppearMotionType,
                                                       int stageMapExitAppearMotionType,
                                                       int comeOutEntranceCharacterDirection,
                                                       int comeOutExitCharacterDirection) {
    EntranceInfoData entrance;
    entrance.EntranceID = entranceID;
    entrance.IsSameEntrancePositoin = isSameEntrancePositoin;
    entrance.ExitPositionX = exitPositionX;
    entrance.ExitPositionY = exitPositionY;
    entrance.StageMapType = stageMapType;
    entrance.StageMapIndex = stageMapIndex;
    entrance.StageMapEntranceAppearMotionType = stageMapEntranceAppearMotionType;
    entrance.StageMapExitAppearMotionType = stageMapExitAppearMotionType;
    entrance.ComeOutEntranceCharacterDirection = comeOutEntranceCharacterDirection;
    entrance.ComeOutExitCharacterDirection = comeOutExitCharacterDirection;
    return entrance;
}
