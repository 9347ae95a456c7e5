/*
 * Finds the runner above a system and bundles its references; with no runner the bundle is empty,
 * and CopyTo then empties the system's fields.
 */
#include "game/runner/RunnerParts.h"
#include "game/runner/Runner.h"

namespace Corvane::Game {

RunnerParts RunnerParts::Above(const Engine::Component& system) {
    Runner* runner = system.gameObject()->GetComponentInParent<Runner>();
    if (!runner) return {};
    // The values follow the field order of RunnerParts; the two containers share a type, so
    // swapping them would still compile.
    return {runner->m_SplineController, Engine::Ref<Runner>(runner), runner->m_MovementContainer,
            runner->m_RotationContainer};
}

}  // namespace Corvane::Game
