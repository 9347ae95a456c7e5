/*
 * Registers the marker component, which adds no behaviour to Component.
 */
#include "game/shooting/WeaponSpreadPositioner.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(WeaponSpreadPositioner);

}  // namespace Corvane::Game
