/*
 * Watches the game after each late update and compares it with what the previous one left behind.
 * Entering the failed state is reported as a failure, and a level index one higher than the
 * remembered index counts as a completion, which may then request the quit.
 */
#include "game/autoplay/LevelCounter.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/game_flow/GameManager.h"
#include <cstdio>
#include <string>

namespace Corvane::Game {

VR_REGISTER_MODULE(LevelCounter, 900);

namespace {
using Managers::GameManager;

std::string At() {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", Engine::Time::timeAsDouble());
    return text;
}
}  // namespace

LevelCounter::LevelCounter()
    : LevelCounter(Engine::CurrentOptions().autoplay || Engine::CurrentOptions().levels,
                   Engine::CurrentOptions().levels) {}

LevelCounter::LevelCounter(bool report, std::optional<uint64_t> limit) : m_Report(report), m_Limit(limit) {}

void LevelCounter::AfterLateUpdate() {
    if (!m_Report && !m_Limit) return;
    GameManager* game = GameManager::Instance();
    if (!game || game->m_State == GameManager::State::Initializing) return;
    const int32_t index = GameManager::m_CurrentLevelIndex();
    const bool failed = game->m_State == GameManager::State::Failed;
    // The remembered flag gives one warning per failure, not one for each frame the state lasts.
    if (failed && !m_WasFailed && m_Report)
        Engine::Log::Warning("[Autoplay] level " + std::to_string(index + 1) + " failed at " + At() + " s");
    m_WasFailed = failed;
    // The first index seen is only remembered, so starting on a later level counts nothing.
    // Returning early below leaves m_LevelIndex as it was, so the same step is noticed again on
    // the next frame and counted once the state has moved on.
    if (m_LevelIndex && index == *m_LevelIndex + 1) {
        // The index moves on before the next-level step banks the level's coins; a quit before then
        // would drop them from the save.
        if (game->m_State == GameManager::State::NextLevel) return;
        ++m_Completed;
        // The index already points at the next level, so it equals the finished level's number
        // counted from 1: going from index 4 to 5 reports level 5.
        if (m_Report)
            Engine::Log::Info("[Autoplay] level " + std::to_string(index) + " completed at " + At() + " s (" +
                              std::to_string(m_Completed) + " in this run)");
        if (m_Limit && m_Completed >= *m_Limit) Engine::Runtime::Get().RequestQuit();
    }
    m_LevelIndex = index;
}

}  // namespace Corvane::Game
