#pragma once
#include "game/runner/BaseEffector.h"

namespace Corvane::Game {

// A ramp: the runner entering it jumps to the ramp's height and stays up for the effect's duration.
class JumpEffector : public BaseEffector {
    VR_COMPONENT(JumpEffector)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnInteraction(Engine::Collider& other) override;

    float m_JumpHeight = 0;
};

}  // namespace Corvane::Game
