/*
 * Overwrites every member of a boss level record in one call, so no earlier value stays behind.
 */
#include "balance/EnemyBossData.h"

void EnemyBossData::SetEnemyBossData(int level, float objectHealth, float objectAttackDamage,
                                     float objectBulletAttackDamage, float objectMoveSpeed, int enemyAngryProbability,
                                     int reviveCount, const DropProbabilityData& dropProbabilityData, int objectScore) {
    Level = level;
    ObjectHealth = objectHealth;
    ObjectAttackDamage = objectAttackDamage;
    ObjectBulletAttackDamage = objectBulletAttackDamage;
    ObjectMoveSpeed = objectMoveSpeed;
    EnemyAngryProbability = enemyAngryProbability;
    ReviveCount = reviveCount;
    // Assigns all six weights; the record keeps its own struct, not a reference to the caller's.
    DropProbability = dropProbabilityData;
    ObjectScore = objectScore;
}
