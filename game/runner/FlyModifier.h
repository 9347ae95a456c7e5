#pragma once
#include "game/runner/BaseModifier.h"
#include "game/runner/Runner.h"

namespace Corvane::Game {

// A flight at its own pace: up to "Height" (a landing when it is not above 0) and, with "Recover",
// down again after "Duration" seconds. It keeps the state from before its last take-off, so a
// later landing puts that state back.
class FlyModifier : public BaseModifier {
    VR_COMPONENT(FlyModifier)
public:
    void Reflect(Engine::Reflector& r) override;

    using BaseModifier::StartModify;
    void StartModify(float flyHeight, float duration, bool recover, std::function<void()> callback);
    Engine::Routine DOModify(ModifierParameters params, std::function<void()> callback) override;
    virtual Engine::Routine DOFly(float height);
    virtual void ApplyHeight(float currentHeight, float targetHeight, float t);

    // How fast the height blend advances, per second.
    float m_JumpSpeed = 1;
    Runner::AnimationState m_LastState = Runner::AnimationState::Running;
};

}  // namespace Corvane::Game
