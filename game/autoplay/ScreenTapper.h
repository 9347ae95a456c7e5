#pragma once
#include "engine/core/Math.h"
#include <optional>
#include <random>
#include <string>

namespace Corvane::Game {

// Taps through the screens as a player does: the button a screen offers, after a moment of looking;
// before a run, the upgrades the coins buy, one at a time and chosen by the seed;
// the chance meter's CLAIM once while the meter swings, at a moment drawn from the seed, so
// where the meter stops varies by seed.
class ScreenTapper {
public:
    // Where to tap this frame, if anywhere.
    std::optional<Engine::Vec2> Next(double now, std::mt19937_64& random);

private:
    std::string m_Seen;
    double m_TapAt = 0;
};

}  // namespace Corvane::Game
