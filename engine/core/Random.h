#pragma once
#include <cstdint>

namespace Engine {

// The one source of randomness the game reads; seeded once per run. The draws are inline, as
// particle bursts take several for every particle.
class Random {
public:
    static void InitState(uint64_t seed);
    // Lower bound inclusive, upper exclusive; returns min when the range is empty.
    static int Range(int min, int max);
    // Both bounds inclusive.
    static float Range(float min, float max) { return min + (max - min) * value(); }
    // 0..1 inclusive.
    static float value() { return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1); }
    // xoshiro256**: fast, and the same sequence on every machine.
    static uint64_t NextU64() {
        uint64_t* s = s_State;
        const uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }

private:
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static inline uint64_t s_State[4] = {1, 2, 3, 4};
};

}  // namespace Engine
