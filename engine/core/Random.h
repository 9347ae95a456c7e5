#pragma once
#include <cstdint>

namespace Engine {

// The one source of randomness the game reads; seeded once per run.
class Random {
public:
    static void InitState(uint64_t seed);
    // Lower bound inclusive, upper exclusive; returns min when the range is empty.
    static int Range(int min, int max);
    // Both bounds inclusive.
    static float Range(float min, float max);
    // 0..1 inclusive.
    static float value();
    static uint64_t NextU64();
};

}  // namespace Engine
