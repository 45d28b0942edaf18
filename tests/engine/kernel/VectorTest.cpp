/*
 * Pins the numeric promises of the two vector types: how near counts as equal, what Lerp does with
 * fractions outside 0 to 1, and how stepping and normalising end. The first two tests run Vector2
 * beside Vector3, taking the flat case from XY(). Later checks lean on the tolerant == that the
 * first test fixes, and compare single components where the result must be exact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"

using engine::Vector2;
using engine::Vector3;

TEST(VectorTest, EqualityIsASquaredDistanceBelowOneInTenBillion) {
    struct Case {
        Vector3 offset;
        bool equal;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, true},     {{9e-6f, 0.0f, 0.0f}, true},   // 8.1e-11
        {{0.0f, 0.0f, -9e-6f}, true},   {{7e-6f, 7e-6f, 0.0f}, true},  // 9.8e-11
        {{1.1e-5f, 0.0f, 0.0f}, false},                                // 1.21e-10
        {{8e-6f, 8e-6f, 0.0f}, false},                                 // 1.28e-10
        {{0.0f, 0.0f, 1e-3f}, false},
    };
    const Vector3 base(3.0f, -2.0f, 0.5f);
    for (const auto& c : cases) {
        // Near 3 neighbouring floats are about 2.4e-7 apart, so the sum rounds the offset a
        // little; the cases stay far enough from 1e-10 for that not to change the answer.
        Vector3 moved = base + c.offset;
        EXPECT_EQ(base == moved, c.equal) << c.offset.x << "," << c.offset.y << "," << c.offset.z;
        EXPECT_EQ(Vector2(base.x, base.y) == Vector2(moved.x, moved.y), (c.offset.XY()).SqrMagnitude() < 1e-10f);
    }
}

TEST(VectorTest, LerpClampsTheFractionAndLandsExactlyOnTheTarget) {
    const Vector3 from(0.1f, 0.2f, 0.3f);
    const Vector3 to(10.7f, -3.3f, 1.0f / 3.0f);
    struct Case {
        float t;
        Vector3 expected;
    };
    const Case cases[] = {
        {-1.0f, from}, {0.0f, from}, {0.5f, (from + to) * 0.5f},
        {1.0f, to},    {7.5f, to},   {std::nanf(""), to},  // a fraction that is not a number counts as 1
    };
    for (const auto& c : cases) {
        Vector3 got = Vector3::Lerp(from, to, c.t);
        EXPECT_TRUE(got == c.expected) << "t=" << c.t;
        EXPECT_TRUE(Vector2::Lerp(from.XY(), to.XY(), c.t) == c.expected.XY()) << "t=" << c.t;
    }
    // "Exactly" means bit for bit, not merely within the equality tolerance.
    Vector3 end = Vector3::Lerp(from, to, 1.0f);
    EXPECT_EQ(end.x, to.x);
    EXPECT_EQ(end.y, to.y);
    EXPECT_EQ(end.z, to.z);
    Vector2 end2 = Vector2::Lerp(from.XY(), to.XY(), 2.0f);
    EXPECT_EQ(end2.x, to.x);
    EXPECT_EQ(end2.y, to.y);
}

TEST(VectorTest, MoveTowardsNeverOvershoots) {
    Vector2 position(0.0f, 0.0f);
    const Vector2 target(3.0f, 4.0f);
    int steps = 0;
    // The cap of 100 turns a position that never arrives into a failed count instead of an endless
    // loop.
    while (!(position == target) && steps < 100) {
        position = Vector2::MoveTowards(position, target, 1.5f);
        ++steps;
    }
    EXPECT_EQ(steps, 4);  // 1.5, 3.0, 4.5 along a length of 5, then the target itself
    EXPECT_EQ(position.x, 3.0f);
    EXPECT_EQ(position.y, 4.0f);
    // A zero vector has no direction, and normalising it must give zero, not a division by zero.
    EXPECT_TRUE(Vector3(0.0f, 0.0f, 0.0f).Normalized() == Vector3::Zero());
    EXPECT_NEAR(Vector3(0.0f, 3.0f, 4.0f).Normalized().Magnitude(), 1.0f, 1e-6f);
}
