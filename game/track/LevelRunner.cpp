#include "game/track/LevelRunner.h"
#include "game/game_flow/LevelManager.h"
#include "game/runner/Runner.h"

namespace Corvane::Game {

Runner* LevelRunner() {
    Managers::LevelManager* level = Managers::LevelManager::Instance();
    return level ? level->m_Runner.Get() : nullptr;
}

RunnerShooterController* LevelShooterController() {
    Runner* runner = LevelRunner();
    return runner ? runner->m_RunnerShooterController.Get() : nullptr;
}

}  // namespace Corvane::Game
