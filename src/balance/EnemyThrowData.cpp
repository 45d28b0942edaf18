/*
 * Sets one level's figures, with separate damage for the object and its bullet.
 */
#include "balance/EnemyThrowData.h"

// Four floats follow the level, in the order health, attack damage, bullet damage, move speed;
// keep call sites in step when changing it.
void EnemyThrowData::SetEnemyThrowData(int level, float objectHealth, float objectAttackDamage,
                                       float objectBulletAttackDamage, float objectMoveSpeed, int reviveCount,
                                       const DropProbabilityData& dropProbabilityData, int objectScore) {
    Level = level;
    ObjectHealth = objectHealth;
    ObjectAttackDamage = objectAttackDamage;
    ObjectBulletAttackDamage = objectBulletAttackDamage;
    ObjectMoveSpeed = objectMoveSpeed;
    ReviveCount = reviveCount;
    DropProbability = dropProbabilityData;
    ObjectScore = objectScore;
}
