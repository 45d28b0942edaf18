/*
 * Overwrites all ten members of an enemy level record in one call, with no check on the values.
 */
#include "balance/EnemyBoundData.h"

void EnemyBoundData::SetEnemyBoundData(int level, float objectHealth, float objectAttackDamage, float minWaitTime,
                                       float maxWaitTime, float minJumpSpeed, float maxJumpSpeed, int reviveCount,
                                       const DropProbabilityData& dropProbabilityData, int objectScore) {
    Level = level;
    ObjectHealth = objectHealth;
    ObjectAttackDamage = objectAttackDamage;
    // Both pairs go in as passed; a minimum above its maximum is not swapped.
    MinWaitTime = minWaitTime;
    MaxWaitTime = maxWaitTime;
    MinJumpSpeed = minJumpSpeed;
    MaxJumpSpeed = maxJumpSpeed;
    ReviveCount = reviveCount;
    DropProbability = dropProbabilityData;
    ObjectScore = objectScore;
}
