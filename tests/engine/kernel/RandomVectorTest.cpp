/*
 * Draws seeded points from the unit ball and checks their bounds, their spread over octants and
 * radius, and that the same seed repeats them exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/kernel/RandomVector.h"
#include "engine/platform/Random.h"

namespace {

using engine::RandomVector;
using engine::Vector3;

TEST(RandomVectorTest, PointsFillTheUnitBallOnEveryAxisAndFollowTheSeed) {
    engine::Random::Seed(11);
    std::vector<Vector3> first;
    int octants[8] = {};
    int inner = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        Vector3 point = RandomVector::InsideUnitSphere();
        ASSERT_LE(point.SqrMagnitude(), 1.0f);
        first.push_back(point);
        // Each negative coordinate sets one bit: signs (-, +, -) give 1 | 4 = octant 5.
        ++octants[(point.x < 0) | ((point.y < 0) << 1) | ((point.z < 0) << 2)];
        inner += point.Magnitude() < 0.5f;
    }
    // An even spread puts 500 points in each octant; the limit is 375, which leaves room for
    // chance.
    for (int count : octants) EXPECT_GT(count, kDraws / 8 * 3 / 4);
    // A uniform ball holds an eighth of its points within half its radius.
    EXPECT_NEAR(static_cast<double>(inner) / kDraws, 0.125, 0.03);

    engine::Random::Seed(11);
    for (const Vector3& expected : first) {
        Vector3 again = RandomVector::InsideUnitSphere();
        ASSERT_EQ(again.x, expected.x);
        ASSERT_EQ(again.y, expected.y);
        ASSERT_EQ(again.z, expected.z);
    }
}

}  // namespace
