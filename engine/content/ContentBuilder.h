#pragma once
#include "engine/content/FieldCopy.h"
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Scene;
class Transform;

// Builds objects that stay dormant (no hooks run) until the whole file or copy is wired.
struct ContentBuilder {
    // A dormant object with its Transform, under `parent`, else a root of `scene` (or of no scene,
    // for the kept-aside templates).
    static GameObject* NewObject(Scene* scene, Transform* parent);
    // A dormant copy of `original`'s tree; references inside the tree point into the copy.
    // Every object made is appended to `made`, parents first.
    static GameObject* CopyTree(GameObject& original, Scene* scene, Transform* parent,
                                std::vector<GameObject*>& made);
    // Clears dormancy on every object, then activates the roots in order: Awake and OnEnable run
    // parent first.
    static void Wake(const std::vector<GameObject*>& objects, const std::vector<GameObject*>& roots);
    // Marks `root` as the root of template `name`, so its copies remember where they came from.
    static void MarkTemplateRoot(GameObject& root, const std::string& name);
    // Frees a tree that never woke.
    static void Discard(GameObject* root);

private:
    static GameObject* CopyShape(GameObject& original, Scene* scene, Transform* parent,
                                 std::vector<GameObject*>& made, Content::RefRemap& remap);
};

}  // namespace Engine
