#pragma once
#include "game/runner/BaseEffector.h"
#include <cstdint>

namespace Corvane::Game {

// Changes the runner's forward speed as it enters and again as it leaves, each from the speed it
// has at that moment; a continuous change stays, any other returns to the running speed after the
// effect's duration.
class SpeedEffector : public BaseEffector {
    VR_COMPONENT(SpeedEffector)
public:
    // How the requested speed comes from the effector's value and the runner's speed.
    enum class Operator : int32_t { Add = 0, Subtract = 1, Multiply = 2, Divide = 3, Equality = 4, Original = 5 };

    void Reflect(Engine::Reflector& r) override;
    void OnInteraction(Engine::Collider& other) override;
    void OnExitInteraction(Engine::Collider& other) override;

    float GetEnterSpeed(const Runner& runner) const;
    float GetExitSpeed(const Runner& runner) const;
    // The requested speed for value `v` at follower speed `s`; 0 for an unknown operator.
    static float Apply(Operator op, float v, float s);

    float m_SpeedEnter = 0;
    bool m_ContinuousEnter = false;
    Operator m_OperatorEnter = Operator::Add;
    float m_SpeedExit = 0;
    bool m_ContinuousExit = false;
    Operator m_OperatorExit = Operator::Add;

private:
    void ChangeSpeed(Runner& runner, float speed, bool continuous) const;
};

}  // namespace Corvane::Game

VR_ENUM(Corvane::Game::SpeedEffector::Operator, VR_ENUM_VALUE(Add), VR_ENUM_VALUE(Subtract), VR_ENUM_VALUE(Multiply),
        VR_ENUM_VALUE(Divide), VR_ENUM_VALUE(Equality), VR_ENUM_VALUE(Original));
