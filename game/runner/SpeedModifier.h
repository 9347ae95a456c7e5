#pragma once
#include "game/runner/BaseModifier.h"

namespace Corvane::Game {

// A speed change with its own bounds and pace: to "Speed" within them and, with `m_Recover`, back to
// the running speed after "Duration" seconds.
class SpeedModifier : public BaseModifier {
    VR_COMPONENT(SpeedModifier)
public:
    void Reflect(Engine::Reflector& r) override;

    using BaseModifier::StartModify;
    void StartModify(float speed, float duration, std::function<void()> callback);
    // Speed 10, or speed 1, for 2 seconds.
    void SpeedUp();
    void SpeedDown();
    Engine::Routine DOModify(ModifierParameters params, std::function<void()> callback) override;
    virtual Engine::Routine DOModifySpeed(float targetSpeed);

    bool m_Recover = false;
    // How far a blend advances per second.
    float m_AccelerationSpeed = 1;
    float m_MaxSpeed = 0;
    float m_MinSpeed = 0;
};

}  // namespace Corvane::Game
