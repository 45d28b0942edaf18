/*
 * Holds the Vector2 operations that need a square root or a clamp, with lengths near zero kept out
 * of divisions.
 */
#include "engine/kernel/Vector2.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vector2::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const {
    float length = Magnitude();
    if (length <= 1e-12f) return Zero();
    return *this / length;
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    if (!(t < 1.0f)) return b;  // a fraction that is not a number counts as 1
    t = std::max(t, 0.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 delta = target - current;
    float length = delta.Magnitude();
    // The second test matters for a negative maxDelta at zero distance, where the division below
    // would give NaN.
    if (length <= maxDelta || length <= 1e-12f) return target;
    return current + delta / length * maxDelta;
}

}  // namespace engine
