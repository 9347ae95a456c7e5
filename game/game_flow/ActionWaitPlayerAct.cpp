/*
 * Optional pause that holds the loop until the player acts, signalled by a flag on the game
 * manager.
 */
#include "game/game_flow/ActionWaitPlayerAct.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "game/game_flow/GameManager.h"

namespace Corvane::LevelLoop {

VR_REGISTER_ASSET(ActionWaitPlayerAct);

using Managers::GameManager;

void ActionWaitPlayerAct::Reflect(Engine::Reflector& r) { r.Field("m_IsActive", m_IsActive); }

Engine::Routine ActionWaitPlayerAct::Action() {
    // Leaves before touching m_State, so an inactive step does not show as waiting.
    if (!m_IsActive) co_return;
    GameManager::Instance()->m_State = GameManager::State::WaitingPlayerAct;
    co_await Engine::Wait::Until([] { return GameManager::Instance()->m_IsPlayerAct; });
    // Cleared so the next wait needs a new press.
    GameManager::Instance()->m_IsPlayerAct = false;
}

}  // namespace Corvane::LevelLoop
