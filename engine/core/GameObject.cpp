/*
 * Creates objects, finds them, tracks whether they are active and gathers their components' hooks.
 * An object is active when its own flag is set, it is not dormant and its parent, if it has one,
 * is active. RefreshActive applies that rule, reports a change to the runtime component by
 * component, then carries it down to the children.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine {

GameObject* GameObject::Create(std::string name, Scene* scene) {
    if (!scene) scene = SceneManager::GetActiveScene();
    if (!scene) scene = SceneManager::CreateScene("Untitled");
    auto* go = new GameObject();
    go->m_Name = std::move(name);
    go->m_Scene = scene;
    auto transform = std::make_unique<Transform>();
    go->m_Transform = transform.get();
    transform->m_GameObject = go;
    transform->BindType();
    go->m_Components.push_back(std::move(transform));
    scene->m_Roots.push_back(go);
    // The object starts out inactive in the hierarchy, so this call is what activates its
    // Transform; m_Transform must be set by now because the refresh reads its children.
    go->RefreshActive(true);
    return go;
}

void GameObject::Reflect(Reflector& r) {
    r.Field("name", m_Name);
    r.Field("tag", m_Tag);
    r.Field("layer", m_Layer);
    r.Field("active", m_ActiveSelf);
}

static GameObject* FindFirst(const std::function<bool(GameObject&)>& match) {
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i)->rootObjects()) {
            GameObject* found = nullptr;
            root->ForEachInTree([&](GameObject& g) {
                // ForEachInTree cannot stop early, so the check on found keeps the first match
                // while the rest of the tree is walked.
                if (!found && g.activeInHierarchy() && !g.IsPendingDestroy() && match(g)) found = &g;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::Find(const std::string& name) {
    return FindFirst([&](GameObject& g) { return g.name() == name; });
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    return FindFirst([&](GameObject& g) { return g.tag() == tag; });
}

void GameObject::SetActive(bool value) {
    if (m_ActiveSelf == value) return;
    m_ActiveSelf = value;
    Transform* parent = m_Transform->parent();
    RefreshActive(parent ? parent->gameObject()->activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool active = parentActive && m_ActiveSelf && !m_Dormant;
    // An unchanged result ends the walk here, so nothing below is visited or notified twice.
    if (active == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = active;
    Runtime& rt = Runtime::Get();
    // A hook may flip this object again; then the newer change has done the rest.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        // Reached by index because a hook may add a component, which can reallocate the vector.
        if (active) rt.ComponentActivated(*m_Components[i]);
        else rt.ComponentDeactivated(*m_Components[i], true);
        if (m_ActiveInHierarchy != active) return;
    }
    // A copy, so that hooks run below can add or move children without disturbing this loop.
    auto children = m_Transform->children();
    for (Transform* child : children) {
        child->gameObject()->RefreshActive(m_ActiveInHierarchy);
        if (m_ActiveInHierarchy != active) return;
    }
}

void GameObject::ForEachInTree(const std::function<void(GameObject&)>& fn) {
    fn(*this);
    for (Transform* child : m_Transform->children()) child->gameObject()->ForEachInTree(fn);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_GameObject = this;
    c->BindType();
    m_Components.push_back(std::move(component));
    SetHooks(m_Hooks | c->Hooks());
    // On an active object activation is reported before this returns, so owner, type and hooks
    // have to be in place first.
    if (m_ActiveInHierarchy) Runtime::Get().ComponentActivated(*c);
    return c;
}

// Rebuilds the mask from zero, because the OR in AddComponent can add bits but never clear them.
void GameObject::RefreshHooks() {
    uint32_t hooks = 0;
    for (const auto& c : m_Components) hooks |= c->Hooks();
    SetHooks(hooks);
}

void GameObject::SetHooks(uint32_t hooks) {
    constexpr uint32_t kContactHooks = kHookTrigger | kHookTriggerStay | kHookCollision | kHookCollisionStay;
    // XOR leaves just the bits that differ: going from 1 to 9 changes bit 8, a contact hook, and
    // counts; going from 1 to 3 does not.
    if ((hooks ^ m_Hooks) & kContactHooks) ++s_ContactHookChanges;
    m_Hooks = hooks;
}

std::string GameObject::Path() const {
    std::string path = m_Name;
    // Climbs from the object to its root, prepending names: "C", then "B/C", then "A/B/C".
    for (Transform* t = m_Transform->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

void Destroy(Object* target, float delay) {
    if (target) Runtime::Get().Destroy(target, delay);
}

}  // namespace Engine
