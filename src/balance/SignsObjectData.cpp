/*
 * Fills an existing level record in place.
 */
#include "balance/SignsObjectData.h"

// Overwrites all six fields, so a reused record keeps nothing from its earlier level.
void SignsObjectData::SetSignsObjectData(int level, float objectHealth, float objectAttackDamage, int reviveCount,
                                         const DropProbabilityData& dropProbabilityData, int objectScore) {
    Level = level;
    ObjectHealth = objectHealth;
    ObjectAttackDamage = objectAttackDamage;
    ReviveCount = reviveCount;
    DropProbability = dropProbabilityData;
    ObjectScore = objectScore;
}
