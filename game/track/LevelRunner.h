#pragma once

namespace Corvane::Game {

class Runner;

// The level's runner, looked up at the moment of use (none outside a level).
Runner* LevelRunner();

}  // namespace Corvane::Game
