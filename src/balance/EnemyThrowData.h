/*
 * Keeps one level's figures for an enemy type that has a bullet damage of its own. One setter
 * fills the record and one table maps it to JSON.
 */
#pragma once

#include "balance/DropProbabilityData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct EnemyThrowData {
    HeldInt Level;
    HeldFloat ObjectHealth;
    HeldFloat ObjectAttackDamage;
    HeldFloat ObjectBulletAttackDamage;
    HeldFloat ObjectMoveSpeed;
    HeldInt ReviveCount;
    DropProbabilityData DropProbability;
    HeldInt ObjectScore;

    /* A call with (1, 10, 2, 5, 3, 0, drops, 100) gives level 1 a health of 10, attack damage 2,
       bullet damage 5, move speed 3, no revives and a score of 100. */
    void SetEnemyThrowData(int level, float objectHealth, float objectAttackDamage, float objectBulletAttackDamage,
                           float objectMoveSpeed, int reviveCount, const DropProbabilityData& dropProbabilityData,
                           int objectScore);

    /* The two damage figures have separate keys, so neither stands in for the other in the JSON
       form. */
    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("Level", &EnemyThrowData::Level),
                                JsonForm::Field("ObjectHealth", &EnemyThrowData::ObjectHealth),
                                JsonForm::Field("ObjectAttackDamage", &EnemyThrowData::ObjectAttackDamage),
                                JsonForm::Field("ObjectBulletAttackDamage", &EnemyThrowData::ObjectBulletAttackDamage),
                                JsonForm::Field("ObjectMoveSpeed", &EnemyThrowData::ObjectMoveSpeed),
                                JsonForm::Field("ReviveCount", &EnemyThrowData::ReviveCount),
                                JsonForm::Field("DropProbability", &EnemyThrowData::DropProbability),
                                JsonForm::Field("ObjectScore", &EnemyThrowData::ObjectScore));
    }
};
