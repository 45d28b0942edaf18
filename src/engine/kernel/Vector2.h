#pragma once

namespace engine {

// A 2D vector of floats. Two vectors are equal when their squared distance is below 1e-10, so that
// moves towards a target end even when rounding leaves them a hair apart.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    float Magnitude() const;
    float SqrMagnitude() const { return x * x + y * y; }
    // The vector scaled to length 1; the zero vector stays zero.
    Vector2 Normalized() const;

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Linear interpolation with t clamped to [0, 1]; t = 1 (or a NaN t) gives exactly b.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // Steps from current towards target by at most maxDelta, never past it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }

    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
};

}  // namespace engine
