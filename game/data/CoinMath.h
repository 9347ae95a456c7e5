#pragma once
#include <cstdint>
#include <limits>

namespace Corvane::Data {

// Coin arithmetic stops at the 64-bit limits: a balance never wraps round to the other sign.
inline int64_t AddCoins(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t SubtractCoins(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// A shown amount computed in float, back as coins: floats near the limits round past them.
inline int64_t CoinsFromFloat(float value) {
    constexpr float kLargest = 9223371487098961920.0f;  // the largest float below 2^63
    if (!(value > -kLargest)) return -static_cast<int64_t>(kLargest);
    if (value >= kLargest) return static_cast<int64_t>(kLargest);
    return static_cast<int64_t>(value);
}

}  // namespace Corvane::Data
