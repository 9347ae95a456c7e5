/*
 * Brings the debug options page into being at startup by asking for its shared instance.
 */
#include "game/debug/DebugOptionsBoot.h"
#include "engine/core/TypeRegistry.h"
#include "game/debug/DebugOptions.h"

namespace Corvane::Debug {

VR_REGISTER_COMPONENT(DebugOptionsBoot);

void DebugOptionsBoot::Awake() { DebugOptions::Current(); }

}  // namespace Corvane::Debug
