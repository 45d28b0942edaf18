#include "enemies/EnemyWalkingFamily.h"

#include <algorithm>

#include "enemies/EnemyRules.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "stage/KZHealthGaugeObject.h"

namespace {
constexpr std::array<std::string_view, 14> kStateNames = {"Idle",   "Wait",  "Run",     "AngryReady", "Angry",
                                                          "Jump",   "Down",  "Attack1", "Attack2",    "Crash1",
                                                          "Crash2", "Clash", "Dead",    "Gone"};
constexpr float kHopHeight = 0.1f;
constexpr float kHopRate = 7.0f;
constexpr float kSlideRate = 6.0f;
constexpr float kLedgeNudge = 0.01f;
constexpr float kLostBelowBase = 10.0f;
}  // namespace

std::string_view EnemyWalkingFamily::StateName(StateMachine state) {
    return kStateNames.at(static_cast<std::size_t>(state));
}

void EnemyWalkingFamily::StartState() {
    StopAllRoutines();
    _stateSteps.Start();
}

void EnemyWalkingFamily::SetColliderOn(bool on) {
    EnemyRules::SetColliderOn(*this, on);
}

void EnemyWalkingFamily::PlayKindClip(std::string_view suffix) {
    EnemyRules::PlayClip(ThisSpriteAnimator(), ClipPrefix(), suffix);
}

void EnemyWalkingFamily::SetRecordValues(float health, float attackDamage, float moveSpeed, int angryProbability,
                                         const HeldInt& score) {
    _objectHealth = health;
    _objectAttackDamage = attackDamage;
    _objectMoveSpeed = moveSpeed;
    _enemyAngryProbability = angryProbability;
    _objectScore = score;
}

void EnemyWalkingFamily::InitGauge() {
    if (KZHealthGaugeObject* gauge = _healthGaugeObject.Get())
        gauge->InitHealthGaugeObject(_objectHealth, _objectHealth);
}

void EnemyWalkingFamily::SetFacing(EnemyDirectionType direction) {
    _enemyDirection = direction;
    EnemyRules::ApplyFacing(static_cast<int>(direction), _objectMoveSpeed, ThisSprite(), _mirrored, _enemyMoveSpeed);
}

void EnemyWalkingFamily::Reverse() {
    SetFacing(EnemyRules::Reversed(_enemyDirection));
}

void EnemyWalkingFamily::RandomFacing() {
    SetFacing(EnemyRules::RandomFacing<EnemyDirectionType>());
}

void EnemyWalkingFamily::RecordAngryOrRun() {
    _stateMachine =
        engine::Random::Range(0, 100) < _enemyAngryProbability ? StateMachine::AngryReady : StateMachine::Run;
}

void EnemyWalkingFamily::SetObjectInit(float stageLevel) {
    (void)stageLevel;
    RandomFacing();
}

void EnemyWalkingFamily::SetObjectOnVisible() {
    if (_isFirst) {
        _baseTransformPosition = GetTransform().Position();
        InitGauge();
        _isFirst = false;
    }
    RandomFacing();
}

void EnemyWalkingFamily::FinishReset(float stageLevel) {
    SetObjectInit(stageLevel);
    _isRevive = false;
    _isAlreadyWorking = false;
    _stateMachine = StateMachine::Idle;
    StartState();
}

void EnemyWalkingFamily::OnPatternObjectVisible() {
    PatternObject::OnPatternObjectVisible();
    SetObjectOnVisible();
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

void EnemyWalkingFamily::KnockBack(int type) {
    const bool right = _enemyDirection == EnemyDirectionType::Right;
    const bool left = _enemyDirection == EnemyDirectionType::Left;
    if (!right && !left) return;
    if (type == CrashTypeTowardPlusX) {
        _stateMachine = right ? StateMachine::Crash1 : StateMachine::Crash2;
    } else if (type == CrashTypeTowardMinusX) {
        _stateMachine = right ? StateMachine::Crash2 : StateMachine::Crash1;
    }
}

void EnemyWalkingFamily::CrashPatternObject(int crashType) {
    PatternObject::CrashPatternObject(crashType);
    if (_stateMachine == StateMachine::AngryReady || _stateMachine == StateMachine::Angry) return;
    KnockBack(crashType);
}

void EnemyWalkingFamily::DamageToObject(float damage) {
    if (EnemyRules::ApplyDamage(*this, _objectHealth, _healthGaugeObject.Get(), damage))
        _stateMachine = StateMachine::Dead;
}

bool EnemyWalkingFamily::WalkingGroundProbe() {
    CheckFrontClashObject();
    return EnemyRules::ProbeGround(*this, _mirrored);
}

bool EnemyWalkingFamily::WalkingFrontWallProbe() {
    const int walls = EnemyRules::CountWalls(*this, _mirrored, true);
    for (int i = 0; i < walls; ++i) Reverse();
    return walls > 0;
}

bool EnemyWalkingFamily::WalkingBackWallProbe() {
    return EnemyRules::CountWalls(*this, _mirrored, false) > 0;
}

void EnemyWalkingFamily::EnterState(StateMachine state) {
    const bool fresh = !_isAlreadyWorking;
    switch (state) {
        case StateMachine::Idle:
            SetObjectIdleAnimation();
            SetColliderOn(true);
            if (fresh) SetObjectIdle();
            break;
        case StateMachine::Run:
            SetObjectRunAnimation();
            SetColliderOn(true);
            if (fresh) SetObjectRun();
            _timer = 0.0f;
            _angryTime = engine::Random::Range(4.0f, 8.0f);
            break;
        case StateMachine::AngryReady:
            SetObjectAngryReadyAnimation();
            SetColliderOn(true);
            if (fresh) SetObjectAngryReady();
            _moveStart = GetTransform().Position();
            _moveEnd = _moveStart + engine::Vector3{0.0f, kHopHeight, 0.0f};
            _timer = 0.0f;
            _goingUp = true;
            _hops = 0;
            break;
        case StateMachine::Angry:
            SetObjectAngryAnimation();
            SetColliderOn(true);
            if (fresh) SetObjectAngry();
            _angryTime = engine::Random::Range(0.5f, 4.0f);
            _timer = 0.0f;
            break;
        case StateMachine::Down:
            SetColliderOn(true);
            if (fresh) _jumpMoveDirection.y = 0.0f;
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
            _slide = 0.0f;
            if (fresh) {
                if (crash1) {
                    SetObjectCrash1();
                } else {
                    SetObjectCrash2();
                }
                // Crash1 pushes the way the enemy faces, Crash2 against it.
                const float forward = _mirrored ? -_spriteSize.x : _spriteSize.x;
                _slide = crash1 ? forward : -forward;
            }
            _moveStart = GetTransform().Position();
            _moveEnd = _moveStart + engine::Vector3{_slide, 0.0f, 0.0f};
            _timer = 0.0f;
            break;
        }
        case StateMachine::Dead:
            if (fresh) SetObjectDeadAnimation();
            SetColliderOn(false);
            if (fresh) SetObjectDead();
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

bool EnemyWalkingFamily::StepState(StateMachine state, float deltaTime) {
    switch (state) {
        case StateMachine::Run:
            StepRun(deltaTime);
            return true;
        case StateMachine::AngryReady:
            StepAngryReady(deltaTime);
            return true;
        case StateMachine::Angry:
            StepAngry(deltaTime);
            return true;
        case StateMachine::Down:
            StepDown(deltaTime);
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

void EnemyWalkingFamily::MoveX(float dx) {
    GetTransform().Translate({dx, 0.0f, 0.0f});
}

void EnemyWalkingFamily::LedgeTurn() {
    Reverse();
    MoveX(_enemyDirection == EnemyDirectionType::Right ? kLedgeNudge : -kLedgeNudge);
}

void EnemyWalkingFamily::StepRun(float deltaTime) {
    MoveX(_enemyMoveSpeed * deltaTime);
    if (!CheckGround()) {
        LedgeTurn();
        return;
    }
    _timer += deltaTime;
    if (_timer < _angryTime) return;
    if (engine::Random::Range(0, 100) < _enemyAngryProbability) {
        _stateMachine = StateMachine::AngryReady;
    } else {
        _timer = 0.0f;
        _angryTime = engine::Random::Range(4.0f, 8.0f);
    }
}

void EnemyWalkingFamily::StepAngryReady(float deltaTime) {
    _timer += kHopRate * deltaTime;
    engine::Transform& transform = GetTransform();
    transform.SetPosition(engine::Vector3::Lerp(_moveStart, _moveEnd, std::min(_timer, 1.0f)));
    const engine::Vector3 at = transform.Position();
    if (!(at == _moveEnd)) return;
    if (_goingUp) {
        _moveEnd = at - engine::Vector3{0.0f, kHopHeight, 0.0f};
    } else {
        _moveEnd = at + engine::Vector3{0.0f, kHopHeight, 0.0f};
        ++_hops;
    }
    _timer = 0.0f;
    _moveStart = at;
    _goingUp = !_goingUp;
    if (_hops >= 2) _stateMachine = StateMachine::Angry;
}

void EnemyWalkingFamily::StepAngry(float deltaTime) {
    _timer += deltaTime;
    if (_timer > _angryTime) {
        _stateMachine = StateMachine::Run;
        return;
    }
    MoveX(_enemyMoveSpeed * AngryFactor() * deltaTime);
    if (!CheckGround()) LedgeTurn();
}

void EnemyWalkingFamily::StepDown(float deltaTime) {
    const float h = EnemyRules::FallStep(deltaTime);
    if (CheckGround()) {
        RecordAngryOrRun();
        return;
    }
    float& v = _jumpMoveDirection.y;
    engine::Transform& transform = GetTransform();
    transform.Translate({0.0f, EnemyRules::FallBy(v, _jumpGravity, h), 0.0f});
    if (transform.Position().y < _baseTransformPosition.y - kLostBelowBase) {
        transform.SetPosition(_baseTransformPosition);
        SetObjectDown();
        v = 0.0f;
    }
}

void EnemyWalkingFamily::StepCrash(StateMachine state, float deltaTime) {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 previous = transform.Position();
    _timer += kSlideRate * deltaTime;
    transform.SetPosition(engine::Vector3::Lerp(_moveStart, _moveEnd, std::min(_timer, 1.0f)));
    if (!CheckGround()) {
        transform.SetPosition(previous);
        OnSlideEnded(state, SlideEnd::NoGround);
    } else if (CheckFrontClashObject() || CheckBackClashObject()) {
        transform.SetPosition(previous);
        OnSlideEnded(state, SlideEnd::Wall);
    } else if (transform.Position() == _moveEnd) {
        OnSlideEnded(state, SlideEnd::Reached);
    }
}
