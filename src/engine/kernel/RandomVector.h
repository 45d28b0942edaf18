#pragma once

#include "engine/kernel/Vector3.h"

namespace engine {

// Random points drawn from the game's one seedable random source (engine/platform/Random.h), which
// knows only numbers: the vector forms live here, above it.
class RandomVector {
public:
    // Uniform over the ball of radius 1 (the sphere and its inside), all three axes.
    static Vector3 InsideUnitSphere();
};

}  // namespace engine
