/*
 * Sends the runner that enters the trigger into flight through its FlySystem, with the effector's
 * own height and duration.
 */
#include "game/runner/FlyEffector.h"
#include "engine/core/TypeRegistry.h"
#include "game/runner/Runner.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(FlyEffector);

void FlyEffector::Reflect(Engine::Reflector& r) {
    BaseEffector::Reflect(r);
    r.Field("m_JumpHeight", m_JumpHeight);
    r.Field("m_Recover", m_Recover);
}

void FlyEffector::OnInteraction(Engine::Collider& other) {
    BaseEffector::OnInteraction(other);
    Runner* runner = RunnerOf(other);
    // A collider without a runner, or a runner without a fly system, gives null and starts no
    // flight.
    if (FlySystem* fly = runner ? runner->m_FlySystem.Get() : nullptr)
        fly->Fly(m_JumpHeight, m_EffectDuration, m_Recover, {});
}

}  // namespace Corvane::Game
