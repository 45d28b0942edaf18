#pragma once

// A gate (tag "GATE_OBJECT") that blocks the way until the character reaches it holding the key
// of its colour: then it sinks into the ground in 2 s, trembling, with smoke and a quake sound,
// and stays open. The game rules ask it through CheckKeyIndexNumber when the character bumps
// into it (code 211).

#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Vector3.h"
#include "objects/StagePatternObjectStates.h"
#include "stage/ShamanContactTargets.h"

enum class GateStateMachine { Idle = 0, Clash = 1, Open = 2, Gone = 3 };

class StagePatternObjectGateTrap : public StagePatternObjectStates<GateStateMachine>,
                                   public ShamanContactTargets::Gate {
public:
    using StateMachine = GateStateMachine;
    enum class GateTrapType { None = 0, Gate1 = 1, Gate2 = 2 };

    static constexpr float MessageSilenceSeconds = 5.0f;

    // Scene data: the key that opens it (1001 yellow, 1002 blue, 1003 red, 1004 green).
    int _keyIndexNumber = 0;
    GateTrapType _gateTrapType = GateTrapType::None;

    int KeyIndexNumber() const override { return _indexNumber; }
    int CheckKeyIndexNumber() override;

    void OnPatternObjectVisible() override;
    void ResetPatternObject(float settingValue) override;
    void ClashPatternObject(int clashType) override;

    virtual void SetObjectInit() {}
    virtual void SetObjectIdle() {}
    virtual void SetObjectClash();
    virtual void SetObjectOpen() {}

protected:
    StateRoutine RoutineOf(StateMachine state) override;
    engine::Routine Idle();
    engine::Routine Clash();
    engine::Routine Open();
    engine::Routine Gone();
    engine::Routine MessageTimer();

private:
    void SetColliderOn(bool on);

    int _indexNumber = 0;
    bool _isDisplayMessage = true;
};

template <>
struct engine::EnumMembers<StagePatternObjectGateTrap::GateTrapType>
    : engine::ContiguousEnumMembers<StagePatternObjectGateTrap::GateTrapType,
                                    StagePatternObjectGateTrap::GateTrapType::None,
                                    StagePatternObjectGateTrap::GateTrapType::Gate2> {};
