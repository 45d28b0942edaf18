#pragma once

#include "enemies/EnemyWeaponBulletGunType.h"

// The coconut kind of the projectile; its template names the kind Coconut.
class EnemyWeaponBulletGunTypeCoconut : public EnemyWeaponBulletGunType {};
