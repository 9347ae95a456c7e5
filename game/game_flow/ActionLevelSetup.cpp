#include "game/game_flow/ActionLevelSetup.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "game/game_flow/GameManager.h"

namespace Corvane::LevelLoop {

VR_REGISTER_ASSET(ActionLevelSetup);

using Engine::SceneManager;
using Managers::GameManager;

Engine::Routine ActionLevelSetup::Action() {
    GameManager* game = GameManager::Instance();
    game->m_State = GameManager::State::LevelSetingUp;
    std::string scene = game->GetLevel(GameManager::m_CurrentLevelIndex());
    if (GameManager::m_IsDebug() && !game->m_DebugSceneName.empty()) scene = game->m_DebugSceneName;
    const auto load = SceneManager::LoadSceneAsync(scene, Engine::LoadSceneMode::Additive);
    while (!load->isDone) {
        game->m_LevelLoadProgression = load->progress;
        co_await Engine::Wait::NextFrame();
    }
    // The loop stops reading once the load is done; without this the splash bar would rest at its last step.
    game->m_LevelLoadProgression = load->progress;
    SceneManager::SetActiveScene(SceneManager::GetSceneByName(scene));
}

}  // namespace Corvane::LevelLoop
