#pragma once
#include "engine/core/Math.h"
#include <optional>

namespace Engine {

class GameObject;
struct ScriptTarget;

// Where a scripted tap lands on the interface, in window pixels: for a label's text, the centre of the
// Button that holds the first active Text with exactly that string (top-most canvas first), else of the
// Text's own rect; for an object found by path, the centre of its RectTransform.
std::optional<Vec2> LocateInterfaceElement(const ScriptTarget& target, GameObject* byPath);

}  // namespace Engine
