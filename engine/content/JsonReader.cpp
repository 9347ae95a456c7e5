/*
 * Fills reflected fields from a JSON document, one Visit call per field. A stack holds the JSON
 * value that names are currently looked up in, and a parallel path records the way to it for error
 * messages; records and list elements push on entry and pop on exit. A missing member leaves its
 * field unchanged. A bad one goes to Fail, which throws in strict mode but returns in lenient
 * mode, so the code after each Fail must leave the field as it was.
 */
#include "engine/content/JsonReader.h"
#include "engine/content/JsonValues.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/content/TypeNames.h"
#include "engine/core/Asset.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine::Content {

using nlohmann::json;

// Only the address of `source` is kept, so the document must outlive the reader.
JsonReader::JsonReader(const json& source, const ReadOptions& options) : m_Options(options) {
    m_Stack.push_back(&source);
    m_Path.reserve(8);
}

// In lenient mode a document that is not an object gives a warning and false, and the caller then
// skips the whole record.
bool JsonReader::CheckObject() {
    if (m_Stack.front()->is_object()) return true;
    Fail(std::string("expected an object, found ") + m_Stack.front()->type_name());
    return false;
}

const json* JsonReader::Member(const char* name) const {
    const json* current = m_Stack.back();
    // List elements are visited without a name: the element itself is already on top of the stack.
    if (!name) return current;
    if (!current->is_object()) return nullptr;
    auto it = current->find(name);
    return it == current->end() ? nullptr : &*it;
}

// The segments "waves", 2 and "count" give "waves[2].count". A prefix that already ends in a dot
// does not get a second one.
std::string JsonReader::FieldPath() const {
    std::string path = m_Options.fieldPrefix;
    for (const Segment& s : m_Path) {
        if (s.name) {
            if (!path.empty() && path.back() != '.') path += '.';
            path += s.name;
        } else {
            path += '[';
            path += std::to_string(s.index);
            path += ']';
        }
    }
    return path;
}

// Every caller must be ready for this to return. Empty parts are left out of the warning: with a
// file and a field but no object it starts "save.json: field volume: ", and with only a field it
// starts "field volume: ".
void JsonReader::Fail(const std::string& what) {
    const std::string objectPath = m_Options.object ? m_Options.object->Path() : std::string();
    if (!m_Options.lenient) throw ContentError(m_Options.file, objectPath, FieldPath(), what);
    std::string where = m_Options.file;
    if (!objectPath.empty()) where += (where.empty() ? "object " : ": object ") + objectPath;
    const std::string field = FieldPath();
    if (!field.empty()) where += (where.empty() ? "field " : ": field ") + field;
    if (!where.empty()) where += ": ";
    Log::Warning(where + what + "; keeping the default");
}

template <class T>
void JsonReader::ReadValue(const char* name, T& v) {
    Enter enter(*this, name);
    const json* j = Member(name);
    if (!j) return;
    // Parsing works on a copy that is moved back only on success, so a failed read cannot leave
    // the field half changed. Starting from the current value also keeps whatever the parser does
    // not set.
    T parsed = v;
    std::string error;
    if (Values::Read(*j, parsed, error)) v = std::move(parsed);
    else Fail(error);
}

void JsonReader::Visit(const char* name, bool& v) { ReadValue(name, v); }
void JsonReader::Visit(const char* name, int32_t& v) { ReadValue(name, v); }
void JsonReader::Visit(const char* name, int64_t& v) { ReadValue(name, v); }
void JsonReader::Visit(const char* name, float& v) { ReadValue(name, v); }
void JsonReader::Visit(const char* name, double& v) { ReadValue(name, v); }
void JsonReader::Visit(const char* name, std::string& v) { ReadValue(name, v); }
void JsonReader::Visit(const char* name, Vec2& v) { ReadValue(name, v); }
void JsonReader::Visit(const char* name, Vec3& v) { ReadValue(name, v); }
void JsonReader::Visit(const char* name, Vec4& v) { ReadValue(name, v); }
void JsonReader::Visit(const char* name, Quat& v) { ReadValue(name, v); }
void JsonReader::Visit(const char* name, Color& v) { ReadValue(name, v); }
void JsonReader::Visit(const char* name, LayerMask& v) { ReadValue(name, v); }
void JsonReader::Visit(const char* name, AnimationCurve& v) { ReadValue(name, v); }
void JsonReader::Visit(const char* name, Gradient& v) { ReadValue(name, v); }

void JsonReader::Visit(const char* name, TemplateRef& v) {
    Enter enter(*this, name);
    const json* j = Member(name);
    if (!j) return;
    TemplateRef parsed;
    std::string error;
    if (!Values::Read(*j, parsed, error)) return Fail(error);
    // Checked while reading, so a misspelt name is reported with its file and field instead of
    // when the template is first used. An empty reference is allowed.
    if (parsed && !TemplateExists(parsed.name)) return Fail("unknown template " + parsed.name);
    v = std::move(parsed);
}

void JsonReader::VisitEnum(const char* name, int64_t& v, const EnumInfo& info) {
    Enter enter(*this, name);
    const json* j = Member(name);
    if (!j) return;
    // Integers are stored directly, without a lookup among the enum's names. A number with a
    // fraction part, such as 1.0, is not an integer to the JSON library and ends up in the error
    // below.
    if (j->is_number_integer()) {
        v = j->get<int64_t>();
    } else if (!j->is_string()) {
        Fail(std::string("expected a ") + info.typeName + " name or number, found " + j->type_name());
    } else if (!info.ValueOf(j->get_ref<const std::string&>(), v)) {
        Fail(j->get<std::string>() + " is not a " + info.typeName);
    }
}

void JsonReader::VisitRef(const char* name, RefBase& v, const RefType& type) {
    Enter enter(*this, name);
    const json* j = Member(name);
    if (!j) return;
    // Null and the empty string both clear the reference, unlike a missing member, which keeps it.
    if (j->is_null() || (j->is_string() && j->get_ref<const std::string&>().empty())) {
        v.handle = {};
        return;
    }
    if (!j->is_string()) return Fail(std::string("expected a reference (a string or null), found ") + j->type_name());
    const std::string& id = j->get_ref<const std::string&>();
    if (type.kind == RefKind::Asset) {
        // Loads the asset on the spot, which may read further files. A missing file is reported
        // through Fail, but an asset file with errors of its own throws from Load even when this
        // reader is lenient.
        Asset* asset = AssetDatabase::Load(id);
        if (!asset) return Fail("no asset " + id);
        if (!type.accepts(asset))
            return Fail("asset " + id + " is a " + asset->TypeName() + ", not a " + ReadableName(type));
        v.handle = asset->GetHandle();
        return;
    }
    if (!m_Options.refs) return Fail("a reference to " + id + " needs a scene or template file");
    // References to anything but assets are not resolved here. They are handed on with the field
    // path, so that a later error can still name the place.
    m_Options.refs->Reference(v, type, id, FieldPath());
}

// Leaves `targetId` empty when the target is missing or null. The result is false after any Fail
// that returned, and the caller then drops the call.
bool JsonReader::ReadCall(const json& j, PersistentCall& call, std::string& targetId) {
    if (!j.is_object()) {
        Fail("expected a call {target, method, argument}");
        return false;
    }
    auto target = j.find("target");
    if (target != j.end() && !target->is_null()) {
        if (!target->is_string()) {
            Fail("expected the call's target as an id");
            return false;
        }
        targetId = target->get<std::string>();
    }
    auto method = j.find("method");
    if (method == j.end() || !method->is_string()) {
        Fail("expected the call's method name");
        return false;
    }
    call.method = method->get<std::string>();
    auto argument = j.find("argument");
    if (argument != j.end() && !argument->is_null()) {
        // The flag tells an empty string argument from no argument at all.
        call.hasArgument = true;
        // Arguments are kept as text: the string "5" and the number 5 both become 5, and true
        // becomes the word true.
        call.argument = argument->is_string() ? argument->get<std::string>() : argument->dump();
    }
    return true;
}

void JsonReader::Visit(const char* name, PersistentCallback& v) {
    Enter enter(*this, name);
    const json* j = Member(name);
    if (!j) return;
    auto calls = j->is_object() ? j->find("calls") : j->end();
    if (!j->is_object() || calls == j->end() || !calls->is_array())
        return Fail("expected a callback {\"calls\": [...]}");
    // Everything is parsed into temporaries first, so one bad call leaves the whole existing
    // callback untouched.
    std::vector<PersistentCall> parsed(calls->size());
    std::vector<std::string> targets(calls->size());
    for (size_t i = 0; i < parsed.size(); ++i) {
        m_Path.push_back({nullptr, i});
        const bool ok = ReadCall((*calls)[i], parsed[i], targets[i]);
        if (ok && !targets[i].empty() && !m_Options.refs) Fail("callback targets need a scene or template file");
        // Popped before the early return below, so the path stays balanced when a lenient reader
        // carries on with the next field.
        m_Path.pop_back();
        if (!ok || (!targets[i].empty() && !m_Options.refs)) return;
    }
    v.calls = std::move(parsed);
    // Targets are registered only once every call has been accepted, so none is left waiting for a
    // list that was thrown away.
    for (size_t i = 0; i < targets.size(); ++i)
        if (!targets[i].empty())
            m_Options.refs->CallbackTarget(v.calls[i], targets[i], FieldPath() + "[" + std::to_string(i) + "]");
}

void JsonReader::VisitRecord(const char* name, void* record, void (*body)(void*, Reflector&)) {
    Enter enter(*this, name);
    const json* j = Member(name);
    if (!j) return;
    if (!j->is_object()) return Fail(std::string("expected an object, found ") + j->type_name());
    // While this is on top, the record's own fields are looked up inside the nested object.
    m_Stack.push_back(j);
    body(record, *this);
    m_Stack.pop_back();
}

void JsonReader::VisitList(const char* name, ListAccess& list) {
    Enter enter(*this, name);
    const json* j = Member(name);
    if (!j) return;
    if (!j->is_array()) return Fail(std::string("expected a list, found ") + j->type_name());
    // Fresh elements, so a record in the list never keeps members of what was there before.
    list.Resize(0);
    // The list takes the length of the array whatever its elements hold. In lenient mode, reading
    // [1, "x", 3] into integers gives three elements, the second with its fresh value. An empty
    // array empties the list.
    list.Resize(j->size());
    for (size_t i = 0; i < j->size(); ++i) {
        // The index goes on the path and the element on the stack, so an error names the element
        // and the visit finds its value.
        m_Path.push_back({nullptr, i});
        m_Stack.push_back(&(*j)[i]);
        list.VisitElement(*this, i);
        m_Stack.pop_back();
        m_Path.pop_back();
    }
}

}  // namespace Engine::Content
