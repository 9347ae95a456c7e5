/*
 * Holds a requested speed within bounds, blends to it through the caller's modifySpeed and, with
 * recovery, waits and blends back.
 */
#include "game/runner/SpeedChange.h"
#include "game/runner/BaseMovementSystem.h"
#include "game/runner/ParameterBlend.h"
#include <algorithm>

namespace Corvane::Game {

Engine::Routine ChangeSpeedWithin(float speed, float minSpeed, float maxSpeed, float duration, bool recover,
                                  std::function<Engine::Routine(float)> modifySpeed, std::function<void()> callback) {
    // With minimum 2 and maximum 8, a request of 10 gives 8 and a request of 1 gives 2.
    Engine::Routine toSpeed = modifySpeed(std::max(minSpeed, std::min(speed, maxSpeed)));
    co_await toSpeed;
    if (!recover) co_return;
    co_await Engine::Wait::Seconds(duration);
    // Read after the wait and not clamped, so the running speed may lie outside the bounds.
    Engine::Routine back = modifySpeed(BaseMovementSystem::m_MoveSpeed());
    co_await back;
    if (callback) callback();
}

Engine::Routine BlendFollowerSpeed(Engine::Ref<Engine::SplineFollower> follower, float targetSpeed, float rate) {
    // Captured once, so each step interpolates from the same start: from 4 to 10, t 0.5 gives 7.
    const float from = follower ? follower->speed() : 0.0f;
    std::function<void(float)> step = [follower, from, targetSpeed](float t) {
        if (Engine::SplineFollower* f = follower.Get()) f->SetSpeed(from + (targetSpeed - from) * std::clamp(t, 0.0f, 1.0f));
    };
    Engine::Routine blend = ParameterBlend(rate, std::move(step));
    co_await blend;
}

}  // namespace Corvane::Game
