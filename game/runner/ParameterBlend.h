#pragma once
#include "engine/core/Routine.h"
#include <functional>

namespace Corvane::Game {

// The blend of the runner's speed changes, jumps and flights: `step(t)` once a frame with t from 0,
// t advancing by `rate` × the frame's scaled time, the routine waiting for the end of each frame and
// ending once t reaches 1.1. With steps above 0.1 the last t written may stay below 1, so callers
// clamp t and stop short of their target.
Engine::Routine ParameterBlend(float rate, std::function<void(float t)> step);

}  // namespace Corvane::Game
