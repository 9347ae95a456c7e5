/*
 * Reaches the controller through the level's runner, giving null if either the runner or its
 * controller reference is absent.
 */
#include "game/shooting/ShooterLookup.h"
#include "game/runner/Runner.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/track/LevelRunner.h"

namespace Corvane::Game {

RunnerShooterController* FindRunnerShooterController() {
    Runner* runner = LevelRunner();
    return runner ? runner->m_RunnerShooterController.Get() : nullptr;
}

}  // namespace Corvane::Game
