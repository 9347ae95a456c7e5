#pragma once
#include "engine/core/Math.h"
#include "game/autoplay/TrackAhead.h"
#include <vector>

namespace Corvane::Game {

// The sideways position to steer to: the lane within the limits where what lies ahead is worth most,
// nearer things counting more, and with equal lanes the one closest to where the runner is heading.
float ChooseLateral(const std::vector<Sight>& ahead, float current, Engine::Vec2 limits);

}  // namespace Corvane::Game
