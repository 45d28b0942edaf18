/*
 * Ties a boss type to its per-level records and names both for JsonForm.
 */
#pragma once

#include <memory>
#include <vector>

#include "balance/EnemyBossData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct EnemyBossBalance {
    HeldInt EnemyBossType;
    /* Null on a default-made record, so test it before reading entries. */
    std::shared_ptr<std::vector<EnemyBossData>> EnemyBossDataList;

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("EnemyBossType", &EnemyBossBalance::EnemyBossType),
                                JsonForm::Field("EnemyBossDataList", &EnemyBossBalance::EnemyBossDataList));
    }
};
