#pragma once

// The straight coconut: it flies level, spinning, and vanishes once it is more than one screen width
// from its thrower. Pooled as "EnemyWeaponBulletGunTypeCoconut".

#include "enemies/EnemyWeaponBullet.h"
#include "engine/kernel/FieldValue.h"

class EnemyWeaponBulletGunType : public EnemyWeaponBullet {
public:
    enum class EnemyWeaponBulletGunTypeObject { None = 0, Coconut = 1, Bone = 2 };

    // Template data.
    EnemyWeaponBulletGunTypeObject _enemyWeaponBulletGunTypeObject = EnemyWeaponBulletGunTypeObject::None;

protected:
    bool HasKind() const override { return _enemyWeaponBulletGunTypeObject != EnemyWeaponBulletGunTypeObject::None; }
    void MoveEnter() override;
    void MoveStep(float deltaTime) override;

private:
    float _throwX = 0.0f;
};

template <>
struct engine::EnumMembers<EnemyWeaponBulletGunType::EnemyWeaponBulletGunTypeObject>
    : engine::ContiguousEnumMembers<EnemyWeaponBulletGunType::EnemyWeaponBulletGunTypeObject,
                                    EnemyWeaponBulletGunType::EnemyWeaponBulletGunTypeObject::None,
                                    EnemyWeaponBulletGunType::EnemyWeaponBulletGunTypeObject::Bone> {};
