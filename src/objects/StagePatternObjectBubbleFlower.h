#pragma once

// The bubble flower (tag "BUBBLE_ITEM"): while idle its width pulses; the character that touches
// it (after CheckIdleState) takes a bubble, and the flower vanishes for 3 s, grows back in 2 s and
// can be used again.

#include "objects/StagePatternObjectStates.h"
#include "stage/ShamanContactTargets.h"

enum class BubbleFlowerStateMachine { Idle = 0, Clash = 1, Recharge = 2 };

class StagePatternObjectBubbleFlower : public StagePatternObjectStates<BubbleFlowerStateMachine>,
                                       public ShamanContactTargets::BubbleFlower {
public:
    using StateMachine = BubbleFlowerStateMachine;

    static constexpr float GoneSeconds = 3.0f;

    void ResetPatternObject(float settingValue) override;
    void ClashPatternObject(int clashType) override;

    virtual void SetObjectInit(float stageLevel) { (void)stageLevel; }
    virtual void SetObjectIdle() {}
    virtual void SetObjectClash() {}
    virtual void SetObjectRecharge() {}
    virtual bool CheckIdleState() const { return _stateMachine == StateMachine::Idle; }
    bool CheckIdleState() override {
        return static_cast<const StagePatternObjectBubbleFlower&>(*this).CheckIdleState();
    }

    void SetIdleState();
    void SetRechargeState();

protected:
    StateRoutine RoutineOf(StateMachine state) override;
    engine::Routine Idle();
    engine::Routine Clash();
    engine::Routine Recharge();

private:
    void SetColliderOn(bool on);
    void SetScale(engine::Vector3 scale);
};
