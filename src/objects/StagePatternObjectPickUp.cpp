/*
 * Carries a pick-up from Idle through Clash to Gone, with _style choosing how the states behave.
 * ClashPatternObject and the routines only write _stateMachine; Idle and Clash ask
 * StateChangedFrom after each frame and end when the state has moved on. ResetPatternObject
 * prepares the values first and enters the first state last, and SetObjectOnVisible must have set
 * the bob range before Idle uses it.
 */
#include "objects/StagePatternObjectPickUp.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "objects/EffectSpawner.h"

namespace {
constexpr float BobHeight = 0.075f;
constexpr const char* SpinClip = "Coin_Spin";
}  // namespace

void StagePatternObjectPickUp::ResetPatternObject(float settingValue) {
    PatternObject::ResetPatternObject(settingValue);
    // Values are read before SetObjectInit and FirstState, so an override of either can rely on
    // them.
    ReadObjectValues();
    SetObjectInit(settingValue);
    EnterFromReset(FirstState());
}

void StagePatternObjectPickUp::ClashPatternObject(int clashType) {
    PatternObject::ClashPatternObject(clashType);
    _stateMachine = StateMachine::Clash;
}

void StagePatternObjectPickUp::SetObjectOnVisible() {
    if (!_isFirst) return;
    // Runs before the position is read, so a height changed here becomes the base of the bob
    // range; y 1 gives 1 to 1.075.
    SetFirstShowing();
    _startPosition = GetTransform().Position().y;
    _endPosition = _startPosition + BobHeight;
    _isFirst = false;
}

StagePatternObjectPickUp::StateRoutine StagePatternObjectPickUp::RoutineOf(StateMachine state) {
    switch (state) {
        case StateMachine::Idle:
            return {"Idle", Idle()};
        case StateMachine::Clash:
            return {"Clash", Clash()};
        case StateMachine::Gone:
        default:
            return {"Gone", Gone()};
    }
}

void StagePatternObjectPickUp::SetColliderOn(bool on) {
    if (engine::BoxCollider* collider = ThisCollider()) collider->SetEnabled(on);
}

engine::Routine StagePatternObjectPickUp::Idle() {
    if (_style.colliderOnInIdle) SetColliderOn(true);
    if (_style.opaqueInIdle) {
        if (engine::Sprite* sprite = ThisSprite()) sprite->SetAlpha(1.0f);
    }
    if (TakeEntryWork()) SetObjectIdle();
    if (_style.spins) {
        engine::SpriteAnimator* animator = ThisSpriteAnimator();
        // The check keeps a clip that is already playing from starting over.
        if (animator != nullptr && !animator->IsPlaying(SpinClip)) animator->Play(SpinClip);
    } else {
        _bob.BeginAtRandomHeight(_startPosition, _endPosition, GetTransform().Position(), _moveSpeed, _isMoveUp);
    }
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Idle)) co_return;
        if (!_style.spins) GetTransform().SetPosition(_bob.Step(engine::Time::DeltaTime(), _moveSpeed, _isMoveUp));
    }
}

engine::Routine StagePatternObjectPickUp::Clash() {
    // With colliderOnInIdle false, the routines leave the collider as it is.
    if (_style.colliderOnInIdle) SetColliderOn(false);
    if (TakeEntryWork()) SetObjectClash();
    if (_style.hopSpeed <= 0.0f) {
        // Without a hop the state is Gone at once, and the loop below hands over after one frame.
        _stateMachine = StateMachine::Gone;
    } else {
        _hop.Begin(GetTransform().Position(), _style.hopSpeed, ThisSprite());
    }
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Clash)) co_return;
        if (_style.hopSpeed <= 0.0f) continue;
        engine::Transform& transform = GetTransform();
        // Each step starts from the current position, unlike the bob, so the hop carries on from
        // wherever the pick-up was taken.
        transform.SetPosition(_hop.Step(transform.Position(), engine::Time::DeltaTime(), ThisSprite()));
        // Gone is picked up on the following frame, after the last hop position has been set.
        if (_hop.done) _stateMachine = StateMachine::Gone;
    }
}

engine::Routine StagePatternObjectPickUp::Gone() {
    if (_style.colliderOnInIdle) SetColliderOn(false);
    if (TakeEntryWork()) DestroyPatternObject(0);
    co_await engine::NextFrame();
}

void StagePatternObjectPickUp::ShowScoreNumber() {
    EffectSpawner::Number(EffectSpawner::ScoreNumber, GetTransform().Position(), ObjectScore());
}

void StagePatternObjectPickUp::ShowGainBurst() {
    EffectSpawner::Burst(EffectSpawner::GainBurst, GetTransform().Position());
}

void StagePatternObjectPickUp::ShowTwinkle() {
    EffectSpawner::Emitter(EffectSpawner::Twinkle, GetTransform(), SpriteSize());
}
