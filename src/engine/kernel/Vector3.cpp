/*
 * Holds the longer Vector3 operations, with the same limits for tiny lengths and odd fractions as
 * Vector2.
 */
#include "engine/kernel/Vector3.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vector3::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector3 Vector3::Normalized() const {
    float length = Magnitude();
    if (length <= 1e-12f) return Zero();
    return *this / length;
}

// The order of the operands sets the sign: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), swapped it
// gives (0, 0, -1).
Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    if (!(t < 1.0f)) return b;  // a fraction that is not a number counts as 1
    t = std::max(t, 0.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 delta = target - current;
    float length = delta.Magnitude();
    if (length <= maxDelta || length <= 1e-12f) return target;
    return current + delta / length * maxDelta;
}

}  // namespace engine
