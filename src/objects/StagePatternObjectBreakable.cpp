/*
 * Runs the states of an object that can be broken. Damage and crash calls only write the state;
 * the running routine notices when it next resumes and starts the new state's routine. Crash moves
 * on by itself after one frame, while Idle and Broken wait for someone else to change the state.
 */
#include "objects/StagePatternObjectBreakable.h"

#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"

void StagePatternObjectBreakable::ResetPatternObject(float settingValue) {
    PatternObject::ResetPatternObject(settingValue);
    _isBroken = false;
    SetObjectInit();
    _dropItemDirection = _dropDirection;
    // Read before EnterFromReset, which already runs Idle's entry work, so SetObjectIdle finds
    // these values in place.
    ReadObjectBalance(settingValue);
    EnterFromReset(StateMachine::Idle);
}

void StagePatternObjectBreakable::CrashPatternObject(int crashType) {
    PatternObject::CrashPatternObject(crashType);
    _stateMachine = StateMachine::Crash;
}

void StagePatternObjectBreakable::DamageToObject(float damage) {
    // A float holds -9999999 exactly, so the equality test is reliable.
    if (_isBroken || _objectHealth == ImmuneHealth) return;
    _objectHealth -= damage;
    // With health 30 and hits of 20, the first leaves 10 and returns here; the second gives -10,
    // which becomes 0 and starts the crash.
    if (_objectHealth > 0.0f) return;
    _objectHealth = 0.0f;
    _stateMachine = StateMachine::Crash;
}

StagePatternObjectBreakable::StateRoutine StagePatternObjectBreakable::RoutineOf(StateMachine state) {
    switch (state) {
        case StateMachine::Idle:
            return {"Idle", Idle()};
        case StateMachine::Crash:
            return {"Crash", Crash()};
        case StateMachine::Broken:
            return {"Broken", Broken()};
        case StateMachine::Gone:
        default:
            return {"Gone", Gone()};
    }
}

void StagePatternObjectBreakable::SetColliderOn(bool on) {
    if (engine::BoxCollider* collider = ThisCollider()) collider->SetEnabled(on);
}

engine::Routine StagePatternObjectBreakable::Idle() {
    if (TakeEntryWork()) {
        SetColliderOn(true);
        SetObjectIdle();
    }
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Idle)) co_return;
    }
}

engine::Routine StagePatternObjectBreakable::Crash() {
    if (TakeEntryWork()) {
        SetColliderOn(false);
        SetObjectCrash();
    }
    // Written before the wait, so the start below picks Broken one frame later. No
    // StateChangedFrom check is needed, as the state has already moved on.
    _stateMachine = StateMachine::Broken;
    co_await engine::NextFrame();
    StartStateRoutine();
}

engine::Routine StagePatternObjectBreakable::Broken() {
    if (TakeEntryWork()) {
        SetColliderOn(true);
        // From here on DamageToObject returns at once.
        _isBroken = true;
        SetObjectBroken();
    }
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Broken)) co_return;
    }
}

engine::Routine StagePatternObjectBreakable::Gone() {
    if (TakeEntryWork()) DestroyPatternObject(0);
    co_await engine::NextFrame();
}
