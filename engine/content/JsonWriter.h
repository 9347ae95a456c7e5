#pragma once
#include "engine/core/Reflect.h"
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

namespace Engine::Content {

// Writes reflected fields as the engine's JSON form: members in declaration order, compact values.
// A reference is written as null when empty, an asset as its path, an object as its path in its scene
// ("Parent/Child", and ":Type" after it for a component), unless a namer is given: it names every
// non-empty object reference and callback target (`type` null for a callback target).
class JsonWriter final : public Reflector {
public:
    using RefNamer = std::function<nlohmann::ordered_json(Object& target, const RefType* type)>;
    explicit JsonWriter(RefNamer namer = {});
    nlohmann::ordered_json& result() { return m_Root; }

    void Visit(const char* name, bool& v) override;
    void Visit(const char* name, int32_t& v) override;
    void Visit(const char* name, int64_t& v) override;
    void Visit(const char* name, float& v) override;
    void Visit(const char* name, double& v) override;
    void Visit(const char* name, std::string& v) override;
    void Visit(const char* name, Vec2& v) override;
    void Visit(const char* name, Vec3& v) override;
    void Visit(const char* name, Vec4& v) override;
    void Visit(const char* name, Quat& v) override;
    void Visit(const char* name, Color& v) override;
    void Visit(const char* name, LayerMask& v) override;
    void Visit(const char* name, AnimationCurve& v) override;
    void Visit(const char* name, Gradient& v) override;
    void Visit(const char* name, TemplateRef& v) override;
    void Visit(const char* name, PersistentCallback& v) override;
    void VisitEnum(const char* name, int64_t& v, const EnumInfo& info) override;
    void VisitRef(const char* name, RefBase& v, const RefType& type) override;
    void VisitRecord(const char* name, void* record, void (*body)(void*, Reflector&)) override;
    void VisitList(const char* name, ListAccess& list) override;

private:
    template <class T>
    void Put(const char* name, const T& v);
    // Adds a member (or a list element when `name` is null) and returns it.
    nlohmann::ordered_json& Add(const char* name, nlohmann::ordered_json value);
    nlohmann::ordered_json Name(Object* target, const RefType* type) const;

    nlohmann::ordered_json m_Root = nlohmann::ordered_json::object();
    std::vector<nlohmann::ordered_json*> m_Stack;
    RefNamer m_Namer;
};

}  // namespace Engine::Content
