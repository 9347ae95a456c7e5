#pragma once
#include "engine/core/Reflect.h"
#include "engine/services/DebugOption.h"
#include <optional>
#include <string>

namespace Engine {

// Reads or writes one top-level field of an object through its reflected field list. A field of a
// kind the panel has no widget for (rotations, references, lists ...) counts as missing.
class DebugFieldAccess final : public Reflector {
public:
    static std::optional<DebugValue> Read(Object& target, const std::string& field);
    // False when the field is missing or holds another kind of value than `value`.
    static bool Write(Object& target, const std::string& field, const DebugValue& value);

    void Visit(const char* name, bool& v) override { Edit(name, v); }
    void Visit(const char* name, int32_t& v) override { Edit(name, v); }
    void Visit(const char* name, int64_t& v) override { Edit(name, v); }
    void Visit(const char* name, float& v) override { Edit(name, v); }
    void Visit(const char* name, double& v) override { Edit(name, v); }
    void Visit(const char* name, std::string& v) override { Edit(name, v); }
    void Visit(const char* name, Vec2& v) override { Edit(name, v); }
    void Visit(const char* name, Vec3& v) override { Edit(name, v); }
    void Visit(const char* name, Vec4& v) override { Edit(name, v); }
    void Visit(const char*, Quat&) override {}
    void Visit(const char* name, Color& v) override { Edit(name, v); }
    void Visit(const char*, LayerMask&) override {}
    void Visit(const char*, AnimationCurve&) override {}
    void Visit(const char*, Gradient&) override {}
    void Visit(const char*, PersistentCallback&) override {}
    void Visit(const char*, TemplateRef&) override {}
    void VisitEnum(const char* name, int64_t& v, const EnumInfo& info) override;
    void VisitRef(const char*, RefBase&, const RefType&) override {}
    // Nested records and lists are not entered: only the object's own fields are rows.
    void VisitRecord(const char*, void*, void (*)(void*, Reflector&)) override {}
    void VisitList(const char*, ListAccess&) override {}

private:
    DebugFieldAccess(const std::string& field, const DebugValue* write) : m_Field(field), m_Write(write) {}

    template <class T>
    void Edit(const char* name, T& v) {
        if (m_Done || !name || m_Field != name) return;
        m_Done = true;
        if (!m_Write) {
            m_Read = v;
        } else if (const T* given = std::get_if<T>(m_Write)) {
            v = *given;
            m_Written = true;
        }
    }

    const std::string& m_Field;
    const DebugValue* m_Write;
    bool m_Done = false;
    bool m_Written = false;
    std::optional<DebugValue> m_Read;
};

}  // namespace Engine
