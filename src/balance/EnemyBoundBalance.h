/*
 * Ties an enemy type to its per-level records and names both for JsonForm.
 */
#pragma once

#include <memory>
#include <vector>

#include "balance/EnemyBoundData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct EnemyBoundBalance {
    HeldInt EnemyBoundType;
    /* Copies of the struct point to the same entries. */
    std::shared_ptr<std::vector<EnemyBoundData>> EnemyBoundDataList;

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("EnemyBoundType", &EnemyBoundBalance::EnemyBoundType),
                                JsonForm::Field("EnemyBoundDataList", &EnemyBoundBalance::EnemyBoundDataList));
    }
};
