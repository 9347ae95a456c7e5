/*
 * Holds layer names and one 32-bit collision mask per layer; Apply rebuilds both from the
 * settings, and SetIgnore edits single pairs.
 */
#include "engine/physics/detail/LayerTable.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsSettings.h"

namespace Engine::PhysicsDetail {

LayerTable::LayerTable() : m_Names(Layers::BuiltInNames()) {
    m_Masks.fill(0xFFFFFFFFu);
}

void LayerTable::Apply(const PhysicsSettings& settings) {
    const auto& names = settings.layers();
    for (size_t i = 0; i < m_Names.size(); ++i) m_Names[i] = i < names.size() ? names[i] : std::string();
    m_Masks.fill(0xFFFFFFFFu);
    // Looks names up in the table just filled, so that comes first; an unknown name gives -1,
    // which SetIgnore drops.
    for (const auto& pair : settings.ignoredCollisions())
        SetIgnore(NameToLayer(pair.m_LayerA), NameToLayer(pair.m_LayerB), true);
}

int LayerTable::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (size_t i = 0; i < m_Names.size(); ++i)
        if (m_Names[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& LayerTable::Name(int layer) const {
    static const std::string empty;
    return Valid(layer) ? m_Names[layer] : empty;
}

void LayerTable::SetIgnore(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) return;
    if (ignore) {
        // Both halves change together to keep the matrix symmetric: ignoring 3 and 5 clears bit 5
        // of mask 3 and bit 3 of mask 5.
        m_Masks[a] &= ~(1u << b);
        m_Masks[b] &= ~(1u << a);
    } else {
        m_Masks[a] |= 1u << b;
        m_Masks[b] |= 1u << a;
    }
}

}  // namespace Engine::PhysicsDetail
