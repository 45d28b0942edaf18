#pragma once

#include "objects/StagePatternObjectUsefulBouncingSpring.h"

// The small spring: lifts 0.1 and stretches its stem to 1.7.
class StagePatternObjectUsefulSmallSpring : public StagePatternObjectUsefulBouncingSpring {
public:
    StagePatternObjectUsefulSmallSpring() : StagePatternObjectUsefulBouncingSpring(0.1f, 1.7f) {}
};
