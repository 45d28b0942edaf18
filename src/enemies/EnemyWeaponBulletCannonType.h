/*
 * Declares a projectile whose arc is set by three numbers and whose kind comes from its template.
 * The shared base runs the states and calls the move methods here during flight.
 */
#pragma once

// The arcing coconut: it flies forward on a parabola, spinning, until something stops it.
// Pooled as "EnemyWeaponBulletCannonTypeCoconut".

#include "enemies/EnemyWeaponBullet.h"
#include "engine/kernel/FieldValue.h"

class EnemyWeaponBulletCannonType : public EnemyWeaponBullet {
public:
    // None is the default and makes HasKind false, which keeps the projectile from entering or
    // stepping a state.
    enum class EnemyWeaponBulletCannonTypeObject { None = 0, Coconut = 1, Bone = 2 };

    // Template data.
    EnemyWeaponBulletCannonTypeObject _enemyWeaponBulletCannonTypeObject = EnemyWeaponBulletCannonTypeObject::None;

    // These three hold only until the first shot, when FireBulletAction overwrites them;
    // JUMP_ACCEL then becomes 0.3.
    float JUMP_ACCEL = 0.15f;
    float JUMP_MOVING = 0.25f;
    float JUMP_OFFSET = 0.4f;

    void FireBulletAction(float damageValue, float moveSpeed, bool bulletDirection, PatternObject* basePo) override;

protected:
    bool HasKind() const override {
        return _enemyWeaponBulletCannonTypeObject != EnemyWeaponBulletCannonTypeObject::None;
    }
    void MoveEnter() override;
    void MoveStep(float deltaTime) override;
};

// Names the first and last member, so a kind added after Bone must replace Bone here.
template <>
struct engine::EnumMembers<EnemyWeaponBulletCannonType::EnemyWeaponBulletCannonTypeObject>
    : engine::ContiguousEnumMembers<EnemyWeaponBulletCannonType::EnemyWeaponBulletCannonTypeObject,
                                    EnemyWeaponBulletCannonType::EnemyWeaponBulletCannonTypeObject::None,
                                    EnemyWeaponBulletCannonType::EnemyWeaponBulletCannonTypeObject::Bone> {};
