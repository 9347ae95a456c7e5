/*
 * Starts speed changes of the follower as routines, supplying this system's bounds and pace to the
 * shared sequence. Both the change and the recovery blend through the virtual DOModifySpeed.
 */
#include "game/runner/SpeedSystem.h"
#include "engine/core/TypeRegistry.h"
#include "game/runner/SpeedChange.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(SpeedSystem);

void SpeedSystem::Reflect(Engine::Reflector& r) {
    r.Field("m_AccelerationSpeed", m_AccelerationSpeed);
    // While both bounds hold their initial 0, each request is clamped to 0.
    r.Field("m_MaxSpeed", m_MaxSpeed);
    r.Field("m_MinSpeed", m_MinSpeed);
}

void SpeedSystem::ChangeSpeed(float speed, float duration, bool recover, std::function<void()> callback) {
    StartRoutine(DChangeSpeed(speed, duration, recover, std::move(callback)));
}

Engine::Routine SpeedSystem::DChangeSpeed(float speed, float duration, bool recover, std::function<void()> callback) {
    // The callback is handed over and runs inside the shared routine, so it must not be called
    // again here.
    Engine::Routine change = ChangeSpeedWithin(
        speed, m_MinSpeed, m_MaxSpeed, duration, recover, [this](float target) { return DOModifySpeed(target); },
        std::move(callback));
    co_await change;
}

Engine::Routine SpeedSystem::DOModifySpeed(float targetSpeed) {
    Engine::Routine blend = BlendFollowerSpeed(m_SplineController, targetSpeed, m_AccelerationSpeed);
    co_await blend;
}

}  // namespace Corvane::Game
