#pragma once
#include "engine/core/Object.h"
#include <unordered_map>

namespace Engine::Content {

// Copied references whose target is a key point at the mapped object instead.
using RefRemap = std::unordered_map<const Object*, Object*>;

// Copies every reflected field of `from` into `to`, an object of the same type. Persistent
// callbacks copy their wired calls, not listeners added by code.
void CopyFields(Object& from, Object& to, const RefRemap* remap = nullptr);

}  // namespace Engine::Content
