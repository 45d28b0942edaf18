/*
 * Moves a hanging enemy between an anchor and a point below it with a state machine. EnterState
 * prepares a state's clip, collider and timer or line; StepState advances it and picks the next
 * state by writing _stateMachine, so the round is Idle, Down, DownWait, Up, Wait and Down again.
 * Touches and damage write the same field from outside, to Clash or Dead. A reset loads the
 * balance values, and the first showing puts the health into the gauge and records the anchor that
 * descents start from.
 */
#include "enemies/StagePatternObjectEnemyElevator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "balance/GameBalanceDataManager.h"
#include "enemies/EnemyRules.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "stage/KZHealthGaugeObject.h"

namespace {
// Indexed by the enum's number, so the order must follow StateMachine; a number outside the table
// makes at() throw.
constexpr std::array<std::string_view, 8> kStateNames = {"Idle",     "Wait",  "Up",   "Down",
                                                         "DownWait", "Clash", "Dead", "Gone"};
constexpr float kSinkDepth = 0.5f;
// A share of the way per second: at 3, the sink and the fade each take about a third of a second,
// whatever the depth.
constexpr float kSinkRate = 3.0f;
}  // namespace

std::string_view StagePatternObjectEnemyElevator::StateName(StateMachine state) {
    return kStateNames.at(static_cast<std::size_t>(state));
}

std::string_view StagePatternObjectEnemyElevator::ClipPrefix() const {
    return _enemyObjectType == EnemyObjectType::Spider1 ? "Spider1" : "None";
}

void StagePatternObjectEnemyElevator::PlayKindClip(std::string_view suffix) {
    EnemyRules::PlayClip(ThisSpriteAnimator(), ClipPrefix(), suffix);
}

void StagePatternObjectEnemyElevator::StartState() {
    StopAllRoutines();
    _stateSteps.Start();
}

void StagePatternObjectEnemyElevator::SetColliderOn(bool on) {
    EnemyRules::SetColliderOn(*this, on);
}

float StagePatternObjectEnemyElevator::GapCurrentPositionY() const {
    return std::fabs(_baseTransformPosition.y - GetTransform().Position().y);
}

bool StagePatternObjectEnemyElevator::LoadRecord(bool withReviveCount) {
    GameBalanceDataManager* balance = EnemyRules::BalanceFor(_enemyType, _enemyLevel);
    if (balance == nullptr) return false;
    const GameBalanceDataManager::EnemyElevatorData record = balance->GetEnemyElevatorData(_enemyType, _enemyLevel);
    _objectHealth = record.ObjectHealth;
    _objectAttackDamage = record.ObjectAttackDamage;
    // A revive passes false, so the count it has just lowered is not filled up again from the
    // record.
    if (withReviveCount) _reviveCount = record.ReviveCount;
    _objectScore = record.ObjectScore;
    return true;
}

void StagePatternObjectEnemyElevator::InitGauge() {
    if (KZHealthGaugeObject* gauge = _healthGaugeObject.Get())
        gauge->InitHealthGaugeObject(_objectHealth, _objectHealth);
}

void StagePatternObjectEnemyElevator::ResetWithBalanceType(int balanceType, float stageLevel) {
    PatternObject::ResetPatternObject(stageLevel);
    _enemyType = balanceType;
    _enemyLevel = EnemyRules::EnemyLevelOf(stageLevel);
    LoadRecord(true);
    // Speed and waits come from the template fields, not from the record, so a revive at a higher
    // level leaves them as they are.
    _enemyMoveSpeed = _moveSpeed;
    _enemyWaitTime = _waitTime;
    _enemyInitWaitTime = _initWaitTime;
    _enemyDownWaitTime = _downWaitTime;
    SetObjectInit(stageLevel);
    _isRevive = false;
}

// Only an enemy in Gone with a revive left gets through. The level rises before LoadRecord, which
// looks the record up by it; if that fails, health and gauge keep their old values. The state is
// still Gone on return, so the caller follows a true result with RestartFromAnchor.
bool StagePatternObjectEnemyElevator::ReviveOneLevelUp() {
    PatternObject::OnPatternObjectRevive();
    if (_stateMachine != StateMachine::Gone || _reviveCount < 1) return false;
    --_reviveCount;
    SetActivePatternObject(true);
    _isRevive = true;
    ++_enemyLevel;
    if (LoadRecord(false)) InitGauge();
    return true;
}

void StagePatternObjectEnemyElevator::RestartFromAnchor() {
    _isAlreadyWorking = false;
    GetTransform().SetPosition(_baseTransformPosition);
    _stateMachine = StateMachine::Idle;
    StartState();
}

void StagePatternObjectEnemyElevator::SetObjectOnVisible() {
    if (_isFirst) {
        _baseTransformPosition = GetTransform().Position();
        InitGauge();
        SetObjectFirst();
        _isFirst = false;
    }
    _isClashAction = false;
}

void StagePatternObjectEnemyElevator::OnPatternObjectVisible() {
    PatternObject::OnPatternObjectVisible();
    SetObjectOnVisible();
    if (IsDeadOrGone()) {
        // Keeps the coming entry from calling SetObjectDead or DestroyPatternObject, so showing a
        // dying enemy again raises no second death or drop. EnterState clears the flag afterwards,
        // so a Gone that follows Dead still destroys the object.
        _isAlreadyWorking = true;
        StartState();
        return;
    }
    RestartFromAnchor();
}

void StagePatternObjectEnemyElevator::ClashPatternObject(int clashType) {
    PatternObject::ClashPatternObject(clashType);
    if (IsDeadOrGone()) return;
    _stateMachine = StateMachine::Clash;
    // With this flag down, the Clash step goes straight on to Up.
    _isClashAction = false;
}

void StagePatternObjectEnemyElevator::DamageToObject(float damage) {
    if (EnemyRules::ApplyDamage(*this, _objectHealth, _healthGaugeObject.Get(), damage))
        _stateMachine = StateMachine::Dead;
}

void StagePatternObjectEnemyElevator::SetObjectDead() {
    EnemyRules::RaiseDeathWithDrop(*this, DeathCode, ObjectScore(), _enemyType, _enemyLevel,
                                   &GameBalanceDataManager::GetEnemyElevatorData);
}

void StagePatternObjectEnemyElevator::EnterState(StateMachine state) {
    const bool fresh = !_isAlreadyWorking;
    const engine::Vector3 position = GetTransform().Position();
    switch (state) {
        case StateMachine::Idle:
            SetObjectIdleAnimation();
            SetColliderOn(true);
            // Undoes the fade of Dead, which would otherwise leave a revived enemy invisible.
            if (engine::Sprite* sprite = ThisSprite()) sprite->SetAlpha(1.0f);
            if (fresh) SetObjectIdle();
            _timer = 0.0f;
            break;
        case StateMachine::Wait:
            SetObjectWaitAnimation();
            SetColliderOn(true);
            if (fresh) SetObjectWait();
            _timer = 0.0f;
            break;
        case StateMachine::Down:
            SetObjectDownAnimation();
            SetColliderOn(true);
            if (fresh) SetObjectDown();
            // The descent is laid out from the anchor, not from the current position. DepthStep is
            // negative, so a multiple of 30 ends about 2 units below.
            _lineStart = _baseTransformPosition;
            _lineEnd = _baseTransformPosition + engine::Vector3{0.0f, _destinationPositionMultiple * DepthStep, 0.0f};
            _rate = _enemyMoveSpeed;
            _timer = 0.0f;
            break;
        case StateMachine::DownWait:
            SetObjectDownWaitAnimation();
            SetColliderOn(true);
            if (fresh) SetObjectDownWait();
            _timer = 0.0f;
            break;
        case StateMachine::Up:
            SetObjectUpAnimation();
            SetColliderOn(true);
            if (fresh) SetObjectUp();
            // Clash can interrupt a descent halfway, so the climb starts wherever the enemy hangs.
            // The rate is a share of the line per second, not a distance: a move speed of 0.5
            // means 2 seconds down and 4 seconds up, and a climb from halfway takes those 4
            // seconds too.
            _lineStart = position;
            _lineEnd = _baseTransformPosition;
            _rate = _enemyMoveSpeed * 0.5f;
            _timer = 0.0f;
            break;
        case StateMachine::Clash:
            SetObjectClashAnimation();
            SetColliderOn(true);
            if (fresh) SetObjectClash();
            break;
        case StateMachine::Dead:
            SetObjectDeadAnimation();
            SetColliderOn(false);
            if (fresh) SetObjectDead();
            _lineStart = position;
            _lineEnd = position - engine::Vector3{0.0f, kSinkDepth, 0.0f};
            _rate = kSinkRate;
            _timer = 0.0f;
            _fade = 0.0f;
            _sinkDone = false;
            _fadeDone = false;
            if (engine::Sprite* sprite = ThisSprite()) _deadColor = sprite->GetColor();
            break;
        case StateMachine::Gone:
            if (fresh) DestroyPatternObject(0);
            break;
    }
    _isAlreadyWorking = false;
}

bool StagePatternObjectEnemyElevator::StepLine(float deltaTime) {
    _timer += deltaTime * _rate;
    engine::Transform& transform = GetTransform();
    // The clamp keeps a long frame from carrying the enemy past the end. A line without height,
    // such as the climb after a touch at the anchor, ends on its first step whatever the rate.
    transform.SetPosition(engine::Vector3::Lerp(_lineStart, _lineEnd, std::clamp(_timer, 0.0f, 1.0f)));
    // The height read back through a parent can miss the end by a rounding step, so a line that has
    // run its course ends too.
    return _timer >= 1.0f || transform.Position().y == _lineEnd.y;
}

bool StagePatternObjectEnemyElevator::StepState(StateMachine state, float deltaTime) {
    switch (state) {
        case StateMachine::Idle:
        case StateMachine::Wait:
        case StateMachine::DownWait: {
            _timer += deltaTime;
            const float limit = state == StateMachine::Idle   ? _enemyInitWaitTime
                                : state == StateMachine::Wait ? _enemyWaitTime
                                                              : _enemyDownWaitTime;
            // The limit itself counts as reached, so a wait of 0 ends on the first step.
            if (_timer >= limit)
                _stateMachine = state == StateMachine::DownWait ? StateMachine::Up : StateMachine::Down;
            return true;
        }
        case StateMachine::Down:
            if (StepLine(deltaTime)) _stateMachine = StateMachine::DownWait;
            return true;
        case StateMachine::Up:
            if (StepLine(deltaTime)) _stateMachine = StateMachine::Wait;
            return true;
        case StateMachine::Clash:
            if (!_isClashAction) _stateMachine = StateMachine::Up;
            return true;
        case StateMachine::Dead:
            StepDead(deltaTime);
            return true;
        case StateMachine::Gone:
            return false;
    }
    return true;
}

// Sink and fade grow by the same amount: with frames of 0.1 seconds both go 0.3, 0.6, 0.9, 1.2 and
// finish in the fourth. The fade has to run in the same call that sets Gone, because Gone no
// longer steps it; returning early there would leave the sprite at alpha 0.1.
void StagePatternObjectEnemyElevator::StepDead(float deltaTime) {
    if (!_sinkDone && StepLine(deltaTime)) {
        _sinkDone = true;
        _stateMachine = StateMachine::Gone;
    }
    if (_fadeDone) return;
    _fade += deltaTime * kSinkRate;
    engine::Sprite* sprite = ThisSprite();
    if (sprite == nullptr) {
        _fadeDone = true;
        return;
    }
    engine::Color color = _deadColor;
    color.a = 1.0f - std::clamp(_fade, 0.0f, 1.0f);
    sprite->SetColor(color);
    if (sprite->Alpha() == 0.0f) _fadeDone = true;
}
