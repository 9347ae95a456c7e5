/*
 * Registers StoneShooter, whose constructor in the header sets its bullet speed.
 */
#include "game/shooting/StoneShooter.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(StoneShooter);

}  // namespace Corvane::Game
