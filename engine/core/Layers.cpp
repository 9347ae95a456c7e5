/*
 * Translates between layer names and numbers through one current table: the borrowed one when set,
 * else the built-in names.
 */
#include "engine/core/Layers.h"

namespace Engine {

namespace {
const Layers::Names* g_Names = nullptr;

const Layers::Names& Current() { return g_Names ? *g_Names : Layers::BuiltInNames(); }
}  // namespace

const Layers::Names& Layers::BuiltInNames() {
    static const Names names = [] {
        Names n;
        n[kDefault] = "Default";
        n[kIgnoreRaycast] = "Ignore Raycast";
        n[kUI] = "UI";
        return n;
    }();
    return names;
}

// Only the pointer is kept, so the table must stay alive until another call replaces it.
void Layers::UseNames(const Names* names) { g_Names = names; }

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const Names& names = Current();
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < kCount ? Current()[static_cast<size_t>(layer)] : std::string();
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // With the built-in names, "Default" and "UI" set bits 0 and 5, giving 1 + 32 = 33.
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask.value |= 1u << layer;
    return mask;
}

}  // namespace Engine
