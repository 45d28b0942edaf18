/*
 * Keeps the marker bobbing in its Idle routine while a separate ClashInformation routine rests the
 * collider after a contact. ClashPatternObject leaves _stateMachine alone, so a contact does not
 * interrupt the bobbing.
 */
#include "objects/StagePatternObjectInformationObject.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace {
constexpr float BobHeight = 0.075f;
}

void StagePatternObjectInformationObject::ResetPatternObject(float settingValue) {
    PatternObject::ResetPatternObject(settingValue);
    _informationIndexNumber = _informationNumber;
    SetObjectInit();
    EnterFromReset(StateMachine::Idle);
}

void StagePatternObjectInformationObject::SetObjectOnVisible() {
    // The bob range is taken once, from the placed height: y 2 gives 2 to 2.075. Reading it again
    // on a later showing would start from a bobbed position and let the marker creep upwards.
    if (!_isFirst) return;
    _startPosition = GetTransform().Position().y;
    _endPosition = _startPosition + BobHeight;
    _isFirst = false;
}

void StagePatternObjectInformationObject::ClashPatternObject(int clashType) {
    PatternObject::ClashPatternObject(clashType);
    // An earlier rest is stopped so that it cannot switch the collider back on before the new 0.4
    // s are over.
    StopRoutine("ClashInformation");
    StartRoutine("ClashInformation", ClashInformation());
}

void StagePatternObjectInformationObject::SetColliderOn(bool on) {
    if (engine::BoxCollider* collider = ThisCollider()) collider->SetEnabled(on);
}

StagePatternObjectInformationObject::StateRoutine StagePatternObjectInformationObject::RoutineOf(StateMachine state) {
    (void)state;  // the marker never leaves Idle
    return {"Idle", Idle()};
}

engine::Routine StagePatternObjectInformationObject::Idle() {
    SetColliderOn(true);
    if (TakeEntryWork()) SetObjectIdle();
    _bob.BeginAtRandomHeight(_startPosition, _endPosition, GetTransform().Position(), _moveSpeed, _isMoveUp);
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Idle)) co_return;
        GetTransform().SetPosition(_bob.Step(engine::Time::DeltaTime(), _moveSpeed, _isMoveUp));
    }
}

engine::Routine StagePatternObjectInformationObject::ClashInformation() {
    SetColliderOn(false);
    co_await engine::WaitSeconds(ColliderRestSeconds);
    SetColliderOn(true);
}
