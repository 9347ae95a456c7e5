/*
 * Finds one reflected field by name and reads or replaces its value. Read and Write each run a
 * short-lived visitor over the object's field list, and the first field with a matching name
 * settles the result.
 */
#include "engine/services/DebugFieldAccess.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace Engine {

std::optional<DebugValue> DebugFieldAccess::Read(Object& target, const std::string& field) {
    // The null value pointer is what selects reading.
    DebugFieldAccess access(field, nullptr);
    target.Reflect(access);
    return access.m_Read;
}

bool DebugFieldAccess::Write(Object& target, const std::string& field, const DebugValue& value) {
    DebugFieldAccess access(field, &value);
    target.Reflect(access);
    return access.m_Written;
}

// An enumeration takes only the values it names.
void DebugFieldAccess::VisitEnum(const char* name, int64_t& v, const EnumInfo& info) {
    if (m_Done || !name || m_Field != name) return;
    // Set even if the value is then refused, so no later field is tried.
    m_Done = true;
    if (!m_Write) {
        m_Read = DebugEnum{v, &info};
    } else if (const DebugEnum* given = std::get_if<DebugEnum>(m_Write); given && info.NameOf(given->value)) {
        v = given->value;
        m_Written = true;
    }
}

}  // namespace Engine
