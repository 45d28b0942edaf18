#pragma once

// The jumping enemy: hidden at its base point it waits, leaps straight up, snaps at the top of the
// leap (or when its head meets ground above), falls back head first and hides again. Hidden, it has
// no collider. It dies with code 12001 and a drop roll and revives with its set while revives are
// left. Its collider carries the tag "ENEMY_BOUND". Kinds: StagePatternObjectEnemyBoundPiranha1
// (2001), StagePatternObjectEnemyBoundFireball1 (2002).

#include "enemies/EnemyFamilyBase.h"

class StagePatternObjectEnemyBound : public EnemyFamilyBase {
public:
    enum class EnemyObjectType { None = 0, Piranha1 = 1, Fireball1 = 2 };
    enum class StateMachine {
        Idle = 0,
        Wait = 1,
        Run = 2,
        Jump = 3,
        Down = 4,
        Attack1 = 5,
        Attack2 = 6,
        Crash1 = 7,
        Crash2 = 8,
        Clash = 9,
        Dead = 10,
        Gone = 11,
    };

    static constexpr int DeathCode = 12001;
    static constexpr int Piranha1BalanceType = 2001;
    static constexpr int Fireball1BalanceType = 2002;

    // Template data.
    EnemyObjectType _enemyObjectType = EnemyObjectType::None;
    // What the character reports of a touch.
    int ContactCode() const override { return ShamanContactReport::Codes::EnemyBound; }
    int EnemyKind() const override { return static_cast<int>(_enemyObjectType); }
    bool _isRandomVisibleOnce = false;
    bool _isRandomWaitTime = false;
    bool _isRandomJumpSpeed = false;
    // The kinds' own jump range; a value above 0 replaces the record's.
    float _inputMinJumpSpeed = 0.0f;
    float _inputMaxJumpSpeed = 0.0f;

    StateMachine CurrentState() const { return _stateMachine; }
    float EnemyJumpSpeed() const { return _enemyJumpSpeed; }
    float EnemyWaitTime() const { return _enemyWaitTime; }
    float MinWaitTime() const { return _minWaitTime; }
    float MaxWaitTime() const { return _maxWaitTime; }
    float MinJumpSpeed() const { return _minJumpSpeed; }
    float MaxJumpSpeed() const { return _maxJumpSpeed; }
    int ReviveCount() const { return _reviveCount; }
    void SetReviveCount(int count) { _reviveCount = count; }
    float VerticalSpeed() const { return _jumpMoveDirection.y; }
    bool IsClashAction() const { return _isClashAction; }

    bool RevivesWithItsSet() const override { return true; }
    void OnPatternObjectVisible() override;
    void ClashPatternObject(int clashType) override;

    void SetObjectOnVisible() override;
    void SetObjectInit(float stageLevel) override;
    virtual void SetObjectWaitAnimation() {}
    virtual void SetObjectWait() {}
    virtual void SetObjectJumpAnimation() {}
    virtual void SetObjectJump() {}
    virtual void SetObjectDownAnimation() {}
    virtual void SetObjectDown() {}
    virtual void SetObjectClashAnimation() {}
    virtual void SetObjectClash() {}
    virtual void SetObjectDeadAnimation() {}
    virtual void SetObjectDead();
    virtual void SetObjectGone() {}

    // Whether ground is just above the head.
    bool CheckCeiling();

    static std::string_view StateName(StateMachine state);

protected:
    friend class EnemyStateSteps<StagePatternObjectEnemyBound>;
    EnemyStateSteps<StagePatternObjectEnemyBound> _stateSteps{this};

    SharedStateNumbers SharedNumbers() const override { return NumbersOf<StateMachine>(); }
    int StateNumber() const override { return static_cast<int>(_stateMachine); }
    void RecordStateNumber(int state) override { _stateMachine = static_cast<StateMachine>(state); }

    std::string_view ClipPrefix() const override;
    // The snap clip, which ends the snap when it completes.
    void PlaySnapClip();
    void ClashAnimationCompleted(engine::SpriteAnimator& animator, const engine::SpriteClip& clip);
    void RecordState(StateMachine state) { _stateMachine = state; }
    void StartState() override;

    void ResetWithBalanceType(int balanceType, float stageLevel);
    void ReviveWithLevelStep(int levelStep);
    bool LoadRecord(bool withReviveCount);
    void ChooseWaitAndJump();

    StateMachine _stateMachine = StateMachine::Idle;
    bool _isClashAction = false;
    float _enemyJumpSpeed = 0.0f;
    float _enemyWaitTime = 0.0f;
    float _minWaitTime = 0.0f;
    float _maxWaitTime = 0.0f;
    float _minJumpSpeed = 0.0f;
    float _maxJumpSpeed = 0.0f;
    int _reviveCount = 0;

private:
    void EnterState(StateMachine state);
    bool StepState(StateMachine state, float deltaTime);
    // The head-first fall; at the base point the enemy hides in `next`.
    void StepFall(float deltaTime, StateMachine next);
    void SetUpsideDown(bool upsideDown);
};

template <>
struct engine::EnumMembers<StagePatternObjectEnemyBound::EnemyObjectType>
    : engine::ContiguousEnumMembers<StagePatternObjectEnemyBound::EnemyObjectType,
                                    StagePatternObjectEnemyBound::EnemyObjectType::None,
                                    StagePatternObjectEnemyBound::EnemyObjectType::Fireball1> {};
