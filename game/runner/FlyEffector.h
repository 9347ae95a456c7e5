#pragma once
#include "game/runner/BaseEffector.h"

namespace Corvane::Game {

// A pad that lifts the runner entering it to its height; with `m_Recover` the runner comes down
// after the effect's duration, otherwise it stays up until something lands it.
class FlyEffector : public BaseEffector {
    VR_COMPONENT(FlyEffector)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnInteraction(Engine::Collider& other) override;

    float m_JumpHeight = 0;
    bool m_Recover = false;
};

}  // namespace Corvane::Game
