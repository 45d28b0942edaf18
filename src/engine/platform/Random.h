#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seedable random source of the game. It draws numbers; random points (inside the unit
// sphere) are drawn from it by engine/kernel/RandomVector.h, where the vector type lives.
class Random {
public:
    static void Seed(uint64_t seed);
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [min, max), max excluded; equal bounds (or max below min) give min.
    static int Range(int min, int max);
    static float Value();  // [0, 1]

private:
    static std::mt19937_64& Engine();
};

}  // namespace engine
