/*
 * Holds the numbers of one bullet weapon level, with the table that names them for JsonForm.
 */
#pragma once

#include "core/Held.h"
#include "core/JsonForm.h"

struct BulletWeaponLevelData {
    HeldInt Level;
    // A smaller value means faster fire: 0.25 gives four shots a second.
    HeldFloat AttackDelay;  // seconds between two shots
    HeldFloat AttackDamage;

    void SetBulletWeaponLevelData(int level, float attackDelay, float attackDamage);

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("Level", &BulletWeaponLevelData::Level),
                                JsonForm::Field("AttackDelay", &BulletWeaponLevelData::AttackDelay),
                                JsonForm::Field("AttackDamage", &BulletWeaponLevelData::AttackDamage));
    }
};
