#pragma once
#include "game/data/remote/Parameters.h"

namespace Corvane::Game {

// The remote tuning record the runner reads at each use; its defaults while no remote variables exist.
Data::Remote::Parameters& RunnerTuning();

}  // namespace Corvane::Game
