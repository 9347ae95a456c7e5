#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Corvane::Core::Utilities {

namespace Detail {
// Objects still being built count as active when they and their parents are set active, so a
// lookup made from an earlier object's creation hook finds a later one of the same scene.
template <class T>
T* FindInTree(Engine::GameObject& object) {
    if (!object.activeSelf() || object.IsPendingDestroy()) return nullptr;
    if (T* found = object.GetComponent<T>()) return found;
    for (Engine::Transform* child : object.transform()->children())
        if (T* found = FindInTree<T>(*child->gameObject())) return found;
    return nullptr;
}
}  // namespace Detail

// The first component of type T on an active object of the loaded scenes, in scene and tree order.
template <class T>
T* FindObjectOfType() {
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
        for (Engine::GameObject* root : Engine::SceneManager::GetSceneAt(i)->rootObjects())
            if (T* found = Detail::FindInTree<T>(*root)) return found;
    }
    return nullptr;
}

}  // namespace Corvane::Core::Utilities
