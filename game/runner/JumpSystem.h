#pragma once
#include "engine/core/Routine.h"
#include "game/runner/BaseRunnerSystem.h"
#include <functional>

namespace Corvane::Game {

// A jump: the movement container rises to a height, stays up for a while and comes down, while the
// follower keeps carrying the runner and steering keeps moving it sideways.
class JumpSystem : public BaseRunnerSystem {
    VR_COMPONENT(JumpSystem)
public:
    void Reflect(Engine::Reflector& r) override;

    virtual void Jump();
    // Starts a jump and returns at once; nothing stops a jump under way.
    virtual void Jump(float height, float duration, std::function<void()> callback);
    // The animation state found at take-off is put back after landing.
    virtual Engine::Routine DOJump(float height, float duration, std::function<void()> callback);
    virtual void ApplyHeight(float currentHeight, float targetHeight, float t);

    // How fast the height blend advances, per second.
    float m_JumpSpeed = 1;
    float m_JumpHeight = 0;
    // Seconds at the top.
    float m_JumpDuration = 0;
};

}  // namespace Corvane::Game
