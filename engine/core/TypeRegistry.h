/*
 * Maps type names to factories, an instance test and methods callable with one text argument. The
 * macros at the end place static registrars in source files, which fill the table during static
 * initialization; a type and its methods may register in either order, since Register hands back
 * the same entry for the same name. FindMethod then gives an invoker, which turns the text into
 * the method's parameter.
 */
#pragma once
#include "engine/core/Object.h"
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;
class Asset;

// Registered methods a persistent callback may name: (target, optional argument).
using MethodInvoker = std::function<void(Object& target, const std::string* argument)>;

// Each registrar fills only its own fields, so a type known only by a method has an empty
// isInstance, and a component has no createAsset.
struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<std::unique_ptr<Asset>()> createAsset;
    std::function<bool(Object*)> isInstance;
    std::map<std::string, MethodInvoker> methods;
};

class TypeRegistry {
public:
    static TypeInfo& Register(const std::string& name);
    static const TypeInfo* Find(const std::string& name);
    // Searches the object's own type first, then every type it is an instance of.
    static const MethodInvoker* FindMethod(Object& target, const std::string& method);

private:
    // Reached through a function, as registrars in other source files may run before a plain
    // static member would be built.
    static std::unordered_map<std::string, TypeInfo>& Types();
    static const MethodInvoker* SearchMethod(Object& target, const std::string& method);
};

namespace Detail {
template <class T>
struct ComponentRegistrar {
    ComponentRegistrar() {
        TypeInfo& info = TypeRegistry::Register(T::kTypeName);
        info.createComponent = [] { return std::make_unique<T>(); };
        info.isInstance = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
    }
};
template <class T>
struct AssetRegistrar {
    AssetRegistrar() {
        TypeInfo& info = TypeRegistry::Register(T::kTypeName);
        info.createAsset = [] { return std::make_unique<T>(); };
        info.isInstance = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
    }
};
// Has no body: a method whose parameters fit none of the overloads below compiles but does not
// link.
template <class T, class... Args>
MethodInvoker MakeInvoker(void (T::*method)(Args...));

template <class T>
MethodInvoker MakeInvoker(void (T::*method)()) {
    // The cast is unchecked: the target must be a T, as objects FindMethod matched through
    // isInstance are.
    return [method](Object& o, const std::string*) { (static_cast<T&>(o).*method)(); };
}
template <class T>
MethodInvoker MakeInvoker(void (T::*method)(int)) {
    // No argument means 0, "2.7" gives 2, and text that does not start with a number makes
    // std::stoi throw.
    return [method](Object& o, const std::string* arg) { (static_cast<T&>(o).*method)(arg ? std::stoi(*arg) : 0); };
}
template <class T>
MethodInvoker MakeInvoker(void (T::*method)(float)) {
    return [method](Object& o, const std::string* arg) { (static_cast<T&>(o).*method)(arg ? std::stof(*arg) : 0.0f); };
}
template <class T>
MethodInvoker MakeInvoker(void (T::*method)(bool)) {
    // Only the exact text "true" is true; "True", "1" and no argument are false.
    return [method](Object& o, const std::string* arg) { (static_cast<T&>(o).*method)(arg && *arg == "true"); };
}
template <class T>
MethodInvoker MakeInvoker(void (T::*method)(const std::string&)) {
    return [method](Object& o, const std::string* arg) { (static_cast<T&>(o).*method)(arg ? *arg : std::string()); };
}
template <class T>
MethodInvoker MakeInvoker(void (T::*method)(std::string)) {
    return [method](Object& o, const std::string* arg) { (static_cast<T&>(o).*method)(arg ? *arg : std::string()); };
}

template <class T>
struct MethodRegistrar {
    template <class M>
    MethodRegistrar(const char* name, M method) {
        TypeRegistry::Register(T::kTypeName).methods[name] = MakeInvoker<T>(method);
    }
};
}  // namespace Detail

#define VR_CAT_INNER(a, b) a##b
#define VR_CAT(a, b) VR_CAT_INNER(a, b)
// In a source file: makes the component or asset type creatable from content by its name.
#define VR_REGISTER_COMPONENT(Class) \
    static ::Engine::Detail::ComponentRegistrar<Class> VR_CAT(s_ComponentRegistrar_, __LINE__)
#define VR_REGISTER_ASSET(Class) static ::Engine::Detail::AssetRegistrar<Class> VR_CAT(s_AssetRegistrar_, __LINE__)
// A method that persistent callbacks and animation events may call by name.
#define VR_REGISTER_METHOD(Class, Method) \
    static ::Engine::Detail::MethodRegistrar<Class> VR_CAT(s_MethodRegistrar_, __LINE__)(#Method, &Class::Method)

}  // namespace Engine
