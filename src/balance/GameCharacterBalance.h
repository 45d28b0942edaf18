/*
 * Holds the balance record of one character: its held numbers plus a shared list of level records,
 * and the JSON field list through which the form reads it as an element of the character table.
 */
#pragma once

#include <memory>
#include <vector>

#include "balance/GameCharacterLevelData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct GameCharacterBalance {
    HeldInt IndexNumber;
    HeldInt ResistantType;
    HeldInt AbilityType;
    HeldInt MaxLevelInfo;
    HeldInt EquippedBlowWeaponIndexNumber;
    HeldInt EquippedBulletWeaponIndexNumber;
    /* Copying the record copies only this pointer, so both copies share one list of levels. It
       starts out null, so check it before use. */
    std::shared_ptr<std::vector<GameCharacterLevelData>> GameCharacterLevelDataList;

    static auto JsonFields() {
        return JsonForm::Fields(
            JsonForm::Field("IndexNumber", &GameCharacterBalance::IndexNumber),
            JsonForm::Field("ResistantType", &GameCharacterBalance::ResistantType),
            JsonForm::Field("AbilityType", &GameCharacterBalance::AbilityType),
            JsonForm::Field("MaxLevelInfo", &GameCharacterBalance::MaxLevelInfo),
            JsonForm::Field("EquippedBlowWeaponIndexNumber", &GameCharacterBalance::EquippedBlowWeaponIndexNumber),
            JsonForm::Field("EquippedBulletWeaponIndexNumber", &GameCharacterBalance::EquippedBulletWeaponIndexNumber),
            JsonForm::Field("GameCharacterLevelDataList", &GameCharacterBalance::GameCharacterLevelDataList));
    }
};
