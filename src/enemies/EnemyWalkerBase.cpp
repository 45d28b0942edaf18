/*
 * Moves a walking enemy through knock-backs, falls and death, leaving animations and collision
 * checks to virtual hooks. Events record a shared state, entering it prepares the timer and slide
 * ends, and the step functions then advance them frame by frame. Crash and death share _timer, so
 * each entry must reset it. The facing, the mirroring and the signed speed change together through
 * SetFacing.
 */
#include "enemies/EnemyWalkerBase.h"

#include <algorithm>

#include "enemies/EnemyRules.h"
#include "engine/kernel/GameObject.h"

namespace {
constexpr float kSlideRate = 6.0f;
constexpr float kLedgeNudge = 0.01f;
constexpr float kLostBelowBase = 10.0f;
}  // namespace

void EnemyWalkerBase::SetFacing(EnemyDirectionType direction) {
    _enemyDirection = direction;
    EnemyRules::ApplyFacing(static_cast<int>(direction), _objectMoveSpeed, ThisSprite(), _mirrored, _enemyMoveSpeed);
}

void EnemyWalkerBase::Reverse() {
    SetFacing(EnemyRules::Reversed(_enemyDirection));
}

void EnemyWalkerBase::LedgeTurn() {
    Reverse();
    // Uses the direction after the turn, so the nudge of 0.01 leads away from the edge.
    GetTransform().Translate({_enemyDirection == EnemyDirectionType::Right ? kLedgeNudge : -kLedgeNudge, 0.0f, 0.0f});
}

void EnemyWalkerBase::OnPatternObjectVisible() {
    PatternObject::OnPatternObjectVisible();
    SetObjectOnVisible();
    // Tells the coming state entry that it resumes rather than begins, which keeps the one-time
    // start hooks and a new slide from happening again.
    _isAlreadyWorking = true;
    if (!InState(SharedState::Crash1) && !InState(SharedState::Crash2) && !InState(SharedState::Dead) &&
        !InState(SharedState::Gone)) {
        RecordShared(SharedState::Down);
    }
    StartState();
}

void EnemyWalkerBase::KnockBack(int type) {
    const bool right = _enemyDirection == EnemyDirectionType::Right;
    const bool left = _enemyDirection == EnemyDirectionType::Left;
    if (!right && !left) return;
    // Type 21 gives Crash1 to an enemy facing right and Crash2 to one facing left; type 11 is the
    // reverse.
    if (type == CrashTypeTowardPlusX) {
        RecordShared(right ? SharedState::Crash1 : SharedState::Crash2);
    } else if (type == CrashTypeTowardMinusX) {
        RecordShared(right ? SharedState::Crash2 : SharedState::Crash1);
    }
}

bool EnemyWalkerBase::WalkingGroundProbe() {
    // Has to come first: a front check may turn the enemy, and the ground rays below depend on the
    // resulting _mirrored.
    CheckFrontClashObject();
    return EnemyRules::ProbeGround(*this, _mirrored);
}

bool EnemyWalkerBase::WalkingFrontWallProbe() {
    const int walls = EnemyRules::CountWalls(*this, _mirrored, true);
    // The count is taken before any turn. One wall turns the enemy round, two leave it facing as
    // before, and both cases return true.
    for (int i = 0; i < walls; ++i) Reverse();
    return walls > 0;
}

bool EnemyWalkerBase::WalkingBackWallProbe() {
    return EnemyRules::CountWalls(*this, _mirrored, false) > 0;
}

void EnemyWalkerBase::EnterSharedState(int state, bool fresh) {
    switch (SharedStateOf(state)) {
        case SharedState::Crash1:
        case SharedState::Crash2:
            EnterCrash(SharedStateOf(state) == SharedState::Crash1, fresh);
            break;
        case SharedState::Dead:
            EnterDead(fresh);
            break;
        default:
            EnemyFamilyBase::EnterSharedState(state, fresh);
    }
}

bool EnemyWalkerBase::StepSharedState(int state, float deltaTime) {
    if (SharedStateOf(state) != SharedState::Dead) return EnemyFamilyBase::StepSharedState(state, deltaTime);
    _timer += deltaTime;
    if (_timer >= EnemyRules::DeadSeconds) RecordShared(SharedState::Gone);
    return true;
}

void EnemyWalkerBase::EnterCrash(bool crash1, bool fresh) {
    if (crash1) {
        SetObjectCrash1Animation();
    } else {
        SetObjectCrash2Animation();
    }
    SetColliderOn(false);
    // A resumed knock-back keeps a slide of 0, so start and end coincide and the enemy is not
    // pushed a second time.
    float slide = 0.0f;
    if (fresh) {
        if (crash1) {
            SetObjectCrash1();
        } else {
            SetObjectCrash2();
        }
        // Crash1 pushes the way the enemy faces, Crash2 against it.
        const float forward = CrashForward();
        slide = crash1 ? forward : -forward;
    }
    _moveStart = GetTransform().Position();
    _moveEnd = _moveStart + engine::Vector3{slide, 0.0f, 0.0f};
    _timer = 0.0f;
}

void EnemyWalkerBase::EnterDead(bool fresh) {
    SetColliderOn(false);
    if (fresh) {
        SetObjectDeadAnimation();
        SetObjectDead();
    }
    _timer = 0.0f;
}

EnemyWalkerBase::SlideEnd EnemyWalkerBase::StepSlide(float deltaTime) {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 previous = transform.Position();
    _timer += kSlideRate * deltaTime;
    // At a rate of 6 the full slide takes about a sixth of a second whatever its length; the cap
    // at 1 keeps a long frame from overshooting the end.
    transform.SetPosition(engine::Vector3::Lerp(_moveStart, _moveEnd, std::min(_timer, 1.0f)));
    if (!CheckGround()) {
        transform.SetPosition(previous);
        return SlideEnd::NoGround;
    }
    if (CheckFrontClashObject() || CheckBackClashObject()) {
        transform.SetPosition(previous);
        return SlideEnd::Wall;
    }
    return transform.Position() == _moveEnd ? SlideEnd::Reached : SlideEnd::Sliding;
}

bool EnemyWalkerBase::StepFall(float deltaTime) {
    const float h = EnemyRules::FallStep(deltaTime);
    // Checked before moving, so an enemy already on the ground does not sink by another step.
    if (CheckGround()) return true;
    engine::Transform& transform = GetTransform();
    transform.Translate({0.0f, EnemyRules::FallBy(_jumpMoveDirection.y, _jumpGravity, h), 0.0f});
    // With a base height of 2 the enemy is put back once it is below -8, and its speed is cleared
    // so the new fall starts from rest.
    if (transform.Position().y < _baseTransformPosition.y - kLostBelowBase) {
        transform.SetPosition(_baseTransformPosition);
        SetObjectDown();
        _jumpMoveDirection.y = 0.0f;
    }
    return false;
}
