/*
 * Balance values for a bullet weapon item, all held integers, which JsonFields exposes under their
 * own names.
 */
#pragma once

#include "core/Held.h"
#include "core/JsonForm.h"

struct ItemBulletWeaponBalance {
    HeldInt BulletWeaponType;
    HeldInt BulletWeaponValue;
    HeldInt ObjectScore;

    /* Static, because it yields member pointers rather than values; the list describes the type,
       not one record. */
    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("BulletWeaponType", &ItemBulletWeaponBalance::BulletWeaponType),
                                JsonForm::Field("BulletWeaponValue", &ItemBulletWeaponBalance::BulletWeaponValue),
                                JsonForm::Field("ObjectScore", &ItemBulletWeaponBalance::ObjectScore));
    }
};
