/*
 * Groups a type number with that type's level records and names both for JSON.
 */
#pragma once

#include <memory>
#include <vector>

#include "balance/EnemyThrowData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct EnemyThrowBalance {
    HeldInt EnemyThrowType;
    /* Starts null; a plain copy of the struct points at the same levels. */
    std::shared_ptr<std::vector<EnemyThrowData>> EnemyThrowDataList;

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("EnemyThrowType", &EnemyThrowBalance::EnemyThrowType),
                                JsonForm::Field("EnemyThrowDataList", &EnemyThrowBalance::EnemyThrowDataList));
    }
};
