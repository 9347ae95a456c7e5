/*
 * Makes the runner that enters the trigger jump through its JumpSystem, with the effector's own
 * height and duration.
 */
#include "game/runner/JumpEffector.h"
#include "engine/core/TypeRegistry.h"
#include "game/runner/Runner.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(JumpEffector);

void JumpEffector::Reflect(Engine::Reflector& r) {
    BaseEffector::Reflect(r);
    r.Field("m_JumpHeight", m_JumpHeight);
}

void JumpEffector::OnInteraction(Engine::Collider& other) {
    BaseEffector::OnInteraction(other);
    Runner* runner = RunnerOf(other);
    // Without a runner or a jump system no jump starts. The empty callback means the effector gets
    // no word of the jump's end.
    if (JumpSystem* jump = runner ? runner->m_JumpSystem.Get() : nullptr) jump->Jump(m_JumpHeight, m_EffectDuration, {});
}

}  // namespace Corvane::Game
