#include "engine/core/TypeRegistry.h"
#include <typeindex>

namespace Engine {

namespace {
// FindMethod's answers by the object's own class and the method's name. Animation events and callbacks
// ask on every call, and a miss walks every registered type; registering anything voids the answers.
using MethodAnswers = std::map<std::string, const MethodInvoker*, std::less<>>;
std::unordered_map<std::type_index, MethodAnswers>& Answers() {
    static std::unordered_map<std::type_index, MethodAnswers> answers;
    return answers;
}

const MethodInvoker* MethodOf(const TypeInfo& info, const std::string& method) {
    auto it = info.methods.find(method);
    return it != info.methods.end() ? &it->second : nullptr;
}
}  // namespace

std::unordered_map<std::string, TypeInfo>& TypeRegistry::Types() {
    static std::unordered_map<std::string, TypeInfo> types;
    return types;
}

TypeInfo& TypeRegistry::Register(const std::string& name) {
    Answers().clear();
    TypeInfo& info = Types()[name];
    info.name = name;
    return info;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : &it->second;
}

const MethodInvoker* TypeRegistry::FindMethod(Object& target, const std::string& method) {
    MethodAnswers& known = Answers()[std::type_index(typeid(target))];
    if (auto it = known.find(method); it != known.end()) return it->second;
    return known[method] = SearchMethod(target, method);
}

const MethodInvoker* TypeRegistry::SearchMethod(Object& target, const std::string& method) {
    if (const TypeInfo* own = Find(target.TypeName()))
        if (const MethodInvoker* found = MethodOf(*own, method)) return found;
    // Methods registered on a base type serve every subclass.
    for (auto& [name, info] : Types()) {
        if (!info.isInstance || !info.isInstance(&target)) continue;
        if (const MethodInvoker* found = MethodOf(info, method)) return found;
    }
    return nullptr;
}

}  // namespace Engine
