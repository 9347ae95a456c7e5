/*
 * Copies the game manager's debug flag onto a container's active state, on enable and again each
 * frame, so a flag that changes during play takes effect without an event.
 */
#include "game/ui/DebugVisibility.h"
#include "engine/core/TypeRegistry.h"
#include "game/game_flow/GameManager.h"

namespace Corvane::UI {

VR_REGISTER_COMPONENT(DebugVisibility);

void DebugVisibility::Reflect(Engine::Reflector& r) { r.Field("m_Container", m_Container); }

void DebugVisibility::OnEnable() { Refresh(); }
void DebugVisibility::Update() { Refresh(); }

void DebugVisibility::Refresh() {
    if (Engine::GameObject* container = m_Container.Get()) container->SetActive(Managers::GameManager::m_IsDebug());
}

}  // namespace Corvane::UI
