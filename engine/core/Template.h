#pragma once
#include "engine/core/Math.h"
#include <string>

namespace Engine {

class GameObject;
class Transform;

// A template (prefab) by name: content/templates/<name>.json.
struct TemplateRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

// Copies are made in the active scene (or under the parent) and woken at once. References inside
// the copied tree point into the copy; references to outside objects are kept.
GameObject* Instantiate(const TemplateRef& templ, Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& templ, Vec3 position, Quat rotation, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);

}  // namespace Engine
