/*
 * Holds the figures for one level of an enemy type, with a setter that fills them together and a
 * field table that maps them to JSON.
 */
#pragma once

#include "balance/DropProbabilityData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct EnemyElevatorData {
    HeldInt Level;
    HeldFloat ObjectHealth;
    HeldFloat ObjectAttackDamage;
    HeldInt ReviveCount;
    DropProbabilityData DropProbability;
    HeldInt ObjectScore;

    /* Health and attack damage are neighbouring floats, so swapping them still compiles. */
    void SetEnemyElevatorData(int level, float objectHealth, float objectAttackDamage, int reviveCount,
                              const DropProbabilityData& dropProbabilityData, int objectScore);

    /* The quoted keys are separate from the member names, so renaming a member leaves the JSON
       form alone. */
    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("Level", &EnemyElevatorData::Level),
                                JsonForm::Field("ObjectHealth", &EnemyElevatorData::ObjectHealth),
                                JsonForm::Field("ObjectAttackDamage", &EnemyElevatorData::ObjectAttackDamage),
                                JsonForm::Field("ReviveCount", &EnemyElevatorData::ReviveCount),
                                JsonForm::Field("DropProbability", &EnemyElevatorData::DropProbability),
                                JsonForm::Field("ObjectScore", &EnemyElevatorData::ObjectScore));
    }
};
