/*
 * Loads one level's figures into a record through a single setter.
 */
#include "balance/EnemyFlyingData.h"

// Three floats sit side by side in the order health, attack damage, move speed, and the compiler
// cannot catch a mix-up.
void EnemyFlyingData::SetEnemyFlyingData(int level, float objectHealth, float objectAttackDamage, float objectMoveSpeed,
                                         int reviveCount, const DropProbabilityData& dropProbabilityData,
                                         int objectScore) {
    Level = level;
    ObjectHealth = objectHealth;
    ObjectAttackDamage = objectAttackDamage;
    ObjectMoveSpeed = objectMoveSpeed;
    ReviveCount = reviveCount;
    DropProbability = dropProbabilityData;
    ObjectScore = objectScore;
}
