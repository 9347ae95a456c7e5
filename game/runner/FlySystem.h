#pragma once
#include "engine/core/Routine.h"
#include "game/runner/BaseRunnerSystem.h"
#include <functional>

namespace Corvane::Game {

// A flight: the movement container rises to a height and stays there, coming down again after a
// while only when asked to recover; a flight to height 0 is a landing.
class FlySystem : public BaseRunnerSystem {
    VR_COMPONENT(FlySystem)
public:
    void Reflect(Engine::Reflector& r) override;

    virtual void Fly();
    virtual void Land();
    // Starts a flight and returns at once; nothing stops a flight under way.
    virtual void Fly(float height, float duration, bool recover, std::function<void()> callback);
    virtual Engine::Routine DOFly(float height, float duration, bool recover, std::function<void()> callback);
    virtual Engine::Routine DOJumpAndLand(float height);
    virtual void ApplyHeight(float currentHeight, float targetHeight, float t);

    float m_JumpHeight = 0;
    // Seconds in the air before a recovering flight comes down.
    float m_JumpDuration = 0;
    // How fast the height blend advances, per second.
    float m_JumpSpeed = 1;
};

}  // namespace Corvane::Game
