#pragma once

// The spider: it hangs at an anchor on a thread, waits, lets itself down a set depth, waits there and
// climbs back at half the rate; a touch sends it climbing at once. Killed, it sinks a little while it
// fades, raises 13001 with a drop roll, and revives with its set while revives are left. Its collider
// carries the tag "ENEMY_ELEVATOR". Kind: StagePatternObjectEnemyElevatorSpider1 (3001) with its thread.

#include <string_view>

#include "core/Held.h"
#include "enemies/EnemyStateRunner.h"
#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector3.h"
#include "engine/render/Color.h"
#include "stage/PatternObject.h"
#include "stage/ShamanContactReport.h"
#include "stage/ShamanContactTargets.h"

class KZHealthGaugeObject;

class StagePatternObjectEnemyElevator : public PatternObject, public ShamanContactTargets::Enemy {
public:
    enum class EnemyObjectType { None = 0, Spider1 = 1 };
    enum class StateMachine { Idle = 0, Wait = 1, Up = 2, Down = 3, DownWait = 4, Clash = 5, Dead = 6, Gone = 7 };
    enum class EnemyDirectionType { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

    static constexpr int DeathCode = 13001;
    static constexpr int Spider1BalanceType = 3001;
    // One fifteenth of a unit, as the depth has always been counted (15 of them make 0.999999).
    static constexpr float DepthStep = -0.0666666f;

    // Template data.
    EnemyObjectType _enemyObjectType = EnemyObjectType::None;
    // What the character reports of a touch.
    int ContactCode() const override { return ShamanContactReport::Codes::EnemyElevator; }
    int EnemyKind() const override { return static_cast<int>(_enemyObjectType); }
    float _moveSpeed = 0.0f;
    float _waitTime = 0.0f;
    float _initWaitTime = 0.0f;
    float _downWaitTime = 0.0f;
    float _destinationPositionMultiple = 0.0f;
    engine::Handle<KZHealthGaugeObject> _healthGaugeObject;

    StateMachine CurrentState() const { return _stateMachine; }
    EnemyDirectionType EnemyDirection() const { return _enemyDirection; }
    bool IsRevive() const { return _isRevive; }
    int EnemyType() const { return _enemyType; }
    int EnemyLevel() const { return _enemyLevel; }
    float EnemyMoveSpeed() const { return _enemyMoveSpeed; }
    float EnemyWaitTime() const { return _enemyWaitTime; }
    float EnemyInitWaitTime() const { return _enemyInitWaitTime; }
    float EnemyDownWaitTime() const { return _enemyDownWaitTime; }
    float ObjectHealth() const { return _objectHealth; }
    void SetObjectHealth(float health) { _objectHealth = health; }
    float ObjectAttackDamage() const { return _objectAttackDamage; }
    // What the character reads of an enemy it touches.
    float ContactAttackDamage() const override { return ObjectAttackDamage(); }
    int FacingDirection() const override { return static_cast<int>(EnemyDirection()); }
    int ReviveCount() const { return _reviveCount; }
    void SetReviveCount(int count) { _reviveCount = count; }
    int ObjectScore() const { return _objectScore; }
    engine::Vector3 BaseTransformPosition() const { return _baseTransformPosition; }

    bool RevivesWithItsSet() const override { return true; }
    void OnPatternObjectVisible() override;
    void ClashPatternObject(int clashType) override;

    void DamageToObject(float damage) override;
    virtual void SetObjectOnVisible();
    // How far the spider hangs below its anchor.
    virtual float GapCurrentPositionY() const;
    virtual void SetObjectFirst() {}
    virtual void SetObjectInit(float stageLevel) { (void)stageLevel; }
    virtual void SetObjectIdleAnimation() {}
    virtual void SetObjectIdle() {}
    virtual void SetObjectWaitAnimation() {}
    virtual void SetObjectWait() {}
    virtual void SetObjectUpAnimation() {}
    virtual void SetObjectUp() {}
    virtual void SetObjectDownAnimation() {}
    virtual void SetObjectDown() {}
    virtual void SetObjectDownWaitAnimation() {}
    virtual void SetObjectDownWait() {}
    virtual void SetObjectClashAnimation() {}
    virtual void SetObjectClash() {}
    virtual void SetObjectDeadAnimation() {}
    virtual void SetObjectDead();
    virtual void SetObjectGone() {}

    static std::string_view StateName(StateMachine state);

protected:
    friend class EnemyStateSteps<StagePatternObjectEnemyElevator>;
    EnemyStateSteps<StagePatternObjectEnemyElevator> _stateSteps{this};

    std::string_view ClipPrefix() const;
    void PlayKindClip(std::string_view suffix);
    void StartState();
    bool IsDeadOrGone() const { return _stateMachine == StateMachine::Dead || _stateMachine == StateMachine::Gone; }
    // Copies the record of the current type and level; false without the store or a type and level.
    bool LoadRecord(bool withReviveCount);
    void InitGauge();
    // The kind's reset and revive without the thread.
    void ResetWithBalanceType(int balanceType, float stageLevel);
    bool ReviveOneLevelUp();
    void RestartFromAnchor();

    StateMachine _stateMachine = StateMachine::Idle;
    EnemyDirectionType _enemyDirection = EnemyDirectionType::None;
    bool _isFirst = true;
    bool _isClashAction = false;
    engine::Vector3 _baseTransformPosition;
    bool _isRevive = false;
    int _enemyType = 0;
    int _enemyLevel = 0;
    float _enemyMoveSpeed = 0.0f;
    float _enemyWaitTime = 0.0f;
    float _enemyInitWaitTime = 0.0f;
    float _enemyDownWaitTime = 0.0f;
    float _objectHealth = 0.0f;
    float _objectAttackDamage = 0.0f;
    int _reviveCount = 0;
    HeldInt _objectScore;

private:
    void EnterState(StateMachine state);
    bool StepState(StateMachine state, float deltaTime);
    // Moves along the running line; true in the frame it lands on the line's end height or its
    // fraction reaches 1.
    bool StepLine(float deltaTime);
    void StepDead(float deltaTime);
    void SetColliderOn(bool on);

    float _timer = 0.0f;
    float _rate = 0.0f;
    engine::Vector3 _lineStart;
    engine::Vector3 _lineEnd;
    float _fade = 0.0f;
    bool _sinkDone = false;
    bool _fadeDone = false;
    engine::Color _deadColor;
};

template <>
struct engine::EnumMembers<StagePatternObjectEnemyElevator::EnemyObjectType>
    : engine::ContiguousEnumMembers<StagePatternObjectEnemyElevator::EnemyObjectType,
                                    StagePatternObjectEnemyElevator::EnemyObjectType::None,
                                    StagePatternObjectEnemyElevator::EnemyObjectType::Spider1> {};
