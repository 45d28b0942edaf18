/*
 * Groups a weapon's general numbers with its per-level entries and gives JsonForm a key for each
 * member.
 */
#pragma once

#include <memory>
#include <vector>

#include "balance/BlowWeaponLevelData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct BlowWeaponBalance {
    HeldInt IndexNumber;
    HeldInt MaxLevelInfo;
    /* Null until assigned, so check it before use on a default-made record. */
    std::shared_ptr<std::vector<BlowWeaponLevelData>> BlowWeaponLevelDataList;

    static auto JsonFields() {
        return JsonForm::Fields(
            JsonForm::Field("IndexNumber", &BlowWeaponBalance::IndexNumber),
            JsonForm::Field("MaxLevelInfo", &BlowWeaponBalance::MaxLevelInfo),
            JsonForm::Field("BlowWeaponLevelDataList", &BlowWeaponBalance::BlowWeaponLevelDataList));
    }
};
