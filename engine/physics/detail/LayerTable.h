#pragma once
// Private to engine/physics.
#include "engine/core/Layers.h"
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class PhysicsSettings;
}

namespace Engine::PhysicsDetail {

// Layer names and the collision matrix of one world.
class LayerTable {
public:
    LayerTable();
    void Apply(const PhysicsSettings& settings);

    int NameToLayer(std::string_view name) const;
    const std::string& Name(int layer) const;
    const Layers::Names& names() const { return m_Names; }
    // Layers outside 0..31 collide with nothing.
    bool Collide(int a, int b) const { return Valid(a) && Valid(b) && ((m_Masks[a] >> b) & 1u); }
    uint32_t Mask(int layer) const { return Valid(layer) ? m_Masks[layer] : 0u; }
    // The layer's bit in a mask; none outside 0..31.
    static uint32_t Bit(int layer) { return Valid(layer) ? 1u << layer : 0u; }
    void SetIgnore(int a, int b, bool ignore);

private:
    static bool Valid(int layer) { return layer >= 0 && layer < 32; }
    Layers::Names m_Names;
    std::array<uint32_t, 32> m_Masks;
};

}  // namespace Engine::PhysicsDetail
