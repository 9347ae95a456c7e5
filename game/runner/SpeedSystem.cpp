#include "game/runner/SpeedSystem.h"
#include "engine/core/TypeRegistry.h"
#include "game/runner/BaseMovementSystem.h"
#include "game/runner/ParameterBlend.h"
#include <algorithm>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(SpeedSystem);

void SpeedSystem::Reflect(Engine::Reflector& r) {
    r.Field("m_AccelerationSpeed", m_AccelerationSpeed);
    r.Field("m_MaxSpeed", m_MaxSpeed);
    r.Field("m_MinSpeed", m_MinSpeed);
}

void SpeedSystem::ChangeSpeed(float speed, float duration, bool recover, std::function<void()> callback) {
    StartRoutine(DChangeSpeed(speed, duration, recover, std::move(callback)));
}

Engine::Routine SpeedSystem::DChangeSpeed(float speed, float duration, bool recover, std::function<void()> callback) {
    // Bounds crossed give the minimum.
    co_await DOModifySpeed(std::max(m_MinSpeed, std::min(speed, m_MaxSpeed)));
    if (!recover) co_return;
    co_await Engine::Wait::Seconds(duration);
    co_await DOModifySpeed(BaseMovementSystem::m_MoveSpeed());
    if (callback) callback();
}

Engine::Routine SpeedSystem::DOModifySpeed(float targetSpeed) {
    Engine::Ref<Engine::SplineFollower> follower = m_SplineController;
    const float from = follower ? follower->speed() : 0.0f;
    std::function<void(float)> step = [follower, from, targetSpeed](float t) {
        if (Engine::SplineFollower* f = follower.Get()) f->SetSpeed(from + (targetSpeed - from) * std::clamp(t, 0.0f, 1.0f));
    };
    Engine::Routine blend = ParameterBlend(m_AccelerationSpeed, std::move(step));
    co_await blend;
}

}  // namespace Corvane::Game
