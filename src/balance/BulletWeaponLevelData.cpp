/*
 * Replaces all three numbers of a level record, unchecked.
 */
#include "balance/BulletWeaponLevelData.h"

void BulletWeaponLevelData::SetBulletWeaponLevelData(int level, float attackDelay, float attackDamage) {
    Level = level;
    AttackDelay = attackDelay;
    AttackDamage = attackDamage;
}
