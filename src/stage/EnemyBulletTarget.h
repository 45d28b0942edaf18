#pragma once

// What an enemy projectile calls on the player character when it touches the collider tagged
// "MAIN_CHARACTER". The character's component on that collider's object (or on one of its parents)
// implements it; the projectile does not look at the outcome. The argument is the projectile
// (EnemyWeaponBulletCannonType or EnemyWeaponBulletGunType), whose DamageValue and
// BasePatternObject (the thrower) the character reads.

class KZPoolGameObject;

class EnemyBulletTarget {
public:
    virtual ~EnemyBulletTarget() = default;
    virtual void CharacterCrashAction(KZPoolGameObject& bulletObject) = 0;
};
