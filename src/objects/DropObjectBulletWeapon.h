#pragma once

// A dropped bullet item, pooled as "DropItemObject_BulletWeapon1" (tag "DROP_BULLETWEAPON", drop
// code 503): hovers where it lands; collected with the gain burst, its score number, a hop and a
// fade.

#include "engine/kernel/Transform.h"
#include "objects/DropObjectPickUp.h"
#include "objects/EffectSpawner.h"
#include "objects/PickUpKinds.h"

class DropObjectBulletWeapon : public DropObjectPickUp {
public:
    using BulletWeaponObjectType = ::BulletWeaponObjectType;

    DropObjectBulletWeapon() : DropObjectPickUp(Style{false, true, 2.5f}) {}

    // Scene data.
    BulletWeaponObjectType _bulletWeaponObjectType = BulletWeaponObjectType::None;

    int BulletWeaponValue() const { return _bulletWeaponValue; }
    Gift PickUpGift() const override {
        return {Codes::BulletWeapon, 0, 0.0f, _bulletWeaponValue, 0, false, ObjectScore()};
    }
    void SetObjectClash() override {
        EffectSpawner::Burst(EffectSpawner::GainBurst, GetTransform().Position());
        ShowScoreNumber();
    }

protected:
    void ReadObjectValues() override {
        PickUpKinds::ReadBalance(_bulletWeaponObjectType, _bulletWeaponValue, _objectScore);
    }

    int _bulletWeaponValue = 0;
};
