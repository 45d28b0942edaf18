/*
 * Holds the numbers of one weapon level, filled either by the setter or through the JSON field
 * table.
 */
#pragma once

#include "core/Held.h"
#include "core/JsonForm.h"

struct BlowWeaponLevelData {
    HeldInt Level;
    HeldFloat AttackRange;
    HeldFloat AttackDamage;
    HeldInt ContinuousAttacksMaxCount;

    void SetBlowWeaponLevelData(int level, float attackRange, float attackDamage, int continuousAttacksMaxCount);

    /* Each key is a plain string, so renaming a member leaves the name used in the data unchanged. */
    static auto JsonFields() {
        return JsonForm::Fields(
            JsonForm::Field("Level", &BlowWeaponLevelData::Level),
            JsonForm::Field("AttackRange", &BlowWeaponLevelData::AttackRange),
            JsonForm::Field("AttackDamage", &BlowWeaponLevelData::AttackDamage),
            JsonForm::Field("ContinuousAttacksMaxCount", &BlowWeaponLevelData::ContinuousAttacksMaxCount));
    }
};
