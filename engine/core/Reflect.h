/*
 * Lets a type describe its fields once, so that different visitors can process them without
 * knowing the type. A type's Reflect calls Field for each member; Field picks a route at compile
 * time and ends in one of the virtual Visit calls, which a concrete reflector implements. Records
 * and list elements come back through Field, so nesting can go to any depth. Enums, references and
 * lists are first reduced to an untyped form with a small descriptor or adapter beside it.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

class Asset;
class GameObject;
class Component;
struct AnimationCurve;
struct Gradient;
struct PersistentCallback;
struct TemplateRef;

struct EnumInfo {
    const char* typeName;
    std::vector<std::pair<const char*, int64_t>> values;
    const char* NameOf(int64_t v) const;
    bool ValueOf(const std::string& name, int64_t& out) const;
};

// Specialised by VR_ENUM for every enumeration that appears in reflected fields.
template <class E>
struct EnumNames;

// Use this at global scope or inside Engine, before the first Field call on the enum. `using enum`
// lets the list give bare enumerator names, and the stored type name is E exactly as spelled in
// the call.
#define VR_ENUM(E, ...)                                                   \
    template <>                                                           \
    struct Engine::EnumNames<E> {                                         \
        static const Engine::EnumInfo& Get() {                            \
            using enum E;                                                 \
            static const Engine::EnumInfo info{#E, {__VA_ARGS__}};        \
            return info;                                                  \
        }                                                                 \
    }
// Entry of VR_ENUM's list: the enumerator's name and value.
#define VR_ENUM_VALUE(name) std::pair<const char*, int64_t>{#name, static_cast<int64_t>(name)}

enum class RefKind { GameObject, Component, Asset };

struct RefType {
    RefKind kind;
    const char* typeName;
    // Accepts T and types derived from it; null is refused, as dynamic_cast of null gives null.
    bool (*accepts)(Object*);
};

// T must be a complete type wherever this is instantiated. Whatever is neither GameObject nor an
// Asset is classed as a Component, interfaces included. The name is the compiler's own spelling,
// not the registered one that TypeName returns.
template <class T>
const RefType& RefTypeOf() {
    static const RefType type{
        std::is_same_v<T, GameObject> ? RefKind::GameObject
        : std::is_base_of_v<Asset, T> ? RefKind::Asset
                                      : RefKind::Component,
        typeid(T).name(), [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }};
    return type;
}

class Reflector;

// Gives a reflector access to a vector without its element type. Indexes are not checked, so
// resize first when filling a list and stay below Size.
struct ListAccess {
    virtual ~ListAccess() = default;
    virtual size_t Size() const = 0;
    virtual void Resize(size_t n) = 0;
    virtual void VisitElement(Reflector& r, size_t i) = 0;
};

// Field uses this to tell nested records from plain values.
template <class T>
concept Reflectable = requires(T& t, Reflector& r) { t.Reflect(r); };

// One field list per type drives JSON reading and writing, copies, hashing and the debug panel.
// A null name stands for the current value itself (a list element).
class Reflector {
public:
    virtual ~Reflector() = default;

    virtual void Visit(const char* name, bool& v) = 0;
    virtual void Visit(const char* name, int32_t& v) = 0;
    virtual void Visit(const char* name, int64_t& v) = 0;
    virtual void Visit(const char* name, float& v) = 0;
    virtual void Visit(const char* name, double& v) = 0;
    virtual void Visit(const char* name, std::string& v) = 0;
    virtual void Visit(const char* name, Vec2& v) = 0;
    virtual void Visit(const char* name, Vec3& v) = 0;
    virtual void Visit(const char* name, Vec4& v) = 0;
    virtual void Visit(const char* name, Quat& v) = 0;
    virtual void Visit(const char* name, Color& v) = 0;
    virtual void Visit(const char* name, LayerMask& v) = 0;
    virtual void Visit(const char* name, AnimationCurve& v) = 0;
    virtual void Visit(const char* name, Gradient& v) = 0;
    virtual void Visit(const char* name, PersistentCallback& v) = 0;
    virtual void Visit(const char* name, TemplateRef& v) = 0;
    virtual void VisitEnum(const char* name, int64_t& v, const EnumInfo& info) = 0;
    // A reflector that stores a new handle should check the object with `type.accepts` first,
    // because Ref::Get may later cast it unchecked.
    virtual void VisitRef(const char* name, RefBase& v, const RefType& type) = 0;
    // Calls `body` with the reflector positioned inside the nested record.
    virtual void VisitRecord(const char* name, void* record, void (*body)(void*, Reflector&)) = 0;
    virtual void VisitList(const char* name, ListAccess& list) = 0;

    template <class T>
    void Field(const char* name, T& v) {
        if constexpr (std::is_enum_v<T>) {
            // Passing every enum as int64_t lets one virtual function serve them all. The value is
            // written back even if the visitor only read it, so the field must be writable.
            int64_t raw = static_cast<int64_t>(v);
            VisitEnum(name, raw, EnumNames<T>::Get());
            v = static_cast<T>(raw);
        } else if constexpr (Reflectable<T>) {
            // A virtual function cannot be a template, so the record travels as void* and this
            // captureless lambda, which converts to a plain function pointer, restores its type.
            VisitRecord(name, &v, [](void* p, Reflector& r) { static_cast<T*>(p)->Reflect(r); });
        } else {
            // The overloads take non-const references, which allow no numeric conversion: a
            // uint32_t field, for instance, fails to compile here.
            Visit(name, v);
        }
    }

    // Overload resolution prefers this to the general Field because Ref<T> is more specialised;
    // the same holds for the vector form below.
    template <class T>
    void Field(const char* name, Ref<T>& v) {
        VisitRef(name, v, RefTypeOf<T>());
    }

    template <class T>
    void Field(const char* name, std::vector<T>& list) {
        // The adapter borrows the vector and lives only for this call, so VisitList must not keep
        // a pointer to it.
        struct Access final : ListAccess {
            std::vector<T>& items;
            explicit Access(std::vector<T>& l) : items(l) {}
            size_t Size() const override { return items.size(); }
            void Resize(size_t n) override { items.resize(n); }
            void VisitElement(Reflector& r, size_t i) override {
                // std::vector<bool> packs its bits and yields proxies, which cannot bind to bool&,
                // so the element goes through a local copy.
                if constexpr (std::is_same_v<T, bool>) {
                    bool b = items[i];
                    r.Field(nullptr, b);
                    items[i] = b;
                } else {
                    // Going through Field again lets elements be records, enums, references or
                    // further lists.
                    r.Field(nullptr, items[i]);
                }
            }
        } access(list);
        VisitList(name, access);
    }
};

}  // namespace Engine
