#include "engine/services/DebugFieldAccess.h"
#include "engine/core/Object.h"

namespace Engine {

std::optional<DebugValue> DebugFieldAccess::Read(Object& target, const std::string& field) {
    DebugFieldAccess access(field, nullptr);
    target.Reflect(access);
    return access.m_Read;
}

bool DebugFieldAccess::Write(Object& target, const std::string& field, const DebugValue& value) {
    DebugFieldAccess access(field, &value);
    target.Reflect(access);
    return access.m_Written;
}

}  // namespace Engine
