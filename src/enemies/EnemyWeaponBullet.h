#pragma once

// What the thrower's two projectiles share: armed by FireBulletAction, they fly (each its own way),
// hit the character through its crash action and bounce back with a burst, end on ground, and go
// back to their pool. Contacts come from the spinning child (EnemyWeaponBulletObject).

#include <string_view>

#include "enemies/EnemyStateRunner.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector3.h"
#include "stage/KZPoolGameObject.h"
#include "stage/ShamanContactTargets.h"

namespace engine {
class BoxCollider;
}  // namespace engine
class EnemyWeaponBulletObject;
class PatternObject;

class EnemyWeaponBullet : public KZPoolGameObject, public ShamanContactTargets::EnemyProjectile {
public:
    enum class StateMachine { Idle = 0, Move = 1, Crash = 2, Gone = 3 };

    static constexpr float CrashBackSpeed = 0.5f;
    static constexpr float CrashJumpAccel = 0.05f;
    static constexpr float CrashJumpMoving = 0.2f;
    static constexpr float CrashJumpOffset = 0.4f;
    static constexpr float MoveTurnDegrees = 45.0f;
    static constexpr float CrashTurnDegrees = 10.0f;

    // Template data: the child with the trigger collider, which spins.
    engine::Handle<EnemyWeaponBulletObject> _targetBulletObject;

    StateMachine CurrentState() const { return _stateMachine; }
    PatternObject* BasePatternObject() const { return _basePatternObject.Get(); }
    float DamageValue() const { return _damageValue; }
    void SetDamageValue(float damage) { _damageValue = damage; }
    // What the character reads of a projectile that hit it.
    float ProjectileDamage() const override { return DamageValue(); }
    PatternObject* Thrower() const override { return BasePatternObject(); }
    float MoveSpeed() const { return _moveSpeed; }
    // True when it flies toward -x.
    bool BulletDirection() const { return _bulletDirection; }
    float ScreenSizeWidth() const { return _screenSizeWidth; }
    float ScreenSizeHeight() const { return _screenSizeHeight; }

    virtual void EnemyWeaponBulletObjectTriggerEvent(engine::BoxCollider* coll);
    virtual void FireBulletAction(float damageValue, float moveSpeed, bool bulletDirection, PatternObject* basePo);

    static std::string_view StateName(StateMachine state);
    static bool IsGroundTag(std::string_view tag);

protected:
    friend class EnemyStateSteps<EnemyWeaponBullet>;
    EnemyStateSteps<EnemyWeaponBullet> _stateSteps{this};

    void Awake() override;
    void OnDestroy() override;

    // Whether the template named a kind; a projectile without one never moves.
    virtual bool HasKind() const = 0;
    virtual void MoveEnter() = 0;
    virtual void MoveStep(float deltaTime) = 0;

    void StartState();
    // Turns the spinning child by that many degrees this frame, times the time scale.
    void Spin(float degrees);
    // A projectile that fell a whole screen below where it was thrown missed everything: back to the pool.
    bool FellOutOfSight() const;

    StateMachine _stateMachine = StateMachine::Idle;
    engine::Handle<PatternObject> _basePatternObject;
    float _screenSizeHeight = 0.0f;
    float _screenSizeWidth = 0.0f;
    float _damageValue = 0.0f;
    float _moveSpeed = 0.0f;
    bool _bulletDirection = false;
    engine::Vector3 _startPosition;
    float _jumpAccel = 0.0f;

private:
    void EnterState(StateMachine state);
    bool StepState(StateMachine state, float deltaTime);
    void HitCharacter(engine::BoxCollider& character);
};
