#pragma once
#include <cstdint>

namespace Engine {

class Runtime;

// A hash of every scene object's name, active flag, transform and reflected fields, in scene order;
// equal for two runs that ended in the same state.
uint64_t HashRuntimeState(const Runtime& runtime);

}  // namespace Engine
