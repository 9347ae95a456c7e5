/*
 * Builds object trees from JSON entries, for scenes and, with a null scene, for templates.
 * BuildEntry descends through the children; on the way ids are collected and reference fields are
 * only noted, since a field may name an id that comes later in the file. ResolveReferences then
 * fills those fields, and Wake or Discard ends the work. One builder serves one file, and its
 * reader options are shared, so they are set again before each read.
 */
#include "engine/content/TreeBuilder.h"
#include "engine/content/ContentBuilder.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/content/TypeNames.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include <algorithm>

namespace Engine::Content {

using nlohmann::json;

namespace {
// The pointer leads into `entry` and is valid only as long as that JSON is unchanged.
const json* Find(const json& entry, const char* key) {
    auto it = entry.find(key);
    return it == entry.end() ? nullptr : &*it;
}

const json& ListOf(const json& entry, const char* key) {
    // Static, so the returned reference stays valid when the key is absent.
    static const json kEmpty = json::array();
    const json* list = Find(entry, key);
    return list ? *list : kEmpty;
}
}  // namespace

TreeBuilder::TreeBuilder(std::string file, Scene* scene) : m_File(std::move(file)), m_Scene(scene) {
    m_Options.file = m_File;
    // Readers report references back through this pointer, so the builder must stay at its address
    // while it is in use.
    m_Options.refs = this;
}

void TreeBuilder::Fail(const GameObject* at, const std::string& field, const std::string& what) const {
    throw ContentError(m_File, at ? at->Path() : std::string(), field, what);
}

namespace {
const GameObject* OwnerOf(const Transform* parent) { return parent ? parent->gameObject() : nullptr; }
}  // namespace

GameObject* TreeBuilder::BuildEntry(const json& entry, Transform* parent, const std::string& defaultName) {
    // The entry's object does not exist yet, so errors here are reported at the parent.
    if (!entry.is_object()) Fail(OwnerOf(parent), "", "expected an object entry");
    // Checked once for both kinds of entry; the loops further down rely on these being lists.
    for (const char* list : {"components", "children", "overrides"})
        if (const json* j = Find(entry, list); j && !j->is_array()) Fail(OwnerOf(parent), list, "expected a list");
    // A template entry takes no default name, because the copy starts with its prototype's.
    return Find(entry, "template") ? BuildTemplateEntry(entry, parent) : BuildObject(entry, parent, defaultName);
}

GameObject* TreeBuilder::BuildObject(const json& entry, Transform* parent, const std::string& defaultName) {
    GameObject* go = ContentBuilder::NewObject(m_Scene, parent);
    // Noted straight after creation, so that Discard also reaches an object whose keys or
    // components then fail to read. Parents come before their children, in file order.
    m_Objects.push_back(go);
    if (!parent) m_Roots.push_back(go);
    // Set first, because ReadObjectKeys starts from the current values and keeps them where the
    // entry has no key.
    go->SetName(defaultName);
    ReadObjectKeys(entry, *go);
    RegisterId(entry, *go, *go);
    ReadFields(entry, *go->transform(), *go, "");
    BuildComponents(entry, *go);
    for (const json& child : ListOf(entry, "children")) BuildEntry(child, go->transform(), "GameObject");
    return go;
}

void TreeBuilder::BuildComponents(const json& entry, GameObject& go) {
    const json& components = ListOf(entry, "components");
    for (size_t i = 0; i < components.size(); ++i) {
        const json& c = components[i];
        const std::string where = "components[" + std::to_string(i) + "]";
        const json* type = c.is_object() ? Find(c, "type") : nullptr;
        if (!type || !type->is_string()) Fail(&go, where, "expected a component {\"type\": ...}");
        const std::string& typeName = type->get_ref<const std::string&>();
        // An entry of the transform's type sets up the transform the object already has instead of
        // adding a second one.
        Component* component = go.transform();
        if (typeName != Transform::kTypeName) {
            const TypeInfo* info = TypeRegistry::Find(typeName);
            if (!info || !info->createComponent) Fail(&go, where, "unknown component type " + typeName);
            component = go.AddComponent(info->createComponent());
        }
        RegisterId(c, *component, go);
        if (const json* enabled = Find(c, "enabled")) {
            if (!enabled->is_boolean()) Fail(&go, typeName + ".enabled", "expected true or false");
            component->SetEnabled(enabled->get<bool>());
        }
        ReadFields(c, *component, go, typeName + ".");
    }
}

GameObject* TreeBuilder::BuildTemplateEntry(const json& entry, Transform* parent) {
    const GameObject* where = OwnerOf(parent);
    const json& name = entry["template"];
    if (!name.is_string()) Fail(where, "template", "expected a template name");
    const std::string& templateName = name.get_ref<const std::string&>();
    // Tested here so that the error names this file and place rather than the template's file.
    if (!TemplateExists(templateName)) Fail(where, "template", "unknown template " + templateName);
    GameObject& prototype = TemplatePrototype(templateName);
    GameObject* root = ContentBuilder::CopyTree(prototype, m_Scene, parent, m_Objects);
    if (!parent) m_Roots.push_back(root);
    ReadObjectKeys(entry, *root);
    // Only ids of the file being built are registered; those in the template's file belonged to
    // the builder that made the prototype.
    RegisterId(entry, *root, *root);
    ReadFields(entry, *root->transform(), *root, "");
    // Overrides come after the entry's own keys, so one with an empty path wins over them.
    if (const json* overrides = Find(entry, "overrides")) ApplyOverrides(*overrides, *root);
    return root;
}

void TreeBuilder::ApplyOverrides(const json& overrides, GameObject& root) {
    // Overrides of one component merge first, so a list is only ever replaced once.
    std::vector<std::pair<Object*, json>> merged;
    // All targets are found before anything is applied, so an override that renames a child does
    // not change what the paths of later overrides lead to.
    for (size_t i = 0; i < overrides.size(); ++i) {
        const json& o = overrides[i];
        const std::string where = "overrides[" + std::to_string(i) + "]";
        if (!o.is_object()) Fail(&root, where, "expected an override {path, component, fields}");
        const json* path = Find(o, "path");
        if (path && !path->is_string()) Fail(&root, where + ".path", "expected a path string");
        const std::string childPath = path ? path->get<std::string>() : "";
        Transform* at = childPath.empty() ? root.transform() : root.transform()->Find(childPath);
        if (!at) Fail(&root, where + ".path", "no child " + childPath);
        GameObject& go = *at->gameObject();
        Object* target = &go;
        if (const json* type = Find(o, "component"); type && *type != GameObject::kTypeName) {
            if (!type->is_string()) Fail(&go, where + ".component", "expected a component type name");
            target = nullptr;
            // Takes the first component of that type on the object.
            for (const auto& c : go.components())
                if (c->TypeName() == type->get_ref<const std::string&>()) {
                    target = c.get();
                    break;
                }
            if (!target) Fail(&go, where + ".component", "no component " + type->get<std::string>());
        }
        const json* fields = Find(o, "fields");
        if (!fields || !fields->is_object()) Fail(&go, where + ".fields", "expected the fields as an object");
        // One slot per target, in order of first mention. Later members replace earlier ones
        // whole: {a:1, b:2} followed by {b:3} gives {a:1, b:3}.
        auto slot = std::find_if(merged.begin(), merged.end(), [target](const auto& m) { return m.first == target; });
        if (slot == merged.end()) merged.emplace_back(target, *fields);
        else slot->second.update(*fields);
    }
    for (auto& [target, fields] : merged) {
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            // An override of the object may mix its own keys with transform fields, so the same
            // JSON is read twice.
            ReadObjectKeys(fields, *go);
            ReadFields(fields, *go->transform(), *go, "");
        } else {
            // A target is either an object or a component, so after the failed cast the type is
            // certain.
            auto* c = static_cast<Component*>(target);
            ReadFields(fields, *c, *c->gameObject(), std::string(c->TypeName()) + ".");
        }
    }
}

void TreeBuilder::ReadObjectKeys(const json& entry, GameObject& go) {
    m_Options.object = &go;
    m_Options.fieldPrefix.clear();
    JsonReader reader(entry, m_Options);
    std::string name = go.name(), tag = go.tag();
    bool active = go.activeSelf();
    int layer = go.layer();
    reader.Field("name", name);
    go.SetName(std::move(name));
    reader.Field("tag", tag);
    reader.Field("active", active);
    const json* layerName = Find(entry, "layer");
    // A layer is given by name or by number. A name goes through Layers, where a negative result
    // means there is no such layer.
    if (layerName && layerName->is_string()) {
        layer = Layers::NameToLayer(layerName->get<std::string>());
        if (layer < 0) Fail(&go, "layer", "unknown layer " + layerName->get<std::string>());
    } else {
        reader.Field("layer", layer);
    }
    go.SetTag(std::move(tag));
    go.SetLayer(layer);
    go.SetActive(active);
}

void TreeBuilder::ReadFields(const json& fields, Object& target, GameObject& owner, const std::string& prefix) {
    // Reference and CallbackTarget take the owner for their error messages from here, so it must
    // be set before Reflect runs.
    m_Options.object = &owner;
    m_Options.fieldPrefix = prefix;
    JsonReader reader(fields, m_Options);
    target.Reflect(reader);
}

void TreeBuilder::RegisterId(const json& entry, Object& target, const GameObject& owner) {
    const json* id = Find(entry, "id");
    if (!id) return;
    if (!id->is_string() || id->get_ref<const std::string&>().empty()) Fail(&owner, "id", "expected an id string");
    // Objects and components share one table, so an object and a component can't use the same id
    // either.
    if (!m_Ids.emplace(id->get<std::string>(), &target).second)
        Fail(&owner, "id", "id " + id->get<std::string>() + " is used twice in this file");
}

void TreeBuilder::Reference(RefBase& field, const RefType& type, const std::string& id, const std::string& fieldPath) {
    // Keeps the field's address, so the field must not move before ResolveReferences. Replacing a
    // list of references a second time would leave entries pointing at its old elements, which is
    // why ApplyOverrides merges first.
    m_Pending.push_back({&field, &type, nullptr, id, m_Options.object, fieldPath});
}

void TreeBuilder::CallbackTarget(PersistentCall& call, const std::string& id, const std::string& fieldPath) {
    // The null type and the set call mark this as a callback. Its method name is looked at only
    // when references are resolved, after the whole call has been read.
    m_Pending.push_back({&call.target, nullptr, &call, id, m_Options.object, fieldPath});
}

// Fits what an id names to what the field wants: an object field given a component's id takes the
// component's object, and a component field given an object's id takes the first component its
// type accepts. Null when nothing fits.
Object* TreeBuilder::Choose(Object* target, const RefType& type) const {
    if (type.kind == RefKind::GameObject) {
        if (auto* c = dynamic_cast<Component*>(target)) return c->gameObject();
        return type.accepts(target) ? target : nullptr;
    }
    if (type.accepts(target)) return target;
    if (auto* go = dynamic_cast<GameObject*>(target))
        for (const auto& c : go->components())
            if (type.accepts(c.get())) return c.get();
    return nullptr;
}

Object* TreeBuilder::ChooseCallTarget(Object* target, const std::string& method) const {
    // The named target itself comes first; its components are searched only if it lacks the
    // method.
    if (TypeRegistry::FindMethod(*target, method)) return target;
    // An object id names the first of its components that has the method.
    if (auto* go = dynamic_cast<GameObject*>(target))
        for (const auto& c : go->components())
            if (TypeRegistry::FindMethod(*c, method)) return c.get();
    return nullptr;
}

void TreeBuilder::ResolveReferences() {
    for (const Pending& p : m_Pending) {
        auto it = m_Ids.find(p.id);
        if (it == m_Ids.end())
            Fail(p.owner, p.fieldPath, "no object or component with id " + p.id + " in this file");
        // Callbacks choose by method name and have no type to look at, so they are handled before
        // the typed fields.
        if (p.call) {
            Object* target = ChooseCallTarget(it->second, p.call->method);
            if (!target)
                Fail(p.owner, p.fieldPath, "no method " + p.call->method + " registered on " + p.id);
            p.call->target.handle = target->GetHandle();
            continue;
        }
        Object* target = Choose(it->second, *p.type);
        if (!target)
            Fail(p.owner, p.fieldPath,
                 "id " + p.id + " is a " + it->second->TypeName() + ", not a " + ReadableName(*p.type));
        p.field->handle = target->GetHandle();
    }
    // The stored addresses have served their purpose and must not be used again once the objects
    // go on to live and change.
    m_Pending.clear();
}

void TreeBuilder::Wake() { ContentBuilder::Wake(m_Objects, m_Roots); }

void TreeBuilder::Discard() {
    // Only the roots are handed over, as the other objects hang below them. Ids and pending
    // references are not cleared, so the builder can't be used for further building after this.
    for (GameObject* root : m_Roots) ContentBuilder::Discard(root);
    m_Roots.clear();
    m_Objects.clear();
}

}  // namespace Engine::Content
