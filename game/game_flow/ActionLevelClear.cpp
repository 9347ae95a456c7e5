#include "game/game_flow/ActionLevelClear.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "game/game_flow/GameManager.h"
#include "game/game_flow/SceneOperation.h"

namespace Corvane::LevelLoop {

VR_REGISTER_ASSET(ActionLevelClear);

using Engine::SceneManager;
using Managers::GameManager;

namespace {
// A scene that is not loaded is skipped without waiting.
Engine::Routine Unload(std::string scene) {
    if (!SceneManager::GetSceneByName(scene)) co_return;
    co_await Managers::WaitUntilDone(SceneManager::UnloadSceneAsync(scene));
}
}  // namespace

Engine::Routine ActionLevelClear::Action() {
    GameManager* game = GameManager::Instance();
    game->m_State = GameManager::State::ClearingLevel;
    game->m_LevelLoadProgression = 0;
    // Positions 0 and 1 are the boot and interface scenes; a level scene, if any, is at 2.
    if (SceneManager::sceneCount() >= 3) {
        const bool debugScene = GameManager::m_IsDebug() && !game->m_DebugSceneName.empty();
        co_await Unload(debugScene ? game->m_DebugSceneName : SceneManager::GetSceneAt(2)->name());
    }
    co_await Engine::Wait::NextFrame();
}

}  // namespace Corvane::LevelLoop
