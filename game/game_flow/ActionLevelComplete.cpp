/*
 * Marks the level completed, then waits until other code moves m_State on.
 */
#include "game/game_flow/ActionLevelComplete.h"
#include "engine/core/TypeRegistry.h"
#include "game/game_flow/GameManager.h"

namespace Corvane::LevelLoop {

VR_REGISTER_ASSET(ActionLevelComplete);

using Managers::GameManager;

Engine::Routine ActionLevelComplete::Action() {
    GameManager::Instance()->m_State = GameManager::State::Completed;
    // The state must be set before this wait, which ends as soon as it differs.
    co_await Engine::Wait::While([] { return GameManager::Instance()->m_State == GameManager::State::Completed; });
}

}  // namespace Corvane::LevelLoop
