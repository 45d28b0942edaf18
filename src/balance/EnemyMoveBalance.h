#pragma once

#include <memory>
#include <vector>

#include "balance/EnemyMoveData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

// Type records: a type number and that type's level records, in the order given.
struct EnemyMoveBalance {
    HeldInt EnemyMoveType;
    std::shared_ptr<std::vector<EnemyMoveData>> EnemyMoveDataList;

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("EnemyMoveType", &EnemyMoveBalance::EnemyMoveType),
                                JsonForm::Field("EnemyMoveDataList", &EnemyMoveBalance::EnemyMoveDataList));
    }
};
