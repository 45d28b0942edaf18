/*
 * Links a type number to its level records and lists both for JSON.
 */
#pragma once

#include <memory>
#include <vector>

#include "balance/EnemyGhostData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct EnemyGhostBalance {
    HeldInt EnemyGhostType;
    /* An empty shared pointer at first, so check it before reading levels directly. */
    std::shared_ptr<std::vector<EnemyGhostData>> EnemyGhostDataList;

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("EnemyGhostType", &EnemyGhostBalance::EnemyGhostType),
                                JsonForm::Field("EnemyGhostDataList", &EnemyGhostBalance::EnemyGhostDataList));
    }
};
