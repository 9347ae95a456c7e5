#include "engine/core/TypeRegistry.h"

namespace Engine {

std::unordered_map<std::string, TypeInfo>& TypeRegistry::Types() {
    static std::unordered_map<std::string, TypeInfo> types;
    return types;
}

TypeInfo& TypeRegistry::Register(const std::string& name) {
    TypeInfo& info = Types()[name];
    info.name = name;
    return info;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : &it->second;
}

const MethodInvoker* TypeRegistry::FindMethod(Object& target, const std::string& method) {
    if (const TypeInfo* own = Find(target.TypeName())) {
        auto it = own->methods.find(method);
        if (it != own->methods.end()) return &it->second;
    }
    // Methods registered on a base type serve every subclass.
    for (auto& [name, info] : Types()) {
        if (!info.isInstance || !info.isInstance(&target)) continue;
        auto it = info.methods.find(method);
        if (it != info.methods.end()) return &it->second;
    }
    return nullptr;
}

}  // namespace Engine
