/*
 * Builds a JSON tree from the fields a reflected type passes to it. The visit methods turn a value
 * into JSON and hand it to Add, which places it in the container on top of m_Stack: the root at
 * first, then the record or list being visited. VisitRecord and VisitList push a new container,
 * let the body or the elements call back into this writer, and pop it again.
 */
#include "engine/content/JsonWriter.h"
#include "engine/content/JsonValues.h"
#include "engine/core/Asset.h"
#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"

namespace Engine::Content {

using nlohmann::ordered_json;

namespace {
// An asset without a path falls back to its name. A component without a game object, like an
// object of a type not tested for, gives only its type name.
ordered_json RefName(Object* target) {
    if (!target) return nullptr;
    if (auto* asset = dynamic_cast<Asset*>(target)) return asset->path().empty() ? asset->name() : asset->path();
    if (auto* go = dynamic_cast<GameObject*>(target)) return go->Path();
    if (auto* c = dynamic_cast<Component*>(target); c && c->gameObject())
        return c->gameObject()->Path() + ":" + c->TypeName();
    return target->TypeName();
}
}  // namespace

JsonWriter::JsonWriter(RefNamer namer) : m_Namer(std::move(namer)) { m_Stack.push_back(&m_Root); }

// Null and assets keep the default form even when a namer is set.
ordered_json JsonWriter::Name(Object* target, const RefType* type) const {
    if (!target || !m_Namer || dynamic_cast<Asset*>(target)) return RefName(target);
    return m_Namer(*target, type);
}

ordered_json& JsonWriter::Add(const char* name, ordered_json value) {
    ordered_json& current = *m_Stack.back();
    if (!name) {
        current.push_back(std::move(value));
        return current.back();
    }
    // Creates the member or finds the existing one, so a name visited twice keeps its first
    // position and takes the later value.
    ordered_json& slot = current[name];
    slot = std::move(value);
    return slot;
}

template <class T>
void JsonWriter::Put(const char* name, const T& v) {
    Add(name, Values::Write(v));
}

void JsonWriter::Visit(const char* name, bool& v) { Put(name, v); }
void JsonWriter::Visit(const char* name, int32_t& v) { Put(name, v); }
void JsonWriter::Visit(const char* name, int64_t& v) { Put(name, v); }
void JsonWriter::Visit(const char* name, float& v) { Put(name, v); }
void JsonWriter::Visit(const char* name, double& v) { Put(name, v); }
void JsonWriter::Visit(const char* name, std::string& v) { Put(name, v); }
void JsonWriter::Visit(const char* name, Vec2& v) { Put(name, v); }
void JsonWriter::Visit(const char* name, Vec3& v) { Put(name, v); }
void JsonWriter::Visit(const char* name, Vec4& v) { Put(name, v); }
void JsonWriter::Visit(const char* name, Quat& v) { Put(name, v); }
void JsonWriter::Visit(const char* name, Color& v) { Put(name, v); }
void JsonWriter::Visit(const char* name, LayerMask& v) { Put(name, v); }
void JsonWriter::Visit(const char* name, AnimationCurve& v) { Put(name, v); }
void JsonWriter::Visit(const char* name, Gradient& v) { Put(name, v); }
void JsonWriter::Visit(const char* name, TemplateRef& v) { Put(name, v); }

// Stores the number, not a name from the EnumInfo.
void JsonWriter::VisitEnum(const char* name, int64_t& v, const EnumInfo&) { Add(name, v); }

void JsonWriter::VisitRef(const char* name, RefBase& v, const RefType& type) { Add(name, Name(v.GetObject(), &type)); }

void JsonWriter::Visit(const char* name, PersistentCallback& v) {
    ordered_json calls = ordered_json::array();
    for (const PersistentCall& call : v.calls) {
        ordered_json entry = {{"target", Name(call.target.GetObject(), nullptr)}, {"method", call.method}};
        // The presence of this member is what shows that the call has an argument.
        if (call.hasArgument) entry["argument"] = call.argument;
        calls.push_back(std::move(entry));
    }
    Add(name, {{"calls", std::move(calls)}});
}

void JsonWriter::VisitRecord(const char* name, void* record, void (*body)(void*, Reflector&)) {
    // The pointer stays valid during the body, since additions go into this container and not into
    // its parent, whose growth could move it.
    m_Stack.push_back(&Add(name, ordered_json::object()));
    body(record, *this);
    m_Stack.pop_back();
}

void JsonWriter::VisitList(const char* name, ListAccess& list) {
    m_Stack.push_back(&Add(name, ordered_json::array()));
    for (size_t i = 0; i < list.Size(); ++i) list.VisitElement(*this, i);
    m_Stack.pop_back();
}

}  // namespace Engine::Content
