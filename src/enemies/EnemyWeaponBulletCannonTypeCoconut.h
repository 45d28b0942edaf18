#pragma once

#include "enemies/EnemyWeaponBulletCannonType.h"

// The coconut kind of the projectile; its template names the kind Coconut.
class EnemyWeaponBulletCannonTypeCoconut : public EnemyWeaponBulletCannonType {};
