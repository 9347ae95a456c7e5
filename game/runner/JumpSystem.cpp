#include "game/runner/JumpSystem.h"
#include "engine/core/TypeRegistry.h"
#include "game/runner/HeightBlend.h"
#include "game/runner/Runner.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(JumpSystem);

using AnimationState = Runner::AnimationState;

void JumpSystem::Reflect(Engine::Reflector& r) {
    r.Field("m_JumpSpeed", m_JumpSpeed);
    r.Field("m_JumpHeight", m_JumpHeight);
    r.Field("m_JumpDuration", m_JumpDuration);
}

void JumpSystem::Jump() { Jump(m_JumpHeight, m_JumpDuration, {}); }

void JumpSystem::Jump(float height, float duration, std::function<void()> callback) {
    StartRoutine(DOJump(height, duration, std::move(callback)));
}

Engine::Routine JumpSystem::DOJump(float height, float duration, std::function<void()> callback) {
    Engine::Ref<Runner> runner = m_Runner;
    auto animate = [runner](AnimationState state) {
        if (runner) runner->m_AnimState = state;
    };
    const AnimationState found = runner ? runner->m_AnimState : AnimationState::Idle;
    std::function<void(float, float, float)> apply = [this](float from, float to, float t) { ApplyHeight(from, to, t); };
    animate(AnimationState::Jumping);
    Engine::Routine rise = BlendHeight(m_MovementContainer, height, m_JumpSpeed, apply);
    co_await rise;
    animate(AnimationState::Flying);
    co_await Engine::Wait::Seconds(duration);
    animate(AnimationState::Landing);
    Engine::Routine land = BlendHeight(m_MovementContainer, 0, m_JumpSpeed, apply);
    co_await land;
    animate(found);
    if (callback) callback();
}

void JumpSystem::ApplyHeight(float currentHeight, float targetHeight, float t) {
    SetHeight(m_MovementContainer.Get(), currentHeight, targetHeight, t);
}

}  // namespace Corvane::Game
