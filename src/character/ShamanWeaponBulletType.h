#pragma once

// The character's thrown weapon: a pooled object that flies in a flat arc with its sprite spinning,
// hits enemies, breakable objects, stones and the hidden egg, bounces back off what it hit and goes
// back to its pool on touching terrain, or on leaving the stage section it was thrown in.

#include <limits>

#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"
#include "stage/KZPoolGameObject.h"

namespace engine {
class BoxCollider;
}  // namespace engine
class ShamanWeaponBulletObject;

class ShamanWeaponBulletType : public KZPoolGameObject {
public:
    enum class ShamanWeaponBulletTypeObject { None = 0, Bone = 1, Horn = 2 };
    enum class StateMachine { Idle = 0, Move = 1, Crash = 2, Gone = 3 };

    static constexpr float JUMP_ACCEL = 0.15f;
    static constexpr float JUMP_MOVING = 0.25f;
    static constexpr float JUMP_OFFSET = 0.4f;

    // Template data.
    ShamanWeaponBulletTypeObject _shamanWeaponBulletTypeObject = ShamanWeaponBulletTypeObject::None;
    engine::Handle<ShamanWeaponBulletObject> _targetBulletObject;

    float DamageValue() const { return _damageValue; }
    float MoveSpeed() const { return _moveSpeed; }
    StateMachine CurrentState() const { return _stateMachine; }

    virtual void ShamanWeaponBulletObjectTriggerEvent(engine::BoxCollider* coll);
    // Arms a bullet just taken from the pool; `bulletDirection` true sends it toward -x.
    virtual void FireBulletAction(float damageValue, float moveSpeed, bool bulletDirection);
    // The x range of the section it flies in; beyond it (or far below the view) it goes back to the pool.
    void SetFlightBounds(float left, float right);

protected:
    void Awake() override;

private:
    void StartStateRoutine();
    bool HandedOver(StateMachine own);
    bool OutOfBounds() const;
    void Spin(float degrees);
    void SetState(StateMachine state) { _stateMachine = state; }

    engine::Routine Idle();
    engine::Routine Move();
    engine::Routine Crash();
    engine::Routine Gone();

    StateMachine _stateMachine = StateMachine::Idle;
    float _damageValue = 0.0f;
    float _moveSpeed = 0.0f;
    bool _bulletDirection = false;
    float _boundLeft = -std::numeric_limits<float>::infinity();
    float _boundRight = std::numeric_limits<float>::infinity();
};

// The only kind that exists.
class ShamanWeaponBulletTypeBone : public ShamanWeaponBulletType {};

template <>
struct engine::EnumMembers<ShamanWeaponBulletType::ShamanWeaponBulletTypeObject>
    : engine::ContiguousEnumMembers<ShamanWeaponBulletType::ShamanWeaponBulletTypeObject,
                                    ShamanWeaponBulletType::ShamanWeaponBulletTypeObject::None,
                                    ShamanWeaponBulletType::ShamanWeaponBulletTypeObject::Horn> {};
