#include "engine/platform/Random.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// 2^24 steps keep every value exactly representable in a float, both ends included.
constexpr uint64_t kFloatSteps = uint64_t{1} << 24;

// Uniform in [0, bound) without modulo bias; written out so that a seed gives the same
// sequence whatever the standard library's distributions do.
uint64_t Below(std::mt19937_64& engine, uint64_t bound) {
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % bound;
    uint64_t draw = engine();
    while (draw >= limit) {
        draw = engine();
    }
    return draw % bound;
}

}  // namespace

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

void Random::Seed(uint64_t seed) {
    Engine().seed(seed);
}

float Random::Value() {
    return static_cast<float>(Below(Engine(), kFloatSteps + 1)) / static_cast<float>(kFloatSteps);
}

float Random::Range(float min, float max) {
    const float t = Value();
    if (t >= 1.0f) {
        return max;
    }
    // Rounding must not carry the value past either bound.
    return std::clamp(min + (max - min) * t, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Below(Engine(), span)));
}

}  // namespace engine
