/*
 * Pulses a flower while it can be used, hides it after a touch and grows it back. The calls that
 * change the state also set the starting scale at once; the running routine sees the change when
 * it next resumes and hands over. Left alone after a touch, the flower goes from Clash through
 * Recharge back to Idle. Each routine sets the collider on every start, so it is also right after
 * a showing.
 */
#include "objects/StagePatternObjectBubbleFlower.h"

#include <cmath>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace {
constexpr engine::Vector3 FullSize{1.0f, 1.0f, 1.0f};
constexpr engine::Vector3 Vanished{0.0f, 0.0f, 1.0f};
constexpr engine::Vector3 Narrow{0.8f, 1.0f, 1.0f};
// Size gained per second: growing from 0 to 1 takes 2 seconds.
constexpr float RegrowthRate = 0.5f;
}  // namespace

void StagePatternObjectBubbleFlower::ResetPatternObject(float settingValue) {
    PatternObject::ResetPatternObject(settingValue);
    SetObjectInit(settingValue);
    EnterFromReset(StateMachine::Idle);
}

void StagePatternObjectBubbleFlower::ClashPatternObject(int clashType) {
    PatternObject::ClashPatternObject(clashType);
    // A touch during Clash or Recharge stops here, so it cannot restart the wait or undo the
    // regrowth.
    if (_stateMachine != StateMachine::Idle) return;
    SetScale(Vanished);
    _stateMachine = StateMachine::Clash;
}

void StagePatternObjectBubbleFlower::SetIdleState() {
    if (_stateMachine == StateMachine::Idle) return;
    SetScale(FullSize);
    _stateMachine = StateMachine::Idle;
}

void StagePatternObjectBubbleFlower::SetRechargeState() {
    if (_stateMachine == StateMachine::Recharge) return;
    SetScale(Vanished);
    _stateMachine = StateMachine::Recharge;
}

void StagePatternObjectBubbleFlower::SetColliderOn(bool on) {
    if (engine::BoxCollider* collider = ThisCollider()) collider->SetEnabled(on);
}

void StagePatternObjectBubbleFlower::SetScale(engine::Vector3 scale) {
    GetTransform().SetLocalScale(scale);
}

StagePatternObjectBubbleFlower::StateRoutine StagePatternObjectBubbleFlower::RoutineOf(StateMachine state) {
    switch (state) {
        case StateMachine::Idle:
            return {"Idle", Idle()};
        case StateMachine::Clash:
            return {"Clash", Clash()};
        case StateMachine::Recharge:
        default:
            return {"Recharge", Recharge()};
    }
}

engine::Routine StagePatternObjectBubbleFlower::Idle() {
    SetColliderOn(true);
    if (TakeEntryWork()) SetObjectIdle();
    engine::Vector3 from = FullSize;
    engine::Vector3 to = Narrow;
    float t = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        // Checked before the scale is written; otherwise one more pulse step would bring back the
        // flower that a clash has just shrunk to nothing.
        if (StateChangedFrom(StateMachine::Idle)) co_return;
        t += engine::Time::DeltaTime();
        engine::Vector3 scale = engine::Vector3::Lerp(from, to, t);
        SetScale(scale);
        // The width takes one second from 1.0 to 0.8 and another back. Turning round relies on
        // Lerp giving exactly `to` at the end of a leg.
        if (scale == to) {
            t = 0.0f;
            std::swap(from, to);
        }
    }
}

engine::Routine StagePatternObjectBubbleFlower::Clash() {
    SetColliderOn(false);
    if (TakeEntryWork()) SetObjectClash();
    float t = 0.0f;
    bool recharging = false;
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Clash)) co_return;
        // Counts from the start of this routine, so a showing during the wait begins the full 3
        // seconds again.
        t += engine::Time::DeltaTime();
        if (t >= GoneSeconds && !recharging) {
            recharging = true;
            SetRechargeState();
        }
    }
}

engine::Routine StagePatternObjectBubbleFlower::Recharge() {
    SetColliderOn(false);
    if (TakeEntryWork()) SetObjectRecharge();
    engine::Vector3 from = GetTransform().LocalScale();
    // Half of full size per second from any start; a flower already at full size has arrived.
    float gap = std::fabs(from.x - 1.0f);
    // From width 0 the gap is 1 and the rate 0.5, so t reaches 1 after 2 seconds. Resumed at width
    // 0.4, the gap is 0.6 and the rate about 0.83, leaving 1.2 seconds.
    float rate = gap > 0.0f ? RegrowthRate / gap : 0.0f;
    // With no gap the rate is 0 and t would never move, so it starts at the end.
    float t = gap > 0.0f ? 0.0f : 1.0f;
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Recharge)) co_return;
        t += engine::Time::DeltaTime() * rate;
        engine::Vector3 scale = engine::Vector3::Lerp(from, FullSize, t);
        SetScale(scale);
        // Only writes the state; this routine ends on its next resume, when Idle starts and turns
        // the collider on.
        if (scale == FullSize) SetIdleState();
    }
}
