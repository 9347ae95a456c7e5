#pragma once
#include <cstdint>
#include <string>

namespace Corvane::Game {

// A question gate hides its face until enough bullets have hit it: each hit counts one down, and
// while it stays hidden neither bullets nor passing change anything.
class GateQuestion {
public:
    // One hit on a hidden gate. True when this hit revealed it.
    static bool CountHit(bool& isQuestionGate, int32_t& questionHitCount);
    static std::string HitsLeftText(int32_t questionHitCount);
};

}  // namespace Corvane::Game
