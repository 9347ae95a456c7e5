/*
 * Reads the runner from the level manager on each call and caches nothing.
 */
#include "game/track/LevelRunner.h"
#include "game/game_flow/LevelManager.h"

namespace Corvane::Game {

Runner* LevelRunner() {
    Managers::LevelManager* level = Managers::LevelManager::Instance();
    return level ? level->m_Runner.Get() : nullptr;
}

}  // namespace Corvane::Game
