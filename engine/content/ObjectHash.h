#pragma once
#include <cstdint>

namespace Engine {
class GameObject;
}

namespace Engine::Content {

// A hash of the object's name, tag, layer, active flag, transform and every component's enabled flag
// and reflected fields. References count by their target's path, so two runs that end alike hash equal.
uint64_t HashObjectState(GameObject& go);

}  // namespace Engine::Content
