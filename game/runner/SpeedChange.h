#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/spline/SplineFollower.h"
#include <functional>

namespace Corvane::Game {

// The speed change shared by the speed system and the speed modifier: `modifySpeed` blends to the
// requested speed within [minSpeed, maxSpeed] (crossed bounds give the minimum); with `recover`,
// after `duration` seconds it blends back to the running speed the remote tuning holds then, and the
// callback runs. Without it the callback never runs.
Engine::Routine ChangeSpeedWithin(float speed, float minSpeed, float maxSpeed, float duration, bool recover,
                                  std::function<Engine::Routine(float)> modifySpeed, std::function<void()> callback);

// The follower's speed from where it stands to `targetSpeed`, the blend advancing by `rate` a second.
Engine::Routine BlendFollowerSpeed(Engine::Ref<Engine::SplineFollower> follower, float targetSpeed, float rate);

}  // namespace Corvane::Game
