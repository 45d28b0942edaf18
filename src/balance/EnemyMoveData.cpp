/*
 * Writes one level's figures, the anger chance among them, into a record.
 */
#include "balance/EnemyMoveData.h"

// The chance is passed on as given, with no range check in this method; a caller has to supply a
// percent, not a fraction.
void EnemyMoveData::SetEnemyMoveData(int level, float objectHealth, float objectAttackDamage, float objectMoveSpeed,
                                     int enemyAngryProbability, int reviveCount,
                                     const DropProbabilityData& dropProbabilityData, int objectScore) {
    Level = level;
    ObjectHealth = objectHealth;
    ObjectAttackDamage = objectAttackDamage;
    ObjectMoveSpeed = objectMoveSpeed;
    EnemyAngryProbability = enemyAngryProbability;
    ReviveCount = reviveCount;
    DropProbability = dropProbabilityData;
    ObjectScore = objectScore;
}
