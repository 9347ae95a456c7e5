/*
 * Switches a virtual camera on when the runner enters the trigger and off when it leaves. The
 * runner is searched for from the collider's object upwards, so a collider on one of its children
 * counts too.
 */
#include "game/simulation/SimulationAreaCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/VirtualCamera.h"
#include "game/runner/Runner.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(SimulationAreaCamera);

namespace {
Runner* RunnerOf(Engine::Collider& other) { return other.gameObject()->GetComponentInParent<Runner>(); }
}  // namespace

void SimulationAreaCamera::Reflect(Engine::Reflector& r) { r.Field("m_Camera", m_Camera); }

void SimulationAreaCamera::OnTriggerEnter(Engine::Collider& other) {
    Engine::VirtualCamera* camera = m_Camera.Get();
    Runner* runner = RunnerOf(other);
    if (!camera || !runner) return;
    // The target is set before activation, so the camera does not start without the runner to
    // follow.
    camera->SetFollow(runner->transform());
    camera->gameObject()->SetActive(true);
}

void SimulationAreaCamera::OnTriggerExit(Engine::Collider& other) {
    Engine::VirtualCamera* camera = m_Camera.Get();
    if (camera && RunnerOf(other)) camera->gameObject()->SetActive(false);
}

}  // namespace Corvane::Game
