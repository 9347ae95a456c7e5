#pragma once
#include "engine/core/Routine.h"
#include "game/runner/BaseRunnerSystem.h"
#include <functional>

namespace Corvane::Game {

// Temporary speed changes of the follower, blended in and, when asked, blended back to the normal
// running speed after a while.
class SpeedSystem : public BaseRunnerSystem {
    VR_COMPONENT(SpeedSystem)
public:
    void Reflect(Engine::Reflector& r) override;

    // Starts a change and returns at once; a change already under way is not stopped.
    virtual void ChangeSpeed(float speed, float duration, bool recover, std::function<void()> callback);
    // To the requested speed within the bounds; with `recover`, after `duration` seconds back to the
    // running speed the remote tuning holds then, and the callback. Without it the callback never runs.
    virtual Engine::Routine DChangeSpeed(float speed, float duration, bool recover, std::function<void()> callback);
    virtual Engine::Routine DOModifySpeed(float targetSpeed);

    // How far a blend advances per second.
    float m_AccelerationSpeed = 1;
    float m_MaxSpeed = 0;
    float m_MinSpeed = 0;
};

}  // namespace Corvane::Game
