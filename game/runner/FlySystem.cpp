#include "game/runner/FlySystem.h"
#include "engine/core/TypeRegistry.h"
#include "game/runner/HeightBlend.h"
#include "game/runner/Runner.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(FlySystem);
VR_REGISTER_METHOD(FlySystem, Land);

using AnimationState = Runner::AnimationState;

void FlySystem::Reflect(Engine::Reflector& r) {
    r.Field("m_JumpHeight", m_JumpHeight);
    r.Field("m_JumpDuration", m_JumpDuration);
    r.Field("m_JumpSpeed", m_JumpSpeed);
}

void FlySystem::Fly() { Fly(m_JumpHeight, m_JumpDuration, false, {}); }
void FlySystem::Land() { Fly(0, 0, false, {}); }

void FlySystem::Fly(float height, float duration, bool recover, std::function<void()> callback) {
    StartRoutine(DOFly(height, duration, recover, std::move(callback)));
}

// The state found when the routine starts is the one put back after coming down, so a landing that
// ends a flight restores `Flying`.
Engine::Routine FlySystem::DOFly(float height, float duration, bool recover, std::function<void()> callback) {
    Engine::Ref<Runner> runner = m_Runner;
    auto animate = [runner](AnimationState state) {
        if (runner) runner->m_AnimState = state;
    };
    const AnimationState found = runner ? runner->m_AnimState : AnimationState::Idle;
    if (height > 0) {
        animate(AnimationState::Jumping);
        co_await DOJumpAndLand(height);
        animate(AnimationState::Flying);
    } else {
        animate(AnimationState::Landing);
        co_await DOJumpAndLand(height);
        animate(found);
    }
    if (recover) {
        co_await Engine::Wait::Seconds(duration);
        animate(AnimationState::Landing);
        co_await DOJumpAndLand(0);
        animate(found);
    }
    if (callback) callback();
}

Engine::Routine FlySystem::DOJumpAndLand(float height) {
    std::function<void(float, float, float)> apply = [this](float from, float to, float t) { ApplyHeight(from, to, t); };
    Engine::Routine blend = BlendHeight(m_MovementContainer, height, m_JumpSpeed, std::move(apply));
    co_await blend;
}

void FlySystem::ApplyHeight(float currentHeight, float targetHeight, float t) {
    SetHeight(m_MovementContainer.Get(), currentHeight, targetHeight, t);
}

}  // namespace Corvane::Game
