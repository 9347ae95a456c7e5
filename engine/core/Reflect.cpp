/*
 * Translates enumerators to names and back by linear scan; the first match wins, and a failed name
 * lookup leaves `out` untouched.
 */
#include "engine/core/Reflect.h"

namespace Engine {

const char* EnumInfo::NameOf(int64_t v) const {
    for (const auto& [name, value] : values)
        if (value == v) return name;
    return nullptr;
}

bool EnumInfo::ValueOf(const std::string& name, int64_t& out) const {
    for (const auto& [n, value] : values) {
        if (name == n) {
            out = value;
            return true;
        }
    }
    return false;
}

}  // namespace Engine
