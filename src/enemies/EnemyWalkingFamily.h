#pragma once

// What the walking enemy and the boss share: a monkey that drops onto the ground where it is placed,
// patrols, turns at ledges and walls, now and then hops twice and dashes, is knocked back by hits,
// takes damage and dies; one that falls far below where it was first shown is put back there. The two
// families differ in their touch, the end of a knock-back, death and revive; those are theirs.

#include <array>
#include <string>
#include <string_view>

#include "core/Held.h"
#include "enemies/EnemyStateRunner.h"
#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"
#include "stage/PatternObject.h"
#include "stage/ShamanContactTargets.h"

class KZHealthGaugeObject;

class EnemyWalkingFamily : public PatternObject, public ShamanContactTargets::Enemy {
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
    enum class EnemyDirectionType { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

    static constexpr int CrashTypeTowardPlusX = 21;
    static constexpr int CrashTypeTowardMinusX = 11;

    // Template data.
    engine::Handle<KZHealthGaugeObject> _healthGaugeObject;

    StateMachine CurrentState() const { return _stateMachine; }
    int EnemyType() const { return _enemyType; }
    int EnemyLevel() const { return _enemyLevel; }
    EnemyDirectionType EnemyDirection() const { return _enemyDirection; }
    bool IsRevive() const { return _isRevive; }
    float EnemyMoveSpeed() const { return _enemyMoveSpeed; }
    float JumpGravity() const { return _jumpGravity; }
    float ObjectHealth() const { return _objectHealth; }
    void SetObjectHealth(float health) { _objectHealth = health; }
    float ObjectAttackDamage() const { return _objectAttackDamage; }
    // What the character reads of an enemy it touches.
    float ContactAttackDamage() const override { return ObjectAttackDamage(); }
    int FacingDirection() const override { return static_cast<int>(EnemyDirection()); }
    float ObjectMoveSpeed() const { return _objectMoveSpeed; }
    void SetObjectMoveSpeed(float speed) {
        _objectMoveSpeed = speed;
        SetFacing(_enemyDirection);
    }
    int EnemyAngryProbability() const { return _enemyAngryProbability; }
    void SetEnemyAngryProbability(int percent) { _enemyAngryProbability = percent; }
    int ObjectScore() const { return _objectScore; }
    engine::Vector3 BaseTransformPosition() const { return _baseTransformPosition; }
    float FallSpeed() const { return _jumpMoveDirection.y; }
    // Whether the sprite is mirrored (the enemy faces left).
    bool IsMirrored() const { return _mirrored; }

    void OnPatternObjectVisible() override;
    void CrashPatternObject(int crashType) override;

    void DamageToObject(float damage) override;
    virtual void SetObjectOnVisible();
    virtual void SetObjectInit(float stageLevel);
    virtual void SetObjectIdleAnimation() {}
    virtual void SetObjectIdle() {}
    virtual void SetObjectRunAnimation() {}
    virtual void SetObjectRun() {}
    virtual void SetObjectAngryReadyAnimation() {}
    virtual void SetObjectAngryReady() {}
    virtual void SetObjectAngryAnimation() {}
    virtual void SetObjectAngry() {}
    virtual void SetObjectDown() {}
    virtual void SetObjectCrash1Animation() {}
    virtual void SetObjectCrash1() {}
    virtual void SetObjectCrash2Animation() {}
    virtual void SetObjectCrash2() {}
    virtual void SetObjectDeadAnimation() {}
    virtual void SetObjectDead() {}
    virtual bool CheckGround() { return false; }
    virtual bool CheckFrontClashObject() { return false; }
    virtual bool CheckBackClashObject() { return false; }

    static std::string_view StateName(StateMachine state);

protected:
    friend class EnemyStateSteps<EnemyWalkingFamily>;
    EnemyStateSteps<EnemyWalkingFamily> _stateSteps{this};

    enum class SlideEnd { NoGround, Wall, Reached };

    // The clip-name prefix: the member name of the kind.
    virtual std::string_view ClipPrefix() const = 0;
    // How much faster the angry dash runs than the walk.
    virtual float AngryFactor() const = 0;
    // What a knock-back does once it stops.
    virtual void OnSlideEnded(StateMachine crash, SlideEnd how) = 0;

    // The kinds' clips and probes.
    void PlayKindClip(std::string_view suffix);
    bool WalkingGroundProbe();
    bool WalkingFrontWallProbe();
    bool WalkingBackWallProbe();

    void SetRecordValues(float health, float attackDamage, float moveSpeed, int angryProbability, const HeldInt& score);
    void InitGauge();
    // Turns round: facing, mirroring and the sign of the walking speed together.
    void Reverse();
    void SetFacing(EnemyDirectionType direction);
    void RandomFacing();
    // The angry chance: AngryReady, else Run.
    void RecordAngryOrRun();
    void RecordState(StateMachine state) { _stateMachine = state; }
    // Starts the routine of the current state (nothing while the object is off).
    void StartState();
    // Reset at stage build after the kind has loaded its record.
    void FinishReset(float stageLevel);
    void KnockBack(int type);

    StateMachine _stateMachine = StateMachine::Idle;
    int _enemyType = 0;
    int _enemyLevel = 0;
    EnemyDirectionType _enemyDirection = EnemyDirectionType::None;
    engine::Vector3 _baseTransformPosition;
    bool _isRevive = false;
    float _enemyMoveSpeed = 0.0f;
    bool _isFirst = true;
    engine::Vector2 _jumpMoveDirection;
    float _jumpGravity = 9.0f;
    float _objectHealth = 0.0f;
    float _objectAttackDamage = 0.0f;
    float _objectMoveSpeed = 0.0f;
    int _enemyAngryProbability = 0;
    HeldInt _objectScore;

private:
    void EnterState(StateMachine state);
    bool StepState(StateMachine state, float deltaTime);
    void StepRun(float deltaTime);
    void StepAngryReady(float deltaTime);
    void StepAngry(float deltaTime);
    void StepDown(float deltaTime);
    void StepCrash(StateMachine state, float deltaTime);
    void LedgeTurn();
    void MoveX(float dx);
    void SetColliderOn(bool on);

    bool _mirrored = false;
    // The running state's own values.
    float _timer = 0.0f;
    float _angryTime = 0.0f;
    engine::Vector3 _moveStart;
    engine::Vector3 _moveEnd;
    bool _goingUp = true;
    int _hops = 0;
    float _slide = 0.0f;
};

template <>
struct engine::EnumMembers<EnemyWalkingFamily::EnemyDirectionType>
    : engine::ContiguousEnumMembers<EnemyWalkingFamily::EnemyDirectionType,
                                    EnemyWalkingFamily::EnemyDirectionType::None,
                                    EnemyWalkingFamily::EnemyDirectionType::Down> {};
