#pragma once
#include "game/runner/BaseModifier.h"

namespace Corvane::Game {

// A jump at its own pace: up to "Height", "Duration" seconds at the top, and down again.
class JumpModifier : public BaseModifier {
    VR_COMPONENT(JumpModifier)
public:
    void Reflect(Engine::Reflector& r) override;

    using BaseModifier::StartModify;
    void StartModify(float jumpHeight, float duration, std::function<void()> callback);
    Engine::Routine DOModify(ModifierParameters params, std::function<void()> callback) override;
    virtual Engine::Routine DOJump(float height, float duration);
    virtual void ApplyHeight(float currentHeight, float targetHeight, float t);

    // How fast the height blend advances, per second.
    float m_JumpSpeed = 1;
};

}  // namespace Corvane::Game
