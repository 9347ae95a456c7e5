/*
 * Gathers the virtual cameras once at start and switches between them by priority. SelectCamera
 * waits out its delay and then ApplyPriorities walks the gathered list, so a camera created after
 * Start is not touched.
 */
#include "game/game_flow/LevelManager.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/FindObjectsOfType.h"
#include "game/core/Utilities.h"

namespace Corvane::Managers {

VR_REGISTER_COMPONENT(LevelManager);

void LevelManager::Reflect(Engine::Reflector& r) {
    r.Field("m_Light_1", m_Light_1);
    r.Field("m_VerticalFog", m_VerticalFog);
    r.Field("m_Runner", m_Runner);
    r.Field("m_PoolObjectsContainer", m_PoolObjectsContainer);
    r.Field("m_KnuckleIndex", m_KnuckleIndex);
}

void LevelManager::Start() {
    m_VCamList.clear();
    for (Engine::VirtualCamera* cam : Core::Utilities::FindObjectsOfType<Engine::VirtualCamera>())
        m_VCamList.emplace_back(cam);
}

void LevelManager::SelectCamera(Engine::VirtualCamera* cam, float delay) {
    // The level or the camera may be destroyed during the delay, so both are held as Refs. If only
    // the camera is gone, every listed camera gets priority 0.
    Engine::Ref<LevelManager> self(this);
    Engine::Ref<Engine::VirtualCamera> chosen(cam);
    Core::Utilities::Utilities::DelayedCall(delay, [self, chosen] {
        if (self) self->ApplyPriorities(chosen.Get());
    });
}

void LevelManager::ApplyPriorities(Engine::VirtualCamera* cam) {
    for (const auto& listed : m_VCamList)
        if (listed) listed->SetPriority(listed.Get() == cam ? 1 : 0);
}

}  // namespace Corvane::Managers
