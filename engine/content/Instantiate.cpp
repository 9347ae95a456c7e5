/*
 * Makes live copies of templates or existing objects. Every overload ends in Place, which copies
 * the tree while dormant, applies a pose if there is one and then wakes it. The overloads differ
 * only in where the original comes from and whether a pose is given.
 */
#include "engine/content/ContentBuilder.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include <optional>
#include <stdexcept>

namespace Engine {

namespace {
struct Pose {
    Vec3 position;
    Quat rotation;
};

// A parent's scene comes first, then the active scene. With neither, a new scene is created, so a
// copy without a parent still has a scene to be a root of.
Scene* TargetScene(Transform* parent) {
    if (parent) return parent->gameObject()->scene();
    if (Scene* active = SceneManager::GetActiveScene()) return active;
    return SceneManager::CreateScene("Untitled");
}

GameObject* Place(GameObject& original, Transform* parent, std::optional<Pose> pose) {
    std::vector<GameObject*> made;
    GameObject* copy = ContentBuilder::CopyTree(original, TargetScene(parent), parent, made);
    // Set before Wake, so Awake and OnEnable already see the final position and rotation. Without
    // a pose, the transform values copied from the original stand.
    if (pose) {
        copy->transform()->SetPosition(pose->position);
        copy->transform()->SetRotation(pose->rotation);
    }
    ContentBuilder::Wake(made, {copy});
    return copy;
}

GameObject& PrototypeOf(const TemplateRef& templ) {
    // An empty reference is refused here, before an empty name could reach the template lookup.
    if (!templ) throw std::invalid_argument("Instantiate: the template reference is empty");
    return Content::TemplatePrototype(templ.name);
}

// Reading the original's fields does not change it; reflection lists are simply not const.
GameObject& Source(const GameObject& original) { return const_cast<GameObject&>(original); }
}  // namespace

GameObject* Instantiate(const TemplateRef& templ, Transform* parent) {
    return Place(PrototypeOf(templ), parent, std::nullopt);
}

GameObject* Instantiate(const TemplateRef& templ, Vec3 position, Quat rotation, Transform* parent) {
    return Place(PrototypeOf(templ), parent, Pose{position, rotation});
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    // Without a new parent the copy appears where the original is.
    std::optional<Pose> pose;
    // With a parent the pose stays empty, so the copied transform fields are left as they are.
    if (!parent) pose = Pose{original.transform()->position(), original.transform()->rotation()};
    return Place(Source(original), parent, pose);
}

GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
    return Place(Source(original), parent, Pose{position, rotation});
}

}  // namespace Engine
