#include "game/shooting/ShooterLookup.h"
#include "game/game_flow/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/shooting/RunnerShooterController.h"

namespace Corvane::Game {

RunnerShooterController* FindRunnerShooterController() {
    Managers::LevelManager* level = Managers::LevelManager::Instance();
    Runner* runner = level ? level->m_Runner.Get() : nullptr;
    return runner ? runner->m_RunnerShooterController.Get() : nullptr;
}

}  // namespace Corvane::Game
