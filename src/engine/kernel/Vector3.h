/*
 * Defines the 3D float vector as a small value type passed by copy. The compound assignments reuse
 * the binary operators, and distance and equality both work on the difference of two vectors.
 */
#pragma once

#include "engine/kernel/Vector2.h"

namespace engine {

// A 3D vector of floats; z is depth (larger z is farther). Equality is a squared distance below
// 1e-10, like Vector2.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // Explicit, so that a Vector2 does not silently become a point at depth 0.
    constexpr explicit Vector3(Vector2 v, float zValue = 0.0f) : x(v.x), y(v.y), z(zValue) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const;
    // Needs no square root, but the squares overflow to infinity once a component passes about
    // 1.8e19.
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const;

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b);
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Component-wise product.
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Linear interpolation with t clamped to [0, 1]; t = 1 (or a NaN t) gives exactly b.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // From (0, 0, 0) towards (0, 0, 10), a maxDelta of 4 gives (0, 0, 4) and one of 12 gives the
    // target itself.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }

    // Not transitive: x values 0, 0.8e-5 and 1.6e-5 are equal in neighbouring pairs, yet the outer
    // two differ. A vector with a NaN component is unequal even to itself.
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }
};

}  // namespace engine
