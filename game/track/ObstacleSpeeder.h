#pragma once
#include "game/track/Obstacle.h"

namespace Corvane::Game {

// A plain obstacle for the designers to place as its own kind.
class ObstacleSpeeder : public Obstacle {
    VR_COMPONENT(ObstacleSpeeder)
};

}  // namespace Corvane::Game
