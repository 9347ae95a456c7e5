#pragma once
#include <string>

namespace Engine {
class GameObject;
}

namespace Engine::Content {

bool TemplateExists(const std::string& name);
// The template built once from content/templates/<name>.json and kept dormant outside every scene;
// instances are copies of it. Errors in the file are ContentErrors, raised on first use.
GameObject& TemplatePrototype(const std::string& name);
void ClearTemplateCache();

}  // namespace Engine::Content
