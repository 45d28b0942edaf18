/*
 * Holds the numbers of one boss level, filled by one setter call or through the JSON field table.
 * The drop weights are embedded as a struct.
 */
#pragma once

#include "balance/DropProbabilityData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct EnemyBossData {
    HeldInt Level;
    HeldFloat ObjectHealth;
    HeldFloat ObjectAttackDamage;
    /* Kept apart from ObjectAttackDamage, so the two damages can be set independently for each
       level. */
    HeldFloat ObjectBulletAttackDamage;
    HeldFloat ObjectMoveSpeed;
    HeldInt EnemyAngryProbability;
    HeldInt ReviveCount;
    DropProbabilityData DropProbability;
    HeldInt ObjectScore;

    /* Four floats come in a row: health, attack damage, bullet attack damage, move speed. Two ints
       follow, the angry probability before the revive count. A swapped pair would still compile. */
    void SetEnemyBossData(int level, float objectHealth, float objectAttackDamage, float objectBulletAttackDamage,
                          float objectMoveSpeed, int enemyAngryProbability, int reviveCount,
                          const DropProbabilityData& dropProbabilityData, int objectScore);

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("Level", &EnemyBossData::Level),
                                JsonForm::Field("ObjectHealth", &EnemyBossData::ObjectHealth),
                                JsonForm::Field("ObjectAttackDamage", &EnemyBossData::ObjectAttackDamage),
                                JsonForm::Field("ObjectBulletAttackDamage", &EnemyBossData::ObjectBulletAttackDamage),
                                JsonForm::Field("ObjectMoveSpeed", &EnemyBossData::ObjectMoveSpeed),
                                JsonForm::Field("EnemyAngryProbability", &EnemyBossData::EnemyAngryProbability),
                                JsonForm::Field("ReviveCount", &EnemyBossData::ReviveCount),
                                JsonForm::Field("DropProbability", &EnemyBossData::DropProbability),
                                JsonForm::Field("ObjectScore", &EnemyBossData::ObjectScore));
    }
};
