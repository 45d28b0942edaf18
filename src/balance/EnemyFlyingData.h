/*
 * Keeps one level's figures for an enemy type that has a move speed, set together by one call and
 * listed as key and member pairs for JSON.
 */
#pragma once

#include "balance/DropProbabilityData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct EnemyFlyingData {
    HeldInt Level;
    HeldFloat ObjectHealth;
    HeldFloat ObjectAttackDamage;
    HeldFloat ObjectMoveSpeed;
    HeldInt ReviveCount;
    /* Stored by value and assigned from a const reference, so the record keeps no reference to the
       caller's object. */
    DropProbabilityData DropProbability;
    HeldInt ObjectScore;

    void SetEnemyFlyingData(int level, float objectHealth, float objectAttackDamage, float objectMoveSpeed,
                            int reviveCount, const DropProbabilityData& dropProbabilityData, int objectScore);

    /* A new field needs an entry here as well as a parameter and an assignment in the setter. */
    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("Level", &EnemyFlyingData::Level),
                                JsonForm::Field("ObjectHealth", &EnemyFlyingData::ObjectHealth),
                                JsonForm::Field("ObjectAttackDamage", &EnemyFlyingData::ObjectAttackDamage),
                                JsonForm::Field("ObjectMoveSpeed", &EnemyFlyingData::ObjectMoveSpeed),
                                JsonForm::Field("ReviveCount", &EnemyFlyingData::ReviveCount),
                                JsonForm::Field("DropProbability", &EnemyFlyingData::DropProbability),
                                JsonForm::Field("ObjectScore", &EnemyFlyingData::ObjectScore));
    }
};
