/*
 * Reacts to low memory while enabled, applies the remote debug switch and restarts the game at a
 * chosen level. Settings changes go into the shared player record. Setup reads the remote record
 * once, so it has to be called after that record is ready, as GameManager does.
 */
#include "game/game_flow/PerformanceManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/DebugPanel.h"
#include "engine/platform/LowMemory.h"
#include "game/data/PlayerData.h"
#include "game/data/RemoteVariables.h"

namespace Corvane::Managers {

VR_REGISTER_COMPONENT(PerformanceManager);
VR_REGISTER_METHOD(PerformanceManager, LoadLevel);

void PerformanceManager::Reflect(Engine::Reflector& r) {
    r.Field("m_FPSCounter", m_FPSCounter);
    r.Field("m_DebugConsole", m_DebugConsole);
}

void PerformanceManager::OnEnable() {
    // The listener holds a Ref and tests it, so a call that arrives after this component is
    // destroyed does nothing.
    Engine::Ref<PerformanceManager> self(this);
    m_LowMemoryListener = Engine::LowMemory::AddListener([self] {
        if (self) self->OnLowMemory();
    });
}

void PerformanceManager::OnDisable() {
    // Removal needs the id that OnEnable stored, so each enable is paired with one disable.
    Engine::LowMemory::RemoveListener(m_LowMemoryListener);
    m_LowMemoryListener = 0;
}

void PerformanceManager::OnLowMemory() {
    if (Data::PlayerData* player = Data::PlayerData::Instance()) {
        player->m_Data->m_Settings.m_IsHapticOn = false;
        player->m_Data->m_Settings.m_IsSoundOn = false;
    }
    Engine::LowMemory::ReleaseUnusedMemory();
}

void PerformanceManager::Setup() {
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    // A missing remote record counts as the switch being off.
    const bool debugConsole = remote && remote->m_Parameters.m_DebugConsole;
    if (m_FPSCounter) m_FPSCounter->SetActive(debugConsole);
    if (debugConsole) Engine::DebugPanel::Start();
}

void PerformanceManager::LoadLevel(int32_t _level) {
    if (Data::PlayerData* player = Data::PlayerData::Instance()) {
        player->m_Data->m_CurrentLevelIndex = _level - 1;
        // Level 5 is stored as index 4. It is saved before the scene change because the new boot
        // reads the record back with LoadData.
        player->SaveData();
    }
    // Loaded over the next frames, so this manager is not destroyed while it is still running.
    Engine::SceneManager::LoadSceneAsync(kLoaderScene, Engine::LoadSceneMode::Single);
}

}  // namespace Corvane::Managers
