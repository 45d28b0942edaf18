/*
 * Fills a whole level record in one call, storing the arguments as given, without a range check.
 */
#include "balance/BlowWeaponLevelData.h"

void BlowWeaponLevelData::SetBlowWeaponLevelData(int level, float attackRange, float attackDamage,
                                                 int continuousAttacksMaxCount) {
    Level = level;
    AttackRange = attackRange;
    AttackDamage = attackDamage;
    ContinuousAttacksMaxCount = continuousAttacksMaxCount;
}
