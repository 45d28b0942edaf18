/*
 * Groups a weapon's general numbers, its shoot type among them, with a shared list of per-level
 * entries, and names each for JsonForm.
 */
#pragma once

#include <memory>
#include <vector>

#include "balance/BulletWeaponLevelData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct BulletWeaponBalance {
    HeldInt IndexNumber;
    HeldInt BulletShootType;
    HeldInt MaxLevelInfo;
    /* Starts as a null pointer, which is not the same as an empty list. */
    std::shared_ptr<std::vector<BulletWeaponLevelData>> BulletWeaponLevelDataList;

    static auto JsonFields() {
        return JsonForm::Fields(
            JsonForm::Field("IndexNumber", &BulletWeaponBalance::IndexNumber),
            JsonForm::Field("BulletShootType", &BulletWeaponBalance::BulletShootType),
            JsonForm::Field("MaxLevelInfo", &BulletWeaponBalance::MaxLevelInfo),
            JsonForm::Field("BulletWeaponLevelDataList", &BulletWeaponBalance::BulletWeaponLevelDataList));
    }
};
