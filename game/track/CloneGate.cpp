/*
 * Registers the clone gate as a type; its behaviour comes from GateDefault.
 */
#include "game/track/CloneGate.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(CloneGate);

}  // namespace Corvane::Game
