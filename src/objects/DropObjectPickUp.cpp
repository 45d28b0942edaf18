/*
 * Moves a pick-up through Drop, Idle, Clash and Gone, with one coroutine for each state.
 * _stateMachine is the shared control: callbacks and the routines themselves write it, and a
 * looping routine ends once it sees after a frame that the state is no longer its own. RoutineOf
 * supplies the coroutine for a state. Subclasses fill in values and effects through hooks, while
 * _style selects spinning, hopping and the launch speed.
 */
#include "objects/DropObjectPickUp.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "objects/EffectSpawner.h"

namespace {
constexpr float CollectionHopSpeed = 2.5f;
constexpr const char* SpinClip = "Coin_Spin";
}  // namespace

// Position and direction are stored before Drop is entered, because its arc begins from both.
void DropObjectPickUp::ResetDropObject(engine::Vector3 createPosition, int createDirection) {
    ReadObjectValues();
    SetObjectInit();
    GetTransform().SetPosition(createPosition);
    _createDirection = createDirection;
    EnterFromReset(StateMachine::Drop);
}

void DropObjectPickUp::OnDropObjectVisible() {
    SetObjectOnVisible();
    ResumeState();
}

// Leaving view leads to Gone without passing through Clash, so no collection effect is asked for.
void DropObjectPickUp::OnDropObjectInvisible() {
    _stateMachine = StateMachine::Gone;
}

void DropObjectPickUp::ClashDropObject(int clashType) {
    KZDropObject::ClashDropObject(clashType);
    _stateMachine = StateMachine::Clash;
}

DropObjectPickUp::StateRoutine DropObjectPickUp::RoutineOf(StateMachine state) {
    switch (state) {
        case StateMachine::Drop:
            return {"Drop", Drop()};
        case StateMachine::Idle:
            return {"Idle", Idle()};
        case StateMachine::Clash:
            return {"Clash", Clash()};
        case StateMachine::Gone:
        default:
            return {"Gone", Gone()};
    }
}

void DropObjectPickUp::SetColliderOn(bool on) {
    if (engine::BoxCollider* collider = _thisCollider.Get()) collider->SetEnabled(on);
}

void DropObjectPickUp::PlaySpin() {
    engine::SpriteAnimator* animator = _thisSpriteAnimator.Get();
    // The IsPlaying test lets the clip run on from Drop into Idle instead of restarting.
    if (_style.spins && animator != nullptr && !animator->IsPlaying(SpinClip)) animator->Play(SpinClip);
}

engine::Routine DropObjectPickUp::Drop() {
    SetColliderOn(true);
    if (engine::Sprite* sprite = _thisSprite.Get()) sprite->SetAlpha(1.0f);
    _isAlreadyWorking = false;
    PlaySpin();
    _arc.Begin(GetTransform().Position(), _createDirection, _style.straightUpSpeed);
    while (true) {
        co_await engine::NextFrame();
        // Checked before the step, so a Clash or Gone set during the wait is not overwritten with
        // Idle below.
        if (StateChangedFrom(StateMachine::Drop)) co_return;
        if (_arc.done) continue;
        engine::Transform& transform = GetTransform();
        transform.SetPosition(_arc.Step(transform.Position(), engine::Time::DeltaTime()));
        if (_arc.done) _stateMachine = StateMachine::Idle;
    }
}

engine::Routine DropObjectPickUp::Idle() {
    SetColliderOn(true);
    if (TakeEntryWork()) SetObjectIdle();
    PlaySpin();
    // Hovering starts from the place where the arc ended. Spinning kinds such as the coin stay
    // still instead.
    if (!_style.spins) _hover.BeginFromRest(GetTransform().Position(), _moveSpeed);
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Idle)) co_return;
        if (!_style.spins) GetTransform().SetPosition(_hover.Step(engine::Time::DeltaTime(), _moveSpeed, _isMoveUp));
    }
}

engine::Routine DropObjectPickUp::Clash() {
    // Switched off first, so an item already collected makes no further contact while it hops.
    SetColliderOn(false);
    if (TakeEntryWork()) SetObjectClash();
    if (_style.hops) {
        _hop.Begin(GetTransform().Position(), CollectionHopSpeed, _thisSprite.Get());
    } else {
        // A kind without a hop, such as the key, is finished at once. The loop still waits one
        // frame before its state check ends the routine.
        _stateMachine = StateMachine::Gone;
    }
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Clash)) co_return;
        if (!_style.hops) continue;
        engine::Transform& transform = GetTransform();
        transform.SetPosition(_hop.Step(transform.Position(), engine::Time::DeltaTime(), _thisSprite.Get()));
        if (_hop.done) _stateMachine = StateMachine::Gone;
    }
}

engine::Routine DropObjectPickUp::Gone() {
    SetColliderOn(false);
    if (TakeEntryWork()) {
        // Raised before the destroy call, so subscribers are told while the object has not yet
        // been given up.
        DropObjectEvent.Raise(this, GoneState);
        DestroyGameObject(0);
    }
    co_await engine::NextFrame();
}

void DropObjectPickUp::ShowScoreNumber() {
    EffectSpawner::Number(EffectSpawner::ScoreNumber, GetTransform().Position(), ObjectScore());
}
