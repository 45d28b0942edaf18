/*
 * Runs the mine as one routine per state, with _explosionTrapObjectState as the link between
 * callers and routines. CrashPatternObject just writes the state; Idle sees the change after its
 * next frame and has StartStateRoutine switch to Crash, which raises the event and passes on to
 * Gone, where the object is destroyed.
 */
#include "objects/StagePatternObjectExplosionTrap.h"

#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "objects/IdleClip.h"

void StagePatternObjectExplosionTrap::ResetPatternObject(float settingValue) {
    PatternObject::ResetPatternObject(settingValue);
    _explosionTrapObjectState = ExplosionTrapObjectState::Idle;
    StartStateRoutine();
}

void StagePatternObjectExplosionTrap::OnPatternObjectVisible() {
    PatternObject::OnPatternObjectVisible();
    StartStateRoutine();
}

void StagePatternObjectExplosionTrap::CrashPatternObject(int crashType) {
    PatternObject::CrashPatternObject(crashType);
    _explosionTrapObjectState = ExplosionTrapObjectState::Crash;
}

void StagePatternObjectExplosionTrap::StartStateRoutine() {
    // All three names are stopped first, so a reset or a showing that comes while a routine runs
    // cannot leave two state routines side by side.
    StopRoutine("Idle");
    StopRoutine("Crash");
    StopRoutine("Gone");
    switch (_explosionTrapObjectState) {
        case ExplosionTrapObjectState::Idle:
            StartRoutine("Idle", Idle());
            break;
        case ExplosionTrapObjectState::Crash:
            StartRoutine("Crash", Crash());
            break;
        case ExplosionTrapObjectState::Gone:
            StartRoutine("Gone", Gone());
            break;
    }
}

void StagePatternObjectExplosionTrap::SetColliderOn(bool on) {
    if (engine::BoxCollider* collider = ThisCollider()) collider->SetEnabled(on);
}

engine::Routine StagePatternObjectExplosionTrap::Idle() {
    if (_explosionTrapObjectType == ExplosionTrapObjectType::LandMine) {
        PlayClipUnlessPlaying(ThisSpriteAnimator(), "LandMine_idle");
    }
    SetColliderOn(true);
    while (true) {
        co_await engine::NextFrame();
        if (_explosionTrapObjectState != ExplosionTrapObjectState::Idle) {
            StartStateRoutine();
            co_return;
        }
    }
}

engine::Routine StagePatternObjectExplosionTrap::Crash() {
    SetColliderOn(false);
    PatternObjectStateEvent.Raise(this, CrashedState);
    // Set before the wait: if a showing restarts the routine during this frame, it enters Gone and
    // the crash event is not raised twice.
    _explosionTrapObjectState = ExplosionTrapObjectState::Gone;
    co_await engine::NextFrame();
    StartStateRoutine();
}

engine::Routine StagePatternObjectExplosionTrap::Gone() {
    DestroyPatternObject(0);
    co_await engine::NextFrame();
}
