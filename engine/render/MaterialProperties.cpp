/*
 * Keeps colours and floats in two lists that are searched from the front by exact name. The
 * setters overwrite an entry in place or append a new one, so they add no duplicates, and Merged
 * uses them to lay overrides over a copy.
 */
#include "engine/render/MaterialProperties.h"

namespace Engine {

// The result points into the list, so adding or clearing colours can invalidate it; null means the
// name is absent.
const Color* MaterialProperties::FindColor(std::string_view name) const {
    for (const ColorProperty& p : colors)
        if (p.name == name) return &p.value;
    return nullptr;
}

const float* MaterialProperties::FindFloat(std::string_view name) const {
    for (const FloatProperty& p : floats)
        if (p.name == name) return &p.value;
    return nullptr;
}

void MaterialProperties::SetColor(std::string_view name, Color value) {
    for (ColorProperty& p : colors) {
        if (p.name == name) {
            p.value = value;
            return;
        }
    }
    colors.push_back({std::string(name), value});
}

void MaterialProperties::SetFloat(std::string_view name, float value) {
    for (FloatProperty& p : floats) {
        if (p.name == name) {
            p.value = value;
            return;
        }
    }
    floats.push_back({std::string(name), value});
}

void MaterialProperties::Clear() {
    colors.clear();
    floats.clear();
}

MaterialProperties MaterialProperties::Merged(const MaterialProperties& overrides) const {
    MaterialProperties out = *this;
    // An overridden name keeps its position in the list, and names new to it go to the end.
    for (const ColorProperty& p : overrides.colors) out.SetColor(p.name, p.value);
    for (const FloatProperty& p : overrides.floats) out.SetFloat(p.name, p.value);
    return out;
}

}  // namespace Engine
