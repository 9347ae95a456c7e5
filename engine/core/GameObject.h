#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    static constexpr const char* kTypeName = "GameObject";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    // Made in the given scene, or the active one; active, with a Transform.
    static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_Tag == tag; }
    int layer() const { return m_Layer; }
    void SetLayer(int layer) {
        if (layer == m_Layer) return;
        m_Layer = layer;
        ++s_LayerChanges;
    }
    // Grows whenever some object's layer changes, so the physics world can tell its colliders' layers hold.
    static uint32_t layerChanges() { return s_LayerChanges; }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool value);

    Transform* transform() const { return m_Transform; }
    Scene* scene() const { return m_Scene; }
    // "Parent/Child" from the scene root.
    std::string Path() const;
    // The template this object is the root of a copy of; empty for objects built from plain entries.
    const std::string& templateName() const { return m_TemplateName; }

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_Components)
            if (T* t = c->As<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_Components)
            if (T* t = c->As<T>()) out.push_back(t);
        return out;
    }
    // Depth first from this object; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }
    // The hooks its components override, together (HookBits).
    uint32_t hooks() const { return m_Hooks; }
    // Grows whenever some object's trigger or collision hooks change, so the physics world can tell
    // that the hooks it looked at last step still hold.
    static uint32_t contactHookChanges() { return s_ContactHookChanges; }
    // This object, then its children depth first.
    void ForEachInTree(const std::function<void(GameObject&)>& fn);

private:
    friend class Runtime;
    friend class Transform;
    friend class SceneManager;
    friend struct SceneAccess;
    friend struct ContentBuilder;
    GameObject() = default;
    ~GameObject() override = default;

    void RefreshActive(bool parentActive);
    void RefreshHooks();
    void SetHooks(uint32_t hooks);

    std::string m_Name;
    std::string m_Tag = "Untagged";
    std::string m_TemplateName;
    int m_Layer = 0;
    uint32_t m_Hooks = 0;
    static inline uint32_t s_ContactHookChanges = 0;
    static inline uint32_t s_LayerChanges = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Dormant = false;  // built but not yet woken
    Transform* m_Transform = nullptr;
    Scene* m_Scene = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
};

// Shorthand for game code; the object's destroy hooks run at the end of the frame.
void Destroy(Object* target, float delay = 0.0f);

}  // namespace Engine

#include "engine/core/Transform.h"

namespace Engine {

template <class T>
T* Component::GetComponent() const {
    return m_GameObject->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : m_Transform->children())
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !m_ActiveInHierarchy) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : m_Transform->children())
        for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = m_Transform; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace Engine
