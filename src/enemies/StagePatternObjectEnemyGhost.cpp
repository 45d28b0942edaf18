/*
 * Runs a ghost through two working states, Idle and Run, plus the short stun a touch causes. A
 * reset and each new show go through StartState; EnterState then prepares a state and StepState
 * moves the ghost, either along a bobbing patrol or round a centre. Both paths are measured from
 * _baseTransformPosition, which is taken at the first show and kept on later ones. The stun is a
 * routine of its own that shares _isCrash with the steps: while it is set, nothing moves.
 */
#include "enemies/StagePatternObjectEnemyGhost.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "balance/GameBalanceDataManager.h"
#include "enemies/EnemyRules.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "stage/KZHealthGaugeObject.h"

namespace {
// Indexed by the enum's value, so the order must match StateMachine; StartState also uses these as
// routine names.
constexpr std::array<std::string_view, 6> kStateNames = {"Idle", "Run", "Crash1", "Crash2", "Dead", "Gone"};
}  // namespace

std::string_view StagePatternObjectEnemyGhost::StateName(StateMachine state) {
    return kStateNames.at(static_cast<std::size_t>(state));
}

std::string_view StagePatternObjectEnemyGhost::ClipPrefix() const {
    static constexpr std::array<std::string_view, 3> names = {"None", "MonkeyGhost1", "MonkeyGhost2"};
    return names.at(static_cast<std::size_t>(_enemyObjectType));
}

void StagePatternObjectEnemyGhost::PlayKindClip(std::string_view suffix) {
    EnemyRules::PlayClip(ThisSpriteAnimator(), ClipPrefix(), suffix);
}

// Stops just the routines named Idle and Run, so a stun in progress is left to finish.
void StagePatternObjectEnemyGhost::StartState() {
    for (StateMachine state : {StateMachine::Idle, StateMachine::Run}) StopRoutine(StateName(state));
    _stateSteps.Start();
}

void StagePatternObjectEnemyGhost::SetColliderOn(bool on) {
    EnemyRules::SetColliderOn(*this, on);
}

void StagePatternObjectEnemyGhost::SetFacing(EnemyDirectionType direction) {
    _enemyDirection = direction;
    EnemyRules::ApplyFacing(static_cast<int>(direction), _objectMoveSpeed, ThisSprite(), _mirrored, _enemyMoveSpeed);
}

void StagePatternObjectEnemyGhost::Reverse() {
    SetFacing(EnemyRules::Reversed(_enemyDirection));
}

// Turns once per wall found, so an even count leaves the facing as it was.
int StagePatternObjectEnemyGhost::CountFrontWalls() {
    const int walls = EnemyRules::CountWalls(*this, _mirrored, true);
    for (int i = 0; i < walls; ++i) Reverse();
    return walls;
}

void StagePatternObjectEnemyGhost::SetObjectInit(float stageLevel) {
    (void)stageLevel;
    SetFacing(_enemyDirection);
}

void StagePatternObjectEnemyGhost::ResetWithBalanceType(int balanceType, bool rotateAround, float stageLevel) {
    PatternObject::ResetPatternObject(stageLevel);
    _isRotateAroundMove = rotateAround;
    _enemyType = balanceType;
    _enemyLevel = EnemyRules::EnemyLevelOf(stageLevel);
    // Without a balance store the health, damage and speed keep their former values.
    if (GameBalanceDataManager* balance = EnemyRules::BalanceFor(_enemyType, _enemyLevel)) {
        const GameBalanceDataManager::EnemyGhostData record = balance->GetEnemyGhostData(_enemyType, _enemyLevel);
        _objectHealth = record.ObjectHealth;
        _objectAttackDamage = record.ObjectAttackDamage;
        _objectMoveSpeed = record.ObjectMoveSpeed;
    }
    // Has to follow the record: SetFacing hands _objectMoveSpeed to ApplyFacing, and a later load
    // would leave the old walking speed.
    SetObjectInit(stageLevel);
    _isAlreadyWorking = false;
    _stateMachine = StateMachine::Idle;
    StartState();
}

void StagePatternObjectEnemyGhost::SetObjectOnVisible() {
    // A later show must not move the base, or the patrol would shift to wherever the ghost was
    // hidden.
    if (_isFirst) {
        _baseTransformPosition = GetTransform().Position();
        if (KZHealthGaugeObject* gauge = _healthGaugeObject.Get())
            gauge->InitHealthGaugeObject(_objectHealth, _objectHealth);
        _isFirst = false;
    }
    SetFacing(EnemyRules::RandomFacing<EnemyDirectionType>());
}

void StagePatternObjectEnemyGhost::OnPatternObjectVisible() {
    PatternObject::OnPatternObjectVisible();
    SetObjectOnVisible();
    // A stun cut short by the hide would otherwise keep the ghost frozen for good.
    _isCrash = false;
    _isAlreadyWorking = true;
    StartState();
}

void StagePatternObjectEnemyGhost::ClashPatternObject(int clashType) {
    PatternObject::ClashPatternObject(clashType);
    // A second touch during a stun starts the half second afresh instead of letting the first
    // routine end it early.
    StopRoutine("CrashAction");
    if (GetGameObject().ActiveInHierarchy()) StartRoutine("CrashAction", CrashAction());
}

engine::Routine StagePatternObjectEnemyGhost::CrashAction() {
    _isCrash = true;
    SetColliderOn(false);
    co_await engine::WaitSeconds(CrashSeconds);
    // Outside Run the collider is left alone here; entering Idle or Run switches it on.
    if (_stateMachine == StateMachine::Run) SetColliderOn(true);
    _isCrash = false;
}

void StagePatternObjectEnemyGhost::EnterState(StateMachine state) {
    const bool fresh = !_isAlreadyWorking;
    if (state == StateMachine::Idle) {
        SetObjectIdleAnimation();
        SetColliderOn(true);
        if (fresh) SetObjectIdle();
    } else if (state == StateMachine::Run) {
        SetObjectRunAnimation();
        SetColliderOn(true);
        const float y = GetTransform().Position().y;
        if (_isRotateAroundMove) {
            // A multiple of 15 puts the centre just under 1 unit right of the base, a negative one
            // to the left.
            _centre = {_baseTransformPosition.x + _destinationPositionMultiple * CentreStep, _baseTransformPosition.y,
                       GetTransform().Position().z};
        } else if (_isEnemyMoveUp) {
            // The nearer the top, the faster the first stretch: at speed 0.3 with 0.1 left it is
            // 0.3 * 0.2 / 0.1 = 0.6. A gap of zero or less would break the division, hence the
            // plain speed.
            const float d = _baseTransformPosition.y + BobHalfHeight - y;
            _bobSpeed = d > 0.0f ? _upDownMoveSpeed * 0.2f / d : static_cast<float>(_upDownMoveSpeed);
        } else {
            const float d = y - (_baseTransformPosition.y - BobHalfHeight);
            _bobSpeed = d > 0.0f ? -(_upDownMoveSpeed * 0.2f / d) : -static_cast<float>(_upDownMoveSpeed);
        }
    }
    _isAlreadyWorking = false;
}

bool StagePatternObjectEnemyGhost::StepState(StateMachine state, float deltaTime) {
    if (state != StateMachine::Run || _isCrash) return true;
    if (_isRotateAroundMove) {
        StepCircle(deltaTime);
    } else {
        StepPatrol(deltaTime);
    }
    return true;
}

void StagePatternObjectEnemyGhost::StepPatrol(float deltaTime) {
    engine::Transform& transform = GetTransform();
    engine::Vector3 at = transform.Position();
    at.x += _enemyMoveSpeed * deltaTime;
    at.y += _bobSpeed * deltaTime;
    transform.SetPosition(at);
    // The sign comes from the bound passed, not from negating, so a frame still beyond the bound
    // keeps heading back.
    if (at.y >= _baseTransformPosition.y + BobHalfHeight) {
        _bobSpeed = -_upDownMoveSpeed;
        _isEnemyMoveUp = !_isEnemyMoveUp;
    } else if (at.y <= _baseTransformPosition.y - BobHalfHeight) {
        _bobSpeed = _upDownMoveSpeed;
        _isEnemyMoveUp = !_isEnemyMoveUp;
    }
    // For the patrolling kind the check has already turned once per wall. With one wall the turn
    // below cancels that; with two it makes three, and the ghost ends up reversed.
    if (CheckFrontClashObject()) {
        // One wall alone does not turn a ghost: it drifts through.
        Reverse();
        return;
    }
    const float gap = _destinationPositionGap;
    if (gap == 0.0f) return;
    // The gap may be negative: base 3 and gap -1 give a patrol from 2 to 3.
    const float left = std::min(_baseTransformPosition.x, _baseTransformPosition.x + gap);
    const float right = std::max(_baseTransformPosition.x, _baseTransformPosition.x + gap);
    at = transform.Position();
    if (at.x >= left && at.x <= right) return;
    // The facing decides which end the ghost is put on before it heads back.
    if (_enemyDirection == EnemyDirectionType::Left) {
        SetFacing(EnemyDirectionType::Right);
        at.x = left;
    } else if (_enemyDirection == EnemyDirectionType::Right) {
        SetFacing(EnemyDirectionType::Left);
        at.x = right;
    }
    transform.SetPosition(at);
}

void StagePatternObjectEnemyGhost::StepCircle(float deltaTime) {
    engine::Transform& transform = GetTransform();
    const float radians = _anglePerSecond * deltaTime * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const engine::Vector3 at = transform.Position();
    const float dx = at.x - _centre.x;
    const float dy = at.y - _centre.y;
    // Turns the present offset by this frame's angle, which keeps the distance to the centre: at
    // 90 degrees, (1, 0) becomes (0, 1). A ghost exactly on its centre stays there.
    transform.SetPosition({_centre.x + dx * cosine - dy * sine, _centre.y + dx * sine + dy * cosine, at.z});
    transform.SetLocalRotationZ(0.0f);
}
