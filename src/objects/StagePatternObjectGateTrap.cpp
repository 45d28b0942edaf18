/*
 * Moves the gate through Idle, Clash, Open and Gone, each state having its own routine that
 * RoutineOf supplies. CheckKeyIndexNumber starts it: with the key held, ClashPatternObject writes
 * Clash, Idle notices after its next frame, and Clash lowers the gate until it writes Open. Open
 * then switches the collider off. Without the key, MessageTimer limits how often the missing key
 * is reported.
 */
#include "objects/StagePatternObjectGateTrap.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/RandomVector.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "objects/EffectSpawner.h"

namespace {
// Fraction of the drop covered per second, so 1 / 0.5 = 2 seconds for the whole way.
constexpr float SinkRate = 0.5f;
constexpr float Tremble = 0.03f;
}  // namespace

int StagePatternObjectGateTrap::CheckKeyIndexNumber() {
    UserDataManager* userData = Managers::UserData();
    // ClashPatternObject leaves Idle at once, so further bumps while the gate sinks or stands open
    // end here and the key is not checked again.
    if (_stateMachine != StateMachine::Idle) return NothingToDo;
    if (userData->CheckGamePlayKeyCollections(KeyIndexNumber())) {
        ClashPatternObject(0);
        return Opening;
    }
    if (!_isDisplayMessage) return NothingToDo;
    StartRoutine("MessageTimer", MessageTimer());
    return KeyIsMissing;
}

engine::Routine StagePatternObjectGateTrap::MessageTimer() {
    // While this is false, bumps without the key return NothingToDo; the key check comes earlier,
    // so a key found meanwhile still opens the gate.
    _isDisplayMessage = false;
    co_await engine::WaitSeconds(MessageSilenceSeconds);
    _isDisplayMessage = true;
}

void StagePatternObjectGateTrap::OnPatternObjectVisible() {
    // A timer cut short would leave this false and the gate silent, so each showing sets it again.
    _isDisplayMessage = true;
    StagePatternObjectStates<GateStateMachine>::OnPatternObjectVisible();
}

void StagePatternObjectGateTrap::ResetPatternObject(float settingValue) {
    PatternObject::ResetPatternObject(settingValue);
    _indexNumber = _keyIndexNumber;
    SetObjectInit();
    EnterFromReset(StateMachine::Idle);
}

void StagePatternObjectGateTrap::ClashPatternObject(int clashType) {
    PatternObject::ClashPatternObject(clashType);
    _stateMachine = StateMachine::Clash;
}

void StagePatternObjectGateTrap::SetObjectClash() {
    EffectSpawner::Emitter(EffectSpawner::Smoke, GetTransform().Position(), SpriteSize());
    Managers::Audio()->PlayFXSound(AudioManager::FX_SOUND::FX_Quake1, false);
}

StagePatternObjectGateTrap::StateRoutine StagePatternObjectGateTrap::RoutineOf(StateMachine state) {
    switch (state) {
        case StateMachine::Idle:
            return {"Idle", Idle()};
        case StateMachine::Clash:
            return {"Clash", Clash()};
        case StateMachine::Open:
            return {"Open", Open()};
        case StateMachine::Gone:
        default:
            return {"Gone", Gone()};
    }
}

void StagePatternObjectGateTrap::SetColliderOn(bool on) {
    if (engine::BoxCollider* collider = ThisCollider()) collider->SetEnabled(on);
}

engine::Routine StagePatternObjectGateTrap::Idle() {
    SetColliderOn(true);
    if (TakeEntryWork()) SetObjectIdle();
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Idle)) co_return;
    }
}

engine::Routine StagePatternObjectGateTrap::Clash() {
    SetColliderOn(true);  // it keeps blocking while it sinks
    if (TakeEntryWork()) SetObjectClash();
    engine::Vector3 start = GetTransform().Position();
    // The drop is twice the sprite's height: a gate 1.5 high at y 3 ends at y 0.
    engine::Vector3 end = start - engine::Vector3{0.0f, 2.0f * SpriteSize().y, 0.0f};
    float t = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Clash)) co_return;
        t += engine::Time::DeltaTime() * SinkRate;
        engine::Vector3 placed = engine::Vector3::Lerp(start, end, t);
        // Added to the interpolated x, which is start.x throughout, so the shaking stays within
        // 0.03 either way and does not build up.
        placed.x += Tremble * engine::RandomVector::InsideUnitSphere().x;
        // Arrival is the fraction reaching 1: comparing the interpolated height could miss by a
        // rounding step and leave the gate blocking for ever.
        if (t >= 1.0f) {
            // Using start.x takes out the last frame's tremble.
            GetTransform().SetPosition({start.x, end.y, start.z});
            _stateMachine = StateMachine::Open;
        } else {
            GetTransform().SetPosition(placed);
        }
    }
}

engine::Routine StagePatternObjectGateTrap::Open() {
    SetColliderOn(false);
    if (TakeEntryWork()) SetObjectOpen();
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Open)) co_return;
    }
}

engine::Routine StagePatternObjectGateTrap::Gone() {
    if (TakeEntryWork()) DestroyPatternObject(0);
    co_await engine::NextFrame();
}
