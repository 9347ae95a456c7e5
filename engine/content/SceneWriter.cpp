/*
 * Turns built object trees back into scene-file JSON and lays that JSON out as text. A Writer
 * first gives each object an id from its place in the tree, then walks the trees, comparing plain
 * objects with defaults and new components, and template copies with their prototype. Naming a
 * reference also records its target, so the walk runs twice over an unchanged tree: the first run
 * collects targets, the second can put ids even on objects written before the reference to them.
 * Text layout is a separate step on the finished JSON.
 */
#include "engine/content/SceneWriter.h"
#include "engine/content/JsonValues.h"
#include "engine/content/JsonWriter.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>

namespace Engine::Content {

using nlohmann::ordered_json;

namespace {

// Runs the object's own Reflect, so the fields written are the ones Reflect also offers to the
// reader on load. The namer decides what JSON stands for a reference.
ordered_json FieldsOf(Object& o, JsonWriter::RefNamer namer) {
    JsonWriter writer(std::move(namer));
    o.Reflect(writer);
    return std::move(writer.result());
}

// The members of `fields` that `base` lacks or holds otherwise.
ordered_json Differing(const ordered_json& fields, const ordered_json& base) {
    // One-sided: a member only `base` has is not reported. With fields {a:1, b:2} and base {a:1,
    // c:3} the result is {b:2}. The contains test must come first, since reading a missing key of
    // a const JSON object is undefined.
    ordered_json out = ordered_json::object();
    for (const auto& [key, value] : fields.items())
        if (!base.contains(key) || base[key] != value) out[key] = value;
    return out;
}

// The object's own keys as an entry holds them: name, tag, layer, active and the transform.
ordered_json KeysOf(GameObject& go) {
    ordered_json keys = {{"name", go.name()}, {"tag", go.tag()}, {"layer", go.layer()}, {"active", go.activeSelf()}};
    const ordered_json transform = FieldsOf(*go.transform(), {});
    // The transform's fields sit beside the object's own keys, because an entry holds position,
    // rotation and scale at its top level.
    for (const auto& [key, value] : transform.items()) keys[key] = value;
    return keys;
}

// Has no "name", so Differing against these keys reports the name every time; PlainEntry writes
// the name itself and skips that one.
const ordered_json& DefaultKeys() {
    static const ordered_json keys = {{"tag", "Untagged"},
                                      {"layer", 0},
                                      {"active", true},
                                      {"position", Values::Write(Vec3(0.0f))},
                                      {"rotation", Values::Write(Quat(1.0f, 0.0f, 0.0f, 0.0f))},
                                      {"scale", Values::Write(Vec3(1.0f))}};
    return keys;
}

// A reference may lead to an object or to a component; both come down to the object. Null for any
// other kind, which the namers treat as something outside the tree.
GameObject* OwnerOf(Object& target) {
    if (auto* go = dynamic_cast<GameObject*>(&target)) return go;
    auto* component = dynamic_cast<Component*>(&target);
    return component ? component->gameObject() : nullptr;
}

// Needs an object with a parent; PathBelow tests for one before calling.
size_t IndexAmongSiblings(const GameObject& go) {
    const auto& siblings = go.transform()->parent()->children();
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), go.transform()) - siblings.begin());
}

// Counts from 0 over all components, the transform included, so in a list of transform, A, B the
// index of B is 2.
size_t ComponentIndex(const Component& c) {
    const auto& all = c.gameObject()->components();
    return static_cast<size_t>(
        std::find_if(all.begin(), all.end(), [&](const auto& p) { return p.get() == &c; }) - all.begin());
}

// A component reference given its object's id takes the object's first component of the field's type.
bool FirstOfType(const GameObject& go, const Component& c, const RefType& type) {
    for (const auto& candidate : go.components())
        if (type.accepts(candidate.get())) return candidate.get() == &c;
    return false;
}

// Index path of `go` below `root` ("" for the root itself), or nullopt when it lies elsewhere.
std::optional<std::string> PathBelow(const GameObject& go, const GameObject& root) {
    std::string path;
    // Climbs from the object and puts each index in front: the second child of the root's first
    // child gives ".1", then ".0.1".
    for (const GameObject* at = &go; at != &root; at = at->transform()->parent()->gameObject()) {
        // Running out of parents before meeting `root` means the object is in another tree or
        // above `root`.
        if (!at->transform()->parent()) return std::nullopt;
        path = "." + std::to_string(IndexAmongSiblings(*at)) + path;
    }
    return path;
}

// Marks a name given inside a copy's own tree, or one a scene file cannot give; compared, never written.
constexpr const char* kInside = "\x01inside";

// Names inside one tree by index path, so a copy and its template name their own objects alike.
JsonWriter::RefNamer TreeNamer(const GameObject& root, JsonWriter::RefNamer outside) {
    // Objects at the same place give the same value: component 2 of the root's first child is
    // ".0:2" in the copy and in the prototype, so Differing sees no change. `root` is captured by
    // reference and must outlive the namer.
    return [&root, outside](Object& target, const RefType* type) -> ordered_json {
        GameObject* go = OwnerOf(target);
        auto path = go ? PathBelow(*go, root) : std::nullopt;
        // Scene ids begin with "o" and a digit, so a copy's reference to an object elsewhere in
        // the scene can't equal the word "outside" and counts as changed.
        if (!path) return outside ? outside(target, type) : ordered_json("outside");
        auto* component = dynamic_cast<Component*>(&target);
        return ordered_json{{kInside, *path + (component ? ":" + std::to_string(ComponentIndex(*component)) : "")}};
    };
}

// Looks through lists and nested objects too, since a reference may sit deep inside a field's
// value.
bool NamesInside(const ordered_json& value) {
    if (value.is_object() && value.contains(kInside)) return true;
    if (!value.is_structured()) return false;
    for (const auto& item : value) if (NamesInside(item)) return true;
    return false;
}

// Holds the naming tables for one set of roots. The constructor fills the ids; the target sets
// grow while entries are written and are kept from one Entries call to the next.
class Writer {
public:
    explicit Writer(const std::vector<GameObject*>& roots) : m_Roots(roots) {
        // The third root gets "o2", its first child "o2.0" and that child's second child "o2.0.1".
        for (size_t i = 0; i < roots.size(); ++i) Index(*roots[i], "o" + std::to_string(i), false);
    }

    ordered_json Entries() {
        ordered_json out = ordered_json::array();
        for (GameObject* root : m_Roots) out.push_back(Entry(*root));
        return out;
    }

private:
    void Index(GameObject& go, const std::string& id, bool insideCopy) {
        m_Ids[&go] = id;
        if (insideCopy) m_InsideCopy.insert(&go);
        // The root of a copy is not itself inside it, unless a copy further up holds it.
        // Everything below the root is, at any depth.
        const bool childrenInside = insideCopy || !go.templateName().empty();
        const auto& children = go.transform()->children();
        for (size_t i = 0; i < children.size(); ++i)
            Index(*children[i]->gameObject(), id + "." + std::to_string(i), childrenInside);
    }

    // The file part stays empty because the writer isn't told which file the entries go to.
    [[noreturn]] static void Fail(const GameObject& at, const std::string& what) {
        throw ContentError("", at.Path(), "", what);
    }

    // Returns the id for a reference and notes its target, so that PutId or ComponentEntry writes
    // the same id there. Component 2 of object "o0.1" becomes "o0.1c2", or just "o0.1" when the
    // field's type would pick that component from the object anyway.
    ordered_json SceneName(Object& target, const RefType* type) {
        GameObject* go = OwnerOf(target);
        auto it = go ? m_Ids.find(go) : m_Ids.end();
        if (it == m_Ids.end())
            throw ContentError("", go ? go->Path() : "", "", "a reference leads to an object that is not written");
        auto* component = dynamic_cast<Component*>(&target);
        // Without a type nothing tells which component the object's id would lead to, so the
        // component must be named by itself.
        const bool wholeObject = !component || (type && FirstOfType(*go, *component, *type));
        // Objects inside a copy get no entry of their own and so have no place for an id; they are
        // reached by path from the copy.
        if (m_InsideCopy.count(go)) {
            if (!wholeObject) Fail(*go, "a component inside a template copy is referred to by itself");
            return PathIntoCopy(*go);
        }
        if (wholeObject) {
            m_Targets.insert(go);
            return it->second;
        }
        // A template entry has no component list in which the component could carry an id.
        if (!go->templateName().empty()) Fail(*go, "a component of a template copy's root is referred to by itself");
        m_ComponentTargets.insert(component);
        return it->second + "c" + std::to_string(ComponentIndex(*component));
    }

    // "copy/Child/Sub" from the outermost copy holding `go`; the path's names must lead to it alone.
    std::string PathIntoCopy(GameObject& go) {
        std::string path;
        GameObject* at = &go;
        // Stops at the outermost copy's root, the first object on the way up that is not in
        // m_InsideCopy. From Sub the path grows as "/Sub", "/Child/Sub", and with copy "o3" the
        // result is "o3/Child/Sub".
        for (; m_InsideCopy.count(at); at = at->transform()->parent()->gameObject()) {
            const auto& siblings = at->transform()->parent()->children();
            // Only earlier siblings are compared: the first child of a name is the one the path
            // means, so a later namesake does no harm.
            for (Transform* sibling : siblings) {
                if (sibling == at->transform()) break;
                if (sibling->gameObject()->name() == at->name())
                    Fail(*at, "is referred to but an earlier sibling shares its name");
            }
            path = "/" + at->name() + path;
        }
        // The path starts at the copy's id, so the copy itself must carry one.
        m_Targets.insert(at);
        return m_Ids.at(at) + path;
    }

    JsonWriter::RefNamer SceneNamer() {
        return [this](Object& target, const RefType* type) { return SceneName(target, type); };
    }

    // As SceneNamer, but what cannot be named is marked instead of failing, for the members that
    // turn out not to be written.
    JsonWriter::RefNamer LenientSceneNamer() {
        // Overrides reads whole components with this namer though it writes only the changed
        // members, so a reference that can't be named must not stop it at once. NamesInside finds
        // the mark if the member is to be written after all.
        return [this](Object& target, const RefType* type) -> ordered_json {
            try {
                return SceneName(target, type);
            } catch (const ContentError&) {
                return ordered_json{{kInside, ""}};
            }
        };
    }

    ordered_json Entry(GameObject& go) {
        return go.templateName().empty() ? PlainEntry(go) : TemplateEntry(go);
    }

    void PutId(ordered_json& entry, GameObject& go) {
        if (m_Targets.count(&go)) entry["id"] = m_Ids.at(&go);
    }

    ordered_json PlainEntry(GameObject& go) {
        ordered_json entry = ordered_json::object();
        PutId(entry, go);
        entry["name"] = go.name();
        const ordered_json keys = Differing(KeysOf(go), DefaultKeys());
        for (const auto& [key, value] : keys.items())
            if (key != "name") entry[key] = value;
        ordered_json components = ordered_json::array();
        // The transform gets no component entry, as its fields are already among the object's
        // keys.
        for (const auto& c : go.components())
            if (c.get() != go.transform()) components.push_back(ComponentEntry(*c));
        if (!components.empty()) entry["components"] = std::move(components);
        ordered_json children = ordered_json::array();
        for (Transform* child : go.transform()->children()) children.push_back(Entry(*child->gameObject()));
        if (!children.empty()) entry["children"] = std::move(children);
        return entry;
    }

    ordered_json ComponentEntry(Component& c) {
        ordered_json entry = {{"type", c.TypeName()}};
        // Must be put together exactly as in SceneName, or references to this component would not
        // match its id.
        if (m_ComponentTargets.count(&c))
            entry["id"] = m_Ids.at(c.gameObject()) + "c" + std::to_string(ComponentIndex(c));
        if (!c.enabled()) entry["enabled"] = false;
        const TypeInfo* info = TypeRegistry::Find(c.TypeName());
        if (!info || !info->createComponent) Fail(*c.gameObject(), std::string("component type ") + c.TypeName() + " is not registered");
        // A new component from the registry supplies the defaults, so a field left at its initial
        // value is not written.
        const auto fresh = info->createComponent();
        const ordered_json fields = Differing(FieldsOf(c, SceneNamer()), FieldsOf(*fresh, {}));
        for (const auto& [key, value] : fields.items()) entry[key] = value;
        return entry;
    }

    // Keys are compared with the prototype, not with the general defaults: a copy on layer 3 of a
    // template on layer 3 writes no layer, while a copy set back to layer 0 does.
    ordered_json TemplateEntry(GameObject& copy) {
        GameObject& prototype = TemplatePrototype(copy.templateName());
        ordered_json entry = {{"template", copy.templateName()}};
        PutId(entry, copy);
        const ordered_json keys = Differing(KeysOf(copy), KeysOf(prototype));
        for (const auto& [key, value] : keys.items()) entry[key] = value;
        ordered_json overrides = ordered_json::array();
        // The two roots are passed twice: one pair stays fixed for naming references, the other
        // moves down the trees.
        Overrides(copy, prototype, copy, prototype, "", overrides);
        if (!overrides.empty()) entry["overrides"] = std::move(overrides);
        return entry;
    }

    // Walks copy and prototype in step, pairing components and children by index, and adds one
    // override per differing object or component. The pairing holds only while both trees have the
    // same shape, so a difference in counts is an error.
    void Overrides(GameObject& copyRoot, GameObject& protoRoot, GameObject& copy, GameObject& proto,
                   const std::string& path, ordered_json& out) {
        // The root's own keys already stand in the template entry itself.
        if (&copy != &copyRoot) {
            if (ordered_json keys = Differing(KeysOf(copy), KeysOf(proto)); !keys.empty())
                out.push_back({{"path", path}, {"fields", std::move(keys)}});
        }
        const auto& mine = copy.components();
        const auto& theirs = proto.components();
        if (mine.size() != theirs.size()) Fail(copy, "its components no longer match template " + copyRoot.templateName());
        for (size_t i = 0; i < mine.size(); ++i) {
            Component& c = *mine[i];
            if (&c == copy.transform()) continue;
            // An override carries only reflected fields, so a swapped type or a changed enabled
            // flag could not be expressed and is refused.
            if (std::string(c.TypeName()) != theirs[i]->TypeName() || c.enabled() != theirs[i]->enabled())
                Fail(copy, "its components no longer match template " + copyRoot.templateName());
            // References inside the copy compare by their place in it; a changed member is then written
            // with the scene's names, which reach into copies by path.
            const ordered_json changed =
                Differing(FieldsOf(c, TreeNamer(copyRoot, SceneNamer())), FieldsOf(*theirs[i], TreeNamer(protoRoot, {})));
            if (changed.empty()) continue;
            // The names used for comparing are only places in the tree, so the component is read
            // again to get the values that go into the file.
            const ordered_json scene = FieldsOf(c, LenientSceneNamer());
            ordered_json fields = ordered_json::object();
            for (const auto& [key, value] : changed.items()) {
                // Only changed members are tested; an unchanged reference that has no scene name
                // is left to the template.
                if (NamesInside(scene[key]))
                    Fail(copy, std::string(c.TypeName()) + "." + key + " changed and names what a scene file cannot");
                fields[key] = scene[key];
            }
            out.push_back({{"path", path}, {"component", c.TypeName()}, {"fields", std::move(fields)}});
        }
        const auto& children = copy.transform()->children();
        const auto& protoChildren = proto.transform()->children();
        if (children.size() != protoChildren.size())
            Fail(copy, "its children no longer match template " + copyRoot.templateName());
        for (size_t i = 0; i < children.size(); ++i) {
            // Overrides find a child by its template name, before they rename it: the first of its
            // name is the only one they can reach.
            const std::string& name = protoChildren[i]->gameObject()->name();
            // Collected apart from `out`, so that the name check below applies only when something
            // under this child differs.
            ordered_json below = ordered_json::array();
            Overrides(copyRoot, protoRoot, *children[i]->gameObject(), *protoChildren[i]->gameObject(),
                      path.empty() ? name : path + "/" + name, below);
            if (below.empty()) continue;
            // With two template children named Wheel, a change in the first is written, while a
            // change in the second fails because the path "Wheel" leads to the first.
            for (size_t j = 0; j < i; ++j)
                if (protoChildren[j]->gameObject()->name() == name)
                    Fail(*children[i]->gameObject(), "differs from its template but shares its name with an earlier sibling");
            for (auto& o : below) out.push_back(std::move(o));
        }
    }

    // The caller's list, not a copy; it must outlive the Writer.
    const std::vector<GameObject*>& m_Roots;
    std::unordered_map<const GameObject*, std::string> m_Ids;
    // Objects strictly below the root of a template copy.
    std::set<const GameObject*> m_InsideCopy;
    // Objects that need an "id" in their entry; complete only after a full pass.
    std::set<const GameObject*> m_Targets;
    std::set<const Component*> m_ComponentTargets;
};

}  // namespace

ordered_json WriteObjectEntries(const std::vector<GameObject*>& roots) {
    Writer writer(roots);
    // The first pass finds which objects are referred to; only the second knows where ids belong.
    writer.Entries();
    return writer.Entries();
}

ordered_json WriteSceneFile(const std::vector<GameObject*>& roots, ordered_json sections) {
    // A new key goes to the end of ordered JSON, so "objects" comes last unless the sections
    // already held that key, whose place it then keeps.
    ordered_json file = std::move(sections);
    file["objects"] = WriteObjectEntries(roots);
    return file;
}

namespace {
// An entry on one line, its children each on a line of their own below it.
std::string EntryText(const ordered_json& entry, const std::string& indent) {
    if (!entry.contains("children")) return entry.dump();
    ordered_json own = entry;
    own.erase("children");
    std::string text = own.dump();
    // Drops the closing brace of the entry's own text so the children can be added inside it; the
    // last line of the function closes it again.
    text.pop_back();
    // An entry with nothing but children leaves just "{" here, where a comma would be invalid
    // JSON.
    text += std::string(own.size() ? "," : "") + "\"children\":[";
    const ordered_json& children = entry["children"];
    for (size_t i = 0; i < children.size(); ++i)
        text += (i ? ",\n" : "\n") + indent + "  " + EntryText(children[i], indent + "  ");
    return text + "\n" + indent + "]}";
}
}  // namespace

std::string SceneFileText(const ordered_json& file) {
    std::string text = "{\n";
    bool first = true;
    for (const auto& [key, value] : file.items()) {
        text += first ? "" : ",\n";
        first = false;
        // The key is dumped as a JSON string, which quotes and escapes it.
        text += "  " + ordered_json(key).dump() + ": ";
        if (key != "objects") {
            text += value.dump();
            continue;
        }
        text += "[";
        for (size_t i = 0; i < value.size(); ++i) text += (i ? ",\n    " : "\n    ") + EntryText(value[i], "    ");
        // An empty list closes on the same line and gives "[]".
        text += value.empty() ? "]" : "\n  ]";
    }
    return text + "\n}\n";
}

}  // namespace Engine::Content
