/*
 * Adds PlayCounter to the engine's type registry as a component.
 */
#include "tests/game/ui/PlayCounter.h"
#include "engine/core/TypeRegistry.h"

namespace UiTest {

VR_REGISTER_COMPONENT(PlayCounter);

}  // namespace UiTest
