/*
 * Runs a cell's cycle of waiting, moving and hiding. PlaceAndWait shows it in Idle,
 * StartMoveAcation only sets the state, and the Move routine then plays the clip and carries the
 * cell until `_fsmState` leaves Move. Subclasses shape that one routine through its hooks:
 * BeginMove, TravelEnd, SpinDegrees, Arrived and AnimationCompleted.
 */
#include "objects/EffectCellSpriteObject.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"

engine::Sprite* EffectCellSpriteObject::ThisSprite() {
    if (!_thisSprite) _thisSprite = GetGameObject().GetComponent<engine::Sprite>();
    return _thisSprite.Get();
}

engine::SpriteAnimator* EffectCellSpriteObject::ThisSpriteAnimator() {
    if (!_thisSpriteAnimator) _thisSpriteAnimator = GetGameObject().GetComponent<engine::SpriteAnimator>();
    return _thisSpriteAnimator.Get();
}

void EffectCellSpriteObject::SetActiveSpriteObject(bool isActiveSpriteObject) {
    GetGameObject().SetActive(isActiveSpriteObject);
}

bool EffectCellSpriteObject::IsActiveSpriteObject() const {
    return GetGameObject().ActiveSelf();
}

void EffectCellSpriteObject::StartMoveAcation() {
    _fsmState = FSMState::Move;
}

// The position is set before activation, so a reused cell does not show up where its last travel
// ended.
void EffectCellSpriteObject::PlaceAndWait(engine::Vector3 position) {
    GetTransform().SetPosition(position);
    SetActiveSpriteObject(true);
    RestartIdle();
}

engine::Vector3 EffectCellSpriteObject::TravelEnd(engine::Vector3 start, float dx, float dy) const {
    return start + engine::Vector3{dx, dy, 0.0f};
}

engine::Routine EffectCellSpriteObject::Move() {
    _clipName.assign(ClipPrefix).append(_animationName);  // kept: a move allocates nothing
    const std::string& clip = _clipName;
    if (engine::SpriteAnimator* animator = ThisSpriteAnimator(); animator != nullptr && !animator->IsPlaying(clip)) {
        animator->Play(clip);
        if (EndsWithItsClip()) {
            animator->AnimationCompleted = [this](engine::SpriteAnimator&, const engine::SpriteClip&) {
                AnimationCompleted();
            };
        }
        animator->AnimationEventTriggered = nullptr;
    }
    bool travelling = Travels();
    engine::Vector3 start;
    engine::Vector3 end;
    if (travelling) {
        float dx = engine::Random::Range(_minGapMovePostion.x, _maxGapMovePostion.x);
        float dy = engine::Random::Range(_minGapMovePostion.y, _maxGapMovePostion.y);
        start = GetTransform().Position();
        end = TravelEnd(start, dx, dy);
        BeginMove();
    }
    float t = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(FSMState::Move)) co_return;
        if (!travelling) continue;
        // `t` is the fraction of the way, so `_moveSpeed` sets the duration whatever the distance:
        // 2 takes half a second.
        t += engine::Time::DeltaTime() * _moveSpeed;
        engine::Transform& transform = GetTransform();
        // The spin is counted per frame and scaled by the time scale, so a scale of 0 stops it.
        transform.SetLocalRotationZ(transform.LocalRotationZ() + SpinDegrees() * engine::Time::TimeScale());
        engine::Vector3 placed = engine::Vector3::Lerp(start, end, t);
        transform.SetPosition(placed);
        // Needs Lerp to give exactly `end` once t reaches 1. Afterwards the loop only waits for a
        // state change, so a cell whose Arrived does nothing rests here.
        if (placed == end) {
            travelling = false;
            Arrived();
        }
    }
}

// Hiding the cell is also what makes it free for an emitter to use again.
engine::Routine EffectCellSpriteObject::Gone() {
    SetActiveSpriteObject(false);
    co_return;
}
