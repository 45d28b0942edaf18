#include "engine/kernel/RandomVector.h"

#include "engine/platform/Random.h"

namespace engine {

// Rejection keeps the points uniform over the ball; about half the draws of the cube are kept.
Vector3 RandomVector::InsideUnitSphere() {
    while (true) {
        Vector3 point(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        if (point.SqrMagnitude() <= 1.0f) return point;
    }
}

}  // namespace engine
