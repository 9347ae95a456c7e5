#pragma once

namespace Corvane::Game {

class RunnerShooterController;

// The runner's shooter controller in the loaded level; null when there is none.
RunnerShooterController* FindRunnerShooterController();

}  // namespace Corvane::Game
