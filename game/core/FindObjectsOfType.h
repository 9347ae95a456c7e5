#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include <vector>

namespace Corvane::Core::Utilities {

namespace Detail {
template <class T>
void CollectInTree(Engine::GameObject& object, std::vector<T*>& out) {
    if (!object.activeSelf() || object.IsPendingDestroy()) return;
    for (T* found : object.GetComponents<T>()) out.push_back(found);
    for (Engine::Transform* child : object.transform()->children()) CollectInTree<T>(*child->gameObject(), out);
}
}  // namespace Detail

// Every component of type T on the active objects of the loaded scenes, in scene and tree order.
template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
        for (Engine::GameObject* root : Engine::SceneManager::GetSceneAt(i)->rootObjects())
            Detail::CollectInTree<T>(*root, out);
    return out;
}

}  // namespace Corvane::Core::Utilities
