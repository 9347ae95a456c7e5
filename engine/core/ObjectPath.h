#pragma once
#include <string>

namespace Engine {

class GameObject;

// "Scene/Root/Child": the first part names a loaded scene when one has that name, else the path
// starts at the roots of every loaded scene. Inactive objects count only when asked.
GameObject* FindObjectByPath(const std::string& path, bool includeInactive = false);

}  // namespace Engine
