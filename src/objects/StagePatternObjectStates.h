#pragma once

// A placed stage object with states (StageObjectStates.h) and the showing they share: the base
// hook, the first-showing work, then the current state's routine restarted without its one-time
// entry work. Reset overrides do their class's work and end with EnterFromReset(first state).

#include "objects/StageObjectStates.h"
#include "stage/PatternObject.h"

template <typename State>
class StagePatternObjectStates : public StageObjectStates<PatternObject, State> {
public:
    void OnPatternObjectVisible() override {
        PatternObject::OnPatternObjectVisible();
        SetObjectOnVisible();
        this->ResumeState();
    }

    // Work of the first showing, guarded by the class's own _isFirst.
    virtual void SetObjectOnVisible() {}
};

// The level at which traps, the cave lid and enemies read their balance: stages 1-5 give 1, 6-10
// give 2, 11-15 give 3, 16-20 give 4.
inline int StageObjectLevel(float stageLevel) {
    return static_cast<int>((stageLevel - 1.0f) / 5.0f) + 1;
}
