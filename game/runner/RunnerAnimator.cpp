#include "game/runner/RunnerAnimator.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(RunnerAnimator);

void RunnerAnimator::Reflect(Engine::Reflector& r) {
    r.Field("m_Runner", m_Runner);
    r.Field("m_Animator", m_Animator);
}

// Enabling restarts the animator's default state, so the runner's state is shown afresh.
void RunnerAnimator::OnEnable() { m_Shown = false; }

void RunnerAnimator::Update() {
    Runner* runner = m_Runner.Get();
    Engine::Animator* animator = m_Animator.Get();
    if (!runner || !animator) return;
    if (m_Shown && runner->m_AnimState == m_ShownState) return;
    m_ShownState = runner->m_AnimState;
    m_Shown = true;
    animator->Play(Engine::EnumNames<Runner::AnimationState>::Get().NameOf(static_cast<int64_t>(m_ShownState)));
}

}  // namespace Corvane::Game
