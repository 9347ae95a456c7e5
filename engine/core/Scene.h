/*
 * Holds a scene's name, loaded flag and root objects, which it points to without owning, plus a
 * store with one record per type for other code; the public side only reads the first three, and
 * the friends change them.
 */
#pragma once
#include "engine/core/Object.h"
#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class GameObject;

class Scene final : public Object {
public:
    static constexpr const char* kTypeName = "Scene";
    const char* TypeName() const override { return kTypeName; }

    explicit Scene(std::string name) : m_Name(std::move(name)) {}
    const std::string& name() const { return m_Name; }
    bool isLoaded() const { return m_Loaded; }
    const std::vector<GameObject*>& rootObjects() const { return m_Roots; }

    // Per-scene records owned by engine modules (render settings and the like).
    template <class T>
    T& Extension() {
        // Made on first request. std::any needs copyable contents, so the shared_ptr lets T be
        // non-copyable.
        auto& slot = m_Extensions[std::type_index(typeid(T))];
        if (!slot.has_value()) slot = std::make_shared<T>();
        return *std::any_cast<std::shared_ptr<T>&>(slot);
    }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend struct SceneAccess;
    friend class Runtime;
    friend struct ContentBuilder;
    std::string m_Name;
    bool m_Loaded = false;
    std::vector<GameObject*> m_Roots;
    std::unordered_map<std::type_index, std::any> m_Extensions;
};

}  // namespace Engine
