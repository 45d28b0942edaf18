#pragma once

// A placed bullet item (tag "BULLETWEAPON", contact code 503): bobs, and on contact shows the gain
// burst and its score and goes on the next frame. Ammunition and score from its balance record.

#include "objects/PickUpKinds.h"
#include "objects/StagePatternObjectPickUp.h"

class StagePatternObjectBulletWeapon : public StagePatternObjectPickUp {
public:
    using BulletWeaponObjectType = ::BulletWeaponObjectType;

    StagePatternObjectBulletWeapon() : StagePatternObjectPickUp(Style{true, false, false, 0.0f}) {}

    // Scene data.
    BulletWeaponObjectType _bulletWeaponObjectType = BulletWeaponObjectType::None;

    int BulletWeaponValue() const { return _bulletWeaponValue; }
    Gift PickUpGift() const override {
        return {Codes::BulletWeapon, 0, 0.0f, _bulletWeaponValue, 0, false, ObjectScore()};
    }
    void SetObjectClash() override {
        ShowGainBurst();
        ShowScoreNumber();
    }

protected:
    void ReadObjectValues() override {
        PickUpKinds::ReadBalance(_bulletWeaponObjectType, _bulletWeaponValue, _objectScore);
    }

    int _bulletWeaponValue = 0;
};
