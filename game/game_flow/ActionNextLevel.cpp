/*
 * Moves progress on after a completed level: it reports the level, raises the index, updates the
 * loop count from the new index, then a frame later banks the coins and saves.
 */
#include "game/game_flow/ActionNextLevel.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/AnalyticsService.h"
#include "game/data/PlayerData.h"
#include "game/game_flow/GameManager.h"

namespace Corvane::LevelLoop {

VR_REGISTER_ASSET(ActionNextLevel);

using Managers::GameManager;

int32_t ActionNextLevel::NextLoopCount(int32_t _index, int32_t _origins, int32_t _loopStart, int32_t _count) {
    // Without origin levels there is no cycle to count, and the modulo below would divide by zero.
    if (_origins <= 0) return _count;
    if (_count == 0) return _index % _origins == 0 ? 1 : 0;
    // With 10 origins, loop start 3 and count 1, the period is 20 - 3 + 1 = 18, so index 18 raises
    // the count to 2.
    const int32_t period = (_count + 1) * _origins - _loopStart + 1;
    return period > 0 && _index % period == 0 ? _count + 1 : _count;
}

Engine::Routine ActionNextLevel::Action() {
    const int32_t played = GameManager::m_CurrentLevelIndex();
    Engine::AnalyticsService::LevelCompleted(played + 1);
    GameManager::m_CurrentLevelIndex(played + 1);
    if (Data::PlayerData* player = Data::PlayerData::Instance()) {
        int32_t& loops = player->m_Data->m_LevelLoopCount;
        const auto origins = static_cast<int32_t>(GameManager::m_OriginLevels().size());
        loops = NextLoopCount(played + 1, origins, GameManager::Instance()->LoopStartLevel(), loops);
    }
    co_await Engine::Wait::NextFrame();
    // Fetched again because the player may have changed during the frame's wait.
    if (Data::PlayerData* player = Data::PlayerData::Instance()) {
        player->SaveInGameCurrencies();
        // Saved at once: a game killed before the next periodic save would lose the level just banked.
        player->SaveData();
    }
}

}  // namespace Corvane::LevelLoop
