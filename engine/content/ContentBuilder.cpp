/*
 * Builds and copies object trees in a dormant state, then wakes them together. CopyTree first
 * makes every object and component while recording which original each one stands for, and only
 * then copies the fields, so a reference to any part of the tree can be redirected. Callers finish
 * with Wake, or with Discard if the tree is to be dropped.
 */
#include "engine/content/ContentBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include <stdexcept>

namespace Engine {

GameObject* ContentBuilder::NewObject(Scene* scene, Transform* parent) {
    auto* go = new GameObject();
    // Set before the Transform is added, so that no component joins an object that is already
    // awake.
    go->m_Dormant = true;
    // A parent's scene wins over the `scene` argument, so a child cannot end up in a different
    // scene from its parent.
    go->m_Scene = parent ? parent->gameObject()->m_Scene : scene;
    auto transform = std::make_unique<Transform>();
    go->m_Transform = transform.get();
    go->AddComponent(std::move(transform));
    if (parent) {
        go->m_Transform->m_Parent = parent;
        parent->m_Children.push_back(go->m_Transform);
    } else if (scene) {
        scene->m_Roots.push_back(go);
    }
    return go;
}

void ContentBuilder::MarkTemplateRoot(GameObject& root, const std::string& name) { root.m_TemplateName = name; }

// Makes objects and components only, without field values, and visits each parent before its
// children. CopyTree pairs originals with copies by that order.
GameObject* ContentBuilder::CopyShape(GameObject& original, Scene* scene, Transform* parent,
                                      std::vector<GameObject*>& made, Content::RefRemap& remap) {
    GameObject* copy = NewObject(scene, parent);
    copy->m_TemplateName = original.m_TemplateName;
    made.push_back(copy);
    remap.emplace(&original, copy);
    remap.emplace(original.m_Transform, copy->m_Transform);
    for (const auto& c : original.m_Components) {
        // NewObject has already given the copy its Transform, which was mapped above.
        if (c.get() == original.m_Transform) continue;
        const TypeInfo* info = TypeRegistry::Find(c->TypeName());
        if (!info || !info->createComponent)
            throw std::logic_error(std::string("cannot copy ") + original.Path() + ": component type " + c->TypeName() +
                                   " is not registered");
        remap.emplace(c.get(), copy->AddComponent(info->createComponent()));
    }
    for (Transform* child : original.m_Transform->m_Children)
        CopyShape(*child->gameObject(), scene, copy->m_Transform, made, remap);
    return copy;
}

GameObject* ContentBuilder::CopyTree(GameObject& original, Scene* scene, Transform* parent,
                                     std::vector<GameObject*>& made) {
    const size_t first = made.size();
    Content::RefRemap remap;
    GameObject* root = nullptr;
    try {
        root = CopyShape(original, scene, parent, made, remap);
    } catch (...) {
        // The first object made by this call is the copy's root, so discarding it frees the whole
        // partial tree. Entries that were in `made` before the call are kept.
        if (made.size() > first) Discard(made[first]);
        made.resize(first);
        throw;
    }
    // Pairs follow the same walk as the shapes, so both trees line up.
    std::vector<std::pair<GameObject*, GameObject*>> pairs;
    pairs.reserve(made.size() - first);
    size_t next = first;
    original.ForEachInTree([&](GameObject& g) { pairs.emplace_back(&g, made[next++]); });
    for (auto [from, to] : pairs) {
        Content::CopyFields(*from, *to, &remap);
        for (const auto& src : from->m_Components) {
            auto* dst = static_cast<Component*>(remap.at(src.get()));
            Content::CopyFields(*src, *dst, &remap);
            // The enabled state is carried over separately from the reflected fields.
            dst->SetEnabled(src->enabled());
        }
    }
    return root;
}

void ContentBuilder::Wake(const std::vector<GameObject*>& objects, const std::vector<GameObject*>& roots) {
    // Done for the whole batch first, so a hook run by one root does not meet a dormant object
    // from another.
    for (GameObject* go : objects) go->m_Dormant = false;
    for (GameObject* root : roots) {
        Transform* parent = root->m_Transform->m_Parent;
        root->RefreshActive(parent ? parent->gameObject()->m_ActiveInHierarchy : true);
    }
}

void ContentBuilder::Discard(GameObject* root) {
    while (!root->m_Transform->m_Children.empty()) Discard(root->m_Transform->m_Children.back()->gameObject());
    root->m_Transform->Detach();
    delete root;
}

}  // namespace Engine
