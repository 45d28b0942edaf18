/*
 * Drives a monkey that throws at the character, either walking its ground or, in sniper mode,
 * standing in Wait. Time spent in Wait and Run fills a timer that sets _isAttackAble; CheckAttack
 * then looks for the character in a box and records Attack1, whose entry uses the readiness up.
 * AttackDone leads back to Wait or Run, and hits and touches can push the enemy through a crash
 * state in between. EnterState prepares each state and StepState advances it, passing the states
 * they do not handle to the shared base.
 */
#include "enemies/StagePatternObjectEnemyThrow.h"

#include <array>
#include <string>

#include "balance/GameBalanceDataManager.h"
#include "enemies/EnemyRules.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/Random.h"

namespace {
// Indexed by the enum's value in StateName, so names and StateMachine must keep the same order.
constexpr std::array<std::string_view, 15> kStateNames = {"Idle",   "Wait",   "Run",     "AngryReady", "Angry",
                                                          "Jump",   "Down",   "Attack1", "Attack2",    "AttackDone",
                                                          "Crash1", "Crash2", "Clash",   "Dead",       "Gone"};
constexpr float kSniperCrashSeconds = 0.16f;
constexpr float kTurnAfterThrowSeconds = 1.0f;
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

void StagePatternObjectEnemyThrow::StartState() {
    StopAllRoutines();
    _stateSteps.Start();
}

void StagePatternObjectEnemyThrow::SetObjectInit(float stageLevel) {
    (void)stageLevel;
    SetFacing(EnemyRules::RandomFacing<EnemyDirectionType>());
}

// Replaces the random facing given at reset: each show either draws a new one or takes the
// template's direction.
void StagePatternObjectEnemyThrow::SetObjectOnVisible() {
    NoteFirstShow();
    if (_isDirectionRandom) {
        SetFacing(EnemyRules::RandomFacing<EnemyDirectionType>());
    } else {
        SetFacing(_inputEnemyDirection);
    }
}

void StagePatternObjectEnemyThrow::ResetWithBalanceType(int balanceType, float stageLevel) {
    BeginReset(balanceType, stageLevel);
    // Comes after BeginReset because the lookup goes by the type and level held in the members.
    // Without a store the old values remain.
    if (GameBalanceDataManager* balance = EnemyRules::BalanceFor(_enemyType, _enemyLevel)) {
        const GameBalanceDataManager::EnemyThrowData record = balance->GetEnemyThrowData(_enemyType, _enemyLevel);
        _objectHealth = record.ObjectHealth;
        _objectAttackDamage = record.ObjectAttackDamage;
        _objectBulletAttackDamage = record.ObjectBulletAttackDamage;
        _objectMoveSpeed = record.ObjectMoveSpeed;
        _reviveCount = record.ReviveCount;
        _objectScore = record.ObjectScore;
    }
    FinishReset(stageLevel);
}

void StagePatternObjectEnemyThrow::OnPatternObjectVisible() {
    // Shown again, the thrower waits its full timer before the next throw.
    _isAttackAble = false;
    EnemyWalkerBase::OnPatternObjectVisible();
}

bool StagePatternObjectEnemyThrow::CanAttack() const {
    if (_stateMachine == StateMachine::Dead || _stateMachine == StateMachine::Gone) return false;
    // ImmuneHealth is tested by itself, so an enemy holding that value can throw whatever its
    // sign.
    return _objectHealth > 0.0f || _objectHealth == EnemyRules::ImmuneHealth;
}

void StagePatternObjectEnemyThrow::CheckAttack(engine::Vector3 c) {
    const engine::Vector3 p = GetTransform().Position();
    // The looking box is wider than the throwing box: a waiting sniper at x 0 turns toward a
    // character at 2.3 but throws only from 2.0 inward.
    if (_isSniperMode && _stateMachine == StateMachine::Wait && c.x >= p.x - 2.5f && c.x <= p.x + 2.5f &&
        c.y >= p.y - 1.0f && c.y <= p.y + 1.0f) {
        if (c.x > p.x && _enemyDirection == EnemyDirectionType::Left) {
            SetFacing(EnemyDirectionType::Right);
        } else if (c.x <= p.x && _enemyDirection == EnemyDirectionType::Right) {
            SetFacing(EnemyDirectionType::Left);
        }
    }
    // Readiness is kept while the character is out of reach, so the throw comes as soon as the box
    // is entered.
    if (!_isAttackAble || !CanAttack()) return;
    if (_isSniperMode) {
        if (_enemyDirection != EnemyDirectionType::Left && _enemyDirection != EnemyDirectionType::Right) return;
        if (c.x < p.x - 2.0f || c.x > p.x + 2.0f || c.y < p.y - 1.0f || c.y > p.y + 1.0f) return;
        _stateMachine = StateMachine::Attack1;
        return;
    }
    // The walker's box is uneven: 1.5 to each side and below, but only 1.0 above.
    if (c.x < p.x - 1.5f || c.x > p.x + 1.5f || c.y < p.y - 1.5f || c.y > p.y + 1.0f) return;
    if (_enemyDirection != EnemyDirectionType::Left && _enemyDirection != EnemyDirectionType::Right) return;
    // The walker may be heading away, so it is turned before the throw. A waiting sniper was
    // already turned above.
    SetFacing(c.x > p.x ? EnemyDirectionType::Right : EnemyDirectionType::Left);
    _stateMachine = StateMachine::Attack1;
}

void StagePatternObjectEnemyThrow::CrashPatternObject(int crashType) {
    PatternObject::CrashPatternObject(crashType);
    // A throw under way is not broken off by a hit, and the timer gets no bonus for it either.
    if (_stateMachine == StateMachine::Attack1) return;
    KnockBack(crashType);
    // A hit brings the next throw closer.
    _waitTime += engine::Random::Range(1.0f, 4.0f);
}

void StagePatternObjectEnemyThrow::ClashPatternObject(int clashType) {
    PatternObject::ClashPatternObject(clashType);
    // Besides a throw, a dead or gone enemy also ignores the push.
    if (_stateMachine == StateMachine::Attack1 || _stateMachine == StateMachine::Dead ||
        _stateMachine == StateMachine::Gone) {
        return;
    }
    KnockBack(clashType);
}

void StagePatternObjectEnemyThrow::SetObjectDead() {
    EnemyRules::RaiseDeathWithDrop(*this, DeathCode, ObjectScore(), _enemyType, _enemyLevel,
                                   &GameBalanceDataManager::GetEnemyThrowData);
}

// One sprite width, signed by the facing: a width of 0.4 gives 0.4 to the right and -0.4 to the
// left.
float StagePatternObjectEnemyThrow::CrashForward() const {
    if (_enemyDirection == EnemyDirectionType::Right) return _spriteSize.x;
    if (_enemyDirection == EnemyDirectionType::Left) return -_spriteSize.x;
    return 0.0f;
}

void StagePatternObjectEnemyThrow::EnterState(StateMachine state) {
    const bool fresh = !_isAlreadyWorking;
    switch (state) {
        case StateMachine::Idle:
            EnterWith(fresh, true, &StagePatternObjectEnemyThrow::SetObjectIdleAnimation,
                      &StagePatternObjectEnemyThrow::SetObjectIdle);
            break;
        case StateMachine::Wait:
            EnterWith(fresh, true, &StagePatternObjectEnemyThrow::SetObjectWaitAnimation,
                      &StagePatternObjectEnemyThrow::SetObjectWait);
            // Each entry into Wait or Run lets the timer count again; without this it would stay
            // stopped after its first full run.
            _timerCounted = false;
            break;
        case StateMachine::Run:
            EnterWith(fresh, true, &StagePatternObjectEnemyThrow::SetObjectRunAnimation,
                      &StagePatternObjectEnemyThrow::SetObjectRun);
            _timerCounted = false;
            break;
        case StateMachine::Down:
            EnterWith(fresh, true, &StagePatternObjectEnemyThrow::SetObjectDownAnimation,
                      &StagePatternObjectEnemyThrow::SetObjectDown);
            // A new fall starts without vertical speed, while a resumed one keeps the speed it
            // had.
            if (fresh) {
                _jumpMoveDirection.y = 0.0f;
            }
            break;
        case StateMachine::Attack1:
            // Cleared on entry, so one filled timer pays for one throw.
            _isAttackAble = false;
            EnterWith(fresh, true, &StagePatternObjectEnemyThrow::SetObjectAttack1Animation,
                      &StagePatternObjectEnemyThrow::SetObjectAttack1);
            break;
        case StateMachine::AttackDone:
            EnterWith(fresh, true, &StagePatternObjectEnemyThrow::SetObjectAttackDoneAnimation,
                      &StagePatternObjectEnemyThrow::SetObjectAttackDone);
            // StepState measures the pause after a throw from here.
            _timer = 0.0f;
            break;
        default:
            EnterSharedState(static_cast<int>(state), fresh);
    }
    // The mark covers a single entry; the next state entered counts as fresh.
    _isAlreadyWorking = false;
}

// _waitTime is not cleared on a change of state, so waiting broken off by a crash or fall goes on
// from where it stood. Once full, counting stops until Wait or Run is entered again.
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
            // The ground is probed after the step, at the new place; a frame that meets a ledge
            // adds nothing to the timer.
            if (CheckGround()) {
                CountAttackTimer(deltaTime);
            } else {
                LedgeTurn();
            }
            return true;
        case StateMachine::Down:
            if (StepFall(deltaTime)) _stateMachine = _isSniperMode ? StateMachine::Wait : StateMachine::Run;
            return true;
        case StateMachine::AttackDone:
            // A sniper has no ground to walk, so it skips the pause and the turn.
            if (_isSniperMode) {
                _stateMachine = StateMachine::Wait;
                return true;
            }
            _timer += deltaTime;
            if (_timer >= kTurnAfterThrowSeconds) {
                // CheckAttack turned the walker toward the character, so this sends it off the
                // other way.
                Reverse();
                _stateMachine = StateMachine::Run;
            }
            return true;
        case StateMachine::Crash1:
        case StateMachine::Crash2:
            StepCrash(state, deltaTime);
            return true;
        default:
            return StepSharedState(static_cast<int>(state), deltaTime);
    }
}

void StagePatternObjectEnemyThrow::StepCrash(StateMachine state, float deltaTime) {
    // A sniper is not pushed along, it just stands: with _timer at zero and frames of 0.05
    // seconds, the fourth passes 0.16 and ends it.
    if (_isSniperMode) {
        _timer += deltaTime;
        if (_timer >= kSniperCrashSeconds) _stateMachine = StateMachine::Wait;
        return;
    }
    switch (StepSlide(deltaTime)) {
        case SlideEnd::NoGround:
            // Pushed from behind, the enemy faces the edge it slid to and must turn away; after
            // Crash2 the edge is at its back, so the facing stays.
            if (state == StateMachine::Crash1) Reverse();
            _stateMachine = StateMachine::Run;
            break;
        case SlideEnd::Wall:
            _stateMachine = StateMachine::Run;
            break;
        case SlideEnd::Reached:
            // Pushed from the front, it turns round to face the way it was pushed.
            if (state == StateMachine::Crash2) Reverse();
            _stateMachine = StateMachine::Run;
            break;
        case SlideEnd::Sliding:
            break;
    }
}
