/*
 * Drives an enemy that falls, runs, hops as a warning and then charges, switching by writing
 * _stateMachine. The step functions only record the next state; the state routine notices it a
 * frame later and starts the new one through StartState. EnterState sets up the timers and hop
 * points that the steps rely on, so a state must be entered before it is stepped. Knock-back and
 * falling movement come from the walker base, and states not handled here go to the shared
 * handlers.
 */
#include "enemies/EnemyWalkingFamily.h"

#include <algorithm>
#include <array>

#include "enemies/EnemyRules.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/Random.h"

namespace {
// Indexed by the numeric value of the state, so the order must match the enumeration; at() throws
// for a value beyond the table.
constexpr std::array<std::string_view, 14> kStateNames = {"Idle",   "Wait",  "Run",     "AngryReady", "Angry",
                                                          "Jump",   "Down",  "Attack1", "Attack2",    "Crash1",
                                                          "Crash2", "Clash", "Dead",    "Gone"};
constexpr float kHopHeight = 0.1f;
constexpr float kHopRate = 7.0f;
}  // namespace

std::string_view EnemyWalkingFamily::StateName(StateMachine state) {
    return kStateNames.at(static_cast<std::size_t>(state));
}

void EnemyWalkingFamily::StartState() {
    // Ends the old routines first so that two states never drive the enemy together. This happens
    // even when Start then does nothing because the object is inactive.
    StopAllRoutines();
    _stateSteps.Start();
}

void EnemyWalkingFamily::SetRecordValues(float health, float attackDamage, float moveSpeed, int angryProbability,
                                         const HeldInt& score) {
    _objectHealth = health;
    _objectAttackDamage = attackDamage;
    // Only the unsigned speed changes here; the signed walking speed picks it up at the next
    // SetFacing.
    _objectMoveSpeed = moveSpeed;
    _enemyAngryProbability = angryProbability;
    _objectScore = score;
}

void EnemyWalkingFamily::RandomFacing() {
    SetFacing(EnemyRules::RandomFacing<EnemyDirectionType>());
}

void EnemyWalkingFamily::RecordAngryOrRun() {
    // A probability of 30 accepts the draws 0 to 29; 0 never leads to anger.
    _stateMachine =
        engine::Random::Range(0, 100) < _enemyAngryProbability ? StateMachine::AngryReady : StateMachine::Run;
}

void EnemyWalkingFamily::SetObjectInit(float stageLevel) {
    (void)stageLevel;
    RandomFacing();
}

void EnemyWalkingFamily::SetObjectOnVisible() {
    NoteFirstShow();
    RandomFacing();
}

void EnemyWalkingFamily::CrashPatternObject(int crashType) {
    PatternObject::CrashPatternObject(crashType);
    // An enemy that is warning or charging is not knocked back, though the base class has already
    // handled the hit.
    if (_stateMachine == StateMachine::AngryReady || _stateMachine == StateMachine::Angry) return;
    KnockBack(crashType);
}

void EnemyWalkingFamily::EnterState(StateMachine state) {
    const bool fresh = !_isAlreadyWorking;
    switch (state) {
        case StateMachine::Idle:
            EnterWith(fresh, true, &EnemyWalkingFamily::SetObjectIdleAnimation, &EnemyWalkingFamily::SetObjectIdle);
            break;
        case StateMachine::Run:
            EnterWith(fresh, true, &EnemyWalkingFamily::SetObjectRunAnimation, &EnemyWalkingFamily::SetObjectRun);
            _timer = 0.0f;
            // Sets how many seconds of running pass before the first anger roll.
            _angryTime = engine::Random::Range(4.0f, 8.0f);
            break;
        case StateMachine::AngryReady:
            EnterWith(fresh, true, &EnemyWalkingFamily::SetObjectAngryReadyAnimation,
                      &EnemyWalkingFamily::SetObjectAngryReady);
            _moveStart = GetTransform().Position();
            _moveEnd = _moveStart + engine::Vector3{0.0f, kHopHeight, 0.0f};
            _timer = 0.0f;
            // The first leg goes up from the current position, and the hop count must restart or a
            // later warning would end too soon.
            _goingUp = true;
            _hops = 0;
            break;
        case StateMachine::Angry:
            EnterWith(fresh, true, &EnemyWalkingFamily::SetObjectAngryAnimation, &EnemyWalkingFamily::SetObjectAngry);
            _angryTime = engine::Random::Range(0.5f, 4.0f);
            _timer = 0.0f;
            break;
        case StateMachine::Down:
            // Knock-back and death switch the collider off, so it is switched on again for the
            // fall. Only a fresh fall starts from rest; a resumed one keeps its speed.
            SetColliderOn(true);
            if (fresh) _jumpMoveDirection.y = 0.0f;
            break;
        default:
            EnterSharedState(static_cast<int>(state), fresh);
    }
    // The resume mark serves one entry only; left set, it would make the next state change look
    // like a resumed one.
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
            if (StepFall(deltaTime)) RecordAngryOrRun();
            return true;
        case StateMachine::Crash1:
        case StateMachine::Crash2:
            if (const SlideEnd how = StepSlide(deltaTime); how != SlideEnd::Sliding) OnSlideEnded(state, how);
            return true;
        default:
            return StepSharedState(static_cast<int>(state), deltaTime);
    }
}

void EnemyWalkingFamily::MoveX(float dx) {
    GetTransform().Translate({dx, 0.0f, 0.0f});
}

void EnemyWalkingFamily::StepRun(float deltaTime) {
    MoveX(_enemyMoveSpeed * deltaTime);
    if (!CheckGround()) {
        LedgeTurn();
        // A frame that ends in a turn at a ledge does not count towards the anger timer.
        return;
    }
    _timer += deltaTime;
    if (_timer < _angryTime) return;
    if (engine::Random::Range(0, 100) < _enemyAngryProbability) {
        _stateMachine = StateMachine::AngryReady;
    } else {
        // A failed roll starts a new wait of random length, so anger is not rolled again on every
        // following frame.
        _timer = 0.0f;
        _angryTime = engine::Random::Range(4.0f, 8.0f);
    }
}

void EnemyWalkingFamily::StepAngryReady(float deltaTime) {
    // A leg lasts about a seventh of a second: at 60 frames a second the timer grows by 0.117 and
    // passes 1 on the ninth frame.
    _timer += kHopRate * deltaTime;
    engine::Transform& transform = GetTransform();
    transform.SetPosition(engine::Vector3::Lerp(_moveStart, _moveEnd, std::min(_timer, 1.0f)));
    const engine::Vector3 at = transform.Position();
    if (!(at == _moveEnd)) return;
    if (_goingUp) {
        _moveEnd = at - engine::Vector3{0.0f, kHopHeight, 0.0f};
    } else {
        _moveEnd = at + engine::Vector3{0.0f, kHopHeight, 0.0f};
        // Counted at the end of a downward leg, so the warning runs up, down, up, down and the
        // charge begins back at the starting height.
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
    // The factor scales the signed speed, so the charge keeps its direction: -2 with a factor of
    // 1.5 moves at -3. The frame in which the time runs out does not move at all.
    MoveX(_enemyMoveSpeed * AngryFactor() * deltaTime);
    if (!CheckGround()) LedgeTurn();
}
