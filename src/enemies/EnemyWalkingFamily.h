#pragma once

// What the walking enemy and the boss share: a monkey that drops onto the ground where it is placed,
// patrols, turns at ledges and walls, now and then hops twice and dashes, is knocked back by hits,
// takes damage and dies; one that falls far below where it was first shown is put back there. The two
// families differ in their touch, the end of a knock-back, death and revive; those are theirs.

#include "enemies/EnemyWalkerBase.h"

class EnemyWalkingFamily : public EnemyWalkerBase {
public:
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
        Crash1 = 9,
        Crash2 = 10,
        Clash = 11,
        Dead = 12,
        Gone = 13,
    };

    StateMachine CurrentState() const { return _stateMachine; }
    int EnemyAngryProbability() const { return _enemyAngryProbability; }
    void SetEnemyAngryProbability(int percent) { _enemyAngryProbability = percent; }
    engine::Vector3 BaseTransformPosition() const { return _baseTransformPosition; }
    float FallSpeed() const { return _jumpMoveDirection.y; }

    void CrashPatternObject(int crashType) override;

    void SetObjectOnVisible() override;
    void SetObjectInit(float stageLevel) override;
    virtual void SetObjectRunAnimation() {}
    virtual void SetObjectRun() {}
    virtual void SetObjectAngryReadyAnimation() {}
    virtual void SetObjectAngryReady() {}
    virtual void SetObjectAngryAnimation() {}
    virtual void SetObjectAngry() {}

    static std::string_view StateName(StateMachine state);

protected:
    friend class EnemyStateSteps<EnemyWalkingFamily>;
    EnemyStateSteps<EnemyWalkingFamily> _stateSteps{this};

    SharedStateNumbers SharedNumbers() const override { return NumbersOf<StateMachine>(); }
    int StateNumber() const override { return static_cast<int>(_stateMachine); }
    void RecordStateNumber(int state) override { _stateMachine = static_cast<StateMachine>(state); }
    float CrashForward() const override { return _mirrored ? -_spriteSize.x : _spriteSize.x; }

    // How much faster the angry dash runs than the walk.
    virtual float AngryFactor() const = 0;
    // What a knock-back does once it stops.
    virtual void OnSlideEnded(StateMachine crash, SlideEnd how) = 0;

    void SetRecordValues(float health, float attackDamage, float moveSpeed, int angryProbability, const HeldInt& score);
    void RandomFacing();
    // The angry chance: AngryReady, else Run.
    void RecordAngryOrRun();
    void RecordState(StateMachine state) { _stateMachine = state; }
    void StartState() override;

    StateMachine _stateMachine = StateMachine::Idle;
    int _enemyAngryProbability = 0;

private:
    void EnterState(StateMachine state);
    bool StepState(StateMachine state, float deltaTime);
    void StepRun(float deltaTime);
    void StepAngryReady(float deltaTime);
    void StepAngry(float deltaTime);
    void MoveX(float dx);

    // The running state's own values.
    float _angryTime = 0.0f;
    bool _goingUp = true;
    int _hops = 0;
};
