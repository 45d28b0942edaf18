#pragma once

// A spring that bounces when landed on: it rises by its lift and stretches its stem in 0.1 s,
// then comes back in 0.1 s. It remembers its rest position at its first reset and goes back to
// it at every later one.

#include "engine/kernel/Vector3.h"
#include "objects/StagePatternObjectUsefulSpring.h"

class StagePatternObjectUsefulBouncingSpring : public StagePatternObjectUsefulSpring {
public:
    engine::Vector3 InitPosition() const { return _initPosition; }

    void ResetPatternObject(float settingValue) override;
    void StartSpringAction() override;

protected:
    StagePatternObjectUsefulBouncingSpring(float lift, float stretch) : _lift(lift), _stretch(stretch) {}

    engine::Routine DoSpringAction() override;

    engine::Vector3 _initPosition;

private:
    // One phase of the bounce; true when it has arrived.
    bool StepPhase(float& t, float fromY, float toY, float fromScale, float toScale);

    float _lift;
    float _stretch;
};
