/*
 * Waits out the finishing phase, then picks the branch of the state graph by how the level ended.
 * The outcome arrives through the game manager's m_State, and the choice is left in a state's
 * m_NextState link, which lasts until Reset or the next finish changes it.
 */
#include "game/game_flow/ActionLevelFinish.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/LevelLoopStateDB.h"
#include "game/game_flow/GameManager.h"

namespace Corvane::LevelLoop {

VR_REGISTER_ASSET(ActionLevelFinish);

using Managers::GameManager;

void ActionLevelFinish::Reflect(Engine::Reflector& r) {
    r.Field("m_CompleteState", m_CompleteState);
    r.Field("m_FailState", m_FailState);
}

Engine::Routine ActionLevelFinish::Action() {
    co_await Engine::Wait::While([] { return GameManager::Instance()->m_State == GameManager::State::Finishing; });
    GameManager* game = GameManager::Instance();
    // Anything but a completed level counts as a failure.
    const bool completed = game->m_State == GameManager::State::Completed;
    // With no current state there is nothing to link, but the level is still recorded below.
    if (Core::LevelLoop::State* current = game->m_CurrentLevelState.Get())
        current->m_NextState = completed ? m_CompleteState : m_FailState;
    co_await Engine::Wait::NextFrame();
    // Read before ActionNextLevel raises the index, so it still names the level just played.
    GameManager::Instance()->m_LastLevelIndex = GameManager::m_CurrentLevelIndex();
}

void ActionLevelFinish::Reset() {
    const LevelLoopStateDB* states = LevelLoopStateDB::Instance();
    if (Core::LevelLoop::State* finish = states ? states->GetItem("Finish") : nullptr) finish->m_NextState = nullptr;
}

}  // namespace Corvane::LevelLoop
