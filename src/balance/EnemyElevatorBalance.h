/*
 * Pairs a type number with its level records and gives both their JSON keys.
 */
#pragma once

#include <memory>
#include <vector>

#include "balance/EnemyElevatorData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct EnemyElevatorBalance {
    HeldInt EnemyElevatorType;
    /* Null until assigned; plain copies of the struct share this one vector. */
    std::shared_ptr<std::vector<EnemyElevatorData>> EnemyElevatorDataList;

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("EnemyElevatorType", &EnemyElevatorBalance::EnemyElevatorType),
                                JsonForm::Field("EnemyElevatorDataList", &EnemyElevatorBalance::EnemyElevatorDataList));
    }
};
