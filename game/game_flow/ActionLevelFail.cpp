/*
 * Marks the level failed, reports it once, then waits until other code changes m_State.
 */
#include "game/game_flow/ActionLevelFail.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/AnalyticsService.h"
#include "game/game_flow/GameManager.h"

namespace Corvane::LevelLoop {

VR_REGISTER_ASSET(ActionLevelFail);

using Managers::GameManager;

Engine::Routine ActionLevelFail::Action() {
    GameManager::Instance()->m_State = GameManager::State::Failed;
    // The index counts from zero and reports count from one: index 0 is sent as level 1.
    Engine::AnalyticsService::LevelFailed(GameManager::m_CurrentLevelIndex() + 1);
    co_await Engine::Wait::While([] { return GameManager::Instance()->m_State == GameManager::State::Failed; });
}

}  // namespace Corvane::LevelLoop
