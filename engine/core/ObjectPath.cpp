/*
 * Resolves a slash-separated path to an object, first choosing which scenes to search and then
 * matching a root by name and walking down from it. The first acceptable match in scene and root
 * order wins.
 */
#include "engine/core/ObjectPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine {

namespace {
GameObject* FindInScene(Scene& scene, const std::string& path, bool includeInactive) {
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (GameObject* root : scene.rootObjects()) {
        if (root->name() != rootName) continue;
        GameObject* found = root;
        // A path with no slash is the root itself; otherwise the rest is looked up below it.
        if (slash != std::string::npos) {
            Transform* t = root->transform()->Find(path.substr(slash + 1));
            found = t ? t->gameObject() : nullptr;
        }
        // Roots can share a name, so a miss or an inactive hit under one moves on to the next.
        if (found && (includeInactive || found->activeInHierarchy())) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* FindObjectByPath(const std::string& path, bool includeInactive) {
    const size_t slash = path.find('/');
    if (slash != std::string::npos) {
        // Once the first part names a scene, the search stays there: a miss returns null without
        // trying the other scenes.
        if (Scene* scene = SceneManager::GetSceneByName(path.substr(0, slash)))
            return FindInScene(*scene, path.substr(slash + 1), includeInactive);
    }
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        if (GameObject* g = FindInScene(*SceneManager::GetSceneAt(i), path, includeInactive)) return g;
    return nullptr;
}

}  // namespace Engine
