/*
 * Registers the damage holder that BaseShooter reads for each bullet.
 */
#include "game/shooting/Projectile.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(Projectile);

}  // namespace Corvane::Game
