#pragma once

// The ghost: a floating monkey that nothing harms; it never dies, drops or comes back. The patrolling
// kind (StagePatternObjectEnemyGhostMonkey1, 5001) drifts between its start and a point a set gap away,
// bobbing by 0.1; the circling kind (StagePatternObjectEnemyGhostMonkey2, 5002) flies round a centre
// beside its start and looks at the character. A touch stuns it for half a second. Its collider
// carries the tag "ENEMY_GHOST"; its set calls FrameUpdate. It raises no code; its kill code 15001
// would score its ObjectScore, which nothing sets.

#include <string_view>

#include "core/Held.h"
#include "enemies/EnemyStateRunner.h"
#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector3.h"
#include "stage/PatternObject.h"
#include "stage/ShamanContactReport.h"
#include "stage/ShamanContactTargets.h"

class KZHealthGaugeObject;

class StagePatternObjectEnemyGhost : public PatternObject, public ShamanContactTargets::Enemy {
public:
    enum class EnemyObjectType { None = 0, MonkeyGhost1 = 1, MonkeyGhost2 = 2 };
    enum class StateMachine { Idle = 0, Run = 1, Crash1 = 2, Crash2 = 3, Dead = 4, Gone = 5 };
    enum class EnemyDirectionType { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

    static constexpr int DeathCode = 15001;
    static constexpr int MonkeyGhost1BalanceType = 5001;
    static constexpr int MonkeyGhost2BalanceType = 5002;
    static constexpr float BobHalfHeight = 0.1f;
    static constexpr float CrashSeconds = 0.5f;
    // Just below one fifteenth in single precision, as the circle's offset has always been counted.
    static constexpr float CentreStep = 0.0666666030883789f;

    // Template data.
    EnemyObjectType _enemyObjectType = EnemyObjectType::None;
    // What the character reports of a touch.
    int ContactCode() const override { return ShamanContactReport::Codes::EnemyGhost; }
    int EnemyKind() const override { return static_cast<int>(_enemyObjectType); }
    engine::Handle<KZHealthGaugeObject> _healthGaugeObject;

    StateMachine CurrentState() const { return _stateMachine; }
    int EnemyType() const { return _enemyType; }
    int EnemyLevel() const { return _enemyLevel; }
    EnemyDirectionType EnemyDirection() const { return _enemyDirection; }
    float EnemyMoveSpeed() const { return _enemyMoveSpeed; }
    bool IsCrash() const { return _isCrash; }
    bool IsRotateAroundMove() const { return _isRotateAroundMove; }
    void SetIsRotateAroundMove(bool rotate) { _isRotateAroundMove = rotate; }
    float DestinationPositionMultiple() const { return _destinationPositionMultiple; }
    void SetDestinationPositionMultiple(float multiple) { _destinationPositionMultiple = multiple; }
    float AnglePerSecond() const { return _anglePerSecond; }
    void SetAnglePerSecond(float degrees) { _anglePerSecond = degrees; }
    float UpDownMoveSpeed() const { return _upDownMoveSpeed; }
    void SetUpDownMoveSpeed(float speed) { _upDownMoveSpeed = speed; }
    float DestinationPositionGap() const { return _destinationPositionGap; }
    void SetDestinationPositionGap(float gap) { _destinationPositionGap = gap; }
    float ObjectHealth() const { return _objectHealth; }
    float ObjectAttackDamage() const { return _objectAttackDamage; }
    int ObjectScore() const { return _objectScore; }
    // What the character reads of an enemy it touches.
    float ContactAttackDamage() const override { return ObjectAttackDamage(); }
    int FacingDirection() const override { return static_cast<int>(EnemyDirection()); }
    // Never hit: the character's strikes pass through a ghost.
    void DamageToObject(float damage) override { (void)damage; }
    float ObjectMoveSpeed() const { return _objectMoveSpeed; }
    void SetObjectMoveSpeed(float speed) { _objectMoveSpeed = speed; }
    engine::Vector3 BaseTransformPosition() const { return _baseTransformPosition; }

    void OnPatternObjectVisible() override;
    void ClashPatternObject(int clashType) override;

    virtual void SetObjectOnVisible();
    virtual void SetObjectInit(float stageLevel);
    virtual void SetObjectIdleAnimation() {}
    virtual void SetObjectIdle() {}
    virtual void SetObjectRunAnimation() {}
    virtual void SetObjectRun() {}
    virtual bool CheckFrontClashObject() { return false; }

    static std::string_view StateName(StateMachine state);

protected:
    friend class EnemyStateSteps<StagePatternObjectEnemyGhost>;
    EnemyStateSteps<StagePatternObjectEnemyGhost> _stateSteps{this};

    engine::Routine CrashAction();
    std::string_view ClipPrefix() const;
    void PlayKindClip(std::string_view suffix);
    void RecordState(StateMachine state) { _stateMachine = state; }
    void StartState();
    void ResetWithBalanceType(int balanceType, bool rotateAround, float stageLevel);
    void SetFacing(EnemyDirectionType direction);
    void Reverse();
    int CountFrontWalls();

    StateMachine _stateMachine = StateMachine::Idle;
    int _enemyType = 0;
    int _enemyLevel = 0;
    EnemyDirectionType _enemyDirection = EnemyDirectionType::Right;
    engine::Vector3 _baseTransformPosition;
    float _enemyMoveSpeed = 0.0f;
    bool _isFirst = true;
    bool _isCrash = false;
    HeldBool _isRotateAroundMove;
    HeldFloat _destinationPositionMultiple;
    HeldFloat _anglePerSecond;
    HeldFloat _upDownMoveSpeed;
    HeldFloat _destinationPositionGap;
    bool _isEnemyMoveUp = true;
    float _objectHealth = 0.0f;
    float _objectAttackDamage = 0.0f;
    float _objectMoveSpeed = 0.0f;
    HeldInt _objectScore;

private:
    void EnterState(StateMachine state);
    bool StepState(StateMachine state, float deltaTime);
    void StepPatrol(float deltaTime);
    void StepCircle(float deltaTime);
    void SetColliderOn(bool on);

    bool _mirrored = false;
    float _bobSpeed = 0.0f;
    engine::Vector3 _centre;
};

template <>
struct engine::EnumMembers<StagePatternObjectEnemyGhost::EnemyObjectType>
    : engine::ContiguousEnumMembers<StagePatternObjectEnemyGhost::EnemyObjectType,
                                    StagePatternObjectEnemyGhost::EnemyObjectType::None,
                                    StagePatternObjectEnemyGhost::EnemyObjectType::MonkeyGhost2> {};
