#pragma once

// The throwing enemy: a monkey that walks (or stands guard in sniper mode) and, once its attack timer
// has run out, throws a coconut at the character when the character comes into a box around it:
// arcing in cannon mode, straight otherwise. Knocked back by hits, it dies with code 14001 and a drop
// roll and never revives. Its collider carries the tag "ENEMY_THROW"; its set calls FrameUpdate.
// Kinds: StagePatternObjectEnemyThrowMonkey1 (4001), StagePatternObjectEnemyThrowMonkey2 (4002).

#include <string_view>

#include "core/Held.h"
#include "enemies/EnemyStateRunner.h"
#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"
#include "stage/PatternObject.h"
#include "stage/ShamanContactReport.h"
#include "stage/ShamanContactTargets.h"

namespace engine {
class SpriteAnimator;
struct SpriteClip;
}  // namespace engine
class KZHealthGaugeObject;

class StagePatternObjectEnemyThrow : public PatternObject, public ShamanContactTargets::Enemy {
public:
    enum class EnemyObjectType { None = 0, MonkeyThrow1 = 1, MonkeyThrow2 = 2 };
    enum class StateMachine {
        Idle = 0,
        Wait = 1,
        Run = 2,
        AngryReady = 3,
        Angry = 4,
        Jump = 5,
        Down = 6,
        Attack1 = 7,
        Attack2 = 8,
        AttackDone = 9,
        Crash1 = 10,
        Crash2 = 11,
        Clash = 12,
        Dead = 13,
        Gone = 14,
    };
    enum class EnemyDirectionType { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

    static constexpr int DeathCode = 14001;
    static constexpr int MonkeyThrow1BalanceType = 4001;
    static constexpr int MonkeyThrow2BalanceType = 4002;
    static constexpr float AttackReadySeconds = 5.0f;
    static inline const std::string CannonBulletPool = "EnemyWeaponBulletCannonTypeCoconut";
    static inline const std::string GunBulletPool = "EnemyWeaponBulletGunTypeCoconut";

    // Template data.
    EnemyObjectType _enemyObjectType = EnemyObjectType::None;
    // What the character reports of a touch.
    int ContactCode() const override { return ShamanContactReport::Codes::EnemyThrow; }
    int EnemyKind() const override { return static_cast<int>(_enemyObjectType); }
    float BulletAttackDamage() const override { return _objectBulletAttackDamage; }
    bool _inputCannonMode = true;
    bool _inputSniperMode = false;
    bool _inputDirectionRandom = true;
    EnemyDirectionType _inputEnemyDirection = EnemyDirectionType::None;
    engine::Handle<KZHealthGaugeObject> _healthGaugeObject;

    StateMachine CurrentState() const { return _stateMachine; }
    bool IsCannonMode() const { return _isCannonMode; }
    bool IsSniperMode() const { return _isSniperMode; }
    bool IsDirectionRandom() const { return _isDirectionRandom; }
    int EnemyType() const { return _enemyType; }
    int EnemyLevel() const { return _enemyLevel; }
    EnemyDirectionType EnemyDirection() const { return _enemyDirection; }
    bool IsRevive() const { return _isRevive; }
    float EnemyMoveSpeed() const { return _enemyMoveSpeed; }
    float JumpGravity() const { return _jumpGravity; }
    float WaitTime() const { return _waitTime; }
    void SetWaitTime(float seconds) { _waitTime = seconds; }
    bool IsAttackAble() const { return _isAttackAble; }
    float ObjectHealth() const { return _objectHealth; }
    void SetObjectHealth(float health) { _objectHealth = health; }
    float ObjectAttackDamage() const { return _objectAttackDamage; }
    // What the character reads of an enemy it touches.
    float ContactAttackDamage() const override { return ObjectAttackDamage(); }
    int FacingDirection() const override { return static_cast<int>(EnemyDirection()); }
    float ObjectBulletAttackDamage() const { return _objectBulletAttackDamage; }
    float ObjectMoveSpeed() const { return _objectMoveSpeed; }
    void SetObjectMoveSpeed(float speed) {
        _objectMoveSpeed = speed;
        SetFacing(_enemyDirection);
    }
    int ReviveCount() const { return _reviveCount; }
    int ObjectScore() const { return _objectScore; }
    bool IsMirrored() const { return _mirrored; }

    void OnPatternObjectVisible() override;
    void CrashPatternObject(int crashType) override;
    void ClashPatternObject(int clashType) override;

    void DamageToObject(float damage) override;
    virtual void SetObjectOnVisible();
    virtual void SetObjectInit(float stageLevel);
    virtual void SetObjectIdleAnimation() {}
    virtual void SetObjectIdle() {}
    virtual void SetObjectWaitAnimation() {}
    virtual void SetObjectWait() {}
    virtual void SetObjectRunAnimation() {}
    virtual void SetObjectRun() {}
    virtual void SetObjectDownAnimation() {}
    virtual void SetObjectDown() {}
    virtual void SetObjectAttack1Animation() {}
    virtual void SetObjectAttack1() {}
    virtual void SetObjectAttackDoneAnimation() {}
    virtual void SetObjectAttackDone() {}
    virtual void SetObjectCrash1Animation() {}
    virtual void SetObjectCrash1() {}
    virtual void SetObjectCrash2Animation() {}
    virtual void SetObjectCrash2() {}
    virtual void SetObjectDeadAnimation() {}
    virtual void SetObjectDead();
    virtual void SetObjectGone() {}
    virtual bool CheckGround() { return false; }
    virtual bool CheckFrontClashObject() { return false; }
    virtual bool CheckBackClashObject() { return false; }

    static std::string_view StateName(StateMachine state);

protected:
    friend class EnemyStateSteps<StagePatternObjectEnemyThrow>;
    EnemyStateSteps<StagePatternObjectEnemyThrow> _stateSteps{this};

    void Awake() override;

    std::string_view ClipPrefix() const;
    void PlayKindClip(std::string_view suffix);
    void RecordState(StateMachine state) { _stateMachine = state; }
    void StartState();
    void ResetWithBalanceType(int balanceType, float stageLevel);
    void SetFacing(EnemyDirectionType direction);
    void Reverse();
    // Whether the thrower may start an attack at all: not dead, gone or beaten to zero health.
    bool CanAttack() const;
    // The attack test of the per-frame update.
    void CheckAttack(engine::Vector3 characterPosition);
    bool WalkingGroundProbe();
    bool WalkingFrontWallProbe();
    bool WalkingBackWallProbe();

    StateMachine _stateMachine = StateMachine::Idle;
    bool _isCannonMode = true;
    bool _isSniperMode = false;
    bool _isDirectionRandom = true;
    int _enemyType = 0;
    int _enemyLevel = 0;
    EnemyDirectionType _enemyDirection = EnemyDirectionType::None;
    engine::Vector3 _baseTransformPosition;
    bool _isRevive = false;
    float _enemyMoveSpeed = 0.0f;
    bool _isFirst = true;
    engine::Vector2 _jumpMoveDirection;
    float _jumpGravity = 9.0f;
    float _waitTime = 0.0f;
    bool _isAttackAble = false;
    float _objectHealth = 0.0f;
    float _objectAttackDamage = 0.0f;
    float _objectBulletAttackDamage = 0.0f;
    float _objectMoveSpeed = 0.0f;
    int _reviveCount = 0;
    HeldInt _objectScore;

private:
    void EnterState(StateMachine state);
    bool StepState(StateMachine state, float deltaTime);
    void CountAttackTimer(float deltaTime);
    void StepCrash(StateMachine state, float deltaTime);
    void StepDown(float deltaTime);
    void KnockBack(int type);
    void SetColliderOn(bool on);

    bool _mirrored = false;
    bool _timerCounted = false;
    float _timer = 0.0f;
    engine::Vector3 _moveStart;
    engine::Vector3 _moveEnd;
};

template <>
struct engine::EnumMembers<StagePatternObjectEnemyThrow::EnemyObjectType>
    : engine::ContiguousEnumMembers<StagePatternObjectEnemyThrow::EnemyObjectType,
                                    StagePatternObjectEnemyThrow::EnemyObjectType::None,
                                    StagePatternObjectEnemyThrow::EnemyObjectType::MonkeyThrow2> {};
template <>
struct engine::EnumMembers<StagePatternObjectEnemyThrow::EnemyDirectionType>
    : engine::ContiguousEnumMembers<StagePatternObjectEnemyThrow::EnemyDirectionType,
                                    StagePatternObjectEnemyThrow::EnemyDirectionType::None,
                                    StagePatternObjectEnemyThrow::EnemyDirectionType::Down> {};
