#pragma once

// The throwing enemy: a monkey that walks (or stands guard in sniper mode) and, once its attack timer
// has run out, throws a coconut at the character when the character comes into a box around it:
// arcing in cannon mode, straight otherwise. Knocked back by hits, it dies with code 14001 and a drop
// roll and never revives. Its collider carries the tag "ENEMY_THROW"; its set calls FrameUpdate.
// Kinds: StagePatternObjectEnemyThrowMonkey1 (4001), StagePatternObjectEnemyThrowMonkey2 (4002).

#include <string>

#include "enemies/EnemyWalkerBase.h"

class StagePatternObjectEnemyThrow : public EnemyWalkerBase {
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

    StateMachine CurrentState() const { return _stateMachine; }
    bool IsCannonMode() const { return _isCannonMode; }
    bool IsSniperMode() const { return _isSniperMode; }
    bool IsDirectionRandom() const { return _isDirectionRandom; }
    float WaitTime() const { return _waitTime; }
    void SetWaitTime(float seconds) { _waitTime = seconds; }
    bool IsAttackAble() const { return _isAttackAble; }
    float ObjectBulletAttackDamage() const { return _objectBulletAttackDamage; }
    int ReviveCount() const { return _reviveCount; }

    void OnPatternObjectVisible() override;
    void CrashPatternObject(int crashType) override;
    void ClashPatternObject(int clashType) override;

    void SetObjectOnVisible() override;
    void SetObjectInit(float stageLevel) override;
    virtual void SetObjectWaitAnimation() {}
    virtual void SetObjectWait() {}
    virtual void SetObjectRunAnimation() {}
    virtual void SetObjectRun() {}
    virtual void SetObjectDownAnimation() {}
    virtual void SetObjectAttack1Animation() {}
    virtual void SetObjectAttack1() {}
    virtual void SetObjectAttackDoneAnimation() {}
    virtual void SetObjectAttackDone() {}
    void SetObjectDead() override;
    virtual void SetObjectGone() {}

    static std::string_view StateName(StateMachine state);

protected:
    friend class EnemyStateSteps<StagePatternObjectEnemyThrow>;
    EnemyStateSteps<StagePatternObjectEnemyThrow> _stateSteps{this};

    void Awake() override;

    SharedStateNumbers SharedNumbers() const override { return NumbersOf<StateMachine>(); }
    int StateNumber() const override { return static_cast<int>(_stateMachine); }
    void RecordStateNumber(int state) override { _stateMachine = static_cast<StateMachine>(state); }
    float CrashForward() const override;

    std::string_view ClipPrefix() const override;
    void RecordState(StateMachine state) { _stateMachine = state; }
    void StartState() override;
    void ResetWithBalanceType(int balanceType, float stageLevel);
    // Whether the thrower may start an attack at all: not dead, gone or beaten to zero health.
    bool CanAttack() const;
    // The attack test of the per-frame update.
    void CheckAttack(engine::Vector3 characterPosition);

    StateMachine _stateMachine = StateMachine::Idle;
    bool _isCannonMode = true;
    bool _isSniperMode = false;
    bool _isDirectionRandom = true;
    float _waitTime = 0.0f;
    bool _isAttackAble = false;
    float _objectBulletAttackDamage = 0.0f;
    int _reviveCount = 0;

private:
    void EnterState(StateMachine state);
    bool StepState(StateMachine state, float deltaTime);
    void CountAttackTimer(float deltaTime);
    void StepCrash(StateMachine state, float deltaTime);

    bool _timerCounted = false;
};

template <>
struct engine::EnumMembers<StagePatternObjectEnemyThrow::EnemyObjectType>
    : engine::ContiguousEnumMembers<StagePatternObjectEnemyThrow::EnemyObjectType,
                                    StagePatternObjectEnemyThrow::EnemyObjectType::None,
                                    StagePatternObjectEnemyThrow::EnemyObjectType::MonkeyThrow2> {};
