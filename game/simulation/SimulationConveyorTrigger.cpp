/*
 * Turns fragments that reach the trigger into reward for the area. Each one marks the simulation
 * as started, fires the pipe animation, is sent into its own exit handling and has its m_Reward
 * added to the area's running total. Other colliders are ignored.
 */
#include "game/simulation/SimulationConveyorTrigger.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "game/simulation/ConveyorObjects.h"
#include "game/simulation/SimulationArea.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(SimulationConveyorTrigger);

void SimulationConveyorTrigger::Reflect(Engine::Reflector& r) {
    r.Field("m_SimulationArea", m_SimulationArea);
    r.Field("m_SimulationPipeAnim", m_SimulationPipeAnim);
}

void SimulationConveyorTrigger::OnTriggerEnter(Engine::Collider& other) {
    auto* fragment = other.gameObject()->GetComponent<ConveyorObjects>();
    if (!fragment) return;
    SimulationArea* area = m_SimulationArea.Get();
    if (area) area->m_HasSimulationStart = true;
    if (Engine::Animator* pipe = m_SimulationPipeAnim.Get()) pipe->SetTrigger("goo");
    // The mesh collider goes off before the fragment starts its exit.
    if (auto* mesh = fragment->GetComponent<Engine::MeshCollider>()) mesh->SetEnabled(false);
    fragment->ConveyorTrigger();
    // Read after ConveyorTrigger, so that call must leave the fragment alive and its reward
    // intact.
    if (area) area->m_CurrentReward += fragment->m_Reward;
}

}  // namespace Corvane::Game
