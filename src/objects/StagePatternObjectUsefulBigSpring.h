#pragma once

#include "objects/StagePatternObjectUsefulBouncingSpring.h"

// The big spring: lifts 0.15 and stretches its stem to 1.2.
class StagePatternObjectUsefulBigSpring : public StagePatternObjectUsefulBouncingSpring {
public:
    StagePatternObjectUsefulBigSpring() : StagePatternObjectUsefulBouncingSpring(0.15f, 1.2f) {}
};
