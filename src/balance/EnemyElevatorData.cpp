/*
 * Fills a whole level record in one call.
 */
#include "balance/EnemyElevatorData.h"

// Overwrites each field, so nothing from an earlier level survives when a record is reused.
void EnemyElevatorData::SetEnemyElevatorData(int level, float objectHealth, float objectAttackDamage, int reviveCount,
                                             const DropProbabilityData& dropProbabilityData, int objectScore) {
    Level = level;
    ObjectHealth = objectHealth;
    ObjectAttackDamage = objectAttackDamage;
    ReviveCount = reviveCount;
    DropProbability = dropProbabilityData;
    ObjectScore = objectScore;
}
