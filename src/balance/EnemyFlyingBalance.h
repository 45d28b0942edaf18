/*
 * Joins a type number to the level records of that type, with JSON keys for both.
 */
#pragma once

#include <memory>
#include <vector>

#include "balance/EnemyFlyingData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct EnemyFlyingBalance {
    HeldInt EnemyFlyingType;
    /* Shared rather than duplicated when the struct is copied; null by default. */
    std::shared_ptr<std::vector<EnemyFlyingData>> EnemyFlyingDataList;

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("EnemyFlyingType", &EnemyFlyingBalance::EnemyFlyingType),
                                JsonForm::Field("EnemyFlyingDataList", &EnemyFlyingBalance::EnemyFlyingDataList));
    }
};
