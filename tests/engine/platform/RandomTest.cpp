/*
 * Checks the shared random source: a seed repeats its sequence, integer ranges leave out their
 * upper bound and float ranges include both ends. Every test seeds first, because the generator's
 * state is global and the draws would otherwise depend on what ran before.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/platform/Random.h"

namespace {

using engine::Random;

TEST(Random, SameSeedGivesSameSequence) {
    auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(Random::Range(0, 1000));
            values.push_back(Random::Range(-5.0f, 5.0f));
        }
        return values;
    };
    Random::Seed(42);
    const std::vector<double> first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    Random::Seed(43);
    EXPECT_NE(draw(), first);
}

TEST(Random, IntegerRangeExcludesUpperBound) {
    struct Case {
        int min;
        int max;
        std::set<int> expected;  // every value the range can give, each seen in enough draws
    };
    // An empty or reversed range gives its min: {5, 5} and {5, 3} both yield 5.
    const Case cases[] = {
        {0, 1, {0}}, {5, 5, {5}}, {5, 3, {5}}, {-3, 3, {-3, -2, -1, 0, 1, 2}}, {INT_MAX - 1, INT_MAX, {INT_MAX - 1}},
    };
    Random::Seed(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            seen.insert(Random::Range(c.min, c.max));
        }
        EXPECT_EQ(seen, c.expected) << c.min << ".." << c.max;
    }
}

TEST(Random, FullIntegerRangeStaysInBounds) {
    Random::Seed(8);
    // The width of this range, 2^32 - 1, does not fit in an int. Seeing both signs shows that it
    // did not wrap into a narrow range.
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        const int value = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    struct Case {
        float min;
        float max;
    };
    // The ends may come reversed, hence the sorting below. The last row lies close to the largest
    // float, where an overflow to infinity would break the upper check.
    const Case cases[] = {{0.0f, 1.0f}, {-2.5f, 2.5f}, {3.0f, 3.0f}, {1.0f, -1.0f}, {1e30f, 3e38f}};
    Random::Seed(9);
    for (const Case& c : cases) {
        const float low = std::min(c.min, c.max);
        const float high = std::max(c.min, c.max);
        for (int i = 0; i < 2000; ++i) {
            const float value = Random::Range(c.min, c.max);
            ASSERT_GE(value, low) << c.min << ".." << c.max;
            ASSERT_LE(value, high) << c.min << ".." << c.max;
        }
    }
}

TEST(Random, FloatRangeReachesBothEnds) {
    // Each end has a chance of one in 2^24 + 1 per draw; seed 3 gives both within this many draws.
    constexpr int kDraws = 3'000'000;
    Random::Seed(3);
    bool low = false;
    bool high = false;
    // 3,000,000 draws hit a given end only about 0.18 times on average, so the test rests on its
    // seed. A change to the generator or to how a draw is mapped may call for another seed.
    for (int i = 0; i < kDraws && !(low && high); ++i) {
        const float value = Random::Range(-2.0f, 5.0f);
        low |= value == -2.0f;
        high |= value == 5.0f;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
}

}  // namespace
