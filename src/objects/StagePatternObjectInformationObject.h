#pragma once

// A hint marker (tag "INFORMATION_OBJECT") that bobs in place; the character touching it makes the
// game show hint `InformationIndexNumber` (code 221), at most once every 0.4 s while it stays.

#include "core/Held.h"
#include "objects/PickUpMotions.h"
#include "objects/StagePatternObjectStates.h"
#include "stage/ShamanContactTargets.h"

enum class InformationStateMachine { Idle = 0, Clash = 1 };

class StagePatternObjectInformationObject : public StagePatternObjectStates<InformationStateMachine>,
                                            public ShamanContactTargets::Hint {
public:
    using StateMachine = InformationStateMachine;

    static constexpr float ColliderRestSeconds = 0.4f;

    // Scene data.
    int _informationNumber = 0;

    int InformationIndexNumber() const override { return _informationIndexNumber; }

    void ResetPatternObject(float settingValue) override;
    void ClashPatternObject(int clashType) override;
    void SetObjectOnVisible() override;

    virtual void SetObjectInit() {}
    virtual void SetObjectIdle() {}
    virtual void SetObjectClash() {}

protected:
    StateRoutine RoutineOf(StateMachine state) override;
    engine::Routine Idle();
    engine::Routine ClashInformation();

    bool _isFirst = true;
    float _startPosition = 0.0f;
    float _endPosition = 0.0f;
    float _moveSpeed = 2.0f;
    bool _isMoveUp = true;

private:
    void SetColliderOn(bool on);

    HeldInt _informationIndexNumber;
    BobMotion _bob;
};
