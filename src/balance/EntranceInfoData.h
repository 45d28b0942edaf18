#pragma once

#include "core/Held.h"
#include "core/JsonForm.h"

// One passage between the main map and an underground or inner map, and where the character comes
// back out on the main map.
class EntranceInfoData {
public:
    // Map number x 10 + 1 or 2 (first or second passage into that map).
    HeldInt EntranceID;
    // Set: the other side is where the character went in; clear: it lies at the exit position.
    HeldBool IsSameEntrancePositoin;
    // Measured from the main map's starting point.
    HeldFloat ExitPositionX;
    HeldFloat ExitPositionY;
    // 0 underground map, 1 inner map.
    HeldInt StageMapType;
    HeldInt StageMapIndex;
    // 0 in place, 1 walking in to the right, 2 walking in to the left, 3 fading in.
    HeldInt StageMapEntranceAppearMotionType;
    HeldInt StageMapExitAppearMotionType;
    // 2 left, anything else right.
    HeldInt ComeOutEntranceCharacterDirection;
    HeldInt ComeOutExitCharacterDirection;

    static EntranceInfoData SetEntranceInfoData(int entranceID, bool isSameEntrancePositoin, float exitPositionX,
                                                float exitPositionY, int stageMapType, int stageMapIndex,
                                                int stageMapEntranceAppearMotionType, int stageMapExitAppearMotionType,
                                                int comeOutEntranceCharacterDirection,
                                                int comeOutExitCharacterDirection);

    // The JSON form, in declaration order.
    static auto JsonFields() {
        return JsonForm::Fields(
            JsonForm::Field("EntranceID", &EntranceInfoData::EntranceID),
            JsonForm::Field("IsSameEntrancePositoin", &EntranceInfoData::IsSameEntrancePositoin),
            JsonForm::Field("ExitPositionX", &EntranceInfoData::ExitPositionX),
            JsonForm::Field("ExitPositionY", &EntranceInfoData::ExitPositionY),
            JsonForm::Field("StageMapType", &EntranceInfoData::StageMapType),
            JsonForm::Field("StageMapIndex", &EntranceInfoData::StageMapIndex),
            JsonForm::Field("StageMapEntranceAppearMotionType", &EntranceInfoData::StageMapEntranceAppearMotionType),
            JsonForm::Field("StageMapExitAppearMotionType", &EntranceInfoData::StageMapExitAppearMotionType),
            JsonForm::Field("ComeOutEntranceCharacterDirection", &EntranceInfoData::ComeOutEntranceCharacterDirection),
            JsonForm::Field("ComeOutExitCharacterDirection", &EntranceInfoData::ComeOutExitCharacterDirection));
    }
};
