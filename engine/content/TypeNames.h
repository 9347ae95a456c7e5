#pragma once
#include "engine/core/Reflect.h"
#include <string>

namespace Engine::Content {

// The C++ name of a reference's target type, without namespaces, for messages.
std::string ReadableName(const RefType& type);

}  // namespace Engine::Content
