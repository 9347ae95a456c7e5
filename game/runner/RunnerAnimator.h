#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/runner/Runner.h"

namespace Corvane::Game {

// Shows the runner's animation state on the character: whenever the state changes, the character's
// animator plays the state of the same name from its beginning.
class RunnerAnimator : public Engine::Component {
    VR_COMPONENT(RunnerAnimator)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void Update() override;

    Engine::Ref<Runner> m_Runner;
    Engine::Ref<Engine::Animator> m_Animator;

private:
    bool m_Shown = false;
    Runner::AnimationState m_ShownState = Runner::AnimationState::Idle;
};

}  // namespace Corvane::Game
