#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/runner/Runner.h"
#include <functional>

namespace Corvane::Game {

// The lifts shared by the jump and fly systems and their modifiers. `blendTo(h)` moves the runner's
// movement container from where it stands to height h; the runner's animation state follows the lift.

// Up to `height` (`Jumping`), `duration` seconds at the top (`Flying`), down to 0 (`Landing`), then
// the state found at take-off again.
Engine::Routine JumpArc(Engine::Ref<Runner> runner, float height, float duration,
                        std::function<Engine::Routine(float)> blendTo);

// A flight to `height`, or a landing when `height` is not above 0; with `recover` it comes down
// again after `duration` seconds. A take-off first stores the state it finds in `remembered`; coming
// down puts `remembered` back.
Engine::Routine FlightArc(Engine::Ref<Runner> runner, float height, float duration, bool recover,
                          Runner::AnimationState& remembered, std::function<Engine::Routine(float)> blendTo);

}  // namespace Corvane::Game
