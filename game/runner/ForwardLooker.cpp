/*
 * Resets the object's rotation on each update, undoing any turn its parents gave it since the
 * last.
 */
#include "game/runner/ForwardLooker.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(ForwardLooker);

void ForwardLooker::Update() { transform()->SetEulerAngles({0, 0, 1}); }

}  // namespace Corvane::Game
