/*
 * Requests the scene named by the reflected m_BootScene once the component starts, in Single mode,
 * so the running scene gives way to it.
 */
#include "game/game_flow/BootSceneLoader.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Managers {

VR_REGISTER_COMPONENT(BootSceneLoader);

void BootSceneLoader::Reflect(Engine::Reflector& r) { r.Field("m_BootScene", m_BootScene); }

void BootSceneLoader::Start() { Engine::SceneManager::LoadSceneAsync(m_BootScene, Engine::LoadSceneMode::Single); }

}  // namespace Corvane::Managers
