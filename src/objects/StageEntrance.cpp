/*
 * Works out where a character that leaves the stage through an entrance will stand when it
 * returns, and where the entrance leads. A Set call stores the used side from the character's
 * position, then takes the other side and the map data from the balance record. ReadEntranceMap
 * refreshes the map data alone and leaves both positions as they were. The record is looked up
 * anew on each call, so the selected stage must be set beforehand.
 */
#include "objects/StageEntrance.h"

#include "balance/GameBalanceDataManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "stage/EntranceIdText.h"

void StageEntrance::SetEntranceCharacterPosition(engine::Vector3 entranceCharacterPosition,
                                                 float coordinateCorrectionX) {
    // Stored before the record is read, because a record whose sides coincide copies this position
    // to the other side. Only y and z come from the character.
    _entrancePosition = {EntranceObjectX(), entranceCharacterPosition.y, entranceCharacterPosition.z};
    ReadEntranceRecord(entranceCharacterPosition, coordinateCorrectionX, true);
}

void StageEntrance::SetExitCharacterPosition(engine::Vector3 entranceCharacterPosition, float coordinateCorrectionX) {
    _exitPosition = {EntranceObjectX(), entranceCharacterPosition.y, entranceCharacterPosition.z};
    ReadEntranceRecord(entranceCharacterPosition, coordinateCorrectionX, false);
}

EntranceInfoData StageEntrance::EntranceRecord() const {
    UserDataManager* userData = Managers::UserData();
    int stageLevel = userData->SelectStageLevel;
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    // An id that is no number names no entrance (logged): the empty record, as for an unknown id.
    int entranceId = EntranceIdText::ToEntranceId(_entranceID, EntranceObjectName());
    return balance->GetEntranceInfoDataInStage(stageLevel, entranceId);
}

void StageEntrance::ReadEntranceMap() {
    StoreMap(EntranceRecord());
}

// Overwrites all six fields, so an empty record also replaces what an earlier use left.
void StageEntrance::StoreMap(const EntranceInfoData& record) {
    _stageMapType = record.StageMapType.Get();
    _stageMapIndex = record.StageMapIndex.Get();
    _stageMapEntranceAppearMotionType = record.StageMapEntranceAppearMotionType.Get();
    _stageMapExitAppearMotionType = record.StageMapExitAppearMotionType.Get();
    _comeOutEntranceCharacterDirection = record.ComeOutEntranceCharacterDirection.Get();
    _comeOutExitCharacterDirection = record.ComeOutExitCharacterDirection.Get();
}

void StageEntrance::ReadEntranceRecord(engine::Vector3 characterPosition, float coordinateCorrectionX,
                                       bool wentInAtEntrance) {
    const EntranceInfoData record = EntranceRecord();
    engine::Vector3 other = wentInAtEntrance ? _entrancePosition : _exitPosition;
    if (!record.IsSameEntrancePositoin) {
        // With ExitPositionX 12 and a correction of 100, the unused side lies at x 112. The same
        // record fields serve whichever side was not used.
        other = {record.ExitPositionX + coordinateCorrectionX, record.ExitPositionY, characterPosition.z};
    }
    (wentInAtEntrance ? _exitPosition : _entrancePosition) = other;
    StoreMap(record);
}
