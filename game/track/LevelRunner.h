#pragma once

namespace Corvane::Game {

class Runner;
class RunnerShooterController;

// The level's runner and its shooter controller, looked up at the moment of use (none outside a level).
Runner* LevelRunner();
RunnerShooterController* LevelShooterController();

}  // namespace Corvane::Game
