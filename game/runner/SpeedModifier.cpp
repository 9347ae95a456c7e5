/*
 * Wraps the shared speed change as a modifier: StartModify packs speed and duration into named
 * parameters, and DOModify reads them back and adds its own bounds, recovery flag and pace.
 * Blending goes through the virtual DOModifySpeed, so an override affects both the change and the
 * recovery.
 */
#include "game/runner/SpeedModifier.h"
#include "engine/core/TypeRegistry.h"
#include "game/runner/SpeedChange.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(SpeedModifier);
VR_REGISTER_METHOD(SpeedModifier, SpeedUp);
VR_REGISTER_METHOD(SpeedModifier, SpeedDown);

void SpeedModifier::Reflect(Engine::Reflector& r) {
    r.Field("m_Recover", m_Recover);
    r.Field("m_AccelerationSpeed", m_AccelerationSpeed);
    r.Field("m_MaxSpeed", m_MaxSpeed);
    r.Field("m_MinSpeed", m_MinSpeed);
}

void SpeedModifier::StartModify(float speed, float duration, std::function<void()> callback) {
    StartModify(ModifierParameters{{kSpeed, speed}, {kDuration, duration}}, std::move(callback));
}

// The 10 is a request that the bounds still limit: with m_MinSpeed 2 and m_MaxSpeed 8, SpeedUp
// reaches 8 and SpeedDown 2.
void SpeedModifier::SpeedUp() { StartModify(10, 2, {}); }
void SpeedModifier::SpeedDown() { StartModify(1, 2, {}); }

Engine::Routine SpeedModifier::DOModify(ModifierParameters params, std::function<void()> callback) {
    Engine::Routine change =
        ChangeSpeedWithin(Number(params, kSpeed), m_MinSpeed, m_MaxSpeed, Number(params, kDuration), m_Recover,
                          [this](float target) { return DOModifySpeed(target); }, std::move(callback));
    co_await change;
}

Engine::Routine SpeedModifier::DOModifySpeed(float targetSpeed) {
    Engine::Routine blend = BlendFollowerSpeed(m_SplineController, targetSpeed, m_AccelerationSpeed);
    co_await blend;
}

}  // namespace Corvane::Game
