/*
 * Opens the playable part of a level and keeps its state running while m_State is Playing.
 */
#include "game/game_flow/ActionPlay.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/AnalyticsService.h"
#include "game/data/PlayerData.h"
#include "game/game_flow/GameManager.h"

namespace Corvane::LevelLoop {

VR_REGISTER_ASSET(ActionPlay);

using Managers::GameManager;

Engine::Routine ActionPlay::Action() {
    // Done before the state turns to Playing, so play never starts on the last level's coins;
    // without a player the level still runs.
    if (Data::PlayerData* player = Data::PlayerData::Instance()) player->CreateInGameCurrencies();
    Engine::AnalyticsService::LevelStarted(GameManager::m_CurrentLevelIndex() + 1);
    GameManager::Instance()->m_State = GameManager::State::Playing;
    co_await Engine::Wait::While([] { return GameManager::Instance()->m_State == GameManager::State::Playing; });
}

}  // namespace Corvane::LevelLoop
