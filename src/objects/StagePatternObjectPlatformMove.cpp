/*
 * Moves a platform back and forth along one axis, or drops it and brings it back, with one routine
 * per state. The first showing fixes the base, the two ends of the travel and the starting state.
 * A rider's landing turns Detect into Clash, whose entry work chooses Move or Drop. A state is
 * changed by writing _stateMachine; the running routine notices it after its next frame and ends.
 */
#include "objects/StagePatternObjectPlatformMove.h"

#include <cmath>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/RandomVector.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace {
constexpr float DropGravity = 9.0f;
// Largest shake offset from the base, since the random vector is at most 1 long.
constexpr float DropShake = 0.02f;
constexpr float SecondsBelow = 5.0f;
}  // namespace

using Type = StagePatternObjectPlatformMove::PlatformMoveType;

bool StagePatternObjectPlatformMove::IsHorizontal() const {
    // All other kinds, None and the dropping one included, are treated as vertical.
    return _platformMoveType == Type::Move_Horizontal_Auto ||
           _platformMoveType == Type::Move_Horizontal_Auto_AfterClash ||
           _platformMoveType == Type::Move_Horizontal_Once_AfterClash;
}

// The vector comes in by value, so the write touches only the returned copy; the other coordinates
// pass through unchanged.
engine::Vector3 StagePatternObjectPlatformMove::WithAxis(engine::Vector3 position, float value) const {
    (IsHorizontal() ? position.x : position.y) = value;
    return position;
}

void StagePatternObjectPlatformMove::SetColliderOn(bool on) {
    if (engine::BoxCollider* collider = ThisCollider()) collider->SetEnabled(on);
}

void StagePatternObjectPlatformMove::ResetPatternObject(float settingValue) {
    StagePatternObjectPlatform::ResetPatternObject(settingValue);
    EnterFromReset(StateMachine::Idle);
}

void StagePatternObjectPlatformMove::OnPatternObjectVisible() {
    PatternObject::OnPatternObjectVisible();
    // The travel is measured from where the platform stands at its first showing, so its placement
    // must be final by then.
    if (_isFirst) {
        _isFirst = false;
        SetObjectFirst();
    }
    if (_platformMoveType == Type::Move_Drop_AfterClash) {
        // A dropping platform shown again while falling or waiting below is back at its base.
        if (_stateMachine == StateMachine::Drop) {
            SetColliderOn(true);
            GetTransform().SetPosition(_basePosition);
            _isMoveUpOrRight = false;
            _stateMachine = StateMachine::Detect;
        }
        _isAlreadyWorking = false;
        StartStateRoutine();
        return;
    }
    ResumeState();
}

void StagePatternObjectPlatformMove::SetObjectFirst() {
    engine::Vector3 present = GetTransform().Position();
    _basePosition = present;
    switch (_platformMoveType) {
        case Type::Move_Horizontal_Auto:
        case Type::Move_Horizontal_Auto_AfterClash:
        case Type::Move_Horizontal_Once_AfterClash:
            // Placed at x 2 with a _moveDistance of 3, the platform travels between 2 and 5. A
            // true _isMoveUpOrRight makes the first leg head for _endPosition.
            _startPosition = present.x;
            _endPosition = present.x + _moveDistance;
            _isMoveUpOrRight = _moveDistance > 0.0f;
            break;
        case Type::Move_Vertical_Auto:
        case Type::Move_Vertical_Auto_AfterClash:
        case Type::Move_Vertical_Once_AfterClash:
            _startPosition = present.y;
            _endPosition = present.y + _moveDistance;
            _isMoveUpOrRight = _moveDistance > 0.0f;
            break;
        case Type::Move_Drop_AfterClash:
            _startPosition = present.y;
            // A fall needs a negative _moveDistance: from y 1 with -6 it ends at -5. With 0 or
            // more, the first falling step already counts as landed.
            _endPosition = present.y + _moveDistance;
            _isMoveUpOrRight = false;
            break;
        case Type::None:
        default:
            // The kind None gets a base position but no travel and no new state.
            return;
    }
    bool automatic = _platformMoveType == Type::Move_Horizontal_Auto || _platformMoveType == Type::Move_Vertical_Auto;
    _stateMachine = automatic ? StateMachine::Move : StateMachine::Detect;
}

void StagePatternObjectPlatformMove::ClashPatternObject(int clashType) {
    PatternObject::ClashPatternObject(clashType);
    // Only a platform waiting in Detect reacts, so landing again during a move or a fall changes
    // nothing. A nonzero _platformMoveObjectID also keeps a landing from starting it.
    if (clashType == RiderLanded && _stateMachine == StateMachine::Detect && _platformMoveObjectID == 0) {
        _stateMachine = StateMachine::Clash;
    }
}

void StagePatternObjectPlatformMove::SetGapPosition(float characterPositionX) {
    _gapPositionX = GetTransform().Position().x - characterPositionX;
}

void StagePatternObjectPlatformMove::SetObjectClash() {
    switch (_platformMoveType) {
        case Type::Move_Drop_AfterClash:
            _stateMachine = StateMachine::Drop;
            break;
        case Type::Move_Horizontal_Auto_AfterClash:
        case Type::Move_Vertical_Auto_AfterClash:
        case Type::Move_Horizontal_Once_AfterClash:
        case Type::Move_Vertical_Once_AfterClash:
            // The once kinds enter Move like the others; the test at the end of a leg sets them
            // apart.
            _stateMachine = StateMachine::Move;
            break;
        default:
            break;
    }
}

StagePatternObjectPlatformMove::StateRoutine StagePatternObjectPlatformMove::RoutineOf(StateMachine state) {
    switch (state) {
        case StateMachine::Idle:
            return {"Idle", Idle()};
        case StateMachine::Detect:
            return {"Detect", Detect()};
        case StateMachine::Move:
            return {"Move", Move()};
        case StateMachine::Drop:
            return {"Drop", Drop()};
        case StateMachine::Clash:
            return {"Clash", Clash()};
        case StateMachine::Gone:
        default:
            return {"Gone", Gone()};
    }
}

engine::Routine StagePatternObjectPlatformMove::Wait(StateMachine own) {
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(own)) co_return;
    }
}

// Idle and Detect contain no co_await, so they are plain functions: their entry work runs at the
// call, and the routine they hand back is the one made by Wait.
engine::Routine StagePatternObjectPlatformMove::Idle() {
    if (TakeEntryWork()) SetObjectIdle();
    return Wait(StateMachine::Idle);
}

engine::Routine StagePatternObjectPlatformMove::Detect() {
    if (TakeEntryWork()) SetObjectDetect();
    return Wait(StateMachine::Detect);
}

engine::Routine StagePatternObjectPlatformMove::Clash() {
    if (TakeEntryWork()) SetObjectClash();
    // The entry work has written the next state by now, so the routine started a frame later is
    // that of Move or Drop.
    co_await engine::NextFrame();
    StartStateRoutine();
}

engine::Routine StagePatternObjectPlatformMove::Move() {
    if (TakeEntryWork()) SetObjectMove();
    engine::Transform& transform = GetTransform();
    float length = std::fabs(_startPosition - _endPosition);
    // The rate is the fraction of a full leg covered per second: a _moveSpeed of 1 over 2 units
    // gives about 0.267, so 3.75 s per leg. The length test avoids a division by zero.
    _ratioMoveSpeed = length > 0.0f ? _moveSpeed * BaseSpeed / length : 0.0f;
    engine::Vector3 origin = transform.Position();
    engine::Vector3 target = WithAxis(origin, _isMoveUpOrRight ? _endPosition : _startPosition);
    // A leg begun midway keeps the linear speed of a full leg; no distance left means arrived.
    float remaining = std::fabs(AxisOf(target) - AxisOf(origin));
    // With 1 of 2 units left the rate doubles from about 0.267 to 0.533, which is still 0.533
    // units per second.
    float rate = remaining > 0.0f ? _ratioMoveSpeed * length / remaining : 0.0f;
    // Positive towards _endPosition and negative on the way back, in leg fractions per second;
    // vertical kinds leave it at 0.
    if (IsHorizontal()) _riderMoveSpeed = _isMoveUpOrRight ? rate : -rate;
    float t = 0.0f;
    float wait = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Move)) co_return;
        float deltaTime = engine::Time::DeltaTime();
        t += deltaTime * rate;
        engine::Vector3 placed = engine::Vector3::Lerp(origin, target, t);
        if (placed == target) placed = target;  // arrived: exactly at the end, which the once kinds test
        transform.SetPosition(placed);
        if (!(placed == target)) continue;
        // The frame of arrival already counts towards the pause. With _waitMoveTime 0.1 and frames
        // of 0.04 s, the platform turns round on the third frame, at 0.12.
        wait += deltaTime;
        if (wait < _waitMoveTime) {
            rate = 0.0f;
            continue;
        }
        bool wasHeadingToEnd = _isMoveUpOrRight;
        target = WithAxis(placed, wasHeadingToEnd ? _startPosition : _endPosition);
        t = 0.0f;
        // The new leg runs from one end to the other, so the full-leg rate fits without rescaling.
        rate = _ratioMoveSpeed;
        _isMoveUpOrRight = !_isMoveUpOrRight;
        origin = placed;
        if (IsHorizontal()) _riderMoveSpeed = _isMoveUpOrRight ? rate : -rate;
        wait = 0.0f;
        bool once = _platformMoveType == Type::Move_Horizontal_Once_AfterClash ||
                    _platformMoveType == Type::Move_Vertical_Once_AfterClash;
        // A once kind comes back from the far end by itself and stops only after the leg that
        // ended at _startPosition. The exact comparison relies on the snap to the target above.
        // The direction has already been flipped, so the next landing sends it outwards again.
        if (once && AxisOf(placed) == _startPosition) _stateMachine = StateMachine::Detect;
    }
}

// The timer and _isMoveUpOrRight, which here means landed below, tell three phases apart: shaking
// for _waitMoveTime, falling to _endPosition, and waiting there for SecondsBelow before the return
// to Detect.
engine::Routine StagePatternObjectPlatformMove::Drop() {
    if (TakeEntryWork()) SetObjectDrop();
    engine::Transform& transform = GetTransform();
    // Each start of the routine begins at the base with the collider on, wherever an earlier run
    // left the platform.
    SetColliderOn(true);
    transform.SetPosition(_basePosition);
    _isMoveUpOrRight = false;
    float wait = 0.0f;
    float delay = _waitMoveTime;
    float velocityY = 0.0f;
    bool firstFall = true;
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Drop)) co_return;
        float deltaTime = engine::Time::DeltaTime();
        wait += deltaTime;
        if (wait < delay) {
            if (_isMoveUpOrRight) continue;  // landed, waiting below
            // Frames alternate between an offset and the exact base, so the shake cannot drift
            // away.
            if (transform.Position() == _basePosition) {
                engine::Vector3 jitter = engine::RandomVector::InsideUnitSphere() * DropShake;
                transform.SetPosition(_basePosition + engine::Vector3{jitter.x, jitter.y, 0.0f});
            } else {
                transform.SetPosition(_basePosition);
            }
        } else if (!_isMoveUpOrRight) {
            // Done once per fall: the collider goes off, and a leftover shake offset is cleared
            // before the fall adds up from the base.
            if (firstFall) {
                SetColliderOn(false);
                transform.SetPosition(_basePosition);
                firstFall = false;
            }
            // Speed changes before position: with frames of 0.1 s the first steps are 0.09 and
            // 0.18 down.
            velocityY -= DropGravity * deltaTime;
            engine::Vector3 placed = transform.Position() + engine::Vector3{0.0f, velocityY * deltaTime, 0.0f};
            // The clamp keeps a long frame from overshooting the end. Restarting the timer makes
            // the stay below count from the landing.
            if (placed.y <= _endPosition) {
                placed.y = _endPosition;
                _isMoveUpOrRight = true;
                wait = 0.0f;
                delay = SecondsBelow;
                firstFall = true;
            }
            transform.SetPosition(placed);
        } else {
            // Position comes before collider, so the collider is not switched on at the lower end.
            // Clearing the velocity lets a later fall begin from rest.
            transform.SetPosition(_basePosition);
            SetColliderOn(true);
            _isMoveUpOrRight = false;
            wait = 0.0f;
            delay = _waitMoveTime;
            firstFall = true;
            velocityY = 0.0f;
            _stateMachine = StateMachine::Detect;
        }
    }
}

engine::Routine StagePatternObjectPlatformMove::Gone() {
    if (TakeEntryWork()) DestroyPatternObject(0);
    co_await engine::NextFrame();
}
