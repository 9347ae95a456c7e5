/*
 * Registers the LevelLoopStateDB asset type with the engine's type registry.
 */
#include "game/core/LevelLoopStateDB.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::LevelLoop {

VR_REGISTER_ASSET(LevelLoopStateDB);

}  // namespace Corvane::LevelLoop
