#pragma once
#include "engine/core/Math.h"
#include <vector>

namespace Corvane::Game {

// Where the upgrade buttons on the screen now are that a player could buy from: shown and lit, so the
// coins suffice for their next level. In the order the screen lays them out.
std::vector<Engine::Vec2> AffordableUpgrades();

}  // namespace Corvane::Game
