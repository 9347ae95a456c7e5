/*
 * Registers a weapon component whose volleys and animation pace come from BaseShooter.
 */
#include "game/shooting/CustomShooter.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(CustomShooter);

}  // namespace Corvane::Game
