#pragma once

#include "stage/PatternObjectSet.h"

// The pattern set every pattern-set template carries: it shows, hides, revives and resets its
// objects and drops.
class StagePatternObjectSet : public PatternObjectSet {
public:
    void OnPatternObjectSetVisible() override;
    void OnPatternObjectSetInvisible() override;
    void ResetPatternObjects(float resetValue, int stageLevel) override;

protected:
    void Awake() override;
};
