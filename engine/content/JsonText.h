#pragma once
#include <functional>
#include <string>

namespace Engine {
class Reflector;
}

// A reflected record as JSON text, for headers that must not pull in the JSON library. `reflect`
// hands the record's fields to the reflector it is given, as the record's own Reflect does.
namespace Engine::Content {

// Compact, members in declaration order.
std::string ReflectedToJsonText(const std::function<void(Reflector&)>& reflect);
// Strict: malformed text or a wrong-typed member is a ContentError.
void ReflectedFromJsonText(const std::string& text, const std::function<void(Reflector&)>& reflect);

}  // namespace Engine::Content
