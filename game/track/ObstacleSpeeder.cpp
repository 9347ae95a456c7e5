/*
 * Registers a component whose behaviour is entirely that of Obstacle.
 */
#include "game/track/ObstacleSpeeder.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(ObstacleSpeeder);

}  // namespace Corvane::Game
