#include "enemies/StagePatternObjectEnemyThrow.h"

#include <algorithm>
#include <array>
#include <string>

#include "balance/GameBalanceDataManager.h"
#include "enemies/EnemyRules.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "stage/KZHealthGaugeObject.h"

namespace {
constexpr std::array<std::string_view, 15> kStateNames = {"Idle",   "Wait",   "Run",     "AngryReady", "Angry",
                                                          "Jump",   "Down",   "Attack1", "Attack2",    "AttackDone",
                                                          "Crash1", "Crash2", "Clash",   "Dead",       "Gone"};
constexpr float kSlideRate = 6.0f;
constexpr float kLedgeNudge = 0.01f;
constexpr float kLostBelowBase = 10.0f;
constexpr float kSniperCrashSeconds = 0.16f;
constexpr float kTurnAfterThrowSeconds = 1.0f;
constexpr int kCrashTypeTowardPlusX = 21;
constexpr int kCrashTypeTowardMinusX = 11;
}  // namespace

std::string_view StagePatternObjectEnemyThrow::StateName(StateMachine state) {
    return kStateNames.at(static_cast<std::size_t>(state));
}

void StagePatternObjectEnemyThrow::Awake() {
    PatternObject::Awake();
    _isCannonMode = _inputCannonMode;
    _isSniperMode = _inputSniperMode;
    _isDirectionRandom = _inputDirectionRandom;
}

std::string_view StagePatternObjectEnemyThrow::ClipPrefix() const {
    static constexpr std::array<std::string_view, 3> names = {"None", "MonkeyThrow1", "MonkeyThrow2"};
    return names.at(static_cast<std::size_t>(_enemyObjectType));
}

void StagePatternObjectEnemyThrow::PlayKindClip(std::string_view suffix) {
    EnemyRules::PlayClip(ThisSpriteAnimator(), ClipPrefix(), suffix);
}

void StagePatternObjectEnemyThrow::StartState() {
    StopAllRoutines();
    _stateSteps.Start();
}

void StagePatternObjectEnemyThrow::SetColliderOn(bool on) {
    EnemyRules::SetColliderOn(*this, on);
}

void StagePatternObjectEnemyThrow::SetFacing(EnemyDirectionType direction) {
    _enemyDirection = direction;
    EnemyRules::ApplyFacing(static_cast<int>(direction), _objectMoveSpeed, ThisSprite(), _mirrored, _enemyMoveSpeed);
}

void StagePatternObjectEnemyThrow::Reverse() {
    SetFacing(EnemyRules::Reversed(_enemyDirection));
}

void StagePatternObjectEnemyThrow::SetObjectInit(float stageLevel) {
    (void)stageLevel;
    SetFacing(EnemyRules::RandomFacing<EnemyDirectionType>());
}

void StagePatternObjectEnemyThrow::SetObjectOnVisible() {
    if (_isFirst) {
        _baseTransformPosition = GetTransform().Position();
        if (KZHealthGaugeObject* gauge = _healthGaugeObject.Get())
            gauge->InitHealthGaugeObject(_objectHealth, _objectHealth);
        _isFirst = false;
    }
    if (_isDirectionRandom) {
        SetFacing(EnemyRules::RandomFacing<EnemyDirectionType>());
    } else {
        SetFacing(_inputEnemyDirection);
    }
}

void StagePatternObjectEnemyThrow::ResetWithBalanceType(int balanceType, float stageLevel) {
    PatternObject::ResetPatternObject(stageLevel);
    _enemyType = balanceType;
    _enemyLevel = EnemyRules::EnemyLevelOf(stageLevel);
    if (GameBalanceDataManager* balance = EnemyRules::BalanceFor(_enemyType, _enemyLevel)) {
        const GameBalanceDataManager::EnemyThrowData record = balance->GetEnemyThrowData(_enemyType, _enemyLevel);
        _objectHealth = record.ObjectHealth;
        _objectAttackDamage = record.ObjectAttackDamage;
        _objectBulletAttackDamage = record.ObjectBulletAttackDamage;
        _objectMoveSpeed = record.ObjectMoveSpeed;
        _reviveCount = record.ReviveCount;
        _objectScore = record.ObjectScore;
    }
    SetObjectInit(stageLevel);
    _isRevive = false;
    _isAlreadyWorking = false;
    _stateMachine = StateMachine::Idle;
    StartState();
}

void StagePatternObjectEnemyThrow::OnPatternObjectVisible() {
    PatternObject::OnPatternObjectVisible();
    SetObjectOnVisible();
    _isAttackAble = false;
    _isAlreadyWorking = true;
    switch (_stateMachine) {
        case StateMachine::Crash1:
        case StateMachine::Crash2:
        case StateMachine::Dead:
        case StateMachine::Gone:
            break;
        default:
            _stateMachine = StateMachine::Down;
    }
    StartState();
}

bool StagePatternObjectEnemyThrow::CanAttack() const {
    if (_stateMachine == StateMachine::Dead || _stateMachine == StateMachine::Gone) return false;
    return _objectHealth > 0.0f || _objectHealth == EnemyRules::ImmuneHealth;
}

void StagePatternObjectEnemyThrow::CheckAttack(engine::Vector3 c) {
    const engine::Vector3 p = GetTransform().Position();
    if (_isSniperMode && _stateMachine == StateMachine::Wait && c.x >= p.x - 2.5f && c.x <= p.x + 2.5f &&
        c.y >= p.y - 1.0f && c.y <= p.y + 1.0f) {
        if (c.x > p.x && _enemyDirection == EnemyDirectionType::Left) {
            SetFacing(EnemyDirectionType::Right);
        } else if (c.x <= p.x && _enemyDirection == EnemyDirectionType::Right) {
            SetFacing(EnemyDirectionType::Left);
        }
    }
    if (!_isAttackAble || !CanAttack()) return;
    if (_isSniperMode) {
        if (_enemyDirection != EnemyDirectionType::Left && _enemyDirection != EnemyDirectionType::Right) return;
        if (c.x < p.x - 2.0f || c.x > p.x + 2.0f || c.y < p.y - 1.0f || c.y > p.y + 1.0f) return;
        _stateMachine = StateMachine::Attack1;
        return;
    }
    if (c.x < p.x - 1.5f || c.x > p.x + 1.5f || c.y < p.y - 1.5f || c.y > p.y + 1.0f) return;
    if (_enemyDirection != EnemyDirectionType::Left && _enemyDirection != EnemyDirectionType::Right) return;
    SetFacing(c.x > p.x ? EnemyDirectionType::Right : EnemyDirectionType::Left);
    _stateMachine = StateMachine::Attack1;
}

void StagePatternObjectEnemyThrow::KnockBack(int type) {
    const bool right = _enemyDirection == EnemyDirectionType::Right;
    const bool left = _enemyDirection == EnemyDirectionType::Left;
    if (!right && !left) return;
    if (type == kCrashTypeTowardPlusX) {
        _stateMachine = right ? StateMachine::Crash1 : StateMachine::Crash2;
    } else if (type == kCrashTypeTowardMinusX) {
        _stateMachine = left ? StateMachine::Crash1 : StateMachine::Crash2;
    }
}

void StagePatternObjectEnemyThrow::CrashPatternObject(int crashType) {
    PatternObject::CrashPatternObject(crashType);
    if (_stateMachine == StateMachine::Attack1) return;
    KnockBack(crashType);
    // A hit brings the next throw closer.
    _waitTime += engine::Random::Range(1.0f, 4.0f);
}

void StagePatternObjectEnemyThrow::ClashPatternObject(int clashType) {
    PatternObject::ClashPatternObject(clashType);
    if (_stateMachine == StateMachine::Attack1 || _stateMachine == StateMachine::Dead ||
        _stateMachine == StateMachine::Gone) {
        return;
    }
    KnockBack(clashType);
}

void StagePatternObjectEnemyThrow::DamageToObject(float damage) {
    if (EnemyRules::ApplyDamage(*this, _objectHealth, _healthGaugeObject.Get(), damage))
        _stateMachine = StateMachine::Dead;
}

void StagePatternObjectEnemyThrow::SetObjectDead() {
    EnemyRules::RaiseDeathWithDrop(*this, DeathCode, ObjectScore(), _enemyType, _enemyLevel,
                                   &GameBalanceDataManager::GetEnemyThrowData);
}

bool StagePatternObjectEnemyThrow::WalkingGroundProbe() {
    CheckFrontClashObject();
    return EnemyRules::ProbeGround(*this, _mirrored);
}

bool StagePatternObjectEnemyThrow::WalkingFrontWallProbe() {
    const int walls = EnemyRules::CountWalls(*this, _mirrored, true);
    for (int i = 0; i < walls; ++i) Reverse();
    return walls > 0;
}

bool StagePatternObjectEnemyThrow::WalkingBackWallProbe() {
    return EnemyRules::CountWalls(*this, _mirrored, false) > 0;
}

void StagePatternObjectEnemyThrow::EnterState(StateMachine state) {
    const bool fresh = !_isAlreadyWorking;
    switch (state) {
        case StateMachine::Idle:
            SetObjectIdleAnimation();
            SetColliderOn(true);
            if (fresh) SetObjectIdle();
            break;
        case StateMachine::Wait:
            SetObjectWaitAnimation();
            SetColliderOn(true);
            if (fresh) SetObjectWait();
            _timerCounted = false;
            break;
        case StateMachine::Run:
            SetObjectRunAnimation();
            SetColliderOn(true);
            if (fresh) SetObjectRun();
            _timerCounted = false;
            break;
        case StateMachine::Down:
            SetObjectDownAnimation();
            SetColliderOn(true);
            if (fresh) {
                SetObjectDown();
                _jumpMoveDirection.y = 0.0f;
            }
            break;
        case StateMachine::Attack1:
            _isAttackAble = false;
            SetObjectAttack1Animation();
            SetColliderOn(true);
            if (fresh) SetObjectAttack1();
            break;
        case StateMachine::AttackDone:
            SetObjectAttackDoneAnimation();
            SetColliderOn(true);
            if (fresh) SetObjectAttackDone();
            _timer = 0.0f;
            break;
        case StateMachine::Crash1:
        case StateMachine::Crash2: {
            const bool crash1 = state == StateMachine::Crash1;
            if (crash1) {
                SetObjectCrash1Animation();
            } else {
                SetObjectCrash2Animation();
            }
            SetColliderOn(false);
            float slide = 0.0f;
            if (fresh) {
                if (crash1) {
                    SetObjectCrash1();
                } else {
                    SetObjectCrash2();
                }
                float forward = 0.0f;
                if (_enemyDirection == EnemyDirectionType::Right) forward = _spriteSize.x;
                if (_enemyDirection == EnemyDirectionType::Left) forward = -_spriteSize.x;
                slide = crash1 ? forward : -forward;
            }
            _moveStart = GetTransform().Position();
            _moveEnd = _moveStart + engine::Vector3{slide, 0.0f, 0.0f};
            _timer = 0.0f;
            break;
        }
        case StateMachine::Dead:
            SetColliderOn(false);
            if (fresh) {
                SetObjectDeadAnimation();
                SetObjectDead();
            }
            _timer = 0.0f;
            break;
        case StateMachine::Gone:
            if (fresh) DestroyPatternObject(0);
            break;
        default:
            break;
    }
    _isAlreadyWorking = false;
}

void StagePatternObjectEnemyThrow::CountAttackTimer(float deltaTime) {
    if (_timerCounted) return;
    _waitTime += deltaTime;
    if (_waitTime < AttackReadySeconds) return;
    _waitTime = 0.0f;
    _isAttackAble = true;
    _timerCounted = true;
}

bool StagePatternObjectEnemyThrow::StepState(StateMachine state, float deltaTime) {
    switch (state) {
        case StateMachine::Wait:
            CountAttackTimer(deltaTime);
            return true;
        case StateMachine::Run:
            GetTransform().Translate({_enemyMoveSpeed * deltaTime, 0.0f, 0.0f});
            if (CheckGround()) {
                CountAttackTimer(deltaTime);
            } else {
                Reverse();
                GetTransform().Translate(
                    {_enemyDirection == EnemyDirectionType::Right ? kLedgeNudge : -kLedgeNudge, 0.0f, 0.0f});
            }
            return true;
        case StateMachine::Down:
            StepDown(deltaTime);
            return true;
        case StateMachine::AttackDone:
            if (_isSniperMode) {
                _stateMachine = StateMachine::Wait;
                return true;
            }
            _timer += deltaTime;
            if (_timer >= kTurnAfterThrowSeconds) {
                Reverse();
                _stateMachine = StateMachine::Run;
            }
            return true;
        case StateMachine::Crash1:
        case StateMachine::Crash2:
            StepCrash(state, deltaTime);
            return true;
        case StateMachine::Dead:
            _timer += deltaTime;
            if (_timer >= EnemyRules::DeadSeconds) _stateMachine = StateMachine::Gone;
            return true;
        case StateMachine::Gone:
            return false;
        default:
            return true;
    }
}

void StagePatternObjectEnemyThrow::StepDown(float deltaTime) {
    const float h = EnemyRules::FallStep(deltaTime);
    if (CheckGround()) {
        _stateMachine = _isSniperMode ? StateMachine::Wait : StateMachine::Run;
        return;
    }
    engine::Transform& transform = GetTransform();
    transform.Translate({0.0f, EnemyRules::FallBy(_jumpMoveDirection.y, _jumpGravity, h), 0.0f});
    if (transform.Position().y < _baseTransformPosition.y - kLostBelowBase) {
        transform.SetPosition(_baseTransformPosition);
        SetObjectDown();
        _jumpMoveDirection.y = 0.0f;
    }
}

void StagePatternObjectEnemyThrow::StepCrash(StateMachine state, float deltaTime) {
    if (_isSniperMode) {
        _timer += deltaTime;
        if (_timer >= kSniperCrashSeconds) _stateMachine = StateMachine::Wait;
        return;
    }
    engine::Transform& transform = GetTransform();
    const engine::Vector3 previous = transform.Position();
    _timer += kSlideRate * deltaTime;
    transform.SetPosition(engine::Vector3::Lerp(_moveStart, _moveEnd, std::min(_timer, 1.0f)));
    if (!CheckGround()) {
        transform.SetPosition(previous);
        if (state == StateMachine::Crash1) Reverse();
        _stateMachine = StateMachine::Run;
    } else if (CheckFrontClashObject() || CheckBackClashObject()) {
        transform.SetPosition(previous);
        _stateMachine = StateMachine::Run;
    } else if (transform.Position() == _moveEnd) {
        // Pushed from the front, it turns round to face the way it was pushed.
        if (state == StateMachine::Crash2) Reverse();
        _stateMachine = StateMachine::Run;
    }
}
