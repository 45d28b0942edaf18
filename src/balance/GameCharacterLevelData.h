/*
 * Describes a character's tuning at one level, filled either by the setter or through the JSON
 * field list, both of which cover the same eight values.
 */
#pragma once

#include "core/Held.h"
#include "core/JsonForm.h"

// Characters and weapons, each with its level records.
struct GameCharacterLevelData {
    HeldInt Level;
    HeldFloat HealthGaugeAmount;
    HeldFloat CharacterDefense;
    HeldFloat JumpSpeed;
    HeldFloat HighJumpSpeed;
    HeldFloat MaxCharacterMoveSpeed;
    HeldFloat WeightMoveSpeedValue;
    HeldInt MaxBulletWeaponAmount;

    // Six floats stand in a row between the two ints, so swapped arguments still compile; check a
    // call against this order.
    void SetGameCharacterLevelData(int level, float healthGaugeAmount, float characterDefense, float jumpSpeed,
                                   float highJumpSpeed, float maxCharacterMoveSpeed, float weightMoveSpeedValue,
                                   int maxBulletWeaponAmount);

    // A new field needs an entry here as well as a setter parameter, or the JSON form passes over
    // it.
    static auto JsonFields() {
        return JsonForm::Fields(
            JsonForm::Field("Level", &GameCharacterLevelData::Level),
            JsonForm::Field("HealthGaugeAmount", &GameCharacterLevelData::HealthGaugeAmount),
            JsonForm::Field("CharacterDefense", &GameCharacterLevelData::CharacterDefense),
            JsonForm::Field("JumpSpeed", &GameCharacterLevelData::JumpSpeed),
            JsonForm::Field("HighJumpSpeed", &GameCharacterLevelData::HighJumpSpeed),
            JsonForm::Field("MaxCharacterMoveSpeed", &GameCharacterLevelData::MaxCharacterMoveSpeed),
            JsonForm::Field("WeightMoveSpeedValue", &GameCharacterLevelData::WeightMoveSpeedValue),
            JsonForm::Field("MaxBulletWeaponAmount", &GameCharacterLevelData::MaxBulletWeaponAmount));
    }
};
