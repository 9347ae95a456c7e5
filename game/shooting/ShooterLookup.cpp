#include "game/shooting/ShooterLookup.h"
#include "game/core/FindObjectOfType.h"
#include "game/shooting/RunnerShooterController.h"

namespace Corvane::Game {

RunnerShooterController* FindRunnerShooterController() {
    return Core::Utilities::FindObjectOfType<RunnerShooterController>();
}

}  // namespace Corvane::Game
