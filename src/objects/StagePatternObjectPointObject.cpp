/*
 * Runs a point marker through two states: Idle waits with the collider on, and the first contact
 * leads to Clash, which turns it off. In this code only a reset leads back to Idle. Clips and the
 * sound belong to the save point; other kinds just change state and collider.
 */
#include "objects/StagePatternObjectPointObject.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "objects/IdleClip.h"

void StagePatternObjectPointObject::ResetPatternObject(float settingValue) {
    PatternObject::ResetPatternObject(settingValue);
    SetObjectInit();
    EnterFromReset(StateMachine::Idle);
}

void StagePatternObjectPointObject::ClashPatternObject(int clashType) {
    PatternObject::ClashPatternObject(clashType);
    // Contacts count only in Idle, so a second touch does not repeat the sound.
    if (_stateMachine != StateMachine::Idle) return;
    _stateMachine = StateMachine::Clash;
    if (_pointObjectType != PointObjectType::SavePoint) return;
    Managers::Audio()->PlayFXSound(AudioManager::FX_SOUND::FX_Save1, false);
}

StagePatternObjectPointObject::StateRoutine StagePatternObjectPointObject::RoutineOf(StateMachine state) {
    if (state == StateMachine::Clash) return {"Clash", Clash()};
    return {"Idle", Idle()};
}

void StagePatternObjectPointObject::Enter(const char* clip, bool colliderOn) {
    if (_pointObjectType == PointObjectType::SavePoint) PlayClipUnlessPlaying(ThisSpriteAnimator(), clip);
    if (engine::BoxCollider* collider = ThisCollider()) collider->SetEnabled(colliderOn);
}

engine::Routine StagePatternObjectPointObject::Idle() {
    // Kept outside the entry-work test, so a routine restarted without entry work still sets the
    // clip and collider.
    Enter("SavePoint_idle", true);
    if (TakeEntryWork()) SetObjectIdle();
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Idle)) co_return;
    }
}

engine::Routine StagePatternObjectPointObject::Clash() {
    Enter("SavePoint_move", false);
    if (TakeEntryWork()) SetObjectClash();
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Clash)) co_return;
    }
}
